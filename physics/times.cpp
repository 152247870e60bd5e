/*
 * Gives the fall time along two straight segments for a trial corner depth p, and the line's
 * points for the depth held in BreakDepth.
 */
#include <cmath>

#include "physics/physics.h"

// Each segment: length over the mean of its end speeds.
double BrokenLineTime(double p) {
    double h = SpeedHeight;
    double k1 = 2 * p / X1;
    double k2 = (2 / X1) * (Y1 - p);
    double Term1 = std::sqrt(1 + k1 * k1) / (std::sqrt(p + h) + std::sqrt(h));
    double Term2 = std::sqrt(1 + k2 * k2) / (std::sqrt(p + h) + std::sqrt(Y1 + h));
    // The half width X1 / 2 cancels the half in the mean speed.
    return (Term1 + Term2) * X1 / std::sqrt(2 * Gravity);
}

double BrokenLineX(double t) {
    return t;
}

double BrokenLineY(double t) {
    double p = BreakDepth;
    if (t <= X1 / 2) return (2 * p / X1) * t;
    // Gives p at X1 / 2 and Y1 at X1.
    return (2 * (Y1 - p) / X1) * t + 2 * p - Y1;
}
