// Opens a screen of the given height on a device that draws nowhere and reads no keys.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "support/pixels.h"

#include <string>

inline bool TestScreenOpen(std::string&) {
    return true;
}

inline void OpenTestScreen(int Height) {
    GraphDevice Device;
    Device.Driver = Height == 480 ? VgaDriver : EgaDriver;
    Device.Mode = Height == 480 ? VgaHiMode : EgaHiMode;
    Device.Height = Height;
    Device.Open = TestScreenOpen;
    BindDevice(Device);
    StartGraphics();
}
