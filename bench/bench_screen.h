// The screen the benchmarks draw on: the program's framebuffer with no display behind it.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"

#include <string>

inline bool OpenBenchDevice(std::string&) {
    return true;
}

// Opens a 640 x 480 screen and takes the marker's image, as the program does at start-up.
inline void OpenBenchScreen() {
    GraphDevice Device = ScreenDevice(480);
    Device.Open = OpenBenchDevice;
    BindDevice(Device);
    StartGraphics();
    MarkerSprite.assign(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)), 0);
    GetImage(0, 0, 6, 6, MarkerSprite.data());
}
