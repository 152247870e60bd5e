// Opens a screen of the given height on a device that draws nowhere and reads no keys.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"

#include <cstdint>
#include <vector>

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

inline std::vector<std::uint8_t> ScreenSnapshot() {
    return std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight());
}

// Pixels of the colour in the box, corners included.
inline int CountColour(int Colour, int X1, int Y1, int X2, int Y2) {
    int N = 0;
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X) N += GetPixel(X, Y) == Colour;
    return N;
}
