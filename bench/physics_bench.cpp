#include <benchmark/benchmark.h>

#include <string>

#include "physics/physics.h"

namespace {

// The end points of the solver's table of cases: X1, Y1, V0.
const double Rows[][3] = {{3, 3, 0}, {3, 0, 0},  {10, 1, 0}, {1, 10, 0}, {3, 3, 5}, {10, 1, 5},
                          {3, 0, 5}, {10, 0, 1}, {-2, 2, 5}, {3, -1, 0}, {3, 3, -5}};

// The physics of one Draw on the default plot: the cycloid, the fastest broken line, both times.
void DrawPhysics(benchmark::State& State) {
    const double* Row = Rows[State.range(0)];
    for ([[maybe_unused]] auto _ : State) {
        X1 = Row[0];
        Y1 = Row[1];
        V0 = Row[2];
        ClampProblem();
        SolveProblem(10);
        benchmark::DoNotOptimize(ThetaEnd);
        benchmark::DoNotOptimize(BrokenTime);
    }
    State.SetLabel(std::to_string(Row[0]).substr(0, 4) + ", " +
                   std::to_string(Row[1]).substr(0, 4) + ", " +
                   std::to_string(Row[2]).substr(0, 4));
}

BENCHMARK(DrawPhysics)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

// End points past the last bracket of a sequence, the slowest solves.
const double DegenerateRows[][3] = {{3, 3, 1e-9}, {1e6, 1e-6, 1e-9}, {1e-6, 1e6, 0}};

void DegenerateDrawPhysics(benchmark::State& State) {
    const double* Row = DegenerateRows[State.range(0)];
    for ([[maybe_unused]] auto _ : State) {
        X1 = Row[0];
        Y1 = Row[1];
        V0 = Row[2];
        ClampProblem();
        SolveProblem(10);
        benchmark::DoNotOptimize(ThetaEnd);
        benchmark::DoNotOptimize(BrokenTime);
    }
}

BENCHMARK(DegenerateDrawPhysics)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
