#include "app/app.h"
#include "app/paths.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <string>

bool Draw() {
    if (TautochroneShown) return DrawTautochrone();
    // The corner search spans the plot that DrawFrame grows to hold B: its result moves with its
    // bound, within MinimumTolerance, and so would the broken line's pixels.
    ClampProblem();
    SolveProblem(PlotRange);
    if (GraphShown) return DrawSpeedGraph();
    DrawFrame();
    bool Raced = false;
    for (int I = 0; I < PathCount; ++I)
        if (Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
    if (X1 == 0) {
        SetColor(LightGreen);
        SetLineStyle(SolidLn, 1, NormWidth);
        Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(0), ScaleY(ToScreen(Y1)));
    } else {
        for (int I = 0; I < PathCount; ++I)
            if (!Paths[I].Under && PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
        Raced = RaceShownPaths();
    }
    ShowDrawnProblem(true);
    return Raced;
}

bool RaceShownPaths() {
    RaceBall Balls[MaxPaths];
    const int Count = ShownBalls(Balls);
    // The race ends when the cycloid's ball reaches B.
    const bool Raced = DescentRace(Balls, Count, CycloidArrival());
    if (MarksShown) DrawTimeMarks(Balls, Count, CycloidArrival());
    return Raced;
}

void ShowDrawnProblem(bool WithMarker) {
    ShowCoordinates();
    ShowSpeed();
    for (int I = 0; I < PathCount; ++I)
        if (PathShown(Paths[I])) ShowPathTime(Paths[I]);
    MarkerX = X1;
    MarkerY = Y1;
    if (WithMarker) PutMarker(X1, Y1);
    ReportDrawn(FormatNumber(X1, 0, X1Line.Decimals), FormatNumber(Y1, 0, Y1Line.Decimals),
                FormatNumber(V0, 0, V0Line.Decimals));
    if (CanAnnounce()) Announce(DrawAnnouncement(), false);
}
