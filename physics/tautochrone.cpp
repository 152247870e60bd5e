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
