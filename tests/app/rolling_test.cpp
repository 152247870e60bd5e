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

class Rolling : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
        ResetPhysics();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys, const ProgramOptions& Options = {}) {
        return SessionPicture(Keys, GetParam(), Options);
    }
};

// B by its place puts the rolling ball in the race and B again the sliding body, on every screen
// and pixel for pixel as it was; the page's parameter and the option start with the ball as the
// key gives it.
TEST_P(Rolling, TheKeyGoesThereAndBackOnEveryScreen) {
    const char* const Screens[] = {
        "",
        "c r m 6*12 8*4 Enter",
        "v",
        "c v",
        "t",
        "d",
        "d 6*2 2*4 Enter Space 2*2 6*4 Enter Space",
    };
    for (const char* Screen : Screens) {
        SCOPED_TRACE(Screen);
        const std::string S = Screen;
        const std::vector<std::uint8_t> Sliding = Picture(S);
        const std::vector<std::uint8_t> Ball = Picture(S + " b");
        EXPECT_NE(Ball, Sliding);
        EXPECT_EQ(Gravity, 5.0 / 7 * 9.81);
        EXPECT_EQ(Picture(S + " B"), Ball);
        EXPECT_EQ(Picture(S + " и"), Ball);
        EXPECT_EQ(Picture(S + " И"), Ball);
        ProgramOptions Rolled;
        Rolled.Rolling = true;
        EXPECT_EQ(Picture(S, Rolled), Ball);
        EXPECT_EQ(Picture(S + " b b"), Sliding);
        EXPECT_EQ(Gravity, 9.81);
        EXPECT_EQ(Picture(S + " b И"), Sliding);
    }
    // After F8's extended code 'B' is no letter.
    EXPECT_EQ(Picture("F8"), Picture(""));
}

// From rest the times grow by sqrt(7/5) and the curves stay; the read-outs show the ball's times.
TEST_P(Rolling, TheBallsTimesAreShownAndRaced) {
    const struct {
        double X, Y;
        double Cycloid, Broken, Chord, Arc; // 50-digit references
    } Cases[] = {
        {3, 3, 1.194580223, 1.239029118, 1.308639838, 1.213157993},
        {9, 1, 2.338682207, 2.571287303, 4.837839300, 3.811294484},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.X << ", " << C.Y);
        ProgramOptions Options;
        Options.X1 = C.X;
        Options.Y1 = C.Y;
        Options.Chord = Options.Arc = true;
        Picture("", Options);
        const double Sliding[] = {CycloidTime, BrokenTime, ChordTime, ArcTime};
        const double Shape[] = {ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        Picture("b", Options);
        const double Times[] = {CycloidTime, BrokenTime, ChordTime, ArcTime};
        const double Want[] = {C.Cycloid, C.Broken, C.Chord, C.Arc};
        const double NewShape[] = {ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        for (int I = 0; I < 4; ++I) {
            EXPECT_NEAR(Times[I], Want[I], 1e-9) << I;
            EXPECT_NEAR(Times[I] / Sliding[I], 1.183215957, 1e-9) << I;
            EXPECT_NEAR(NewShape[I], Shape[I], 1e-9 * (1 + Shape[I])) << I;
        }
        EXPECT_EQ(CellText(ScaleY(CycloidTimeLine.Baseline), 1, 10, Black),
                  FormatNumber(C.Cycloid, 12, 8).substr(0, 10));
        EXPECT_EQ(CellText(ScaleY(BrokenTimeLine.Baseline), 1, 10, Black),
                  FormatNumber(C.Broken, 12, 8).substr(0, 10));
        // The race lasts the ball's time on the cycloid.
        EXPECT_EQ(CycloidArrival(), CycloidTime);
    }
    // From V0 = 1 the ball's fastest curve is the cycloid for 5/7 g, and its best corner deeper.
    ProgramOptions Moving;
    Moving.V0 = 1;
    Picture("b", Moving);
    EXPECT_NEAR(CycloidTime, 1.056345578, 1e-9);
    EXPECT_NEAR(SpeedHeight, 7.0 / (10 * 9.81), 1e-15);
    EXPECT_NEAR(BreakDepth, 2.249521, 5e-7);
    EXPECT_NEAR(BrokenTime, 1.080250701, 1e-9);
}

// The times panel's title says which body races, on every screen, within the panel and on its
// own line on 350 rows too; nothing else beside the plot changes but the times.
TEST_P(Rolling, TheTitleSaysWhichBodyRaces) {
    for (const Language Lang : {Russian, English}) {
        const std::string Title = Lang == English ? "ROLLING TIMES:" : "ВРЕМЯ СКАТЫВАНИЯ:";
        const int Width = 8 * static_cast<int>(Cp866(Title).size());
        // At its place, or centred where it would run past the panel from there.
        const int Place = PanelTextPlaces[TimesTitle].X;
        const int X = Place + Width <= ScreenWidth ? Place : PanelLeft + (PanelWidth - Width) / 2;
        ProgramOptions Options;
        Options.Lang = Lang;
        for (const char* Screen : {"", "v", "t", "d"}) {
            SCOPED_TRACE(testing::Message() << Screen << (Lang == English ? " English" : ""));
            const std::vector<std::uint8_t> Sliding = Picture(Screen, Options);
            const int Top = ScaleY(PanelTextPlaces[TimesTitle].Y);
            EXPECT_FALSE(ReadsAt(X, Top, Title, Black));
            const std::vector<std::uint8_t> Ball = Picture(std::string(Screen) + " b", Options);
            EXPECT_TRUE(ReadsAt(X, Top, Title, Black));
            EXPECT_GE(X, PanelLeft + 2);
            EXPECT_LE(X + Width, PanelRight - 1);
            EXPECT_LT(Top + 8, ScaleY(PanelTextPlaces[BrokenLineTitle].Y));
            for (int Y = 0; Y < GetParam(); ++Y) {
                const bool TimesRow = (Y >= Top && Y < Top + 8) ||
                                      (Y >= ScaleY(BrokenTimeLine.Baseline - ValueLineAbove) &&
                                       Y <= ScaleY(BrokenTimeLine.Baseline + ValueLineBelow)) ||
                                      (Y >= ScaleY(CycloidTimeLine.Baseline - ValueLineAbove) &&
                                       Y <= ScaleY(CycloidTimeLine.Baseline + ValueLineBelow));
                for (int Col = 471; Col < ScreenWidth && !TimesRow; ++Col)
                    ASSERT_EQ(Ball[PixelIndex(Col, Y)], Sliding[PixelIndex(Col, Y)])
                        << Col << "," << Y;
            }
        }
    }
}

// The class's paths kept on the own path's screen are timed again for the ball: from rest each
// takes sqrt(7/5) as long, and the sliding body's times come back with it.
TEST_P(Rolling, KeptPathsAreTimedForTheBodyThatRaces) {
    const std::string Two = "d 6*2 2*4 Enter Space 2*2 6*4 Enter Space";
    Picture(Two);
    ASSERT_EQ(KeptPaths.size(), 1U);
    const double Kept = KeptPaths[0].Time, Raced = DrawnTime;
    Picture(Two + " b");
    ASSERT_EQ(KeptPaths.size(), 1U);
    EXPECT_NEAR(KeptPaths[0].Time / Kept, 1.183215957, 1e-9);
    EXPECT_NEAR(DrawnTime / Raced, 1.183215957, 1e-9);
    Picture(Two + " b b");
    EXPECT_EQ(KeptPaths[0].Time, Kept);
    EXPECT_EQ(DrawnTime, Raced);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, Rolling, ::testing::Values(480, 350));

} // namespace
