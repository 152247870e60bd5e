#include "graph/graph.h"
#include "screen/screen.h"

namespace {

// The plot area's border, axes and grid; the columns labelled by tenths of XRange from the left,
// the rows by tenths of YRange from the top down.
void DrawGrid(double XRange, double YRange) {
    SetFillStyle(SolidFill, Black);
    SetColor(LightGray);
    SetLineStyle(SolidLn, 1, NormWidth);
    Bar(0, 0, 470, ScaleY(470));
    Rectangle(0, 0, 470, ScaleY(470));

    SetColor(LightRed);
    Line(60, ScaleY(60), 60, ScaleY(470));
    Line(60, ScaleY(60), 470, ScaleY(60));
    Line(60, ScaleY(60), 60, 0);
    Line(60, ScaleY(60), 0, ScaleY(60));
    Line(460, ScaleY(57), 470, ScaleY(60));
    Line(460, ScaleY(63), 470, ScaleY(60));
    Line(57, ScaleY(460), 60, ScaleY(470));
    Line(63, ScaleY(460), 60, ScaleY(470));

    SetTextStyle(0, VertDir, 0);
    SetTextJustify(LeftText, BottomText);
    SetUserCharSize(1, 1, 1, 1);
    SetColor(LightBlue);
    double Label = 0;
    int X = 60;
    for (int k = 1; k <= 10; ++k) {
        X += 40;
        Label += XRange / 10;
        OutTextXY(X, ScaleY(10), FormatNumber(Label, 5, 3));
        SetColor(LightRed);
        SetLineStyle(DottedLn, 1, NormWidth);
        Line(X, ScaleY(58), X, ScaleY(460));
        SetLineStyle(SolidLn, 1, NormWidth);
        Line(X + 1, ScaleY(58), X + 1, ScaleY(61));
        SetColor(LightBlue);
    }

    Label = 0;
    int Y = ScaleY(60);
    SetTextStyle(0, HorizDir, 0);
    for (int k = 1; k <= 11; ++k) {
        OutTextXY(5, Y, FormatNumber(Label, 5, 3));
        SetColor(LightRed);
        SetLineStyle(DottedLn, 1, NormWidth);
        Line(59, Y, 460, Y);
        SetLineStyle(SolidLn, 1, NormWidth);
        // Each graduation's tick crosses the axis one row below its grid line, as the x ticks
        // stand one column beside theirs.
        Line(58, Y + 1, 61, Y + 1);
        SetColor(LightBlue);
        Y += ScaleY(40);
        Label += YRange / 10;
    }
}

} // namespace

void DrawFrame() {
    GrowPlotRange();
    DrawGrid(PlotRange, PlotRange);
}
