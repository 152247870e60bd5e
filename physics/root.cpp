#include <algorithm>
#include <cmath>

#include "physics/physics.h"
#include "physics/tolerances.h"

namespace {

// Sign tests instead of products: a product of two tiny residuals can underflow to 0.
bool SameStrictSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}
bool OppositeStrictSign(double a, double b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

// One pass: bisection of F = Target on [Low, High] down to a width of RootPassWidth, or nothing
// when F - Target has the same strict sign at both ends.
std::optional<double> Bisect(double Target, double Low, double High, RealFunction F) {
    double FHigh = F(High);
    double FLow = F(Low);
    if (SameStrictSign(FHigh - Target, FLow - Target)) return std::nullopt;
    if (FHigh == Target) return High;
    if (FLow == Target) return Low;
    // A straddling bracket already within the width: any of its points will do.
    double Root = (High + Low) / 2;
    while (std::fabs(High - Low) > RootPassWidth) {
        double M = (High + Low) / 2;
        Root = M;
        double FM = F(M);
        if (Target - FM == 0) return Root;
        if (OppositeStrictSign(Target - FLow, Target - FM)) {
            High = M;
        } else {
            Low = M;
            FLow = FM;
        }
    }
    return Root;
}

} // namespace

std::optional<double> FindRoot(double Target, double Low, double High, RealFunction F) {
    std::optional<double> Found = Bisect(Target, Low, High, F);
    if (!Found) return std::nullopt;
    double Root = *Found;
    const double Least = std::min(Low, High), Most = std::max(Low, High);
    // Each pass bisects the window Root +- Reach, magnified to [0, 1], and leaves the root known to
    // RootPassWidth of that window.
    double Reach = RootPassWidth;
    while (Reach > RootPrecision * std::fabs(Root)) {
        const double WindowLow = std::max(Least, Root - Reach);
        const double WindowWidth = std::min(Most, Root + Reach) - WindowLow;
        // No sign change left in the window: Root is already as close as F can tell.
        if (WindowWidth <= 0) break;
        const std::optional<double> t = Bisect(Target, 0, 1, [F, WindowLow, WindowWidth](double u) {
            return F(WindowLow + WindowWidth * u);
        });
        if (!t) break;
        Root = WindowLow + WindowWidth * *t;
        Reach = WindowWidth * RootPassWidth;
    }
    return Root;
}
