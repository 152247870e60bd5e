#include "app/app.h"
#include "app/paths.h"
#include "graph/graph.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool HasInk(unsigned char Code) {
    const std::uint8_t* Rows = GlyphRows(Code);
    for (int Row = 0; Rows != nullptr && Row < 8; ++Row)
        if (Rows[Row] != 0) return true;
    return false;
}

// Every fixed text the program draws in either language, and the characters of every number it
// formats.
std::vector<std::string> ScreenTexts() {
    std::vector<std::string> Texts;
    for (const Language Lang : {Russian, English}) {
        for (const ScreenText& T : PanelTexts(Lang)) Texts.push_back(T.Utf8);
        for (const int Slowdown : RaceSlowdowns) Texts.push_back(PaceLabel(Lang, Slowdown));
        for (int I = 0; I < PathCount; ++I) Texts.push_back(Paths[I].Label[Lang]);
        Texts.push_back(NeverText(Lang));
    }
    Texts.push_back("0123456789.-+eE");
    return Texts;
}

} // namespace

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

TEST(ScreenTexts, EnglishOnesStandWhereTheRussianOnesDoAndFitTheirLines) {
    const std::vector<ScreenText>& Russian = PanelTexts(::Russian);
    const std::vector<ScreenText>& English = PanelTexts(::English);
    ASSERT_EQ(English.size(), Russian.size());
    for (std::size_t I = 0; I < English.size(); ++I) {
        const std::string Text = English[I].Utf8;
        EXPECT_EQ(English[I].X, Russian[I].X) << Text;
        EXPECT_EQ(English[I].Y, Russian[I].Y) << Text;
        EXPECT_LE(Text.size(), 17u) << Text;
        EXPECT_LE(English[I].X + 8 * static_cast<int>(Text.size()), ScreenWidth) << Text;
        for (const char C : Text) EXPECT_TRUE(C >= ' ' && C <= '~') << Text;
        // The labels of the values end before the value column.
        if (Text.find('=') != std::string::npos) {
            EXPECT_LE(English[I].X + 8 * static_cast<int>(Text.find_last_not_of(' ') + 1), 555);
        }
    }
}

TEST(ScreenTexts, PaceLabelsSayThePaceAndFitTheStripUnderTheTimes) {
    for (const Language Lang : {Russian, English})
        for (const int Slowdown : RaceSlowdowns) {
            const std::string Label = PaceLabel(Lang, Slowdown);
            if (Slowdown == 1) {
                EXPECT_EQ(Label, "") << Lang;
                continue;
            }
            const std::string Pace = "1:" + std::to_string(Slowdown);
            EXPECT_EQ(Label.substr(Label.size() - Pace.size()), Pace);
            EXPECT_LE(TextWidth(Cp866(Label)), 140 - 4) << Label;
        }
    EXPECT_STREQ(WindowTitle(English), "Brachistochrone");
}

// A labelled time's line: its label ends clear of the value column, and the text of a body that
// never moves, which ends at the screen's edge, a blank after the label. A path the times panel
// names has its label there, with a colon.
TEST(ScreenTexts, EachPathsLabelFitsItsLine) {
    for (const Language Lang : {Russian, English})
        for (int I = 0; I < PathCount; ++I) {
            const PathRow& Row = Paths[I];
            const std::string Label = Row.Label[Lang];
            if (Row.Shown == &DrawnPathShown) {
                // Its screen names it in place of the broken line's title.
                EXPECT_LE(PanelTextPlaces[BrokenLineTitle].X + TextWidth(Cp866(Label + ":")),
                          PanelRight + 1)
                    << Label;
                continue;
            }
            if (Row.LabelBand == nullptr) {
                bool Named = false;
                for (const ScreenText& T : PanelTexts(Lang)) Named = Named || T.Utf8 == Label + ":";
                EXPECT_TRUE(Named) << Label;
                continue;
            }
            const int Width = TextWidth(Cp866(Label));
            const int Never = TextWidth(Cp866(NeverText(Lang)));
            EXPECT_LE(502 + Width, 555 - 4) << Label;
            EXPECT_LE(502 + Width + 8 + Never, ScreenWidth) << Label;
        }
    EXPECT_STREQ(WindowTitle(Russian), "Брахистохрона");
}

// Every letter key, and the keys and the pointer besides, is in the page's help in both languages
// and in --help.
TEST(ScreenTexts, TheKeysHelpNamesEveryKeyAndThePointer) {
    std::vector<std::string> Keys = {"Enter", "Tab", "Esc", "8, 2, 4, 6"};
    for (char Letter : PlacedKeyLetters())
        Keys.push_back(std::string(1, static_cast<char>(Letter - 'a' + 'A')));
    for (Language Lang : {Russian, English}) {
        const std::string Help = KeysHelp(Lang);
        for (const std::string& Key : Keys)
            EXPECT_NE(Help.find(" " + Key + ": "), std::string::npos) << Lang << " " << Key;
        EXPECT_NE(Help.find(Lang == English ? "A press on the plot: " : "Нажатие на график: "),
                  std::string::npos)
            << Lang;
        EXPECT_NE(Help.find(Lang == English ? "value line" : "строку значения"), std::string::npos)
            << Lang;
    }
    const std::string Usage = UsageText();
    for (const std::string& Key : Keys)
        EXPECT_NE(Usage.find("\n  " + Key + " "), std::string::npos) << Key;
    EXPECT_NE(Usage.find("\n  F11 "), std::string::npos);
    EXPECT_NE(Usage.find("\n  --chord "), std::string::npos);
    EXPECT_NE(Usage.find("\n  The number pad "), std::string::npos);
    EXPECT_NE(KeysHelp(English).find(" The number pad: "), std::string::npos);
    EXPECT_NE(KeysHelp(Russian).find(" Цифровая панель: "), std::string::npos);
    // Every name a key script takes (F2 to F10 within "F1 ... F12"), and the largest *N.
    const std::size_t Names = Usage.find("names:");
    ASSERT_NE(Names, std::string::npos);
    const auto Named = [&](const std::string& Name) {
        for (std::size_t At = Usage.find(" " + Name, Names); At != std::string::npos;
             At = Usage.find(" " + Name, At + 1))
            if (!std::isalnum(static_cast<unsigned char>(Usage[At + 1 + Name.size()]))) return true;
        return false;
    };
    for (std::size_t I = 0; I < NamedKeyCount; ++I) {
        const char* Name = NamedKeys[I].Name;
        const int F = Name != nullptr && Name[0] == 'F' ? std::atoi(Name + 1) : 0;
        if (Name != nullptr && (F < 2 || F > 11)) {
            EXPECT_TRUE(Named(Name)) << Name;
        }
    }
    EXPECT_TRUE(Named("F1 ... F12"));
    EXPECT_NE(Usage.find("*N at most " + std::to_string(MaxRepeat)), std::string::npos);
}
