#include "app/app.h"

#include "ui/layout.h"

#include <iterator>
#include <string>

Language ScreenLanguage = Russian;

namespace {

// UTF-8, drawn in code page 866, blanks included; one for each place of PanelTextPlaces.
const char* const RussianStrings[] = {
    "ВРЕМЯ СПУСКА:",  "по ломанной:",
    "T = ",           "по брахистохроне:",
    "T = ",           "КООРДИНАТЫ",
    "X1=  ",          "y1=  ",
    "НАЧ. СКОРОСТЬ",  "V0=  ",
    "[Tab]    -",     "переход для ввода",
    "   X1, У1, V0.", "[Esc]    - выход.",
    "[Enter]  -  ",   "      нарисовать.",
    "[Стрелки]-",     "движение маркера.",
};

const char* const EnglishStrings[] = {
    "DESCENT TIMES:", "broken line:",
    "T = ",           "brachistochrone:",
    "T = ",           "COORDINATES",
    "X1=  ",          "Y1=  ",
    "INITIAL SPEED",  "V0=  ",
    "[Tab]    -",     "type the values",
    "   X1, Y1, V0.", "[Esc]    - quit.",
    "[Enter]  -  ",   "      draw.",
    "[Arrows] -",     "move the marker.",
};

static_assert(std::size(RussianStrings) == PanelTextCount);
static_assert(std::size(EnglishStrings) == PanelTextCount);

std::vector<ScreenText> Placed(const char* const* Strings) {
    std::vector<ScreenText> Texts;
    for (int I = 0; I < PanelTextCount; ++I)
        Texts.push_back({PanelTextPlaces[I].X, PanelTextPlaces[I].Y, Strings[I]});
    return Texts;
}

} // namespace

const std::vector<ScreenText>& PanelTexts(Language Lang) {
    static const std::vector<ScreenText> RussianPanels = Placed(RussianStrings);
    static const std::vector<ScreenText> EnglishPanels = Placed(EnglishStrings);
    return Lang == English ? EnglishPanels : RussianPanels;
}

const std::vector<ScreenText>& PanelTexts() {
    return PanelTexts(ScreenLanguage);
}

const char* WindowTitle(Language Lang) {
    return Lang == English ? "Brachistochrone" : "Брахистохрона";
}

std::string PaceLabel(Language Lang, int Slowdown) {
    if (Slowdown <= 1) return "";
    return (Lang == English ? "slow motion 1:" : "замедление 1:") + std::to_string(Slowdown);
}

std::string SavedNotice(Language Lang, bool Saved, const std::string& Where) {
    if (Lang == English)
        return std::string("Brachistochrone: ") +
               (Saved ? "picture saved as " : "picture not saved: ") + Where;
    return std::string("Брахистохрона: ") +
           (Saved ? "рисунок сохранён: " : "рисунок не сохранён: ") + Where;
}
