#pragma once

#include <cmath>

#include "physics/tolerances.h"

// 1 - cos t and t - sin t to full relative precision, also where the direct differences cancel
// (t near 0, where the cycloid has its cusp).

inline double OneMinusCos(double t) {
    double s = std::sin(t / 2);
    return 2 * s * s;
}

inline double ThetaMinusSin(double t) {
    if (std::fabs(t) >= SeriesLimit) return t - std::sin(t);
    // t^3/3! - t^5/5! + t^7/7! - ..., nested; the omitted terms are below 1e-20 relative.
    double t2 = t * t;
    double Sum = 1 - t2 / 342;
    Sum = 1 - t2 / 272 * Sum;
    Sum = 1 - t2 / 210 * Sum;
    Sum = 1 - t2 / 156 * Sum;
    Sum = 1 - t2 / 110 * Sum;
    Sum = 1 - t2 / 72 * Sum;
    Sum = 1 - t2 / 42 * Sum;
    Sum = 1 - t2 / 20 * Sum;
    return t * t2 / 6 * Sum;
}
