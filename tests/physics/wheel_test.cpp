#include <gtest/gtest.h>

#include <cmath>

#include "physics/physics.h"
#include "support/problem.h"

namespace {

// B = (3, 3) from rest under 9.81 m/s^2, to 50 digits: the wheel's radius, and where it touches
// its line when the tracing point reaches B and at half the descent time, with the point then.
constexpr double RadiusThreeThree = 1.7187511125952510108445497767890006549832174856223;
constexpr double ContactAtB = 4.1456468371935157858904167259291347917874320551684;
constexpr double ArrivalThreeThree = 1.0096045576854067507219554930383258855435146232529;
constexpr double ContactAtHalf = 2.0728234185967578929452083629645673958937160275842;
constexpr double PointAtHalfX = 0.46716882657116395366472031654928716808498536173789;
constexpr double PointAtHalfY = 1.1055800776021288009020662960398036624561853099572;

TEST(Wheel, ThreeThreeFromRestAgainstReferenceFigures) {
    SolveProblemAt(3, 3, 0);
    const WheelPlace Start = WheelAt(0);
    EXPECT_EQ(Start.LineY, 0); // the cusp is A itself
    EXPECT_NEAR(Start.ContactX, 0, 1e-15);
    EXPECT_NEAR(Start.PointX, 0, 1e-15);
    EXPECT_NEAR(Start.PointY, 0, 1e-15);
    EXPECT_NEAR(Start.CentreY, RadiusThreeThree, 1e-12);
    const WheelPlace Half = WheelAt(ArrivalThreeThree / 2);
    EXPECT_NEAR(Half.ContactX, ContactAtHalf, 1e-12);
    EXPECT_NEAR(Half.PointX, PointAtHalfX, 1e-12);
    EXPECT_NEAR(Half.PointY, PointAtHalfY, 1e-12);
    const WheelPlace End = WheelAt(CycloidArrival());
    EXPECT_NEAR(End.ContactX, ContactAtB, 1e-12);
    EXPECT_NEAR(End.PointX, 3, 1e-12);
    EXPECT_NEAR(End.PointY, 3, 1e-12);
}

// For every problem with a cycloid, from rest and with a start speed, sliding and rolling: the
// wheel hangs under the line through the cusp, its tracing point on its rim is the cycloid's body
// and comes to B as the race ends, it rolls without slipping (the contact moves by the radius
// times the angle the spoke turns) and the contact is the point it turns about (the tracing
// point moves across the line to it).
TEST(Wheel, RollsUnderTheCuspsLineWithItsPointOnTheBody) {
    const double Ends[][3] = {{3, 3, 0}, {9, 1, 0}, {1, 9, 0}, {3, 0, 0}, {3, 3, 5}, {10, 1, 5}};
    for (const double G : {EarthGravity, RollingGravityFactor * EarthGravity})
        for (const auto& End : Ends) {
            SCOPED_TRACE(testing::Message()
                         << End[0] << ", " << End[1] << ", " << End[2] << ", g " << G);
            Gravity = G;
            SolveProblemAt(End[0], End[1], End[2]);
            const double R = CycloidRadius, Scale = 1 + End[0] + End[1];
            const double Arrival = CycloidArrival();
            // The cusp, V0^2 / 2g above A with the g that moves the body.
            const WheelPlace Cusp = WheelAt(-ThetaStart * std::sqrt(R / G));
            EXPECT_NEAR(Cusp.LineY, -End[2] * End[2] / (2 * G), 1e-12 * Scale);
            EXPECT_NEAR(Cusp.PointX, Cusp.ContactX, 1e-9 * Scale);
            EXPECT_NEAR(Cusp.PointY, Cusp.LineY, 1e-9 * Scale);
            const WheelPlace AtB = WheelAt(Arrival);
            EXPECT_NEAR(AtB.PointX, End[0], 1e-9 * Scale);
            EXPECT_NEAR(AtB.PointY, End[1], 1e-9 * Scale);
            for (int K = 0; K <= 10; ++K) {
                const double T = Arrival * K / 10;
                const WheelPlace At = WheelAt(T);
                EXPECT_NEAR(At.CentreY - At.LineY, R, 1e-12 * Scale);
                EXPECT_NEAR(std::hypot(At.PointX - At.ContactX, At.PointY - At.CentreY), R,
                            1e-9 * Scale);
                const PathState Body = CycloidMotion(0, T);
                EXPECT_NEAR(At.PointX, Body.X, 1e-12 * Scale);
                EXPECT_NEAR(At.PointY, Body.Y, 1e-12 * Scale);
                const double Dt = Arrival * 1e-6;
                const WheelPlace Later = WheelAt(T + Dt), Earlier = WheelAt(T - Dt);
                const double Turned = std::remainder(
                    std::atan2(Later.PointX - Later.ContactX, Later.PointY - Later.CentreY) -
                        std::atan2(Earlier.PointX - Earlier.ContactX,
                                   Earlier.PointY - Earlier.CentreY),
                    2 * Pi);
                EXPECT_NEAR(Later.ContactX - Earlier.ContactX, R * Turned, 1e-9 * Scale);
                const double Vx = Later.PointX - Earlier.PointX, Vy = Later.PointY - Earlier.PointY;
                const double Rx = At.PointX - At.ContactX, Ry = At.PointY - At.LineY;
                // At the cusp itself the point stands on the contact, and the angle is undefined.
                if (std::hypot(Rx, Ry) > 1e-6 * R) {
                    EXPECT_NEAR(Vx * Rx + Vy * Ry, 0,
                                1e-9 * std::hypot(Vx, Vy) * std::hypot(Rx, Ry));
                }
            }
        }
    Gravity = EarthGravity;
}

} // namespace
