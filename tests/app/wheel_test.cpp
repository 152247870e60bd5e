#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class WheelScreen : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    // After races of many frames.
    std::vector<std::uint8_t> Picture(const std::string& Keys, const ProgramOptions& Options = {}) {
        RaceSlowdown = 1;
        return SessionPicture(Keys, GetParam(), Options, 500);
    }
    static ProgramOptions Problem(double X, double Y, double V) {
        ProgramOptions Options;
        Options.X1 = X;
        Options.Y1 = Y;
        Options.V0 = V;
        return Options;
    }
    // Whether two pictures agree on the plot's frame.
    bool SamePlot(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B) {
        for (int Y = 0; Y < GetParam(); ++Y)
            for (int X = 0; X <= 470; ++X)
                if (A[PixelIndex(X, Y)] != B[PixelIndex(X, Y)]) return false;
        return true;
    }
    // Whether the wheel's colour stands on a world point or next to it.
    static bool NearWheel(const std::vector<std::uint8_t>& Picture, double X, double Y) {
        const int Px = ToScreen(X), Py = ScaleY(ToScreen(Y));
        for (int Dy = -1; Dy <= 1; ++Dy)
            for (int Dx = -1; Dx <= 1; ++Dx)
                if (Picture[PixelIndex(Px + Dx, Py + Dy)] == WheelColour) return true;
        return false;
    }
    // The framebuffer pixel of a world point, as the balls and the marks are put.
    static std::uint8_t At(const std::vector<std::uint8_t>& Picture, double X, double Y) {
        return Picture[PixelIndex(ToScreen(X), ScaleY(ToScreen(Y)))];
    }
    // Whether the wheel stands as it does at race time T: its hub, the bottom of its rim and the
    // contact on its line (when they are on the plot) in its colour.
    static bool WheelStandsAt(const std::vector<std::uint8_t>& Picture, double T) {
        const WheelPlace W = WheelAt(T);
        const double R = CycloidRadius;
        return At(Picture, W.ContactX, W.CentreY) == WheelColour &&
               At(Picture, W.ContactX, W.CentreY + R * (1 - 1e-3)) == WheelColour &&
               At(Picture, W.ContactX, W.LineY) == WheelColour;
    }
};

// The race leaves the wheel touching its line at x = R theta_B from the cusp, its spoke to the
// cycloid's ball on B, on the plot only; it adds nothing but its colour beside the balls, and the
// key again takes it away, in either layout.
TEST_P(WheelScreen, EndsTouchingItsLineWithItsPointOnB) {
    const std::vector<std::uint8_t> Plain = Picture("");
    const std::vector<std::uint8_t> Wheel = Picture("w");
    EXPECT_NEAR(WheelAt(CycloidArrival()).ContactX, CycloidRadius * ThetaEnd, 1e-12);
    EXPECT_TRUE(WheelStandsAt(Wheel, CycloidArrival()));
    EXPECT_FALSE(WheelStandsAt(Plain, CycloidArrival()));
    const WheelPlace End = WheelAt(CycloidArrival());
    const double Hx = End.ContactX, Hy = End.CentreY;
    // Along the spoke, short of the ball's image.
    for (const double F : {0.2, 0.5})
        EXPECT_TRUE(NearWheel(Wheel, Hx + F * (X1 - Hx), Hy + F * (Y1 - Hy))) << F;
    const PathState Broken = BrokenLineMotion(0, CycloidArrival());
    const int Bx = ToScreen(X1), By = ScaleY(ToScreen(Y1));
    const int Kx = ToScreen(Broken.X), Ky = ScaleY(ToScreen(Broken.Y));
    for (int Y = 0; Y < GetParam(); ++Y)
        for (int X = 0; X < ScreenWidth; ++X) {
            const std::size_t I = PixelIndex(X, Y);
            if (Plain[I] == Wheel[I]) continue;
            EXPECT_LE(X, 470) << Y;
            const bool UnderBall = (std::abs(X - Bx) <= 10 && std::abs(Y - By) <= 10) ||
                                   (std::abs(X - Kx) <= 10 && std::abs(Y - Ky) <= 10);
            if (!UnderBall) {
                EXPECT_EQ(Wheel[I], WheelColour) << X << "," << Y;
            }
        }
    EXPECT_EQ(Picture("w w"), Plain);
    EXPECT_EQ(Picture("ц"), Wheel);
    EXPECT_EQ(Picture("W Enter Space"), Wheel);
    EXPECT_TRUE(SamePlot(Picture("S S w"), Wheel));
}

// The wheel rolls with the race: paused and stepped, it stands where the race time puts it.
TEST_P(WheelScreen, StandsWhereAPausedRaceIs) {
    const std::vector<std::uint8_t> Half = Picture("w Enter k l*50");
    const double T = CycloidArrival();
    EXPECT_TRUE(WheelStandsAt(Half, T / 2));
    EXPECT_FALSE(WheelStandsAt(Half, T));
    EXPECT_TRUE(WheelStandsAt(Picture("w Enter k l*50 j*20"), T * 30 / 100));
}

// Where the cusp lies above the frame the wheel shows what fits and the frame's corner says so;
// for the fall it says there is no wheel; the other screens refuse the key and keep it as it was.
TEST_P(WheelScreen, SaysWhatItCannotShowAndKeepsToThePaths) {
    const std::vector<std::uint8_t> High = Picture("w", Problem(3, 3, 8));
    EXPECT_TRUE(CuspAboveFrame());
    const WheelPlace End = WheelAt(CycloidArrival());
    EXPECT_EQ(At(High, End.ContactX, End.CentreY), WheelColour);
    int Said = 0;
    for (int Y = 1; Y < ScaleY(50); ++Y)
        for (int X = 1; X < 58; ++X) Said += High[PixelIndex(X, Y)] == WheelColour;
    EXPECT_GT(Said, 40);
    const std::vector<std::uint8_t> Fall = Picture("w", Problem(0, 3, 0));
    const std::vector<std::uint8_t> PlainFall = Picture("", Problem(0, 3, 0));
    int Written = 0;
    for (int Y = 0; Y < GetParam(); ++Y)
        for (int X = 0; X < ScreenWidth; ++X)
            if (Fall[PixelIndex(X, Y)] != PlainFall[PixelIndex(X, Y)]) {
                ++Written;
                EXPECT_LT(Y, ScaleY(100)) << X;
            }
    EXPECT_GT(Written, 100);
    for (const char* Screen : {"v", "t", "d"}) {
        EXPECT_EQ(Picture(std::string(Screen) + " w"), Picture(Screen)) << Screen;
        EXPECT_EQ(Picture(std::string(Screen) + " w " + Screen), Picture("")) << Screen;
    }
    EXPECT_EQ(Picture("w v v"), Picture("w"));
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, WheelScreen, ::testing::Values(480, 350));

} // namespace
