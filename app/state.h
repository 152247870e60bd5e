// The application's variables, one record that ResetApp renews whole; every other file of the
// application reads and writes them through these names.
#pragma once

#include "screen/screen.h"

#include "physics/physics.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// When positive, the start-up calibration still does its timed drawing but SpeedFactor takes this
// value, so that pictures of the race are reproducible.
extern double& SpeedFactorOverride;

// The problem the start-up Draw shows, in a plot of 10 m grown to fit B.
extern double& StartX1;
extern double& StartY1;
extern double& StartV0;

enum Language : int { Russian, English };
// The language of the screen's texts and of the window's title.
extern Language& ScreenLanguage;

// The cycloid and the broken line, shown but on the own path's screen until a path is drawn.
extern bool& CycloidShown;
extern bool& BrokenLineShown;
// The class's own path drawn, timed and raced against the cycloid (D, --own-path).
extern bool& DrawnPathShown;
// The straight chord from A to B drawn, timed and raced as a third path (C, --chord).
extern bool& ChordShown;
// Galileo's arc of a circle from A to B drawn, timed and raced as a fourth path (R, --arc).
extern bool& ArcShown;
// A solid ball rolls without slipping in place of the sliding body, on every screen (B, --rolling).
extern bool& RollingShown;
// The coefficient of Coulomb friction on the paths' track (F, --friction), 0 for none; the paths'
// screen races under it from rest, and FrictionTitled says its panels show that it does.
extern double& TrackFriction;
extern bool& FrictionTitled;
// The coefficients the friction key steps through, round and round.
inline constexpr double FrictionSteps[] = {0, 0.05, 0.1, 0.2};
// After each race, marks where each ball was at every tenth of the cycloid's time (M, --marks).
extern bool& MarksShown;
// The cycloid's generating circle rolls along the line through the cusp as the race goes, its
// tracing point on the cycloid's ball (W, --wheel).
extern bool& WheelShown;

// Bernoulli's layers of glass and the light's ray through them on the paths' screen: their number,
// one of LayerCounts, or 0 when they are not shown (O, --layers).
extern int& LayerCount;
inline constexpr int LayerCounts[] = {4, 8, 16, 32, 64};

// What the screen shows in place of the paths, one row each of the table of modes (screens.h).
enum ScreenMode : int {
    PathsScreen,       // the plot with the paths from A to B
    SpeedGraphScreen,  // each shown path's speed against time (V)
    TautochroneScreen, // Huygens' tautochrone (T)
    OwnPathScreen,     // the class's own path against the cycloid (D)
    ScreenModeCount
};
extern ScreenMode& ShownMode;
// The mode each was entered from, which leaving it gives back.
extern ScreenMode (&EnteredFrom)[ScreenModeCount];

// A problem and the plot it is drawn in.
struct Problem {
    double X1, Y1, V0, PlotRange;
};
// The paths' problem, kept while a mode that sets a problem of its own borrows the physics'.
extern Problem& PathsProblem;
// Huygens' circle of radius 4 R beside the tautochrone's arch, with its five balls (R on that
// screen,
// --huygens); it stays until R there hides it.
extern bool& HuygensShown;
// The tautochrone's B as its last Draw left it, at the arch's lowest point; NaN before its first.
extern double& ArchX1;
extern double& ArchY1;

// Which paths the paths' screen shows, kept while the own path's screen shows its own.
struct ShownPaths {
    bool Cycloid, BrokenLine, Chord, Arc;
};
extern ShownPaths& PathsShown;

// A path drawn by the class and its time, kept on the own path's screen.
struct KeptPath {
    std::vector<PathPoint> Corners;
    double Time;
    bool Never;
};
// The own path's screen: the corners of the path being drawn (between A and B), whether the
// pointer is drawing it, whether the keys have begun one and where their cursor stands, the
// problem the drawn paths were timed for, and the class's paths drawn before, the last first.
extern std::vector<PathPoint>& Corners;
extern bool& DrawingByPointer;
extern bool& DrawingByKeys;
extern PathPoint& CornerCursor;
extern Problem& DrawnFor;
extern std::vector<KeptPath>& KeptPaths;
// The most corners a path of the class has: --path takes no more, a drawn one is thinned to them.
constexpr std::size_t MostDrawnCorners = 200;
// The path the start-up asks for (--path), drawn when the own path's screen opens.
extern std::vector<PathPoint>& StartPath;

// What the race's clock covers while it is shown; empty when it is not.
extern std::vector<std::uint8_t>& ClockUnder;

// The speed graph's axes: time from 0 past the longest shown descent time, speed past the largest
// reached.
extern GraphAxis& GraphTime;
extern GraphAxis& GraphSpeed;

// A press on the plot that has not been released yet: B follows the pointer.
extern bool& Dragging;
// Where B stood when the drag began, for a press called off.
extern double& DragFromX1;
extern double& DragFromY1;

// The paces the race offers, as RaceSlowdown values, in the order the pace key cycles them.
inline constexpr int RaceSlowdowns[] = {1, 2, 5, 10};

// The state of a fresh start: the speed factor measured, the Russian screen, the paths' screen
// with neither the chord, the arc nor the marks, the sliding body, B = (3, 3) from rest, no drag.
void ResetApp();
