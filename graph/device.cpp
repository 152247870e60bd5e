#include "graph/device.h"

#include "graph/graph.h"

#include <cstdlib>

namespace {

GraphDevice Bound;

} // namespace

GraphDevice ScreenDevice(int Height) {
    GraphDevice Device;
    Device.Driver = Height == MaxScreenHeight ? VgaDriver : EgaDriver;
    Device.Mode = Height == MaxScreenHeight ? VgaHiMode : EgaHiMode;
    Device.Height = Height;
    return Device;
}

void BindDevice(const GraphDevice& Device) {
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

void MarkRace(bool Running) {
    if (Bound.Racing) Bound.Racing(Running);
}

bool TakePress(const ScreenArea& Area, InputEvent& Press) {
    return Bound.TakePress && Bound.TakePress(Area, Press);
}

double ClockSeconds() {
    return Bound.Clock ? Bound.Clock() : 0.0;
}

void PaceFrame(double Due) {
    if (Bound.Pace) Bound.Pace(Due);
}

bool KeepsPictures() {
    return Bound.SavePicture != nullptr;
}

bool SavePicture(const std::string& Stem, std::string& Where) {
    Where = "pictures are not kept here";
    return Bound.SavePicture && Bound.SavePicture(Stem, Where);
}

void Notify(const std::string& Text) {
    if (Bound.Notify) Bound.Notify(Text);
}

void ReportDrawn(const std::string& X1, const std::string& Y1, const std::string& V0) {
    if (Bound.Drawn) Bound.Drawn(X1, Y1, V0);
}

bool CanAnnounce() {
    return Bound.Announce != nullptr;
}

void Announce(const std::string& Text, bool Often) {
    if (Bound.Announce) Bound.Announce(Text, Often);
}

void EndProgram(int Code) {
    CloseGraph();
    if (Bound.Exit) Bound.Exit(Code);
    std::exit(Code);
}
