/*
 * Checks the cycloid formulas against values known in closed form, at the cusp, at the lowest
 * point and for B level with A. The fixture's tests set the global radius and shifts before they
 * read CycloidX and CycloidY, while the later tests hand their ends over as a CycloidEnds. There
 * EndParameter turns the angle at A into the angle at B, and the sign of SpanEquation tells
 * whether the arch between them falls short of B or overshoots it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/physics.h"

namespace {

TEST(ArcCos, ClampsAndCoversTheWholeRange) {
    const struct {
        double X, Angle;
    } Cases[] = {{0, Pi / 2}, {0.5, Pi / 3}, {-0.5, 2 * Pi / 3}, {1, 0},
                 {-1, Pi},    {1.5, 0},      {-3, Pi},           {-1 - 1e-15, Pi}};
    // Arguments beyond 1 or -1, even by a rounding error, must give the end angle, where std::acos
    // would give NaN.
    for (const auto& Case : Cases) EXPECT_NEAR(ArcCos(Case.X), Case.Angle, 1e-15) << Case.X;
}

class Geometry : public testing::Test {
  protected:
    // The tests overwrite these globals, so each one starts again from a unit cycloid with its
    // cusp at the origin.
    void SetUp() override {
        CycloidRadius = 1;
        CycloidShiftX = 0;
        SpeedHeight = 0;
    }
};

TEST_F(Geometry, UnitCycloidPassesItsCuspAndLowestPoint) {
    EXPECT_DOUBLE_EQ(CycloidX(Pi), Pi);
    EXPECT_DOUBLE_EQ(CycloidY(Pi), 2);
    EXPECT_EQ(CycloidX(0), 0);
    EXPECT_EQ(CycloidY(0), 0);
    CycloidShiftX = -0.5;
    SpeedHeight = 0.25;
    EXPECT_DOUBLE_EQ(CycloidX(2 * Pi), 2 * Pi - 0.5);
    EXPECT_DOUBLE_EQ(CycloidY(Pi), 1.75);
}

// The direct differences 1 - cos t and t - sin t lose every digit here.
TEST_F(Geometry, PointsNextToTheCuspKeepTheirDigits) {
    EXPECT_NEAR(CycloidY(1e-10), 5e-21, 1e-35);
    EXPECT_NEAR(CycloidX(1e-6), 1e-18 / 6 - 1e-30 / 120, 1e-33);
    // Neighbouring doubles must give matching x, so a jump between two ways of computing it at 0.5
    // would show.
    EXPECT_NEAR(CycloidX(0.5), CycloidX(std::nextafter(0.5, 0.0)), 1e-16);
}

TEST(RatioEquation, VanishesAtTheLowestPointForRatioHalfPi) {
    // The figures fit (t - sin t) - X / Y (1 - cos t): at Pi, ratio 1 leaves Pi - 2 and ratio Pi /
    // 2 leaves 0.
    EXPECT_NEAR(RatioEquation({3, 3, 0}, Pi), Pi - 2, 1e-15);
    const CycloidEnds HalfPi{Pi / 2, 1, 0};
    EXPECT_NEAR(RatioEquation(HalfPi, Pi), 0, 1e-15);
    EXPECT_LT(RatioEquation(HalfPi, 3), 0);
    EXPECT_GT(RatioEquation(HalfPi, 3.2), 0);
}

TEST(EndParameter, MirrorsInLevelMode) {
    const CycloidEnds Level{7, 0, 2};
    EXPECT_DOUBLE_EQ(EndParameter(Level, 1, LevelBranch), 2 * Pi - 1);
    // At Pi both ends share one angle, so the span is nil and only -X (1 - cos Pi) = -14 remains.
    EXPECT_DOUBLE_EQ(SpanEquation(Level, Pi, LevelBranch), -2 * Level.X);
}

TEST(EndParameter, BothBranchesMeetAtTheLowestPoint) {
    const CycloidEnds Ends{0, 3, 25.0 / 2 / 9.81};
    // The radius is H / (1 - cos Theta); setting its double to H + Y gives this cosine. A larger
    // Theta makes the arch too shallow for B, and the angle stays at Pi.
    double ThetaMax = ArcCos((Ends.Y - Ends.H) / (Ends.Y + Ends.H));
    for (ArchBranch Branch : {FallingBranch, RisingBranch}) {
        SCOPED_TRACE(Branch);
        // At ThetaMax itself the depth is stationary, so rounding moves the angle by ~sqrt(eps).
        EXPECT_NEAR(EndParameter(Ends, ThetaMax, Branch), Pi, 1e-7);
        for (double Theta : {ThetaMax + 1e-6, (ThetaMax + Pi) / 2, Pi})
            EXPECT_EQ(EndParameter(Ends, Theta, Branch), Pi);
    }
}

TEST(EndParameter, PutsBOnTheArchThroughA) {
    const CycloidEnds Ends{0, 3, 1.25};
    double Theta = 0.9;
    double ThetaB = EndParameter(Ends, Theta, FallingBranch);
    double R = Ends.H / (1 - std::cos(Theta));
    EXPECT_LT(ThetaB, Pi);
    EXPECT_NEAR(R * (1 - std::cos(ThetaB)), Ends.H + Ends.Y, 1e-13);
    EXPECT_NEAR(EndParameter(Ends, Theta, RisingBranch), 2 * Pi - ThetaB, 1e-15);
}

TEST(SpanEquation, ChangesSignWhereTheSpanReachesX1) {
    const CycloidEnds Ends{3, 3, 25.0 / 2 / 9.81};
    EXPECT_LT(SpanEquation(Ends, 0.9, FallingBranch), 0);
    EXPECT_GT(SpanEquation(Ends, 1.05, FallingBranch), 0);
    double ThetaB = EndParameter(Ends, 1, FallingBranch);
    const double H = Ends.H;
    // The bare - H is - H * Theta with Theta = 1.
    double Literal =
        Ends.X * std::cos(1.0) + H * std::sin(1.0) - H * std::sin(ThetaB) - H + ThetaB * H - Ends.X;
    EXPECT_NEAR(SpanEquation(Ends, 1, FallingBranch), Literal, 1e-14);
}

} // namespace
