// Where the window shows the screen and which window pixels each screen pixel fills.
#include "graph/graph.h"
#include "platform/window_layout.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

struct LayoutCase {
    int Width, Height;
    // The first window column of screen columns 0, 1 and the right end; likewise for rows.
    int Column0, Column1, ColumnEnd, Row0, Row1, RowEnd;
};

TEST(WindowLayout, WholeScalesFromTwiceTheSizeOtherwiseStretchedAndAlwaysCentred) {
    const LayoutCase Cases[] = {
        {640, 480, 0, 1, 640, 0, 1, 480},        // the screen's own size
        {1280, 960, 0, 2, 1280, 0, 2, 960},      // twice
        {1300, 1000, 10, 12, 1290, 20, 22, 980}, // twice, centred in the spare pixels
        {1919, 1080, 319, 321, 1599, 60, 62, 1020},
        {1024, 768, 0, 2, 1024, 0, 2, 768}, // a projector: 1.6 times, no whole scale
        {800, 480, 80, 81, 720, 0, 1, 480}, // wider than the screen: bars left and right
        {640, 600, 0, 1, 640, 60, 61, 540}, // taller: bars above and below
        {320, 240, 0, 1, 320, 0, 1, 240},   // half: every other pixel shown
    };
    for (const LayoutCase& C : Cases) {
        const PictureLayout Layout = LayOut(C.Width, C.Height);
        const std::array<int, 6> Got = {
            Layout.Column[0], Layout.Column[1], Layout.Column[ScreenWidth],
            Layout.Row[0],    Layout.Row[1],    Layout.Row[MaxScreenHeight]};
        const std::array<int, 6> Want = {C.Column0, C.Column1, C.ColumnEnd,
                                         C.Row0,    C.Row1,    C.RowEnd};
        EXPECT_EQ(Got, Want) << C.Width << "x" << C.Height;
        EXPECT_EQ(Layout.WindowWidth, C.Width);
        EXPECT_EQ(Layout.WindowHeight, C.Height);
    }
}

// The black border is held to the nearest edge pixel for a drag, and is off the screen for a press.
TEST(WindowLayout, AWindowPixelShowsOneScreenPixelAndTheBorderTheNearestEdge) {
    struct Case {
        int Width, Height, X, Y, Rows, ScreenX, ScreenY;
        bool Shown;
    };
    // 1300 x 1000 shows the screen at (10, 20), twice its size; 800 x 480 between bars 80 wide.
    const Case Cases[] = {
        {1300, 1000, 10, 20, 480, 0, 0, true},         {1300, 1000, 11, 21, 480, 0, 0, true},
        {1300, 1000, 12, 22, 480, 1, 1, true},         {1300, 1000, 1289, 979, 480, 639, 479, true},
        {1300, 1000, 0, 0, 480, 0, 0, false},          {1300, 1000, -5, -5, 480, 0, 0, false},
        {1300, 1000, 1299, 999, 480, 639, 479, false}, {1300, 1000, 9, 500, 480, 0, 240, false},
        {1300, 1000, 1290, 700, 480, 639, 340, false}, {1300, 1000, 600, 19, 480, 295, 0, false},
        {1300, 1000, 600, 980, 480, 295, 479, false},  {1300, 1000, 700, 719, 350, 345, 349, true},
        {1300, 1000, 700, 720, 350, 345, 349, false},  {1300, 1000, 700, 718, 350, 345, 349, true},
        {1300, 1000, 700, 716, 350, 345, 348, true},   {800, 480, 79, 100, 480, 0, 100, false},
        {800, 480, 80, 100, 480, 0, 100, true},        {800, 480, 719, 100, 480, 639, 100, true},
        {800, 480, 720, 100, 480, 639, 100, false},    {1024, 768, 1023, 767, 480, 639, 479, true},
        {1024, 768, 1024, 767, 480, 639, 479, false},
    };
    for (const Case& C : Cases) {
        const PictureLayout Layout = LayOut(C.Width, C.Height);
        int X = -1, Y = -1;
        const bool Shown = WindowToScreen(Layout, C.X, C.Y, C.Rows, X, Y);
        EXPECT_EQ(X, C.ScreenX) << C.Width << "x" << C.Height << " at " << C.X << "," << C.Y;
        EXPECT_EQ(Y, C.ScreenY) << C.Width << "x" << C.Height << " at " << C.X << "," << C.Y;
        EXPECT_EQ(Shown, C.Shown) << C.Width << "x" << C.Height << " at " << C.X << "," << C.Y;
    }
}

TEST(WindowLayout, ChangedScreenRectanglesAsWindowRectangles) {
    EXPECT_EQ(WindowRect(LayOut(1024, 768), {1, 1, 2, 1}), (ScreenRect{2, 2, 3, 2}));
    EXPECT_EQ(WindowRect(LayOut(1300, 1000), {0, 0, ScreenWidth, MaxScreenHeight}),
              (ScreenRect{10, 20, 1280, 960}));
    // Shrunk to half, screen column 1 falls between window columns: nothing to update.
    EXPECT_EQ(WindowRect(LayOut(320, 240), {1, 0, 1, 1}).Width, 0);
}

// The window pixels ScaleInto wrote, as (x, y, value), row by row.
struct Written {
    int X, Y;
    std::uint32_t Value;
    bool operator==(const Written& O) const { return X == O.X && Y == O.Y && Value == O.Value; }
};

std::vector<Written> ScaledPixels(int Width, int Height, const ScreenRect& Part) {
    static std::uint8_t Frame[ScreenWidth * MaxScreenHeight] = {};
    Frame[1] = 4;
    Frame[2] = 5;
    Frame[3] = 6;
    Frame[ScreenWidth + 1] = 7;
    std::uint32_t Colours[16];
    for (int I = 0; I < 16; ++I) Colours[I] = 0x100u + static_cast<std::uint32_t>(I);
    const std::uint32_t Untouched = 0xFFFFFFFF;
    std::vector<std::uint32_t> Target(static_cast<std::size_t>(Width * Height), Untouched);
    ScaleInto(LayOut(Width, Height), Part, Frame, Colours,
              reinterpret_cast<std::uint8_t*>(Target.data()), Width * 4);
    std::vector<Written> Out;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            if (const std::uint32_t Pixel = Target[static_cast<std::size_t>(Y * Width + X)];
                Pixel != Untouched)
                Out.push_back({X, Y, Pixel});
    return Out;
}

TEST(WindowLayout, ScalingFillsExactlyTheWindowPixelsOfThePart) {
    // Twice: screen pixels (1, 0) and (2, 0) fill two by two window pixels each.
    EXPECT_EQ(ScaledPixels(1280, 960, {1, 0, 2, 1}), (std::vector<Written>{{2, 0, 0x104},
                                                                           {3, 0, 0x104},
                                                                           {4, 0, 0x105},
                                                                           {5, 0, 0x105},
                                                                           {2, 1, 0x104},
                                                                           {3, 1, 0x104},
                                                                           {4, 1, 0x105},
                                                                           {5, 1, 0x105}}));
    // Half: the window shows screen columns 0, 2, ... of rows 0, 2, ...
    EXPECT_EQ(ScaledPixels(320, 240, {0, 0, 4, 2}),
              (std::vector<Written>{{0, 0, 0x100}, {1, 0, 0x105}}));
    // 1.6 times: the stretched columns 0..2 are 2, 2 and 1 window pixels wide.
    EXPECT_EQ(ScaledPixels(1024, 768, {0, 0, 3, 1}), (std::vector<Written>{{0, 0, 0x100},
                                                                           {1, 0, 0x100},
                                                                           {2, 0, 0x104},
                                                                           {3, 0, 0x104},
                                                                           {4, 0, 0x105},
                                                                           {0, 1, 0x100},
                                                                           {1, 1, 0x100},
                                                                           {2, 1, 0x104},
                                                                           {3, 1, 0x104},
                                                                           {4, 1, 0x105}}));
}

TEST(WindowLayout, TheFittedWindowIsTheLargestWholeScaleInsideTheFrameCentred) {
    struct Case {
        ScreenRect Usable;
        int Top, Left, Bottom, Right;
        ScreenRect Window;
    };
    const Case Cases[] = {
        {{0, 0, 1920, 1080}, 0, 0, 0, 0, {320, 60, 1280, 960}},
        {{0, 0, 1920, 1080}, 30, 0, 0, 0, {320, 75, 1280, 960}}, // the title bar takes 30 rows
        {{0, 24, 1920, 1056}, 28, 1, 1, 1, {320, 85, 1280, 960}},
        {{100, 0, 800, 600}, 0, 0, 0, 0, {180, 60, 640, 480}},
        {{0, 0, 2000, 1000}, 50, 0, 0, 0, {680, 285, 640, 480}}, // twice would not fit the frame
        {{0, 0, 500, 400}, 0, 0, 0, 0, {0, 0, 640, 480}},        // too small: scale 1 at the corner
    };
    for (const Case& C : Cases)
        EXPECT_EQ(FittedWindow(C.Usable, C.Top, C.Left, C.Bottom, C.Right), C.Window)
            << C.Usable.Width << "x" << C.Usable.Height << " top " << C.Top;
}

} // namespace
