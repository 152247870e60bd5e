#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/pixels.h"
#include "support/session.h"
#include "support/test_screen.h"
#include "ui/pad.h"
#include "ui/ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlaceOnPixel : public ::testing::TestWithParam<int> {};

// Every column and every row of the screen, at plot ranges whose quotients round either way: B is
// held to the plot, and within it the marker lands on the pressed pixel.
TEST_P(PlaceOnPixel, MarkerStandsOnThePressedPixelOrTheNearestEdge) {
    const int Height = GetParam();
    OpenTestScreen(Height);
    const int Top = ScaleY(60), Bottom = ScaleY(460);
    for (double Range : {10.0, 12.5, 0.001, 3.7, 1234.567, 7e6, 0.3}) {
        PlotRange = Range;
        for (int X = 0; X < ScreenWidth; ++X) {
            const int Y = X % Height; // the axes are independent: one walk covers both
            PlaceB(X, Y);
            ASSERT_TRUE(X1 >= 0 && X1 <= Range && Y1 >= 0 && Y1 <= Range) << X << "," << Y;
            // On the edges B is exactly 0 or the range, which ToScreen may round a pixel in.
            const int HeldX = std::clamp(X, 60, 460), HeldY = std::clamp(Y, Top, Bottom);
            if (HeldX == 60 || HeldX == 460)
                ASSERT_EQ(X1, HeldX == 60 ? 0 : Range) << X << "," << Y;
            else
                ASSERT_EQ(ToScreen(X1), HeldX) << Range << " " << X << "," << Y;
            if (HeldY == Top || HeldY == Bottom)
                ASSERT_EQ(Y1, HeldY == Top ? 0 : Range) << X << "," << Y;
            else
                ASSERT_EQ(ScaleY(ToScreen(Y1)), HeldY) << Range << " " << X << "," << Y;
        }
        // The first design row of a pixel row sets Y1: (row - 60) * range / 400, up to rounding.
        PlaceB(300, 200);
        EXPECT_NEAR(Y1, ((Height == 480 ? 200 : 275) - 60) * Range / 400, Range * 1e-12);
    }
}

// Each line of the blue panel's legends is its key's button, on the whole width of the panel.
TEST_P(PlaceOnPixel, LegendLinesAreTheirKeysButtons) {
    OpenTestScreen(GetParam());
    const struct {
        const char* Start;
        PointerTarget Target;
    } Legends[] = {{"[Tab]", OnTabLegend},        {"переход", OnTabLegend},
                   {"   X1", OnTabLegend},        {"[Esc]", OnEscLegend},
                   {"[Enter]", OnEnterLegend},    {"      нарисовать", OnEnterLegend},
                   {"[Стрелки]", OnArrowsLegend}, {"движение", OnArrowsLegend}};
    int Found = 0;
    for (const ScreenText& T : PanelTexts()) {
        if (T.Y < 260) continue;
        for (const auto& L : Legends) {
            if (std::strncmp(T.Utf8, L.Start, std::strlen(L.Start)) != 0) continue;
            ++Found;
            for (int Row = ScaleY(T.Y); Row < ScaleY(T.Y) + 8; ++Row)
                for (int X : {500, 502, 560, 639}) EXPECT_EQ(TargetAt(X, Row), L.Target) << T.Utf8;
            EXPECT_EQ(TargetAt(499, ScaleY(T.Y)), OnNothing) << T.Utf8;
        }
    }
    EXPECT_EQ(Found, 8);
    // Between the legends, above and below them: nothing.
    for (int Y : {265, 325, 355, 400, 465}) EXPECT_EQ(TargetAt(560, ScaleY(Y)), OnNothing) << Y;
}

INSTANTIATE_TEST_SUITE_P(BothHeights, PlaceOnPixel, ::testing::Values(480, 350));

struct PointerCase {
    const char* Pointer;
    const char* Keys; // what the keyboard does to the same effect
    bool Pad = false; // the pointer's field stays open: the number pad stands over the plot
};

// A pointer script and its keyboard equivalent end in the same picture and the same state, but
// for the number pad of a field the pointer opened.
TEST(Pointer, ActsAsItsKeys) {
    const PointerCase Cases[] = {
        // The marker and read-out follow a press at once, nothing is redrawn; release draws.
        {"Press@300,100", "6*6 8*4"},
        {"Press@180,180 Move@300,100", "6*6 8*4"},
        {"Press@180,180 Move@300,100 Release@300,100", "6*6 8*4 Enter"},
        {"Click@300,100", "6*6 8*4 Enter"},
        {"Press@180,180 Release@300,100", "6*6 8*4 Enter"}, // the release's place counts
        // Outside the plot and the panels, and on the read-outs and the arrows' legend: nothing;
        // a move or release without a press: nothing.
        {"Click@480,240 Click@10,10 Click@59,200 Click@461,200 Click@200,59 Click@200,461", ""},
        {"Click@560,50 Click@560,250 Click@560,420 Click@560,475", ""},
        {"Click@560,150 Click@560,172 Click@560,173 Click@560,200 Click@560,225", ""},
        {"Move@300,100 Release@300,100", ""},
        {"Press@300,100 Click@560,50 Move@200,200 Release@200,200", "6*6 8*4"},
        // The legends.
        {"Up Click@560,375", "Up Enter"},
        {"Up Click@560,390", "Up Enter"},
        {"Click@560,283", "Tab", true},
        {"Click@560,315", "Tab", true},
        {"Click@560,342 Up", "Esc Up"},
        // Each value line opens its field as Tab pressed until it does, skipped values rounded.
        {"Tab 0 1 2 5 Enter Left Click@600,165", "Tab 0 1 2 5 Enter Left Tab", true},
        {"Tab 0 1 2 5 Enter Left Click@600,180", "Tab 0 1 2 5 Enter Left Tab Tab", true},
        {"Tab 0 1 2 5 Enter Left Click@510,215", "Tab 0 1 2 5 Enter Left Tab Tab Tab", true},
        // With a field open: another value line goes on to it, the Tab legend to the next line,
        // its own line brings the pad, and a press anywhere else accepts it as Enter does.
        {"Tab 7 Click@560,215", "Tab 7 Tab Tab", true},
        {"Tab Tab Tab 5 Click@560,180", "Tab Tab Tab 5 Tab Tab", true},
        {"Tab 1 Click@560,300", "Tab 1 Tab", true},
        {"Tab 7 Click@560,300", "Tab 7 Tab",
         true}, // no number: the line shows the kept value again
        {"Tab 7 Click@560,50", "Tab 7 Enter"},
        {"Tab 1 Click@600,165 2", "Tab 1 2", true},
        {"Tab 0 0 4 Click@560,50", "Tab 0 0 4 Enter"},
        {"Tab 0 0 4 Click@200,200 Move@300,300", "Tab 0 0 4 Enter"},
        {"Tab 0 0 4 Click@560,375", "Tab 0 0 4 Enter"},
        {"Tab Tab 0 0 5 Click@560,420", "Tab Tab 0 0 5 Enter"},
    };
    for (const PointerCase& C : Cases) {
        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        const auto Expected = ScreenSnapshot();
        const double Want[] = {X1, Y1, V0, PlotRange, MarkerX, MarkerY};
        ASSERT_EQ(RunSession(C.Pointer), 0) << C.Pointer;
        EXPECT_EQ(PadShown, C.Pad) << C.Pointer;
        if (C.Pad)
            EXPECT_EQ(ChangedOutsideBox(ScreenSnapshot(), Expected, PadRect()), 0) << C.Pointer;
        else
            EXPECT_EQ(ScreenSnapshot(), Expected) << C.Pointer;
        const double Got[] = {X1, Y1, V0, PlotRange, MarkerX, MarkerY};
        for (int I = 0; I < 6; ++I) EXPECT_EQ(Got[I], Want[I]) << C.Pointer << " value " << I;
    }
}

TEST(Pointer, ADragBeyondThePlotHoldsBToItsEdges) {
    const struct {
        const char* Pointer;
        double X, Y;
    } Cases[] = {
        {"Press@200,200 Move@0,0", 0, 0},     {"Press@200,200 Move@639,479", 10, 10},
        {"Press@200,200 Move@639,0", 10, 0},  {"Press@200,200 Move@0,479", 0, 10},
        {"Press@200,200 Move@59,461", 0, 10}, {"Press@200,200 Move@461,100 Move@320,59", 6.5, 0},
    };
    for (const auto& C : Cases) {
        ASSERT_EQ(RunSession(C.Pointer), 0) << C.Pointer;
        EXPECT_EQ(X1, C.X) << C.Pointer;
        EXPECT_EQ(Y1, C.Y) << C.Pointer;
        EXPECT_EQ(MarkerX, X1) << C.Pointer;
        EXPECT_EQ(MarkerY, Y1) << C.Pointer;
        EXPECT_EQ(PlotRange, 10) << C.Pointer;
    }
    // Released beyond the plot, B is drawn on its edge and the plot keeps its range.
    ASSERT_EQ(RunSession("Press@200,200 Move@639,479 Release@600,470"), 0);
    EXPECT_EQ(X1, 10);
    EXPECT_EQ(Y1, 10);
    EXPECT_EQ(PlotRange, 10);
}

TEST(Pointer, EscLegendEndsTheProgramAlsoFromAField) {
    ASSERT_EQ(RunSession("Tab 1 2 Click@560,342 5 Enter"), 0);
    EXPECT_EQ(PlotRange, 10); // nothing after the press was read
    EXPECT_EQ(X1, 123);
}

// Screen pixels of the plot area that differ between two pictures and lie outside the 7 x 7 marker
// boxes whose top-left corners are given.
int ChangedOutside(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B,
                   std::initializer_list<std::pair<int, int>> Boxes) {
    int Outside = 0;
    for (int Y = 0; Y < ScreenHeight(); ++Y)
        for (int X = 0; X < 500; ++X) {
            const std::size_t I = PixelIndex(X, Y);
            if (A[I] == B[I]) continue;
            bool In = false;
            for (const auto& [Left, Top] : Boxes)
                In = In || (X >= Left && X < Left + 7 && Y >= Top && Y < Top + 7);
            Outside += !In;
        }
    return Outside;
}

TEST(Pointer, OnTheShorterScreenTheFirstDesignRowOfThePressedRowCounts) {
    ASSERT_EQ(RunSession("", 350), 0);
    const auto Start = ScreenSnapshot();
    ASSERT_EQ(RunSession("Press@300,200", 350), 0);
    EXPECT_EQ(X1, 6);
    EXPECT_EQ(Y1, 5.375); // design row 275 is the first of screen row 200
    EXPECT_EQ(ScaleY(ToScreen(Y1)), 200);
    // Only the marker moved: from B = (3, 3) to the box around the pressed pixel.
    const int Top = ScaleY(ToScreen(Y1) - 3);
    EXPECT_LE(Top, 200);
    EXPECT_GT(Top + 7, 200);
    EXPECT_EQ(ChangedOutside(Start, ScreenSnapshot(), {{177, ScaleY(177)}, {297, Top}}), 0);
    EXPECT_NE(ChangedOutside(Start, ScreenSnapshot(), {{177, ScaleY(177)}}), 0);
    ASSERT_EQ(RunSession("Click@560,250 Up", 350), 0); // the Esc legend, at ScaleY(340) = 247
    EXPECT_EQ(Y1, 3);
}

// Input read while a race runs, seen from the device: the race reads nothing.
std::vector<int> ReadsAtFrames;
int Reads = 0;
InputEvent (*HeadlessRead)() = nullptr;
void (*HeadlessPace)(double) = nullptr;

InputEvent CountedRead() {
    ++Reads;
    return HeadlessRead();
}

void RecordedPace(double Due) {
    ReadsAtFrames.push_back(Reads);
    HeadlessPace(Due);
}

// A press off the plot made during a race waits as keys do: the start-up race and the one the
// Enter legend starts run in full, the later drag moves B and its release draws it there.
TEST(Pointer, APressOffThePlotDuringARaceWaitsForItsEnd) {
    std::vector<InputEvent> Script;
    std::string Error;
    ASSERT_TRUE(ParseKeyScript("Click@560,375 Press@180,180 Move@400,400 Move@639,0 Release@460,60",
                               Script, Error))
        << Error;
    const std::string Shot =
        ::testing::TempDir() + "pointer-race-" + std::to_string(getpid()) + ".png";
    BindTestHeadless(Script, 480, Shot);
    GraphDevice Device = BoundDevice();
    HeadlessRead = Device.ReadInput;
    HeadlessPace = Device.Pace;
    Device.ReadInput = CountedRead;
    Device.Pace = RecordedPace;
    BindDevice(Device);
    SpeedFactorOverride = 60;
    ReadsAtFrames.clear();
    Reads = 0;
    try {
        RunProgram();
    } catch (const ProgramExit& Exit) {
        EXPECT_EQ(Exit.Code, 0);
    }
    std::remove(Shot.c_str());
    // Races: at start-up with no input read, after the legend's press, after the drag's release.
    int Frames[7] = {};
    for (int AtFrame : ReadsAtFrames) {
        ASSERT_TRUE(AtFrame == 0 || AtFrame == 1 || AtFrame == 6) << AtFrame;
        ++Frames[AtFrame];
    }
    EXPECT_GT(Frames[0], 1);
    EXPECT_GT(Frames[1], 1);
    EXPECT_GT(Frames[6], 1);
    EXPECT_EQ(X1, 10);
    EXPECT_EQ(Y1, 0);
    EXPECT_EQ(MarkerX, X1);
    EXPECT_EQ(MarkerY, Y1);
}

// Input as a live device delivers it: while a race runs, a key or a press arrives ahead of the
// rest of the script.
std::vector<InputEvent> LiveInput;
std::size_t LiveNext = 0;

InputEvent LiveRead() {
    if (LiveNext >= LiveInput.size()) EndProgram(0);
    return LiveInput[LiveNext++];
}

bool LiveTakeKey(int Code) {
    if (LiveNext >= LiveInput.size() || LiveInput[LiveNext].Kind != KeyInput ||
        LiveInput[LiveNext].Code != Code)
        return false;
    ++LiveNext;
    return true;
}

bool LiveTakePress(const ScreenArea& Area, InputEvent& Press) {
    if (LiveNext >= LiveInput.size() || LiveInput[LiveNext].Kind != PointerPress ||
        !InArea(Area, LiveInput[LiveNext].X, LiveInput[LiveNext].Y))
        return false;
    Press = LiveInput[LiveNext++];
    return true;
}

bool LiveOldest(InputEvent& Event) {
    if (LiveNext >= LiveInput.size()) return false;
    Event = LiveInput[LiveNext];
    return true;
}

// Keys, then Then after them.
void RunLive(const std::string& Keys, const std::vector<InputEvent>& Then = {}) {
    std::string Error;
    ASSERT_TRUE(ParseKeyScript(Keys, LiveInput, Error)) << Error;
    LiveInput.insert(LiveInput.end(), Then.begin(), Then.end());
    LiveNext = 0;
    const std::string Shot =
        ::testing::TempDir() + "pointer-live-" + std::to_string(getpid()) + ".png";
    BindTestHeadless({}, 480, Shot);
    GraphDevice Device = BoundDevice();
    Device.ReadInput = LiveRead;
    Device.TakeKey = LiveTakeKey;
    Device.TakePress = LiveTakePress;
    Device.Oldest = LiveOldest;
    BindDevice(Device);
    SpeedFactorOverride = 60;
    try {
        RunProgram();
    } catch (const ProgramExit& Exit) {
        EXPECT_EQ(Exit.Code, 0) << Keys;
    }
    std::remove(Shot.c_str());
}

// A press on the plot during a race ends it as Space does. Released within 8 pixels it was only
// that; moved or released farther it goes on as a drag of B. Only the press that comes first
// counts, and a press off the plot waits.
TEST(Pointer, APressOnThePlotEndsARaceAsSpaceDoes) {
    const PointerCase Cases[] = {
        {"Click@300,100", "Space"},
        {"Press@300,100 Move@305,95 Release@308,108", "Space"},
        {"Enter Click@100,400", "Enter Space"},
        {"Press@180,180 Move@400,400 Move@639,0 Release@460,60",
         "Space Press@180,180 Move@400,400 Move@639,0 Release@460,60"},
        {"Press@180,180 Release@300,100", "Space Click@300,100"},
        {"Press@180,180 Move@189,180 Release@180,180", "Space Click@180,180"},
        {"Click@300,100 Click@300,100", "Space Click@300,100"},
        {"Click@560,375", "Enter"},
    };
    for (const PointerCase& C : Cases) {
        RunLive(C.Keys);
        const auto Expected = ScreenSnapshot();
        const double Want[] = {X1, Y1, MarkerX, MarkerY};
        RunLive(C.Pointer);
        EXPECT_EQ(ScreenSnapshot(), Expected) << C.Pointer;
        const double Got[] = {X1, Y1, MarkerX, MarkerY};
        for (int I = 0; I < 4; ++I) EXPECT_EQ(Got[I], Want[I]) << C.Pointer << " value " << I;
    }
    // In a key script the same click waits for the race and moves B.
    ASSERT_EQ(RunSession("Click@300,100", 480, 60), 0);
    EXPECT_EQ(X1, 6);
    EXPECT_EQ(Y1, 1);
}

// A press called off (a second finger down) puts B back where it stood before the press and
// draws nothing, whether the press began a drag or ended a race and went on as one; the pointer's
// release that may follow does nothing either.
TEST(Pointer, APressCalledOffPutsBBack) {
    const PointerCase Cases[] = {
        {"Space Press@200,200", "Space"},
        {"Space Press@200,200 Move@300,100 Move@400,400", "Space"},
        {"Press@180,180 Move@400,400", "Space"},
        {"Press@180,180", "Space"},
        {"Space Enter 4 Enter Press@100,100 Move@120,120", "Space Enter 4 Enter"},
    };
    const InputEvent Cancel{PointerCancel, 0, 250, 250}, Release{PointerRelease, 0, 260, 260};
    for (const PointerCase& C : Cases) {
        RunLive(C.Keys);
        const auto Expected = ScreenSnapshot();
        const double Want[] = {X1, Y1, MarkerX, MarkerY};
        RunLive(C.Pointer, {Cancel, Release});
        EXPECT_EQ(ScreenSnapshot(), Expected) << C.Pointer;
        const double Got[] = {X1, Y1, MarkerX, MarkerY};
        for (int I = 0; I < 4; ++I) EXPECT_EQ(Got[I], Want[I]) << C.Pointer << " value " << I;
    }
}

// The page takes the same tokens, checked against the height it asks for.
TEST(PointerOptions, TheKeysOfThePageTakePointerTokensOnItsScreen) {
    ProgramOptions Options;
    std::string Message;
    ASSERT_EQ(ParseOptions({"--keys", "Click@639,349 Up"}, true, Options, Message), OptionsRun)
        << Message;
    EXPECT_EQ(Options.Script.size(), 4u);
    EXPECT_EQ(Options.Script[1].Kind, PointerRelease);
    EXPECT_EQ(
        ParseOptions({"--screen-height", "350", "--keys", "Click@639,349"}, true, Options, Message),
        OptionsRun)
        << Message;
    EXPECT_EQ(
        ParseOptions({"--keys", "Click@639,350", "--screen-height=350"}, true, Options, Message),
        OptionsError);
    EXPECT_NE(Message.find("Click@639,350"), std::string::npos) << Message;
}

// Pointer input anywhere on the screen, between keys, in and out of fields: the program keeps a
// sound state and ends normally when the input runs out.
TEST(Pointer, RandomScriptsKeepTheStateSound) {
    std::mt19937 Random(13);
    const char* Keys[] = {"Tab", "Enter", "Up", "Down", "Right", "6", "2", "0", "1", "5", "9"};
    const char* Pointers[] = {"Press", "Move", "Release", "Click"};
    for (int Run = 0; Run < 60; ++Run) {
        const int Height = Run % 2 ? 350 : 480;
        std::string Script;
        for (int Token = 0; Token < 40; ++Token) {
            if (Random() % 3 == 0) {
                Script += std::string(Keys[Random() % std::size(Keys)]) + " ";
                continue;
            }
            const auto X = Random() % 640, Y = Random() % static_cast<unsigned>(Height);
            Script += std::string(Pointers[Random() % std::size(Pointers)]) + "@" +
                      std::to_string(X) + "," + std::to_string(Y) + " ";
        }
        const int Code = RunSession(Script, Height);
        EXPECT_EQ(Code, 0) << Script;
        EXPECT_TRUE(std::isfinite(PlotRange) && PlotRange > 0) << Script;
        EXPECT_TRUE(std::isfinite(X1) && std::isfinite(Y1) && std::isfinite(V0)) << Script;
        EXPECT_TRUE(std::isfinite(MarkerX) && std::isfinite(MarkerY)) << Script;
    }
    ResetAnim(); // presses on the pace strip leave a pace the next tests do not expect
}

} // namespace
