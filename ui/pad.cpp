/*
 * Draws the number pad over the plot, finds the button under a screen point, and puts the plot
 * back afterwards. ShowPad saves the covered pixels before it draws and HidePad restores them, so
 * anything drawn there in between is lost. Drawing and hit tests share the same rectangles, which
 * keeps them in step on either screen height.
 */
#include "ui/pad.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <iterator>

namespace {

// Every variable of the pad, so that a reset renews them all.
struct PadState {
    bool PadShown = false;
    // What the pad covers while it is shown.
    std::vector<std::uint8_t> PadUnder;
};

PadState State;
std::vector<std::uint8_t>& PadUnder = State.PadUnder;

} // namespace

// Bound to a member of State, so a reset has to assign to State in place for this name to stay
// valid.
bool& PadShown = State.PadShown;

ScreenRect PadRect() {
    const int Top = ScaleY(PadTop);
    return {PadLeft, Top, PadRight - PadLeft + 1, ScaleY(PadBottom) - Top + 1};
}

// Column 0 starts at 208 + 6 = 214 and covers x 214 to 269; the next starts at 276, after a gap of
// 6.
ScreenRect PadButtonRect(const PadButton& Button) {
    const int Left = PadLeft + PadGap + Button.Column * (PadButtonWidth + PadGap);
    const int Top = PadTop + PadGap + Button.Row * (PadButtonHeight + PadGap);
    const int ScreenTop = ScaleY(Top);
    return {Left, ScreenTop, PadButtonWidth, ScaleY(Top + PadButtonHeight) - ScreenTop};
}

namespace {

void CentredText(int X, int Y, int Size, const char* Text) {
    SetTextStyle(0, HorizDir, Size);
    SetTextJustify(LeftText, TopText);
    // A glyph is 8 * Size rows high, so half of it goes above Y.
    OutTextXY(X - TextWidth(Text) / 2, Y - 4 * Size, Text);
}

// A horizontal arrow through (X, Y) pointing left (Toward -1) or right (+1).
void Arrow(int X, int Y, int Toward) {
    // With Toward -1 the tip is at X - 12 and the barbs run back to X - 4.
    const int Tip = X + 12 * Toward;
    Line(X - 12 * Toward, Y, Tip, Y);
    Line(Tip, Y, Tip - 8 * Toward, Y - 8);
    Line(Tip, Y, Tip - 8 * Toward, Y + 8);
}

void DrawLabel(const PadButton& Button, const ScreenRect& R) {
    const int X = R.X + R.Width / 2, Y = R.Y + R.Height / 2;
    SetColor(Black);
    SetLineStyle(SolidLn, 1, ThickWidth);
    switch (Button.Action) {
    case PadDigit: {
        const char Digit[] = {Button.Digit, 0};
        CentredText(X, Y, 2, Digit);
        break;
    }
    case PadPoint:
        SetFillStyle(SolidFill, Black);
        Bar(X - 3, Y + 2, X + 3, Y + 8);
        break;
    case PadLeftKey:
        Arrow(X, Y, -1);
        break;
    case PadRightKey:
        Arrow(X, Y, 1);
        break;
    case PadTabKey:
        CentredText(X, Y, 1, "Tab");
        break;
    case PadEnterKey:
        CentredText(X, Y, 1, "Enter");
        break;
    case PadClose:
        Line(X - 9, Y - 9, X + 9, Y + 9);
        Line(X - 9, Y + 9, X + 9, Y - 9);
        break;
    }
    // ShowPad sets the thin line only once, before its loop, so without this the next button's
    // outline would be thick.
    SetLineStyle(SolidLn, 1, NormWidth);
}

} // namespace

// Leaves its own colour, fill and text style set, so a caller that goes on drawing must set its
// own again.
void ShowPad() {
    // A second capture would save the pad itself as the background.
    if (PadShown) return;
    const ScreenRect Pad = PadRect();
    const int Top = Pad.Y, Bottom = Pad.Y + Pad.Height - 1;
    PadUnder.resize(static_cast<std::size_t>(ImageSize(PadLeft, Top, PadRight, Bottom)));
    GetImage(PadLeft, Top, PadRight, Bottom, PadUnder.data());
    PadShown = true;
    SetFillStyle(SolidFill, PadColour);
    Bar(PadLeft, Top, PadRight, Bottom);
    SetColor(Black);
    SetLineStyle(SolidLn, 1, NormWidth);
    Rectangle(PadLeft, Top, PadRight, Bottom);
    for (const PadButton& Button : PadButtons) {
        const ScreenRect R = PadButtonRect(Button);
        // Set again for each button, because the point's label leaves the fill black.
        SetFillStyle(SolidFill, PadButtonColour);
        Bar(R.X, R.Y, R.X + R.Width - 1, R.Y + R.Height - 1);
        SetColor(Black);
        Rectangle(R.X, R.Y, R.X + R.Width - 1, R.Y + R.Height - 1);
        DrawLabel(Button, R);
    }
}

void HidePad() {
    if (!PadShown) return;
    PutImage(PadLeft, PadRect().Y, PadUnder, CopyPut);
    PadShown = false;
}

bool OnPad(int X, int Y) {
    const ScreenRect Pad = PadRect();
    return PadShown && X >= Pad.X && X < Pad.X + Pad.Width && Y >= Pad.Y && Y < Pad.Y + Pad.Height;
}

// Returns an index into PadButtons, or -1 in a gap, off the pad or while it is hidden.
int PadButtonAt(int X, int Y) {
    if (!OnPad(X, Y)) return -1;
    for (int I = 0; I < static_cast<int>(std::size(PadButtons)); ++I) {
        const ScreenRect R = PadButtonRect(PadButtons[I]);
        if (X >= R.X && X < R.X + R.Width && Y >= R.Y && Y < R.Y + R.Height) return I;
    }
    return -1;
}

void ResetPad() {
    State = PadState{};
}
