#include "physics/physics.h"
#include "screen/screen.h"
#include "support/pixels.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 7 x 7 marker image, dark grey with a cyan centre, on a clear screen with PlotRange 10.
void OpenWithMarker(int Height) {
    OpenTestScreen(Height);
    SetFillStyle(SolidFill, DarkGray);
    Bar(0, 0, 6, 6);
    PutPixel(3, 3, Cyan);
    MarkerSprite.assign(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)), 0);
    GetImage(0, 0, 6, 6, MarkerSprite.data());
    ClearDevice();
    PlotRange = 10;
}

struct Box {
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
};

bool operator==(const Box& A, const Box& B) {
    return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

Box NonBlackBox() {
    Box B;
    for (int Y = 0; Y <= GetMaxY(); ++Y)
        for (int X = 0; X <= GetMaxX(); ++X)
            if (GetPixel(X, Y) != Black) {
                B.Left = std::min(B.Left, X);
                B.Right = std::max(B.Right, X);
                B.Top = std::min(B.Top, Y);
                B.Bottom = std::max(B.Bottom, Y);
            }
    return B;
}

TEST(Marker, AtAItCoversItsSevenPixelSquare) {
    struct Case {
        int Height;
        Box Expected;
    };
    // On 350 lines the 3 comes off the design y before scaling: the image starts at ScaleY(57).
    const Case Cases[] = {{480, {57, 57, 63, 63}}, {350, {57, 41, 63, 47}}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        OpenWithMarker(C.Height);
        PutMarker(0, 0);
        EXPECT_EQ(NonBlackBox(), C.Expected);
        EXPECT_EQ(GetPixel(57, C.Expected.Top), DarkGray);
        EXPECT_EQ(GetPixel(60, C.Expected.Top + 3), Cyan);
    }
}

TEST(Marker, MovesRestoreWhatLayBeneath) {
    OpenWithMarker(480);
    DrawFrame();
    const std::vector<std::uint8_t> Plot = ScreenSnapshot();
    X1 = 3;
    Y1 = 0;
    PutMarker(X1, Y1);
    MarkerX = X1;
    MarkerY = Y1;
    const std::vector<std::uint8_t> AtB = ScreenSnapshot();

    // A move key at a bound leaves B, and so the screen, as it was.
    MoveMarker();
    EXPECT_EQ(ScreenSnapshot(), AtB);

    X1 = 5.5;
    Y1 = 2;
    MoveMarker();
    EXPECT_EQ(MarkerX, 5.5);
    EXPECT_EQ(MarkerY, 2);
    PutMarker(5.5, 2);
    EXPECT_EQ(ScreenSnapshot(), Plot);
}

} // namespace
