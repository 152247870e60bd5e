#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class MarksScreen : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    // After races of many frames.
    std::vector<std::uint8_t> Picture(const std::string& Keys) {
        ResetApp();
        RaceSlowdown = 1;
        EXPECT_EQ(RunSession(Keys, GetParam(), 500), 0) << Keys;
        return ScreenSnapshot();
    }
    // Whether two pictures agree on the columns From to To.
    bool SameColumns(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B,
                     int From, int To) {
        for (int Y = 0; Y < GetParam(); ++Y)
            for (int X = From; X <= To; ++X)
                if (A[PixelIndex(X, Y)] != B[PixelIndex(X, Y)]) return false;
        return true;
    }
};

// The marks follow every race, slowed or ended by Space alike, on the plot only: the read-outs
// and B's marker stay as they were, and the key again takes them away.
TEST_P(MarksScreen, FollowEveryRaceOnThePlotOnly) {
    const std::vector<std::uint8_t> Plain = Picture("6*6 Enter");
    const std::vector<std::uint8_t> Marked = Picture("6*6 Enter m");
    EXPECT_FALSE(SameColumns(Plain, Marked, 0, 470));
    EXPECT_TRUE(SameColumns(Plain, Marked, 471, ScreenWidth - 1));
    const int Bx = ToScreen(X1), By = ScaleY(ToScreen(Y1) - 3);
    for (int Y = By; Y < By + 7; ++Y)
        for (int X = Bx - 3; X <= Bx + 3; ++X)
            EXPECT_EQ(Marked[PixelIndex(X, Y)], Plain[PixelIndex(X, Y)]) << X << "," << Y;
    EXPECT_TRUE(SameColumns(Picture("S 6*6 Enter m"), Marked, 0, 470));
    EXPECT_EQ(Picture("6*6 Enter m Enter Space"), Marked);
    EXPECT_EQ(Picture("6*6 Enter m Ф"), Marked); // the Cyrillic letter of another key
    EXPECT_EQ(Picture("6*6 Enter m ь"), Plain);
}

// With the chord shown its ball is marked too: black rings appear on its line, halfway through the
// race where it stands clear of the other paths.
TEST_P(MarksScreen, MarkTheChordsBallToo) {
    const std::vector<std::uint8_t> Chord = Picture("6*6 Enter c");
    const std::vector<std::uint8_t> Marked = Picture("6*6 Enter c m");
    const PathState Half = ChordMotion(0, CycloidArrival() / 2);
    const int Cx = ToScreen(Half.X), Cy = ScaleY(ToScreen(Half.Y));
    int Ringed = 0;
    for (int Y = Cy - 3; Y <= Cy + 3; ++Y)
        for (int X = Cx - 3; X <= Cx + 3; ++X)
            Ringed += Chord[PixelIndex(X, Y)] == ChordColour && Marked[PixelIndex(X, Y)] == Black;
    EXPECT_GE(Ringed, 4);
    EXPECT_EQ(Marked[PixelIndex(Cx, Cy)], ChordColour);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, MarksScreen, ::testing::Values(480, 350));

} // namespace
