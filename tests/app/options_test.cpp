/*
 * Checks how argument lists become settings, both from a command line and from the web page's
 * parameters. ParseOptions turns a list into a ProgramOptions and an outcome, with a one-line
 * message and, for the page, a PageRefusal when the list is refused. ApplyOptions then copies the
 * settings into the program's globals, and RunSession draws with them. Tables of rows drive the
 * tests, often with each row parsed once as the command line and once as the page. There is no
 * fixture to restore the globals, so a test that applies options has to put the defaults back
 * itself.
 */
#include "anim/anim.h"
#include "app/app.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The value may follow its option as an argument of its own or after '='. A language is matched
// without regard to case and may carry further subtags after '-' or '_', so EN-Latn-GB comes out
// as English. With no options at all the result is Russian at pace 1.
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
        {{"--lang", "EN"}, English, 1},
        {{"--lang=Ru"}, Russian, 1},
        {{"--lang", "ru-RU"}, Russian, 1},
        {{"--lang=en-GB"}, English, 1},
        {{"--lang", "en_US"}, English, 1},
        {{"--lang", "EN-Latn-GB"}, English, 1},
    };
    for (const Case& C : Cases)
        for (const bool Page : {false, true}) {
            // The length stands in for a test on the name: the --screenshot row has six arguments
            // and the others have two at most. A new row of more than four arguments would be left
            // out for the page without a word.
            if (Page && C.Arguments.size() > 4) continue; // the page takes no --screenshot
            ProgramOptions Options;
            std::string Message;
            // ASSERT leaves the whole test at the first bad row, since the values read below mean
            // nothing after a refusal. The streamed message then tells why the row was refused.
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), OptionsRun) << Message;
            EXPECT_EQ(Options.Lang, C.Lang);
            EXPECT_EQ(Options.Slowdown, C.Slowdown);
        }
}

TEST(Options, BadLanguagesAndPacesAreRefusedNamingTheOption) {
    const std::vector<std::vector<std::string>> Cases = {
        {"--lang", "de"},  {"--lang", "eng"},   {"--lang", "en-"},
        {"--lang", "-en"}, {"--lang", "en GB"}, {"--lang", "ru-RU.UTF-8"},
        {"--lang="},       {"--lang"},          {"--lang", "en", "--lang", "ru"},
        {"--slow", "3"},   {"--slow", "0"},     {"--slow", "05"},
        {"--slow", "2.0"}, {"--slow", "-1"},    {"--slow", "10x"},
        {"--slow="},       {"--slow"},          {"--slow", "2", "--slow=2"},
    };
    for (const std::vector<std::string>& Arguments : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            // Seven is neither the default nor an allowed pace. Finding 1 afterwards proves that a
            // refusal sets the options back to their defaults instead of leaving what the caller
            // had in them.
            Options.Slowdown = 7;
            std::string Message;
            ASSERT_EQ(ParseOptions(Arguments, Page, Options, Message), OptionsError)
                << Arguments[0] << " " << (Arguments.size() > 1 ? Arguments[1] : "");
            // Both option names are six characters long with their dashes, so the cut turns
            // --lang= into --lang and leaves a bare --slow as it is.
            EXPECT_NE(Message.find(Arguments[0].substr(0, 6)), std::string::npos) << Message;
            EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
            EXPECT_EQ(Options.Lang, Russian);
            // In the row that gives --slow 2 twice the first value is good by itself, yet 1 is
            // expected: nothing read before the fault may stay.
            EXPECT_EQ(Options.Slowdown, 1);
        }
}

// A switch alone, or with 1 or 0 as the page's query gives it; a bare page parameter is on.
TEST(Options, TheChordTheMarksAndTheBallAreSwitches) {
    struct Case {
        std::vector<std::string> Arguments;
        bool Chord, Marks, Rolling;
    };
    // The switch alone, =1 and an empty value all mean on, and only =0 means off. The row with
    // --lang between two switches shows that a switch does not swallow the argument after it.
    const Case Cases[] = {
        {{}, false, false, false},
        {{"--chord"}, true, false, false},
        {{"--marks"}, false, true, false},
        {{"--marks", "--lang", "en", "--chord"}, true, true, false},
        {{"--chord=1", "--marks=0"}, true, false, false},
        {{"--chord=0", "--marks=1"}, false, true, false},
        {{"--chord=", "--marks="}, true, true, false},
        {{"--rolling"}, false, false, true},
        {{"--rolling=1", "--chord"}, true, false, true},
        {{"--rolling=0"}, false, false, false},
        {{"--rolling="}, false, false, true},
    };
    for (const Case& C : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), OptionsRun) << Message;
            EXPECT_EQ(Options.Chord, C.Chord) << Page;
            EXPECT_EQ(Options.Marks, C.Marks) << Page;
            EXPECT_EQ(Options.Rolling, C.Rolling) << Page;
        }
    // A switch takes its value only after '=', so the 1 in the row --chord 1 is a stray argument
    // on the command line. Words such as yes and on are no values, and a second mention is refused
    // even if it says 0.
    const std::vector<std::vector<std::string>> Refused = {
        {"--chord=yes"}, {"--marks=2"},     {"--chord", "1"},          {"--chord", "--chord=0"},
        {"--marks=on"},  {"--rolling=yes"}, {"--rolling", "--rolling"}};
    for (const std::vector<std::string>& Arguments : Refused)
        for (const bool Page : {false, true}) {
            // The page passes over what is no option of its own.
            if (Page && Arguments.size() == 2 && Arguments[1] == "1") continue;
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(Arguments, Page, Options, Message), OptionsError)
                << Arguments[0];
            // The fault is in the last argument of every row here, so its first four characters
            // must be in the message: --ch for --chord=yes, but just 1 for the stray argument.
            EXPECT_NE(Message.find(Arguments.back().substr(0, 4)), std::string::npos) << Message;
            // In the row --chord --chord=0 the first switch is good, and still no switch may be on
            // after the refusal.
            EXPECT_FALSE(Options.Chord || Options.Marks || Options.Rolling) << Arguments[0];
        }
}

// --wheel and the page's wheel are a switch as the others are, and set the wheel shown.
TEST(Options, TheWheelIsASwitch) {
    // Good and bad rows share this table, so the expected outcome is a column. For the refused
    // rows Wheel is false, the default that a refusal leaves.
    const struct {
        std::vector<std::string> Arguments;
        OptionsOutcome Outcome;
        bool Wheel;
    } Cases[] = {
        {{}, OptionsRun, false},
        {{"--wheel"}, OptionsRun, true},
        {{"--wheel=1"}, OptionsRun, true},
        {{"--wheel=0"}, OptionsRun, false},
        {{"--wheel="}, OptionsRun, true},
        {{"--wheel=yes"}, OptionsError, false},
        {{"--wheel", "--wheel"}, OptionsError, false},
    };
    for (const auto& C : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), C.Outcome) << Message;
            EXPECT_EQ(Options.Wheel, C.Wheel) << Page;
            if (C.Outcome == OptionsError) {
                EXPECT_NE(Message.find("wheel"), std::string::npos) << Message;
            }
            // Applied after a refusal too: the options then hold their defaults, so the global
            // must go back to false even when the row before had set it.
            ApplyOptions(Options);
            EXPECT_EQ(WheelShown, C.Wheel);
        }
    ApplyOptions(ProgramOptions{});
}

// The page is opened through links that others rewrite: a name that is no option of the page is
// passed over, while a bad value of one of its options is still refused.
TEST(Options, ThePageIgnoresUnknownNamesTheCommandLineRefusesThem) {
    // The first four names and the empty one belong to neither side, while --screenshot is an
    // option of the command line that the page does not take. The page has to pass over all eight
    // and still read the --lang=en added after them.
    const std::vector<std::string> Unknown = {
        "--ysclid=lq1abc123456", "--_ga=2.1.3", "--v=2",      "--utm_source=mail",
        "--screenshot=x.png",    "--help=",     "--version=", "--=x"};
    ProgramOptions Options;
    std::string Message;
    std::vector<std::string> Arguments = Unknown;
    Arguments.push_back("--lang=en");
    ASSERT_EQ(ParseOptions(Arguments, true, Options, Message), OptionsRun) << Message;
    EXPECT_EQ(Options.Lang, English);
    EXPECT_FALSE(Options.Headless);
    // The names are kept in the order given, without dashes and value. From --=x nothing is left
    // but an empty name, and that is kept as well.
    EXPECT_EQ(Options.Ignored, (std::vector<std::string>{"ysclid", "_ga", "v", "utm_source",
                                                         "screenshot", "help", "version", ""}));
    // The eight ignored names are still in the list, so this shows that passing over them does not
    // soften the check of an option the page does know.
    Arguments.push_back("--slow=3");
    EXPECT_EQ(ParseOptions(Arguments, true, Options, Message), OptionsError);
    EXPECT_EQ(Message, "bad --slow '3' (want 1, 2, 5 or 10)");
    for (const std::string& Argument : Unknown) {
        // These three are left out because the loop expects the exact wording for an unknown
        // option, and --screenshot at least is one the command line knows.
        if (Argument == "--screenshot=x.png" || Argument == "--help=" || Argument == "--version=")
            continue;
        EXPECT_EQ(ParseOptions({Argument}, false, Options, Message), OptionsError) << Argument;
        EXPECT_EQ(Message, "unknown option '" + Argument + "'");
    }
}

// A message quotes at most a readable length of what it names, and shows control characters.
TEST(Options, MessagesQuoteAShortEscapedPartOfWhatTheyName) {
    const std::string Long(100000, 'y');
    struct Case {
        std::vector<std::string> Arguments;
        bool Page;
        std::string Message;
    };
    // Quoted text is cut to 40 characters and then gets an ellipsis.
    const std::string Cut = std::string(40, 'y') + "\u2026";
    // The dashes count towards the 40, so --yyy... keeps 38 letters. An escaped byte counts as one
    // although it is written with four characters: \xd0 is followed by 39 letters. That byte opens
    // a two-byte UTF-8 sequence which y cannot continue, hence the note in the message. The row
    // with a NUL gives its length, 7 + 2 + 1 + 2 = 12, because a string built from the bare
    // literal would end at the NUL.
    const Case Cases[] = {
        {{"--" + Long + "=1"}, false, "unknown option '--" + std::string(38, 'y') + "\u2026'"},
        {{Long}, false, "unexpected argument '" + Cut + "'"},
        {{"--lang=" + Long}, true, "bad --lang '" + Cut + "' (want ru or en)"},
        {{std::string("--lang=en\0ru", 12)}, true, "bad --lang 'en\\x00ru' (want ru or en)"},
        {{"--slow=2\n"}, false, "bad --slow '2\\x0a' (want 1, 2, 5 or 10)"},
        {{"--layers", "128"}, false, "bad --layers '128' (want 4, 8, 16, 32 or 64)"},
        {{"--layers=1"}, true, "bad --layers '1' (want 4, 8, 16, 32 or 64)"},
        {{"--layers=016"}, false, "bad --layers '016' (want 4, 8, 16, 32 or 64)"},
        {{"--layers"}, false, "option --layers needs a value"},
        {{"--keys=" + Long}, true, "unknown key '" + Cut + "' in --keys"},
        {{"--keys=Up\x01"}, true, "unknown key 'Up\\x01' in --keys"},
        {{"--keys=\xd0" + Long},
         true,
         "unknown key '\\xd0" + std::string(39, 'y') + "\u2026' (not UTF-8) in --keys"},
    };
    for (const Case& C : Cases) {
        ProgramOptions Options;
        std::string Message;
        EXPECT_EQ(ParseOptions(C.Arguments, C.Page, Options, Message), OptionsError);
        // The whole text is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(Message, C.Message);
    }
}

// Too few frames a second leave every race at its first frames; the bound holds on both sides.
TEST(Options, SpeedFactorHasALowerBound) {
    // The flag says whether the value is accepted. The bound itself is allowed: 0.1 passes and
    // 0.0999 does not. The last row is a 5 with a NUL byte behind it, built with length 2 to keep
    // that byte; a parser that stopped at the NUL would take it for a plain 5.
    const std::pair<std::string, bool> Cases[] = {
        {"0.1", true},
        {"500", true},
        {"1e6", true},
        {"0.0999", false},
        {"1e-9", false},
        {"0", false},
        {"-5", false},
        {"nan", false},
        {"inf", false},
        {"5x", false},
        {std::string("5\0", 2), false},
    };
    for (const auto& [Text, Good] : Cases)
        for (const bool Page : {false, true}) {
            std::vector<std::string> Arguments = {"--speed-factor=" + Text};
            if (!Page) Arguments.insert(Arguments.end(), {"--screenshot", "x.png"});
            ProgramOptions Options;
            std::string Message;
            EXPECT_EQ(ParseOptions(Arguments, Page, Options, Message) == OptionsRun, Good)
                << Text << ": " << Message;
            if (!Good) {
                // Searching backwards from position 0 can only match at the very start, so this
                // asks whether the message begins with these words.
                EXPECT_EQ(Message.rfind("bad --speed-factor '", 0), 0u) << Message;
            }
        }
}

// Every value is first set away from its default and then applied again from a fresh
// ProgramOptions. The second half shows that ApplyOptions writes the defaults too, and so can be
// used to undo an earlier call.
TEST(Options, ApplyingThemSetsTheLanguageAndThePace) {
    ProgramOptions Options;
    Options.Lang = English;
    Options.Slowdown = 5;
    Options.SpeedFactor = 250;
    Options.Chord = Options.Marks = Options.Rolling = true;
    ApplyOptions(Options);
    EXPECT_TRUE(ChordShown && MarksShown && RollingShown);
    EXPECT_EQ(ScreenLanguage, English);
    EXPECT_EQ(RaceSlowdown, 5);
    EXPECT_EQ(SpeedFactorOverride, 250);
    ApplyOptions(ProgramOptions{});
    EXPECT_EQ(ScreenLanguage, Russian);
    EXPECT_EQ(RaceSlowdown, 1);
    EXPECT_EQ(SpeedFactorOverride, 0);
    EXPECT_FALSE(ChordShown || MarksShown || RollingShown);
}

// The options' problem is the picture and the state that typing the same values after Tab leaves.
TEST(Options, TheProblemIsDrawnAsTypingItFromTheStartUpScreen) {
    struct Case {
        std::vector<std::string> Arguments;
        const char* Keys;
        int Height;
    };
    // The first Tab opens X1, the next ones lead to Y1 and V0, and Enter takes the values. Digits
    // fill three places before the point and three after it, so 0 0 3 1 4 2 is 3.142. The option
    // has to round likewise: 3.14159 gives 3.142 and 0.0004 gives 0. A leading space and an
    // exponent are read, so " 1e1" matches 0 1 0.
    const Case Cases[] = {
        {{"--x1", "9", "--y1", "1"}, "Tab 0 0 9 Tab 0 0 1 Tab Enter", 480},
        {{"--x1=3.14159", "--v0", "5"}, "Tab 0 0 3 1 4 2 Tab Tab 0 0 5 Enter", 480},
        // The plot keeps its 10 m and grows to fit B.
        {{"--y1", "25", "--v0=0.5"}, "Tab Tab 0 2 5 Tab 0 0 0 5 Enter", 350},
        {{"--x1", "0"}, "Tab 0 0 0 Tab Tab Enter", 480},
        {{"--x1", "0", "--y1", "-0"}, "Tab 0 0 0 Tab 0 0 0 Tab Enter", 480},
        {{"--x1", "999.999", "--y1", "0.0004"}, "Tab 9 9 9 9 9 9 Tab 0 0 0 Tab Enter", 480},
        {{"--v0", " 1e1"}, "Tab Tab Tab 0 1 0 Enter", 480},
    };
    for (const Case& C : Cases) {
        ProgramOptions Options;
        std::string Message;
        // Both readings go into the same Options, so the page's, being the last, is the one
        // applied and drawn. The command line's is only checked for being accepted.
        for (const bool Page : {false, true})
            ASSERT_EQ(ParseOptions(C.Arguments, Page, Options, Message), OptionsRun) << Message;
        ApplyOptions(Options);
        ASSERT_EQ(RunSession("", C.Height), 0) << C.Keys;
        // A copy is needed because the second session draws into the same frame buffer. It holds
        // one byte for each pixel, so the size depends on the height of the row.
        const std::vector<std::uint8_t> GivenPicture(FrameBuffer(),
                                                     FrameBuffer() + ScreenWidth * C.Height);
        // Taken before the defaults and the typed session overwrite these globals.
        const double Given[] = {X1, Y1, V0, PlotRange};
        // The typed session must start from the start-up problem. With the given values still
        // applied, a field that the keys leave alone would agree without proving anything.
        ApplyOptions(ProgramOptions{});
        ASSERT_EQ(RunSession(C.Keys, C.Height), 0) << C.Keys;
        EXPECT_EQ(std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + ScreenWidth * C.Height),
                  GivenPicture)
            << C.Keys;
        const double Typed[] = {X1, Y1, V0, PlotRange};
        // The numbers are compared exactly, so rounding an option must end at the very double that
        // typing gives, and the plot's range must follow from it in the same way.
        for (int I = 0; I < 4; ++I) EXPECT_EQ(Given[I], Typed[I]) << C.Keys << " " << I;
    }
}

// The field ends at 999.999, and 999.9995 is refused because three decimals would round it up to
// 1000. The number must fill the text to its end, so "5 " fails although a space in front is
// accepted. Hexadecimal, infinity, NaN and 1e999, which is too large for a double, are refused as
// well.
TEST(Options, AProblemTheFieldCannotHoldIsRefusedNamingTheOption) {
    const std::vector<std::vector<std::string>> Cases = {
        {"--x1", "-1"},    {"--x1", "-0.001"}, {"--y1", "1000"},        {"--v0", "999.9995"},
        {"--x1", "abc"},   {"--y1", ""},       {"--v0", "3,,5"},        {"--x1", "5 "},
        {"--y1", "1,5.5"}, {"--x1", "1e999"},  {"--y1", "inf"},         {"--v0", "nan"},
        {"--x1", "0x10"},  {"--v0"},           {"--x1", "1", "--x1=2"},
    };
    for (const std::vector<std::string>& Arguments : Cases)
        for (const bool Page : {false, true}) {
            ProgramOptions Options;
            std::string Message;
            ASSERT_EQ(ParseOptions(Arguments, Page, Options, Message), OptionsError)
                << Arguments[0] << " " << (Arguments.size() > 1 ? Arguments[1] : "");
            // The name can be used uncut because in every row the first argument is the bare
            // option. A row starting with --x1=... would need its value cut off here.
            EXPECT_NE(Message.find(Arguments[0]), std::string::npos) << Message;
            EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
            // Three and zero are the defaults. The last row reads a good --x1 1 before the
            // repeated option is refused, and that 1 must not be kept.
            EXPECT_EQ(Options.X1, 3);
            EXPECT_EQ(Options.V0, 0);
        }
}

// The page reads a decimal comma, the command line does not; a refusal in the page is in the
// page's language and names the parameter as the address does.
TEST(Options, ThePageReadsADecimalCommaAndRefusesInItsLanguage) {
    ProgramOptions Options;
    std::string Message;
    ASSERT_EQ(ParseOptions({"--x1=1,5", "--v0=0,25"}, true, Options, Message), OptionsRun);
    // Both 1.5 and 0.25 are exact in binary, so a plain comparison will do.
    EXPECT_EQ(Options.X1, 1.5);
    EXPECT_EQ(Options.V0, 0.25);
    EXPECT_EQ(ParseOptions({"--x1", "1,5"}, false, Options, Message), OptionsError);
    // The language of a refusal comes from the whole list, not just from what stands before the
    // fault: --lang=EN-gb follows the bad --slow=3 and the text is English. If the language itself
    // is the bad value, the text falls back to Russian. A repeated parameter is named without a
    // value, since neither of the two is wrong by itself.
    const struct {
        std::vector<std::string> Arguments;
        const char *Text, *Name;
        Language Lang;
    } Cases[] = {
        {{"--x1=abc"},
         "В адресе страницы неподходящий параметр «x1=abc»: нужно число от 0 до 999,999.",
         "x1",
         Russian},
        {{"--slow=3", "--lang=EN-gb"},
         "The page's address has a parameter that will not do, “slow=3”: it wants 1, 2, 5 or 10.",
         "slow",
         English},
        {{"--lang=de"},
         "В адресе страницы неподходящий параметр «lang=de»: нужно ru или en.",
         "lang",
         Russian},
        {{"--lang=en", "--y1=1", "--y1=2"},
         "The page's address gives the parameter “y1” twice.",
         "y1",
         English},
        {{"--speed-factor=0"},
         "В адресе страницы неподходящий параметр «speed-factor=0»: нужно число не меньше 0,1.",
         "speed-factor",
         Russian},
        {{"--keys=Enter*x"},
         "В адресе страницы неподходящий параметр «keys=Enter*x»: нужны названия клавиш через "
         "пробел, как их перечисляет руководство.",
         "keys",
         Russian},
        {{"--path=1;2"},
         "В адресе страницы неподходящий параметр «path=1;2»: нужны углы X,Y в метрах через "
         "пробел, не больше 200.",
         "path",
         Russian},
        {{"--layers=12"},
         "В адресе страницы неподходящий параметр «layers=12»: нужно 4, 8, 16, 32 или 64.",
         "layers",
         Russian},
    };
    for (const auto& C : Cases) {
        // A fresh one for each row, so that no text from the row before can pass for this one's.
        // Options and Message are carried over between rows.
        PageRefusal Refusal;
        ASSERT_EQ(ParseOptions(C.Arguments, true, Options, Message, &Refusal), OptionsError);
        EXPECT_EQ(Refusal.Text, C.Text);
        EXPECT_EQ(Refusal.Name, C.Name);
        EXPECT_EQ(Refusal.Lang, C.Lang) << C.Text;
    }
}

} // namespace

namespace {

// The own path's screen by its switch or by a path, whose corners the page parts with '+'; a bad
// point, a missing comma or more than 200 corners is refused in one line naming the option.
TEST(Options, TheOwnPathByItsSwitchOrItsCorners) {
    for (const bool Page : {false, true}) {
        ProgramOptions Options;
        std::string Message;
        ASSERT_EQ(ParseOptions({"--own-path"}, Page, Options, Message), OptionsRun) << Message;
        EXPECT_TRUE(Options.OwnPath);
        // The comma parts X from Y here, so the coordinates are written with a decimal point even
        // on the page, unlike its other numbers. The second corner also shows that Y may be
        // negative.
        ASSERT_EQ(ParseOptions({"--path", Page ? "1,2+2.5,-0.2" : "1,2 2.5,-0.2"}, Page, Options,
                               Message),
                  OptionsRun)
            << Message;
        // An ASSERT, since the lines below index the second corner and would read past the end of
        // a shorter path.
        ASSERT_EQ(Options.Path.size(), 2U);
        EXPECT_EQ(Options.Path[1].X, 2.5);
        EXPECT_EQ(Options.Path[1].Y, -0.2);
    }
    std::string Many;
    // One corner more than the 200 allowed, with X going from 0.01 to 2.01 and Y staying at 0.5.
    for (int K = 1; K <= 201; ++K) Many += std::to_string(K * 0.01) + ",0.5 ";
    // In turn: a coordinate that is no number, no comma, an empty X, a third coordinate, an
    // infinite one, and too many corners.
    for (const std::string& Bad : {std::string("1,x"), std::string("1"), std::string(",2"),
                                   std::string("1,2,3"), std::string("1,inf"), Many}) {
        ProgramOptions Options;
        std::string Message;
        EXPECT_EQ(ParseOptions({"--path", Bad}, false, Options, Message), OptionsError) << Bad;
        EXPECT_NE(Message.find("--path"), std::string::npos) << Message;
        EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
    }
}

} // namespace

namespace {

// The track's friction: 0 to 1 with at most three decimals, the page's with a decimal comma too;
// anything else is refused in one line saying what is allowed, and so is friction beside the
// rolling ball, which loses nothing to sliding friction, or beside the layers and the wheel,
// which show the cycloid without it.
TEST(Options, FrictionFromZeroToOneWithThreeDecimalsAndNotBesideRolling) {
    // Up to three decimals are counted in the text, so 0.125 passes and 0.1255 does not, and an
    // exponent is refused even where the value, as in 1e-1, would fit. Friction clashes with the
    // ball, the layers and the wheel in either order of the options, but only when it is above
    // zero: --rolling with --friction=0 is accepted.
    const struct {
        std::vector<std::string> Arguments;
        bool Page;
        double Friction; // NaN: refused
    } Cases[] = {
        {{"--friction", "0.1"}, false, 0.1},
        {{"--friction=1"}, false, 1},
        {{"--friction=0"}, false, 0},
        {{"--friction=0.125"}, false, 0.125},
        {{"--friction=.5"}, false, 0.5},
        {{"--friction=0,05"}, true, 0.05},
        {{"--friction=0.2"}, true, 0.2},
        {{"--friction=0,05"}, false, NAN},
        {{"--friction=0.1255"}, false, NAN},
        {{"--friction=1.001"}, false, NAN},
        {{"--friction=-0.1"}, false, NAN},
        {{"--friction=1e-1"}, false, NAN},
        {{"--friction="}, true, NAN},
        {{"--friction=."}, false, NAN},
        {{"--friction=0.1.2"}, false, NAN},
        {{"--friction=0,1,2"}, true, NAN},
        {{"--friction=nan"}, false, NAN},
        {{"--friction", "0.1", "--rolling"}, false, NAN},
        {{"--rolling=1", "--friction=0,1"}, true, NAN},
        {{"--rolling", "--friction=0"}, false, 0},
        {{"--friction", "0.1", "--layers", "8"}, false, NAN},
        {{"--wheel=1", "--friction=0,1"}, true, NAN},
        {{"--layers=16", "--friction=0"}, false, 0},
    };
    for (const auto& C : Cases) {
        // Many rows expect the same refusal, so the trace names the failing one by its last
        // argument and the side that parsed it.
        SCOPED_TRACE(testing::Message() << C.Arguments.back() << (C.Page ? " on the page" : ""));
        ProgramOptions Options;
        std::string Message;
        const OptionsOutcome Outcome = ParseOptions(C.Arguments, C.Page, Options, Message);
        // NaN is unequal even to itself, so the mark for a refused row has to be found with isnan.
        if (std::isnan(C.Friction)) {
            EXPECT_EQ(Outcome, OptionsError);
            EXPECT_NE(Message.find("--friction"), std::string::npos) << Message;
            EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
            // A refused row has no friction to compare or apply.
            continue;
        }
        ASSERT_EQ(Outcome, OptionsRun) << Message;
        EXPECT_EQ(Options.Friction, C.Friction);
        ApplyOptions(Options);
        EXPECT_EQ(TrackFriction, C.Friction);
    }
    ProgramOptions Options;
    std::string Message;
    PageRefusal Refusal;
    ASSERT_EQ(ParseOptions({"--friction=2"}, true, Options, Message, &Refusal), OptionsError);
    EXPECT_EQ(Refusal.Text,
              "В адресе страницы неподходящий параметр «friction=2»: нужно число от 0 "
              "до 1, не больше трёх знаков после запятой.");
    EXPECT_EQ(Refusal.Name, "friction");
    // The accepted rows were applied to globals that the other tests share, the last of them with
    // 16 layers, so the state is put back here.
    ResetApp();
}

} // namespace
