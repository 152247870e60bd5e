#include "physics/physics.h"
#include "screen/screen.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void DrawFrameFor(int Height, double Range) {
    OpenTestScreen(Height);
    X1 = Y1 = 0;
    PlotRange = Range;
    DrawFrame();
}

TEST(DrawFrame, BorderAxesArrowsAndSolidXAxis) {
    DrawFrameFor(480, 10);
    for (auto [X, Y] : std::vector<std::pair<int, int>>{
             {0, 0}, {470, 0}, {0, 470}, {470, 470}, {200, 0}, {470, 300}, {300, 470}})
        EXPECT_EQ(GetPixel(X, Y), LightGray) << X << "," << Y;
    // Axes cross the whole area through A, over the border.
    for (int Y = 0; Y <= 470; ++Y) EXPECT_EQ(GetPixel(60, Y), LightRed) << Y;
    for (int X = 0; X <= 470; ++X) EXPECT_EQ(GetPixel(X, 60), LightRed) << X;
    for (auto [X, Y] : std::vector<std::pair<int, int>>{
             {460, 57}, {465, 58}, {460, 63}, {57, 460}, {63, 460}, {60, 470}})
        EXPECT_EQ(GetPixel(X, Y), LightRed) << X << "," << Y;
    EXPECT_EQ(GetPixel(471, 60), Black); // nothing beyond the plot area
}

TEST(DrawFrame, DottedGridWithTicksAndLabels) {
    DrawFrameFor(480, 10);
    // A vertical grid line is dotted from two pixels above the axis to the grid's far side.
    const int Dots = CountPixels({LightRed}, 100, 62, 100, 460);
    EXPECT_GT(Dots, 100);
    EXPECT_LT(Dots, 399 / 2);
    EXPECT_EQ(GetPixel(100, 461), Black);
    // x ticks one column right of each grid line, crossing the axis.
    for (int X = 101; X <= 461; X += 40)
        for (int Y = 58; Y <= 61; ++Y) EXPECT_EQ(GetPixel(X, Y), LightRed) << X << "," << Y;
    // Each horizontal grid row is dotted from x = 59 to 460 and has its tick across the axis.
    for (int Y = 100; Y <= 460; Y += 40) {
        const int RowDots = CountPixels({LightRed}, 62, Y, 460, Y);
        EXPECT_GT(RowDots, 100) << Y;
        EXPECT_LT(RowDots, 399 / 2) << Y;
        for (int X = 58; X <= 61; ++X) EXPECT_EQ(GetPixel(X, Y + 1), LightRed) << X << "," << Y;
    }
    // Ten upward x labels between the top edge and the grid, each centred on its grid line.
    for (int X = 100; X <= 460; X += 40) {
        EXPECT_GT(CountPixels({LightBlue}, X - 4, 10, X + 4, 57), 20) << X;
        EXPECT_EQ(CountPixels({LightBlue}, X - 4, 58, X + 4, 470), 0) << X;
        EXPECT_EQ(CountPixels({LightBlue}, X - 4, 0, X + 4, 9), 0) << X;
    }
    // Eleven y labels left of the axis, the first level with the x axis (bottom row 60).
    for (int Y = 60; Y <= 460; Y += 40)
        EXPECT_GT(CountPixels({LightBlue}, 5, Y - 7, 44, Y), 10) << Y;
    EXPECT_EQ(CountPixels({LightBlue}, 0, 61, 56, 92), 0);
}

TEST(DrawFrame, LabelsFollowTheGrownPlotRange) {
    OpenTestScreen(480);
    PlotRange = 10;
    X1 = 12.5;
    Y1 = 3;
    DrawFrame();
    EXPECT_EQ(PlotRange, 12.5);
    const auto Grown = ScreenSnapshot();
    // The same picture as drawing directly with the range the labels show.
    X1 = Y1 = 0;
    PlotRange = 12.5;
    DrawFrame();
    EXPECT_EQ(ScreenSnapshot(), Grown);
    DrawFrameFor(480, 10);
    EXPECT_NE(ScreenSnapshot(), Grown);
}

TEST(DrawFrame, TwiceGivesTheSamePictureAndErasesThePlotArea) {
    DrawFrameFor(480, 10);
    const auto Clean = ScreenSnapshot();
    SetFillStyle(SolidFill, Yellow);
    Bar(1, 1, 469, 469);
    SetColor(White);
    Line(0, 0, 470, 470);
    DrawFrame();
    EXPECT_EQ(ScreenSnapshot(), Clean);
}

TEST(DrawFrame, OnA350LineScreenTheRowsDrift) {
    DrawFrameFor(350, 10);
    EXPECT_EQ(GetPixel(0, 342), LightGray); // bottom border at ScaleY(470)
    EXPECT_EQ(GetPixel(200, 342), LightGray);
    // The upward labels hang down from ScaleY(10) = 7 and, 40 pixels long, reach the axis here.
    for (int X = 0; X <= 470; ++X) {
        const bool UnderLabel = X >= 97 && X <= 463 && (X + 23) % 40 <= 6;
        if (!UnderLabel) {
            EXPECT_EQ(GetPixel(X, 43), LightRed) << X;
        }
    }
    // Rows at 43 + 29 (k - 1): the last at 333, while the vertical grid lines reach 335.
    for (int k = 2; k <= 11; ++k)
        EXPECT_GT(CountPixels({LightRed}, 62, 43 + 29 * (k - 1), 460, 43 + 29 * (k - 1)), 100) << k;
    EXPECT_EQ(CountPixels({LightRed}, 64, 334, 99, 335), 0);
    int Bottom = 0;
    for (int Y = 320; Y <= 340; ++Y)
        if (GetPixel(140, Y) == LightRed) Bottom = Y;
    EXPECT_LE(Bottom, 335);
    EXPECT_GE(Bottom, 333);
}

// Curves for the tracer, recording their calls.
std::vector<double> XCalls, YCalls;
double LineX(double T) {
    XCalls.push_back(T);
    return T;
}
double LineY(double T) {
    YCalls.push_back(T);
    return T / 2;
}

TEST(TraceCurve, EvaluatesEachFunction201TimesTheFirstTwice) {
    OpenTestScreen(480);
    PlotRange = 10;
    XCalls.clear();
    YCalls.clear();
    TraceCurve(0, 10, LineX, LineY, LightCyan);
    ASSERT_EQ(XCalls.size(), 201u);
    ASSERT_EQ(YCalls.size(), 201u);
    EXPECT_EQ(XCalls[0], 0);
    EXPECT_EQ(XCalls[1], 0);
    EXPECT_NEAR(XCalls[200], 10, 1e-12);
    // The thick line from A to (10, 5): three pixels across, in the colour only.
    EXPECT_EQ(GetPixel(60, 60), LightCyan);
    EXPECT_EQ(GetPixel(260, 159), LightCyan);
    EXPECT_EQ(GetPixel(260, 160), LightCyan);
    EXPECT_EQ(GetPixel(260, 161), LightCyan);
    EXPECT_EQ(GetPixel(260, 163), Black);
    EXPECT_EQ(GetPixel(460, 260), LightCyan);
    // Lines drawn afterwards are one pixel thick again.
    ClearDevice();
    SetColor(White);
    Line(100, 100, 200, 100);
    EXPECT_EQ(CountPixels({White}, 0, 0, 639, 479), 101);
}

double Three(double) {
    return 3;
}

TEST(TraceCurve, DegenerateAndReversedIntervals) {
    OpenTestScreen(480);
    PlotRange = 10;
    TraceCurve(2, 2, Three, Three, LightGreen);
    EXPECT_EQ(GetPixel(180, 180), LightGreen);
    EXPECT_LE(CountPixels({LightGreen}, 0, 0, 639, 479), 9);
    EXPECT_EQ(CountPixels({LightGreen}, 0, 0, 639, 479),
              CountPixels({LightGreen}, 179, 179, 181, 181));

    // Ends off the pixel boundaries, where rounding of the running parameter cannot tip them.
    ClearDevice();
    TraceCurve(0.3, 9.7, LineX, LineY, LightCyan);
    const auto Forward = ScreenSnapshot();
    ClearDevice();
    TraceCurve(9.7, 0.3, LineX, LineY, LightCyan);
    EXPECT_EQ(ScreenSnapshot(), Forward);
}

// Every drawing routine of the plot draws the same picture whatever drawing state it finds.
TEST(ScreenRoutines, SetTheirOwnDrawingState) {
    const struct {
        const char* Name;
        void (*Draw)();
    } Routines[] = {
        {"DrawFrame", DrawFrame},
        {"DrawGraphFrame",
         [] { DrawGraphFrame(TimeAxis(1.5), SpeedAxis(10, 12.6), "t, s", "v, m/s"); }},
        {"TraceCurve", [] { TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan); }},
        {"DrawChord", [] { DrawChord(ChordColour); }},
        {"MakeMarkerSprite", MakeMarkerSprite},
        {"MoveMarker", MoveMarker},
    };
    for (const int Height : {480, 350})
        for (const auto& R : Routines) {
            std::vector<std::uint8_t> Blank, Pictures[2];
            for (int Scrambled = 0; Scrambled < 2; ++Scrambled) {
                OpenTestScreen(Height);
                MakeMarkerSprite();
                ClearDevice();
                Blank = ScreenSnapshot();
                X1 = 4;
                Y1 = 2;
                V0 = 0;
                PlotRange = 10;
                MarkerX = MarkerY = 1;
                SolveProblem(PlotRange);
                if (Scrambled) ScrambleDrawingState();
                R.Draw();
                Pictures[Scrambled] = ScreenSnapshot();
            }
            EXPECT_TRUE(Pictures[0] == Pictures[1]) << R.Name << " " << Height;
            EXPECT_FALSE(Pictures[0] == Blank) << R.Name << " " << Height;
        }
}

} // namespace
