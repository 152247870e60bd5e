#include "app/app.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <string>

namespace {

// The chord's time in the upper band of the free strip, in the chord's colour: the value stands in
// the column of the other two times, or the text of a body that never moves ends at the edge.
void ShowChordTime() {
    SetFillStyle(SolidFill, ChordBand.Colour);
    Bar(PanelLeft, ScaleY(ChordBand.Top), PanelRight, ScaleY(ChordBand.Bottom));
    SetPanelText(ChordColour, BottomText);
    OutTextXY(PanelLeft + 2, ScaleY(ChordBaseline), Cp866(ChordLabel(ScreenLanguage)));
    if (ChordStill) {
        const std::string Still = Cp866(ChordStillText(ScreenLanguage));
        OutTextXY(PanelRight + 1 - TextWidth(Still), ScaleY(ChordBaseline), Still);
    } else {
        OutTextXY(ValueLeft, ScaleY(ChordBaseline),
                  FormatNumber(ChordTime, CycloidTimeLine.Width, CycloidTimeLine.Decimals));
    }
}

} // namespace

bool Draw() {
    // The corner search spans the plot that DrawFrame grows to hold B: its result moves with its
    // bound, within MinimumTolerance, and so would the broken line's pixels.
    SolveProblem(PlotRange);
    DrawFrame();
    bool Raced = false;
    // Under the other paths, which it meets at A and B.
    if (ChordShown) DrawChord();
    if (X1 == 0) {
        SetColor(LightGreen);
        Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(0), ScaleY(ToScreen(Y1)));
    } else {
        TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan);
        TraceCurve(0, X1, BrokenLineX, BrokenLineY, LightGreen);
        Raced = DescentRace(ChordShown);
        if (MarksShown) DrawTimeMarks(ChordShown);
    }
    ShowCoordinates();
    ShowSpeed();
    ShowTimes();
    if (ChordShown) ShowChordTime();
    MarkerX = X1;
    MarkerY = Y1;
    PutMarker(X1, Y1);
    ReportDrawn(FormatNumber(X1, 0, X1Line.Decimals), FormatNumber(Y1, 0, Y1Line.Decimals),
                FormatNumber(V0, 0, V0Line.Decimals));
    if (CanAnnounce()) Announce(DrawAnnouncement(), false);
    return Raced;
}
