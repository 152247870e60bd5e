#include "app/display.h"
#include "app/paths.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/friction.h"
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

// How long a shown row's curve runs: its descent time, or under friction, for a body that leaves
// A and comes to rest on the way, the race's time; 0 for none.
double Traced(const PathRow& Row) {
    if (Arrives(Row)) return *Row.Time;
    if (!PathShown(Row) || !(Friction > 0)) return 0;
    const double Lasts = FrictionRaceTime();
    return Row.Ball.Motion(Row.Ball.Release, Lasts).X > 0 ? Lasts : 0;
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

// Every curve ends at the speed at B, which energy alone sets: a dotted line stands there; under
// friction, from rest, each loses its own share and no line does. With B = A there is no
// descent: empty axes over a second and a line that says so.
bool DrawSpeedGraph() {
    SolveShownPaths();
    SolveRay(RayTimeShown() ? LayerCount : 0);
    // The plot's range still holds B, for the plot to come back to; the graph scales to it.
    GrowPlotRange();
    const double Start = Friction > 0 ? 0 : V0;
    const double AtB = std::sqrt(Start * Start + 2 * Gravity * Y1);
    const bool NoDescent = X1 == 0 && Y1 == 0;
    double Longest = 0, Fastest = AtB;
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Row = Paths[I];
        const double Lasts = Traced(Row);
        if (X1 == 0 || !(Lasts > 0)) continue;
        Longest = std::max(Longest, Lasts);
        for (int K = 0; K <= SpeedSamples; ++K)
            Fastest = std::max(Fastest,
                               Row.Ball.Motion(Row.Ball.Release, Lasts * K / SpeedSamples).Speed);
    }
    if (X1 == 0) Longest = CycloidTime;
    if (!(Longest > 0)) Longest = 1;
    GraphTime = TimeAxis(Longest);
    // Every path starts at V0 (from rest under friction) and never goes slower without friction.
    GraphSpeed = NoDescent ? SpeedAxis(0, std::max(Start, 1.0)) : SpeedAxis(Start, Fastest);
    DrawGraphFrame(GraphTime, GraphSpeed, Cp866(GraphText(0)), Cp866(GraphText(1)));
    const int Left = ToScreen(GraphX(0)), End = ToScreen(GraphX(GraphTime.To));
    if (NoDescent) {
        // On a black strip of its own across the grid.
        const std::string Text = Cp866(GraphText(2));
        const int X = (Left + End) / 2, Y = ScaleY(ToScreen(GraphY(GraphSpeed.To / 2)));
        SetTextStyle(0, HorizDir, 1);
        SetFillStyle(SolidFill, Black);
        Bar(X - TextWidth(Text) / 2 - 4, Y - 7, X + TextWidth(Text) / 2 + 4, Y + 6);
        SetTextJustify(CenterText, CenterText);
        SetColor(White);
        OutTextXY(X, Y, Text);
        return false;
    }
    const int Level = ScaleY(ToScreen(GraphY(AtB)));
    if (!(Friction > 0)) {
        SetColor(LightGray);
        SetLineStyle(DottedLn, 1, NormWidth);
        Line(Left + 1, Level, End, Level);
        SetLineStyle(SolidLn, 1, NormWidth);
    }
    bool Raced = false;
    if (X1 == 0) {
        // The vertical fall: v = V0 + g t, the same on every path.
        SetColor(LightGreen);
        SetLineStyle(SolidLn, 1, ThickWidth);
        Line(Left, ScaleY(ToScreen(GraphY(Start))), ToScreen(GraphX(Longest)), Level);
        SetLineStyle(SolidLn, 1, NormWidth);
    } else {
        for (int I = 0; I < PathCount; ++I)
            if (const PathRow& Row = Paths[I]; Traced(Row) > 0)
                TraceCurve(
                    0, Traced(Row), GraphX,
                    [&Row](double T) { return GraphY(Row.Ball.Motion(Row.Ball.Release, T).Speed); },
                    Row.Colour);
        Raced = RaceShownPaths(OnGraph);
    }
    return Raced;
}

} // namespace

// No marker on the graph, no layers (their ray's time stands) and no wheel: it has no place on B;
// the plot puts the marker on B again.
const ModeRow SpeedGraphMode = {SpeedGraphScreen,
                                GraphCommand,
                                DrawSpeedGraph,
                                ShowPathsReadouts,
                                DrawAnnouncement,
                                nullptr,
                                nullptr,
                                false,
                                {LayersCommand, WheelCommand},
                                nullptr,
                                nullptr,
                                {"график скорости", "the speed graph"}};
