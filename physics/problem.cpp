/*
 * Holds the problem, its settings and its solutions in a single record, and exposes the members to
 * the rest of the program as references. A caller sets X1, Y1 and V0, clamps them, then runs
 * SolveProblem, which calls the separate solvers in a fixed order, since later steps read what
 * earlier ones stored. Results pass between the solvers through this shared state rather than
 * through return values, so solving a second problem overwrites the first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "physics/friction.h"
#include "physics/physics.h"
#include "physics/tolerances.h"

namespace {

// Every variable of the problem and its solution, so that a reset renews them all.
struct PhysicsState {
    // Starts at EarthGravity rather than 0 because the descent times divide by it.
    double Gravity = EarthGravity;
    double X1 = 0, Y1 = 0, V0 = 0;
    double SpeedHeight = 0, CycloidRadius = 0, CycloidShiftX = 0, ThetaStart = 0, ThetaEnd = 0;
    double BreakDepth = 0;
    double CycloidTime = 0, BrokenTime = 0, ChordTime = 0;
    bool ChordStill = false;
    double ArcRadius = 0, ArcFrom = 0, ArcTo = 0, ArcTime = 0;
    bool ArcStill = false;
    double TautochroneRadius = 0;
    // DrawnCorners is input while the other two are results, so a reset also drops the path that
    // was set.
    std::vector<PathPoint> DrawnCorners, DrawnPoints;
    std::vector<double> DrawnReached;
    double DrawnTime = 0;
    bool DrawnNever = false;
    // 0 would be the index of A in DrawnPoints, so "no unreached point" needs -1.
    int DrawnStopCorner = -1;
    PathPoint DrawnTurn{0, 0};
    double DrawnTurnTime = 0;
    int RayLayers = 0;
    bool RayFound = false;
    int RayDepth = 0;
    double RaySnell = 0, RayTime = 0;
    std::vector<PathPoint> RayPoints;
    double Friction = 0;
    bool FrictionReachable = false;
    double FrictionAlphaB = 0, FrictionScale = 0, FrictionTurn = 0, FrictionCurveTime = 0;
    bool FrictionCurveNever = false;
    double FrictionCycloidTime = 0, FrictionCycloidEnd = 0;
    bool FrictionCycloidNever = false;
    double FrictionBreakDepth = 0, FrictionBrokenTime = 0;
    bool FrictionBrokenNever = false;
    double FrictionChordTime = 0;
    bool FrictionChordNever = false;
    std::vector<FrictionPoint> FrictionCurvePoints, FrictionCycloidPoints;
};

PhysicsState State;

} // namespace

// This reference and those below stay bound to State's members for the whole run; State must
// therefore be assigned to, never replaced by another object.
double& Gravity = State.Gravity;

double& X1 = State.X1;
double& Y1 = State.Y1;
double& V0 = State.V0;

double& SpeedHeight = State.SpeedHeight;
double& CycloidRadius = State.CycloidRadius;
double& CycloidShiftX = State.CycloidShiftX;
double& ThetaStart = State.ThetaStart;
double& ThetaEnd = State.ThetaEnd;

double& BreakDepth = State.BreakDepth;

double& CycloidTime = State.CycloidTime;
double& BrokenTime = State.BrokenTime;
double& ChordTime = State.ChordTime;
bool& ChordStill = State.ChordStill;

double& ArcRadius = State.ArcRadius;
double& ArcFrom = State.ArcFrom;
double& ArcTo = State.ArcTo;
double& ArcTime = State.ArcTime;
bool& ArcStill = State.ArcStill;

double& TautochroneRadius = State.TautochroneRadius;

std::vector<PathPoint>& DrawnCorners = State.DrawnCorners;
std::vector<PathPoint>& DrawnPoints = State.DrawnPoints;
std::vector<double>& DrawnReached = State.DrawnReached;
double& DrawnTime = State.DrawnTime;
bool& DrawnNever = State.DrawnNever;
int& DrawnStopCorner = State.DrawnStopCorner;
PathPoint& DrawnTurn = State.DrawnTurn;
double& DrawnTurnTime = State.DrawnTurnTime;

int& RayLayers = State.RayLayers;
bool& RayFound = State.RayFound;
int& RayDepth = State.RayDepth;
double& RaySnell = State.RaySnell;
double& RayTime = State.RayTime;
std::vector<PathPoint>& RayPoints = State.RayPoints;
double& Friction = State.Friction;
bool& FrictionReachable = State.FrictionReachable;
double& FrictionAlphaB = State.FrictionAlphaB;
double& FrictionScale = State.FrictionScale;
double& FrictionTurn = State.FrictionTurn;
double& FrictionCurveTime = State.FrictionCurveTime;
bool& FrictionCurveNever = State.FrictionCurveNever;
double& FrictionCycloidTime = State.FrictionCycloidTime;
bool& FrictionCycloidNever = State.FrictionCycloidNever;
double& FrictionCycloidEnd = State.FrictionCycloidEnd;
double& FrictionBreakDepth = State.FrictionBreakDepth;
double& FrictionBrokenTime = State.FrictionBrokenTime;
bool& FrictionBrokenNever = State.FrictionBrokenNever;
double& FrictionChordTime = State.FrictionChordTime;
bool& FrictionChordNever = State.FrictionChordNever;
std::vector<FrictionPoint>& FrictionCurvePoints = State.FrictionCurvePoints;
std::vector<FrictionPoint>& FrictionCycloidPoints = State.FrictionCycloidPoints;

void ResetPhysics() {
    // Assigning in place keeps the references valid and restores every default, including those of
    // fields added later.
    State = PhysicsState{};
}

void ClampProblem() {
    // V0 is left alone, as a negative value is a legitimate upward start.
    X1 = std::max(X1, 0.0);
    Y1 = std::max(Y1, 0.0);
}

namespace {

// Straight down from A to B at depth Y1, leaving A with speed V0 (upwards when V0 < 0).
double FallTime() {
    // The later root of Y1 = V0 t + g t^2 / 2. With g = 9.81, V0 = 0 and Y1 = 4.905 it gives 9.81
    // / 9.81 = 1 s; with V0 = -9.81 and Y1 = 0, the trip up and back takes 2 s.
    return (std::sqrt(2 * Gravity * Y1 + V0 * V0) - V0) / Gravity;
}

// Length over the mean of the end speeds; a body that neither starts nor gains speed stays at A.
void SolveChord() {
    const double SpeedAtB = std::sqrt(V0 * V0 + 2 * Gravity * Y1);
    // With Y1 = 0 and V0 negative the sum is also 0, so that counts as still too and the division
    // below is skipped.
    ChordStill = !(V0 + SpeedAtB > 0);
    // For X1 = 3, Y1 = 4, V0 = 0 and g = 9.81: 2 * 5 / 8.859, about 1.129 s.
    ChordTime = ChordStill ? 0 : 2 * std::hypot(X1, Y1) / (V0 + SpeedAtB);
}

} // namespace

void SolveProblem(double Reach) {
    SolveDrawnPath();
    SolveCycloid();
    // All paths but the drawn one collapse into the vertical fall here. BreakDepth keeps its
    // previous value, as there is no corner to seek.
    if (X1 == 0) {
        CycloidTime = FallTime();
        BrokenTime = ChordTime = CycloidTime;
        ChordStill = false;
        SolveArc();
        return;
    }
    SolveChord();
    // Must follow the chord, whose time and stillness a degenerate arc takes over.
    SolveArc();
    // The floor keeps the depth within what BrokenLineTime accepts.
    BreakDepth = FindMinimum(BreakDepthFloor, std::max({Reach, X1, Y1}), BrokenLineTime);
    // Reads the radius and angles that SolveCycloid stored above.
    CycloidTime = CycloidArrival();
    BrokenTime = BrokenLineTime(BreakDepth);
}
