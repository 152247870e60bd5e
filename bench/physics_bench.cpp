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

// Bernoulli's ray through 64 layers (Snell's constant, the turn, the crossings, the time), after
// the Draw's physics it reads: B = (3, 3) meets B on the way down, (9, 1) turns 192 layers deep.
void RayPhysics(benchmark::State& State) {
    X1 = State.range(0) == 0 ? 3 : 9;
    Y1 = State.range(0) == 0 ? 3 : 1;
    V0 = 0;
    SolveProblem(10);
    for ([[maybe_unused]] auto _ : State) {
        SolveRay(64);
        benchmark::DoNotOptimize(RayTime);
    }
    State.SetLabel(State.range(0) == 0 ? "B = (3, 3)" : "B = (9, 1)");
}

BENCHMARK(RayPhysics)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
