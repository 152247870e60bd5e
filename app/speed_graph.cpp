#include "app/app.h"
#include "app/paths.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>

namespace {

// The graph in world metres of the plot: time across, speed up from the bottom.
double GraphX(double T) {
    return T / GraphTime * PlotRange;
}

double GraphY(double Speed) {
    return (1 - Speed / GraphSpeed) * PlotRange;
}

PathState OnGraph(const PathState& At, double T) {
    return {GraphX(T), GraphY(At.Speed), At.Speed};
}

bool Arrives(const PathRow& Row) {
    return PathShown(Row) && !(Row.Never != nullptr && *Row.Never) && std::isfinite(*Row.Time) &&
           *Row.Time > 0;
}

// Samples along each path's descent for its largest speed.
constexpr int SpeedSamples = 400;

} // namespace

const char* GraphAxisName(int Axis) {
    static const char* const Names[2][2] = {{"t, с", "v, м/с"}, {"t, s", "v, m/s"}};
    return Names[ScreenLanguage == English ? 1 : 0][Axis];
}

// Every curve ends at the speed at B, which energy alone sets: a dotted line stands there.
bool DrawSpeedGraph() {
    // The plot's range still holds B, for the plot to come back to; the graph scales to it.
    GrowPlotRange();
    const double AtB = std::sqrt(V0 * V0 + 2 * Gravity * Y1);
    GraphTime = 0;
    GraphSpeed = AtB;
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Row = Paths[I];
        if (X1 == 0 || !Arrives(Row)) continue;
        GraphTime = std::max(GraphTime, *Row.Time);
        for (int K = 0; K <= SpeedSamples; ++K)
            GraphSpeed = std::max(
                GraphSpeed, Row.Ball.Motion(Row.Ball.Release, *Row.Time * K / SpeedSamples).Speed);
    }
    if (X1 == 0) GraphTime = CycloidTime;
    if (!(GraphTime > 0)) GraphTime = 1;
    if (!(GraphSpeed > 0)) GraphSpeed = 1;
    DrawGraphFrame(GraphTime, GraphSpeed);
    SetTextStyle(0, HorizDir, 1);
    SetTextJustify(LeftText, TopText);
    SetColor(LightBlue);
    OutTextXY(2, ScaleY(32), Cp866(GraphAxisName(1)));
    OutTextXY(462 - TextWidth(Cp866(GraphAxisName(0))), ScaleY(446), Cp866(GraphAxisName(0)));
    SetColor(LightGray);
    SetLineStyle(DottedLn, 1, NormWidth);
    const int Level = ScaleY(ToScreen(GraphY(AtB)));
    Line(60, Level, 460, Level);
    SetLineStyle(SolidLn, 1, NormWidth);
    bool Raced = false;
    if (X1 == 0) {
        // The vertical fall: v = V0 + g t, the same on every path.
        SetColor(LightGreen);
        Line(ToScreen(0), ScaleY(ToScreen(GraphY(V0))), ToScreen(GraphX(GraphTime)), Level);
    } else {
        for (int I = 0; I < PathCount; ++I)
            if (const PathRow& Row = Paths[I]; Arrives(Row))
                TraceCurve(
                    0, *Row.Time, GraphX,
                    [&Row](double T) { return GraphY(Row.Ball.Motion(Row.Ball.Release, T).Speed); },
                    Row.Colour);
        RaceView = OnGraph;
        Raced = RaceShownPaths();
        RaceView = nullptr;
    }
    // No marker on the graph; the plot puts it on B again.
    ShowDrawnProblem(false);
    return Raced;
}
