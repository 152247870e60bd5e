#include "app/app.h"
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

static bool HasInk(unsigned char Code) {
    const std::uint8_t* Rows = GlyphRows(Code);
    for (int Row = 0; Rows != nullptr && Row < 8; ++Row)
        if (Rows[Row] != 0) return true;
    return false;
}

// Every fixed text the program draws, and the characters of every number it formats.
static std::vector<std::string> ScreenTexts() {
    std::vector<std::string> Texts;
    for (const ScreenText& T : PanelTexts()) Texts.push_back(T.Utf8);
    Texts.push_back("0123456789.-+eE");
    return Texts;
}

TEST(ScreenTexts, EveryCharacterDrawsInk) {
    ASSERT_FALSE(PanelTexts().empty());
    for (const std::string& Utf8 : ScreenTexts()) {
        const std::string Text = Cp866(Utf8);
        // '?' has a glyph of its own, so a letter lost in conversion would draw unnoticed.
        EXPECT_EQ(Text.find('?'), std::string::npos) << Utf8;
        for (char Character : Text) {
            const unsigned char Code = static_cast<unsigned char>(Character);
            if (Code == ' ') continue;
            EXPECT_TRUE(HasInk(Code)) << int(Code) << " in " << Utf8;
        }
    }
}
