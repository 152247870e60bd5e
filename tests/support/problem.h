// Solving one problem in tests as Draw does: B = (X, Y) clamped, start speed V, on a plot of range
// 10.
#pragma once

#include "physics/physics.h"

inline void SolveProblemAt(double X, double Y, double V) {
    X1 = X;
    Y1 = Y;
    V0 = V;
    ClampProblem();
    SolveProblem(10);
}
