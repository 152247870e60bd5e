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

} // namespace

std::optional<double> FindRoot(double Target, double Low, double High, RealFunction F) {
    double FHigh = F(High);
    double FLow = F(Low);
    if (SameStrictSign(FHigh - Target, FLow - Target)) return std::nullopt;
    if (FHigh == Target) return High;
    if (FLow == Target) return Low;
    // A straddling bracket already within tolerance: any of its points will do.
    double Root = (High + Low) / 2;
    while (High - Low > RootTolerance) {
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
