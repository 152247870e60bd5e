#pragma once

#include <optional>

// Mechanics of the demo: A = (0, 0), B = (X1, Y1) with y downwards, metres, radians, seconds.

using RealFunction = double (*)(double);

constexpr double Pi = 3.141592653589793;
constexpr double Gravity = 9.81;
constexpr double TwoGravity = 19.62;

// The problem: B lies X1 right of and Y1 below A; the body leaves A with speed V0.
extern double& X1;
extern double& Y1;
extern double& V0;

// Cycloid x = R(t - sin t) + CycloidShiftX, y = R(1 - cos t) - SpeedHeight, A at ThetaStart and B
// at ThetaEnd; written by SolveCycloid only.
extern double& SpeedHeight;
extern double& CycloidRadius;
extern double& CycloidShiftX;
extern double& ThetaStart;
extern double& ThetaEnd;

// Corner depth of the fastest broken line A -> (X1/2, BreakDepth) -> B; written by SolveProblem.
extern double& BreakDepth;

// Bisection of F = Target on [Low, High] down to a width of RootTolerance: the root, or nothing
// when F - Target has the same strict sign at both ends.
std::optional<double> FindRoot(double Target, double Low, double High, RealFunction F);

double CycloidX(double Theta);
double CycloidY(double Theta);
double ArcCos(double X);
double RatioEquation(double Theta);

// Where B lies on the arch through A that has its cusp SpeedHeight above A: before the lowest
// point (or on it), beyond it, or level with A.
enum ArchBranch { FallingBranch, RisingBranch, LevelBranch };
// ThetaEnd of the arch with A at Theta and B at depth Y1 on Branch.
double EndParameter(double Theta, ArchBranch Branch);
// (1 - cos Theta) times the span from A at Theta to B on Branch, less X1.
double SpanEquation(double Theta, ArchBranch Branch);

// Raises a negative X1 or Y1 to 0 in place, so that everything after sees the problem solved;
// then sets SpeedHeight and, when X1 > 0, the cycloid through A and B.
void SolveCycloid();

double CycloidTimeIntegrand(double Theta);
double CycloidDescentTime(double ThetaFrom, double ThetaTo);

// Needs X1 > 0 and p >= BreakDepthFloor.
double BrokenLineTime(double p);
double BrokenLineX(double t);
double BrokenLineY(double t);

// Abscissa in [Lo, Hi] of the minimum of a unimodal F, by thirds, to within MinimumTolerance.
double FindMinimum(double Lo, double Hi, RealFunction F);

// The descent times of the problem last solved: along the cycloid and along the fastest broken
// line, both the free fall when X1 = 0.
extern double& CycloidTime;
extern double& BrokenTime;
// The straight chord from A to B, of constant slope and so of constant acceleration g Y1 / L along
// its length L: its descent time 2 L / (V0 + speed at B), the fall time when X1 = 0. ChordStill
// when the body cannot leave A at all (B level with A, V0 = 0); ChordTime is then 0.
extern double& ChordTime;
extern bool& ChordStill;

// Solves X1, Y1, V0 into what the picture, the read-outs and the race show: SolveCycloid, then for
// X1 > 0 BreakDepth over [BreakDepthFloor, max(Reach, X1, Y1)], then the three times. The corner
// found moves within MinimumTolerance with the search's bound, so the caller names the depth it
// plots.
void SolveProblem(double Reach);

// The state of a fresh start: no problem, no solution. The variables above are one record, which
// this renews whole.
void ResetPhysics();
