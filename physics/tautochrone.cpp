#include <algorithm>
#include <cmath>

#include "physics/physics.h"

void SolveTautochrone() {
    TautochroneRadius = Y1 / 2;
}

double TautochroneTime() {
    return Pi * std::sqrt(TautochroneRadius / Gravity);
}

double TautochroneX(double Theta) {
    return TautochroneRadius * (Theta - std::sin(Theta));
}

double TautochroneY(double Theta) {
    return TautochroneRadius * (1 - std::cos(Theta));
}

// The way s = 4 R cos(Theta / 2) to the lowest point swings as s0 cos(t sqrt(g / 4 R)) whatever
// s0: Release is s0 / 4 R, from 1 at the cusp down to 0 at the lowest point.
PathState TautochroneMotion(double Release, double T) {
    const double Rate = std::sqrt(Gravity / (4 * TautochroneRadius));
    const double Theta = 2 * std::acos(Release * std::cos(Rate * T));
    const double Speed = 4 * TautochroneRadius * Release * Rate * std::sin(Rate * T);
    return {TautochroneX(Theta), TautochroneY(Theta), Speed};
}

double TautochroneFallTime() {
    return std::sqrt(4 * TautochroneRadius / Gravity);
}

namespace {

// Jacobi's sn, cn and dn of U for the parameter M (0 <= M < 1), by the arithmetic-geometric mean
// and its descent back to the amplitude.
struct Jacobi {
    double Sn, Cn, Dn;
};

Jacobi JacobiElliptic(double U, double M) {
    constexpr int MostSteps = 16;
    double A[MostSteps + 1], C[MostSteps + 1];
    A[0] = 1;
    C[0] = std::sqrt(M);
    double B = std::sqrt(1 - M);
    int N = 0;
    while (N < MostSteps && std::fabs(C[N]) > 1e-16 * A[N]) {
        A[N + 1] = (A[N] + B) / 2;
        C[N + 1] = (A[N] - B) / 2;
        B = std::sqrt(A[N] * B);
        ++N;
    }
    double Phi = std::ldexp(A[N] * U, N);
    for (; N > 0; --N) Phi = (Phi + std::asin(C[N] / A[N] * std::sin(Phi))) / 2;
    const double Sn = std::sin(Phi);
    return {Sn, std::cos(Phi), std::sqrt(1 - M * Sn * Sn)};
}

} // namespace

// The pendulum's quarter period: sqrt(a / g) K(k) with k^2 = h / 2a, K(k) = R_F(0, 1 - k^2, 1).
double CircleDescentTime(double Radius, double Height) {
    if (!(Radius > 0)) return 0;
    const double M = Height / (2 * Radius);
    return std::sqrt(Radius / Gravity) * CarlsonRF(0, 1 - M, 1);
}

double HuygensCircleRadius() {
    return 4 * TautochroneRadius;
}

// Phi from the lowest point L = (pi R, 2 R), positive towards larger x.
double HuygensCircleX(double Phi) {
    return Pi * TautochroneRadius + HuygensCircleRadius() * std::sin(Phi);
}

double HuygensCircleY(double Phi) {
    const double S = std::sin(Phi / 2);
    return 2 * TautochroneRadius - 2 * HuygensCircleRadius() * S * S;
}

double HuygensCircleHeight(double Release) {
    return 2 * TautochroneRadius * Release * Release;
}

double HuygensCircleTime(double Release) {
    return CircleDescentTime(HuygensCircleRadius(), HuygensCircleHeight(Release));
}

// From rest at sin(phi0 / 2) = k, k^2 = h / 2a = Release^2 / 4, the pendulum has sin(phi / 2) =
// k cd(u) and cos(phi / 2) = k' / dn(u), u = t sqrt(g / a), and its speed is 2 sqrt(g a) k k'
// sd(u): it reaches the lowest point at u = K(k), where it is held.
PathState HuygensCircleMotion(double Release, double T) {
    const double A = HuygensCircleRadius(), K = Release / 2;
    const double LowX = Pi * TautochroneRadius, LowY = 2 * TautochroneRadius;
    if (!(T < HuygensCircleTime(Release)) || A == 0)
        return {LowX, LowY, std::sqrt(2 * Gravity * HuygensCircleHeight(Release))};
    const double Kc = std::sqrt(1 - K * K), Rate = std::sqrt(Gravity / A);
    const Jacobi J = JacobiElliptic(std::max(T, 0.0) * Rate, K * K);
    const double Sin = K * J.Cn / J.Dn, Cos = Kc / J.Dn;
    return {LowX + 2 * A * Sin * Cos, LowY - 2 * A * Sin * Sin,
            2 * std::sqrt(Gravity * A) * K * Kc * J.Sn / J.Dn};
}
