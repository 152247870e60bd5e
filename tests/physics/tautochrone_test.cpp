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

// Huygens' circle of radius 4 R through the arch's lowest point, at depth 3 m: from the arch's
// five release heights its balls take the times below (computed to 50 digits), one after another,
// the highest last, every one longer than the arch's.
TEST(HuygensCircle, TimesFromTheArchsHeights) {
    Y1 = 3;
    SolveTautochrone();
    EXPECT_DOUBLE_EQ(HuygensCircleRadius(), 6);
    EXPECT_NEAR(TautochroneTime(), 1.228459939, 1e-9);
    const struct {
        double Release, Height, Time;
    } Cases[] = {{1.0, 3, 1.318361104},
                 {0.8, 1.92, 1.282581390},
                 {0.6, 1.08, 1.257593538},
                 {0.4, 0.48, 1.241028863},
                 {0.2, 0.12, 1.231548485}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Release);
        EXPECT_NEAR(HuygensCircleHeight(C.Release), C.Height, 1e-12);
        EXPECT_NEAR(HuygensCircleTime(C.Release), C.Time, 1e-9);
    }
}

// The pendulum's quarter period grows with its swing, and for small swings tends to the arch's
// time: K(k) = pi / 2 (1 + k^2 / 4 + ...), so the excess falls as the height, h / 8a of the time.
TEST(HuygensCircle, TimesGrowWithTheHeightAndTendToTheArchs) {
    Y1 = 3;
    SolveTautochrone();
    const double A = HuygensCircleRadius(), Small = TautochroneTime();
    double Last = CircleDescentTime(A, 0);
    EXPECT_NEAR(Last, Small, 1e-15);
    for (int K = 1; K < 60; ++K) {
        const double Time = CircleDescentTime(A, 2 * A * K / 60.0);
        EXPECT_GT(Time, Last) << K;
        Last = Time;
    }
    for (const double H : {1e-2, 1e-4, 1e-6}) {
        const double Excess = CircleDescentTime(A, H) / Small - 1;
        EXPECT_NEAR(Excess, H / (8 * A), 0.01 * H / (8 * A)) << H;
    }
}

// The law keeps its ball on the circle with the speed its drop gives, and brings it to L at its
// time and not before; integrating phi'' = -(g / a) sin phi step by step agrees with both.
TEST(HuygensCircle, MotionKeepsEnergyAndMatchesAnIntegration) {
    for (const double Depth : {3.0, 0.05, 636.619}) {
        Y1 = Depth;
        SolveTautochrone();
        const double A = HuygensCircleRadius(), Lx = Pi * Depth / 2, Cy = Depth - A;
        for (const double Release : {1.0, 0.6, 0.2}) {
            SCOPED_TRACE(testing::Message() << Depth << " m, released at " << Release);
            const double Time = HuygensCircleTime(Release);
            const PathState Start = HuygensCircleMotion(Release, 0);
            EXPECT_NEAR(Depth - Start.Y, HuygensCircleHeight(Release), 1e-12 * A);
            EXPECT_GT(Start.X, Lx);
            EXPECT_NEAR(Start.Speed, 0, 1e-12);
            // Fourth-order Runge-Kutta in phi, from rest at phi0.
            const double Phi0 = std::acos(1 - HuygensCircleHeight(Release) / A);
            const double W2 = 9.81 / A;
            const int Steps = 20000;
            const double H = Time / Steps;
            double Phi = Phi0, Rate = 0;
            for (int I = 1; I <= Steps; ++I) {
                const auto Acc = [&](double P) { return -W2 * std::sin(P); };
                const double K1 = Rate, L1 = Acc(Phi);
                const double K2 = Rate + H / 2 * L1, L2 = Acc(Phi + H / 2 * K1);
                const double K3 = Rate + H / 2 * L2, L3 = Acc(Phi + H / 2 * K2);
                const double K4 = Rate + H * L3, L4 = Acc(Phi + H * K3);
                Phi += H / 6 * (K1 + 2 * K2 + 2 * K3 + K4);
                Rate += H / 6 * (L1 + 2 * L2 + 2 * L3 + L4);
                if (I % 4000 != 0) continue;
                const PathState At = HuygensCircleMotion(Release, I * H);
                EXPECT_NEAR(At.X, Lx + A * std::sin(Phi), 1e-9 * A) << I;
                EXPECT_NEAR(At.Y, Depth - A * (1 - std::cos(Phi)), 1e-9 * A) << I;
                EXPECT_NEAR(At.Speed, -A * Rate, 1e-9 * (1 + At.Speed)) << I;
            }
            // The integration's last step ends at the lowest point.
            EXPECT_NEAR(Phi, 0, 1e-9);
            for (const double F : {0.1, 0.5, 0.9, 0.999}) {
                const PathState At = HuygensCircleMotion(Release, F * Time);
                EXPECT_NEAR(std::hypot(At.X - Lx, At.Y - Cy), A, 1e-12 * A) << F;
                EXPECT_LT(At.Y, Depth) << F;
                EXPECT_NEAR(At.Speed, std::sqrt(2 * 9.81 * (At.Y - Start.Y)),
                            1e-9 * std::sqrt(9.81 * A))
                    << F;
            }
            const PathState AtL = HuygensCircleMotion(Release, Time),
                            After = HuygensCircleMotion(Release, 2 * Time);
            EXPECT_DOUBLE_EQ(AtL.X, Lx);
            EXPECT_DOUBLE_EQ(After.Y, Depth);
            EXPECT_NEAR(AtL.Speed, std::sqrt(2 * 9.81 * HuygensCircleHeight(Release)), 1e-12 * A);
            EXPECT_NEAR(HuygensCircleMotion(Release, Time * (1 - 1e-9)).Y, Depth, 1e-6 * A);
        }
    }
}

} // namespace
