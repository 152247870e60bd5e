// The headless device inside a test: the program's end throws ProgramExit instead of ending the
// process.
#pragma once

#include "graph/device.h"
#include "platform/host.h"
#include "platform/platform.h"

#include <string>
#include <vector>

struct ProgramExit {
    int Code;
};

[[noreturn]] inline void ThrowProgramExit(int Code) {
    throw ProgramExit{Code};
}

inline void BindTestHeadless(const std::vector<InputEvent>& Events, int Height,
                             const std::string& ScreenshotPath) {
    BindHeadlessDevice(Events, Height, ScreenshotPath);
    ProgramHost Host = BoundHost();
    Host.Exit = ThrowProgramExit;
    BindHost(Host);
}
