#pragma once

#include <optional>
#include <vector>

// Mechanics of the demo: A = (0, 0), B = (X1, Y1) with y downwards, metres, radians, seconds.

#include "physics/real_function.h"

constexpr double Pi = 3.141592653589793;

// The effective gravity every law and time reads (m/s^2), EarthGravity after ResetPhysics.
extern double& Gravity;
constexpr double EarthGravity = 9.81;
// A solid ball (I = 2/5 m r^2) rolling without slipping, its radius small against the path's,
// carries 7/10 m v^2 of energy: v^2 = V0^2 + 2 (5/7 g) y, as a body sliding under 5/7 of g.
constexpr double RollingGravityFactor = 5.0 / 7;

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

// Bisection of F = Target on [Low, High] to full precision, by the rule of tolerances.h: the root,
// or nothing when F - Target has the same strict sign at both ends.
std::optional<double> FindRoot(double Target, double Low, double High, RealFunction F);

double CycloidX(double Theta);
double CycloidY(double Theta);
double ArcCos(double X);

// What the cycloid's equations are solved for: B = (X, Y) from A, the cusp H above A (metres).
struct CycloidEnds {
    double X, Y, H;
};
// From rest, B at ThetaEnd = Theta: (t - sin t) - (X / Y)(1 - cos t).
double RatioEquation(const CycloidEnds& Ends, double Theta);

// Where B lies on the arch through A that has its cusp H above A: before the lowest point (or on
// it), beyond it, or level with A.
enum ArchBranch { FallingBranch, RisingBranch, LevelBranch };
// ThetaEnd of the arch with A at Theta and B at depth Y on Branch.
double EndParameter(const CycloidEnds& Ends, double Theta, ArchBranch Branch);
// (1 - cos Theta) times the span from A at Theta to B on Branch, less X.
double SpanEquation(const CycloidEnds& Ends, double Theta, ArchBranch Branch);

// Sets SpeedHeight and, when X1 > 0, the cycloid through A and B, for X1 and Y1 raised to 0 when
// negative (it does not write them: ClampProblem does).
void SolveCycloid();

// B neither left of A nor above it: raises a negative X1 or Y1 to 0. The problem SolveProblem
// solves and the picture shows; Draw calls it first.
void ClampProblem();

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

// Where a body is on its path at time T after its release (metres) and how fast it goes (m/s).
struct PathState {
    double X, Y, Speed;
};
// A path's law of motion for the problem last solved: its body's state at time T. Release tells
// the law where on its path the body starts; the paths from A with speed V0 take 0.
using MotionLaw = PathState (*)(double Release, double T);
PathState CycloidMotion(double Release, double T);
PathState BrokenLineMotion(double Release, double T);
PathState ChordMotion(double Release, double T);
// When CycloidMotion's body reaches B, sqrt(R / g) (ThetaEnd - ThetaStart): the cycloid's time,
// which SolveProblem puts in CycloidTime for X1 > 0.
double CycloidArrival();
// The cycloid's generating circle, of CycloidRadius, rolling without slipping along the line
// through the cusp (SpeedHeight above A) and hanging under it, at time T after CycloidMotion's
// release at A: where it touches the line, its centre straight below that, and its tracing point,
// which is CycloidMotion's body. Before the release (T < 0) it is on its way from the cusp.
struct WheelPlace {
    double ContactX, LineY, CentreY, PointX, PointY;
};
WheelPlace WheelAt(double T);

// Galileo's arc of a circle from A to B: for X1 >= Y1 the circle whose lowest point is B, else the
// one that leaves A straight down. Its body is at angle phi from the circle's lowest point, from
// ArcFrom at A down to ArcTo at B, on a circle of ArcRadius; ArcRadius is 0 when the arc is the
// vertical fall (X1 = 0) or the level chord (Y1 = 0), whose motion and time are the chord's.
extern double& ArcRadius;
extern double& ArcFrom;
extern double& ArcTo;
// Its descent time, exact to about 1e-15 by Carlson's R_F; ArcStill as ChordStill.
extern double& ArcTime;
extern bool& ArcStill;
// Sets the arc and its time for the problem, after the chord's time.
void SolveArc();
// The arc traced from A (phi = ArcFrom) to B (phi = ArcTo).
double ArcX(double Phi);
double ArcY(double Phi);
PathState ArcMotion(double Release, double T);
// Carlson's symmetric elliptic integral of the first kind; at most one argument may be 0.
double CarlsonRF(double X, double Y, double Z);

// Huygens' tautochrone: one arch of the cycloid x = R (t - sin t), y = R (1 - cos t) with its cusp
// at A and its lowest point at depth Y1, R = TautochroneRadius = Y1 / 2, set by SolveTautochrone.
// A body released at rest anywhere on it reaches the lowest point after TautochroneTime(), pi
// sqrt(R / g); TautochroneMotion's Release is where: the way to the lowest point as a fraction of
// the way from the cusp.
extern double& TautochroneRadius;
void SolveTautochrone();
double TautochroneTime();
double TautochroneX(double Theta);
double TautochroneY(double Theta);
PathState TautochroneMotion(double Release, double T);
// The free fall from rest through the arch's depth 2 R, to compare.
double TautochroneFallTime();
// The time of descent from rest at Height above the lowest point of a circle of Radius to that
// point, a quarter of the pendulum's period, exact through Carlson's R_F; needs Height < 2 Radius
// (from the top it never leaves); 0 for a circle of no radius.
double CircleDescentTime(double Radius, double Height);
// Huygens' circle beside the arch: radius 4 R, the arch's curvature at its lowest point L, so that
// its small swings take the arch's time; Phi is the angle from L, positive towards larger x.
double HuygensCircleRadius();
double HuygensCircleX(double Phi);
double HuygensCircleY(double Phi);
// A ball on it released at rest, on the side of larger x, from the height above L of the arch's
// ball of the same Release (2 R Release^2): that height, its time to L, and its motion, held at L
// after it arrives.
double HuygensCircleHeight(double Release);
double HuygensCircleTime(double Release);
PathState HuygensCircleMotion(double Release, double T);

// A path drawn from A to B: straight segments through its corners, the body keeping its energy,
// so that its speed at depth y is sqrt(V0^2 + 2 g y) and each segment, of constant acceleration,
// takes 2 L / (v1 + v2). A point above the level V0^2 + 2 g y = 0 cannot be reached: the body
// stops where its segment crosses that level and turns back. A point on the level is reached at
// rest and passed when the segment after it falls (one that stays level or rises from rest never
// moves: the body turns back there). A body that never arrives slides back to A and, the path
// being frictionless, swings between A and its turning point for ever; A turns it back as if off
// an elastic stop, the path having nothing behind A (so a negative V0 is its size).
// SetDrawnPath stores the corners between A and B (A and B implied; metres, y downwards, any
// number, repeats allowed: a segment of no length takes no time); it refuses a corner that is not
// finite, returning false and keeping the path it had. SolveProblem solves the path set for the
// problem (no corners: the chord), by SolveDrawnPath, which alone writes the results below.
struct PathPoint {
    double X, Y;
};
extern std::vector<PathPoint>& DrawnCorners;
bool SetDrawnPath(const std::vector<PathPoint>& Corners);
void SolveDrawnPath();
// The path solved, to trace: A, the corners, B.
extern std::vector<PathPoint>& DrawnPoints;
// When the body reaches each point of DrawnPoints it reaches, from A at 0: all of them when it
// arrives, else those before DrawnStopCorner.
extern std::vector<double>& DrawnReached;
// Its descent time; DrawnNever when it never arrives, DrawnTime then 0 and DrawnStopCorner the
// index in DrawnPoints of the first point it never reaches (-1 when it arrives).
extern double& DrawnTime;
extern bool& DrawnNever;
extern int& DrawnStopCorner;
// Where its way forward ends and when: the turning point, or B at DrawnTime when it arrives.
extern PathPoint& DrawnTurn;
extern double& DrawnTurnTime;
// Its motion, found by bisection over DrawnReached: forward to DrawnTurnTime, then held at B or
// swinging back and forth with the period 2 DrawnTurnTime. Release is not read (the body leaves A).
PathState DrawnPathMotion(double Release, double T);

// Bernoulli's light: layers of thickness Y1 / N from A down, and on below B with the same
// thickness; the speed in layer k (k = 0 the top) is the mean of sqrt(V0^2 + 2 g y) at its two
// boundaries, which is the time of a vertical crossing exactly. SolveRay(N) finds, for X1 > 0 and
// Y1 > 0, the ray from A to B that refracts as sin a_k / v_k = RaySnell (a_k from the vertical):
// down through the N layers to B, or down to the floor of layer RayDepth - 1, turned back there by
// total reflection (RaySnell v(RayDepth) >= 1) and up through the layers below B to B, with
// RayDepth chosen for the least time. RayPoints holds A, the crossings of the boundaries and the
// turn, and the point where the ray meets B's level (within RayMissTolerance of B); RayTime its
// time. RayFound is false, and the rest empty, when the ray cannot be drawn: X1 or Y1 is 0, or the
// least time would need more than RayLayerLimit layers.
double LayerSpeed(int Layer, double Thickness);
void SolveRay(int Layers);
extern int& RayLayers;
extern bool& RayFound;
extern int& RayDepth;
extern double& RaySnell;
extern double& RayTime;
extern std::vector<PathPoint>& RayPoints;
// The largest distance of the ray's crossings from the cycloid last solved (metres).
double RayCycloidDistance();

// Solves X1, Y1, V0 (clamped: see ClampProblem) into what the picture, the read-outs and the race
// show: SolveCycloid, then for X1 > 0 BreakDepth over [BreakDepthFloor, max(Reach, X1, Y1)], then
// the three times, and the drawn path. The corner found moves within MinimumTolerance with the
// search's bound, so the caller names the depth it plots.
void SolveProblem(double Reach);

// The state of a fresh start: no problem, no solution. The variables above are one record, which
// this renews whole.
void ResetPhysics();
