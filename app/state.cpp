/*
 * Keeps the application's variables in one record and gives them to the other files as references
 * into it. The member initialisers are the values of a fresh start, and ResetApp brings them back
 * by assigning a new record over the old one. The physics' X1, Y1, V0 and PlotRange are not part
 * of the record; RunProgram sets them from the Start values.
 */
#include "app/state.h"

#include <limits>

namespace {

struct AppState {
    double SpeedFactorOverride = 0;
    double StartX1 = 3, StartY1 = 3, StartV0 = 0;
    Language ScreenLanguage = Russian;
    bool CycloidShown = true, BrokenLineShown = true, DrawnPathShown = false;
    bool ChordShown = false, MarksShown = false, ArcShown = false, RollingShown = false;
    ScreenMode ShownMode = PathsScreen;
    // Zero is PathsScreen, so until a mode is entered its way back leads to the paths' screen.
    ScreenMode EnteredFrom[ScreenModeCount] = {};
    Problem PathsProblem{};
    ShownPaths PathsShown{};
    std::vector<PathPoint> Corners;
    bool DrawingByPointer = false, DrawingByKeys = false;
    PathPoint CornerCursor{};
    Problem DrawnFor{};
    std::vector<KeptPath> KeptPaths;
    std::vector<PathPoint> StartPath;
    // NaN equals no coordinate, so no arch counts as drawn yet. ArchY1 copies ArchX1 and has to
    // stay declared after it, as members are initialised in that order.
    double ArchX1 = std::numeric_limits<double>::quiet_NaN(), ArchY1 = ArchX1;
    std::vector<std::uint8_t> ClockUnder;
    bool HuygensShown = false;
    GraphAxis GraphTime{0, 1, 1, 1, 0}, GraphSpeed{0, 1, 1, 1, 0};
    bool Dragging = false;
    double DragFromX1 = 0, DragFromY1 = 0;
    int LayerCount = 0;
    bool WheelShown = false;
    double TrackFriction = 0;
    bool FrictionTitled = false;
};

AppState State;

} // namespace

double& SpeedFactorOverride = State.SpeedFactorOverride;
double& StartX1 = State.StartX1;
double& StartY1 = State.StartY1;
double& StartV0 = State.StartV0;
Language& ScreenLanguage = State.ScreenLanguage;
bool& CycloidShown = State.CycloidShown;
bool& BrokenLineShown = State.BrokenLineShown;
bool& DrawnPathShown = State.DrawnPathShown;
bool& ChordShown = State.ChordShown;
bool& MarksShown = State.MarksShown;
bool& ArcShown = State.ArcShown;
bool& RollingShown = State.RollingShown;
ScreenMode& ShownMode = State.ShownMode;
ScreenMode (&EnteredFrom)[ScreenModeCount] = State.EnteredFrom;
Problem& PathsProblem = State.PathsProblem;
ShownPaths& PathsShown = State.PathsShown;
std::vector<PathPoint>& Corners = State.Corners;
bool& DrawingByPointer = State.DrawingByPointer;
bool& DrawingByKeys = State.DrawingByKeys;
PathPoint& CornerCursor = State.CornerCursor;
Problem& DrawnFor = State.DrawnFor;
std::vector<KeptPath>& KeptPaths = State.KeptPaths;
std::vector<PathPoint>& StartPath = State.StartPath;
double& ArchX1 = State.ArchX1;
double& ArchY1 = State.ArchY1;
std::vector<std::uint8_t>& ClockUnder = State.ClockUnder;
bool& HuygensShown = State.HuygensShown;
GraphAxis& GraphTime = State.GraphTime;
GraphAxis& GraphSpeed = State.GraphSpeed;
bool& Dragging = State.Dragging;
double& DragFromX1 = State.DragFromX1;
double& DragFromY1 = State.DragFromY1;
int& LayerCount = State.LayerCount;
bool& WheelShown = State.WheelShown;
double& TrackFriction = State.TrackFriction;
bool& FrictionTitled = State.FrictionTitled;

void ResetApp() {
    // Assigned in place: the references above are bound once and must go on naming this same
    // object. Values set before the call are lost, and the vectors end up empty.
    State = AppState{};
}
