/*
 * Maps the fixed-size screen to a window of any size and back. LayOut computes tables of the first
 * window column and row of each screen column and row, and the other functions that take a layout
 * only look these up, so drawing, changed rectangles and pointer positions agree to the pixel.
 * Neighbouring entries bound a half-open span, which is empty where the screen is shrunk.
 * FittedWindow stands apart and needs no layout.
 */
#include "platform/window_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

PictureLayout LayOut(int Width, int Height) {
    PictureLayout Layout;
    Layout.WindowWidth = Width;
    Layout.WindowHeight = Height;
    // At 1920 x 1080 this is min(3, 2) = 2: a picture of 1280 x 960, with Left 320 and Top 60.
    const int Whole = std::min(Width / ScreenWidth, Height / MaxScreenHeight);
    int ShownWidth, ShownHeight;
    if (Whole >= 2) {
        ShownWidth = ScreenWidth * Whole;
        ShownHeight = MaxScreenHeight * Whole;
    } else if (static_cast<long>(Width) * MaxScreenHeight <=
               static_cast<long>(Height) * ScreenWidth) {
        ShownWidth = Width;
        ShownHeight = static_cast<int>(static_cast<long>(Width) * MaxScreenHeight / ScreenWidth);
    } else {
        ShownHeight = Height;
        ShownWidth = static_cast<int>(static_cast<long>(Height) * ScreenWidth / MaxScreenHeight);
    }
    // Starts are rounded up to match that rounding down: with 800 columns shown, Column[1] is Left
    // + 1439 / 640 = Left + 2, since d = 1 still shows screen pixel 0.
    const int Left = (Width - ShownWidth) / 2, Top = (Height - ShownHeight) / 2;
    // Window pixel d shows screen pixel d * ScreenWidth / ShownWidth, rounded down.
    for (int X = 0; X <= ScreenWidth; ++X)
        Layout.Column[X] = Left + (X * ShownWidth + ScreenWidth - 1) / ScreenWidth;
    for (int Y = 0; Y <= MaxScreenHeight; ++Y)
        Layout.Row[Y] =
            Top + static_cast<int>((static_cast<long>(Y) * ShownHeight + MaxScreenHeight - 1) /
                                   MaxScreenHeight);
    return Layout;
}

bool WindowToScreen(const PictureLayout& Layout, int X, int Y, int Rows, int& ScreenX,
                    int& ScreenY) {
    // The last entry not above X is the one wanted, so empty spans sharing a start are passed
    // over. Left of the picture Across is -1, right of it ScreenWidth; clamping changes both,
    // which makes the result false. Rows must be at least 1 for the clamp below.
    const int* Column = std::upper_bound(Layout.Column, Layout.Column + ScreenWidth + 1, X);
    const int* Row = std::upper_bound(Layout.Row, Layout.Row + MaxScreenHeight + 1, Y);
    const int Across = static_cast<int>(Column - Layout.Column) - 1;
    const int Down = static_cast<int>(Row - Layout.Row) - 1;
    ScreenX = std::clamp(Across, 0, ScreenWidth - 1);
    ScreenY = std::clamp(Down, 0, Rows - 1);
    return Across == ScreenX && Down == ScreenY;
}

ScreenRect WindowRect(const PictureLayout& Layout, const ScreenRect& Part) {
    const int Left = Layout.Column[Part.X], Top = Layout.Row[Part.Y];
    // The tables' extra last entry serves a Part that reaches the right or bottom edge.
    return {Left, Top, Layout.Column[Part.X + Part.Width] - Left,
            Layout.Row[Part.Y + Part.Height] - Top};
}

void ScaleInto(const PictureLayout& Layout, const ScreenRect& Part, const std::uint8_t* Frame,
               const std::uint32_t (&Colours)[16], std::uint8_t* Target, int Pitch) {
    const int Left = Layout.Column[Part.X], Right = Layout.Column[Part.X + Part.Width];
    for (int Y = Part.Y; Y < Part.Y + Part.Height; ++Y) {
        const int First = Layout.Row[Y], End = Layout.Row[Y + 1];
        // An empty row must not be drawn: its First belongs to a later row or, at the bottom, lies
        // just past the picture.
        if (First == End) continue;
        auto* Line =
            reinterpret_cast<std::uint32_t*>(Target + static_cast<std::ptrdiff_t>(First) * Pitch);
        const std::uint8_t* Source = Frame + Y * ScreenWidth;
        for (int X = Part.X; X < Part.X + Part.Width; ++X) {
            const std::uint32_t Colour = Colours[Source[X] & 15];
            for (int D = Layout.Column[X]; D < Layout.Column[X + 1]; ++D) Line[D] = Colour;
        }
        // The remaining window rows of this screen row are copies of the first, over Part's
        // columns only.
        for (int Copy = First + 1; Copy < End; ++Copy)
            std::memcpy(Target + static_cast<std::ptrdiff_t>(Copy) * Pitch + Left * 4,
                        reinterpret_cast<std::uint8_t*>(Line) + Left * 4,
                        static_cast<std::size_t>(Right - Left) * 4);
    }
}

ScreenRect FittedWindow(const ScreenRect& Usable, int Top, int Left, int Bottom, int Right) {
    const int FreeWidth = Usable.Width - Left - Right, FreeHeight = Usable.Height - Top - Bottom;
    const int Scale = std::max(std::min(FreeWidth / ScreenWidth, FreeHeight / MaxScreenHeight), 1);
    const int Width = ScreenWidth * Scale, Height = MaxScreenHeight * Scale;
    // When scale 1 does not fit, the free space is negative and counts as 0, so the excess runs
    // off right and below.
    return {Usable.X + Left + std::max(FreeWidth - Width, 0) / 2,
            Usable.Y + Top + std::max(FreeHeight - Height, 0) / 2, Width, Height};
}
