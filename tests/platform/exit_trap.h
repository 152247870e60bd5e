// Runs the program's end inside a test: the device's Exit throws instead of ending the process.
#pragma once

#include "graph/device.h"
#include "platform/platform.h"

struct ProgramExit {
    int Code;
};

[[noreturn]] inline void ThrowExit(int Code) {
    throw ProgramExit{Code};
}

inline void BindTestHeadless(const std::vector<InputEvent>& Codes, int Height,
                             const std::string& Path) {
    BindHeadlessDevice(Codes, Height, Path);
    GraphDevice Device = BoundDevice();
    Device.Exit = ThrowExit;
    BindDevice(Device);
}
