#include "physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Wherever a body is released on the arch, it reaches the lowest point at pi sqrt(R / g), as fast
// as its fall from where it was released allows, and never before.
TEST(Tautochrone, EveryBodyReachesTheLowestPointTogether) {
    for (const double Depth : {3.0, 0.01, 9.0, 999.999}) {
        Y1 = Depth;
        SolveTautochrone();
        const double R = Depth / 2, T = TautochroneTime();
        for (const double Release : {1.0, 0.8, 0.6, 0.4, 0.2}) {
            SCOPED_TRACE(testing::Message() << Depth << " m, released at " << Release);
            const PathState Start = TautochroneMotion(Release, 0),
                            AtL = TautochroneMotion(Release, T);
            EXPECT_NEAR(Start.Speed, 0, 1e-12);
            EXPECT_NEAR(AtL.X, Pi * R, 1e-7 * R);
            EXPECT_NEAR(AtL.Y, Depth, 1e-12 * R);
            double LastY = Start.Y;
            for (const double F : {0.1, 0.3, 0.6, 0.9}) {
                const PathState At = TautochroneMotion(Release, F * T);
                EXPECT_GT(At.Y, LastY) << F;
                EXPECT_LT(At.Y, Depth) << F;
                LastY = At.Y;
                EXPECT_NEAR(At.Speed, std::sqrt(2 * 9.81 * (At.Y - Start.Y)), 1e-9 * (1 + At.Speed))
                    << F;
            }
        }
    }
    Y1 = 3;
    SolveTautochrone();
    EXPECT_NEAR(TautochroneTime(), 1.2284599, 1e-7);
    EXPECT_NEAR(TautochroneFallTime(), 0.7820619, 1e-7);
}

} // namespace
