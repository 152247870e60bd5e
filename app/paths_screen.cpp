#include "app/display.h"
#include "app/paths.h"
#include "app/screens.h"
#include "app/texts.h"

#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

namespace {

bool DrawPaths() {
    // The corner search spans the plot that DrawFrame grows to hold B: its result moves with its
    // bound, within MinimumTolerance, and so would the broken line's pixels.
    SolveShownPaths();
    DrawFrame();
    for (int I = 0; I < PathCount; ++I)
        if (Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
    if (X1 == 0) {
        SetColor(LightGreen);
        SetLineStyle(SolidLn, 1, NormWidth);
        Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(0), ScaleY(ToScreen(Y1)));
        return false;
    }
    for (int I = 0; I < PathCount; ++I)
        if (!Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
    return RaceShownPaths();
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
