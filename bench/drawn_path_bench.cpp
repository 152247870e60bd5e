// A drawn path's cost: solving 200 corners, as a Draw does, and finding its ball's place for a
// frame, which grows with the logarithm of the corners.
#include "physics/physics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A wavy path of Count corners from A to B = (3, 3), under the level all the way.
std::vector<PathPoint> WavyPath(int Count) {
    std::vector<PathPoint> Path;
    for (int i = 1; i <= Count; ++i) {
        const double Along = 3.0 * i / (Count + 1);
        Path.push_back({Along, Along + 0.3 * std::sin(7.0 * i / Count)});
    }
    return Path;
}

void SetProblem(int Count) {
    ResetPhysics();
    X1 = Y1 = 3;
    V0 = 0;
    SetDrawnPath(WavyPath(Count));
}

// Setting the corners and solving them: what a Draw adds for the drawn path.
void DrawnPathSolve(benchmark::State& State) {
    const std::vector<PathPoint> Path = WavyPath(static_cast<int>(State.range(0)));
    SetProblem(0);
    for ([[maybe_unused]] auto _ : State) {
        SetDrawnPath(Path);
        SolveDrawnPath();
        benchmark::DoNotOptimize(DrawnTime);
    }
}

BENCHMARK(DrawnPathSolve)->Arg(200)->Unit(benchmark::kMicrosecond);

// One frame's place of the ball, at times spread over the race.
void DrawnPathPlace(benchmark::State& State) {
    SetProblem(static_cast<int>(State.range(0)));
    SolveDrawnPath();
    const double Step = DrawnTime / 997;
    double T = 0;
    for ([[maybe_unused]] auto _ : State) {
        T = T + Step > DrawnTime ? 0 : T + Step;
        benchmark::DoNotOptimize(DrawnPathMotion(0, T));
    }
}

// 4 to 4096 corners, 200 among them: a few nanoseconds more for each fourfold.
BENCHMARK(DrawnPathPlace)->RangeMultiplier(4)->Range(4, 4096)->Arg(200);

} // namespace
