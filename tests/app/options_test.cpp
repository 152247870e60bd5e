#include "anim/anim.h"
#include "app/app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Options, LanguageAndPaceOnTheCommandLineAndThePage) {
    struct Case {
        std::vector<std::string> Arguments;
        Language Lang;
        int Slowdown;
    };
    const Case Cases[] = {
        {{}, Russian, 1},
        {{"--lang", "en"}, English, 1},
        {{"--lang=ru"}, Russian, 1},
        {{"--slow", "10"}, Russian, 10},
        {{"--slow=2", "--lang=en"}, English, 2},
        {{"--slow", "5", "--screenshot", "x.png", "--keys", "S"}, Russian, 5},
        {{"--slow", "1"}, Russian, 1},
    };
    for (const Case& C : Cases)
        for (const bool Page : {false, true}) {
            if (Page && C.Arguments.size() > 4) continue; // the page takes no --screenshot
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), OptionsRun) << Message;
            EXPECT_EQ(Options.Lang, C.Lang);
            EXPECT_EQ(Options.Slowdown, C.Slowdown);
        }
}

TEST(Options, BadLanguagesAndPacesAreRefusedNamingTheOption) {
    const std::vector<std::vector<std::string>> Cases = {
        {"--lang", "de"},
        {"--lang", "EN"},
        {"--lang="},
        {"--lang"},
        {"--lang", "en", "--lang", "ru"},
        {"--slow", "3"},
        {"--slow", "0"},
        {"--slow", "05"},
        {"--slow", "2.0"},
        {"--slow", "-1"},
        {"--slow", "10x"},
        {"--slow="},
        {"--slow"},
        {"--slow", "2", "--slow=2"},
    };
    for (const std::vector<std::string>& Arguments : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            Options.Slowdown = 7;
            std::string Message;
            ASSERT_EQ(ParseOptions(Arguments, Page, Options, Message), OptionsError)
                << Arguments[0] << " " << (Arguments.size() > 1 ? Arguments[1] : "");
            EXPECT_NE(Message.find(Arguments[0].substr(0, 6)), std::string::npos) << Message;
            EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
            EXPECT_EQ(Options.Lang, Russian);
            EXPECT_EQ(Options.Slowdown, 1);
        }
}

// A switch alone, or with 1 or 0 as the page's query gives it; a bare page parameter is on.
TEST(Options, TheChordAndTheMarksAreSwitches) {
    struct Case {
        std::vector<std::string> Arguments;
        bool Chord, Marks;
    };
    const Case Cases[] = {
        {{}, false, false},
        {{"--chord"}, true, false},
        {{"--marks"}, false, true},
        {{"--marks", "--lang", "en", "--chord"}, true, true},
        {{"--chord=1", "--marks=0"}, true, false},
        {{"--chord=0", "--marks=1"}, false, true},
        {{"--chord=", "--marks="}, true, true},
    };
    for (const Case& C : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), OptionsRun) << Message;
            EXPECT_EQ(Options.Chord, C.Chord) << Page;
            EXPECT_EQ(Options.Marks, C.Marks) << Page;
        }
    const std::vector<std::vector<std::string>> Refused = {
        {"--chord=yes"}, {"--marks=2"}, {"--chord", "1"}, {"--chord", "--chord=0"}, {"--marks=on"}};
    for (const std::vector<std::string>& Arguments : Refused)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(Arguments, Page, Options, Message), OptionsError)
                << Arguments[0];
            EXPECT_NE(Message.find(Arguments.back().substr(0, 4)), std::string::npos) << Message;
            EXPECT_FALSE(Options.Chord || Options.Marks) << Arguments[0];
        }
}

TEST(Options, ApplyingThemSetsTheLanguageAndThePace) {
    ProgramOptions Options;
    Options.Lang = English;
    Options.Slowdown = 5;
    Options.SpeedFactor = 250;
    Options.Chord = Options.Marks = true;
    ApplyOptions(Options);
    EXPECT_TRUE(ChordShown && MarksShown);
    EXPECT_EQ(ScreenLanguage, English);
    EXPECT_EQ(RaceSlowdown, 5);
    EXPECT_EQ(SpeedFactorOverride, 250);
    ApplyOptions(ProgramOptions{});
    EXPECT_EQ(ScreenLanguage, Russian);
    EXPECT_EQ(RaceSlowdown, 1);
    EXPECT_EQ(SpeedFactorOverride, 0);
    EXPECT_FALSE(ChordShown || MarksShown);
}

} // namespace
