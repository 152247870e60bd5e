#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/panel_cells.h"
#include "support/session.h"
#include "support/test_screen.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace {

class Panels : public ::testing::TestWithParam<int> {};

TEST_P(Panels, BarsAndBlackTextsAtTheirDesignPlaces) {
    const int Height = GetParam();
    ASSERT_EQ(RunSession("", Height), 0);
    struct Bar {
        int Colour, Top, Bottom;
    };
    const Bar Bars[] = {{LightGreen, 0, 100}, {LightMagenta, 130, 230}, {LightBlue, 260, 470}};
    for (const Bar& B : Bars) {
        const int Top = ScaleY(B.Top), Bottom = ScaleY(B.Bottom);
        for (int X : {500, 639}) {
            EXPECT_EQ(GetPixel(X, Top), B.Colour) << X << "," << Top;
            EXPECT_EQ(GetPixel(X, Bottom), B.Colour) << X << "," << Bottom;
        }
        EXPECT_NE(GetPixel(500, Bottom + 1), B.Colour);
        if (Top > 0) {
            EXPECT_NE(GetPixel(500, Top - 1), B.Colour);
        }
        EXPECT_NE(GetPixel(499, (Top + Bottom) / 2), B.Colour);
    }
    // Every fixed text stands in black from its top-left corner.
    struct Text {
        int X, Y, Length;
    };
    const Text Texts[] = {{520, 15, 13},  {510, 35, 12},  {530, 50, 4},   {510, 65, 17},
                          {530, 80, 4},   {520, 145, 10}, {530, 160, 5},  {530, 175, 5},
                          {520, 195, 13}, {530, 210, 5},  {502, 280, 10}, {502, 295, 17},
                          {502, 310, 14}, {502, 340, 17}, {502, 370, 12}, {502, 385, 17},
                          {502, 415, 10}, {502, 430, 17}};
    for (const Text& T : Texts) {
        const int Top = ScaleY(T.Y), Right = std::min(T.X + 8 * T.Length - 1, 639);
        EXPECT_GT(CountPixels({Black}, T.X, Top, Right, Top + 7), 3 * T.Length / 2) << T.Y;
        // Nothing of it above its top row, left of the value column.
        EXPECT_EQ(CountPixels({Black}, T.X - 2, Top - 3, 554, Top - 1), 0) << T.Y;
    }
    EXPECT_EQ(CountPixels({Black}, 500, ScaleY(230) + 1, 639, ScaleY(260) - 1),
              140 * (ScaleY(260) - ScaleY(230) - 1));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, Panels, ::testing::Values(480, 350));

TEST(InputLoop, StartsWithTheDefaults) {
    ASSERT_EQ(RunSession(""), 0);
    EXPECT_EQ(X1, 3);
    EXPECT_EQ(Y1, 3);
    EXPECT_EQ(V0, 0);
    EXPECT_EQ(PlotRange, 10);
}

TEST(InputLoop, MovesFollowTheKeyTable) {
    struct Case {
        const char* Keys;
        double X, Y;
    };
    const Case Cases[] = {
        {"Up", 3, 2.95},    {"Down", 3, 3.05},  {"Left", 2.95, 3},
        {"Right", 3.05, 3}, {"H", 3, 2.95}, // scan codes typed as letters
        {"P", 3, 3.05},     {"K", 2.95, 3},     {"M", 3.05, 3},
        {"8", 3, 2.5},      {"2", 3, 3.5},      {"4", 2.5, 3},
        {"6", 3.5, 3},      {"8*5 8", 3, 0.5}, // 0.5 is PlotRange/20: the strict test stops it
        {"2*13 2", 3, 9.5},                    // 9.5 is 0.95 PlotRange
        {"4*5 4", 0.5, 3},  {"6*13 6", 9.5, 3}, {"F1 F10 Home a Z Backspace Space", 3, 3},
    };
    for (const Case& C : Cases) {
        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        EXPECT_NEAR(X1, C.X, 1e-12) << C.Keys;
        EXPECT_NEAR(Y1, C.Y, 1e-12) << C.Keys;
        EXPECT_EQ(PlotRange, 10) << C.Keys;
    }
}

// The letters that act by their place: either case and the Russian letter on the key, but not
// the scan codes after KeyExtended, nor the capitals that are the arrows' scan codes.
TEST(InputLoop, PlacedLettersActInEitherCaseAndLayoutButNotAsScanCodes) {
    struct Case {
        int Key;
        bool AfterExtended;
        Command Does;
    };
    const Case Cases[] = {
        {'s', false, PaceCommand},
        {'S', false, PaceCommand},
        {0xEB, false, PaceCommand},
        {0x9B, false, PaceCommand},
        {'S', true, NoCommand},
        {'C', false, ChordCommand},
        {'C', true, NoCommand},
        {0xE1, false, ChordCommand},
        {'m', false, MarksCommand},
        {0x9C, false, MarksCommand},
        {'M', false, RightCommand},
        {'M', true, RightCommand},
        {'p', false, SaveCommand},
        {0x87, false, SaveCommand},
        {'P', false, DownCommand},
        {0, false, NoCommand},
        {'a', false, NoCommand},
        {KeyEsc, false, EndCommand},
        {'r', false, ArcCommand},
        {'R', false, ArcCommand},
        {0xAA, false, ArcCommand},
        {0x8A, false, ArcCommand},
        {'R', true, NoCommand},
        {'t', false, TautochroneCommand},
        {'T', false, TautochroneCommand},
        {0xA5, false, TautochroneCommand},
        {0x85, false, TautochroneCommand},
        {'T', true, NoCommand},
        {'b', false, RollingCommand},
        {'B', false, RollingCommand},
        {0xA8, false, RollingCommand},
        {0x88, false, RollingCommand},
        {'B', true, NoCommand},
        {'o', false, LayersCommand},
        {'O', false, LayersCommand},
        {0xE9, false, LayersCommand},
        {0x99, false, LayersCommand},
        {'O', true, NoCommand},
        {'w', false, WheelCommand},
        {'W', false, WheelCommand},
        {0xE6, false, WheelCommand},
        {0x96, false, WheelCommand},
        {'W', true, NoCommand},
        {'f', false, FrictionCommand},
        {'F', false, FrictionCommand},
        {0xA0, false, FrictionCommand},
        {0x80, false, FrictionCommand},
        {'F', true, NoCommand},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(KeyCommand(C.Key, C.AfterExtended), C.Does) << C.Key << " " << C.AfterExtended;
    EXPECT_EQ(PlacedKeyLetters(), "scrbtvkljmdpowf");
}

TEST(InputLoop, FineStepsMayOvershootABoundByOneStep) {
    // Steps on the grid of steps from 3 land on 0 itself and stop there.
    ASSERT_EQ(RunSession("Up*70"), 0);
    EXPECT_EQ(Y1, 0);
    StartY1 = 0.03;
    ASSERT_EQ(RunSession("Up"), 0);
    EXPECT_NEAR(Y1, -0.02, 1e-12);
    const double Past = Y1;
    ASSERT_EQ(RunSession("Up*3"), 0);
    EXPECT_EQ(Y1, Past); // no further change
    ASSERT_EQ(RunSession("Up Enter"), 0);
    EXPECT_EQ(Y1, 0);
    ResetApp();
    // Every screen's Draw takes the overshoot back to 0: the paths', the own path's, the graph's.
    for (const char* Screen : {"Enter", "d", "v"}) {
        StartX1 = 0.03;
        ASSERT_EQ(RunSession(std::string("Left ") + Screen), 0) << Screen;
        EXPECT_EQ(X1, 0) << Screen;
        EXPECT_EQ(CellText(ScaleY(X1Line.Baseline), 1, 7, Black), "  0.000") << Screen;
        ResetApp();
    }

    ASSERT_EQ(RunSession("2*13 Down*20"), 0);
    EXPECT_GE(Y1, 10);
    EXPECT_LT(Y1, 10.05 + 1e-9);
    const double Beyond = Y1;
    ASSERT_EQ(RunSession("2*13 Down*20 Enter"), 0);
    EXPECT_EQ(PlotRange, Beyond);
}

// A line's seven places show no more than 999.999: a move that would go past it stops there, and
// the plot, which grows to hold B, stays within it too.
TEST(InputLoop, MovesStopAtTheLargestValueALineShows) {
    const std::string AtBound = "Tab Tab 9 9 9 9 9 9 Enter "; // Y1 = 999.999, its plot too
    const double Fine = LargestLineValue / 200;
    struct Case {
        std::string Keys;
        double X, Y;
    };
    const Case Cases[] = {
        {AtBound + "Down", 3, LargestLineValue},
        {AtBound + "Up Down", 3, std::min(LargestLineValue - Fine + Fine, LargestLineValue)},
        {AtBound + "Tab 9 9 8 Enter Right", LargestLineValue, LargestLineValue},
        {AtBound + "Tab 9 9 8 Enter Right Right Right", LargestLineValue, LargestLineValue},
        {AtBound + "Tab 9 9 8 Enter Right Left", LargestLineValue - Fine, LargestLineValue},
        {AtBound + "Tab 9 4 9 Enter 6", 949 + LargestLineValue / 20, LargestLineValue},
        {AtBound + "Right*200 Enter", LargestLineValue, LargestLineValue},
        {"Tab 9 9 5 5 0 0 Tab 9 9 6 Enter Right Enter", LargestLineValue, 996},
        {AtBound + "Press@400,400 Move@639,479 Release@639,479", LargestLineValue,
         LargestLineValue},
        // Typing over the held value means what it says: 001.000 is 1.
        {AtBound + "Right*200 Enter Tab 0 0 1 0 0 0 Enter", 1, LargestLineValue},
    };
    for (const Case& C : Cases) {
        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        EXPECT_EQ(X1, C.X) << C.Keys;
        EXPECT_EQ(Y1, C.Y) << C.Keys;
        EXPECT_EQ(PlotRange, LargestLineValue) << C.Keys;
        EXPECT_EQ(CellText(ScaleY(X1Line.Baseline), 1, 7, Black), FormatNumber(C.X, 7, 3))
            << C.Keys;
        EXPECT_EQ(CellText(ScaleY(Y1Line.Baseline), 1, 7, Black), FormatNumber(C.Y, 7, 3))
            << C.Keys;
    }
}

TEST(InputLoop, MovesShowAtOnceButRedrawNothing) {
    ASSERT_EQ(RunSession(""), 0);
    const auto Start = ScreenSnapshot();
    ASSERT_EQ(RunSession("Up"), 0);
    const auto Moved = ScreenSnapshot();
    // Only the coordinate read-out and the marker changed; the times and the plot stayed.
    int ChangedPanel = 0, ChangedTimes = 0;
    for (int Y = 0; Y < 480; ++Y)
        for (int X = 0; X < 640; ++X) {
            const std::size_t I = static_cast<std::size_t>(Y) * 640 + static_cast<std::size_t>(X);
            if (Start[I] == Moved[I]) continue;
            if (X >= 555 && Y >= 159 && Y <= 189)
                ++ChangedPanel;
            else if (X >= 500 && Y <= 100)
                ++ChangedTimes;
            else
                EXPECT_TRUE(X >= 177 && X <= 183 && Y >= 174 && Y <= 183) << X << "," << Y;
        }
    EXPECT_GT(ChangedPanel, 0);
    EXPECT_EQ(ChangedTimes, 0);
}

TEST(InputLoop, EscEndsWithZeroAndEnterTwiceDrawsTheSamePicture) {
    EXPECT_EQ(RunSession("Esc Up"), 0);
    EXPECT_EQ(Y1, 3); // nothing after Esc is read
    ASSERT_EQ(RunSession("Up Enter"), 0);
    const auto Once = ScreenSnapshot();
    ASSERT_EQ(RunSession("Up Enter Enter"), 0);
    EXPECT_EQ(ScreenSnapshot(), Once);
}

// Input queued as the window and the page queue it: a race takes a key from anywhere in it, and the
// oldest press when it lies in the area asked for.
std::deque<InputEvent> Waiting;
std::vector<bool> RaceMarks;

InputEvent ReadWaiting() {
    if (Waiting.empty()) EndProgram(0);
    const InputEvent Event = Waiting.front();
    Waiting.pop_front();
    return Event;
}

bool TakeWaiting(int Code) {
    const auto Found = std::find_if(Waiting.begin(), Waiting.end(), [Code](const InputEvent& E) {
        return E.Kind == KeyInput && E.Code == Code;
    });
    if (Found == Waiting.end()) return false;
    Waiting.erase(Found);
    return true;
}

// Runs the program with Keys already waiting when it starts, as if typed during the start-up
// race; returns the exit code.
int RunQueued(const std::string& Keys) {
    std::vector<InputEvent> Events;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript(Keys, Events, Error)) << Error;
    Waiting.assign(Events.begin(), Events.end());
    RaceMarks.clear();
    GraphDevice Device = ScreenDevice(480);
    Device.Open = TestScreenOpen;
    Device.Close = [] {};
    Device.ReadInput = ReadWaiting;
    Device.TakeKey = TakeWaiting;
    Device.TakePress = [](const ScreenArea& Area, InputEvent& Press) {
        const auto Found = std::find_if(Waiting.begin(), Waiting.end(),
                                        [](const InputEvent& E) { return E.Kind == PointerPress; });
        if (Found == Waiting.end() || !InArea(Area, Found->X, Found->Y)) return false;
        Press = *Found;
        Waiting.erase(Found);
        return true;
    };
    Device.Oldest = [](InputEvent& Event) {
        const auto Found = std::find_if(Waiting.begin(), Waiting.end(), [](const InputEvent& E) {
            return E.Kind == KeyInput || E.Kind == PointerPress;
        });
        if (Found != Waiting.end()) Event = *Found;
        return Found != Waiting.end();
    };
    Device.Racing = [](bool Running, const std::vector<int>&) { RaceMarks.push_back(Running); };
    Device.Clock = [] {
        static double Now = 0;
        return Now += 0.001;
    };
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = ThrowProgramExit;
    BindHost(Host);
    SpeedFactorOverride = 0.5;
    try {
        RunProgram();
    } catch (const ProgramExit& Exit) {
        return Exit.Code;
    }
    return -1;
}

// An Esc that waits through a race ends the program when the race is over: the races, moves and
// presses queued before it are not run. A key script is typed as it is read, so there an Esc ends
// the program where it stands.
TEST(InputLoop, AnEscWaitingThroughARaceEndsTheProgramWhenTheRaceIsOver) {
    ASSERT_EQ(RunQueued("Enter 6 Enter Click@580,420 Tab Esc Enter"), 0);
    EXPECT_EQ(RaceMarks, (std::vector<bool>{true, false})); // the start-up race alone
    EXPECT_EQ(X1, 3);
    ASSERT_EQ(Waiting.size(), 7u); // all but the Esc still waiting, in their order
    EXPECT_EQ(Waiting.front().Code, KeyEnter);
    EXPECT_EQ(Waiting.back().Code, KeyEnter);
    const auto StartUp = ScreenSnapshot();
    ASSERT_EQ(RunSession(""), 0);
    EXPECT_EQ(ScreenSnapshot(), StartUp);

    ASSERT_EQ(RunQueued("6 Enter Tab 0 0 5 Enter"), 0); // no Esc: everything runs in order
    EXPECT_EQ(RaceMarks, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(X1, 5.5);

    ASSERT_EQ(RunSession("6 Enter Esc 6"), 0);
    EXPECT_EQ(X1, 3.5);
}

// A press on the [Esc] legend is an Esc: the first press waiting through a race ends the program
// the same way when it is on the legend. Presses beside the legend's rows are run in turn.
TEST(InputLoop, APressOnTheEscLegendWaitingThroughARaceEndsTheProgramToo) {
    struct Case {
        const char* Keys;
        bool EndsAfterStartUp;
    };
    const Case Cases[] = {
        {"6 Enter Click@500,340 Enter", true},  {"6 Enter Click@639,347 Enter", true},
        {"6 Enter Click@560,339 Enter", false}, {"6 Enter Click@560,348 Enter", false},
        {"6 Enter Click@499,342 Enter", false},
    };
    for (const Case& C : Cases) {
        ASSERT_EQ(RunQueued(C.Keys), 0) << C.Keys;
        EXPECT_EQ(X1, C.EndsAfterStartUp ? 3 : 3.5) << C.Keys;
        EXPECT_EQ(RaceMarks.size(), C.EndsAfterStartUp ? 2u : 6u) << C.Keys;
    }
    ASSERT_EQ(RunSession("6 Enter Click@560,342 6"), 0);
    EXPECT_EQ(X1, 3.5);
}

// Every subsystem's state, as a fresh process has it.
void ResetAll() {
    ResetPhysics();
    ResetScreen();
    ResetUi();
    ResetAnim();
    ResetApp();
}

// What a session leaves behind (a pace, another language, a grown plot) is gone after the resets:
// the next session draws as a fresh process would.
TEST(KeyLoop, ResetsMakeTheNextSessionAFreshStart) {
    ResetAll();
    ASSERT_EQ(RunSession("6*2 Enter"), 0);
    const std::vector<std::uint8_t> Fresh = ScreenSnapshot();
    ScreenLanguage = English;
    ASSERT_EQ(RunSession("S Tab Tab Tab 8 8 8 Enter 6*40 Enter"), 0);
    ResetAll();
    ASSERT_EQ(RunSession("6*2 Enter"), 0);
    EXPECT_EQ(ScreenSnapshot(), Fresh);
}

// A session that ends with the pointer held down on the plot leaves no drag behind the resets: the
// next session's first move is a move of nothing.
TEST(KeyLoop, ResetsEndADragTheLastSessionLeftHeld) {
    ResetAll();
    ASSERT_EQ(RunSession("Press@300,300"), 0);
    ASSERT_EQ(X1, 6);
    ResetAll();
    ASSERT_EQ(RunSession("Move@300,300"), 0);
    EXPECT_EQ(X1, 3);
    EXPECT_EQ(Y1, 3);
}

} // namespace
