#include "app/app.h"

#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <algorithm>

double SpeedFactorOverride = 0;

namespace {

// The smallest value a field can be given, 0.001, is also the smallest plot an accepted value sets.
constexpr double SmallestPlotRange = 0.001;

} // namespace

void DrawPanels() {
    SetFillStyle(SolidFill, LightGreen);
    Bar(500, ScaleY(0), 639, ScaleY(100));
    SetFillStyle(SolidFill, LightMagenta);
    Bar(500, ScaleY(130), 639, ScaleY(230));
    SetFillStyle(SolidFill, LightBlue);
    Bar(500, ScaleY(260), 639, ScaleY(470));
    SetColor(Black);
    for (const ScreenText& T : PanelTexts()) OutTextXY(T.X, ScaleY(T.Y), Cp866(T.Utf8));
}

void RunProgram() {
    StartGraphics();
    CalibrateSpeed();
    MakeSprites();
    PlotRange = 10;
    X1 = 3;
    Y1 = 3;
    V0 = 0;
    GrowPlotRange();
    DrawPanels();
    Draw();
    KeyLoop();
}

// Edits X1, Y1, V0 in turn, round and round, until one of them is left with Enter; then Draw.
// A text that is no number stores nothing: its line shows the kept value again.
static void TabInputCycle() {
    const double* Accepted = nullptr; // the coordinate accepted; none for V0 or a refused text
    bool Readable = true;
    for (;;) {
        PutImage(500, ScaleY(159), FieldHighlight, XorPut);
        if (EditField(169, X1, Readable)) {
            if (Readable) Accepted = &X1;
            break;
        }
        if (!Readable) ShowCoordinates();
        PutImage(500, ScaleY(174), FieldHighlight, XorPut);
        if (EditField(184, Y1, Readable)) {
            if (Readable) Accepted = &Y1;
            break;
        }
        if (!Readable) ShowCoordinates();
        PutImage(500, ScaleY(209), FieldHighlight, XorPut);
        if (EditField(219, V0, Readable)) break;
        if (!Readable) ShowSpeed();
    }
    // The plot fits B: the Draw grows the range to max(X1, Y1) with negatives raised to 0. With B
    // at A, or within rounding of it after fine steps, that leaves no plot that the world mapping,
    // the read-outs and the break-point search can take, so the previous range stays.
    const double Fit = std::max(X1, Y1);
    if (Accepted != nullptr && Fit >= SmallestPlotRange)
        PlotRange = *Accepted > 0 ? *Accepted : Fit;
    Draw();
}

void KeyLoop() {
    for (;;) {
        const int Key = ReadKey();
        const double Fine = PlotRange / 200, Coarse = PlotRange / 20;
        bool Move = true;
        switch (Key) {
        case KeyUp:
            if (Y1 > 0) Y1 -= Fine;
            break;
        case '8':
            if (Y1 > Coarse) Y1 -= Coarse;
            break;
        case KeyDown:
            if (Y1 < PlotRange) Y1 += Fine;
            break;
        case '2':
            if (Y1 < 0.95 * PlotRange) Y1 += Coarse;
            break;
        case KeyLeft:
            if (X1 > 0) X1 -= Fine;
            break;
        case '4':
            if (X1 > Coarse) X1 -= Coarse;
            break;
        case KeyRight:
            if (X1 < PlotRange) X1 += Fine;
            break;
        case '6':
            if (X1 < 0.95 * PlotRange) X1 += Coarse;
            break;
        case KeyEsc:
            EndProgram(0);
        case KeyEnter:
            Move = false;
            Draw();
            break;
        case KeyTab:
            Move = false;
            TabInputCycle();
            break;
        default:
            Move = false;
            break;
        }
        if (Move) {
            MoveMarker();
            ShowCoordinates();
        }
    }
}
