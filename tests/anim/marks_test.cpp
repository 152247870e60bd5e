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

struct Point {
    double X, Y;
};

// Where each body is at time T, by the closed forms of its motion from A with speed V0.
Point OnCycloid(double T) {
    const double R = CycloidRadius, Theta = ThetaStart + T * std::sqrt(9.81 / R);
    return {R * (Theta - std::sin(Theta)) + CycloidShiftX, R * (1 - std::cos(Theta)) - SpeedHeight};
}

// Uniformly accelerated by g times the drop over the length, segment after segment.
Point OnBrokenLine(double T) {
    const double P = BreakDepth, Half = X1 / 2;
    const double L1 = std::hypot(Half, P), A1 = 9.81 * P / L1;
    const double T1 = (std::sqrt(V0 * V0 + 2 * A1 * L1) - V0) / A1;
    if (T <= T1) {
        const double S = V0 * T + A1 * T * T / 2;
        return {Half * S / L1, P * S / L1};
    }
    const double L2 = std::hypot(Half, Y1 - P), A2 = 9.81 * (Y1 - P) / L2;
    const double Tau = T - T1, S = (V0 + A1 * T1) * Tau + A2 * Tau * Tau / 2;
    return {Half + Half * S / L2, P + (Y1 - P) * S / L2};
}

Point OnChord(double T) {
    const double L = std::hypot(X1, Y1), S = V0 * T + 9.81 * Y1 / L * T * T / 2;
    return {X1 * S / L, Y1 * S / L};
}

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

// On a black screen, each mark's centre stands within a pixel of its body's place at k Tc / 10,
// where no later mark covers it, and nothing is drawn anywhere else, nor on the marker's square.
TEST_P(TimeMarks, StandWhereTheClosedFormsPutTheBodies) {
    const MarksCase& C = GetParam();
    OpenTestScreen(C.Height);
    X1 = C.X;
    Y1 = C.Y;
    V0 = C.V;
    PlotRange = 10;
    SolveProblem(PlotRange);
    SpeedFactor = -1; // a race that draws no frame
    DrawTimeMarks(true);

    const double Tc = std::sqrt(CycloidRadius / 9.81) * (ThetaEnd - ThetaStart);
    std::vector<Expected> Marks;
    for (int K = 1; K <= 10; ++K) {
        const double T = Tc * K / 10;
        const struct {
            Point At;
            int Colour;
        } Bodies[] = {{OnCycloid(T), White}, {OnBrokenLine(T), Yellow}, {OnChord(T), ChordColour}};
        for (const auto& B : Bodies)
            Marks.push_back({ToScreen(B.At.X), ScaleY(ToScreen(B.At.Y)), B.Colour,
                             static_cast<int>(Marks.size())});
    }
    const int MarkerX = ToScreen(X1) - 3, MarkerY = ScaleY(ToScreen(Y1) - 3);
    EXPECT_EQ(CountPixels({White, Yellow, ChordColour}, MarkerX, MarkerY, MarkerX + 6, MarkerY + 6),
              0);
    int Checked = 0;
    for (const Expected& M : Marks) {
        const bool Covered = std::any_of(Marks.begin(), Marks.end(), [&](const Expected& Later) {
            return Later.Order > M.Order &&
                   std::max(std::abs(Later.X - M.X), std::abs(Later.Y - M.Y)) < 6;
        });
        const bool OnMarker = M.X + 2 >= MarkerX && M.X - 2 <= MarkerX + 6 && M.Y + 2 >= MarkerY &&
                              M.Y - 2 <= MarkerY + 6;
        if (Covered || OnMarker) continue;
        bool Found = false;
        for (int Dy = -1; Dy <= 1 && !Found; ++Dy)
            for (int Dx = -1; Dx <= 1 && !Found; ++Dx)
                Found = CountPixels({M.Colour}, M.X + Dx - 1, M.Y + Dy - 1, M.X + Dx + 1,
                                    M.Y + Dy + 1) == 9;
        EXPECT_TRUE(Found) << "mark " << M.Order / 3 + 1 << " of path " << M.Order % 3 << " at "
                           << M.X << "," << M.Y;
        ++Checked;
    }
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

INSTANTIATE_TEST_SUITE_P(Problems, TimeMarks,
                         ::testing::Values(MarksCase{480, 3, 3, 0}, MarksCase{350, 3, 3, 0},
                                           MarksCase{480, 6, 2, 2}, MarksCase{350, 6, 2, 2},
                                           MarksCase{480, 9, 1, 0}, MarksCase{350, 2, 8, 1},
                                           MarksCase{480, 8, 0, 0}, MarksCase{350, 10, 4, 5}));

} // namespace
