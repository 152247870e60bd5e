#include "support/panel_cells.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Layers : public ::testing::TestWithParam<int> {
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

// O by its place steps the layers through 4, 8, 16, 32 and 64 and back to none, pixel for pixel
// as the paths were; the option and the page's parameter start where the key leads.
TEST_P(Layers, TheKeyStepsTheCountsAndBack) {
    const std::vector<std::uint8_t> Plain = Picture("");
    std::string Keys;
    for (const int Count : {4, 8, 16, 32, 64}) {
        SCOPED_TRACE(Count);
        Keys += " o";
        const std::vector<std::uint8_t> Shown = Picture(Keys);
        EXPECT_EQ(LayerCount, Count);
        EXPECT_NE(Shown, Plain);
        ProgramOptions Started;
        Started.Layers = Count;
        EXPECT_EQ(Picture("", Started), Shown);
    }
    EXPECT_EQ(Picture(Keys + " o"), Plain);
    EXPECT_EQ(LayerCount, 0);
    const std::vector<std::uint8_t> Four = Picture("o");
    for (const char* Letter : {"O", "щ", "Щ"}) EXPECT_EQ(Picture(Letter), Four) << Letter;
    // After the extended code of End 'O' is no letter.
    EXPECT_EQ(Picture("End"), Plain);
    // Leaving the paths and coming back gives them back with their layers.
    EXPECT_EQ(Picture("o v v"), Four);
    EXPECT_EQ(Picture("o c r c r"), Four);
}

// The graph, the tautochrone and the own path have no layers to show: O does nothing there.
TEST_P(Layers, OtherScreensRefuseTheKey) {
    for (const char* Screen : {"v", "t", "d", "o v", "o t", "o d"}) {
        SCOPED_TRACE(Screen);
        const std::vector<std::uint8_t> Before = Picture(Screen);
        const int Count = LayerCount;
        EXPECT_EQ(Picture(std::string(Screen) + " o"), Before);
        EXPECT_EQ(LayerCount, Count);
    }
}

// The layers are shaded under the paths, the denser the deeper, leaving the grid as it was and
// nothing below the turn; the ray is red on every crossing; its time and the arc's share the gap.
TEST_P(Layers, TheShadeTheRayAndTheTimes) {
    ProgramOptions Options;
    Options.Arc = true;
    Options.X1 = 9;
    Options.Y1 = 1;
    const std::vector<std::uint8_t> Plain = Picture("", Options);
    Options.Layers = 16;
    const std::vector<std::uint8_t> Shown = Picture("", Options);
    ASSERT_TRUE(RayFound);
    ASSERT_EQ(RayDepth, 48);
    const double Thickness = Y1 / 16;
    const auto Pixel = [](const std::vector<std::uint8_t>& Screen, int X, int Y) {
        return Screen[static_cast<std::size_t>(Y * ScreenWidth + X)];
    };
    // Right of B, where no path goes: the first eight layers and the last eight.
    const auto BlueIn = [&](int From) {
        int Blue = 0;
        for (int Y = ScaleY(ToScreen(From * Thickness)) + 1;
             Y <= ScaleY(ToScreen((From + 8) * Thickness)); ++Y)
            for (int X = 430; X < 458; ++X) Blue += Pixel(Shown, X, Y) == LayerColour;
        return Blue;
    };
    EXPECT_GT(BlueIn(0), 0);
    EXPECT_LT(2 * BlueIn(0), BlueIn(40));
    const int Below = ScaleY(ToScreen(3)) + 1;
    for (int Y = PlotArea().Top; Y <= PlotArea().Bottom; ++Y)
        for (int X = 430; X < 459; ++X) {
            if (Pixel(Shown, X, Y) == LayerColour) {
                EXPECT_LT(Y, Below);
                EXPECT_EQ(Pixel(Plain, X, Y), Black);
            } else {
                EXPECT_EQ(Pixel(Shown, X, Y), Pixel(Plain, X, Y)) << X << ", " << Y;
            }
        }
    // Away from the balls at A and the marker at B, which are put with XOR.
    for (std::size_t I = 1; I + 1 < RayPoints.size(); ++I) {
        const int X = ToScreen(RayPoints[I].X), Y = ScaleY(ToScreen(RayPoints[I].Y));
        const bool Clear = X > ToScreen(0) + 8 &&
                           std::abs(X - ToScreen(X1)) + std::abs(Y - ScaleY(ToScreen(Y1))) > 8;
        if (Clear) {
            EXPECT_EQ(GetPixel(X, Y), RayColour) << I;
        }
    }
    EXPECT_TRUE(ReadsAt(PanelLeft + 2, ScaleY(RayTimeLine.Baseline) - 7, "луч N=16", RayColour));
    EXPECT_TRUE(ReadsAt(571, ScaleY(RayTimeLine.Baseline) - 7, "1.976900", RayColour));
    EXPECT_TRUE(ReadsAt(PanelLeft + 2, ScaleY(LowSpareTimeLine.Baseline) - 7, "дуга", ArcColour));
    EXPECT_FALSE(ReadsAt(PanelLeft + 2, ScaleY(SpareTimeBaseline) - 7, "дуга", ArcColour));
}

// With B straight below A or level with it the plot says that the layers have nothing to show,
// and the ray's time gives way to dashes.
TEST_P(Layers, SayWhatTheyCannotShow) {
    struct Case {
        double X, Y;
        const char* Said;
    };
    for (const Case& C : {Case{0, 3, "Слои: B прямо под A, луч не преломляется"},
                          Case{5, 0, "Слои: B на уровне A, слоёв нет"}}) {
        SCOPED_TRACE(C.Said);
        ProgramOptions Options;
        Options.X1 = C.X;
        Options.Y1 = C.Y;
        Options.Layers = 8;
        Picture("", Options);
        EXPECT_FALSE(RayFound);
        EXPECT_TRUE(ReadsAt(ToScreen(0) + 6, ScaleY(452) - 7, C.Said, RayColour));
        EXPECT_TRUE(
            ReadsAt(PanelRight + 1 - 16, ScaleY(RayTimeLine.Baseline) - 7, "--", RayColour));
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, Layers, ::testing::Values(480, 350));

} // namespace
