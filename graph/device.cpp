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

int ReadKey() {
    return Bound.ReadKey ? Bound.ReadKey() : 27;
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
