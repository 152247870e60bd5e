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

bool FindRoot(double Target, double Low, double High, RealFunction F, double& Root) {
    double FHigh = F(High);
    double FLow = F(Low);
    if (SameStrictSign(FHigh - Target, FLow - Target)) return true;
    if (FHigh == Target) {
        Root = High;
        return false;
    }
    if (FLow == Target) {
        Root = Low;
        return false;
    }
    // A straddling bracket already within tolerance: any of its points will do.
    Root = (High + Low) / 2;
    while (High - Low > RootTolerance) {
        double M = (High + Low) / 2;
        Root = M;
        double FM = F(M);
        if (Target - FM == 0) return false;
        if (OppositeStrictSign(Target - FLow, Target - FM)) {
            High = M;
        } else {
            Low = M;
            FLow = FM;
        }
    }
    return false;
}
