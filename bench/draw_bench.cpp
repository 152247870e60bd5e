// One full picture without the race: the Draw command's steps other than DescentRace.
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <benchmark/benchmark.h>

namespace {

bool OpenScreen(std::string&) {
    return true;
}

void OpenBenchScreen() {
    GraphDevice Device;
    Device.Driver = VgaDriver;
    Device.Mode = VgaHiMode;
    Device.Height = 480;
    Device.Open = OpenScreen;
    BindDevice(Device);
    StartGraphics();
    MarkerSprite.assign(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)), 0);
    GetImage(0, 0, 6, 6, MarkerSprite.data());
}

void PictureWithoutRace() {
    SolveCycloid();
    DrawFrame();
    BreakDepth = FindMinimum(1e-7, PlotRange, BrokenLineTime);
    TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan);
    TraceCurve(0, X1, BrokenLineX, BrokenLineY, LightGreen);
    ShowCoordinates();
    ShowSpeed();
    ShowTimes();
    MarkerX = X1;
    MarkerY = Y1;
    PutMarker(X1, Y1);
}

void BM_DrawWithoutRace(benchmark::State& State) {
    OpenBenchScreen();
    X1 = 3;
    Y1 = 3;
    V0 = 0;
    PlotRange = 10;
    for (auto _ : State) {
        PictureWithoutRace();
        benchmark::DoNotOptimize(FrameBuffer()[180 * ScreenWidth + 180]);
    }
}
BENCHMARK(BM_DrawWithoutRace)->Unit(benchmark::kMicrosecond);

} // namespace
