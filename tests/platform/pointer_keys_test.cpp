/*
 * Feeds scripts with pointer tokens such as Click@60,460 to ParseKeyScript and compares the events
 * it produces, or its refusal, with a table. Good scripts are checked event by event, in order and
 * mixed with keys. Bad tokens are set between two good keys, and must leave no events and a
 * one-line message that names them. The last test shows that the same point can be valid or not
 * depending on the screen height passed in.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One script and the full list of events it must give, in order.
struct PointerScript {
    const char* Script;
    std::vector<InputEvent> Expected;
};

// GoogleTest finds this by the argument's type and shows the script in its reports instead of the
// raw bytes of the struct.
void PrintTo(const PointerScript& Case, std::ostream* Out) {
    *Out << '"' << Case.Script << '"';
}

class PointerTokens : public testing::TestWithParam<PointerScript> {};

TEST_P(PointerTokens, GiveTheirEventsAmongKeys) {
    std::vector<InputEvent> Got;
    std::string Error;
    ASSERT_TRUE(ParseKeyScript(GetParam().Script, Got, Error)) << Error;
    const std::vector<InputEvent>& Want = GetParam().Expected;
    // Has to be an ASSERT: the loop below indexes Got by the size of Want.
    ASSERT_EQ(Got.size(), Want.size());
    for (std::size_t I = 0; I < Want.size(); ++I) {
        EXPECT_EQ(Got[I].Kind, Want[I].Kind) << I;
        EXPECT_EQ(Got[I].Code, Want[I].Code) << I;
        EXPECT_EQ(Got[I].X, Want[I].X) << I;
        EXPECT_EQ(Got[I].Y, Want[I].Y) << I;
    }
}

// A click is a press and a release at the same point, and *2 repeats the pair: the third script
// gives two events for Up, four for the clicks and one for Enter, seven in all. Leading zeros do
// not mean octal, so 0100 is 100. 639,479 is the last point of a 480-line screen.
INSTANTIATE_TEST_SUITE_P(Scripts, PointerTokens,
                         testing::Values(PointerScript{"Press@0,0 Move@639,479 Release@320,240",
                                                       {{PointerPress, 0, 0, 0},
                                                        {PointerMove, 0, 639, 479},
                                                        {PointerRelease, 0, 320, 240}}},
                                         PointerScript{"Click@60,460",
                                                       {{PointerPress, 0, 60, 460},
                                                        {PointerRelease, 0, 60, 460}}},
                                         PointerScript{"Up Click@1,2*2 Enter",
                                                       {KeyEvent(0),
                                                        KeyEvent(72),
                                                        {PointerPress, 0, 1, 2},
                                                        {PointerRelease, 0, 1, 2},
                                                        {PointerPress, 0, 1, 2},
                                                        {PointerRelease, 0, 1, 2},
                                                        KeyEvent(13)}},
                                         PointerScript{"Move@007,0100", {{PointerMove, 0, 7, 100}}},
                                         // An @ alone is the key it names.
                                         PointerScript{"@", {KeyEvent('@')}}));

// A token to refuse, and the screen height it is judged against.
struct BadPointer {
    const char* Token;
    int Height;
};

void PrintTo(const BadPointer& Case, std::ostream* Out) {
    *Out << Case.Token << " at height " << Case.Height;
}

class BadPointerTokens : public testing::TestWithParam<BadPointer> {};

// A malformed point, or one off a screen of that height, is refused in one line naming the token.
TEST_P(BadPointerTokens, AreRefusedNamingTheToken) {
    // Starts with an event in the list, so that finding it empty afterwards shows that a failure
    // clears it, including the event of the valid Up before the bad token.
    std::vector<InputEvent> Got{KeyEvent(1)};
    std::string Error;
    EXPECT_FALSE(ParseKeyScript(std::string("Up ") + GetParam().Token + " Down", Got, Error,
                                GetParam().Height));
    EXPECT_TRUE(Got.empty());
    EXPECT_NE(Error.find(GetParam().Token), std::string::npos) << Error;
    EXPECT_EQ(Error.find('\n'), std::string::npos);
}

// Columns end at 639 and rows at Height - 1, so 640, 480 and, on the lower screen, 350 are the
// first values outside. The others are missing, extra or signed numbers, fractions, trailing
// letters, a number too big for 64 bits, a repeat count of 0, a name in the wrong case and an
// unknown name.
INSTANTIATE_TEST_SUITE_P(
    Tokens, BadPointerTokens,
    testing::Values(BadPointer{"Press@640,0", 480}, BadPointer{"Press@0,480", 480},
                    BadPointer{"Click@0,350", 350}, BadPointer{"Move@-1,5", 480},
                    BadPointer{"Release@5,-1", 480}, BadPointer{"Press@1", 480},
                    BadPointer{"Press@1,", 480}, BadPointer{"Press@,1", 480},
                    BadPointer{"Press@", 480}, BadPointer{"Press@1,2,3", 480},
                    BadPointer{"Press@1.5,2", 480}, BadPointer{"Press@+1,2", 480},
                    BadPointer{"Press@1,2x", 480}, BadPointer{"Click@99999999999999999999,1", 480},
                    BadPointer{"Click@1,2*0", 480}, BadPointer{"press@1,2", 480},
                    BadPointer{"Tap@1,2", 480}));

// Row 479 passes at height 480 and fails at 350, where 349 is the last.
TEST(PointerTokenHeight, TheLastRowDependsOnTheScreen) {
    std::vector<InputEvent> Got;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript("Click@639,349", Got, Error, 350)) << Error;
    EXPECT_TRUE(ParseKeyScript("Click@639,479", Got, Error, 480)) << Error;
    EXPECT_FALSE(ParseKeyScript("Click@639,479", Got, Error, 350));
}

} // namespace
