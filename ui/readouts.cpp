#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/ui.h"

std::string NumText;

void ShowCoordinates() {
    SetColor(Black);
    SetFillStyle(SolidFill, LightMagenta);
    SetTextJustify(LeftText, BottomText);
    Bar(555, ScaleY(159), 639, ScaleY(189));
    NumText = FormatNumber(X1, 7, 3);
    OutTextXY(555, ScaleY(169), NumText);
    NumText = FormatNumber(Y1, 7, 3);
    OutTextXY(555, ScaleY(184), NumText);
}

void ShowSpeed() {
    SetColor(Black);
    SetFillStyle(SolidFill, LightMagenta);
    SetTextJustify(LeftText, BottomText);
    Bar(555, ScaleY(210), 639, ScaleY(220));
    NumText = FormatNumber(V0, 7, 3);
    OutTextXY(555, ScaleY(218), NumText);
}

void ShowTimes() {
    SetColor(Black);
    SetFillStyle(SolidFill, LightGreen);
    SetTextJustify(LeftText, BottomText);
    Bar(555, ScaleY(78), 639, ScaleY(90));
    NumText = FormatNumber(CycloidTime, 12, 8);
    OutTextXY(555, ScaleY(88), NumText);
    Bar(555, ScaleY(48), 639, ScaleY(60));
    NumText = FormatNumber(BrokenTime, 12, 8);
    OutTextXY(555, ScaleY(58), NumText);
}
