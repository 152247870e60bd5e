#pragma once

#include <cfloat>

// Every tolerance and stopping rule of the physics library, each finder's beside its bracket.

// FindRoot, on the bracket its caller gives (radians for the cycloid's angles, the logarithm of
// the angle next to the cusp, radians for the tautochrone's edge): bisection in passes. The first
// halves the bracket down to a width of RootPassWidth in the argument's unit; each later one
// halves the window the last one left about the root, magnified to [0, 1], down to RootPassWidth
// of it. It stops when the window is within RootPrecision of the root (relative), or when F no
// longer changes sign inside it: the root is then as close as F can tell.
constexpr double RootPassWidth = 1e-6;
constexpr double RootPrecision = DBL_EPSILON;

// FindMinimum, on [BreakDepthFloor, max(Reach, X1, Y1)] for the broken line's corner (metres): by
// thirds, until the bracket is narrower than MinimumTolerance.
constexpr double MinimumTolerance = 1e-6;

// Shallowest corner depth the broken-line search tries (metres): from rest BrokenLineTime divides
// by the square root of the depth.
constexpr double BreakDepthFloor = 1e-7;

// The cycloid solver's sequences of brackets, and where each gives up (radians): a halving
// sequence [L/2, L] once its lower end is down to HalvingFloor, a rising one [H, (H + Limit)/2]
// once its upper end is within RisingMargin of its limit.
constexpr double HalvingFloor = 1e-6;
constexpr double RisingMargin = 1e-6;

// Next to the cusp the solver finds the angle on a log scale, then once more on the angle itself
// within this fraction of it either side (a bracket sure to hold the root, narrow enough to halve
// few times).
constexpr double CuspWindow = 2e-6;

// Below this, theta - sin theta is summed as a series; above it the direct difference is exact to
// a few ulps.
constexpr double SeriesLimit = 0.5;

// Smallest cusp-side angle the solver produces: its cube is still a normal double, and the radius
// it implies stays finite for any reachable B.
constexpr double AngleFloor = 1e-100;

// Smallest half-arc about the lowest point: a few ulps of pi, so that ThetaStart < ThetaEnd.
constexpr double ArcResolution = 1e-15;

// A point of a drawn path whose speed squared, V0^2 + 2 g y, is within this fraction of its two
// terms' sizes is on the level the start speed reaches: the body is there at rest, as rounding in
// V0^2 and 2 g y must not tell a point on the level from one just above it or below it.
constexpr double DrawnLevelTolerance = 4 * DBL_EPSILON;

// Bernoulli's ray through layers: Snell's constant c by bisection, held as the gap 1 - c v below
// grazing in the deepest layer it crosses (of speed v), where its digits matter: on [0, 1] for a
// ray that meets B on its way down, on [0, 1 - v / v'] for one turned back by total reflection at
// that layer's floor (v' the speed under it). It stops when the ray meets B's level within
// RayMissTolerance of B (metres; of X1 for X1 under a metre), or when the bracket no longer holds
// a double between its ends: the miss is then as small as c can tell.
constexpr double RayMissTolerance = 1e-9;
// The deepest the ray may go, in layers from A: a turn deeper than this is not looked for.
constexpr int RayLayerLimit = 1024;
// The fastest curve with friction: FindRoot on the tangent's whole turn from A to B, bracketed by
// [0, (pi - 2 atan mu)(1 - FrictionLimitMargin)] (radians), the upper end short of the limit
// where the curve's straight stretch at the friction angle grows without end (B on Y1 = mu X1); a
// B whose turn lies beyond it counts as never reached. The curve's integrals are adaptive 8-point
// Gauss-Legendre: a panel is halved until its halves agree with it within
// FrictionQuadratureTolerance of their size, for at most FrictionPanelDepth halvings and
// FrictionPanelLimit panels in all, so that no B near the limit can keep it going.
constexpr double FrictionLimitMargin = 1e-14;
constexpr double FrictionQuadratureTolerance = 1e-13;
constexpr int FrictionPanelDepth = 40;
constexpr int FrictionPanelLimit = 2000;
// Each curve's table for the race and the trace holds pieces of at most this share of its time
// and of its length.
constexpr int FrictionTablePieces = 400;
// A race's time on such a curve is found between its table's points by this many Newton steps
// from the share of the time, each of one Gauss rule: enough for the double's precision.
constexpr int FrictionNewtonSteps = 5;
// The broken line's corner under friction is searched by FindMinimum down to the depth its first
// segment needs to start from rest, and to this many times the larger of X1 and Y1 (metres).
constexpr double FrictionBreakReach = 4;
