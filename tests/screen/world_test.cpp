/*
 * Tests the arithmetic between the problem's numbers and the screen: plot coordinate to pixel,
 * design row to actual row, the plot range that must hold B, and the text of a value. The first
 * three work through globals, so each case sets PlotRange, X1 or Y1 before its call, and ScaleY
 * follows the screen opened last. The text cases need no screen.
 */
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldMapping, ToScreenTruncatesTowardZero) {
    OpenTestScreen(480);
    struct Case {
        double Range, V;
        int Pixel;
    };
    // The pixels fit 60 + 400 * V / Range, truncated once as a sum: -0.04 gives 60 - 1.6 = 58.4,
    // so 58, while truncating the offset alone would give 59.
    const Case Cases[] = {
        {10, 0, 60},
        {10, 10, 460},
        {10, 5, 260},
        {10, -0.04, 58},
        {10, 10.04, 461},
        {3.7, 3.7, 460},
        {1e-6, 1e-6, 460},
        {1e6, 0, 60},
        {10, -1.51, 0}, // quotient -0.4
                        // truncates to 0, not
                        // -1
        {10, 1e30, 32767},
        {10, -1e30, -32768}, // held to the 16-bit range instead of overflowing
    };
    for (const Case& C : Cases) {
        PlotRange = C.Range;
        EXPECT_EQ(ToScreen(C.V), C.Pixel) << C.Range << " " << C.V;
    }
}

// A and the plot's far edge stand on the plot's first and last pixel for every range a field
// can be given, 0.001 to 999.999 (such as 2.7, where the quotient falls a rounding error short).
TEST(WorldMapping, ThePlotsEndsLandOnItsEdgePixels) {
    OpenTestScreen(480);
    for (int Thousandths = 1; Thousandths <= 999999; ++Thousandths) {
        // Dividing a whole counter gives the double nearest each decimal; adding up 0.001 would
        // drift.
        PlotRange = Thousandths / 1000.0;
        ASSERT_EQ(ToScreen(0), 60) << PlotRange;
        ASSERT_EQ(ToScreen(PlotRange), 460) << PlotRange;
    }
    // 0.999 of the range gives 459.6 and must stay 459, so rounding to nearest is no cure for the
    // short quotient at the edge.
    PlotRange = 2.7;
    EXPECT_EQ(ToScreen(2.7 / 2), 260);
    EXPECT_EQ(ToScreen(2.7 * 0.999), 459);
}

TEST(WorldMapping, ScaleYOnBothScreens) {
    OpenTestScreen(480);
    for (int V : {0, 12, 60, 100, 460, 470, 479}) EXPECT_EQ(ScaleY(V), V);
    OpenTestScreen(350);
    // The rows fit V * 350 / 480 truncated: 12 gives 8.75, so 8, and the last row 479 lands on
    // 349.
    const std::pair<int, int> Cases[] = {{0, 0},     {12, 8},    {60, 43},  {100, 72},
                                         {460, 335}, {470, 342}, {479, 349}};
    for (auto [V, Y] : Cases) EXPECT_EQ(ScaleY(V), Y) << V;
}

TEST(WorldMapping, GrowPlotRangeOnlyEnlarges) {
    struct Case {
        double X, Y, Range, Grown;
    };
    // The result is the largest of X, Y and the old range; a coordinate equal to the range leaves
    // it alone.
    const Case Cases[] = {
        {12, 15, 10, 15}, {12, 3, 10, 12}, {12, 12, 10, 12},
        {5, 5, 10, 10},   {10, 2, 10, 10}, {-0.05, 10.05, 10, 10.05},
    };
    for (const Case& C : Cases) {
        X1 = C.X;
        Y1 = C.Y;
        PlotRange = C.Range;
        GrowPlotRange();
        EXPECT_EQ(PlotRange, C.Grown) << C.X << " " << C.Y;
    }
}

TEST(FormatNumber, FixedPointWithTiesAwayFromZero) {
    struct Case {
        double X;
        int Width, Decimals;
        const char* Text;
    };
    // Width is a minimum, padded with blanks on the left, and longer text is kept whole. 3.0625 is
    // exact in binary, hence a true tie: it gives 3.063, where half-to-even would give 3.062. A
    // negative value rounded to zero keeps its sign, and zero decimals keep the point.
    const Case Cases[] = {
        {3, 7, 3, "  3.000"},
        {0.05, 7, 3, "  0.050"},
        {1234.5, 7, 3, "1234.500"},
        {0.78206189, 12, 8, "  0.78206189"},
        {3.0625, 7, 3, "  3.063"},
        {-3.0625, 7, 3, " -3.063"},
        {-0.0001, 7, 3, " -0.000"},
        {-0.02, 7, 3, " -0.020"},
        {0, 12, 8, "  0.00000000"},
        {9.9996, 7, 3, " 10.000"},
        {9.9995, 7, 3, "  9.999"}, // 9.99949999... in binary
        {0.0004, 5, 3, "0.000"},
        {0.0005, 5, 3, "0.001"},
        {1e-9, 5, 3, "0.000"},
        {12.5, 5, 3, "12.500"},
        {99999999.0, 7, 3, "99999999.000"},
        {1e20, 5, 3, "100000000000000000000.000"},
        {3.14159, 7, 3, "  3.142"},
        {2.5, 1, 0, "3."},
    };
    for (const Case& C : Cases) EXPECT_EQ(FormatNumber(C.X, C.Width, C.Decimals), C.Text) << C.X;
}

} // namespace
