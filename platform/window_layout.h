// Where the 640 x 480 screen stands in a window of any size and how it is scaled into the window's
// pixels; plain arithmetic, no SDL, shared by the window's presenting and its input.
#pragma once

#include "graph/graph.h"

#include <cstdint>

// The first window column for each screen column (one more entry for the right end), and likewise
// for rows; the rest of the window is black.
struct PictureLayout {
    int WindowWidth = 0, WindowHeight = 0;
    int Column[ScreenWidth + 1] = {};
    int Row[MaxScreenHeight + 1] = {};
};

// A whole scale of the screen once twice its size fits, as large as fits; below that the screen
// is stretched (or shrunk) to fill the window, keeping its proportions. Centred.
PictureLayout LayOut(int Width, int Height);

// The screen pixel shown at window pixel (X, Y), on a screen of Rows rows; in the black border, or
// beyond the window, the nearest one at the edge. True when (X, Y) shows the screen itself.
bool WindowToScreen(const PictureLayout& Layout, int X, int Y, int Rows, int& ScreenX,
                    int& ScreenY);

// The window pixels that show screen rectangle Part; empty where the screen is shrunk and Part
// falls between window rows or columns.
ScreenRect WindowRect(const PictureLayout& Layout, const ScreenRect& Part);

// Screen rectangle Part of Frame (palette numbers, ScreenWidth a row) scaled into 32-bit pixels at
// Target, Pitch bytes a row, each palette number as its entry of Colours.
void ScaleInto(const PictureLayout& Layout, const ScreenRect& Part, const std::uint8_t* Frame,
               const std::uint32_t (&Colours)[16], std::uint8_t* Target, int Pitch);

// The largest whole scale at which the screen and a window frame of the given borders fit Usable
// (a display's free area), centred in it; never below scale 1, which on a smaller display starts
// at Usable's corner, inside the frame.
ScreenRect FittedWindow(const ScreenRect& Usable, int Top, int Left, int Bottom, int Right);
