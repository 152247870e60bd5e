#include "physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void Solve(double X, double Y, double Speed, int Layers) {
    ResetPhysics();
    X1 = X;
    Y1 = Y;
    V0 = Speed;
    SolveProblem(10);
    SolveRay(Layers);
}

// The least time over the crossing points themselves, by Newton's method on the tridiagonal
// Hessian of a convex sum, for a ray from A down through Depth layers of thickness Y1 / Layers and
// up again to B's level: no Snell's law, only the layers' mean speeds.
double LeastTimeOverCrossings(int Layers, int Depth) {
    const double D = Y1 / Layers;
    const auto Boundary = [D](int K) { return std::sqrt(V0 * V0 + 2 * 9.81 * K * D); };
    std::vector<double> V;
    V.reserve(static_cast<std::size_t>(2 * Depth - Layers));
    for (int K = 0; K < Depth; ++K) V.push_back((Boundary(K) + Boundary(K + 1)) / 2);
    for (int K = Depth - 1; K >= Layers; --K) V.push_back(V[static_cast<std::size_t>(K)]);
    const std::size_t S = V.size();
    std::vector<double> X(S + 1);
    for (std::size_t J = 0; J <= S; ++J)
        X[J] = X1 * static_cast<double>(J) / static_cast<double>(S);
    const auto Time = [&](const std::vector<double>& At) {
        double T = 0;
        for (std::size_t I = 0; I < S; ++I) T += std::hypot(D, At[I + 1] - At[I]) / V[I];
        return T;
    };
    double T = Time(X);
    for (int Pass = 0; Pass < 200; ++Pass) {
        std::vector<double> F1(S), F2(S);
        for (std::size_t I = 0; I < S; ++I) {
            const double Dx = X[I + 1] - X[I], L = std::hypot(D, Dx);
            F1[I] = Dx / (V[I] * L);
            F2[I] = D * D / (V[I] * L * L * L);
        }
        // Thomas's algorithm on H Step = -gradient over the inner points 1 .. S - 1.
        std::vector<double> Diag(S), Rhs(S), Step(S + 1, 0);
        for (std::size_t J = 1; J < S; ++J) {
            Diag[J] = F2[J - 1] + F2[J];
            Rhs[J] = F1[J] - F1[J - 1];
            if (J > 1) {
                const double M = -F2[J - 1] / Diag[J - 1];
                Diag[J] -= M * -F2[J - 1];
                Rhs[J] -= M * Rhs[J - 1];
            }
        }
        for (std::size_t J = S - 1; J >= 1; --J)
            Step[J] = (Rhs[J] + F2[J] * (J + 1 < S ? Step[J + 1] : 0)) / Diag[J];
        // Halved until it does not lengthen the time, at most 40 times.
        std::vector<double> Next(X);
        double Scale = 1;
        for (int Halving = 0; Halving < 40; ++Halving, Scale /= 2) {
            for (std::size_t J = 1; J < S; ++J) Next[J] = X[J] + Scale * Step[J];
            if (Time(Next) <= T) break;
        }
        const double Was = T, Now = Time(Next);
        if (Now > T) break;
        X = Next;
        T = Now;
        if (Was - T <= 1e-16 * T) break;
    }
    return T;
}

// Bernoulli's figures (g = 9.81, V0 = 0), with the layers continued below B for (9, 1).
TEST(Layers, ReachesTheFiguresAndMeetsB) {
    struct Figure {
        double X, Y;
        int Layers;
        double Time;
    };
    const Figure Figures[] = {
        {3, 3, 4, 1.015128713},  {3, 3, 8, 1.011422031},  {3, 3, 16, 1.010219021},
        {3, 3, 64, 1.009677509}, {9, 1, 4, 1.979480521},  {9, 1, 8, 1.977560422},
        {9, 1, 16, 1.976900950}, {9, 1, 64, 1.976591190}, {9, 1, 256, 1.976552587},
    };
    for (const Figure& F : Figures) {
        SCOPED_TRACE(testing::Message() << "B = (" << F.X << ", " << F.Y << "), N = " << F.Layers);
        Solve(F.X, F.Y, 0, F.Layers);
        ASSERT_TRUE(RayFound);
        EXPECT_NEAR(RayTime, F.Time, 1e-9);
        EXPECT_NEAR(RayPoints.back().X, F.X, 1e-9);
        EXPECT_EQ(RayPoints.back().Y, F.Y);
        // Snell's law holds and the ray crosses each layer down, then each below B up again.
        EXPECT_EQ(RayPoints.size(), static_cast<std::size_t>(2 * RayDepth - F.Layers + 1));
        EXPECT_EQ(RayDepth > F.Layers, F.X == 9);
        for (std::size_t I = 1; I < RayPoints.size(); ++I)
            EXPECT_GT(RayPoints[I].X, RayPoints[I - 1].X);
    }
    Solve(3, 3, 0, 4);
    EXPECT_NEAR(CycloidTime, 1.009604558, 1e-9);
    Solve(9, 1, 0, 4);
    EXPECT_NEAR(CycloidTime, 1.976547218, 1e-9);
    EXPECT_EQ(RayDepth, 12); // the cycloid's lowest point lies 3.0023 m deep
}

// Doubling the layers brings the ray's time down toward the cycloid's, which no path beats, and
// its crossings within a pixel of the 10 m plot (400 pixels) of the cycloid.
TEST(Layers, ConvergeToTheCycloidFromAbove) {
    struct Problem {
        double X, Y, Speed;
    };
    for (const Problem& P : {Problem{3, 3, 0}, Problem{9, 1, 0}, Problem{1, 5, 0}, Problem{3, 3, 4},
                             Problem{8, 0.5, 2}, Problem{2, 9, 0}}) {
        double Last = 0;
        for (const int Layers : {4, 8, 16, 32, 64, 128}) {
            SCOPED_TRACE(testing::Message() << "B = (" << P.X << ", " << P.Y
                                            << "), V0 = " << P.Speed << ", N = " << Layers);
            Solve(P.X, P.Y, P.Speed, Layers);
            ASSERT_TRUE(RayFound);
            EXPECT_GT(RayTime, CycloidTime);
            if (Last > 0) {
                EXPECT_LT(RayTime, Last);
            }
            Last = RayTime;
            EXPECT_NEAR(RayPoints.back().X, P.X, 1e-9);
            if (Layers < 64) continue;
            double Farthest = 0;
            for (const PathPoint& R : RayPoints) {
                double Nearest = INFINITY;
                for (int I = 0; I <= 20000; ++I) {
                    const double Theta = ThetaStart + (ThetaEnd - ThetaStart) * I / 20000;
                    Nearest =
                        std::min(Nearest, std::hypot(CycloidX(Theta) - R.X, CycloidY(Theta) - R.Y));
                }
                Farthest = std::max(Farthest, Nearest);
            }
            EXPECT_LT(Farthest, 10.0 / 400);
            EXPECT_NEAR(RayCycloidDistance(), Farthest, 1e-3);
        }
    }
}

// Snell's law gives the least time over the crossing points, and the turn chosen is the fastest
// of all the depths a ray could turn at; to 1e-9 s, as the ray meets B within 1e-9 m.
TEST(Layers, SnellsRayIsTheLeastTimeOverItsCrossings) {
    struct Problem {
        double X, Y, Speed;
        int Layers;
    };
    for (const Problem& P : {Problem{3, 3, 0, 16}, Problem{9, 1, 0, 4}, Problem{9, 1, 0, 8},
                             Problem{3, 3, 4, 8}, Problem{6, 1, 1, 8}}) {
        SCOPED_TRACE(testing::Message() << "B = (" << P.X << ", " << P.Y << "), V0 = " << P.Speed
                                        << ", N = " << P.Layers);
        Solve(P.X, P.Y, P.Speed, P.Layers);
        ASSERT_TRUE(RayFound);
        EXPECT_NEAR(LeastTimeOverCrossings(P.Layers, RayDepth), RayTime, 1e-9);
        double Least = INFINITY;
        for (int Depth = P.Layers; Depth <= 6 * P.Layers; ++Depth)
            Least = std::min(Least, LeastTimeOverCrossings(P.Layers, Depth));
        EXPECT_NEAR(Least, RayTime, 1e-9);
    }
}

// With mid-depth speeds the ray would beat the cycloid: the mean of the boundary speeds is what
// a vertical crossing takes exactly, 2 d / (v_top + v_floor).
TEST(Layers, LayerSpeedIsTheVerticalCrossingsMean) {
    Solve(3, 3, 0, 4);
    for (const int K : {0, 1, 3, 10}) {
        const double Top = std::sqrt(2 * 9.81 * K * 0.75),
                     Floor = std::sqrt(2 * 9.81 * (K + 1) * 0.75);
        EXPECT_NEAR(0.75 / LayerSpeed(K, 0.75), (Floor - Top) / 9.81, 1e-14);
    }
}

// What the layers cannot show: the fall, B level with A, and a turn deeper than the layers go.
TEST(Layers, NoRayWhereTheLayersCannotShowIt) {
    struct Problem {
        double X, Y;
    };
    for (const Problem& P : {Problem{0, 3}, Problem{3, 0}, Problem{0, 0}, Problem{999, 0.001}}) {
        SCOPED_TRACE(testing::Message() << "B = (" << P.X << ", " << P.Y << ")");
        Solve(P.X, P.Y, 0, 16);
        EXPECT_FALSE(RayFound);
        EXPECT_TRUE(RayPoints.empty());
        EXPECT_EQ(RayTime, 0);
    }
}

} // namespace
