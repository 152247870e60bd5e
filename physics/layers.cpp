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

// A ray turned at the floor of layer Depth - 1 (Depth = Layers: one that meets B on its way down)
// is held by its gap below grazing there, Gap = 1 - c v(Depth - 1) for Snell's constant c, whose
// digits then stand where the ray's reach changes fastest.
struct RayWay {
    const std::vector<double>& Speeds;
    int Layers, Depth;
    double Thickness;

    double Deepest() const { return Speeds[static_cast<std::size_t>(Depth - 1)]; }
    // sin a_k and cos a_k in layer K, the cosine from 1 - sin formed without cancelling.
    void Angle(int K, double Gap, double& Sin, double& Cos) const {
        const double Ratio = Speeds[static_cast<std::size_t>(K)] / Deepest();
        Sin = (1 - Gap) * Ratio;
        const double Below = (1 - Ratio) + Gap * Ratio;
        Cos = std::sqrt(Below * (1 + Sin));
    }
};

// How far across the ray comes to B's level, down through layers 0 .. Depth - 1 and, below B (from
// layer Layers on), back up again; and its time.
struct RaySpan {
    double X, T;
};

RaySpan Span(const RayWay& Way, double Gap) {
    RaySpan Sum{0, 0};
    for (int K = 0; K < Way.Depth; ++K) {
        double Sin = 0, Cos = 0;
        Way.Angle(K, Gap, Sin, Cos);
        const double Crossings = K < Way.Layers ? 1 : 2;
        Sum.X += Crossings * Way.Thickness * Sin / Cos;
        Sum.T += Crossings * Way.Thickness / (Way.Speeds[static_cast<std::size_t>(K)] * Cos);
    }
    return Sum;
}

struct RaySolution {
    double Gap, T;
};

// The ray of one depth by bisection on its gap: from 1 (c = 0) for one that meets B on its way
// down, from the total reflection's bound c v(Depth) = 1 for one turned; none when even the
// shallowest ray turned there goes past B. The ray's reach falls as the gap grows.
std::optional<RaySolution> SolveDepth(const RayWay& Way) {
    double Lo = 0;
    double Hi = Way.Depth == Way.Layers
                    ? 1
                    : 1 - Way.Deepest() / Way.Speeds[static_cast<std::size_t>(Way.Depth)];
    if (Way.Depth > Way.Layers && Span(Way, Hi).X > X1) return std::nullopt;
    const double Tolerance = RayMissTolerance * std::min(1.0, X1);
    for (;;) {
        const double Mid = Lo + (Hi - Lo) / 2;
        const RaySpan At = Span(Way, Mid);
        if (std::abs(At.X - X1) <= Tolerance || Mid <= Lo || Mid >= Hi)
            return RaySolution{Mid, At.T};
        (At.X > X1 ? Lo : Hi) = Mid;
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
    const auto Solve = [&](int Depth) { return SolveDepth({Speeds, Layers, Depth, Thickness}); };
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
    const RayWay Way{Speeds, Layers, Guess, Thickness};
    RayFound = true;
    RayDepth = Guess;
    RaySnell = (1 - Best->Gap) / Way.Deepest();
    RayTime = Best->T;
    double X = 0;
    RayPoints.push_back({0, 0});
    const auto Cross = [&](int K, double Depth) {
        double Sin = 0, Cos = 0;
        Way.Angle(K, Best->Gap, Sin, Cos);
        X += Thickness * Sin / Cos;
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
