/*
 * Checks ParseKeyScript, which turns a line of key names into input events, and CyrillicOnKey,
 * which gives the Russian letter on a Latin key. Scripts that parse are compared as plain byte
 * codes through KeyCodesOf. Scripts that do not must return false, leave the event list empty and
 * explain themselves in Error, so those tests start from a list that already holds events.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <vector>

using Codes = std::vector<unsigned char>;

namespace {

// The key codes of a script that holds keys only.
Codes KeyCodesOf(const std::vector<InputEvent>& Events) {
    Codes Out;
    for (const InputEvent& E : Events) {
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns codes.
        EXPECT_EQ(E.Kind, KeyInput);
        Out.push_back(static_cast<unsigned char>(E.Code));
    }
    return Out;
}

} // namespace

struct ScriptCase {
    const char* Script;
    Codes Expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ScriptCase& Case, std::ostream* Out) {
    *Out << '"' << Case.Script << '"';
}

class KeyScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScript, GivesTheCodesOfItsKeys) {
    std::vector<InputEvent> Got;
    std::string Error;
    ASSERT_TRUE(ParseKeyScript(GetParam().Script, Got, Error)) << Error;
    EXPECT_EQ(KeyCodesOf(Got), GetParam().Expected);
}

// Arrows and function keys give two codes, 0 and then the key's own, so "Up*3" yields six. A lone
// * is the asterisk key, and "**2" is that key twice. Russian letters come out in code page 866.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScript,
    testing::Values(
        ScriptCase{"", {}}, ScriptCase{" \t ", {}},
        ScriptCase{"Up Down Left Right", {0, 72, 0, 80, 0, 75, 0, 77}},
        ScriptCase{"Enter Tab Esc Backspace Space", {13, 9, 27, 8, 32}},
        ScriptCase{"Home End PgUp PgDn Ins Del", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
        ScriptCase{"F1 F2 F9 F10 F11 F12", {0, 59, 0, 60, 0, 67, 0, 68, 0, 133, 0, 134}},
        ScriptCase{"Up*3", {0, 72, 0, 72, 0, 72}}, ScriptCase{"5*3 H", {'5', '5', '5', 'H'}},
        ScriptCase{"a Z ~ ! ? 0", {'a', 'Z', '~', '!', '?', '0'}},
        ScriptCase{"* **2", {'*', '*', '*'}},
        ScriptCase{"Ж я Ё ё У", {0x86, 0xEF, 0xF0, 0xF1, 0x93}}, ScriptCase{"Ж*2", {0x86, 0x86}},
        ScriptCase{"  Up\tEnter\n", {0, 72, 13}}));

class BadKeyScript : public testing::TestWithParam<const char*> {};

// The message names the offending token, and nothing of a bad script is kept.
TEST_P(BadKeyScript, IsRefusedNamingTheToken) {
    // The bad token stands between two good keys, so an Up kept from before it would be noticed.
    const std::string Script = std::string("Up ") + GetParam() + " Down";
    std::vector<InputEvent> Got{KeyEvent(1), KeyEvent(2), KeyEvent(3)};
    std::string Error;
    EXPECT_FALSE(ParseKeyScript(Script, Got, Error));
    EXPECT_TRUE(Got.empty());
    EXPECT_NE(Error.find(GetParam()), std::string::npos) << Error;
    EXPECT_EQ(Error.find('\n'), std::string::npos);
}

// "Up*100001" is one above the largest count accepted below, and the long run of nines does not
// fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(Tokens, BadKeyScript,
                         testing::Values("Foo", "up", "ENTER", "F13", "F0", "ab", "€", "Up*0",
                                         "Up*x", "Up*", "Up*-1", "Up*+2", "Up*100001",
                                         "Up*99999999999999999999", "Foo*2", "**", "*5"));

struct MalformedCase {
    const char* Token;
    const char* Named; // the token as the message writes it
};

// Bytes that are not UTF-8 are no key, even where a lenient decoder would make them '?' or a
// letter; the message shows them escaped.
TEST(KeyScript, MalformedUtf8IsRefusedAsAnUnknownKey) {
    // A lenient decoder would read C1 81 as 1 * 64 + 1 = 0x41, the letter A, and E0 90 90 as 16 *
    // 64 + 16 = 0x410.
    const MalformedCase Cases[] = {
        {"\x80", "\\x80"},
        {"\xff", "\\xff"},
        {"\xd0", "\\xd0"},
        {"\xd0*2", "\\xd0*2"},
        {"\xd0\x96\x80", "\\xd0\\x96\\x80"}, // Ж and a stray continuation byte
        {"\xc1\x81", "\\xc1\\x81"},          // an overlong A
        {"\xe0\x90\x90", "\\xe0\\x90\\x90"}, // an overlong А (U+0410)
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
    };
    for (const MalformedCase& C : Cases) {
        std::vector<InputEvent> Got{KeyEvent(1)};
        std::string Error;
        EXPECT_FALSE(ParseKeyScript(std::string("Up ") + C.Token + " Down", Got, Error)) << C.Named;
        EXPECT_TRUE(Got.empty()) << C.Named;
        EXPECT_EQ(Error, std::string("unknown key '") + C.Named + "' (not UTF-8)");
    }
}

TEST(KeyScriptLength, RepetitionsUpToTheCapButNotBeyondTheTotal) {
    std::vector<InputEvent> Got;
    std::string Error;
    ASSERT_TRUE(ParseKeyScript("Up*100000", Got, Error)) << Error;
    // Each Up is two codes, so 100000 of them make 200000.
    EXPECT_EQ(Got.size(), 200000u);

    std::string Long;
    // Each pass adds 200000 codes, and the <= allows one more pass when Total equals the cap, so
    // the script always ends up above it.
    for (std::size_t Total = 0; Total <= MaxScriptCodes; Total += 200000) Long += "Up*100000 ";
    EXPECT_FALSE(ParseKeyScript(Long, Got, Error));
    EXPECT_TRUE(Got.empty());
}

TEST(KeyPlaces, TheRussianLetterOnEachLatinKey) {
    const struct {
        // The letter is given in lower case and Upper chooses the capital, so 'S' has no entry and
        // gives 0, as a digit does.
        char Letter;
        bool Upper;
        int Code; // code page 866
    } Cases[] = {{'s', false, 0xEB}, {'s', true, 0x9B}, {'c', false, 0xE1}, {'c', true, 0x91},
                 {'m', false, 0xEC}, {'p', true, 0x87}, {'a', false, 0xE4}, {'z', true, 0x9F},
                 {'q', false, 0xA9}, {'S', false, 0},   {'1', false, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(CyrillicOnKey(C.Letter, C.Upper), C.Code) << C.Letter << C.Upper;
}
