/*
 * Runs FindRoot on small functions whose roots are known, over brackets chosen to be awkward. The
 * table covers roots on an end or midpoint, brackets without a sign change and residuals near
 * underflow; an empty result means the bracket was refused. Separate tests cover a target other
 * than 0, a reversed bracket and a lambda with captures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics/physics.h"

namespace {

double SquareLessTwo(double t) {
    return t * t - 2;
}
double LessOne(double t) {
    return t - 1;
}
double Identity(double t) {
    return t;
}
double Cosine(double t) {
    return std::cos(t);
}
double NearPointThree(double t) {
    return t - 0.3;
}
// Residuals whose products underflow to 0.
double TinyCrossing(double t) {
    return 1e-200 * (t - 1.3);
}
// Both ends are positive, yet their product is 0, so a sign test by multiplying could not tell
// this from a crossing.
double TinyPositive(double t) {
    return 1e-200 * (t + 1);
}

// RootMin and RootMax are inclusive, so equal bounds demand that exact double; rejected rows leave
// them unread.
struct RootCase {
    const char* What;
    RealFunction F;
    double Low, High;
    bool Rejected;
    double RootMin, RootMax;
};

// In the cosine row the double Pi / 2 lies just below the true zero, so the residual there is a
// tiny positive number and the signs still differ.
const RootCase RootCases[] = {
    {"sqrt 2", SquareLessTwo, 1, 2, false, std::nextafter(std::sqrt(2.0), 0.0),
     std::nextafter(std::sqrt(2.0), 2.0)},
    {"first midpoint on the root", LessOne, 0, 2, false, 1, 1},
    {"upper end on the root", LessOne, 0, 1, false, 1, 1},
    {"lower end on the root", Identity, 0, 1, false, 0, 0},
    {"no sign change", LessOne, 2, 3, true, 0, 0},
    {"root at an inexact lower end", Cosine, Pi / 2, Pi, false, Pi / 2, Pi / 2 + 1e-15},
    {"narrow straddling bracket", NearPointThree, 0.2999997, 0.3000003, false, 0.3, 0.3},
    {"residuals below the square root of the smallest double", TinyCrossing, 1, 2, false,
     1.3 - 1e-15, 1.3 + 1e-15},
    {"tiny residuals of one sign", TinyPositive, 1, 2, true, 0, 0},
};

TEST(FindRoot, BracketsFromTheTable) {
    for (const RootCase& Case : RootCases) {
        SCOPED_TRACE(Case.What);
        const std::optional<double> Root = FindRoot(0, Case.Low, Case.High, Case.F);
        ASSERT_EQ(!Root, Case.Rejected);
        if (!Root) continue;
        EXPECT_GE(*Root, Case.RootMin);
        EXPECT_LE(*Root, Case.RootMax);
    }
}

TEST(FindRoot, SolvesForANonZeroTarget) {
    // Solves t * t - 2 = 7, so t = 3; the residuals at the ends are -9 and 7.
    const std::optional<double> Root = FindRoot(7, 0, 4, SquareLessTwo);
    ASSERT_TRUE(Root);
    EXPECT_NEAR(*Root, 3, 1e-15);
}

// The bracket may come either way round, and the function with its context.
TEST(FindRoot, ReversedBracketAndACapturingFunction) {
    const std::optional<double> Root = FindRoot(0, 0.3000004, 0.2999998, NearPointThree);
    ASSERT_TRUE(Root);
    EXPECT_NEAR(*Root, 0.3, 1e-16);
    const double Shift = 0.7;
    int Calls = 0;
    const std::optional<double> Shifted = FindRoot(0, 2, 0, [&](double t) {
        ++Calls;
        return t - Shift;
    });
    ASSERT_TRUE(Shifted);
    EXPECT_NEAR(*Shifted, Shift, 1e-15);
    // The captured counter bounds the work, so a search that stops narrowing at double precision
    // but keeps looping fails here.
    EXPECT_LT(Calls, 200);
}

} // namespace
