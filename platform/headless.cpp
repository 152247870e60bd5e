/*
 * Runs the program on a prepared list of input events and a clock that skips waiting, and writes
 * the screen to a PNG when the device closes. BindHeadlessDevice renews the shared state and then
 * installs the functions that work on it. Reading, taking and peeking all look at the event at
 * NextEvent, and a read past the last one ends the program with code 0.
 */
#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"
#include "platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Every variable of the headless device, so that binding it renews them all.
struct HeadlessState {
    // Input not yet read: InputQueue from NextEvent on.
    std::vector<InputEvent> InputQueue;
    std::size_t NextEvent = 0;
    std::string ScreenshotPath;
    int HeadlessHeight = MaxScreenHeight;
    // Seconds the simulated clock runs ahead of the real one.
    double ClockOffset = 0;
};

HeadlessState State;
// These names refer to fields of State, so they stay valid when a fresh HeadlessState is assigned
// to it.
std::vector<InputEvent>& InputQueue = State.InputQueue;
std::size_t& NextEvent = State.NextEvent;
std::string& ScreenshotPath = State.ScreenshotPath;
int& HeadlessHeight = State.HeadlessHeight;
double& ClockOffset = State.ClockOffset;

bool HeadlessOpen(std::string&) {
    return true;
}

void HeadlessClose() {
    // A ScreenHeight of 0 falls back to the height given at binding.
    const int Height = ScreenHeight() > 0 ? ScreenHeight() : HeadlessHeight;
    std::string Error;
    if (WritePng(ScreenshotPath, FrameBuffer(), ScreenWidth, Height, Error)) return;
    std::fprintf(stderr, "brachistochrone: %s\n", Error.c_str());
    // Exits directly, since EndProgram would call CloseGraph from inside the close.
    const ProgramHost& Host = BoundHost();
    if (Host.Exit) Host.Exit(1);
    std::exit(1);
}

InputEvent HeadlessReadInput() {
    if (NextEvent >= InputQueue.size()) EndProgram(0);
    return InputQueue[NextEvent++];
}

bool HeadlessTakeKey(int Code) {
    // Only the next event counts: a matching key further on stays where it is, which keeps the
    // script's order.
    if (NextEvent >= InputQueue.size() || InputQueue[NextEvent].Kind != KeyInput ||
        InputQueue[NextEvent].Code != Code)
        return false;
    ++NextEvent;
    return true;
}

bool HeadlessOldest(InputEvent& Event) {
    if (NextEvent >= InputQueue.size()) return false;
    Event = InputQueue[NextEvent];
    return true;
}

double HeadlessClock() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(Now).count() + ClockOffset;
}

// Frames come at once: the clock jumps to Due, and by at least one display refresh.
void HeadlessPace(double Due) {
    // A Due 2 s ahead moves the clock on by 2 s; one already past still moves it by 1/60 s.
    ClockOffset += std::max(Due - HeadlessClock(), 1.0 / 60);
}

void HeadlessExit(int Code) {
    std::exit(Code);
}

} // namespace

void BindHeadlessDevice(const std::vector<InputEvent>& Events, int Height,
                        const std::string& Path) {
    // The reset comes first, as it would wipe the events, path and height stored below.
    State = HeadlessState{};
    InputQueue = Events;
    ScreenshotPath = Path;
    HeadlessHeight = Height;
    GraphDevice Device = ScreenDevice(Height);
    Device.Open = HeadlessOpen;
    Device.Close = HeadlessClose;
    Device.ReadInput = HeadlessReadInput;
    Device.TakeKey = HeadlessTakeKey;
    Device.Oldest = HeadlessOldest;
    Device.Clock = HeadlessClock;
    Device.Typed = true;
    Device.Waiting = [] { return NextEvent < InputQueue.size(); };
    Device.Pace = HeadlessPace;
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = HeadlessExit;
    BindHost(Host);
}
