#include "app/app.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

void Draw() {
    // The corner search spans the plot that DrawFrame grows to hold B: its result moves with its
    // bound, within MinimumTolerance, and so would the broken line's pixels.
    SolveProblem(PlotRange);
    DrawFrame();
    if (X1 == 0) {
        SetColor(LightGreen);
        Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(0), ScaleY(ToScreen(Y1)));
    } else {
        TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan);
        TraceCurve(0, X1, BrokenLineX, BrokenLineY, LightGreen);
        DescentRace();
    }
    ShowCoordinates();
    ShowSpeed();
    ShowTimes();
    MarkerX = X1;
    MarkerY = Y1;
    PutMarker(X1, Y1);
    ReportDrawn(FormatNumber(X1, 0, X1Line.Decimals), FormatNumber(Y1, 0, Y1Line.Decimals),
                FormatNumber(V0, 0, V0Line.Decimals));
}
