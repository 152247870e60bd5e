#include "app/app.h"
#include "app/paths.h"

#include "physics/physics.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <iterator>
#include <string>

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

const char* ScreenName(Language Lang) {
    return Lang == English
               ? "Brachistochrone: the curve of fastest descent from A to B, raced against the "
                 "fastest broken line, with both descent times"
               : "Брахистохрона: кривая наискорейшего спуска из точки A в точку B в гонке с "
                 "самой быстрой ломаной, и время спуска по каждой";
}

const char* KeysHelp(Language Lang) {
    return Lang == English
               ? "Keys. Arrows: move the end point B by 1/200 of the plot. 8, 2, 4, 6: move it "
                 "up, down, left, right by 1/20. Enter: compute and draw for the current B and "
                 "V0, and race two balls down both paths; the times are read out afterwards. Tab: "
                 "type X1, then Y1, then V0, overwriting the value from the left with digits, "
                 "Right arrow to skip a place, Tab for the next value, Enter to store and draw. "
                 "Space: end a race at once. S: slow the races to 1/2, 1/5, 1/10 of true time "
                 "and back. Esc: end the program."
               : "Клавиши. Стрелки: сдвинуть конечную точку B на 1/200 графика. 8, 2, 4, 6: "
                 "сдвинуть её вверх, вниз, влево, вправо на 1/20. Enter: рассчитать и нарисовать "
                 "для текущих B и V0 и пустить два шарика наперегонки по обоим путям; после этого "
                 "зачитывается время. Tab: ввести X1, затем Y1, затем V0, цифрами поверх значения "
                 "слева направо; стрелка вправо пропускает знак, Tab переходит к следующему "
                 "значению, Enter сохраняет и рисует. Пробел: сразу закончить гонку. S: замедлить "
                 "гонку до 1/2, 1/5, 1/10 настоящего времени и обратно. Esc: завершить программу.";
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

const char* NeverText(Language Lang) {
    return Lang == English ? "never" : "никогда";
}

std::string CoordinatesAnnouncement() {
    return "B = (" + ShownValue(X1Line, X1) + ", " + ShownValue(Y1Line, Y1) + ")";
}

// The times follow in the order they stand on the screen, as many digits as their lines show.
std::string DrawAnnouncement() {
    std::string Text = CoordinatesAnnouncement() + ", V0 = " + ShownValue(V0Line, V0) + ":";
    const char* Seconds = ScreenLanguage == English ? " s" : " с";
    const PathRow* Rows[MaxPaths];
    const int Count = ShownByTimeLine(Rows);
    for (int I = 0; I < Count; ++I) {
        const PathRow& Row = *Rows[I];
        const bool Never = Row.Never != nullptr && *Row.Never;
        Text += std::string(I == 0 ? " " : ", ") + Row.Label[ScreenLanguage] + " " +
                (Never ? std::string(NeverText(ScreenLanguage))
                       : ShownValue(*Row.TimeLine, *Row.Time) + Seconds);
    }
    return Text;
}
