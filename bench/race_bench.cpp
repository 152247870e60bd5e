// The race's cost per frame, the calibration's cost, and how long races last on the wall clock.
#include "anim/anim.h"
#include "anim/race.h"
#include "app/app.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

double Simulated = 0;
int Paces = 0;
double Refresh = 0; // seconds between presents of the refresh-paced device; 0 for none
double NextPresent = 0;

bool OpenScreen(std::string&) {
    return true;
}

double RealClock() {
    return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
}

void SleepUntil(double Time) {
    const auto Until = SteadyClock::time_point(
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(Time)));
    std::this_thread::sleep_until(Until);
}

// No display: returns at Due, or with Refresh at the next refresh as the window does.
void RealPace(double Due) {
    ++Paces;
    if (Refresh > 0) {
        SleepUntil(NextPresent);
        const double Now = RealClock();
        NextPresent = NextPresent + Refresh > Now ? NextPresent + Refresh : Now + Refresh;
        Due = std::max(Due, NextPresent);
    }
    SleepUntil(Due);
}

double SimulatedClock() {
    return Simulated;
}

// Keeps exact time at no cost, so that every frame of a race is drawn.
void SimulatedPace(double Due) {
    ++Paces;
    Simulated = Due;
}

void OpenDevice(double (*Clock)(), void (*Pace)(double)) {
    GraphDevice Device = ScreenDevice(480);
    Device.Open = OpenScreen;
    Device.Clock = Clock;
    Device.Pace = Pace;
    BindDevice(Device);
    StartGraphics();
}

// The calibrated sprites and SpeedFactor, and the plot of B = (X, X) ready for a race.
void PreparePlot(double X) {
    CalibrateSpeed();
    MakeSprites();
    X1 = Y1 = X;
    V0 = 0;
    PlotRange = X * 10 / 3;
    SolveProblem(PlotRange);
    DrawFrame();
    TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan);
    TraceCurve(0, X1, BrokenLineX, BrokenLineY, LightGreen);
}

// The cycloid's and the broken line's balls, as the program races them.
const RaceBall Balls[] = {{CycloidMotion, 0, &BallSpriteA, White},
                          {BrokenLineMotion, 0, &BallSpriteB, Yellow}};

void Race() {
    DescentRace(Balls, 2, CycloidArrival());
}

void BM_CalibrateSpeed(benchmark::State& State) {
    OpenDevice(RealClock, RealPace);
    for ([[maybe_unused]] auto _ : State) CalibrateSpeed();
    State.counters["SpeedFactor"] = SpeedFactor;
}
BENCHMARK(BM_CalibrateSpeed)->Unit(benchmark::kMillisecond);

void BM_RaceFrame(benchmark::State& State) {
    OpenDevice(SimulatedClock, SimulatedPace);
    PreparePlot(3);
    SpeedFactor = 2000;
    const std::int64_t Frames = PlanRace(CycloidArrival()).LastFrame + 1;
    for ([[maybe_unused]] auto _ : State) Race();
    State.counters["frame"] = benchmark::Counter(static_cast<double>(Frames),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond);

// The wheel's own work in a frame of the race: taken off where it stood and drawn where it stands
// at the frame's time, rim, spoke and centre, on the plot of B = (3, 3). The goal: no more than a
// whole race frame of BM_RaceFrame.
void BM_WheelFrame(benchmark::State& State) {
    OpenDevice(SimulatedClock, SimulatedPace);
    PreparePlot(3);
    DrawWheelWay();
    const double Duration = CycloidArrival();
    int Frame = 0;
    for ([[maybe_unused]] auto _ : State) {
        ShowWheelAt(Duration * (Frame % 100) / 100);
        ++Frame;
    }
    State.counters["pixels"] = static_cast<double>(WheelDrawn.Under.size());
}
BENCHMARK(BM_WheelFrame);

// The race of BM_RaceFrame with the wheel rolling under its balls (Args: 1) or without it (0), at
// SpeedFactor frames a second of race: 2000 as BM_RaceFrame, or about the calibrated figure, where
// the wheel moves a pixel only every few hundred frames and is drawn only then.
void BM_RaceFrameWithWheel(benchmark::State& State) {
    OpenDevice(SimulatedClock, SimulatedPace);
    PreparePlot(3);
    SpeedFactor = static_cast<double>(State.range(1));
    const bool Wheel = State.range(0) != 0;
    const std::int64_t Frames = PlanRace(CycloidArrival()).LastFrame + 1;
    for ([[maybe_unused]] auto _ : State) {
        if (Wheel) DrawWheelWay();
        DescentRace(Balls, 2, CycloidArrival(), nullptr, Wheel ? ShowWheelAt : nullptr);
    }
    State.counters["frame"] = benchmark::Counter(static_cast<double>(Frames),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceFrameWithWheel)
    ->ArgsProduct({{0, 1}, {2000, 500000}})
    ->ArgNames({"wheel", "SpeedFactor"})
    ->Unit(benchmark::kMillisecond);

// Args: the race's Tc in milliseconds (about), the display's refresh rate in hertz (0: none).
void BM_RaceWallDuration(benchmark::State& State) {
    OpenDevice(RealClock, RealPace);
    // Tc grows with the square root of the problem's size; B = (3, 3) takes 1.0096 s.
    const double Wanted = static_cast<double>(State.range(0)) / 1000.0;
    PreparePlot(3 * (Wanted / 1.0096) * (Wanted / 1.0096));
    Refresh = State.range(1) > 0 ? 1.0 / static_cast<double>(State.range(1)) : 0;
    const double Tc = CycloidArrival();
    double Wall = 0;
    // The display's refreshes fall anywhere relative to the race's start.
    static int Run = 0;
    for ([[maybe_unused]] auto _ : State) {
        ClearDevice();
        Paces = 0;
        NextPresent = RealClock() + Refresh * (Run++ % 5) / 5;
        const double Begin = RealClock();
        Race();
        Wall = RealClock() - Begin;
    }
    Refresh = 0;
    State.counters["Tc_s"] = Tc;
    State.counters["wall_over_Tc"] = Wall / Tc;
    State.counters["excess_ms"] = (Wall - Tc) * 1000;
    State.counters["frames_drawn"] = Paces + 1;
    State.counters["SpeedFactor"] = SpeedFactor;
}
BENCHMARK(BM_RaceWallDuration)
    ->ArgsProduct({{300, 1000, 3000}, {0, 60}})
    ->ArgNames({"Tc_ms", "refresh_Hz"})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Args: the slowdown; Tc is 0.3 s and the display refreshes at 60 Hz.
void BM_SlowedRaceWallDuration(benchmark::State& State) {
    OpenDevice(RealClock, RealPace);
    PreparePlot(3 * (0.3 / 1.0096) * (0.3 / 1.0096));
    Refresh = 1.0 / 60;
    RaceSlowdown = static_cast<int>(State.range(0));
    const double Slowed = RaceSlowdown * CycloidArrival();
    double Wall = 0;
    static int Run = 0;
    for ([[maybe_unused]] auto _ : State) {
        ClearDevice();
        NextPresent = RealClock() + Refresh * (Run++ % 5) / 5;
        const double Begin = RealClock();
        Race();
        Wall = RealClock() - Begin;
    }
    RaceSlowdown = 1;
    Refresh = 0;
    State.counters["slowed_Tc_s"] = Slowed;
    State.counters["wall_over_slowed_Tc"] = Wall / Slowed;
}
BENCHMARK(BM_SlowedRaceWallDuration)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->ArgName("slowdown")
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
