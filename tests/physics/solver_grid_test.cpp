#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "physics/physics.h"

namespace {

using Long = long double;

constexpr Long LongPi = 3.141592653589793238462643383279502884L;

Long OneMinusCosL(Long t) {
    Long s = std::sin(t / 2);
    return 2 * s * s;
}

Long ThetaMinusSinL(Long t) {
    if (std::fabs(t) >= 0.5L) return t - std::sin(t);
    Long Term = t * t * t / 6, Sum = 0;
    for (int k = 1; k < 12; ++k) {
        Sum += Term;
        Term *= -t * t / ((2 * k + 2) * (2 * k + 3));
    }
    return Sum;
}

// X of B, in extended precision, for the cycloid the solver picks when its sought parameter
// (ThetaEnd from rest, ThetaStart otherwise) equals Theta, on the branch its result lies on.
Long SpanAt(Long Theta) {
    Long h = SpeedHeight;
    if (h == 0) {
        if (Theta <= 0) return 0;
        if (Theta >= 2 * LongPi) return std::numeric_limits<Long>::infinity();
        return Y1 * ThetaMinusSinL(Theta) / OneMinusCosL(Theta);
    }
    bool Level = Y1 == 0;
    bool Rising = !Level && ThetaEnd > Pi;
    if (Theta <= 0) return !Level && !Rising ? 0 : std::numeric_limits<Long>::infinity();
    if (Theta >= LongPi) return 0;
    Long R = h / OneMinusCosL(Theta);
    Long ThetaB;
    if (Level) {
        ThetaB = 2 * LongPi - Theta;
    } else {
        Long Sin2 = std::sin(Theta / 2) * std::sin(Theta / 2);
        Long Above = std::cos(Theta / 2) * std::cos(Theta / 2) - Y1 / h * Sin2;
        Long Angle =
            Above <= 0 ? LongPi : 2 * std::atan2(std::sqrt(Sin2 + Y1 / h * Sin2), std::sqrt(Above));
        ThetaB = Rising ? 2 * LongPi - Angle : Angle;
    }
    return R * (ThetaMinusSinL(ThetaB) - ThetaMinusSinL(Theta));
}

struct Problem {
    double X, Y, V;
};

std::vector<double> LogGrid(double From, double To, int PerDecade) {
    std::vector<double> Values;
    int Steps = static_cast<int>(std::lround(std::log10(To / From) * PerDecade));
    for (int i = 0; i <= Steps; ++i) Values.push_back(From * std::pow(10.0, double(i) / PerDecade));
    return Values;
}

// Every invariant the Draw command relies on, for the B and V0 of P.
void CheckSolved(const Problem& P) {
    X1 = P.X;
    Y1 = P.Y;
    V0 = P.V;
    SolveProblem(0);
    SCOPED_TRACE(testing::Message() << "X1 = " << P.X << ", Y1 = " << P.Y << ", V0 = " << P.V);

    for (double Value : {SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd})
        ASSERT_TRUE(std::isfinite(Value));
    ASSERT_GT(CycloidRadius, 0);
    ASSERT_GE(ThetaStart, 0);
    ASSERT_LT(ThetaStart, ThetaEnd);
    ASSERT_LE(ThetaEnd, 2 * Pi);

    double h = SpeedHeight, R = CycloidRadius;
    // Rounding of the depths themselves, and of ThetaEnd where the depth still changes with it.
    double Scale = std::max({X1, Y1, h});
    double RoundY = 16 * DBL_EPSILON * (Y1 + h + R * std::fabs(std::sin(ThetaEnd)) * ThetaEnd);
    EXPECT_NEAR(CycloidX(ThetaStart), 0, 16 * DBL_EPSILON * Scale);
    EXPECT_NEAR(CycloidY(ThetaStart), 0, 16 * DBL_EPSILON * (h + R * ThetaStart));
    EXPECT_NEAR(CycloidY(ThetaEnd), Y1, RoundY);

    // B's x lies within what moving the sought parameter by the root tolerance could change.
    double Sought = h == 0 ? ThetaEnd : ThetaStart;
    constexpr double Step = 1.0000001e-6;
    Long Reach =
        std::max(std::fabs(SpanAt(Sought - Step) - X1), std::fabs(SpanAt(Sought + Step) - X1));
    EXPECT_LE(std::fabs(CycloidX(ThetaEnd) - X1), Reach + 16 * DBL_EPSILON * Scale);

    ASSERT_TRUE(std::isfinite(CycloidTime));
    EXPECT_GT(CycloidTime, 0);
    // The brachistochrone is the fastest path; ThetaStart and ThetaEnd carry their arc to ulps of
    // themselves, which for a short arc far from the cusp is more than the two times differ by.
    double ArcRounding = 8 * DBL_EPSILON * (ThetaEnd + 1) / (ThetaEnd - ThetaStart);
    EXPECT_LE(CycloidTime, BrokenTime * (1 + 1e-12 + ArcRounding));
}

TEST(SolverGrid, EveryReachableEndPointGivesAFiniteCycloidThroughAAndB) {
    std::vector<double> Coordinates = LogGrid(1e-6, 1e6, 2);
    std::vector<double> Depths = Coordinates;
    Depths.push_back(0);
    std::vector<double> Speeds = {0, 1e-6, 1e-3};
    for (double V : LogGrid(0.1, 1000, 2)) Speeds.push_back(V);
    for (double X : Coordinates)
        for (double Y : Depths)
            for (double V : Speeds) CheckSolved({X, Y, V});
}

struct DegenerateCase {
    const char* What;
    Problem P;
    double ThetaStart, ThetaEnd;
};

// End points whose sought parameter lies beyond the last bracket of its sequence, or whose
// arc is barely resolved; the expected angles are the limits the geometry tends to.
const DegenerateCase DegenerateCases[] = {
    {"from rest, B straight below A: theta -> 3 X1/Y1", {1e-6, 1e6, 0}, 0, 3e-12},
    {"from rest, key-step residue in X1", {2.8e-17, 1, 0}, 0, 8.4e-17},
    {"from rest, B level with the far cusp: 2 pi - theta -> sqrt(4 pi Y1/X1)",
     {3, 1e-17, 0},
     0,
     2 * Pi - std::sqrt(4 * Pi * 1e-17 / 3)},
    {"cusp height below 1e-13 of the drop: first brackets narrower than the tolerance",
     {3.1622776601683795, 1, 1e-6},
     3.9911e-7,
     4.1148},
    {"A next to the cusp, B before the lowest point", {3, 3, 1e-9}, 2.4353e-10, 2.4120},
    {"A next to the cusp, B beyond the lowest point", {1e6, 1e-6, 1e-9}, 8.0030e-13, 6.2832},
    {"root in the last bracket of the first search", {1.13e-6, 1, 2.4}, 1.3998e-6, 2.9383e-6},
    {"level, A next to the cusp",
     {1e6, 0, 1e-5},
     std::sqrt(4 * Pi * 1e-10 / 2 / 9.81 / 1e6),
     2 * Pi},
    {"level, A and B next to the lowest point",
     {1e-9, 0, 1000},
     Pi - 1e-9 * 9.81 / 1e6,
     Pi + 1e-9 * 9.81 / 1e6},
    {"B within an ulp of A", {1e-17, 1e-17, 1000}, 1.5693, 1.5693},
    {"subnormal cusp height: a start from rest", {3, 3, 1e-160}, 0, 2.4120},
};

TEST(SolverGrid, DegenerateEndPoints) {
    for (const DegenerateCase& Case : DegenerateCases) {
        SCOPED_TRACE(Case.What);
        CheckSolved(Case.P);
        EXPECT_NEAR(ThetaStart, Case.ThetaStart, 1e-4 * Case.ThetaStart);
        EXPECT_NEAR(ThetaEnd, Case.ThetaEnd, 1e-4 * Case.ThetaEnd);
    }
}

// Whatever the previous solve left, a degenerate end point gets the same cycloid.
TEST(SolverGrid, ResultDoesNotDependOnThePreviousSolve) {
    const Problem Before[] = {{3, 0, 0}, {3, 3, 5}, {10, 1, 5}, {3, 0, 5}};
    for (const DegenerateCase& Case : DegenerateCases) {
        SCOPED_TRACE(Case.What);
        double First[5] = {};
        for (int i = 0; i < 4; ++i) {
            CheckSolved(Before[i]);
            CheckSolved(Case.P);
            double State[5] = {SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd};
            for (int k = 0; k < 5; ++k) {
                if (i == 0) First[k] = State[k];
                EXPECT_EQ(State[k], First[k]) << k;
            }
        }
    }
}

} // namespace
