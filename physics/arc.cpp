#include <algorithm>
#include <cmath>

#include "physics/physics.h"

namespace {

// The body's speed squared on the arc is 4 g R (a^2 - u^2) with u = sin(phi / 2), phi the angle
// from the circle's lowest point; this is a^2 - sin^2(ArcFrom / 2).
double SpeedTerm() {
    return ArcRadius == 0 ? 0 : V0 * V0 / (4 * Gravity * ArcRadius);
}

double Half(double Phi) {
    return std::sin(Phi / 2);
}

} // namespace

// Carlson's symmetric integral R_F(x, y, z) = 1/2 int_0^inf dt / sqrt((t + x)(t + y)(t + z)), by
// duplication until the arguments agree to 0.0025, when the fifth-order series is exact to about
// 1e-16. At most one argument may be 0.
double CarlsonRF(double X, double Y, double Z) {
    for (;;) {
        const double Sx = std::sqrt(X), Sy = std::sqrt(Y), Sz = std::sqrt(Z);
        const double Lambda = Sx * (Sy + Sz) + Sy * Sz;
        X = (X + Lambda) / 4;
        Y = (Y + Lambda) / 4;
        Z = (Z + Lambda) / 4;
        const double Mean = (X + Y + Z) / 3;
        const double Dx = 1 - X / Mean, Dy = 1 - Y / Mean, Dz = -(Dx + Dy);
        // Written so that NaN arguments end the loop too.
        if (!(std::max({std::fabs(Dx), std::fabs(Dy), std::fabs(Dz)}) >= 0.0025) || Mean == 0) {
            const double E2 = Dx * Dy - Dz * Dz, E3 = Dx * Dy * Dz;
            return (1 - E2 / 10 + E3 / 14 + E2 * E2 / 24 - 3 * E2 * E3 / 44) / std::sqrt(Mean);
        }
    }
}

namespace {

// int_0^U du / sqrt((1 - u^2)(a^2 - u^2)), the time integral in u = sin(phi / 2), for 0 <= U <= a.
double TimeIntegral(double U) {
    const double Us = Half(ArcFrom);
    const double A2 = Us * Us + SpeedTerm();
    return U * CarlsonRF(A2 * (1 - U * U), (Us - U) * (Us + U) + SpeedTerm(), A2);
}

// Seconds from A to the point U = sin(phi / 2) of the arc.
double TimeTo(double U) {
    return std::sqrt(ArcRadius / Gravity) * (TimeIntegral(Half(ArcFrom)) - TimeIntegral(U));
}

} // namespace

// X1 >= Y1: the circle whose lowest point is B, down from A at most a quadrant; X1 < Y1: the one
// that leaves A straight down and reaches B before its lowest point. The inscribed angle between
// the chord and the tangent is half the arc's, so both come from the chord's slope alone.
void SolveArc() {
    ArcStill = false;
    if (X1 == 0 || Y1 == 0) {
        // The vertical fall, and the level chord, whose times the chord's are.
        ArcRadius = ArcFrom = ArcTo = 0;
        ArcTime = ChordTime;
        ArcStill = ChordStill;
        return;
    }
    const double Chord = std::hypot(X1, Y1);
    if (X1 >= Y1) {
        ArcRadius = Chord * Chord / (2 * Y1);
        ArcFrom = 2 * std::atan(Y1 / X1);
        ArcTo = 0;
    } else {
        ArcRadius = Chord * Chord / (2 * X1);
        ArcFrom = Pi / 2;
        ArcTo = Pi / 2 - 2 * std::atan(X1 / Y1);
    }
    ArcTime = TimeTo(Half(ArcTo));
}

// From A at ArcFrom: x = R (sin ArcFrom - sin phi), y = R (cos phi - cos ArcFrom), as products.
double ArcX(double Phi) {
    return 2 * ArcRadius * std::cos((ArcFrom + Phi) / 2) * std::sin((ArcFrom - Phi) / 2);
}

double ArcY(double Phi) {
    return 2 * ArcRadius * std::sin((ArcFrom + Phi) / 2) * std::sin((ArcFrom - Phi) / 2);
}

// The point whose time from A is T, found by halving [sin(ArcTo / 2), sin(ArcFrom / 2)] down to
// adjacent doubles: the time falls as u grows towards A.
PathState ArcMotion(double Release, double T) {
    if (ArcRadius == 0) return ChordMotion(Release, T);
    double Low = Half(ArcTo), High = Half(ArcFrom);
    if (!(T < ArcTime)) {
        High = Low;
    } else if (!(T > 0)) {
        Low = High;
    }
    for (;;) {
        const double Mid = Low + (High - Low) / 2;
        if (!(Mid > Low && Mid < High)) break;
        (TimeTo(Mid) > T ? Low : High) = Mid;
    }
    // In u itself, so that the depth at A is 0 exactly: sin phi = 2 u sqrt(1 - u^2) and
    // cos phi = 1 - 2 u^2.
    const double U = High, Us = Half(ArcFrom), Drop = (Us - U) * (Us + U);
    const double X = 2 * ArcRadius * (Us * std::sqrt(1 - Us * Us) - U * std::sqrt(1 - U * U));
    return {X, 2 * ArcRadius * Drop, 2 * std::sqrt(Gravity * ArcRadius * (Drop + SpeedTerm()))};
}
