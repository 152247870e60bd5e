#include <algorithm>
#include <cmath>

#include "physics/physics.h"

double CycloidArrival() {
    return std::sqrt(CycloidRadius / Gravity) * (ThetaEnd - ThetaStart);
}

// The rolling circle's angle grows at the constant rate sqrt(g / R); the speed, 2 R sin(Theta / 2)
// times that rate, follows from the arc length alone.
PathState CycloidMotion(double, double T) {
    const double Rate = std::sqrt(Gravity / CycloidRadius);
    const double Theta = T * Rate + ThetaStart;
    return {CycloidX(Theta), CycloidY(Theta), 2 * CycloidRadius * std::sin(Theta / 2) * Rate};
}

WheelPlace WheelAt(double T) {
    const double Theta = T * std::sqrt(Gravity / CycloidRadius) + ThetaStart;
    return {CycloidRadius * Theta + CycloidShiftX, -SpeedHeight, CycloidRadius - SpeedHeight,
            CycloidX(Theta), CycloidY(Theta)};
}

// Each segment is a slope of constant acceleration g sin(alpha); L1 and L2 are twice the segments'
// lengths, so that sin(alpha) is 2 P / L1 on the first and 2 (Y1 - P) / L2 on the second.
PathState BrokenLineMotion(double, double T) {
    const double P = BreakDepth;
    const double L1 = std::sqrt(4 * P * P + X1 * X1);
    const double T1 = L1 * (std::sqrt(V0 * V0 + 2 * Gravity * P) - V0) / (2 * Gravity * P);
    double Xb = 0, Speed = 0;
    if (T <= T1) {
        Xb = (X1 / L1) * (V0 * T + Gravity * P * T * T / L1);
        Speed = V0 + 2 * Gravity * P * T / L1;
    } else {
        const double L2 = std::sqrt(4 * (Y1 - P) * (Y1 - P) + X1 * X1);
        const double V1 = std::sqrt(2 * Gravity * P + V0 * V0);
        const double Tau = T - T1;
        Xb = (X1 / L2) * (V1 * Tau + Gravity * Tau * Tau * (Y1 - P) / L2) + X1 / 2;
        Speed = V1 + 2 * Gravity * (Y1 - P) * Tau / L2;
    }
    return {BrokenLineX(Xb), BrokenLineY(Xb), Speed};
}

// Constant acceleration g Y1 / L along the chord's length L; held at B, which only rounding could
// carry it beyond while the cycloid's body is still on its way.
PathState ChordMotion(double, double T) {
    const double Chord = std::hypot(X1, Y1);
    const double Acceleration = Gravity * Y1 / Chord;
    const double Way = V0 * T + Acceleration * T * T / 2;
    if (Way >= Chord) return {X1, Y1, std::sqrt(V0 * V0 + 2 * Gravity * Y1)};
    const double Along = Way / Chord;
    return {X1 * Along, Y1 * Along, V0 + Acceleration * T};
}
