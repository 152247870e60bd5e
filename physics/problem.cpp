#include <algorithm>
#include <cmath>

#include "physics/physics.h"
#include "physics/tolerances.h"

double X1 = 0;
double Y1 = 0;
double V0 = 0;

double SpeedHeight = 0;
double CycloidRadius = 0;
double CycloidShiftX = 0;
double ThetaStart = 0;
double ThetaEnd = 0;

double BreakDepth = 0;

double CycloidTime = 0;
double BrokenTime = 0;
double ChordTime = 0;
bool ChordStill = false;

void ResetPhysics() {
    X1 = Y1 = V0 = 0;
    SpeedHeight = CycloidRadius = CycloidShiftX = ThetaStart = ThetaEnd = 0;
    BreakDepth = 0;
    CycloidTime = BrokenTime = ChordTime = 0;
    ChordStill = false;
    ArcRadius = ArcFrom = ArcTo = ArcTime = 0;
    ArcStill = false;
}

namespace {

// Straight down from A to B at depth Y1, leaving A with speed V0 (upwards when V0 < 0).
double FallTime() {
    return (std::sqrt(TwoGravity * Y1 + V0 * V0) - V0) / Gravity;
}

// Length over the mean of the end speeds; a body that neither starts nor gains speed stays at A.
void SolveChord() {
    const double SpeedAtB = std::sqrt(V0 * V0 + TwoGravity * Y1);
    ChordStill = !(V0 + SpeedAtB > 0);
    ChordTime = ChordStill ? 0 : 2 * std::hypot(X1, Y1) / (V0 + SpeedAtB);
}

} // namespace

void SolveProblem(double Reach) {
    SolveCycloid();
    if (X1 == 0) {
        CycloidTime = FallTime();
        BrokenTime = ChordTime = CycloidTime;
        ChordStill = false;
        SolveArc();
        return;
    }
    SolveChord();
    SolveArc();
    BreakDepth = FindMinimum(BreakDepthFloor, std::max({Reach, X1, Y1}), BrokenLineTime);
    CycloidTime = CycloidDescentTime(ThetaStart, ThetaEnd);
    BrokenTime = BrokenLineTime(BreakDepth);
}
