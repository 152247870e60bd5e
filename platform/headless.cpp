#include "graph/device.h"
#include "graph/graph.h"
#include "platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

static std::vector<InputEvent> Script;
static std::size_t NextCode = 0;
static std::string ScreenshotPath;
static int HeadlessHeight = MaxScreenHeight;
// Seconds the simulated clock runs ahead of the real one.
static double ClockOffset = 0;

static bool HeadlessOpen(std::string&) {
    return true;
}

static void HeadlessClose() {
    const int Height = ScreenHeight() > 0 ? ScreenHeight() : HeadlessHeight;
    std::string Error;
    if (WritePng(ScreenshotPath, FrameBuffer(), ScreenWidth, Height, Error)) return;
    std::fprintf(stderr, "brachistochrone: %s\n", Error.c_str());
    const GraphDevice& Device = BoundDevice();
    if (Device.Exit) Device.Exit(1);
    std::exit(1);
}

static InputEvent HeadlessReadInput() {
    if (NextCode >= Script.size()) EndProgram(0);
    return Script[NextCode++];
}

static bool HeadlessTakeKey(int Code) {
    if (NextCode >= Script.size() || Script[NextCode].Kind != KeyInput ||
        Script[NextCode].Code != Code)
        return false;
    ++NextCode;
    return true;
}

static double HeadlessClock() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(Now).count() + ClockOffset;
}

// Frames come at once: the clock jumps to Due, and by at least one display refresh.
static void HeadlessPace(double Due) {
    ClockOffset += std::max(Due - HeadlessClock(), 1.0 / 60);
}

static void HeadlessExit(int Code) {
    std::exit(Code);
}

void BindHeadlessDevice(const std::vector<InputEvent>& Events, int Height,
                        const std::string& Path) {
    Script = Events;
    NextCode = 0;
    ScreenshotPath = Path;
    HeadlessHeight = Height;
    ClockOffset = 0;
    GraphDevice Device;
    Device.Driver = Height == MaxScreenHeight ? VgaDriver : EgaDriver;
    Device.Mode = Height == MaxScreenHeight ? VgaHiMode : EgaHiMode;
    Device.Height = Height;
    Device.Open = HeadlessOpen;
    Device.Close = HeadlessClose;
    Device.ReadInput = HeadlessReadInput;
    Device.TakeKey = HeadlessTakeKey;
    Device.Clock = HeadlessClock;
    Device.Pace = HeadlessPace;
    Device.Exit = HeadlessExit;
    BindDevice(Device);
}
