#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "physics/physics.h"
#include "physics/tolerances.h"
#include "support/problem.h"

namespace {

void Solve(double X, double Y, double V) {
    X1 = X;
    Y1 = Y;
    V0 = V;
    SolveCycloid();
}

TEST(CycloidTime, StartFromRestToThreeThree) {
    SolveProblemAt(3, 3, 0);
    EXPECT_NEAR(CycloidTime, 1.0096, 5e-5);
}

// The time is when the cycloid's body, moving by the law of energy, stands at B.
TEST(CycloidTime, IsWhenTheBodyReachesB) {
    const double Ends[][3] = {{3, 3, 0},  {3, 0, 0}, {10, 1, 0}, {1, 10, 0},     {3, 3, 5},
                              {10, 1, 5}, {3, 0, 5}, {10, 0, 1}, {1e-6, 1e6, 0}, {1e6, 1e-6, 0}};
    for (const auto& End : Ends) {
        SCOPED_TRACE(testing::Message() << End[0] << ", " << End[1] << ", " << End[2]);
        SolveProblemAt(End[0], End[1], End[2]);
        EXPECT_EQ(CycloidTime, CycloidArrival());
        const PathState AtB = CycloidMotion(0, CycloidTime);
        EXPECT_NEAR(AtB.X, End[0], 1e-9 * (1 + End[0]));
        EXPECT_NEAR(AtB.Y, End[1], 1e-9 * (1 + End[0] + End[1]));
        EXPECT_NEAR(AtB.Speed, std::sqrt(End[2] * End[2] + 2 * 9.81 * End[1]),
                    1e-9 * (1 + AtB.Speed));
    }
}

class BrokenLine : public testing::Test {
  protected:
    void SetUp() override { Solve(3, 3, 0); }
};

TEST_F(BrokenLine, PassesThroughACornerAndB) {
    BreakDepth = 2.2;
    EXPECT_EQ(BrokenLineY(0), 0);
    EXPECT_DOUBLE_EQ(BrokenLineY(X1 / 2), BreakDepth);
    EXPECT_DOUBLE_EQ(BrokenLineY(X1), Y1);
    EXPECT_DOUBLE_EQ(BrokenLineY(X1 / 4), BreakDepth / 2);
    for (double t : {0.0, 0.7, 3.0}) EXPECT_EQ(BrokenLineX(t), t);
}

TEST_F(BrokenLine, CornerOnTheChordIsTheStraightLine) {
    for (double V : {0.0, 5.0}) {
        Solve(3, 3, V);
        double h = SpeedHeight;
        double Straight =
            2 * std::sqrt(X1 * X1 + Y1 * Y1) / (std::sqrt(19.62 * h) + std::sqrt(19.62 * (Y1 + h)));
        EXPECT_NEAR(BrokenLineTime(Y1 / 2), Straight, 1e-14) << V;
    }
    Solve(3, 3, 0);
    EXPECT_NEAR(BrokenLineTime(1.5), 1.106, 5e-4);
}

TEST_F(BrokenLine, LevelEndFromRestStaysFinite) {
    Solve(3, 0, 0);
    for (double p : {BreakDepthFloor, 0.5, 3.0, 10.0}) {
        double Time = BrokenLineTime(p);
        EXPECT_TRUE(std::isfinite(Time)) << p;
        EXPECT_GT(Time, 0) << p;
    }
}

double Rising(double p) {
    return p;
}
double Falling(double p) {
    return -p;
}
double Flat(double) {
    return 1;
}

TEST(SolveProblem, FastestBrokenLineToThreeThree) {
    X1 = Y1 = 3;
    V0 = 0;
    SolveProblem(10);
    const double p = BreakDepth;
    EXPECT_NEAR(p, 2.3815, 5e-4);
    EXPECT_NEAR(BrokenTime, 1.0472, 5e-5);
    // Within the search's tolerance of the true minimum: neighbours a little further are slower.
    EXPECT_LT(BrokenTime, BrokenLineTime(p - 1e-3));
    EXPECT_LT(BrokenTime, BrokenLineTime(p + 1e-3));
    EXPECT_NEAR(CycloidTime, 1.0096, 5e-5);
}

// The corner search reaches B's depth and width even where the caller's reach stops short.
TEST(SolveProblem, SearchReachesBWhateverTheReach) {
    for (double Reach : {0.0, 1.0, 10.0, 1000.0}) {
        X1 = Y1 = 3;
        V0 = 0;
        SolveProblem(Reach);
        EXPECT_NEAR(BreakDepth, 2.3815, 5e-4) << Reach;
        EXPECT_GE(BreakDepth, BreakDepthFloor) << Reach;
        EXPECT_LE(BreakDepth, std::max(Reach, 3.0)) << Reach;
    }
}

// Straight down: both times are the fall through Y1 = V0 t + g t^2 / 2, and the corner is kept.
TEST(SolveProblem, VerticalFallGivesBothPathsTheFallTime) {
    const double Falls[][3] = {{0, 3, 0}, {0, 3, 5}, {-2, 2, 1}, {0, 0, 4}, {-1e-9, 1000, 0}};
    for (const auto& Fall : Falls) {
        SCOPED_TRACE(testing::Message() << Fall[0] << ", " << Fall[1] << ", " << Fall[2]);
        BreakDepth = 1.25;
        X1 = Fall[0];
        Y1 = Fall[1];
        V0 = Fall[2];
        ClampProblem();
        SolveProblem(10);
        EXPECT_EQ(X1, 0);
        EXPECT_EQ(BrokenTime, CycloidTime);
        const double t = CycloidTime;
        EXPECT_GE(t, 0);
        EXPECT_NEAR(V0 * t + 9.81 * t * t / 2, Y1, 1e-12 * (1 + Y1));
        EXPECT_EQ(BreakDepth, 1.25);
    }
}

// The chord's time is the one of uniform acceleration g Y1 / L over its length L from V0.
TEST(ChordTime, CoversTheChordUnderItsConstantAcceleration) {
    const double Ends[][3] = {{3, 3, 0},  {9, 1, 0},  {3, 3, 5},    {6, 0, 2},
                              {1, 10, 0}, {10, 1, 5}, {1e-6, 1, 0}, {1000, 1e-3, 0}};
    for (const auto& End : Ends) {
        SCOPED_TRACE(testing::Message() << End[0] << ", " << End[1] << ", " << End[2]);
        SolveProblemAt(End[0], End[1], End[2]);
        ASSERT_FALSE(ChordStill);
        const double L = std::hypot(X1, Y1), A = 9.81 * Y1 / L, T = ChordTime;
        EXPECT_NEAR(V0 * T + A * T * T / 2, L, 1e-12 * L);
        EXPECT_NEAR(V0 + A * T, std::sqrt(V0 * V0 + 19.62 * Y1), 1e-12 * (1 + V0));
    }
    SolveProblemAt(3, 3, 0);
    EXPECT_NEAR(ChordTime, 1.1060, 5e-5);
    SolveProblemAt(9, 1, 0);
    EXPECT_NEAR(ChordTime, 4.0887, 5e-5);
}

// From rest to a B level with A the body never moves: a state, and a time that stays a number.
// Straight down, the chord is the fall the other two paths take.
TEST(ChordTime, NeverMovesOnlyFromRestToALevelB) {
    const struct {
        double X, Y, V;
        bool Still;
    } Cases[] = {{3, 0, 0, true},  {1e-9, 0, 0, true}, {3, 0, 2, false},  {3, 1e-12, 0, false},
                 {0, 0, 0, false}, {0, 3, 0, false},   {-2, 2, 1, false}, {4, -1, 0, true}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.X << ", " << C.Y << ", " << C.V);
        ChordStill = !C.Still;
        SolveProblemAt(C.X, C.Y, C.V);
        EXPECT_EQ(ChordStill, C.Still);
        EXPECT_TRUE(std::isfinite(ChordTime));
        if (C.Still) {
            EXPECT_EQ(ChordTime, 0);
        }
        if (X1 == 0) {
            EXPECT_EQ(ChordTime, CycloidTime);
        }
    }
    SolveProblemAt(3, 0, 2);
    EXPECT_DOUBLE_EQ(ChordTime, 1.5);
}

// The chord is one of the broken lines and no curve beats the cycloid: neither is ever slower. The
// corner search's depth tolerance leaves a B a millimetre away up to 3e-11 s over the chord, far
// below the read-out's last decimal.
TEST(ChordTime, NeverFasterThanTheCycloidOrTheBrokenLine) {
    const double Spans[] = {1e-3, 0.2, 1, 3, 6, 10, 30, 200};
    const double Depths[] = {0, 1e-3, 0.2, 1, 3, 6, 10, 30, 200};
    const double Speeds[] = {0, 0.5, 2, 5, 20};
    for (double X : Spans)
        for (double Y : Depths)
            for (double V : Speeds) {
                SolveProblemAt(X, Y, V);
                if (ChordStill) continue;
                SCOPED_TRACE(testing::Message() << X << ", " << Y << ", " << V);
                EXPECT_LE(CycloidTime, ChordTime * (1 + 1e-12));
                EXPECT_LE(BrokenTime, ChordTime * (1 + 1e-12) + 1e-10);
            }
}

TEST(FindMinimum, MonotoneAndConstantObjectives) {
    const struct {
        const char* What;
        RealFunction F;
        double Min, Max;
    } Cases[] = {
        {"increasing", Rising, BreakDepthFloor, BreakDepthFloor},
        {"decreasing", Falling, 10 - MinimumTolerance, 10},
        {"constant", Flat, BreakDepthFloor, BreakDepthFloor},
    };
    for (const auto& Case : Cases) {
        double p = FindMinimum(BreakDepthFloor, 10, Case.F);
        EXPECT_GE(p, Case.Min) << Case.What;
        EXPECT_LE(p, Case.Max) << Case.What;
    }
}

TEST(FindMinimum, NarrowBracketReturnsItsLowerEnd) {
    EXPECT_EQ(FindMinimum(2, 2 + 5e-7, Falling), 2);
}

} // namespace

namespace {

// Problems for the properties below: B below, level with and above A (raised to level), from rest
// and with a speed.
const double PropertyProblems[][3] = {{3, 3, 0},  {10, 1, 0},  {1, 10, 0}, {3, 0, 2}, {3, 3, 5},
                                      {10, 1, 5}, {6, 0.5, 8}, {2, -1, 3}, {4, 2, 20}};

// No corner depth, above B's depth or far below it, beats the one the search found.
TEST(BrokenTime, NoSampledCornerIsFaster) {
    for (const auto& P : PropertyProblems) {
        SCOPED_TRACE(testing::Message() << P[0] << ", " << P[1] << ", " << P[2]);
        SolveProblemAt(P[0], P[1], P[2]);
        const double Deepest = 20 * std::max({X1, Y1, 1.0});
        for (int K = 0; K <= 400; ++K) {
            const double Depth = BreakDepthFloor + Deepest * K / 400;
            EXPECT_LE(BrokenTime, BrokenLineTime(Depth) * (1 + 1e-12)) << Depth;
        }
    }
}

// Under a gravity g' the same curves come from the speed V0 sqrt(g'/g), and every time is
// sqrt(g/g') times as long; from a speed V0 the cusp stands V0^2 / (2 g') above A.
TEST(Gravity, ScalesEveryTimeBySquareRootOfItsRatio) {
    const double Earth = Gravity, Rolling = 5 * Gravity / 7;
    for (const auto& P : PropertyProblems) {
        SCOPED_TRACE(testing::Message() << P[0] << ", " << P[1] << ", " << P[2]);
        Gravity = Earth;
        SolveProblemAt(P[0], P[1], P[2]);
        SolveTautochrone();
        const double Shape[] = {ThetaStart, ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        const double Times[] = {CycloidTime, BrokenTime,        ChordTime,
                                ArcTime,     TautochroneTime(), HuygensCircleTime(1)};
        Gravity = Rolling;
        SolveProblemAt(P[0], P[1], P[2] * std::sqrt(Rolling / Earth));
        SolveTautochrone();
        const double NewShape[] = {ThetaStart, ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        const double NewTimes[] = {CycloidTime, BrokenTime,        ChordTime,
                                   ArcTime,     TautochroneTime(), HuygensCircleTime(1)};
        for (int I = 0; I < 6; ++I) {
            if (I < 5) {
                EXPECT_NEAR(NewShape[I], Shape[I], 1e-9 * (1 + Shape[I])) << I;
            }
            EXPECT_NEAR(NewTimes[I], Times[I] * std::sqrt(Earth / Rolling), 1e-9 * (1 + Times[I]))
                << I;
        }
        // The original speed under g': its cusp, and the energy at B.
        SolveProblemAt(P[0], P[1], P[2]);
        EXPECT_NEAR(SpeedHeight, P[2] * P[2] / (2 * Rolling), 1e-12 * (1 + SpeedHeight));
        if (X1 > 0 && P[2] > 0) {
            EXPECT_NEAR(CycloidY(0), -P[2] * P[2] / (2 * Rolling), 1e-9 * (1 + SpeedHeight));
            EXPECT_NEAR(CycloidMotion(0, CycloidTime).Speed,
                        std::sqrt(P[2] * P[2] + 2 * Rolling * Y1), 1e-9 * (1 + P[2]));
        }
    }
    ResetPhysics();
    EXPECT_EQ(Gravity, 9.81);
}

// A solid ball rolling without slipping goes as a body under 5/7 of g. From rest every time is
// sqrt(7/5) as long on the same curves; from V0 = 1 its fastest curve is the cycloid for 5/7 g,
// with its cusp 7 V0^2 / (10 g) above A, and the sliding body's cycloid is slower for it.
TEST(Gravity, RollingBallsTimesAndCurves) {
    const double Rolled = 5 * 9.81 / 7;
    const struct {
        double X, Y;
        double Cycloid, Broken, Chord, Arc; // 50-digit references
    } FromRest[] = {
        {3, 3, 1.194580223, 1.239029118, 1.308639838, 1.213157993},
        {9, 1, 2.338682207, 2.571287303, 4.837839300, 3.811294484},
    };
    for (const auto& C : FromRest) {
        SCOPED_TRACE(testing::Message() << C.X << ", " << C.Y);
        Gravity = 9.81;
        SolveProblemAt(C.X, C.Y, 0);
        const double Shape[] = {ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        const double Sliding = CycloidTime;
        Gravity = Rolled;
        SolveProblemAt(C.X, C.Y, 0);
        EXPECT_NEAR(CycloidTime, C.Cycloid, 1e-9);
        EXPECT_NEAR(BrokenTime, C.Broken, 1e-9);
        EXPECT_NEAR(ChordTime, C.Chord, 1e-9);
        EXPECT_NEAR(ArcTime, C.Arc, 1e-9);
        EXPECT_NEAR(CycloidTime / Sliding, 1.183215957, 1e-9);
        const double NewShape[] = {ThetaEnd, CycloidRadius, BreakDepth, ArcRadius};
        for (int I = 0; I < 4; ++I) EXPECT_NEAR(NewShape[I], Shape[I], 1e-9 * (1 + Shape[I])) << I;
    }
    // The sliding body's cycloid from V0 = 1, rolled: the time integral of ds / v along it, with
    // v^2 = V0^2 + 2 g' y, by Simpson's rule (the integrand is smooth, v > 0 at its cusp).
    Gravity = 9.81;
    SolveProblemAt(3, 3, 1);
    const int Steps = 4000;
    const double From = ThetaStart, Step = (ThetaEnd - ThetaStart) / Steps;
    double Sum = 0;
    for (int K = 0; K <= Steps; ++K) {
        const double Theta = From + K * Step;
        const double Ds = 2 * CycloidRadius * std::sin(Theta / 2);
        const double F = Ds / std::sqrt(1 + 2 * Rolled * CycloidY(Theta));
        Sum += (K == 0 || K == Steps ? 1 : K % 2 == 1 ? 4 : 2) * F;
    }
    EXPECT_NEAR(Sum * Step / 3, 1.056366610, 1e-9);
    Gravity = Rolled;
    SolveProblemAt(3, 3, 1);
    EXPECT_NEAR(SpeedHeight, 7.0 / (10 * 9.81), 1e-15);
    EXPECT_NEAR(CycloidTime, 1.056345578, 1e-9);
    EXPECT_NEAR(BreakDepth, 2.249521, 5e-7);
    EXPECT_NEAR(BrokenTime, 1.080250701, 1e-9);
    ResetPhysics();
}

} // namespace
