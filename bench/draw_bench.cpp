// One full picture without the race: the Draw command with a speed factor that leaves no frame,
// as the program starts, with the chord and the time marks shown, and with the arc as well.
#include "anim/anim.h"
#include "app/app.h"
#include "bench/bench_screen.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_DrawWithoutRace(benchmark::State& State) {
    OpenBenchScreen();
    ChordShown = MarksShown = State.range(0) != 0;
    ArcShown = State.range(0) == 2;
    X1 = 3;
    Y1 = 3;
    V0 = 0;
    PlotRange = 10;
    SpeedFactor = -1e9;
    for ([[maybe_unused]] auto _ : State) {
        Draw();
        benchmark::DoNotOptimize(FrameBuffer()[180 * ScreenWidth + 180]);
    }
}
// Argument 1: the chord and the marks shown; 2: the arc too, four paths.
BENCHMARK(BM_DrawWithoutRace)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The paths with 64 of Bernoulli's layers shaded under them and the ray over them, against the
// same Draw without: B = (3, 3), and B = (9, 1), where the layers go on 3 m deep below B.
void BM_DrawLayers(benchmark::State& State) {
    OpenBenchScreen();
    ChordShown = MarksShown = ArcShown = false;
    LayerCount = State.range(0) == 0 ? 0 : 64;
    X1 = State.range(1) == 0 ? 3 : 9;
    Y1 = State.range(1) == 0 ? 3 : 1;
    V0 = 0;
    PlotRange = 10;
    SpeedFactor = -1e9;
    for ([[maybe_unused]] auto _ : State) {
        Draw();
        benchmark::DoNotOptimize(FrameBuffer()[180 * ScreenWidth + 180]);
    }
    LayerCount = 0;
}
BENCHMARK(BM_DrawLayers)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The own path's screen with a drawn path of 200 corners, close under the chord, and the class's
// five paths before it, each of 200 corners too.
void BM_DrawOwnPath(benchmark::State& State) {
    OpenBenchScreen();
    X1 = 3;
    Y1 = 3;
    V0 = 0;
    PlotRange = 10;
    SpeedFactor = -1e9;
    std::vector<PathPoint> Corners;
    std::vector<PathPoint> Kept;
    for (int K = 1; K <= 200; ++K) {
        const double S = K / 201.0;
        Corners.push_back({3 * S, 3 * S + 0.5 * S * (1 - S)});
        Kept.push_back({3 * S, 3 * S + 0.8 * S * (1 - S)});
    }
    SetDrawnPath(Corners);
    ShownMode = OwnPathScreen;
    DrawnFor = {X1, Y1, V0, 0};
    CycloidShown = DrawnPathShown = true;
    BrokenLineShown = ChordShown = ArcShown = false;
    KeptPaths.assign(5, KeptPath{Kept, 1.2, false});
    for ([[maybe_unused]] auto _ : State) {
        Draw();
        benchmark::DoNotOptimize(FrameBuffer()[180 * ScreenWidth + 180]);
    }
    ResetApp();
}
BENCHMARK(BM_DrawOwnPath)->Unit(benchmark::kMicrosecond);

} // namespace
