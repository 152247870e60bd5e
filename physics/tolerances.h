#pragma once

// Every tolerance and stopping rule of the physics library.

// FindRoot stops when the bracket is no wider than this, in the units of its argument: radians for
// the cycloid's equations, the logarithm of an angle for the solver's smallest arcs, and [0, 1]
// for a refinement window. The solver gives up a bracket sequence once it comes this close to the
// sequence's limit.
constexpr double RootTolerance = 1e-6;

// FindMinimum stops when the bracket is narrower than this (metres).
constexpr double MinimumTolerance = 1e-6;

// Shallowest corner depth the broken-line search tries (metres): from rest BrokenLineTime divides
// by the square root of the depth.
constexpr double BreakDepthFloor = 1e-7;

// Below this, theta - sin theta is summed as a series; above it the direct difference is exact to
// a few ulps.
constexpr double SeriesLimit = 0.5;

// Smallest cusp-side angle the solver produces: its cube is still a normal double, and the radius
// it implies stays finite for any reachable B.
constexpr double AngleFloor = 1e-100;

// Smallest half-arc about the lowest point: a few ulps of pi, so that ThetaStart < ThetaEnd.
constexpr double ArcResolution = 1e-15;
