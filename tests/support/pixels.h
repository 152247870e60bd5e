// Reading the framebuffer back in tests; it stays readable after graphics are closed.
#pragma once

#include "graph/graph.h"

#include <cstdint>
#include <set>
#include <vector>

inline std::vector<std::uint8_t> ScreenSnapshot() {
    return std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight());
}

// Pixels of any of the colours in the box, corners included.
inline int CountPixels(const std::set<int>& Colours, int X1, int Y1, int X2, int Y2) {
    int N = 0;
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X) N += Colours.count(GetPixel(X, Y)) > 0;
    return N;
}

// The colours present in the box, corners included.
inline std::set<int> ColoursIn(int X1, int Y1, int X2, int Y2) {
    std::set<int> Found;
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X) Found.insert(GetPixel(X, Y));
    return Found;
}
