#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "anim/race.h"
#include "app/app.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TautochroneScreen : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys, bool Option = false,
                                      double Speed = 0.5) {
        ProgramOptions Options;
        Options.Tautochrone = Option; // --tautochrone
        return SessionPicture(Keys, GetParam(), Options, Speed);
    }
};

// The key by its place and the option give the same screen; the key again gives back the paths'
// screen exactly as it was, also after the depth was changed meanwhile; the chord's key leaves the
// tautochrone's screen alone, and the arc's, which adds Huygens' circle there, takes it away again.
TEST_P(TautochroneScreen, TheKeyGoesThereAndBackExactly) {
    for (const char* Before : {"", "6*6 Enter c", "r S"}) {
        SCOPED_TRACE(Before);
        const std::string B = Before;
        const std::vector<std::uint8_t> Paths = Picture(B);
        const std::vector<std::uint8_t> Arch = Picture(B + " t");
        EXPECT_NE(Arch, Paths);
        EXPECT_EQ(Picture(B + " е"), Arch);
        EXPECT_EQ(Picture(B + " t c"), Arch);
        EXPECT_EQ(Picture(B + " t r к"), Arch);
        EXPECT_EQ(Picture(B + " t T"), Paths);
        EXPECT_EQ(Picture(B + " t 2*3 Enter Е"), Paths);
    }
    EXPECT_EQ(Picture("", true), Picture("t"));
}

// Leaving gives back the paths' problem and the plot it had, also where the arch grew the plot
// (at depth 9 its lowest point lies at pi 9 / 2 = 14.1 m), and the screen it was entered from:
// the speed graph, which the tautochrone's screen does not show.
TEST_P(TautochroneScreen, LeavingGivesBackTheProblemThePlotAndTheScreenBefore) {
    ProgramOptions Deep;
    Deep.Y1 = 9;
    for (const char* Before : {"", "v", "c 8*2 Enter"}) {
        SCOPED_TRACE(Before);
        const std::string B = Before;
        const std::vector<std::uint8_t> Paths = SessionPicture(B, GetParam(), Deep);
        const double Range = PlotRange;
        EXPECT_EQ(SessionPicture(B + " t T", GetParam(), Deep), Paths);
        EXPECT_EQ(PlotRange, Range);
        EXPECT_EQ(SessionPicture(B + " t v", GetParam(), Deep),
                  SessionPicture(B + " t", GetParam(), Deep));
        EXPECT_GT(PlotRange, Range);
    }
}

// B stands at the arch's lowest point at its depth, the move keys set the depth, and the panel
// reads the arch's time and the free fall's.
TEST_P(TautochroneScreen, TheDepthSetsTheArchAndItsTimes) {
    Picture("t 2*4 Enter");
    EXPECT_DOUBLE_EQ(Y1, 5);
    EXPECT_DOUBLE_EQ(X1, Pi * 5 / 2);
    Picture("t");
    EXPECT_EQ(CellText(ScaleY(CycloidTimeLine.Baseline), 1, 10, Black), "  1.228459");
    EXPECT_EQ(CellText(ScaleY(BrokenTimeLine.Baseline), 1, 10, Black), "  0.782061");
    const std::string Said = TautochroneAnnouncement();
    EXPECT_NE(Said.find("1,2284599 секунды"), std::string::npos) << Said;
    // As the panel shows it, its last cell cut off: 0.78206188 s.
    EXPECT_NE(Said.find("0,7820618 секунды"), std::string::npos) << Said;
}

// The arch's depth is the depth its Y1 line shows, also where the deepest arch holds it: at 636.619
// m the arch takes pi sqrt(R / g) = 17.895348 s. Its lowest point's abscissa, typed or moved, sets
// the arch that reaches it: "0 0 9" over 4.712 types 9.712.
TEST_P(TautochroneScreen, ItsDepthAndAbscissaAreTheValuesShown) {
    ProgramOptions Deepest;
    Deepest.Tautochrone = true;
    Deepest.Y1 = 700;
    SessionPicture("", GetParam(), Deepest);
    EXPECT_EQ(Y1, 636.619);
    EXPECT_NEAR(TautochroneTime(), Pi * std::sqrt(636.619 / 2 / 9.81), 1e-9);
    EXPECT_NEAR(TautochroneTime(), 17.895349, 1e-6);
    for (const char* Keys : {"t Tab 0 0 9 Enter", "t Right*20 Enter", "t Tab Tab 0 0 5 Enter"}) {
        SCOPED_TRACE(Keys);
        Picture(Keys);
        EXPECT_DOUBLE_EQ(X1, Pi * Y1 / 2);
    }
    Picture("t Tab 0 0 9 Enter");
    EXPECT_NEAR(X1, 9.712, 1e-12);
    Picture("t Right*20 Enter");
    EXPECT_NEAR(X1, Pi * 3 / 2 + 20 * PlotRange / 200, PlotRange / 200);
}

// Every ball's last frame stands within a pixel of the lowest point, at any depth.
TEST_P(TautochroneScreen, AllFiveArriveAtTheLowestPointTogether) {
    for (const char* Keys : {"t Enter", "t 2*9 Enter", "t 8*5 Up*7 Enter"}) {
        SCOPED_TRACE(Keys);
        Picture(Keys, false, 500);
        const RacePlan Plan = PlanRace(TautochroneTime());
        const int Lx = ToScreen(X1), Ly = ScaleY(ToScreen(Y1));
        for (const double Release : {1.0, 0.8, 0.6, 0.4, 0.2}) {
            const PathState At = TautochroneMotion(Release, FrameTime(Plan, Plan.LastFrame));
            EXPECT_LE(std::abs(ToScreen(At.X) - Lx), 1) << Release;
            EXPECT_LE(std::abs(ScaleY(ToScreen(At.Y)) - Ly), 1) << Release;
        }
    }
}

// R on the tautochrone's screen, by its place too, adds Huygens' circle and its balls and no arc;
// the circle stays for the next visit, and R on the paths' screen is still Galileo's arc. The
// table beside the arch's time reads each circle ball's, under the one gravity of the body shown.
TEST_P(TautochroneScreen, RAddsHuygensCircleWithItsTimes) {
    const std::vector<std::uint8_t> Arch = Picture("t"), Circle = Picture("t r");
    EXPECT_NE(Circle, Arch);
    EXPECT_TRUE(HuygensShown);
    EXPECT_FALSE(ArcShown);
    EXPECT_EQ(Picture("t к"), Circle);
    EXPECT_EQ(Picture("t r t t"), Circle);
    EXPECT_EQ(Picture("t r t"), Picture(""));
    Picture("t r t r");
    EXPECT_TRUE(ArcShown);
    EXPECT_TRUE(HuygensShown);
    // The option, and the page's bare parameter, open the tautochrone's screen with the circle.
    for (const bool Page : {false, true}) {
        ProgramOptions Huygens;
        std::string Message;
        ASSERT_EQ(ParseOptions({Page ? "--huygens=" : "--huygens"}, Page, Huygens, Message),
                  OptionsRun)
            << Message;
        EXPECT_EQ(SessionPicture("", GetParam(), Huygens), Circle) << Page;
        EXPECT_EQ(ShownMode, ScreenMode::TautochroneScreen);
    }

    const auto Row = [](int I, int First, int Count, int Ink) {
        return CellText(ScaleY(370 + 14 * (I + 1)), First, Count, Ink);
    };
    const int Inks[] = {White, Yellow, ChordColour, ArcColour, LightRed};
    const double Sliding[] = {1.318361104, 1.282581390, 1.257593538, 1.241028863, 1.231548485};
    const char* const Heights[] = {"  3.000", "  1.920", "  1.080", "  0.480", "  0.120"};
    for (const bool Rolling : {false, true}) {
        SCOPED_TRACE(Rolling);
        Picture(Rolling ? "b t r" : "t r");
        const double Scale = Rolling ? std::sqrt(7.0 / 5) : 1;
        for (int I = 0; I < 5; ++I) {
            EXPECT_EQ(Row(I, -39, 7, Inks[I]), Heights[I]) << I;
            EXPECT_EQ(Row(I, -31, 9, LightCyan), FormatNumber(TautochroneTime(), 9, 6)) << I;
            EXPECT_EQ(Row(I, -21, 9, ArcColour), FormatNumber(Sliding[I] * Scale, 9, 6)) << I;
        }
    }
}

// The circle's balls arrive at L one after another, the highest last, each at its own time and
// within a pixel of L at the race's end, while the arch's wait there from their one time on; the
// deepest arch is one whose circle the plot can hold.
TEST_P(TautochroneScreen, TheCirclesBallsArriveOneAfterAnother) {
    for (const char* Keys : {"t r Enter", "t r 2*9 Enter", "t r 8*5 Up*7 Enter"}) {
        SCOPED_TRACE(Keys);
        Picture(Keys, false, 500);
        const double Releases[] = {1.0, 0.8, 0.6, 0.4, 0.2};
        const RacePlan Plan = PlanRace(HuygensCircleTime(1));
        const int Lx = ToScreen(X1), Ly = ScaleY(ToScreen(Y1));
        EXPECT_GE(PlotRange, HuygensCircleX(Pi / 3));
        double Before = HuygensCircleTime(1) * (1 + 1e-12);
        for (const double Release : Releases) {
            const double Time = HuygensCircleTime(Release);
            EXPECT_LT(Time, Before) << Release;
            EXPECT_GT(Time, TautochroneTime()) << Release;
            Before = Time;
            EXPECT_LT(HuygensCircleMotion(Release, TautochroneTime()).Y, Y1) << Release;
            const PathState At = HuygensCircleMotion(Release, FrameTime(Plan, Plan.LastFrame));
            EXPECT_LE(std::abs(ToScreen(At.X) - Lx), 1) << Release;
            EXPECT_LE(std::abs(ScaleY(ToScreen(At.Y)) - Ly), 1) << Release;
        }
    }
    ProgramOptions Deepest;
    Deepest.Huygens = true;
    Deepest.Y1 = 700;
    SessionPicture("", GetParam(), Deepest);
    EXPECT_EQ(Y1, 302.768);
    EXPECT_LE(PlotRange, 999.999);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, TautochroneScreen, ::testing::Values(480, 350));

} // namespace
