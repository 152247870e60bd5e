#include "app/display.h"
#include "app/paths.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The graph in world metres of the plot: time across, speed up from the bottom.
double GraphX(double T) {
    return GraphWorldX(GraphTime, T);
}

double GraphY(double Speed) {
    return GraphWorldY(GraphSpeed, Speed);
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

const char* GraphText(int Line) {
    static const char* const Texts[2][3] = {{"t, с", "v, м/с", "B = A: спуска нет"},
                                            {"t, s", "v, m/s", "B = A: no descent"}};
    return Texts[ScreenLanguage == English ? 1 : 0][Line];
}

namespace {

// Every curve ends at the speed at B, which energy alone sets: a dotted line stands there. With
// B = A there is no descent: empty axes over a second and a line that says so.
bool DrawSpeedGraph() {
    ClampProblem();
    SolveProblem(PlotRange);
    // The plot's range still holds B, for the plot to come back to; the graph scales to it.
    GrowPlotRange();
    const double AtB = std::sqrt(V0 * V0 + 2 * Gravity * Y1);
    const bool NoDescent = X1 == 0 && Y1 == 0;
    double Longest = 0, Fastest = AtB;
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Row = Paths[I];
        if (X1 == 0 || !Arrives(Row)) continue;
        Longest = std::max(Longest, *Row.Time);
        for (int K = 0; K <= SpeedSamples; ++K)
            Fastest = std::max(
                Fastest, Row.Ball.Motion(Row.Ball.Release, *Row.Time * K / SpeedSamples).Speed);
    }
    if (X1 == 0) Longest = CycloidTime;
    if (!(Longest > 0)) Longest = 1;
    GraphTime = TimeAxis(Longest);
    // Every path starts at V0 and never goes slower.
    GraphSpeed = NoDescent ? SpeedAxis(0, std::max(V0, 1.0)) : SpeedAxis(V0, Fastest);
    DrawGraphFrame(GraphTime, GraphSpeed, Cp866(GraphText(0)), Cp866(GraphText(1)));
    const int Start = ToScreen(GraphX(0)), End = ToScreen(GraphX(GraphTime.To));
    if (NoDescent) {
        // On a black strip of its own across the grid.
        const std::string Text = Cp866(GraphText(2));
        const int X = (Start + End) / 2, Y = ScaleY(ToScreen(GraphY(GraphSpeed.To / 2)));
        SetTextStyle(0, HorizDir, 1);
        SetFillStyle(SolidFill, Black);
        Bar(X - TextWidth(Text) / 2 - 4, Y - 7, X + TextWidth(Text) / 2 + 4, Y + 6);
        SetTextJustify(CenterText, CenterText);
        SetColor(White);
        OutTextXY(X, Y, Text);
        return false;
    }
    SetColor(LightGray);
    SetLineStyle(DottedLn, 1, NormWidth);
    const int Level = ScaleY(ToScreen(GraphY(AtB)));
    Line(Start + 1, Level, End, Level);
    SetLineStyle(SolidLn, 1, NormWidth);
    bool Raced = false;
    if (X1 == 0) {
        // The vertical fall: v = V0 + g t, the same on every path.
        SetColor(LightGreen);
        SetLineStyle(SolidLn, 1, ThickWidth);
        Line(Start, ScaleY(ToScreen(GraphY(V0))), ToScreen(GraphX(Longest)), Level);
        SetLineStyle(SolidLn, 1, NormWidth);
    } else {
        for (int I = 0; I < PathCount; ++I)
            if (const PathRow& Row = Paths[I]; Arrives(Row))
                TraceCurve(
                    0, *Row.Time, GraphX,
                    [&Row](double T) { return GraphY(Row.Ball.Motion(Row.Ball.Release, T).Speed); },
                    Row.Colour);
        Raced = RaceShownPaths(OnGraph);
    }
    return Raced;
}

} // namespace

// No marker on the graph; the plot puts it on B again.
const ModeRow SpeedGraphMode = {
    SpeedGraphScreen,  GraphCommand, DrawSpeedGraph, ShowPathsReadouts,
    DrawAnnouncement,  nullptr,      nullptr,        false,
    {FrictionCommand}, nullptr,      nullptr,        {"график скорости", "the speed graph"}};
