#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "physics/physics.h"
#include "physics/tolerances.h"

namespace {

// The body's speed squared at depth Y, V0^2 + 2 g Y: negative above the level it can reach, and 0
// on that level within rounding.
double SpeedSquared(double Y) {
    const double Start = V0 * V0, Fall = 2 * Gravity * Y, Sum = Start + Fall;
    const bool OnLevel =
        std::isfinite(Sum) && std::fabs(Sum) <= DrawnLevelTolerance * (Start + std::fabs(Fall));
    return OnLevel ? 0 : Sum;
}

} // namespace

bool SetDrawnPath(const std::vector<PathPoint>& Corners) {
    const bool Finite = std::all_of(Corners.begin(), Corners.end(), [](const PathPoint& P) {
        return std::isfinite(P.X) && std::isfinite(P.Y);
    });
    if (Finite) DrawnCorners = Corners;
    return Finite;
}

// Walks the segments from A, each of constant acceleration: 2 L / (v1 + v2) when its end can be
// reached with speed, else the body decelerates uniformly from v1 to rest where the speed squared,
// linear along the segment, reaches 0, at the share K1 / (K1 - K2) of it, after 2 L v1 / (K1 - K2).
void SolveDrawnPath() {
    DrawnPoints.assign(1, PathPoint{0, 0});
    DrawnPoints.insert(DrawnPoints.end(), DrawnCorners.begin(), DrawnCorners.end());
    DrawnPoints.push_back({X1, Y1});
    DrawnReached.assign(1, 0.0);
    DrawnNever = false;
    DrawnStopCorner = -1;
    double K1 = SpeedSquared(0);
    for (std::size_t i = 0; i + 1 < DrawnPoints.size(); ++i) {
        const PathPoint From = DrawnPoints[i], To = DrawnPoints[i + 1];
        const double Length = std::hypot(To.X - From.X, To.Y - From.Y), Start = DrawnReached[i];
        // A repeated corner: the same depth, so the same speed, and no time.
        if (Length == 0) {
            DrawnReached.push_back(Start);
            continue;
        }
        const double K2 = SpeedSquared(To.Y);
        if (K2 < 0 || K1 + K2 == 0) {
            // Rising above the level, or level on it from rest (the body then stays at From).
            const double Share = K2 < 0 ? K1 / (K1 - K2) : 0;
            DrawnTurn = {From.X + Share * (To.X - From.X), From.Y + Share * (To.Y - From.Y)};
            DrawnTurnTime = Start + (K2 < 0 ? 2 * Length * std::sqrt(K1) / (K1 - K2) : 0);
            DrawnNever = true;
            DrawnStopCorner = static_cast<int>(i + 1);
            DrawnTime = 0;
            return;
        }
        DrawnReached.push_back(Start + 2 * Length / (std::sqrt(K1) + std::sqrt(K2)));
        K1 = K2;
    }
    DrawnTime = DrawnTurnTime = DrawnReached.back();
    DrawnTurn = DrawnPoints.back();
}

// On each piece the speed changes linearly in time from v1 to v2, so the way covered by Tau is
// Tau (v1 + v) / 2 of the piece's (v1 + v2) D / 2. The way back retraces the way forward.
PathState DrawnPathMotion(double, double T) {
    const std::size_t Count = DrawnReached.size();
    if (Count == 0) return {0, 0, std::fabs(V0)};
    const double Forward = DrawnTurnTime;
    if (!DrawnNever && T >= Forward) {
        return {DrawnTurn.X, DrawnTurn.Y, std::sqrt(SpeedSquared(DrawnTurn.Y))};
    }
    T = std::max(T, 0.0);
    if (DrawnNever) {
        if (!(Forward > 0)) return {DrawnTurn.X, DrawnTurn.Y, 0};
        T = std::fmod(T, 2 * Forward);
        if (T > Forward) T = 2 * Forward - T;
    }
    // The last piece that starts by T; past the last point reached, the piece to the turn.
    const auto After = std::upper_bound(DrawnReached.begin(), DrawnReached.end(), T);
    const std::size_t k =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(After - DrawnReached.begin() - 1, 0));
    const bool ToTurn = k + 1 >= Count;
    const PathPoint From = DrawnPoints[k], To = ToTurn ? DrawnTurn : DrawnPoints[k + 1];
    const double Duration = (ToTurn ? Forward : DrawnReached[k + 1]) - DrawnReached[k];
    const double V1 = std::sqrt(SpeedSquared(From.Y));
    const double V2 = ToTurn ? 0 : std::sqrt(SpeedSquared(To.Y));
    if (!(Duration > 0)) return {To.X, To.Y, V2};
    const double Tau = std::min(T - DrawnReached[k], Duration);
    const double Speed = (V1 * (Duration - Tau) + V2 * Tau) / Duration;
    const double Share = std::min(1.0, Tau * (V1 + Speed) / ((V1 + V2) * Duration));
    return {From.X + Share * (To.X - From.X), From.Y + Share * (To.Y - From.Y), Speed};
}
