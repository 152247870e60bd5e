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
#include <string>
#include <vector>

namespace {

struct ScreenCase {
    int Height;
    Language Lang;
};

void PrintTo(const ScreenCase& C, std::ostream* Out) {
    *Out << C.Height << " lines, " << (C.Lang == English ? "English" : "Russian");
}

class ArcScreen : public ::testing::TestWithParam<ScreenCase> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys, bool Arc = false) {
        ProgramOptions Options;
        Options.Lang = GetParam().Lang;
        Options.Arc = Arc; // --arc
        return SessionPicture(Keys, GetParam().Height, Options);
    }
};

// The arc lies on its circle from A to B, in a colour the screen has nowhere else; the option and
// the key by its place give the same picture, the key again takes it away, and beside the plot
// only the gap under the coordinates changes.
TEST_P(ArcScreen, DrawnOnItsCircleInItsOwnColour) {
    for (const char* Moves : {"", "6*6 8*2", "4*2 2*4"}) {
        SCOPED_TRACE(Moves);
        const std::string Keys = std::string(Moves) + " Enter";
        const std::vector<std::uint8_t> Plain = Picture(Keys);
        EXPECT_EQ(CountPixels({ArcColour}, 0, 0, ScreenWidth - 1, GetParam().Height - 1), 0);
        const std::vector<std::uint8_t> Keyed = Picture(Keys + " r");
        EXPECT_EQ(Picture(Keys, true), Keyed);
        EXPECT_EQ(Picture(Keys + " к"), Keyed);
        EXPECT_EQ(Picture(Keys + " r R"), Plain);
        Picture(Keys + " r");
        // The circle in pixels: through A and B, its centre level with A or straight above B; a
        // pixel of the 3-pixel trace lies within 1.5 pixels of it, and a row of the shorter screen
        // within one more design row.
        const double Cx = X1 >= Y1 ? X1 : ArcRadius, Cy = X1 >= Y1 ? Y1 - ArcRadius : 0;
        const double Scale = 400 / PlotRange;
        const int Ax = ToScreen(0), Ay = ScaleY(ToScreen(0));
        int OnArc = 0;
        for (int Y = 0; Y <= ScaleY(470); ++Y)
            for (int X = 0; X <= 470; ++X) {
                if (GetPixel(X, Y) != ArcColour) continue;
                ++OnArc;
                if (std::abs(X - Ax) <= 10 && std::abs(Y - Ay) <= 10) continue; // the balls at A
                const double Wx = (X - 60) / Scale,
                             Wy = (Y * 479.0 / (GetParam().Height - 1) - 60) / Scale;
                ASSERT_NEAR(std::hypot(Wx - Cx, Wy - Cy), ArcRadius, 4.5 / Scale) << X << "," << Y;
            }
        EXPECT_GT(OnArc, 50);
        for (int Y = 0; Y < GetParam().Height; ++Y)
            for (int X = 471; X < ScreenWidth; ++X) {
                if (Y >= ScaleY(SpareTimeBand.Top) && Y <= ScaleY(SpareTimeBand.Bottom)) continue;
                const auto At = static_cast<std::size_t>(Y * ScreenWidth + X);
                ASSERT_EQ(Keyed[At], Plain[At]) << X << "," << Y;
            }
    }
}

// Its time stands in the gap in the digits of the other times, and is said after them; a body at
// rest by a level B never leaves A, which the line and the announcement say in words.
TEST_P(ArcScreen, ItsTimeStandsInTheGapAndIsSaid) {
    const bool En = GetParam().Lang == English;
    const std::string Label = En ? "arc" : "дуга";
    Picture("r");
    const int Baseline = ScaleY(SpareTimeBaseline);
    EXPECT_EQ(CellText(Baseline, 1, 10, ArcColour), "  1.025305");
    EXPECT_GT(CountPixels({ArcColour}, PanelLeft, Baseline - 7, ValueLeft - 1, Baseline), 20);
    const std::string Said = DrawAnnouncement(),
                      Told = ", " + Label + (En ? " 1.0253056 seconds" : " 1,0253056 секунды");
    EXPECT_EQ(Said.substr(Said.size() - Told.size()), Told);
    Picture("Tab Tab 0 0 0 Enter r");
    EXPECT_TRUE(ArcStill);
    EXPECT_EQ(CellText(Baseline, 1, 10, ArcColour).find_first_of("0123456789."), std::string::npos);
    const std::string Never = GetParam().Lang == English ? "never" : "никогда";
    EXPECT_EQ(DrawAnnouncement().substr(DrawAnnouncement().size() - Never.size()), Never);
}

INSTANTIATE_TEST_SUITE_P(HeightsAndLanguages, ArcScreen,
                         ::testing::Values(ScreenCase{480, Russian}, ScreenCase{350, Russian},
                                           ScreenCase{480, English}, ScreenCase{350, English}));

} // namespace
