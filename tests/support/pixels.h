// Reading the framebuffer back in tests; it stays readable after graphics are closed.
#pragma once

#include "graph/graph.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

// Rectangles compared and printed in test failures; in the global namespace, beside ScreenRect,
// where argument-dependent lookup finds them.
inline bool operator==(const ScreenRect& A, const ScreenRect& B) {
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

inline std::ostream& operator<<(std::ostream& Out, const ScreenRect& R) {
    return Out << "{" << R.X << "," << R.Y << " " << R.Width << "x" << R.Height << "}";
}

// Where pixel (X, Y), both on the screen, lies in a picture of ScreenSnapshot.
inline std::size_t PixelIndex(int X, int Y) {
    return static_cast<std::size_t>(Y * ScreenWidth + X);
}

inline std::vector<std::uint8_t> ScreenSnapshot() {
    return std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight());
}

// Pixels of any of the colours in the box, corners included.
inline int CountPixels(const std::set<int>& Colours, int Left, int Top, int Right, int Bottom) {
    int N = 0;
    for (int Y = Top; Y <= Bottom; ++Y)
        for (int X = Left; X <= Right; ++X) N += Colours.count(GetPixel(X, Y)) > 0;
    return N;
}

// The colours present in the box, corners included.
inline std::set<int> ColoursIn(int Left, int Top, int Right, int Bottom) {
    std::set<int> Found;
    for (int Y = Top; Y <= Bottom; ++Y)
        for (int X = Left; X <= Right; ++X) Found.insert(GetPixel(X, Y));
    return Found;
}

// Pixels that differ between two whole-screen pictures outside Box.
inline int ChangedOutsideBox(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B,
                             const ScreenRect& Box) {
    int Changed = 0;
    for (std::size_t I = 0; I < A.size() && I < B.size(); ++I) {
        const int X = static_cast<int>(I % ScreenWidth), Y = static_cast<int>(I / ScreenWidth);
        const bool In = X >= Box.X && X < Box.X + Box.Width && Y >= Box.Y && Y < Box.Y + Box.Height;
        Changed += !In && A[I] != B[I];
    }
    return Changed;
}

// Sets every part of the drawing state (colours, fill, line, text, current position) as no routine
// of the program draws with, so that a routine that relies on what another left behind draws a
// different picture after it.
inline void ScrambleDrawingState() {
    SetColor(Yellow);
    SetBkColor(Brown);
    SetFillStyle(SolidFill, Red);
    SetLineStyle(DottedLn, 1, ThickWidth);
    SetTextStyle(0, VertDir, 0);
    SetUserCharSize(3, 1, 3, 1);
    SetTextJustify(RightText, TopText);
    MoveTo(123, 45);
}
