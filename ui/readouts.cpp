/*
 * Draws the side panels' numbers. Each read-out first fills its strip with the panel's colour, as
 * text alone would leave old digits showing through, then sets the shared text state with
 * SetPanelText and writes. ShownValue draws nothing and repeats the same formatting to tell which
 * characters are visible.
 */
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <string>

void SetPanelText(int Colour, int Vertical) {
    SetTextStyle(0, HorizDir, 1);
    SetTextJustify(LeftText, Vertical);
    SetColor(Colour);
}

namespace {

// Clears Line in its panel's colour and writes Value on it in black.
void ShowValue(const ValueLine& Line, double Value) {
    SetFillStyle(SolidFill, Line.Colour);
    Bar(ValueLeft, ScaleY(Line.Baseline - ValueLineAbove), PanelRight,
        ScaleY(Line.Baseline + ValueLineBelow));
    SetPanelText(Black, BottomText);
    OutTextXY(ValueLeft, ScaleY(Line.Baseline), FormatNumber(Value, Line.Width, Line.Decimals));
}

} // namespace

void ShowCoordinates() {
    ShowValue(X1Line, X1);
    ShowValue(Y1Line, Y1);
}

void ShowSpeed() {
    ShowValue(V0Line, V0);
}

void ShowTime(const ValueLine& Line, double Time) {
    ShowValue(Line, Time);
}

void ShowLabelledTime(const PanelBox& Band, const ValueLine& Line, int Colour,
                      const std::string& Label, double Time, const std::string& Never) {
    SetFillStyle(SolidFill, Band.Colour);
    Bar(PanelLeft, ScaleY(Band.Top), PanelRight, ScaleY(Band.Bottom));
    SetPanelText(Colour, BottomText);
    OutTextXY(PanelLeft + 2, ScaleY(Line.Baseline), Label);
    // PanelRight is inclusive, hence the + 1: a Never 40 pixels wide starts at PanelRight - 39.
    if (Never.empty())
        OutTextXY(ValueLeft, ScaleY(Line.Baseline), FormatNumber(Time, Line.Width, Line.Decimals));
    else
        OutTextXY(PanelRight + 1 - TextWidth(Never), ScaleY(Line.Baseline), Never);
}

std::string ShownValue(const ValueLine& Line, double Value) {
    constexpr int CellWidth = 8;
    std::string Text = FormatNumber(Value, Line.Width, Line.Decimals);
    // Counts a last character that is cut off: a 20-pixel span gives 20 / 8 + 1 = 3, starting at
    // 0, 8 and 16.
    const std::size_t Cells = (PanelRight - ValueLeft) / CellWidth + 1;
    if (Text.size() > Cells) Text.resize(Cells);
    // For all blanks the search gives npos; min makes that the size, so substr returns empty
    // instead of throwing.
    return Text.substr(std::min(Text.find_first_not_of(' '), Text.size()));
}
