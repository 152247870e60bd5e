/*
 * Forwards each input, clock and pacing call to the one bound device, checking its function
 * pointer first, so a hook left null gives a fixed fallback instead of a crash.
 */
#include "graph/device.h"

#include "graph/graph.h"

namespace {

GraphDevice Bound;

} // namespace

// Any height but MaxScreenHeight selects EGA, yet is kept as given.
GraphDevice ScreenDevice(int Height) {
    GraphDevice Device;
    Device.Driver = Height == MaxScreenHeight ? VgaDriver : EgaDriver;
    Device.Mode = Height == MaxScreenHeight ? VgaHiMode : EgaHiMode;
    Device.Height = Height;
    return Device;
}

void BindDevice(const GraphDevice& Device) {
    // Copies the whole struct, so changing the caller's Device afterwards has no effect until it
    // is bound again.
    Bound = Device;
}

const GraphDevice& BoundDevice() {
    return Bound;
}

InputEvent ReadInput() {
    return Bound.ReadInput ? Bound.ReadInput() : KeyEvent(KeyEsc);
}

bool TakeKey(int Code) {
    return Bound.TakeKey && Bound.TakeKey(Code);
}

void MarkRace(bool Running, const std::vector<int>& Repeating) {
    if (Bound.Racing) Bound.Racing(Running, Repeating);
}

bool OldestInput(InputEvent& Event) {
    return Bound.Oldest && Bound.Oldest(Event);
}

void WaitForInput() {
    // Without Await, one wait lasts about 1/60 s by the device's clock; if Pace is null too, it
    // returns at once.
    if (Bound.Await)
        Bound.Await();
    else
        PaceFrame(ClockSeconds() + 1.0 / 60);
}

void KeepEveryMove(bool Keep) {
    if (Bound.KeepMoves) Bound.KeepMoves(Keep);
}

bool TakePress(const ScreenArea& Area, InputEvent& Press) {
    return Bound.TakePress && Bound.TakePress(Area, Press);
}

bool InputTyped() {
    return Bound.Typed;
}

bool InputPending() {
    return Bound.Waiting && Bound.Waiting();
}

double ClockSeconds() {
    return Bound.Clock ? Bound.Clock() : 0.0;
}

void PaceFrame(double Due) {
    if (Bound.Pace) Bound.Pace(Due);
}
