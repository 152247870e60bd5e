#include "graph/device.h"
#include "graph/graph.h"
#include "platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

static std::vector<unsigned char> Script;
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

static int HeadlessReadKey() {
    if (NextCode >= Script.size()) EndProgram(0);
    return Script[NextCode++];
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

void BindHeadlessDevice(const std::vector<unsigned char>& Codes, int Height,
                        const std::string& Path) {
    Script = Codes;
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
    Device.ReadKey = HeadlessReadKey;
    Device.Clock = HeadlessClock;
    Device.Pace = HeadlessPace;
    Device.Exit = HeadlessExit;
    BindDevice(Device);
}
