#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "physics/friction.h"
#include "support/problem.h"

namespace {

void SolveWithFriction(double X, double Y, double Mu) {
    ResetPhysics();
    Friction = Mu;
    SolveProblemAt(X, Y, 0);
    SolveFriction();
}

// Reference figures computed at 50 digits by two independent methods: the fastest curve, the
// chord and the best broken line, in seconds.
TEST(Friction, TimesMatchTheReferenceFigures) {
    const struct {
        double X, Y, Mu, Curve, Chord, Broken;
    } Cases[] = {
        {3, 3, 0.05, 1.032758605, 1.134734650, 1.071635234},
        {3, 3, 0.1, 1.057147695, 1.165829028, 1.097665953},
        {3, 3, 0.2, 1.110250176, 1.236548417, 1.155241688},
        {1, 3, 0.1, 0.8270654590, 0.8384583521, 0.8323837610},
        {9, 1, 0.05, 2.214581474, 5.513229554, 2.504559212},
        {9, 1, 0.1, 3.195659230, 12.92966939, 3.952581323},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.X << ", " << C.Y << ", mu " << C.Mu);
        SolveWithFriction(C.X, C.Y, C.Mu);
        ASSERT_TRUE(FrictionReachable);
        ASSERT_FALSE(FrictionCurveNever || FrictionChordNever || FrictionBrokenNever);
        EXPECT_NEAR(FrictionCurveTime, C.Curve, 1e-9);
        EXPECT_NEAR(FrictionChordTime, C.Chord, 1e-8);
        // The corner's search stops within MinimumTolerance; the time is flat there.
        EXPECT_NEAR(FrictionBrokenTime, C.Broken, 1e-9);
        // Friction costs every path time, and the cycloid is no longer the fastest.
        if (!FrictionCycloidNever) {
            EXPECT_GT(FrictionCycloidTime, FrictionCurveTime);
        }
        EXPECT_GT(FrictionCurveTime, CycloidTime);
    }
}

// Unreachable from rest exactly when Y1 <= mu X1: then no time is reported; near that limit the
// solver comes back with a time that keeps the curve ahead of the broken line, or with none.
TEST(Friction, ReachableOnlyAboveTheFrictionLine) {
    SolveWithFriction(9, 1, 0.2);
    EXPECT_FALSE(FrictionReachable);
    EXPECT_TRUE(FrictionCurveNever && FrictionChordNever && FrictionBrokenNever &&
                FrictionCycloidNever);
    for (double Mu : {0.05, 0.2, 1.0})
        for (double Excess : {1e-1, 1e-4, 1e-9, 1e-13, 0.0, -1e-12}) {
            SCOPED_TRACE(testing::Message() << "mu " << Mu << ", excess " << Excess);
            SolveWithFriction(9, 9 * Mu * (1 + Excess), Mu);
            EXPECT_EQ(FrictionReachable, Excess > 0);
            if (!FrictionReachable) {
                EXPECT_TRUE(FrictionCurveNever && FrictionBrokenNever);
            }
            if (!FrictionCurveNever) {
                EXPECT_TRUE(std::isfinite(FrictionCurveTime));
                EXPECT_EQ(FrictionCurvePoints.back().T, FrictionCurveTime);
                if (!FrictionBrokenNever) {
                    EXPECT_LT(FrictionCurveTime, FrictionBrokenTime);
                }
            }
        }
}

// Without friction every path is the frictionless one.
TEST(Friction, NoneGivesTheCycloidsTimes) {
    for (const auto& B : {PathPoint{3, 3}, PathPoint{9, 1}, PathPoint{1, 8}, PathPoint{6, 0.5}}) {
        SCOPED_TRACE(testing::Message() << B.X << ", " << B.Y);
        SolveWithFriction(B.X, B.Y, 0);
        EXPECT_NEAR(FrictionCurveTime, CycloidTime, 1e-11);
        EXPECT_NEAR(FrictionCycloidTime, CycloidTime, 1e-11);
        EXPECT_NEAR(FrictionChordTime, ChordTime, 1e-12);
        EXPECT_NEAR(FrictionBrokenTime, BrokenTime, 1e-10);
        EXPECT_NEAR(FrictionAlphaB, Pi / 2 - (ThetaEnd - ThetaStart) / 2, 1e-9);
    }
}

// The fastest curve's table as a polyline of its points.
std::vector<PathPoint> CurvePolyline() {
    std::vector<PathPoint> Points;
    Points.reserve(FrictionCurvePoints.size());
    for (const FrictionPoint& P : FrictionCurvePoints) Points.push_back({P.X, P.Y});
    return Points;
}

double PolylineTime(const std::vector<PathPoint>& Points) {
    return FrictionPolylineTime(Points.data(), static_cast<int>(Points.size()), Friction)
        .value_or(HUGE_VAL);
}

// Moves each corner in turn along x and along y, by golden-section searches within a share of its
// segments' lengths that narrows sweep by sweep, keeping only what is faster.
void Optimise(std::vector<PathPoint>& Points) {
    double Time = PolylineTime(Points);
    for (int Sweep = 0; Sweep < 40; ++Sweep)
        for (std::size_t I = 1; I + 1 < Points.size(); ++I)
            for (double PathPoint::*Coordinate : {&PathPoint::X, &PathPoint::Y}) {
                const double Reach =
                    std::min(
                        std::hypot(Points[I].X - Points[I - 1].X, Points[I].Y - Points[I - 1].Y),
                        std::hypot(Points[I + 1].X - Points[I].X, Points[I + 1].Y - Points[I].Y)) /
                    (2 + Sweep);
                const double Was = Points[I].*Coordinate;
                double Lo = Was - Reach, Hi = Was + Reach;
                for (int Step = 0; Step < 25; ++Step) {
                    const double A = Lo + (Hi - Lo) * 0.381966, B = Hi - (Hi - Lo) * 0.381966;
                    Points[I].*Coordinate = A;
                    const double TA = PolylineTime(Points);
                    Points[I].*Coordinate = B;
                    if (TA < PolylineTime(Points))
                        Hi = B;
                    else
                        Lo = A;
                }
                Points[I].*Coordinate = (Lo + Hi) / 2;
                const double Now = PolylineTime(Points);
                if (Now < Time)
                    Time = Now;
                else
                    Points[I].*Coordinate = Was;
            }
}

// Broken lines of 32 and 64 segments, their corners optimised from the curve's places, never beat
// the fastest curve and close in on it: 64 segments within 1e-4 s of it where B is not far and
// shallow.
TEST(Friction, NoOptimisedPolylineBeatsTheCurve) {
    // The gap shrinks as 1/n^2; on the long shallow (9, 1) 64 segments still miss by 2.2e-4 s.
    const double Cases[][4] = {{3, 3, 0.1, 1e-4}, {9, 1, 0.05, 3e-4}, {1, 3, 0.2, 1e-4}};
    for (const auto& C : Cases) {
        double Gap = HUGE_VAL;
        for (int Segments : {32, 64}) {
            SCOPED_TRACE(testing::Message()
                         << C[0] << ", " << C[1] << ", mu " << C[2] << ", " << Segments);
            SolveWithFriction(C[0], C[1], C[2]);
            // Corners at the curve's places at equal shares of its time, then moved freely.
            std::vector<PathPoint> Points(static_cast<std::size_t>(Segments) + 1);
            for (int I = 0; I <= Segments; ++I) {
                const PathState At = FrictionCurveMotion(0, FrictionCurveTime * I / Segments);
                Points[static_cast<std::size_t>(I)] = {At.X, At.Y};
            }
            Points.back() = {C[0], C[1]};
            Optimise(Points);
            const double Best = PolylineTime(Points);
            EXPECT_GT(Best, FrictionCurveTime);
            // Twice the segments, a quarter of the gap: the curve is their limit.
            EXPECT_LT(Best - FrictionCurveTime, Gap / 3.5);
            Gap = Best - FrictionCurveTime;
            if (Segments == 64) {
                EXPECT_LT(Gap, C[3]);
            }
        }
    }
}

// Bumps of either sign on the curve, small against its bend, make it slower: the curve's time as a
// polyline through its table against the same polyline bumped.
TEST(Friction, BumpsMakeTheCurveSlower) {
    SolveWithFriction(3, 3, 0.1);
    const std::vector<PathPoint> Curve = CurvePolyline();
    const double Plain = PolylineTime(Curve);
    EXPECT_NEAR(Plain, FrictionCurveTime, 1e-4);
    for (double Size : {-3e-3, -1e-3, 1e-3, 3e-3})
        for (double Waves : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << Size << " m, " << Waves);
            std::vector<PathPoint> Bumped = Curve;
            for (PathPoint& P : Bumped)
                P.Y += Size * std::sin(Waves * Pi * P.X / X1) * std::sin(Pi * P.X / X1);
            EXPECT_GT(PolylineTime(Bumped), Plain);
        }
}

// The modified cycloid x = R[(t - sin t) + mu (1 - cos t)], y = R[(1 - cos t) + mu (t + sin t)],
// the answer when the push that bends the way is left out, is slower under this model than the
// fastest curve: its reference figure, timed as a polyline of 40000 segments, whose corners lose
// what the curve's bend does.
TEST(Friction, TheModifiedCycloidIsSlowerThanTheFastestCurve) {
    SolveWithFriction(3, 3, 0.1);
    const double Mu = 0.1;
    const auto X = [Mu](double T) { return (T - std::sin(T)) + Mu * (1 - std::cos(T)); };
    const auto Y = [Mu](double T) { return (1 - std::cos(T)) + Mu * (T + std::sin(T)); };
    // B = (3, 3): y = x at the end, between the cusp and the lowest point.
    double Low = 1e-3, High = Pi;
    for (int Step = 0; Step < 100; ++Step) {
        const double Mid = (Low + High) / 2;
        (Y(Mid) > X(Mid) ? Low : High) = Mid;
    }
    const double End = Low, R = 3 / X(End);
    const int Segments = 40000;
    std::vector<PathPoint> Points(Segments + 1);
    for (int I = 0; I <= Segments; ++I) {
        const double T = End * I / Segments;
        Points[static_cast<std::size_t>(I)] = {R * X(T), R * Y(T)};
    }
    const double Time = PolylineTime(Points);
    EXPECT_NEAR(Time, 1.058208609, 2e-8);
    EXPECT_GT(Time, FrictionCurveTime + 1e-3);
}

// The body's motion m dv/dt = m g sin(alpha) - mu N, N = m (g cos(alpha) + v^2 kappa), integrated
// in time by RK4 along the curve given as alpha(s) through dalpha/ds, to where alpha reaches End.
// It leaves the vertical start as a free fall, nothing pressing there: s = g t^2 / 2 on a curve
// with s = Bend (pi/2 - alpha)^2 / 2 next to A.
struct TimeDomain {
    double Time, Speed;
};
template <typename Turning>
TimeDomain IntegrateInTime(double End, double Bend, const Turning& AlphaRate) {
    double Tau = 1e-6, Alpha = Pi / 2 - Tau * std::sqrt(Gravity / Bend), V = Gravity * Tau;
    const double Step = 2e-5;
    auto Rate = [&AlphaRate](double A, double Speed, double& DA, double& DV) {
        const double Turn = AlphaRate(A); // dalpha/ds, negative: kappa = -Turn
        DA = Turn * Speed;
        DV = Gravity * std::sin(A) - Friction * (Gravity * std::cos(A) - Speed * Speed * Turn);
    };
    for (;;) {
        double A1, V1, A2, V2, A3, V3, A4, V4;
        Rate(Alpha, V, A1, V1);
        Rate(Alpha + Step / 2 * A1, V + Step / 2 * V1, A2, V2);
        Rate(Alpha + Step / 2 * A2, V + Step / 2 * V2, A3, V3);
        Rate(Alpha + Step * A3, V + Step * V3, A4, V4);
        const double Next = Alpha + Step / 6 * (A1 + 2 * A2 + 2 * A3 + A4);
        if (Next <= End) {
            // The last part of a step, linearly in alpha.
            const double Share = (Alpha - End) / (Alpha - Next);
            return {Tau + Share * Step, V + Share * Step / 6 * (V1 + 2 * V2 + 2 * V3 + V4)};
        }
        Alpha = Next;
        V += Step / 6 * (V1 + 2 * V2 + 2 * V3 + V4);
        Tau += Step;
    }
}

TEST(Friction, TimeDomainMotionAgreesWithTheEnergyIdentity) {
    for (double Mu : {0.05, 0.2}) {
        SCOPED_TRACE(testing::Message() << "mu " << Mu);
        SolveWithFriction(3, 3, Mu);
        // The fastest curve: ds/dalpha = -(C^2/g) cos(alpha) m / k^3.
        const double Beta = std::atan(Mu), AB = FrictionAlphaB, C = FrictionScale;
        const double Start = std::cos(AB) * std::cos(Beta);
        const TimeDomain Curve =
            IntegrateInTime(AB, C * C / Gravity / (Start * Start), [=](double A) {
                const double Cross = 2 * std::sin(Beta) * std::cos(A) * std::sin(AB - A);
                const double K = std::cos(AB) * std::cos(Beta) + Cross,
                             M = std::cos(AB) * std::cos(Beta) - Cross;
                return -Gravity * K * K * K / (C * C * std::cos(A) * M);
            });
        EXPECT_NEAR(Curve.Time, FrictionCurveTime, 1e-6);
        EXPECT_NEAR(Curve.Speed, C / std::cos(Beta), 1e-5);
        EXPECT_NEAR(FrictionCurveMotion(0, FrictionCurveTime).Speed, C / std::cos(Beta), 1e-9);
        // The frictionless cycloid: s = 4 R (1 - sin alpha) from its cusp.
        const double R = CycloidRadius;
        const TimeDomain Cycloid = IntegrateInTime(
            Pi / 2 - ThetaEnd / 2, 4 * R, [R](double A) { return -1 / (4 * R * std::cos(A)); });
        EXPECT_NEAR(Cycloid.Time, FrictionCycloidTime, 1e-6);
        EXPECT_NEAR(Cycloid.Speed, FrictionCycloidMotion(0, FrictionCycloidTime).Speed, 1e-5);
    }
}

// Each law of motion leaves A at rest, keeps to its path and is at B at its time.
TEST(Friction, MotionsEndAtBAtTheirTimes) {
    SolveWithFriction(6, 2, 0.1);
    const struct {
        MotionLaw Law;
        double Time;
        bool Never;
    } Laws[] = {{FrictionCurveMotion, FrictionCurveTime, FrictionCurveNever},
                {FrictionCycloidMotion, FrictionCycloidTime, FrictionCycloidNever},
                {FrictionBrokenMotion, FrictionBrokenTime, FrictionBrokenNever},
                {FrictionChordMotion, FrictionChordTime, FrictionChordNever}};
    for (const auto& L : Laws) {
        ASSERT_FALSE(L.Never);
        const PathState AtA = L.Law(0, 0), AtB = L.Law(0, L.Time), Later = L.Law(0, 2 * L.Time);
        EXPECT_EQ(AtA.Speed, 0);
        EXPECT_NEAR(AtA.X, 0, 1e-12);
        EXPECT_NEAR(AtB.X, X1, 1e-9);
        EXPECT_NEAR(AtB.Y, Y1, 1e-9);
        EXPECT_EQ(Later.X, AtB.X);
        // Halfway in time it has gone on its way, below A and short of B.
        const PathState Half = L.Law(0, L.Time / 2);
        EXPECT_GT(Half.Y, 0);
        EXPECT_LT(Half.X, X1);
        EXPECT_GT(Half.Speed, 0);
    }
}

} // namespace
