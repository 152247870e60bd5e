#include "app/paths.h"
#include "physics/friction.h"
#include "physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every path's ball reaches B at the time its read-out shows, and wherever it is it goes as fast
// as its depth allows: v^2 = V0^2 + 2 g y, whatever the path.
TEST(Paths, EachBallIsAtBAtItsTimeAndAsFastAsItsDepthAllows) {
    const double Problems[][3] = {{3, 3, 0},   {9, 1, 0},   {6, 1.5, 2},   {1, 9, 0},
                                  {0.5, 9, 1}, {3, 0, 2},   {9, 1, 5},     {0.01, 0.02, 0},
                                  {40, 3, 0},  {2, 8, 0.5}, {999, 999, 25}};
    for (const auto& P : Problems) {
        X1 = P[0];
        Y1 = P[1];
        V0 = P[2];
        SolveProblem(10);
        for (int I = 0; I < PathCount; ++I) {
            const PathRow& Row = Paths[I];
            SCOPED_TRACE(testing::Message()
                         << Row.Label[English] << " to (" << X1 << ", " << Y1 << "), V0 = " << V0);
            if ((Row.Never != nullptr && *Row.Never) || Row.WithFriction) continue;
            const double T = *Row.Time, Scale = std::hypot(X1, Y1);
            const PathState AtB = Row.Ball.Motion(Row.Ball.Release, T);
            EXPECT_NEAR(AtB.X, X1, 1e-7 * Scale);
            EXPECT_NEAR(AtB.Y, Y1, 1e-7 * Scale);
            for (const double F : {0.0, 0.05, 0.3, 0.5, 0.77, 1.0}) {
                const PathState At = Row.Ball.Motion(Row.Ball.Release, F * T);
                const double Energy = std::sqrt(V0 * V0 + 2 * 9.81 * At.Y);
                EXPECT_NEAR(At.Speed, Energy, 1e-7 * (1 + Energy)) << F;
            }
        }
    }
}

// Under friction from rest each row's ball that arrives is at B at its time, slower than its
// depth allows without friction; one that never arrives comes to rest and stays.
TEST(Paths, UnderFrictionEachBallArrivesSlowerThanEnergyAllowsOrStops) {
    const double Problems[][3] = {{3, 3, 0.1}, {9, 1, 0.1}, {9, 1, 0.2}, {1, 9, 1}, {40, 3, 0.05}};
    for (const auto& P : Problems) {
        ResetPhysics();
        X1 = P[0];
        Y1 = P[1];
        Friction = P[2];
        SolveProblem(10);
        SolveFriction();
        for (int I = 0; I < PathCount; ++I) {
            const PathRow& Row = Paths[I];
            if (!Row.WithFriction) continue;
            SCOPED_TRACE(testing::Message() << Row.Label[English] << " to (" << X1 << ", " << Y1
                                            << "), mu = " << Friction);
            const bool Never = *Row.Never;
            const double T = Never ? FrictionRaceTime() : *Row.Time, Scale = std::hypot(X1, Y1);
            const PathState AtEnd = Row.Ball.Motion(0, T), Later = Row.Ball.Motion(0, 2 * T + 1);
            if (!Never) {
                EXPECT_NEAR(AtEnd.X, X1, 1e-7 * Scale);
                EXPECT_NEAR(AtEnd.Y, Y1, 1e-7 * Scale);
            } else {
                EXPECT_EQ(Later.Speed, 0);
            }
            EXPECT_EQ(Later.X, AtEnd.X);
            for (const double F : {0.05, 0.3, 0.5, 0.77, 1.0}) {
                const PathState At = Row.Ball.Motion(0, F * T);
                EXPECT_LT(At.Speed, std::sqrt(2 * 9.81 * At.Y) + 1e-12) << F;
            }
        }
    }
    ResetPhysics();
}

// From rest towards a level B the bodies of the chord and of the arc, the level chord then, never
// leave A: their times read never. The cycloid and the broken line dip below and always arrive.
TEST(Paths, FromRestToALevelBOnlyTheChordAndTheArcNeverArrive) {
    X1 = 3;
    Y1 = 0;
    V0 = 0;
    SolveProblem(10);
    int Never = 0;
    for (int I = 0; I < PathCount; ++I) {
        const PathRow& Row = Paths[I];
        if (Row.WithFriction) continue;
        if (Row.Never == nullptr || !*Row.Never) {
            EXPECT_GT(*Row.Time, 0) << Row.Label[English];
            continue;
        }
        ++Never;
        const PathState At = Row.Ball.Motion(0, 5);
        EXPECT_EQ(At.X, 0) << Row.Label[English];
        EXPECT_EQ(At.Speed, 0) << Row.Label[English];
    }
    // The chord, the arc, and a drawn path with no corners yet, which is the chord.
    EXPECT_EQ(Never, 3);
}

} // namespace
