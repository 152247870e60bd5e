#include "screen/screen.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The step's mantissa, 1, 2 or 5, and the decimals it needs.
void ExpectRound(const GraphAxis& Axis) {
    const double Exponent = std::floor(std::log10(Axis.Step) + 1e-9);
    const double Mantissa = Axis.Step / std::pow(10.0, Exponent);
    EXPECT_TRUE(std::abs(Mantissa - 1) < 1e-9 || std::abs(Mantissa - 2) < 1e-9 ||
                std::abs(Mantissa - 5) < 1e-9)
        << Axis.Step;
    EXPECT_EQ(Axis.Decimals, std::max(0, static_cast<int>(-Exponent))) << Axis.Step;
    EXPECT_NEAR(Axis.To, Axis.From + Axis.Steps * Axis.Step, 1e-9 * Axis.To);
}

TEST(GraphAxes, RoundStepsWithTheDecimalsTheyNeed) {
    const struct {
        double Slowest, Fastest; // a negative Slowest: the time axis, 0 to Fastest
        double From, Step;
        int Steps, Decimals;
        const char* Top;
    } Cases[] = {
        {-1, 2.1731344, 0, 0.5, 5, 1, "2.5"},
        {-1, 0.0047123, 0, 0.001, 5, 3, "0.005"},
        {-1, 1, 0, 0.2, 5, 1, "1.0"},
        {-1, 6, 0, 1, 6, 0, "6"},
        {-1, 7, 0, 2, 4, 0, "8"},
        {-1, 40.887, 0, 10, 5, 0, "50"},
        {0, 8.925, 0, 2, 5, 0, "10"},
        {0, 0.14, 0, 0.02, 7, 2, "0.14"},
        {0, 0, 0, 0.2, 5, 1, "1.0"},
        // Below two thirds of the fastest the speed axis starts at 0 ...
        {5, 9.16, 0, 2, 5, 0, "10"},
        // ... above, at the graduation below the slowest: a broken axis.
        {10, 12.6, 10, 0.5, 6, 1, "13.0"},
        {999.999, 1000.028, 999.99, 0.01, 4, 2, "1000.03"},
        {500, 500, 500, 0.2, 5, 1, "501.0"},
    };
    for (const auto& C : Cases) {
        const GraphAxis Axis =
            C.Slowest < 0 ? TimeAxis(C.Fastest) : SpeedAxis(C.Slowest, C.Fastest);
        SCOPED_TRACE(std::to_string(C.Slowest) + " " + std::to_string(C.Fastest));
        EXPECT_NEAR(Axis.From, C.From, 1e-9);
        EXPECT_NEAR(Axis.Step, C.Step, 1e-12);
        EXPECT_EQ(Axis.Steps, C.Steps);
        EXPECT_EQ(Axis.Decimals, C.Decimals);
        EXPECT_EQ(AxisLabel(Axis, Axis.Steps), C.Top);
        ExpectRound(Axis);
    }
    // A range whose fine steps' labels would not fit takes a coarser step rather than crowd them.
    const GraphAxis Instant = TimeAxis(1e-6);
    EXPECT_EQ(AxisLabel(Instant, 1), "0.0001");
    // Labels too wide for any step: one step, not a search without end.
    EXPECT_EQ(TimeAxis(5e6).Steps, 1);
}

// Over ranges from a millisecond to a kilosecond and speeds up to 2 km/s: round steps, labels that
// read their graduations and never repeat, and curves that fill most of the axis.
TEST(GraphAxes, LabelsReadTheirGraduationsAndCurvesFillTheAxis) {
    for (int Step = 0; Step < 210; ++Step) {
        const double High = 1e-3 * std::pow(1.0717, Step);
        for (const double Share : {0.0, 0.3, 0.7, 0.95, 0.9999}) {
            const double Low = Share * High;
            const bool IsTime = Share == 0.0;
            const GraphAxis Axis = IsTime ? TimeAxis(High) : SpeedAxis(Low, High);
            SCOPED_TRACE(std::to_string(Low) + " " + std::to_string(High));
            ExpectRound(Axis);
            EXPECT_LE(Axis.From, Low + 1e-12);
            EXPECT_GE(Axis.To, High - 1e-12);
            for (int K = 0; K <= Axis.Steps; ++K) {
                const std::string Label = AxisLabel(Axis, K);
                EXPECT_NEAR(std::atof(Label.c_str()), Axis.From + K * Axis.Step, 1e-9 * Axis.To)
                    << Label;
                if (K > 0) {
                    EXPECT_NE(Label, AxisLabel(Axis, K - 1));
                }
            }
            // Speeds closer than seven characters can tell apart lie flat, but inside the axis.
            if (Share > 0.99) continue;
            const double Filled = (High - (Axis.From > 0 ? Low : 0)) / (Axis.To - Axis.From);
            EXPECT_GT(Filled, Axis.From > 0 ? 0.5 : 0.75);
        }
    }
}

// The LightBlue label pixels in a box, row by row, to tell one label from the next.
std::vector<bool> LabelMask(int Left, int Top, int Right, int Bottom) {
    std::vector<bool> Mask;
    for (int Y = Top; Y <= Bottom; ++Y)
        for (int X = Left; X <= Right; ++X) Mask.push_back(GetPixel(X, Y) == LightBlue);
    return Mask;
}

// Each label and name stands apart: no label pixel touches anything but black and other label
// pixels, consecutive labels differ and a blank column or row parts them, on both heights and for
// the axes of the problems a class meets and of a large V0.
TEST(GraphFrame, LabelsStandApartFromTheAxesAndEachOther) {
    const struct {
        double Longest, Slowest, Fastest;
    } Problems[] = {{1.0471707, 0, 7.672},          {4.0887204, 0, 8.925},
                    {1.5641237, 0, 5.425},          {0.4047507, 10, 12.6},
                    {0.0047123, 999.999, 1000.028}, {40.887, 0, 89},
                    {0.0201927, 0, 0.14},           {1, 0, 1}};
    const std::string Names[][2] = {{"t, s", "v, m/s"}, {Cp866("t, с"), Cp866("v, м/с")}};
    for (const int Height : {480, 350})
        for (const auto& P : Problems)
            for (const auto& Name : Names) {
                SCOPED_TRACE(std::to_string(Height) + " " + std::to_string(P.Longest) + " " +
                             std::to_string(P.Slowest));
                OpenTestScreen(Height);
                PlotRange = 10;
                const GraphAxis Time = TimeAxis(P.Longest), Speed = SpeedAxis(P.Slowest, P.Fastest);
                DrawGraphFrame(Time, Speed, Name[0], Name[1]);
                const int Left = ToScreen(GraphWorldX(Time, 0));
                const int Right = ToScreen(GraphWorldX(Time, Time.To));
                int Foot = 0; // the time axis, the one red row right of the grid
                while (Foot < ScaleY(470) && GetPixel(Right + 5, Foot) != LightRed) ++Foot;
                ASSERT_LT(Foot, ScaleY(470));

                int Touching = 0;
                for (int Y = 0; Y < ScreenHeight(); ++Y)
                    for (int X = 0; X < ScreenWidth; ++X)
                        if (GetPixel(X, Y) == LightBlue)
                            for (int Dy = -1; Dy <= 1; ++Dy)
                                for (int Dx = -1; Dx <= 1; ++Dx) {
                                    const int C = GetPixel(X + Dx, Y + Dy);
                                    Touching += C != LightBlue && C != Black;
                                }
                EXPECT_EQ(Touching, 0);
                EXPECT_GT(CountPixels({LightBlue}, Right, 0, 470, Foot - 1), 10); // the time's name
                EXPECT_GT(CountPixels({LightBlue}, Left + 1, 0, 470, ScaleY(20)), 10); // speed's

                const int Band = Foot + 3, BandEnd = Foot + 14;
                for (int K = 1; K <= Time.Steps; ++K) {
                    const int X = ToScreen(GraphWorldX(Time, Time.From + K * Time.Step));
                    const int Before = ToScreen(GraphWorldX(Time, Time.From + (K - 1) * Time.Step));
                    EXPECT_GT(CountPixels({LightBlue}, X - 24, Band, X + 24, BandEnd), 5) << K;
                    EXPECT_NE(LabelMask(X - 24, Band, X + 24, BandEnd),
                              LabelMask(Before - 24, Band, Before + 24, BandEnd))
                        << K;
                    bool Parted = false;
                    for (int C = Before + 1; C < X && !Parted; ++C)
                        Parted = CountPixels({LightBlue}, C, Band, C, BandEnd) == 0;
                    EXPECT_TRUE(Parted) << K;
                }
                const int First = Speed.From > 0 ? 0 : 1;
                for (int K = First; K <= Speed.Steps; ++K) {
                    const int Y = ScaleY(ToScreen(GraphWorldY(Speed, Speed.From + K * Speed.Step)));
                    EXPECT_GT(CountPixels({LightBlue}, 1, Y - 5, Left - 2, Y + 5), 5) << K;
                    if (K == First) continue;
                    const int Above =
                        ScaleY(ToScreen(GraphWorldY(Speed, Speed.From + (K - 1) * Speed.Step)));
                    EXPECT_NE(LabelMask(1, Y - 5, Left - 2, Y + 5),
                              LabelMask(1, Above - 5, Left - 2, Above + 5))
                        << K;
                    bool Parted = false;
                    for (int R = Y + 1; R < Above && !Parted; ++R)
                        Parted = CountPixels({LightBlue}, 1, R, Left - 2, R) == 0;
                    EXPECT_TRUE(Parted) << K;
                }
            }
}

// The axes point the way their values grow, from one corner: the time axis along the bottom to
// an arrow at the right, the speed axis up the left to an arrow at the top.
TEST(GraphFrame, AxesRunRightAndUpFromTheCorner) {
    for (const int Height : {480, 350}) {
        OpenTestScreen(Height);
        PlotRange = 10;
        const GraphAxis Time = TimeAxis(2), Speed = SpeedAxis(0, 8);
        DrawGraphFrame(Time, Speed, "t, s", "v, m/s");
        const int Left = ToScreen(GraphWorldX(Time, 0)), Right = ToScreen(GraphWorldX(Time, 2));
        const int Foot = ScaleY(ToScreen(GraphWorldY(Speed, 0)));
        const int Top = ScaleY(ToScreen(GraphWorldY(Speed, 8)));
        for (int X = Left; X <= Right + 40; ++X) EXPECT_EQ(GetPixel(X, Foot), LightRed) << X;
        for (int Y = Top - 20; Y <= Foot; ++Y) EXPECT_EQ(GetPixel(Left, Y), LightRed) << Y;
        // Nothing of the axes before the corner: left of it on the bottom, below it on the left.
        EXPECT_EQ(CountPixels({LightRed}, 1, Foot, Left - 3, Foot), 0);
        EXPECT_EQ(CountPixels({LightRed}, Left, Foot + 3, Left, ScaleY(470) - 1), 0);
        // Each arrow's wings stand behind its tip: left of the right end, below the top end.
        int Tip = Right;
        while (GetPixel(Tip + 1, Foot) == LightRed) ++Tip;
        EXPECT_EQ(GetPixel(Tip - 9, Foot - 3), LightRed);
        EXPECT_EQ(GetPixel(Tip - 9, Foot + 3), LightRed);
        int Peak = Top;
        while (GetPixel(Left, Peak - 1) == LightRed) --Peak;
        EXPECT_EQ(GetPixel(Left - 3, Peak + 10), LightRed);
        EXPECT_EQ(GetPixel(Left + 3, Peak + 10), LightRed);
        EXPECT_GT(Peak, 0);
        EXPECT_LT(Tip, 470);
    }
}

} // namespace
