// Friction's costs: finding, tracing and timing the fastest curve with friction for B across the
// plot, and a race frame under friction against one without.
#include "anim/anim.h"
#include "anim/race.h"
#include "app/app.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

const double Coefficients[] = {0.05, 0.1, 0.2, 1};

// Every reachable B of a 20 x 20 grid over the default plot, and nearly on the limit Y1 = mu X1,
// solved as a Draw does from rest (the frictionless problem, then friction's); the worst solve's
// time in the counter "worst_ms".
void BM_FrictionSolve(benchmark::State& State) {
    const double Mu = Coefficients[State.range(0)];
    double Worst = 0;
    int Solves = 0;
    for ([[maybe_unused]] auto _ : State)
        for (int I = 1; I <= 20; ++I)
            for (int J = 0; J <= 20; ++J) {
                const double X = 0.5 * I, Y = J == 0 ? Mu * X * (1 + 1e-9) : 0.5 * J;
                if (!(Y > Mu * X)) continue;
                const auto Start = std::chrono::steady_clock::now();
                ResetPhysics();
                Friction = Mu;
                X1 = X;
                Y1 = Y;
                SolveProblem(10);
                SolveFriction();
                benchmark::DoNotOptimize(FrictionCurveTime);
                Worst = std::max(Worst, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - Start)
                                            .count());
                ++Solves;
            }
    State.counters["worst_ms"] = Worst;
    State.counters["solve"] =
        benchmark::Counter(Solves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.SetLabel("mu " + std::to_string(Mu).substr(0, 4));
}
BENCHMARK(BM_FrictionSolve)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

double Simulated = 0;

bool OpenScreen(std::string&) {
    return true;
}

double SimulatedClock() {
    return Simulated;
}

// Keeps exact time at no cost, so that every frame of a race is drawn.
void SimulatedPace(double Due) {
    Simulated = Due;
}

// A race of B = (3, 3) from rest as the paths' screen runs it: the cycloid's, the broken line's
// and the chord's balls, under friction 0.1 (Arg 1) with the fastest curve's beside them.
void BM_FrictionRaceFrame(benchmark::State& State) {
    const bool Rubbing = State.range(0) == 1;
    GraphDevice Device = ScreenDevice(480);
    Device.Open = OpenScreen;
    Device.Clock = SimulatedClock;
    Device.Pace = SimulatedPace;
    BindDevice(Device);
    StartGraphics();
    CalibrateSpeed();
    MakeSprites();
    ResetPhysics();
    X1 = Y1 = 3;
    PlotRange = 10;
    Friction = Rubbing ? 0.1 : 0;
    SolveProblem(PlotRange);
    if (Rubbing) SolveFriction();
    DrawFrame();
    const RaceBall Plain[] = {{CycloidMotion, 0, &BallSpriteA, White},
                              {BrokenLineMotion, 0, &BallSpriteB, Yellow},
                              {ChordMotion, 0, &BallSpriteC, ChordColour}};
    const RaceBall Rubbed[] = {{FrictionCycloidMotion, 0, &BallSpriteA, White},
                               {FrictionBrokenMotion, 0, &BallSpriteB, Yellow},
                               {FrictionChordMotion, 0, &BallSpriteC, ChordColour},
                               {FrictionCurveMotion, 0, &BallSpriteG, FrictionColour}};
    SpeedFactor = 2000;
    const double Lasts = Rubbing ? FrictionRaceTime() : CycloidArrival();
    const std::int64_t Frames = PlanRace(Lasts).LastFrame + 1;
    for ([[maybe_unused]] auto _ : State) {
        if (Rubbing)
            DescentRace(Rubbed, 4, Lasts);
        else
            DescentRace(Plain, 3, Lasts);
    }
    State.counters["frame"] = benchmark::Counter(static_cast<double>(Frames),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    State.SetLabel(Rubbing ? "friction 0.1, four balls" : "no friction, three balls");
    Friction = 0;
}
BENCHMARK(BM_FrictionRaceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
