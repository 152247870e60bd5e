/*
 * Calibrates the speed against a scripted clock, then checks the sprite images byte by byte at
 * both screen heights. The clock's script has to be set before CalibrateSpeed reads it, and the
 * sprite tests run that calibration before MakeSprites. The checks then read the shared sprite
 * buffers, or the screen itself for what the set-up left drawn there.
 */
#include "support/fake_clock.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// An image is a four-byte header, then one byte per pixel, row by row: in a 21-wide ball, pixel
// (10, 10) is byte 4 + 210 + 10 = 224.
int ImagePixel(const std::vector<std::uint8_t>& Image, int X, int Y) {
    return Image[static_cast<std::size_t>(4 + Y * ImageWidth(Image.data()) + X)];
}

// Skips the header, whose size bytes would otherwise be counted as colours.
std::set<int> ImageColours(const std::vector<std::uint8_t>& Image) {
    return std::set<int>(Image.begin() + 4, Image.end());
}

TEST(CalibrateSpeed, SpeedFactorFromTheClock) {
    struct Case {
        const char* Name;
        std::deque<double> Clock;
        double Override;
        double Expected;
    };
    // The expected factor is 2500 divided by the seconds between two readings, so 2.5 seconds give
    // 1000. A pair without a positive difference is dropped for the next: {5, 4, 1, 3.5} counts
    // only 3.5 - 1.
    const std::vector<Case> Cases = {
        {"one second", {10, 11}, 0, 2500},
        {"two and a half seconds", {0, 2.5}, 0, 1000},
        {"no time passed: measured again", {5, 5, 5, 6}, 0, 2500},
        {"clock ran backwards: measured again", {5, 4, 1, 3.5}, 0, 1000},
        {"clock stands still: the fallback", {}, 0, 2500},
        {"override wins", {0, 1}, 500, 500},
        {"override needs no usable time", {}, 500, 500},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        OpenFakeScreen(480, 7);
        Fake.Script = C.Clock;
        SpeedFactorOverride = C.Override;
        CalibrateSpeed();
        // The override is a global, so it is cleared before the next case can inherit it.
        SpeedFactorOverride = 0;
        EXPECT_DOUBLE_EQ(SpeedFactor, C.Expected);
        // Every scripted reading must be used up: a retry takes exactly one more pair, and an
        // override does not skip the timing.
        EXPECT_TRUE(Fake.Script.empty());
    }
}

struct SpriteCase {
    int Height;
    int BarRows; // ScaleY(12) + 1
    // Rows of the seven-row marker whose corners are grey; any rows below them stay black.
    int MarkerGreyRows;
};

class Sprites : public ::testing::TestWithParam<SpriteCase> {
  protected:
    void SetUp() override {
        OpenFakeScreen(GetParam().Height, 0);
        Fake.Script = {0, 1};
        CalibrateSpeed();
        MakeSprites();
    }
};

TEST_P(Sprites, SizesFollowTheScreenHeight) {
    const SpriteCase& C = GetParam();
    const struct {
        const std::vector<std::uint8_t>& Image;
        int Width, Height;
    } Expected[] = {
        {BallSpriteA, 21, 21},
        {BallSpriteB, 21, 21},
        {BallSpriteC, 21, 21},
        {MarkerSprite, 7, 7},
        {FieldHighlight, 140, C.BarRows},
        {CursorSprite, 8, C.BarRows},
    };
    for (const auto& E : Expected) {
        EXPECT_EQ(ImageWidth(E.Image.data()), E.Width);
        EXPECT_EQ(ImageHeight(E.Image.data()), E.Height);
        EXPECT_EQ(E.Image.size(), static_cast<std::size_t>(4 + E.Width * E.Height));
    }
    EXPECT_EQ(ImageColours(FieldHighlight), std::set<int>{LightRed});
    EXPECT_EQ(ImageColours(CursorSprite), std::set<int>{LightRed});
}

TEST_P(Sprites, BallsAreDiscsOfRadiusEightOnBlack) {
    EXPECT_EQ(ImageColours(BallSpriteA), (std::set<int>{Black, White}));
    EXPECT_EQ(ImageColours(BallSpriteB), (std::set<int>{Black, Yellow, White}));
    EXPECT_EQ(ImageColours(BallSpriteC), (std::set<int>{Black, ChordColour}));
    int Yellows = 0, Whites = 0;
    for (int Y = 0; Y < 21; ++Y)
        for (int X = 0; X < 21; ++X) {
            const int A = ImagePixel(BallSpriteA, X, Y), B = ImagePixel(BallSpriteB, X, Y);
            // Squared distance from the centre (10, 10). Values from 65 to 81, between radius 8
            // and 9, are left unchecked against the white ball because the rim's pixels depend on
            // how the circle is rounded.
            const int D2 = (X - 10) * (X - 10) + (Y - 10) * (Y - 10);
            if (D2 <= 64) {
                EXPECT_EQ(A, White) << X << "," << Y;
            } else if (D2 > 81) {
                EXPECT_EQ(A, Black) << X << "," << Y;
            }
            // The yellow ball and the chord's cover exactly the white one's pixels.
            EXPECT_EQ(A == Black, B == Black) << X << "," << Y;
            EXPECT_EQ(A == Black, ImagePixel(BallSpriteC, X, Y) == Black) << X << "," << Y;
            Yellows += B == Yellow;
            Whites += B == White;
        }
    EXPECT_EQ(ImagePixel(BallSpriteB, 10, 10), Yellow);
    EXPECT_EQ(ImagePixel(BallSpriteB, 2, 10), Yellow);
    // White may appear in the yellow ball only as a minority, under a quarter of the yellow count.
    EXPECT_GT(Yellows, 4 * Whites);
}

TEST_P(Sprites, MarkerIsAGreySquareWithACyanDisc) {
    const SpriteCase& C = GetParam();
    for (int Y = 0; Y < 7; ++Y)
        for (int X = 0; X < 7; ++X) {
            const int P = ImagePixel(MarkerSprite, X, Y);
            // Corner pixels such as (0, 0), at 18, must be background, while those at 10, such as
            // (0, 2), may be either.
            const int D2 = (X - 3) * (X - 3) + (Y - 3) * (Y - 3);
            if (D2 <= 9) {
                EXPECT_EQ(P, Cyan) << X << "," << Y;
            } else if (D2 > 12) {
                // Below the grey rows lies what the screen held: black.
                EXPECT_EQ(P, Y < C.MarkerGreyRows ? DarkGray : Black) << X << "," << Y;
            }
        }
}

TEST_P(Sprites, CalibrationDrawingsStayOnTheScreen) {
    // The bar's last row, counted from 0: BarRows 9 on the shorter screen means row 8 is red and
    // row 9 black.
    const int Bottom = ScaleY(12);
    EXPECT_EQ(GetPixel(100, 100), White);
    EXPECT_EQ(GetPixel(100, 108), White);
    EXPECT_EQ(GetPixel(200, 200), Yellow);
    EXPECT_EQ(GetPixel(100, 109), Black);
    EXPECT_EQ(GetPixel(0, 0), LightRed);
    EXPECT_EQ(GetPixel(139, Bottom), LightRed);
    EXPECT_EQ(GetPixel(140, 0), Black);
    EXPECT_EQ(GetPixel(0, Bottom + 1), Black);
}

INSTANTIATE_TEST_SUITE_P(Heights, Sprites,
                         ::testing::Values(SpriteCase{480, 13, 7}, SpriteCase{350, 9, 5}));

} // namespace
