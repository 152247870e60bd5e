#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class PausedRace : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys) {
        return SessionPicture(Keys, GetParam(), {}, 500);
    }
};

// The time keys right after an Enter act on its race: a step lands where the race would have
// been at its hundredth, forward and back alike; going on, Space, or a script that moves on give
// the pictures the race gives without them.
TEST_P(PausedRace, StepsLandOnTheHundredthsAndTheRaceEndsAsEver) {
    const std::vector<std::uint8_t> Stopped = Picture("Enter k l*37");
    EXPECT_EQ(Picture("Enter k l*50 j*13"), Stopped);
    EXPECT_EQ(Picture("Enter л д*40 о*3"), Stopped);
    EXPECT_NE(Picture("Enter k l*38"), Stopped);
    const std::vector<std::uint8_t> Raced = Picture("Enter");
    EXPECT_EQ(Picture("Enter k l*37 k"), Raced);
    EXPECT_EQ(Picture("Enter k l*37 Space"), Picture("Enter Space"));
    EXPECT_EQ(Picture("Enter k j*3 Tab 1 Enter"), Picture("Enter Tab 1 Enter"));
    // A capital K is the Left arrow's scan code: no pause, and B moves.
    EXPECT_EQ(Picture("Enter K"), Picture("Enter Left"));
}

// S while the race stands changes the pace and shows its label.
TEST_P(PausedRace, ThePaceChangesWhileItStands) {
    Picture("Enter k s s");
    EXPECT_EQ(RaceSlowdown, 5);
    EXPECT_EQ(Picture("Enter k s s k"), Picture("S S Enter"));
}

// A race that stands shows beside it the read-outs of the problem it races, as its end shows them,
// whatever the panels held before: another B, the tautochrone's screen left or entered, or a
// fresh start's first race; only the clock's band at the foot of the keys panel differs.
TEST_P(PausedRace, ThePanelsShowTheProblemRaced) {
    ProgramOptions Far;
    Far.X1 = 9;
    Far.Y1 = 1;
    const struct {
        const char* Before;
        ProgramOptions Options;
    } Cases[] = {{"6*6 Enter", {}}, {"t", {}}, {"t t", {}}, {"", Far}, {"c r 6*6 Enter", {}}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Before);
        const std::string B = C.Before;
        const std::vector<std::uint8_t> Ended = SessionPicture(B, GetParam(), C.Options, 500);
        const std::vector<std::uint8_t> Stands =
            SessionPicture(B + " k l*30", GetParam(), C.Options, 500);
        int Changed = 0;
        for (int Y = 0; Y < ScaleY(RaceClockBand.Top); ++Y)
            for (int X = PanelLeft; X < ScreenWidth; ++X)
                Changed += Ended[PixelIndex(X, Y)] != Stands[PixelIndex(X, Y)];
        EXPECT_EQ(Changed, 0);
        EXPECT_NE(Stands, Ended);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, PausedRace, ::testing::Values(480, 350));

TEST(RaceClockText, ReadsInTheDigitsOfTheTimes) {
    X1 = Y1 = 3;
    V0 = 0;
    SolveProblem(10);
    // 0.37 of 1.00960455 s is 0.37355368 s: the panel's last cell cuts the digits, and so does
    // the clock, which at the race's end reads the cycloid's time as the panel shows it.
    EXPECT_EQ(RaceClockText(Russian, 0.37 * CycloidArrival()), "t = 0.3735536 с");
    EXPECT_EQ(RaceClockText(English, 0.37 * CycloidArrival()), "t = 0.3735536 s");
    EXPECT_EQ(RaceClockText(English, CycloidArrival()),
              "t = " + ShownValue(CycloidTimeLine, CycloidTime) + " s");
    EXPECT_EQ(RaceClockText(English, CycloidArrival()), "t = 1.0096045 s");
    EXPECT_STREQ(StandsText(English), "paused");
}

} // namespace
