#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "physics/physics.h"
#include "physics/tolerances.h"

double LayerSpeed(int Layer, double Thickness) {
    const auto Speed = [Thickness](int Boundary) {
        return std::sqrt(V0 * V0 + 2 * Gravity * Boundary * Thickness);
    };
    return (Speed(Layer) + Speed(Layer + 1)) / 2;
}

namespace {

// The ray of Snell's constant Snell through layers 0 .. Depth - 1 and, below B (from layer Layers
// on), back up again: how far across it comes to B's level, and its time; infinite where it runs
// level in a layer or cannot enter one.
struct RaySpan {
    double X, T;
};

RaySpan Span(const std::vector<double>& Speeds, int Layers, int Depth, double Thickness,
             double Snell) {
    RaySpan Sum{0, 0};
    for (int K = 0; K < Depth; ++K) {
        const double Speed = Speeds[static_cast<std::size_t>(K)];
        const double Sin = Snell * Speed;
        if (Sin >= 1) return {std::numeric_limits<double>::infinity(), Sum.T};
        const double Cos = std::sqrt((1 - Sin) * (1 + Sin));
        const double Crossings = K < Layers ? 1 : 2;
        Sum.X += Crossings * Thickness * Sin / Cos;
        Sum.T += Crossings * Thickness / (Speed * Cos);
    }
    return Sum;
}

struct RaySolution {
    double Snell, T;
};

// The ray that turns at the floor of layer Depth - 1 (Depth = Layers: the one that meets B on its
// way down), by bisection on Snell's constant; none when even the shallowest ray that is turned
// there by total reflection goes past B.
std::optional<RaySolution> SolveDepth(const std::vector<double>& Speeds, int Layers, int Depth,
                                      double Thickness) {
    double Lo = Depth == Layers ? 0 : 1 / Speeds[static_cast<std::size_t>(Depth)];
    double Hi = 1 / Speeds[static_cast<std::size_t>(Depth - 1)];
    if (Depth > Layers && Span(Speeds, Layers, Depth, Thickness, Lo).X > X1) return std::nullopt;
    for (;;) {
        const double Mid = Lo + (Hi - Lo) / 2;
        const RaySpan At = Span(Speeds, Layers, Depth, Thickness, Mid);
        if (std::abs(At.X - X1) <= RayMissTolerance || Mid <= Lo || Mid >= Hi)
            return RaySolution{Mid, At.T};
        (At.X < X1 ? Lo : Hi) = Mid;
    }
}

} // namespace

void SolveRay(int Layers) {
    RayLayers = Layers;
    RayFound = false;
    RayDepth = 0;
    RaySnell = RayTime = 0;
    RayPoints.clear();
    if (Layers <= 0 || !(X1 > 0) || !(Y1 > 0)) return;
    const double Thickness = Y1 / Layers;
    // Where the cycloid dips below B, the least time turns near its lowest point; the time is
    // unimodal in the depth of the turn, so the search walks from there to the best.
    int Guess = Layers;
    if (ThetaEnd > Pi) {
        const double Lowest = 2 * CycloidRadius - SpeedHeight;
        const double Ratio = Lowest / Thickness;
        if (!(Ratio < RayLayerLimit)) return;
        Guess = std::max(Layers, static_cast<int>(std::lround(Ratio)));
    }
    std::vector<double> Speeds(RayLayerLimit + 1);
    for (int K = 0; K <= RayLayerLimit; ++K)
        Speeds[static_cast<std::size_t>(K)] = LayerSpeed(K, Thickness);
    const auto Solve = [&](int Depth) { return SolveDepth(Speeds, Layers, Depth, Thickness); };
    std::optional<RaySolution> Best = Solve(Guess);
    while (!Best && Guess > Layers) Best = Solve(--Guess);
    if (!Best) return;
    for (const int Step : {1, -1}) {
        bool Moved = false;
        for (int Depth = Guess + Step; Depth >= Layers && Depth <= RayLayerLimit; Depth += Step) {
            const std::optional<RaySolution> Next = Solve(Depth);
            if (!Next || Next->T >= Best->T) break;
            Best = Next;
            Guess = Depth;
            Moved = true;
        }
        if (Moved) break;
    }
    RayFound = true;
    RayDepth = Guess;
    RaySnell = Best->Snell;
    RayTime = Best->T;
    double X = 0;
    RayPoints.push_back({0, 0});
    const auto Cross = [&](int K, double Depth) {
        const double Sin = RaySnell * Speeds[static_cast<std::size_t>(K)];
        X += Thickness * Sin / std::sqrt((1 - Sin) * (1 + Sin));
        RayPoints.push_back({X, Depth});
    };
    for (int K = 0; K < RayDepth; ++K) Cross(K, (K + 1) * Thickness);
    for (int K = RayDepth - 1; K >= Layers; --K) Cross(K, K * Thickness);
    RayPoints.back().Y = Y1;
}

double RayCycloidDistance() {
    double Largest = 0;
    for (const PathPoint& P : RayPoints) {
        const auto Squared = [&P](double Theta) {
            return std::pow(CycloidX(Theta) - P.X, 2) + std::pow(CycloidY(Theta) - P.Y, 2);
        };
        Largest = std::max(Largest, std::sqrt(Squared(FindMinimum(ThetaStart, ThetaEnd, Squared))));
    }
    return Largest;
}
