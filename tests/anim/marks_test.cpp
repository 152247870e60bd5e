/*
 * Draws the time marks of three balls and compares the pixels with positions computed from the
 * same motion functions. Each case sets the global problem, solves it and draws, then lists the
 * expected marks in drawing order. One pass looks for each mark that nothing hides; a second walks
 * the whole screen for pixels that no mark accounts for.
 */
#include "support/pixels.h"
#include "support/test_screen.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The three paths' balls, as the program races them.
const RaceBall Balls[] = {{CycloidMotion, 0, &BallSpriteA, White},
                          {BrokenLineMotion, 0, &BallSpriteB, Yellow},
                          {ChordMotion, 0, &BallSpriteC, ChordColour}};

struct Expected {
    int X, Y, Colour, Order; // the pixel of the closed form; the order the marks are drawn in
};

struct MarksCase {
    int Height;
    double X, Y, V;
};

void PrintTo(const MarksCase& C, std::ostream* Out) {
    *Out << C.Height << " lines, B = (" << C.X << ", " << C.Y << "), V0 = " << C.V;
}

class TimeMarks : public ::testing::TestWithParam<MarksCase> {};

// On a black screen, each mark's centre stands within a pixel of its ball's place at k Tc / 10,
// where no later mark covers it, and nothing is drawn anywhere else, nor on the marker's square.
TEST_P(TimeMarks, StandWhereTheMotionPutsTheBalls) {
    const MarksCase& C = GetParam();
    OpenTestScreen(C.Height);
    X1 = C.X;
    Y1 = C.Y;
    V0 = C.V;
    PlotRange = 10;
    SolveProblem(PlotRange);
    SpeedFactor = -1; // a race that draws no frame
    const double Tc = CycloidArrival();
    DrawTimeMarks(Balls, 3, Tc);

    std::vector<Expected> Marks;
    // Paths run from last to first, so Order is also the stacking order the cover check relies on:
    // 0 to 9 are the chord's marks, 10 to 19 the broken line's, 20 to 29 the cycloid's.
    for (int I = 2; I >= 0; --I)
        for (int K = 1; K <= 10; ++K) {
            const PathState At = Balls[I].Motion(Balls[I].Release, Tc * K / 10);
            Marks.push_back({ToScreen(At.X), ScaleY(ToScreen(At.Y)), Balls[I].Colour,
                             static_cast<int>(Marks.size())});
        }
    // These locals hide the globals of the same name. The 3 comes off before scaling, as in
    // PutMarker; for X1 = 3 the centre is column 180 and the square spans 177 to 183.
    const int MarkerX = ToScreen(X1) - 3, MarkerY = ScaleY(ToScreen(Y1) - 3);
    EXPECT_EQ(CountPixels({White, Yellow, ChordColour}, MarkerX, MarkerY, MarkerX + 6, MarkerY + 6),
              0);
    int Checked = 0;
    for (const Expected& M : Marks) {
        // A 3 x 3 mark one pixel off reaches 2 pixels from its expected centre, so marks up to 4
        // apart may share pixels; the limit of 6 leaves a margin.
        const bool Covered = std::any_of(Marks.begin(), Marks.end(), [&](const Expected& Later) {
            return Later.Order > M.Order &&
                   std::max(std::abs(Later.X - M.X), std::abs(Later.Y - M.Y)) < 6;
        });
        const bool OnMarker = M.X + 2 >= MarkerX && M.X - 2 <= MarkerX + 6 && M.Y + 2 >= MarkerY &&
                              M.Y - 2 <= MarkerY + 6;
        if (Covered || OnMarker) continue;
        bool Found = false;
        // Nine matching pixels mean a whole block, tried at each centre within one pixel.
        for (int Dy = -1; Dy <= 1 && !Found; ++Dy)
            for (int Dx = -1; Dx <= 1 && !Found; ++Dx)
                Found = CountPixels({M.Colour}, M.X + Dx - 1, M.Y + Dy - 1, M.X + Dx + 1,
                                    M.Y + Dy + 1) == 9;
        // Order 13 reads as mark 4 of path 1, the broken line.
        EXPECT_TRUE(Found) << "mark " << M.Order % 10 + 1 << " of path " << 2 - M.Order / 10
                           << " at " << M.X << "," << M.Y;
        ++Checked;
    }
    // Without a minimum out of the 30 marks, skipping could let the test pass with nothing
    // checked.
    EXPECT_GE(Checked, 12);
    for (int Y = 0; Y < C.Height; ++Y)
        for (int X = 0; X < ScreenWidth; ++X) {
            const int Colour = GetPixel(X, Y);
            if (Colour == Black) continue;
            const bool Near = std::any_of(Marks.begin(), Marks.end(), [&](const Expected& M) {
                return M.Colour == Colour && std::abs(M.X - X) <= 2 && std::abs(M.Y - Y) <= 2;
            });
            ASSERT_TRUE(Near) << Colour << " at " << X << "," << Y;
        }
}

// No coordinate of B exceeds 10, so the fixed PlotRange holds every case; (10, 4) lies on its
// edge.
INSTANTIATE_TEST_SUITE_P(Problems, TimeMarks,
                         ::testing::Values(MarksCase{480, 3, 3, 0}, MarksCase{350, 3, 3, 0},
                                           MarksCase{480, 6, 2, 2}, MarksCase{350, 6, 2, 2},
                                           MarksCase{480, 9, 1, 0}, MarksCase{350, 2, 8, 1},
                                           MarksCase{480, 8, 0, 0}, MarksCase{350, 10, 4, 5}));

} // namespace
