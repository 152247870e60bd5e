#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"

#include "physics/physics.h"
#include "physics/tolerances.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

// X1 = 0.01 accepted (the plot grows back to 3), then Left: X1 = -0.005, shown as " -0.005".
const std::string NegativeX1 = "Tab 0 0 0 0 1 0 Enter Left ";
// Y1 = 999.999 accepted with X1 = 999.998, then Right: X1 is held at 999.999, the largest value
// its seven-place template shows (one fine step more would be 1004.998).
const std::string LargestX1 = "Tab 9 9 9 9 9 8 Tab 9 9 9 9 9 9 Enter Right ";

int FieldTop(int Y) {
    return ScaleY(Y - 10);
}

int FieldBottom(int Y) {
    return ScaleY(Y - 10) + ScaleY(12);
}

std::set<int> LineColours(int Y, int Left = 500, int Right = 639) {
    return ColoursIn(Left, FieldTop(Y), Right, FieldBottom(Y));
}

const std::set<int> Highlighted = {Blue, LightRed};
const std::set<int> Plain = {LightMagenta, Black};

struct StoredCase {
    std::string Keys; // each ends inside the next field, so no Draw follows the edit
    double* Variable;
    double Expected;
};

TEST(EditField, StoresTheTypedText) {
    const StoredCase Cases[] = {
        {"Tab 1 2 5 Tab", &X1, 125},
        {"Tab 7 Tab", &X1, 3}, // "7 3.000": the inner blank makes it no number, nothing stored
        {"Tab Right Right 5 Tab", &X1, 5},
        {"Tab M 5 Tab", &X1, 53},
        {"Tab Right*5 4 Tab", &X1, 3.004},
        {"Tab Right*7 4 Tab", &X1, 43}, // past cell 7 the cursor wraps to cell 1
        {"Tab 1 2 3 4 5 6 7 Tab", &X1, 723.456},
        {"Tab 0 0 4 Tab", &X1, 4},
        {"Tab Left Up Down Backspace . - + a e E F1 Home End Del Space Tab", &X1, 3},
        {"Tab 0 1 2 5 Enter Left Tab Tab", &X1, 12.438}, // 12.4375 rounded in the template
        {"Tab Tab 0 0 7 Tab", &Y1, 7},
        {"Tab Tab Tab Right Right 2 Tab", &V0, 2},
        {NegativeX1 + "Tab Tab", &X1, -0.005},
        {NegativeX1 + "Tab 5 Tab", &X1, 0.01 - 3.0 / 200}, // a digit in front of the sign: kept
        {NegativeX1 + "Tab Right 7 Tab", &X1, 70.005},
        {NegativeX1 + "Tab Right Right 4 Tab", &X1, -4.005},
        {LargestX1 + "Tab Tab", &X1, 999.999},
        // The point stays in cell 4, which the cursor skips.
        {LargestX1 + "Tab 1 2 3 5 6 7 Tab", &X1, 123.567},
        {LargestX1 + "Tab 1 2 3 5 6 7 9 Tab", &X1, 923.567},
    };
    for (const StoredCase& C : Cases) {
        EXPECT_EQ(RunSession(C.Keys), 0) << C.Keys;
        EXPECT_EQ(*C.Variable, C.Expected) << C.Keys;
    }
}

struct SessionCase {
    std::string Keys;
    double X1, Y1, V0, PlotRange;
};

// Enter in a field stores its value, fits the plot and redraws: the read-outs show the values and
// nothing of the highlight or the cursor is left in the panel.
TEST(TabInputCycle, EnterRedrawsWithTheAcceptedValue) {
    const SessionCase Cases[] = {
        {"Tab 1 2 5 Enter", 125, 3, 0, 125},
        {"Tab Enter", 3, 3, 0, 3},
        {"Tab 0 0 4 Enter", 4, 3, 0, 4}, // the plot shrinks
        {"Tab Right Right 5 Tab 0 0 2 Enter", 5, 2, 0, 5},
        {"Tab Tab Tab Right Right 2 Enter", 3, 3, 2, 10}, // V0 keeps the plot range
        {"Tab 0 1 2 Tab Tab Enter", 12, 3, 0, 12},        // unless a coordinate outgrows it
        {"Tab Tab Tab Tab 0 0 6 Enter", 6, 3, 0, 6},
        {"Tab 0 0 8 Enter Down*10 Tab Tab Enter", 8, 3.4, 0, 8},
        {"Tab 0 1 2 5 Enter Left Tab Enter", 12.438, 3, 0, 12.438}, // stored as shown
        {NegativeX1 + "Tab Enter", 0, 3, 0, 3},
        // B at A would leave a plot range of 0: the previous range stays.
        {"Tab 0 0 0 0 0 0 Tab 0 0 0 0 0 0 Enter", 0, 0, 0, 10},
        {"Tab Tab 0 0 0 0 0 0 Enter Tab 0 0 0 0 0 0 Enter", 0, 0, 0, 3},
        {"Tab Tab 0 0 0 0 1 0 Enter Up Tab 0 0 0 0 0 0 Enter", 0, 0, 0, 3},
    };
    for (const SessionCase& C : Cases) {
        EXPECT_EQ(RunSession(C.Keys), 0) << C.Keys;
        ExpectProblemShown(C.Keys, C.X1, C.Y1, C.V0, C.PlotRange);
        EXPECT_EQ(ColoursIn(500, ScaleY(130), 639, ScaleY(230)), Plain) << C.Keys;
    }
}

TEST(EditField, EscEndsTheProgramWithoutStoring) {
    EXPECT_EQ(RunSession("Tab 1 2 Esc 5 Enter"), 0);
    EXPECT_TRUE(SessionWroteScreenshot);
    EXPECT_EQ(X1, 3);
    EXPECT_EQ(PlotRange, 10);
    EXPECT_EQ(CellText(ScaleY(169), 1, 2, LightRed), "12"); // nothing was drawn after Esc
}

class FieldPicture : public ::testing::TestWithParam<int> {};

TEST_P(FieldPicture, HighlightTypedCellsAndCursor) {
    ASSERT_EQ(RunSession("Tab 1 2", GetParam()), 0);
    // The cursor stands on cell 3 (x 571 to 578) of the highlighted X1 line.
    EXPECT_EQ(LineColours(169, 500, 570), Highlighted);
    EXPECT_EQ(LineColours(169, 579, 639), Highlighted);
    EXPECT_EQ(LineColours(169, 571, 578), Plain);
    const int Bottom = ScaleY(169);
    EXPECT_EQ(CellText(Bottom, 1, 2, LightRed), "12");
    EXPECT_EQ(CellText(Bottom, 3, 1, Black), "3");
    EXPECT_EQ(CellText(Bottom, 4, 4, LightRed), ".000");
    EXPECT_EQ(ColoursIn(500, FieldTop(169) - 1, 639, FieldTop(169) - 1).count(Blue), 0u);
    EXPECT_EQ(ColoursIn(500, FieldBottom(169) + 1, 639, FieldBottom(169) + 1).count(Blue), 0u);
    EXPECT_EQ(LineColours(184), Plain);
    EXPECT_EQ(LineColours(218), Plain);
}

TEST_P(FieldPicture, TabLeavesTheLineAsTheReadoutShowsItAndHighlightsTheNext) {
    ASSERT_EQ(RunSession("Tab 1 2 Tab", GetParam()), 0);
    EXPECT_EQ(X1, 123);
    EXPECT_EQ(ColoursIn(500, FieldTop(169) - 1, 639, FieldBottom(169) + 1), Plain);
    EXPECT_EQ(CellText(ScaleY(169), 1, 7, Black), "123.000");
    // The cursor on the blank first cell of the Y1 line shows it as plain panel.
    EXPECT_EQ(LineColours(184, 555, 562), std::set<int>{LightMagenta});
    EXPECT_EQ(LineColours(184, 500, 554), Highlighted);
    EXPECT_EQ(LineColours(184, 563, 639), Highlighted);
    EXPECT_EQ(LineColours(218), Plain);
}

TEST_P(FieldPicture, ThreeTabsBringTheHighlightBackToX1) {
    ASSERT_EQ(RunSession("Tab Tab Tab Tab", GetParam()), 0);
    EXPECT_EQ(LineColours(169, 555, 562), std::set<int>{LightMagenta});
    EXPECT_EQ(LineColours(169, 563, 639), Highlighted);
    EXPECT_EQ(LineColours(184), Plain);
    EXPECT_EQ(LineColours(218), Plain);
    EXPECT_EQ(X1, 3);
    EXPECT_EQ(Y1, 3);
    EXPECT_EQ(V0, 0);
}

TEST_P(FieldPicture, TypedV0DigitsStandOnTheReadoutsRow) {
    ASSERT_EQ(RunSession("Tab Tab Tab 1", GetParam()), 0);
    const int Bottom = ScaleY(218);
    EXPECT_EQ(CellText(Bottom, 1, 1, LightRed), "1");
    EXPECT_EQ(CellText(Bottom, 3, 5, LightRed), "0.000");
    EXPECT_EQ(ColoursIn(500, FieldTop(218) - 1, 639, FieldTop(218) - 1).count(Blue), 0u);
    EXPECT_EQ(ColoursIn(500, FieldBottom(218) + 1, 639, FieldBottom(218) + 1).count(Blue), 0u);
}

// Pixel for pixel, the value column from below the speed label to the panel's foot holds Text in
// black on the panel, with its bottom row on the V0 read-out's, and nothing else.
TEST_P(FieldPicture, V0LineShowsOnlyItsLastValue) {
    const struct {
        const char* Keys;
        const char* Text;
    } Cases[] = {
        {"", "  0.000"},
        {"Tab Tab Tab 8 8 8 Enter Tab Tab Tab 1 1 1 Enter", "111.000"},
        {"Tab Tab Tab 8 8 8 Tab Tab Tab 1 1 1 Enter", "111.000"},
        {"Tab Tab Tab 8 8 8 Tab", "888.000"}, // as typed, the highlight gone
        {"Tab Tab Tab 4 Tab", "  0.000"},     // no number: the kept value again
    };
    for (const auto& C : Cases) {
        ASSERT_EQ(RunSession(C.Keys, GetParam()), 0) << C.Keys;
        const std::string Text = C.Text;
        const int Top = ScaleY(218) - 7;
        for (int Y = ScaleY(195) + 8; Y <= ScaleY(230); ++Y)
            for (int X = 555; X <= 639; ++X) {
                const std::size_t Cell = static_cast<std::size_t>(X - 555) / 8;
                const int Row = Y - Top, Column = (X - 555) % 8;
                const bool Ink =
                    Cell < Text.size() && Row >= 0 && Row < 8 &&
                    ((GlyphRows(static_cast<unsigned char>(Text[Cell]))[Row] >> (7 - Column)) & 1);
                ASSERT_EQ(GetPixel(X, Y), Ink ? Black : LightMagenta)
                    << C.Keys << " at " << X << "," << Y << ", " << GetParam();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, FieldPicture, ::testing::Values(480, 350));

struct LargeCase {
    std::string Keys;
    double X1, Y1, V0, PlotRange;
    double Speed; // race frames per second: enough for the last frame to stand on B
};

// The largest values a few edits and moves give: 999.999 m, the most a template shows.
TEST(LargestTypedValues, DrawSolvesDrawsAndRaces) {
    const LargeCase Cases[] = {
        {LargestX1 + "Tab 9 9 9 9 9 9 Enter", 999.999, 999.999, 0, 999.999, 1000},
        {"Tab 9 9 9 9 9 9 Tab 9 9 9 9 9 8 Enter Down Tab Tab 9 9 9 9 9 9 Enter", 999.999, 999.999,
         0, 999.999, 1000},
        {LargestX1 + "Tab Tab 0 0 0 0 0 0 Tab Tab 9 9 9 9 9 9 Enter", 999.999, 0, 0, 999.999, 1000},
        {LargestX1 + "Tab 9 9 9 9 9 9 Tab Tab 9 9 9 9 9 9 Enter", 999.999, 999.999, 999.999,
         999.999, 1000},
        {"Tab Tab Tab 9 9 9 9 9 9 Enter", 3, 3, 999.999, 10, 10000},
        {"Tab 0 0 0 0 0 1 Tab 9 9 9 9 9 9 Enter", 0.001, 999.999, 0, 999.999, 1000},
    };
    for (const LargeCase& C : Cases) {
        EXPECT_EQ(RunSession(C.Keys, 480, C.Speed), 0) << C.Keys;
        EXPECT_EQ(X1, C.X1) << C.Keys;
        EXPECT_EQ(Y1, C.Y1) << C.Keys;
        EXPECT_EQ(V0, C.V0) << C.Keys;
        EXPECT_EQ(PlotRange, C.PlotRange) << C.Keys;
        for (double State : {SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd})
            EXPECT_TRUE(std::isfinite(State)) << C.Keys;
        EXPECT_LT(ThetaStart, ThetaEnd) << C.Keys;
        EXPECT_GE(BreakDepth, BreakDepthFloor) << C.Keys;
        EXPECT_LE(BreakDepth, PlotRange) << C.Keys;
        EXPECT_TRUE(std::isfinite(CycloidTime) && CycloidTime > 0) << C.Keys;
        EXPECT_EQ(CellText(ScaleY(169), 1, 7, Black), FormatNumber(C.X1, 7, 3).substr(0, 7))
            << C.Keys;
        EXPECT_EQ(CellText(ScaleY(184), 1, 7, Black), FormatNumber(C.Y1, 7, 3).substr(0, 7))
            << C.Keys;
        // Both paths are traced; where they nearly coincide the broken line covers the cycloid (at
        // 999.999 m/s from (3, 3) both are the straight line, the cycloid wholly under it).
        if (C.V0 < 999 || C.X1 > 3) {
            EXPECT_GT(CountPixels({LightCyan}, 61, ScaleY(61), 470, ScaleY(470)), 0) << C.Keys;
        }
        EXPECT_GT(CountPixels({LightGreen}, 61, ScaleY(61), 470, ScaleY(470)), 100) << C.Keys;
        // The white ball has arrived at B (the yellow one may overlap it there: white XOR yellow
        // is blue).
        const int Bx = ToScreen(X1), By = ScaleY(ToScreen(Y1));
        EXPECT_GT(CountPixels({White, Blue}, Bx - 10, By - 10, Bx + 10, By + 10), 60) << C.Keys;
    }
}

} // namespace
