#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "physics/physics.h"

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

INSTANTIATE_TEST_SUITE_P(ScreenHeights, PausedRace, ::testing::Values(480, 350));

TEST(RaceClockText, ReadsInTheDigitsOfTheTimes) {
    X1 = Y1 = 3;
    V0 = 0;
    SolveProblem(10);
    EXPECT_EQ(RaceClockText(Russian, 0.37 * CycloidArrival()), "t = 0.3735537 с");
    EXPECT_EQ(RaceClockText(English, 0.37 * CycloidArrival()), "t = 0.3735537 s");
    EXPECT_STREQ(StandsText(English), "paused");
}

} // namespace
