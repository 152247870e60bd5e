#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "app/paths.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class SpeedGraph : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    std::vector<std::uint8_t> Picture(const std::string& Keys, double Speed = 0.5) {
        return SessionPicture(Keys, GetParam(), {}, Speed);
    }
};

// V by its place swaps the plot for the graph and back, pixel for pixel as it was; moving B on
// the graph puts no marker on it.
TEST_P(SpeedGraph, TheKeyGoesThereAndBack) {
    for (const char* Before : {"", "c r m 6*12 8*4 Enter", "Tab Tab 0 0 2 Enter"}) {
        SCOPED_TRACE(Before);
        const std::string B = Before;
        const std::vector<std::uint8_t> Plot = Picture(B);
        const std::vector<std::uint8_t> Graph = Picture(B + " v");
        EXPECT_NE(Graph, Plot);
        EXPECT_EQ(Picture(B + " м"), Graph);
        EXPECT_EQ(Picture(B + " v V"), Plot);
        EXPECT_EQ(Picture(B + " v Right*3 Enter v"), Picture(B + " Right*3 Enter"));
        const std::vector<std::uint8_t> Moved = Picture(B + " v Right*3");
        EXPECT_EQ(ChangedOutsideBox(Moved, Graph, {471, 0, ScreenWidth - 471, GetParam()}), 0);
    }
}

// Every path's curve ends on the dotted line of the speed at B, at its descent time: whatever
// the path, the speed depends on the depth alone.
TEST_P(SpeedGraph, EveryCurveEndsOnTheSpeedAtB) {
    for (const char* Keys : {"c r v", "6*12 8*4 c r Enter v", "Tab Tab 0 0 3 Enter c v"}) {
        SCOPED_TRACE(Keys);
        Picture(Keys);
        const double AtB = std::sqrt(V0 * V0 + 2 * 9.81 * Y1);
        const auto Row = [&](double Speed) {
            return ScaleY(ToScreen(GraphWorldY(GraphSpeed, Speed)));
        };
        // The dotted line across the graph.
        EXPECT_GT(CountPixels({LightGray}, 62, Row(AtB), 459, Row(AtB)), 40);
        for (int I = 0; I < PathCount; ++I) {
            const PathRow& Path = Paths[I];
            if (!PathShown(Path) || (Path.Never != nullptr && *Path.Never)) continue;
            const PathState End = Path.Ball.Motion(Path.Ball.Release, *Path.Time);
            EXPECT_LE(std::abs(Row(End.Speed) - Row(AtB)), 1) << Path.Label[English];
        }
    }
}

// Under friction F steps the coefficient on the graph too, as on the plot; the bodies start at
// rest whatever V0, and each arrives slower than energy alone allows.
TEST_P(SpeedGraph, UnderFrictionTheBodiesStartAtRestAndArriveSlower) {
    const std::string Typed = "Tab Tab 0 0 2 Enter c ";
    EXPECT_EQ(Picture(Typed + "v f"), Picture(Typed + "f v"));
    EXPECT_EQ(Friction, 0.05);
    EXPECT_EQ(GraphSpeed.From, 0);
    int Arrived = 0;
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Path = Paths[I];
        if (!PathShown(Path) || *Path.Never) continue;
        EXPECT_TRUE(Path.WithFriction) << Path.Label[English];
        EXPECT_EQ(Path.Ball.Motion(0, 0).Speed, 0) << Path.Label[English];
        EXPECT_LT(Path.Ball.Motion(0, *Path.Time).Speed, std::sqrt(2 * 9.81 * Y1));
        ++Arrived;
    }
    EXPECT_EQ(Arrived, 4);
}

// The speed axis reaches the fastest any shown path goes, which on a deep cycloid lies far above
// the speed at B: no curve leaves the graph's frame.
TEST_P(SpeedGraph, TheSpeedAxisHoldsEveryPathsFastest) {
    ProgramOptions Far;
    Far.X1 = 9;
    Far.Y1 = 1;
    Far.Chord = Far.Arc = true;
    SessionPicture("v", GetParam(), Far);
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Path = Paths[I];
        double Fastest = 0;
        for (int K = 0; K <= 2000; ++K)
            Fastest =
                std::max(Fastest, Path.Ball.Motion(Path.Ball.Release, *Path.Time * K / 2000).Speed);
        EXPECT_LE(Fastest, GraphSpeed.To) << Path.Label[English];
    }
    EXPECT_GT(GraphSpeed.To, 7.6);
}

// With a large V0 the speeds differ by hundredths of a metre a second: the speed axis starts just
// below V0, and every curve rises across most of it inside the graph, nothing below the frame.
TEST_P(SpeedGraph, CurvesStayInsideTheFrameForALargeV0) {
    for (const double B : {3.0, 0.0}) {
        SCOPED_TRACE(B);
        ProgramOptions Fast;
        Fast.X1 = 3;
        Fast.Y1 = B;
        Fast.V0 = 999.999;
        Fast.Chord = Fast.Arc = true;
        SessionPicture("v", GetParam(), Fast, 500);
        EXPECT_GT(GraphSpeed.From, 990);
        const int Left = ToScreen(GraphWorldX(GraphTime, 0));
        const int Right = ToScreen(GraphWorldX(GraphTime, GraphTime.To));
        const int Foot = ScaleY(ToScreen(GraphWorldY(GraphSpeed, GraphSpeed.From)));
        const int Top = ScaleY(ToScreen(GraphWorldY(GraphSpeed, GraphSpeed.To)));
        for (int I = 0; I < PathCount; ++I) {
            const PathRow& Path = Paths[I];
            if (!PathShown(Path) || (Path.Never != nullptr && *Path.Never)) continue;
            SCOPED_TRACE(Path.Label[English]);
            int Highest = ScreenHeight(), Lowest = -1;
            for (int K = 0; K <= 100; ++K) {
                const double Speed =
                    Path.Ball.Motion(Path.Ball.Release, *Path.Time * K / 100).Speed;
                const int Y = ScaleY(ToScreen(GraphWorldY(GraphSpeed, Speed)));
                Highest = std::min(Highest, Y);
                Lowest = std::max(Lowest, Y);
            }
            EXPECT_GE(Highest, Top);
            EXPECT_LE(Lowest, Foot);
            // Level with A the speed hardly changes, and the curves run level.
            if (B > 0) {
                EXPECT_GT(Lowest - Highest, (Foot - Top) / 2);
            }
        }
        // The curves' own pixels, balls aside, within the graph's columns and rows.
        EXPECT_EQ(
            CountPixels({LightCyan, LightGreen, LightMagenta, Brown}, 0, 0, Left - 11, ScaleY(470)),
            0);
        EXPECT_EQ(CountPixels({LightCyan, LightGreen, LightMagenta, Brown}, Right + 11, 0, 470,
                              ScaleY(470)),
                  0);
        EXPECT_EQ(CountPixels({LightCyan, LightGreen, LightMagenta, Brown}, 0, 0, 470, Top - 11),
                  0);
        EXPECT_EQ(ColoursIn(0, ScaleY(470) + 1, 470, GetMaxY()), std::set<int>{Black});
    }
}

// With B = A there is no descent to draw: a second of time, a line that says so, no curve, no
// race.
TEST_P(SpeedGraph, BAtAShowsASecondAndSaysThereIsNoDescent) {
    for (const double Start : {0.0, 5.0}) {
        ProgramOptions Still;
        Still.X1 = Still.Y1 = 0;
        Still.V0 = Start;
        SessionPicture("v", GetParam(), Still, 500);
        EXPECT_EQ(GraphTime.To, 1);
        EXPECT_EQ(GraphSpeed.From, 0);
        EXPECT_GE(GraphSpeed.To, Start);
        EXPECT_GT(CountPixels({White}, 70, 0, 420, ScaleY(470)), 50) << Start;
        EXPECT_EQ(CountPixels({LightCyan, LightGreen, LightMagenta, Brown, LightGray}, 1, 1, 469,
                              ScaleY(470) - 1),
                  0)
            << Start;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, SpeedGraph, ::testing::Values(480, 350));

// At the start-up problem, halfway through the cycloid's time: the speeds the graph reads.
TEST(SpeedGraphFigures, SpeedsHalfwayThroughTheRace) {
    X1 = Y1 = 3;
    V0 = 0;
    SolveProblem(10);
    const double Half = CycloidArrival() / 2;
    EXPECT_NEAR(Half, 0.5048023, 1e-7);
    EXPECT_NEAR(CycloidMotion(0, Half).Speed, 4.657411, 1e-6);
    EXPECT_NEAR(BrokenLineMotion(0, Half).Speed, 4.190215, 1e-6);
    EXPECT_NEAR(ChordMotion(0, Half).Speed, 3.501671, 1e-6);
    // At B = (9, 1) the cycloid's speed peaks far above the speed at B.
    X1 = 9;
    Y1 = 1;
    SolveProblem(10);
    double Peak = 0;
    for (int K = 0; K <= 1000; ++K)
        Peak = std::max(Peak, CycloidMotion(0, CycloidArrival() * K / 1000).Speed);
    EXPECT_NEAR(Peak, 7.675, 1e-3);
    EXPECT_NEAR(CycloidMotion(0, CycloidArrival()).Speed, 4.429, 1e-3);
}

} // namespace
