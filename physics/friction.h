#pragma once

// Coulomb friction of coefficient Friction between the body and its track, the body leaving A at
// rest. The track presses with N = m (g cos alpha + v^2 kappa), alpha the angle below the
// horizontal and kappa the curvature (the centripetal term counts), and friction mu N works
// against the motion: along a smooth path d(v^2 e^(-2 mu alpha))/ds = 2 g e^(-2 mu alpha)
// (sin alpha - mu cos alpha), and at a sharp corner the speed is multiplied by e^(-mu |turn|).
// Every law and time reads Gravity. From rest B can be reached exactly when Y1 > mu X1.

#include "physics/physics.h"

// The coefficient, 0 after ResetPhysics: no friction, and nothing below is solved.
extern double& Friction;

// Solved by SolveFriction for X1, Y1 (clamped) and Friction > 0, after SolveProblem for V0 = 0
// (the frictionless cycloid and BreakDepth of that problem). A time whose Never flag is set is not
// known to be finite: the body stops on the way or B is beyond the reach the shooting can tell.
extern bool& FrictionReachable; // Y1 > mu X1 (or X1 = 0 and Y1 > 0)
// The fastest curve with friction: its tangent turns from straight down at A to FrictionAlphaB at
// B, the speed is FrictionScale cos alpha / k along it.
extern double& FrictionAlphaB;
extern double& FrictionScale;
extern double& FrictionTurn; // pi/2 - FrictionAlphaB, to full precision
extern double& FrictionCurveTime;
extern bool& FrictionCurveNever;
// The frictionless cycloid of the problem, timed and raced under friction.
extern double& FrictionCycloidTime;
extern bool& FrictionCycloidNever;
extern double& FrictionCycloidEnd; // its wheel's angle at B, or where the body stops
// The fastest two-segment broken line under friction, its corner at (X1 / 2, FrictionBreakDepth);
// where B is out of reach the frictionless one's.
extern double& FrictionBreakDepth;
extern double& FrictionBrokenTime;
extern bool& FrictionBrokenNever;
extern double& FrictionChordTime;
extern bool& FrictionChordNever;
void SolveFriction();

// A curve's table under friction, from A: the parameter at each point, the place, when the body is
// there and its speed. SolveFriction writes them (none for X1 = 0); a body that never arrives ends
// where it stops. Between its points the places are integrated from the point before.
struct FrictionPoint {
    double Parameter, X, Y, T, Speed;
};
extern std::vector<FrictionPoint>& FrictionCurvePoints;
extern std::vector<FrictionPoint>& FrictionCycloidPoints;

// The descent time from rest along straight segments through Points (A first, B last) under
// friction Mu, or nothing when the body stops on the way.
std::optional<double> FrictionPolylineTime(const PathPoint* Points, int Count, double Mu);

// The fastest curve by its parameter, from FrictionCurvePoints' first at A to its last at B.
double FrictionCurveX(double Psi);
double FrictionCurveY(double Psi);
// The broken line's depth at X, its corner at FrictionBreakDepth.
double FrictionBrokenY(double X);

// The laws of motion under friction of the problem last solved (Release is not read). A body
// that never arrives stops where its speed runs out and stays there.
PathState FrictionCurveMotion(double Release, double T);
PathState FrictionCycloidMotion(double Release, double T);
PathState FrictionBrokenMotion(double Release, double T);
PathState FrictionChordMotion(double Release, double T);
// How long the race under friction lasts: until the fastest curve's body reaches B, or where B is
// out of reach until the last body comes to rest.
double FrictionRaceTime();
