/*
 * Checks the bitmap font and the text functions that lead to it: which codes have a glyph, how the
 * glyphs sit in their eight rows, and how UTF-8 is decoded and turned into code page 866. The
 * letter-shape tests write their character sets in UTF-8, convert them with Cp866 and look up each
 * resulting byte, so a fault in the conversion can show up as a fault in the font. The tests share
 * no state and can run in any order.
 */
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

using Bitmap = std::array<std::uint8_t, 8>;

namespace {

// A code without a glyph gives eight blank rows, the same as a space, so a test that must tell the
// two apart has to look at the pointer from GlyphRows.
Bitmap GlyphOf(unsigned char Code) {
    Bitmap Rows{};
    const std::uint8_t* Glyph = GlyphRows(Code);
    if (Glyph != nullptr)
        for (std::size_t Row = 0; Row < 8; ++Row) Rows[Row] = Glyph[Row];
    return Rows;
}

bool HasInk(const Bitmap& Rows) {
    for (std::uint8_t Row : Rows)
        if (Row != 0) return true;
    return false;
}

std::string Hex(unsigned char Code) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "0x%02X", Code);
    return Text;
}

TEST(FontCoverage, GlyphsExactlyForPrintableAsciiAndCyrillic) {
    for (int Code = 0; Code < 256; ++Code) {
        // In code page 866 the Cyrillic letters lie in two runs, 0x80 to 0xAF and 0xE0 to 0xF1,
        // the second ending with the two forms of Ё. The codes between them must have no glyph.
        bool Expected = (Code >= 0x20 && Code <= 0x7E) || (Code >= 0x80 && Code <= 0xAF) ||
                        (Code >= 0xE0 && Code <= 0xF1);
        unsigned char C = static_cast<unsigned char>(Code);
        EXPECT_EQ(GlyphRows(C) != nullptr, Expected) << Hex(C);
        if (Expected && Code != ' ') {
            EXPECT_TRUE(HasInk(GlyphOf(C))) << Hex(C);
        }
    }
    // This has to come first, because GlyphOf would also return blank rows if the space had no
    // glyph at all.
    ASSERT_NE(GlyphRows(' '), nullptr);
    EXPECT_FALSE(HasInk(GlyphOf(' ')));
}

TEST(FontShape, ColumnSevenIsBlank) {
    for (int Code = 0; Code < 256; ++Code) {
        const std::uint8_t* Glyph = GlyphRows(static_cast<unsigned char>(Code));
        if (Glyph == nullptr) continue;
        // Bit 0 is the rightmost column. Keeping it blank leaves a gap between letters set side by
        // side.
        for (int Row = 0; Row < 8; ++Row)
            EXPECT_EQ(Glyph[Row] & 1u, 0u)
                << Hex(static_cast<unsigned char>(Code)) << " row " << Row;
    }
}

// The code goes back to char because the string holds its bytes as char, which may be signed for
// codes from 0x80 up.
bool Contains(const std::string& Set, unsigned char Code) {
    return Set.find(static_cast<char>(Code)) != std::string::npos;
}

TEST(FontShape, CapitalsAndDigitsSpanRowsZeroToSix) {
    const std::string Capitals =
        Cp866("ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789");
    const std::string Tailed = Cp866("ДЦЩ");
    for (const char C : Capitals) {
        const auto Code = static_cast<unsigned char>(C);
        Bitmap Rows = GlyphOf(Code);
        EXPECT_NE(Rows[0], 0) << Hex(Code);
        EXPECT_NE(Rows[6], 0) << Hex(Code) << " off the baseline";
        // Compared as two truths, so it fails both when a tailed letter has no ink in row 7 and
        // when another letter has some.
        EXPECT_EQ(Rows[7] != 0, Contains(Tailed, Code)) << Hex(Code);
    }
}

TEST(FontShape, LowerCaseHasXHeightFromRowTwoAndDescendersToRowSeven) {
    const std::string Lower = Cp866("abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // A letter may be in both lists: j and ф must have ink above row 2 as well as in row 7.
    const std::string Descending = Cp866("gjpqyдруфцщ");
    const std::string Rising = Cp866("bdfhijkltбёйф"); // ascender, dot or accent
    for (const char C : Lower) {
        const auto Code = static_cast<unsigned char>(C);
        Bitmap Rows = GlyphOf(Code);
        EXPECT_NE(Rows[2], 0) << Hex(Code);
        EXPECT_NE(Rows[6], 0) << Hex(Code);
        EXPECT_EQ(Rows[7] != 0, Contains(Descending, Code)) << Hex(Code);
        EXPECT_EQ(Rows[0] != 0 || Rows[1] != 0, Contains(Rising, Code)) << Hex(Code);
    }
}

// Only characters within one set are compared, so a Latin letter and a Cyrillic one of the same
// shape may share a bitmap unless a set holds both.
TEST(FontShape, CharactersToBeToldApartHaveDistinctBitmaps) {
    const char* const Sets[] = {
        "0123456789OolI|SBZЗб", // digits and the letters they could be read as
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
        ".,:;'`-_=+~[](){}<>/\\|!",
    };
    for (const char* Utf8 : Sets) {
        std::string Set = Cp866(Utf8);
        // Cp866 puts '?' for what it cannot convert and no set contains one itself, so finding it
        // means a character was lost before its glyph could be compared.
        ASSERT_EQ(Set.find('?'), std::string::npos) << Utf8;
        for (std::size_t i = 0; i < Set.size(); ++i)
            for (std::size_t j = i + 1; j < Set.size(); ++j)
                EXPECT_NE(GlyphOf(static_cast<unsigned char>(Set[i])),
                          GlyphOf(static_cast<unsigned char>(Set[j])))
                    << Hex(static_cast<unsigned char>(Set[i])) << " and "
                    << Hex(static_cast<unsigned char>(Set[j])) << " in " << Utf8;
    }
}

TEST(Cp866, TurnsUtf8IntoCodePage866) {
    struct Case {
        const char* Utf8;
        std::string Expected;
    };
    // A well-formed character outside the code page becomes a single '?', as the three bytes of €
    // do, while malformed input gives one '?' for each byte that fails. The literal for У1 is
    // split because a hex escape takes in every hex digit that follows, so the 1 would join it.
    const Case Cases[] = {
        {"А", "\x80"},
        {"Я", "\x9F"},
        {"а", "\xA0"},
        {"п", "\xAF"},
        {"р", "\xE0"},
        {"я", "\xEF"},
        {"Ё", "\xF0"},
        {"ё", "\xF1"},
        {"X1= -0.020 [Tab]", "X1= -0.020 [Tab]"},
        {"T = €", "T = ?"},
        {"У1", "\x93"
               "1"},
        {"\xD0", "?"},               // lead byte cut off at the end
        {"\x90Ж", "?\x86"},          // stray continuation byte
        {"\xF0\x9F\x98\x80!", "?!"}, // one character beyond the code page
        {"\xC1\x81", "??"},          // an overlong A is no A
        {"\xED\xA0\x80", "???"},     // a surrogate
        {"\xE0\x80Я", "??\x9F"},     // a character cut short, then the next one
    };
    for (const Case& C : Cases) EXPECT_EQ(Cp866(C.Utf8), C.Expected) << C.Utf8;
}

// Each character read whole and the position moved past it; a malformed one fails one byte on.
TEST(NextUtf8, ReadsOneCharacterAndMovesPastIt) {
    struct Case {
        const char* Text;
        bool WellFormed;
        unsigned CodePoint;
        std::size_t Next;
    };
    // The code points follow from the payload bits: D0 96 gives 0x10 * 64 + 0x16 = 0x416. E0 9F BF
    // would give 0x7FF, which fits in two bytes and is therefore refused, and F4 90 80 80 would
    // give 0x110000, one past the limit.
    const Case Cases[] = {
        {"a\xD0", true, 'a', 1},
        {"\xD0\x96!", true, 0x416, 2},
        {"\xE2\x82\xAC", true, 0x20AC, 3},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        {"\xF4\x90\x80\x80", false, 0, 1}, // beyond U+10FFFF
        {"\xE0\x9F\xBF", false, 0, 1},     // overlong
        {"\xD0!", false, 0, 1},            // continuation missing
        {"\xBF", false, 0, 1},
        {"\xF8\x88\x80\x80\x80", false, 0, 1},
    };
    for (const Case& C : Cases) {
        const std::string Text = C.Text;
        std::size_t I = 0;
        unsigned CodePoint = 0;
        EXPECT_EQ(NextUtf8(Text, I, CodePoint), C.WellFormed) << C.Text;
        EXPECT_EQ(I, C.Next) << C.Text;
        // The code point is compared only after a successful read. The 0 in the malformed rows
        // just fills the field.
        if (C.WellFormed) {
            EXPECT_EQ(CodePoint, C.CodePoint) << C.Text;
        }
    }
}

} // namespace
