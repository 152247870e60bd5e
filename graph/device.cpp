#include "graph/device.h"

#include "graph/graph.h"

#include <cstdlib>

static GraphDevice Bound;

void BindDevice(const GraphDevice& Device) {
    Bound = Device;
}

const GraphDevice& BoundDevice() {
    return Bound;
}

InputEvent ReadInput() {
    return Bound.ReadInput ? Bound.ReadInput() : KeyEvent(KeyEsc);
}

int ReadKey() {
    for (;;) {
        const InputEvent Event = ReadInput();
        if (Event.Kind == KeyInput) return Event.Code;
    }
}

bool TakeKey(int Code) {
    return Bound.TakeKey && Bound.TakeKey(Code);
}

double ClockSeconds() {
    return Bound.Clock ? Bound.Clock() : 0.0;
}

void PaceFrame(double Due) {
    if (Bound.Pace) Bound.Pace(Due);
}

void EndProgram(int Code) {
    CloseGraph();
    if (Bound.Exit) Bound.Exit(Code);
    std::exit(Code);
}
