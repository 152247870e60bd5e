#include "support/pixels.h"
#include "support/session.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

class Pace : public ::testing::Test {
  protected:
    void TearDown() override {
        ResetAnim();
        ResetApp();
    }
    // The session's keys from true time; the pace it leaves.
    static int PaceAfter(const std::string& Keys, int Height = 480) {
        RaceSlowdown = 1;
        EXPECT_EQ(RunSession(Keys, Height), 0) << Keys;
        return RaceSlowdown;
    }
};

TEST_F(Pace, TheLetterSAndThePaceStripCycleItButNotTheScanCodeOfDel) {
    struct Case {
        const char* Keys;
        int Slowdown;
    };
    const Case Cases[] = {
        {"S", 2},
        {"s", 2},
        {"ы", 2},
        {"Ы", 2},
        {"S s", 5},
        {"S s ы", 10},
        {"S s ы Ы", 1},
        {"Del", 1}, // 0 then 83, the code of 'S'
        {"Del S Del", 2},
        {"Up S Right S", 5},
        {"Tab S s Enter", 1}, // a field ignores it
        {"S Esc S", 2},
        // A press on the free strip under the times, on its whole width and height; a field
        // takes it as a press off its line, which stores and draws.
        {"Click@560,115", 2},
        {"Click@500,101 Click@639,129 Click@560,100 Click@560,130 Click@499,115", 5},
        {"Tab Click@560,115", 1},
    };
    for (const Case& C : Cases) EXPECT_EQ(PaceAfter(C.Keys), C.Slowdown) << C.Keys;
}

struct LabelCase {
    int Height;
    Language Lang;
};

void PrintTo(const LabelCase& C, std::ostream* Out) {
    *Out << C.Height << " lines, " << (C.Lang == English ? "English" : "Russian");
}

class PaceLabels : public Pace, public ::testing::WithParamInterface<LabelCase> {};

// The label stands at once in the free strip under the times, changes nothing else, and the same
// label stands from the start when the pace was given there.
TEST_P(PaceLabels, ShowsAtOnceInTheFreeStripAndNowhereElse) {
    const int Height = GetParam().Height;
    ScreenLanguage = GetParam().Lang;
    for (const char* Drawn : {"", "6*2 Enter "}) {
        SCOPED_TRACE(Drawn);
        PaceAfter(Drawn, Height);
        const int Top = ScaleY(101), Bottom = ScaleY(129);
        const std::vector<std::uint8_t> TrueTime = ScreenSnapshot();
        std::string Keys = Drawn;
        for (const int Slowdown : {2, 5, 10, 1}) {
            Keys += "S ";
            ASSERT_EQ(PaceAfter(Keys, Height), Slowdown);
            const std::vector<std::uint8_t> Slowed = ScreenSnapshot();
            for (int Y = 0; Y < Height; ++Y)
                for (int X = 0; X < ScreenWidth; ++X) {
                    const std::size_t I = static_cast<std::size_t>(Y * ScreenWidth + X);
                    if (X >= 500 && Y >= Top && Y <= Bottom) continue;
                    ASSERT_EQ(Slowed[I], TrueTime[I]) << Slowdown << ": " << X << "," << Y;
                }
            const int Ink = CountPixels({Yellow}, 500, Top, ScreenWidth - 1, Bottom);
            if (Slowdown == 1) {
                EXPECT_EQ(Slowed, TrueTime);
                continue;
            }
            EXPECT_GT(Ink, 3 * static_cast<int>(Cp866(PaceLabel(ScreenLanguage, Slowdown)).size()));
            // Inside the strip with a blank margin all round.
            EXPECT_EQ(CountPixels({Yellow}, 500, Top, ScreenWidth - 1, Top + 1), 0);
            EXPECT_EQ(CountPixels({Yellow}, 500, Bottom - 1, ScreenWidth - 1, Bottom), 0);
            EXPECT_EQ(CountPixels({Yellow}, 500, Top, 501, Bottom), 0);
            EXPECT_EQ(CountPixels({Yellow}, ScreenWidth - 2, Top, ScreenWidth - 1, Bottom), 0);
            EXPECT_EQ(ColoursIn(500, Top, ScreenWidth - 1, Bottom), (std::set<int>{Black, Yellow}));
            if (*Drawn != '\0') continue;
            RaceSlowdown = Slowdown; // as --slow sets it
            ASSERT_EQ(RunSession("", Height), 0);
            EXPECT_EQ(ScreenSnapshot(), Slowed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HeightsAndLanguages, PaceLabels,
                         ::testing::Values(LabelCase{480, Russian}, LabelCase{350, Russian},
                                           LabelCase{480, English}, LabelCase{350, English}));

} // namespace
