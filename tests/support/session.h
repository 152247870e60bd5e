// Runs the whole program in-process on the headless device with a key script, until the keys run
// out or Esc; the screen and the globals are left as the program left them.
#pragma once

#include "app/app.h"
#include "graph/device.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

struct ProgramHalted {
    int Code;
};

inline void ThrowProgramHalted(int Code) {
    throw ProgramHalted{Code};
}

// Returns the program's exit code. A tiny speed factor keeps each race to its single frame at A.
inline int RunSession(const std::string& Keys, int Height = 480, double Speed = 0.5) {
    std::vector<InputEvent> Codes;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript(Keys, Codes, Error)) << Error;
    // ctest runs test cases as parallel processes: each writes its own screenshot.
    BindHeadlessDevice(Codes, Height,
                       ::testing::TempDir() + "session-" + std::to_string(getpid()) + ".png");
    GraphDevice Device = BoundDevice();
    Device.Exit = ThrowProgramHalted;
    BindDevice(Device);
    SpeedFactorOverride = Speed;
    try {
        RunProgram();
    } catch (const ProgramHalted& Halted) {
        return Halted.Code;
    }
    return -1;
}
