// Encoding the start-up screen as a palette PNG by libpng, as the window and --screenshot do
// (written into /dev/null, so the disk takes no part).
#include "app/app.h"
#include "bench/bench_screen.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/platform.h"
#include "screen/screen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void DrawStartUpScreen() {
    OpenBenchScreen();
    ChordShown = MarksShown = ArcShown = false;
    X1 = 3;
    Y1 = 3;
    V0 = 0;
    PlotRange = 10;
    SpeedFactor = -1e9;
    Draw();
}

void BM_LibPng(benchmark::State& State) {
    DrawStartUpScreen();
    std::string Error;
    for ([[maybe_unused]] auto _ : State)
        if (!WritePng("/dev/null", FrameBuffer(), ScreenWidth, 480, Error))
            State.SkipWithError(Error.c_str());
}
BENCHMARK(BM_LibPng)->Unit(benchmark::kMillisecond);

} // namespace
