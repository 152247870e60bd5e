#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

class Chord : public ::testing::Test {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
};

TEST_F(Chord, KeysToggleByTheirPlaceButNotAsScanCodes) {
    struct Case {
        const char* Keys;
        bool Chord, Marks;
        double X; // a capital M is the Right arrow's scan code
    };
    const Case Cases[] = {
        {"c", true, false, 3},
        {"C", true, false, 3},
        {"с", true, false, 3},
        {"С", true, false, 3},
        {"c С", false, false, 3},
        {"F9", false, false, 3},
        {"m", false, true, 3},
        {"ь", false, true, 3},
        {"Ь", false, true, 3},
        {"m Ь", false, false, 3},
        {"M", false, false, 3.05},
        {"c m S", true, true, 3},
        {"Tab c m Enter", false, false, 3}, // a field ignores them
        {"r c", true, false, 3},
    };
    for (const Case& C : Cases) {
        ResetApp();
        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        EXPECT_EQ(ArcShown, std::string(C.Keys).rfind("r ", 0) == 0) << C.Keys;
        EXPECT_EQ(ChordShown, C.Chord) << C.Keys;
        EXPECT_EQ(MarksShown, C.Marks) << C.Keys;
        EXPECT_NEAR(X1, C.X, 1e-12) << C.Keys;
    }
}

// Fine steps there and back again leave B exactly where it was, on an axis too: the same read-out
// gives the same times and the same picture.
TEST_F(Chord, StepsBackToAnAxisLandOnIt) {
    struct Case {
        double X, Y;
        const char* Keys;
    };
    const Case Cases[] = {
        {5, 0, "Down*3 Up*3"},    {0, 5, "Right*3 Left*3"}, {5, 0, "Down*7 Up*7"},
        {0, 5, "Right*9 Left*9"}, {5, 0, "Down 2 8 Up"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        ChordShown = true;
        StartX1 = C.X;
        StartY1 = C.Y;
        ASSERT_EQ(RunSession("Enter"), 0);
        const std::vector<std::uint8_t> Still = ScreenSnapshot();
        const double StillTime = ChordTime;
        ChordShown = true;
        StartX1 = C.X;
        StartY1 = C.Y;
        ASSERT_EQ(RunSession(std::string(C.Keys) + " Enter"), 0);
        EXPECT_EQ(X1, C.X);
        EXPECT_EQ(Y1, C.Y);
        EXPECT_EQ(ChordTime, StillTime);
        EXPECT_TRUE(ScreenSnapshot() == Still) << "the picture differs";
        ResetApp();
    }
}

struct ScreenCase {
    int Height;
    Language Lang;
};

void PrintTo(const ScreenCase& C, std::ostream* Out) {
    *Out << C.Height << " lines, " << (C.Lang == English ? "English" : "Russian");
}

class ChordScreen : public Chord, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override { ScreenLanguage = GetParam().Lang; }
    std::vector<std::uint8_t> Picture(const std::string& Keys, bool WithChord = false) {
        ChordShown = WithChord; // as --chord sets it
        RaceSlowdown = 1;
        EXPECT_EQ(RunSession(Keys, GetParam().Height), 0) << Keys;
        return ScreenSnapshot();
    }
};

// Rows of the strip's pixels in Colour, right of the panels' left edge.
std::vector<int> InkRows(int Colour) {
    std::vector<int> Rows;
    for (int Y = ScaleY(PaceStrip.Top); Y <= ScaleY(PaceStrip.Bottom); ++Y)
        if (CountPixels({Colour}, PanelLeft, Y, PanelRight, Y) > 0) Rows.push_back(Y);
    return Rows;
}

// The chord lies straight from A to B under the other paths, in a colour the plot has nowhere
// else; the option and the key give the same picture, and the key again takes it all away.
TEST_P(ChordScreen, DrawnFromAToBInItsOwnColour) {
    const std::vector<std::uint8_t> Plain = Picture("6*6 Enter");
    // Off A, where the one-frame race leaves the balls, whose XOR mixes with the axes.
    const int Ax = ToScreen(0), Ay = ScaleY(ToScreen(0));
    EXPECT_EQ(CountPixels({ChordColour}, 0, 0, 470, ScaleY(470)) -
                  CountPixels({ChordColour}, Ax - 10, Ay - 10, Ax + 10, Ay + 10),
              0);
    const std::vector<std::uint8_t> Keyed = Picture("6*6 Enter c");
    EXPECT_EQ(Picture("6*6 Enter", true), Keyed);
    EXPECT_EQ(Picture("6*6 Enter c C"), Plain);
    Picture("6*6 Enter c");
    const int Bx = ToScreen(X1), By = ScaleY(ToScreen(Y1));
    for (int K = 2; K <= 18; ++K) {
        const int X = Ax + (Bx - Ax) * K / 20, Y = Ay + (By - Ay) * K / 20;
        EXPECT_EQ(GetPixel(X, Y), ChordColour) << K;
    }
    // Nowhere off the line but at A.
    for (int Y = 0; Y <= ScaleY(470); ++Y)
        for (int X = 0; X <= 470; ++X) {
            if (GetPixel(X, Y) != ChordColour || (std::abs(X - Ax) <= 10 && std::abs(Y - Ay) <= 10))
                continue;
            const double Across =
                std::abs(double(Bx - Ax) * (Y - Ay) - double(By - Ay) * (X - Ax)) /
                std::hypot(Bx - Ax, By - Ay);
            ASSERT_LE(Across, 2.5) << X << "," << Y;
        }
    // Beside the plot only the free strip changed.
    for (int Y = 0; Y < GetParam().Height; ++Y)
        for (int X = 471; X < ScreenWidth; ++X) {
            if (Y >= ScaleY(PaceStrip.Top) && Y <= ScaleY(PaceStrip.Bottom)) continue;
            ASSERT_EQ(Keyed[PixelIndex(X, Y)], Plain[PixelIndex(X, Y)]) << X << "," << Y;
        }
}

// The chord's time stands in the column of the other two, above the pace label, the two apart
// and inside the strip; a body that never moves says so in words.
TEST_P(ChordScreen, TimeAndPaceLabelShareTheStrip) {
    for (const char* Keys : {"c", "S S c", "c S", "8*2 Enter c S S S", "Tab Tab 0 0 0 Enter c S"}) {
        SCOPED_TRACE(Keys);
        Picture(Keys);
        const int Baseline = ScaleY(ChordBaseline);
        const std::string Shown = CellText(Baseline, 1, 10, ChordColour);
        if (ChordStill) {
            EXPECT_EQ(Shown.find_first_of("0123456789."), std::string::npos) << Shown;
            EXPECT_GT(
                CountPixels({ChordColour}, ValueLeft + 16, Baseline - 7, PanelRight, Baseline), 20);
        } else {
            EXPECT_EQ(Shown, FormatNumber(ChordTime, 12, 8).substr(0, 10));
        }
        EXPECT_GT(CountPixels({ChordColour}, PanelLeft, Baseline - 7, ValueLeft - 1, Baseline), 20);
        const std::vector<int> ChordRows = InkRows(ChordColour), Pace = InkRows(Yellow);
        ASSERT_FALSE(ChordRows.empty());
        EXPECT_GT(ChordRows.front(), ScaleY(TimesPanel.Bottom));
        EXPECT_LE(ChordRows.back(), Baseline);
        if (RaceSlowdown == 1) {
            EXPECT_TRUE(Pace.empty());
            continue;
        }
        ASSERT_FALSE(Pace.empty());
        EXPECT_GE(Pace.front(), ChordRows.back() + 2);
        EXPECT_LT(Pace.back(), ScaleY(CoordinatesPanel.Top) - 1);
        EXPECT_EQ(ColoursIn(PanelLeft, ScaleY(PaceStrip.Top), PanelRight, ScaleY(PaceStrip.Bottom)),
                  (std::set<int>{Black, ChordColour, Yellow}));
    }
}

// Dragging, the pointer's buttons, typing and the pace act as they do without the chord: the same
// problem, and the same screen beyond the plot and the free strip.
TEST_P(ChordScreen, LeavesEveryOtherActionAsItWas) {
    const int Bottom = GetParam().Height - 1;
    // A design row on this screen.
    const auto Row = [&](int Y) { return std::to_string(Y * Bottom / 479); };
    for (const std::string& Keys :
         {"Press@180," + Row(180) + " Move@300," + Row(100) + " Release@300," + Row(100),
          "Click@600," + Row(216) + " 0 0 4 Enter",
          std::string("Tab 0 0 7 Tab 0 0 2 Click@100,100"), "Click@580," + Row(377) + " S 6*3",
          std::string("Up*20 Right*7 Enter")}) {
        SCOPED_TRACE(Keys);
        const std::vector<std::uint8_t> Plain = Picture(Keys);
        const double Plainly[] = {X1, Y1, V0, PlotRange};
        const std::vector<std::uint8_t> Chorded = Picture(Keys, true);
        EXPECT_EQ(X1, Plainly[0]);
        EXPECT_EQ(Y1, Plainly[1]);
        EXPECT_EQ(V0, Plainly[2]);
        EXPECT_EQ(PlotRange, Plainly[3]);
        for (int Y = 0; Y <= Bottom; ++Y)
            for (int X = 471; X < ScreenWidth; ++X) {
                if (Y >= ScaleY(PaceStrip.Top) && Y <= ScaleY(PaceStrip.Bottom)) continue;
                ASSERT_EQ(Chorded[PixelIndex(X, Y)], Plain[PixelIndex(X, Y)]) << X << "," << Y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(HeightsAndLanguages, ChordScreen,
                         ::testing::Values(ScreenCase{480, Russian}, ScreenCase{350, Russian},
                                           ScreenCase{480, English}, ScreenCase{350, English}));

} // namespace
