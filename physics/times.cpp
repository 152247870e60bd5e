#include <cmath>

#include "physics/physics.h"

namespace {

constexpr double GaussNodes[4] = {-0.8611363, -0.339981, 0.339981, 0.8611363};
constexpr double GaussWeights[4] = {0.3478548, 0.6521452, 0.6521452, 0.3478548};

} // namespace

// sqrt(2g) times the time per radian. The slope tan((pi - Theta)/2) is taken as
// cos(Theta/2) / sin(Theta/2), which keeps its digits next to the cusp.
double CycloidTimeIntegrand(double Theta) {
    double Slope = std::cos(Theta / 2) / std::sin(Theta / 2);
    return std::sqrt((1 + Slope * Slope) * (CycloidY(Theta) + SpeedHeight));
}

// One four-point Gauss-Legendre panel; the end points are never evaluated.
double CycloidDescentTime(double ThetaFrom, double ThetaTo) {
    double Half = (ThetaTo - ThetaFrom) / 2;
    double Mid = (ThetaFrom + ThetaTo) / 2;
    double Sum = 0;
    for (int i = 0; i < 4; ++i)
        Sum += GaussWeights[i] * CycloidTimeIntegrand(Mid + Half * GaussNodes[i]);
    return (Sum * Half) / std::sqrt(19.62);
}

// Each segment: length over the mean of its end speeds.
double BrokenLineTime(double p) {
    double h = SpeedHeight;
    double k1 = 2 * p / X1;
    double k2 = (2 / X1) * (Y1 - p);
    double Term1 = std::sqrt(1 + k1 * k1) / (std::sqrt(p + h) + std::sqrt(h));
    double Term2 = std::sqrt(1 + k2 * k2) / (std::sqrt(p + h) + std::sqrt(Y1 + h));
    return (Term1 + Term2) * X1 / std::sqrt(19.62);
}

double BrokenLineX(double t) {
    return t;
}

double BrokenLineY(double t) {
    double p = BreakDepth;
    if (t <= X1 / 2) return (2 * p / X1) * t;
    return (2 * (Y1 - p) / X1) * t + 2 * p - Y1;
}
