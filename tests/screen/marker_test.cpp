#include "anim/fake_device.h"

#include "app/app.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

void OpenWithSprites(int Height) {
    OpenFakeScreen(Height, 0);
    Fake.Script = {0, 1};
    CalibrateSpeed();
    MakeSprites();
    ClearDevice();
    PlotRange = 10;
}

struct Box {
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
    bool operator==(const Box&) const = default;
};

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
    const Case Cases[] = {{480, {57, 57, 63, 63}}, {350, {57, 41, 63, 47}}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        OpenWithSprites(C.Height);
        PutMarker(0, 0);
        EXPECT_EQ(NonBlackBox(), C.Expected);
        EXPECT_EQ(GetPixel(57, C.Expected.Top), DarkGray);
        EXPECT_EQ(GetPixel(60, ScaleY(60)), Cyan);
    }
}

TEST(Marker, MovesRestoreWhatLayBeneath) {
    OpenWithSprites(480);
    DrawFrame();
    const std::vector<std::uint8_t> Plot = Snapshot();
    X1 = 3;
    Y1 = 0;
    PutMarker(X1, Y1);
    MarkerX = X1;
    MarkerY = Y1;
    const std::vector<std::uint8_t> AtB = Snapshot();

    // A move key at a bound leaves B, and so the screen, as it was.
    MoveMarker();
    EXPECT_EQ(Snapshot(), AtB);

    X1 = 5.5;
    Y1 = 2;
    MoveMarker();
    EXPECT_EQ(MarkerX, 5.5);
    EXPECT_EQ(MarkerY, 2);
    PutMarker(5.5, 2);
    EXPECT_EQ(Snapshot(), Plot);
}

} // namespace
