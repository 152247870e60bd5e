#include <cmath>

#include "physics/physics.h"
#include "physics/stable.h"

double CycloidX(double Theta) {
    return CycloidRadius * ThetaMinusSin(Theta) + CycloidShiftX;
}

double CycloidY(double Theta) {
    return CycloidRadius * OneMinusCos(Theta) - SpeedHeight;
}

double ArcCos(double X) {
    if (X == 0) return Pi / 2;
    if (X < 0) {
        if (X <= -1) return Pi;
        return std::atan(std::sqrt(1 - X * X) / X) + Pi;
    }
    if (X >= 1) return 0;
    return std::atan(std::sqrt(1 - X * X) / X);
}

// Negative below the root, positive above; the caller guarantees Ends.Y != 0.
double RatioEquation(const CycloidEnds& Ends, double Theta) {
    return ThetaMinusSin(Theta) - (Ends.X / Ends.Y) * OneMinusCos(Theta);
}

// sin^2(ThetaB/2) = (H + Y) sin^2(Theta/2) / H, from R(1 - cos) at A and at B.
// Both it and its complement are formed directly, so that ThetaB keeps its digits next to the cusp
// and next to the lowest point; past the lowest point it is clamped to pi.
double EndParameter(const CycloidEnds& Ends, double Theta, ArchBranch Branch) {
    if (Branch == LevelBranch) return 2 * Pi - Theta;
    double SinHalf = std::sin(Theta / 2), CosHalf = std::cos(Theta / 2);
    double Sin2 = SinHalf * SinHalf;
    double Depths = Ends.Y / Ends.H;
    double Below = Sin2 + Depths * Sin2;
    double Above = CosHalf * CosHalf - Depths * Sin2;
    double Angle = Above <= 0 ? Pi : 2 * std::atan2(std::sqrt(Below), std::sqrt(Above));
    return Branch == RisingBranch ? 2 * Pi - Angle : Angle;
}

double SpanEquation(const CycloidEnds& Ends, double Theta, ArchBranch Branch) {
    double ThetaB = EndParameter(Ends, Theta, Branch);
    return Ends.H * (ThetaMinusSin(ThetaB) - ThetaMinusSin(Theta)) - Ends.X * OneMinusCos(Theta);
}
