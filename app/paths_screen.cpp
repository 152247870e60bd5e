#include "app/display.h"
#include "app/paths.h"
#include "app/screens.h"
#include "app/texts.h"

#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <string>

namespace {

// Where the layers cannot show a ray, a line in the ray's colour says why, on a black strip of its
// own across the grid at the foot of the plot.
void ShowNoLayers() {
    const std::string Text = Cp866(NoLayersText());
    const int X = ToScreen(0) + 6, Y = ScaleY(452);
    SetTextStyle(0, HorizDir, 1);
    SetFillStyle(SolidFill, Black);
    Bar(X - 2, Y - 8, X + TextWidth(Text) + 1, Y + 1);
    SetTextJustify(LeftText, BottomText);
    SetColor(RayColour);
    OutTextXY(X, Y, Text);
}

// What the wheel cannot show, in its colour: the cusp above the frame, in the frame's free corner
// above the y axis's labels, or, for the fall, that there is no wheel, at the plot's top.
void ShowWheelNote(bool CuspAbove) {
    SetTextStyle(0, HorizDir, 0);
    SetTextJustify(LeftText, TopText);
    SetUserCharSize(1, 1, 1, 1);
    SetFillStyle(SolidFill, Black);
    SetColor(WheelColour);
    for (int Line = 0; Line < WheelNoteLines; ++Line) {
        const std::string Text = Cp866(WheelNote(CuspAbove, Line));
        if (Text.empty()) continue;
        const int X = CuspAbove ? 2 : 68, Y = ScaleY((CuspAbove ? 4 : 68) + 12 * Line);
        Bar(X, Y, X + TextWidth(Text) - 1, Y + 7);
        OutTextXY(X, Y, Text);
    }
}

bool DrawPaths() {
    // The corner search spans the plot that DrawFrame grows to hold B: its result moves with its
    // bound, within MinimumTolerance, and so would the broken line's pixels.
    SolveShownPaths();
    SolveRay(LayerCount);
    DrawFrame();
    // The layers the ray goes through, under every path; the ray over them all.
    if (RayFound) ShadeLayers(RayDepth, Y1 / LayerCount, LayerColour);
    if (LayerCount > 0 && !RayFound) ShowNoLayers();
    for (int I = 0; I < PathCount; ++I)
        if (Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
    if (X1 == 0) {
        SetColor(LightGreen);
        SetLineStyle(SolidLn, 1, NormWidth);
        Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(0), ScaleY(ToScreen(Y1)));
        if (WheelShown) ShowWheelNote(false);
        return false;
    }
    for (int I = 0; I < PathCount; ++I)
        if (!Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
    if (RayFound) TraceRay(RayPoints, RayColour);
    if (!WheelShown) return RaceShownPaths();
    DrawWheelWay();
    if (CuspAboveFrame()) ShowWheelNote(true);
    return RaceShownPaths(nullptr, ShowWheelAt);
}

} // namespace

const ModeRow PathsMode = {PathsScreen,
                           NoCommand,
                           DrawPaths,
                           ShowPathsReadouts,
                           DrawAnnouncement,
                           nullptr,
                           nullptr,
                           true,
                           {},
                           nullptr,
                           nullptr,
                           {"пути из A в B", "the paths from A to B"}};
