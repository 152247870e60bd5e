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

class OwnPath : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys, double Speed = 0.5) {
        return SessionPicture(Keys, GetParam(), {}, Speed);
    }
};

// D by its place opens the screen and D again gives back the paths' screen exactly as it was,
// from the paths, the chord and the arc, a slower pace or the speed graph, also after a path was
// drawn and raced meanwhile; the chord's, the arc's and the tautochrone's keys do nothing there.
TEST_P(OwnPath, TheKeyGoesThereAndBackExactly) {
    for (const char* Before : {"", "6*6 Enter c", "r S", "v"}) {
        SCOPED_TRACE(Before);
        const std::string B = Before;
        const std::vector<std::uint8_t> Paths = Picture(B);
        const std::vector<std::uint8_t> Own = Picture(B + " d");
        EXPECT_NE(Own, Paths);
        EXPECT_EQ(Picture(B + " в"), Own);
        EXPECT_EQ(Picture(B + " В"), Own);
        EXPECT_EQ(Picture(B + " d c r t"), Own);
        EXPECT_EQ(Picture(B + " d d"), Paths);
        EXPECT_EQ(Picture(B + " d 6*2 2*4 Enter Space Press@150,200 Release@300,300 D"), Paths);
    }
}

// The corners (1, 2) and (2, 2) put by the keys' cursor (far steps of 1/20 of the 10 m plot) on
// the way to B = (3, 3): 1.076514521 s, 6.6 % longer than the cycloid's 1.009604558 s. Backspace
// takes the last corner back.
TEST_P(OwnPath, APathOfTheKeysHasItsExactTime) {
    Picture("d 6*2 2*4 Enter 6*2 Enter Space");
    ASSERT_TRUE(DrawnPathShown);
    ASSERT_EQ(DrawnCorners.size(), 2U);
    EXPECT_DOUBLE_EQ(DrawnCorners[0].X, 1);
    EXPECT_DOUBLE_EQ(DrawnCorners[1].Y, 2);
    EXPECT_NEAR(DrawnTime, 1.076514521, 1e-9);
    EXPECT_EQ(CellText(ScaleY(BrokenTimeLine.Baseline), 1, 10, Black), "  1.076514");
    const std::string Said = OwnPathMode.Announcement();
    EXPECT_NE(Said.find("твой путь: 1,0765145 секунды, на 6,6 % медленнее"), std::string::npos)
        << Said;
    EXPECT_EQ(Picture("d 6*2 2*4 Enter 6*2 Enter 2*2 Enter Backspace Space"),
              Picture("d 6*2 2*4 Enter 6*2 Enter Space"));
}

// The pointer's points are kept 2 screen pixels apart at least, held to the plot, and the path
// starts at A and ends at B.
TEST_P(OwnPath, APathOfThePointerKeepsItsPoints) {
    const std::string Corner = std::to_string(GetParam() - 1);
    Picture("d Press@100,100 Move@101,100 Move@102,101 Move@639," + Corner + " Release@639," +
            Corner);
    ASSERT_EQ(DrawnCorners.size(), 3U);
    EXPECT_NEAR(DrawnCorners[0].X, 1, 1e-9); // pixel 100 of the 10 m plot from 60 to 460
    EXPECT_NEAR(DrawnCorners[1].X, 1.05, 1e-9);
    EXPECT_DOUBLE_EQ(DrawnCorners[2].X, PlotRange);
    EXPECT_DOUBLE_EQ(DrawnCorners[2].Y, PlotRange);
    EXPECT_EQ(DrawnPoints.front().X, 0);
    EXPECT_EQ(DrawnPoints.back().X, X1);
    EXPECT_FALSE(DrawnNever);
}

// From rest a path that runs level out of A never leaves it: its time reads never, and so says
// the strip under the times.
TEST_P(OwnPath, APathThatCannotBePassedNeverArrives) {
    Picture("d 6*2 Enter Space");
    EXPECT_TRUE(DrawnNever);
    EXPECT_EQ(OwnPathMode.Announcement(), "твой путь: никогда");
}

// The class's last five paths stay, the newest first, and a new B starts afresh.
TEST_P(OwnPath, TheLastFivePathsStayUntilBMoves) {
    std::string Keys = "d";
    for (int K = 1; K <= 7; ++K) Keys += " 2*" + std::to_string(K) + " Enter Space";
    Picture(Keys);
    EXPECT_EQ(KeptPaths.size(), 5U);
    EXPECT_DOUBLE_EQ(KeptPaths[0].Corners[0].Y, 3);
    Picture(Keys + " Tab 0 0 4 Enter");
    EXPECT_TRUE(KeptPaths.empty());
    EXPECT_FALSE(DrawnPathShown);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, OwnPath, ::testing::Values(480, 350));

} // namespace
