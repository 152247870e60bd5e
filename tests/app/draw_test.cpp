#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"
#include "support/test_screen.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Tally {
    int Own = 0, Other = 0, Wrong = 0;
};

// Looks at the 200 vertices the tracer drew, away from A (the balls after a one-frame race) and
// from B (the marker).
Tally Vertices(double TFrom, double TTo, double (*FX)(double), double (*FY)(double), int Own,
               int Other) {
    Tally T;
    const int Ax = ToScreen(0), Ay = ScaleY(ToScreen(0));
    const int Bx = ToScreen(X1), By = ScaleY(ToScreen(Y1));
    for (int k = 0; k < 200; ++k) {
        const double Param = TFrom + k * (TTo - TFrom) / 199;
        const int X = ToScreen(FX(Param)), Y = ScaleY(ToScreen(FY(Param)));
        if (std::abs(X - Ax) <= 11 && std::abs(Y - Ay) <= 11) continue;
        if (std::abs(X - Bx) <= 4 && std::abs(Y - By) <= 4) continue;
        const int C = GetPixel(X, Y);
        if (C == Own) {
            ++T.Own;
        } else if (C == Other && Own == LightCyan) {
            // The broken line, traced later, may cover the cycloid only where it passes.
            const int LineY = ScaleY(ToScreen(BrokenLineY(CycloidX(Param))));
            if (std::abs(LineY - Y) <= 3)
                ++T.Other;
            else
                ++T.Wrong;
        } else {
            ++T.Wrong;
        }
    }
    return T;
}

void ExpectBothPathsWhereThePhysicsPutsThem() {
    const Tally Cycloid = Vertices(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan, LightGreen);
    EXPECT_EQ(Cycloid.Wrong, 0);
    EXPECT_GT(Cycloid.Own, 60);
    const Tally Broken = Vertices(0, X1, BrokenLineX, BrokenLineY, LightGreen, LightCyan);
    EXPECT_EQ(Broken.Wrong + Broken.Other, 0);
    EXPECT_GT(Broken.Own, 150);
}

class DrawOnBothScreens : public ::testing::TestWithParam<int> {};

TEST_P(DrawOnBothScreens, StartUpDefaults) {
    ASSERT_EQ(RunSession("", GetParam()), 0);
    EXPECT_NEAR(ThetaEnd, 2.4120, 1e-4);
    EXPECT_NEAR(BreakDepth, 2.3815, 1e-3);
    ExpectBothPathsWhereThePhysicsPutsThem();
    EXPECT_EQ(CellText(ScaleY(58), 1, 7, Black), "  1.047"); // the broken line's time
}

TEST_P(DrawOnBothScreens, BeyondThePlotTheRangeGrows) {
    ASSERT_EQ(RunSession("Right*150 Enter", GetParam()), 0);
    EXPECT_GT(X1, 10);
    EXPECT_EQ(PlotRange, X1);
    ExpectBothPathsWhereThePhysicsPutsThem();
}

INSTANTIATE_TEST_SUITE_P(Heights, DrawOnBothScreens, ::testing::Values(480, 350));

TEST(Draw, StraightBelowAIsOneVerticalLineAndFreeFall) {
    ASSERT_EQ(RunSession("Left*61 Enter"), 0);
    EXPECT_EQ(X1, 0);
    for (int Y = 61; Y <= 176; ++Y) EXPECT_EQ(GetPixel(60, Y), LightGreen) << Y;
    EXPECT_EQ(GetPixel(60, 185), LightRed); // the axis again below B
    EXPECT_EQ(CountPixels({LightCyan}, 0, 0, 470, 470), 0);
    // Ten cells of the twelve fit on the screen.
    for (int Line : {58, 88}) EXPECT_EQ(CellText(ScaleY(Line), 1, 10, Black), "  0.782061");
}

TEST(Draw, BAtAIsASinglePixel) {
    ASSERT_EQ(RunSession("Left*61 Up*61 Enter"), 0);
    EXPECT_EQ(X1, 0);
    EXPECT_EQ(Y1, 0);
    // Under the marker (XORed, centred on A): the one green pixel on the red axes.
    const auto Marker = [](int Dx, int Dy) {
        return MarkerSprite[static_cast<std::size_t>(4 + (3 + Dy) * 7 + 3 + Dx)];
    };
    EXPECT_EQ(GetPixel(60, 60), LightGreen ^ Marker(0, 0));
    EXPECT_EQ(GetPixel(60, 61), LightRed ^ Marker(0, 1));
    EXPECT_EQ(GetPixel(61, 60), LightRed ^ Marker(1, 0));
    for (int Line : {58, 88}) EXPECT_EQ(CellText(ScaleY(Line), 1, 10, Black), "  0.000000");
}

std::vector<std::string> DrawnProblems;

void RecordDrawn(const DrawnProblem& Problem) {
    DrawnProblems.push_back(Problem.X1 + " " + Problem.Y1 + " " + Problem.V0 +
                            (Problem.OwnPath ? " own " + Problem.Path : ""));
}

// Each Draw, and only a Draw, tells the device the problem it showed, as the read-outs show it.
TEST(Draw, TellsTheDeviceTheProblemAsTheReadOutsShowIt) {
    DrawnProblems.clear();
    ASSERT_EQ(RunSession("6*6 Enter Up*70 Tab 0 1 2 3 4 5 Tab Tab 5 Enter Left*3", 480, 0.5,
                         [](ProgramHost& Host) { Host.Drawn = RecordDrawn; }),
              0);
    const std::vector<std::string> Expected = {"3.000 3.000 0.000", "6.000 3.000 0.000",
                                               "12.345 0.000 0.000"};
    EXPECT_EQ(DrawnProblems, Expected);
    // On the own path's screen, its path too once one is drawn, for the page's address to hold.
    DrawnProblems.clear();
    ASSERT_EQ(RunSession("d 6*2 2*4 Enter 6*2 Enter Space d", 480, 0.5,
                         [](ProgramHost& Host) { Host.Drawn = RecordDrawn; }),
              0);
    const std::vector<std::string> Own = {"3.000 3.000 0.000", "3.000 3.000 0.000 own ",
                                          "3.000 3.000 0.000 own 1.000,2.000 2.000,2.000",
                                          "3.000 3.000 0.000"};
    EXPECT_EQ(DrawnProblems, Own);
}

// The panels, the Draw (straight down, and with every path, race and mark) and the pace label
// draw the same picture whatever drawing state they find.
TEST(AppRoutines, SetTheirOwnDrawingState) {
    const struct {
        const char* Name;
        double X1;
        void (*Draw)();
    } Routines[] = {
        {"DrawPanels", 3, DrawPanels},
        {"Draw straight down", 0, [] { Draw(); }},
        {"Draw", 3, [] { Draw(); }},
        {"the pace key", 3, [] { RunCommand(PaceCommand); }},
    };
    for (const int Height : {480, 350})
        for (const auto& R : Routines) {
            std::vector<std::uint8_t> Blank, Pictures[2];
            for (int Scrambled = 0; Scrambled < 2; ++Scrambled) {
                ResetAnim();
                OpenTestScreen(Height);
                MakeSprites();
                ClearDevice();
                Blank = ScreenSnapshot();
                SpeedFactor = 0.5; // a race of its single frame at A
                ChordShown = ArcShown = MarksShown = true;
                X1 = R.X1;
                Y1 = 2;
                V0 = 0;
                PlotRange = 10;
                if (Scrambled) ScrambleDrawingState();
                R.Draw();
                Pictures[Scrambled] = ScreenSnapshot();
            }
            EXPECT_TRUE(Pictures[0] == Pictures[1]) << R.Name << " " << Height;
            EXPECT_FALSE(Pictures[0] == Blank) << R.Name << " " << Height;
        }
    ResetAnim();
    ResetApp();
}

} // namespace
