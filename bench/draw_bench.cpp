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

} // namespace
