#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"
#include "support/test_screen.h"

#include "app/app.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/pad.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ClickAt(int X, int Y) {
    return "Click@" + std::to_string(X) + "," + std::to_string(Y) + " ";
}

// A press on the line of a value; ScaleY must know the height.
std::string OnLine(const ValueLine& Line) {
    return ClickAt(600, ScaleY(Line.Baseline - 4));
}

const PadButton& Button(char Label) {
    for (const PadButton& B : PadButtons) {
        const bool Found = B.Action == PadDigit ? B.Digit == Label
                           : Label == '.'       ? B.Action == PadPoint
                           : Label == '<'       ? B.Action == PadLeftKey
                           : Label == '>'       ? B.Action == PadRightKey
                           : Label == 'T'       ? B.Action == PadTabKey
                           : Label == 'E'       ? B.Action == PadEnterKey
                                                : Label == 'x' && B.Action == PadClose;
        if (Found) return B;
    }
    ADD_FAILURE() << "no pad button " << Label;
    return PadButtons[0];
}

// Presses on the pad's buttons in turn: digits, '.' the point, '<' '>' the arrows, 'T' Tab,
// 'E' Enter, 'x' close. Each press is off the button's middle, near a corner.
std::string PadPresses(const std::string& Labels) {
    std::string Script;
    for (char Label : Labels) {
        const ScreenRect R = PadButtonRect(Button(Label));
        Script += ClickAt(R.X + R.Width - 2, R.Y + 1);
    }
    return Script;
}

struct Outcome {
    std::vector<std::uint8_t> Screen;
    double X1, Y1, V0, PlotRange;
    bool Pad;
};

Outcome Session(const std::string& Keys, int Height, double Speed = 0.5) {
    EXPECT_EQ(RunSession(Keys, Height, Speed), 0) << Keys;
    return {ScreenSnapshot(), X1, Y1, V0, PlotRange, PadShown};
}

void ExpectSame(const Outcome& Got, const Outcome& Want, const std::string& What) {
    EXPECT_EQ(Got.Screen, Want.Screen) << What;
    EXPECT_EQ(Got.X1, Want.X1) << What;
    EXPECT_EQ(Got.Y1, Want.Y1) << What;
    EXPECT_EQ(Got.V0, Want.V0) << What;
    EXPECT_EQ(Got.PlotRange, Want.PlotRange) << What;
    EXPECT_EQ(Got.Pad, Want.Pad) << What;
}

class Pad : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { OpenTestScreen(GetParam()); }
};

// Finger-sized on either screen, apart from each other, on the plot and clear of the panels; the
// screen under the pad comes back as it was, and a press finds the button it lands on.
TEST_P(Pad, ButtonsAreFingerSizedOnThePlotAndThePadPutsBackWhatItCovered) {
    const int Height = GetParam();
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < ScreenWidth; X += 3) PutPixel(X, Y, (X * 7 + Y * 3) % 16);
    const std::vector<std::uint8_t> Before = ScreenSnapshot();
    ShowPad();
    const ScreenRect Whole = PadRect();
    EXPECT_LE(Whole.X + Whole.Width, 470);
    EXPECT_LE(Whole.Y + Whole.Height, ScaleY(470));
    int Digits = 0;
    for (int I = 0; I < static_cast<int>(std::size(PadButtons)); ++I) {
        const ScreenRect R = PadButtonRect(PadButtons[I]);
        EXPECT_GE(R.Width, 40) << I;
        EXPECT_GE(R.Height, 40) << I;
        for (int J = 0; J < I; ++J) {
            const ScreenRect S = PadButtonRect(PadButtons[J]);
            EXPECT_TRUE(R.X >= S.X + S.Width || S.X >= R.X + R.Width || R.Y >= S.Y + S.Height ||
                        S.Y >= R.Y + R.Height)
                << I << " overlaps " << J;
        }
        for (int X : {R.X, R.X + R.Width - 1})
            for (int Y : {R.Y, R.Y + R.Height - 1})
                EXPECT_EQ(PadButtonAt(X, Y), I) << X << "," << Y;
        EXPECT_EQ(PadButtonAt(R.X - 1, R.Y), -1) << I;
        Digits += PadButtons[I].Action == PadDigit;
        // A drawn button: its label in black on the button's colour.
        EXPECT_GT(CountPixels({Black}, R.X + 2, R.Y + 2, R.X + R.Width - 3, R.Y + R.Height - 3), 10)
            << I;
    }
    EXPECT_EQ(Digits, 10);
    EXPECT_EQ(PadButtonAt(PadLeft + 1, ScaleY(PadTop) + 1), -1); // the pad's margin
    EXPECT_TRUE(OnPad(PadLeft + 1, ScaleY(PadTop) + 1));
    EXPECT_FALSE(OnPad(PadRight + 1, ScaleY(PadTop) + 1));
    HidePad();
    EXPECT_EQ(ScreenSnapshot(), Before);
    EXPECT_FALSE(OnPad(PadLeft + 1, ScaleY(PadTop) + 1));
    EXPECT_EQ(PadButtonAt(PadButtonRect(PadButtons[0]).X, PadButtonRect(PadButtons[0]).Y), -1);
}

// A field opened by the pointer shows the pad; its Right arrow, Tab and Enter do what their keys
// do there.
TEST_P(Pad, TheKeyButtonsActAsTheirKeys) {
    const int Height = GetParam();
    const struct {
        char Label;
        const char* Key;
    } Cases[] = {{'>', "Right"}, {'T', "Tab"}, {'E', "Enter"}};
    for (const auto& C : Cases) {
        // After the button, a digit shows where the cursor went.
        const std::string Open = OnLine(Y1Line);
        const Outcome ByKey = Session(Open + C.Key + " 7", Height);
        const Outcome ByPad = Session(Open + PadPresses(std::string(1, C.Label)) + "7", Height);
        ExpectSame(ByPad, ByKey, std::string("button ") + C.Label);
        EXPECT_EQ(ByPad.Pad, C.Label != 'E') << C.Label;
    }
}

// The pad types as a calculator: the line starts empty and shows the entry from its first cell,
// three digits before the point and three after it at most, a lone 0 giving way, '<' taking the
// last one back (the point alone, or with the 0 it brought to an empty entry); Enter stores it, an
// empty entry keeps the value. Digits typed on the keyboard
// after the pad go on with its entry.
TEST_P(Pad, TypesAsACalculator) {
    const int Height = GetParam();
    const struct {
        const ValueLine* Line;
        std::string Presses, Keys; // on the pad, then on the keyboard
        const char* Shown;         // the line's seven cells before Enter
        double Stored;
    } Cases[] = {
        {&X1Line, "5", "", "5      ", 5},           {&X1Line, "52", "", "52     ", 52},
        {&Y1Line, "..1<5", "", "0.5    ", 0.5},     {&Y1Line, "1234", "", "123    ", 123},
        {&V0Line, "00.0567", "", "0.056  ", 0.056}, {&X1Line, "999.9999", "", "999.999", 999.999},
        {&X1Line, "12<<<", "", "       ", 3},       {&X1Line, "7", "2 Right 1", "721    ", 721},
        {&Y1Line, "4.", "", "4.     ", 4},          {&X1Line, ".<", "", "       ", 3},
        {&X1Line, "0.<", "", "0      ", 0},         {&X1Line, ".5<<", "", "       ", 3},
    };
    for (const auto& C : Cases) {
        const std::string Typed = OnLine(*C.Line) + PadPresses(C.Presses) + C.Keys;
        Session(Typed, Height);
        const int Bottom = ScaleY(C.Line->Baseline);
        std::string Cells = CellText(Bottom, 1, 7, LightRed);
        // The cursor stands in the cell after the entry, and a blank cell is no glyph in ink.
        for (char& Cell : Cells)
            if (Cell == '?') Cell = ' ';
        EXPECT_EQ(Cells, C.Shown) << C.Presses << " " << C.Keys;
        const Outcome Stored = Session(Typed + " Enter", Height);
        const double Value = C.Line == &X1Line   ? Stored.X1
                             : C.Line == &Y1Line ? Stored.Y1
                                                 : Stored.V0;
        EXPECT_EQ(Value, C.Stored) << C.Presses << " " << C.Keys;
    }
}

// Typed by the pad or by the keys, the same values give the same picture; by the keyboard the
// field shows no pad.
TEST_P(Pad, TypedByThePadAsByTheKeys) {
    const int Height = GetParam();
    const struct {
        std::string Pad, Keys;
    } Cases[] = {
        {OnLine(X1Line) + PadPresses("004E"), "Tab 0 0 4 Enter"},
        {OnLine(Y1Line) + PadPresses("007T002E"), "Tab Tab 0 0 7 Tab 0 0 2 Enter"},
        {OnLine(V0Line) + PadPresses("005E"), "Tab Tab Tab 0 0 5 Enter"},
        {OnLine(X1Line) + PadPresses("7E"), "Tab 0 0 7 Enter"},
        {OnLine(X1Line) + PadPresses("5") + "Enter", "Tab 0 0 5 Enter"},
        {OnLine(X1Line) + PadPresses("<.1>2E"), "Tab Right Right 0 1 2 0 Enter"},
        {OnLine(X1Line) + PadPresses("999.9999E"), "Tab 9 9 9 9 9 9 Enter"},
        {OnLine(Y1Line) + PadPresses("E"), "Tab Tab Enter"},
        {OnLine(V0Line) + PadPresses("TT") + ClickAt(100, ScaleY(400)),
         "Tab Tab Tab Tab Tab Enter"},
    };
    for (const auto& C : Cases) {
        const Outcome ByKey = Session(C.Keys, Height);
        EXPECT_FALSE(ByKey.Pad) << C.Keys;
        ExpectSame(Session(C.Pad, Height), ByKey, C.Pad);
    }
}

// Close leaves the field with nothing stored and nothing drawn: the screen is as it was before the
// field opened, pad and all; a value stored with Tab before it moves B as the keys would.
TEST_P(Pad, CloseLeavesTheScreenAsWithoutThePad) {
    const int Height = GetParam();
    const Outcome Start = Session("", Height);
    for (const ValueLine* Line : {&X1Line, &Y1Line, &V0Line})
        ExpectSame(Session(OnLine(*Line) + PadPresses("12x"), Height), Start, "closed");
    const Outcome Drawn = Session("6*2 Enter", Height);
    ExpectSame(Session("6*2 Enter " + OnLine(V0Line) + PadPresses("5x"), Height), Drawn,
               "after a Draw");
    // Opening Y1 or V0 passes the lines before it, which would round B placed by the pointer; the
    // close button gives back its every digit.
    const std::string Placed = "Tab 0 0 7 Enter " + ClickAt(121, ScaleY(200));
    const Outcome Moved = Session(Placed, Height);
    for (const ValueLine* Line : {&Y1Line, &V0Line})
        ExpectSame(Session(Placed + OnLine(*Line) + PadPresses("x"), Height), Moved, "placed B");
    // X1 = 4 stored with Tab; the typed Y1 is dropped.
    ExpectSame(Session(OnLine(X1Line) + PadPresses("004T5x"), Height), Session("6 6", Height),
               "stored with Tab");
}

// With the keyboard the field shows no pad until the pointer is used: a press on its own line
// brings it, keeping what was typed; a press on another line moves on with it.
TEST_P(Pad, AKeyboardFieldGetsThePadFromThePointer) {
    const int Height = GetParam();
    const Outcome Typed = Session("Tab 1", Height);
    EXPECT_FALSE(Typed.Pad);
    const Outcome Touched = Session("Tab 1 " + OnLine(X1Line), Height);
    EXPECT_TRUE(Touched.Pad);
    EXPECT_EQ(ChangedOutsideBox(Touched.Screen, Typed.Screen, PadRect()), 0);
    EXPECT_NE(Touched.Screen, Typed.Screen);
    // The pad's first digit starts the line anew.
    ExpectSame(Session("Tab 1 " + OnLine(X1Line) + PadPresses("2E"), Height),
               Session("Tab 0 0 2 Enter", Height), "own line");
    const Outcome Moved = Session("Tab 0 0 1 " + OnLine(V0Line) + PadPresses("2"), Height);
    const Outcome Keyed = Session("Tab 0 0 1 Tab Tab " + OnLine(V0Line) + PadPresses("2"), Height);
    EXPECT_TRUE(Moved.Pad);
    EXPECT_EQ(ChangedOutsideBox(Moved.Screen, Keyed.Screen, PadRect()), 0);
}

// A press on a value line made while a race runs waits for its end; the pad then comes as usual.
TEST_P(Pad, OpenedByAPressQueuedDuringARace) {
    const int Height = GetParam();
    const double Speed = 60; // the start-up race and the one after Enter have 60 frames
    const Outcome ByKey = Session("Enter Tab Tab Tab 0 0 5 Enter", Height, Speed);
    ExpectSame(Session(OnLine(V0Line) + PadPresses("005E"), Height, Speed),
               Session("Tab Tab Tab 0 0 5 Enter", Height, Speed), "start-up race");
    ExpectSame(Session("Enter " + OnLine(V0Line) + PadPresses("005E"), Height, Speed), ByKey,
               "after Enter");
}

INSTANTIATE_TEST_SUITE_P(BothHeights, Pad, ::testing::Values(480, 350));

} // namespace
