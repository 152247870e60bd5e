// The whole program run inside a test on the headless device; the screen and the globals stay as
// the program left them.
#pragma once

#include "app/app.h"
#include "graph/device.h"
#include "platform/platform.h"
#include "support/headless.h"
#include "ui/ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Whether the last RunSession closed graphics, which makes the headless device write its picture.
inline bool SessionWroteScreenshot = false;

// Runs the program from start-up with a key script until the keys run out or Esc; returns its
// exit code. The default speed factor keeps each race to its single frame at A. Extend, if given,
// may add to the headless host before the program starts.
inline int RunSession(const std::string& Keys, int Height = 480, double Speed = 0.5,
                      void (*Extend)(ProgramHost&) = nullptr) {
    std::vector<InputEvent> Events;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript(Keys, Events, Error, Height)) << Error;
    // ctest runs test cases as parallel processes: each has its own picture, removed afterwards.
    const std::string Shot = ::testing::TempDir() + "session-" + std::to_string(getpid()) + ".png";
    std::remove(Shot.c_str());
    BindTestHeadless(Events, Height, Shot);
    if (Extend) {
        ProgramHost Host = BoundHost();
        Extend(Host);
        BindHost(Host);
    }
    SpeedFactorOverride = Speed;
    // A session that ended with the number pad shown must not leave it to the next one.
    ResetUi();
    int Code = -1;
    try {
        RunProgram();
    } catch (const ProgramExit& Exit) {
        Code = Exit.Code;
    }
    SessionWroteScreenshot = std::remove(Shot.c_str()) == 0;
    return Code;
}

// The screen a fresh start with Options and the key script Keys leaves; the application's state
// is renewed first, and Options applied as the command line applies them.
inline std::vector<std::uint8_t> SessionPicture(const std::string& Keys, int Height,
                                                const ProgramOptions& Options = {},
                                                double Speed = 0.5) {
    ResetApp();
    ApplyOptions(Options);
    EXPECT_EQ(RunSession(Keys, Height, Speed), 0) << Keys;
    return std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight());
}
