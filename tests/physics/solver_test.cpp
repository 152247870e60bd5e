#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "physics/physics.h"

namespace {

// Values as quoted, to four or five digits; nullptr where none is quoted.
struct SolverCase {
    // B's place, with A at the origin and Y growing downwards, and the speed at A.
    double X, Y, V;
    const char *ThetaStart, *ThetaEnd, *Radius, *ShiftX;
};

const SolverCase SolverCases[] = {
    {3, 3, 0, "0", "2.4120", "1.7188", "0"},
    {10, 1, 0, "0", "5.1198", "1.6562", "0"},
    {1, 10, 0, "0", "0.2991", "225.2", "0"},
    {3, 3, 5, "0.97487", "2.0620", "2.9044", "-0.42764"},
    {10, 1, 5, "1.2293", "4.5242", "1.9159", "-0.54991"},
    {3, 0, 5, "2.1527", "4.1304", "0.82226", "-1.0832"},
    {10, 0, 1, "0.25365", "6.0295", nullptr, nullptr},
};

// Agreement to half a unit in the last quoted digit.
void ExpectQuoted(double Actual, const char* Quoted, const char* What) {
    if (!Quoted) return;
    // The digits after the point set the tolerance, trailing zeros included: "2.4120" has four, so
    // 0.00005, and "225.2" has one, so 0.05.
    const char* Point = std::strchr(Quoted, '.');
    int Decimals = Point ? static_cast<int>(std::strlen(Point + 1)) : 0;
    EXPECT_NEAR(Actual, std::strtod(Quoted, nullptr), 0.5 * std::pow(10.0, -Decimals)) << What;
}

TEST(SolveCycloid, CasesFromTheTable) {
    for (const SolverCase& Case : SolverCases) {
        SCOPED_TRACE(testing::Message() << Case.X << ", " << Case.Y << ", " << Case.V);
        X1 = Case.X;
        Y1 = Case.Y;
        V0 = Case.V;
        SolveCycloid();
        // Exact equality relies on the solver rounding as this expression does; another grouping
        // could differ in the last bit.
        EXPECT_EQ(SpeedHeight, Case.V * Case.V / 2 / 9.81);
        ExpectQuoted(ThetaStart, Case.ThetaStart, "ThetaStart");
        ExpectQuoted(ThetaEnd, Case.ThetaEnd, "ThetaEnd");
        ExpectQuoted(CycloidRadius, Case.Radius, "CycloidRadius");
        ExpectQuoted(CycloidShiftX, Case.ShiftX, "CycloidShiftX");
        // Whichever bracket and branch held the root, the arc runs from A to B.
        EXPECT_NEAR(CycloidX(ThetaStart), 0, 1e-12);
        EXPECT_NEAR(CycloidY(ThetaStart), 0, 1e-12);
        EXPECT_NEAR(CycloidX(ThetaEnd), Case.X, 1e-12);
        EXPECT_NEAR(CycloidY(ThetaEnd), Case.Y, 1e-12);
    }
}

// B above A is solved as level with it; the problem itself is ClampProblem's to change.
TEST(SolveCycloid, LevelEndFromRestIsOneFullArch) {
    X1 = 3;
    Y1 = -1;
    V0 = 0;
    SolveCycloid();
    EXPECT_EQ(Y1, -1);
    EXPECT_EQ(ThetaStart, 0);
    EXPECT_EQ(ThetaEnd, 2 * Pi);
    EXPECT_EQ(CycloidRadius, 3 / (2 * Pi));
    EXPECT_EQ(CycloidShiftX, 0);
}

TEST(SolveCycloid, VerticalDropUpdatesOnlyTheSpeedHeight) {
    X1 = 3;
    Y1 = 3;
    V0 = 5;
    SolveCycloid();
    double Kept[] = {CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd};
    X1 = -2;
    Y1 = 2;
    V0 = 7;
    SolveCycloid();
    EXPECT_EQ(X1, -2);
    EXPECT_EQ(SpeedHeight, 49.0 / 2 / 9.81);
    double Now[] = {CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Now[i], Kept[i]) << i;
    ClampProblem();
    EXPECT_EQ(X1, 0);
    EXPECT_EQ(Y1, 2);
}

TEST(SolveCycloid, NegativeSpeedGivesTheSameCycloid) {
    X1 = 3;
    Y1 = 3;
    V0 = 5;
    SolveCycloid();
    double Forward[] = {SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd};
    V0 = -5;
    SolveCycloid();
    double Backward[] = {SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Backward[i], Forward[i]) << i;
}

// A speed whose cusp height underflows is a start from rest, with no division by it.
TEST(SolveCycloid, SpeedTooSmallToLiftTheCuspIsAStartFromRest) {
    X1 = 3;
    Y1 = 3;
    // Squared this is 1e-340, below the smallest double, about 4.9e-324, so the height becomes
    // exactly 0.
    V0 = 1e-170;
    SolveCycloid();
    EXPECT_EQ(SpeedHeight, 0);
    EXPECT_EQ(ThetaStart, 0);
    EXPECT_EQ(CycloidShiftX, 0);
    ExpectQuoted(ThetaEnd, "2.4120", "ThetaEnd");
    ExpectQuoted(CycloidRadius, "1.7188", "CycloidRadius");
}

} // namespace
