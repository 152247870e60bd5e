#pragma once

// Mechanics of the demo: A = (0, 0), B = (X1, Y1) with y downwards, metres, radians, seconds.

using RealFunction = double (*)(double);

constexpr double Pi = 3.141592653589793;
constexpr double Gravity = 9.81;
constexpr double TwoGravity = 19.62;

// The problem: B lies X1 right of and Y1 below A; the body leaves A with speed V0.
extern double X1;
extern double Y1;
extern double V0;

// Cycloid x = R(t - sin t) + CycloidShiftX, y = R(1 - cos t) - SpeedHeight, A at ThetaStart and B
// at ThetaEnd; written by SolveCycloid only.
extern double SpeedHeight;
extern double CycloidRadius;
extern double CycloidShiftX;
extern double ThetaStart;
extern double ThetaEnd;

// Solver working state, meaningful only during a solve: EndParameter reads the branch and
// UnequalHeights (with Y1 and SpeedHeight); the bracket is the one the solver is searching.
extern int BranchSign;
extern int BranchTurns;
extern bool UnequalHeights;
extern double BracketLow;
extern double BracketHigh;

// Corner depth of the fastest broken line A -> (X1/2, BreakDepth) -> B; written by the Draw
// command.
extern double BreakDepth;

// Bisection of F = Target on [Low, High] to a width of 1e-6; true when the bracket has no sign
// change (Root untouched), false when Root holds the root.
bool FindRoot(double Target, double Low, double High, RealFunction F, double& Root);

double CycloidX(double Theta);
double CycloidY(double Theta);
double ArcCos(double X);
double RatioEquation(double Theta);
double EndParameter(double Theta);
double SpanEquation(double Theta);

// Clamps a negative X1 or Y1 to 0, sets SpeedHeight and, when X1 > 0, the cycloid through A and B.
void SolveCycloid();

double CycloidTimeIntegrand(double Theta);
double CycloidDescentTime(double ThetaFrom, double ThetaTo);

double BrokenLineTime(double p);
double BrokenLineX(double t);
double BrokenLineY(double t);

// Abscissa in [Lo, Hi] of the minimum of a unimodal F, by thirds, to within 1e-6.
double FindMinimum(double Lo, double Hi, RealFunction F);
