#include "app/app.h"

#include <string>

Language ScreenLanguage = Russian;

// Design coordinates of each text's top-left corner; the texts are UTF-8 and drawn in code page
// 866, blanks included. Both tables hold the same places in the same order.
static const std::vector<ScreenText> RussianPanels = {
    {520, 15, "ВРЕМЯ СПУСКА:"},
    {510, 35, "по ломанной:"},
    {530, 50, "T = "},
    {510, 65, "по брахистохроне:"},
    {530, 80, "T = "},
    {520, 145, "КООРДИНАТЫ"},
    {530, 160, "X1=  "},
    {530, 175, "y1=  "},
    {520, 195, "НАЧ. СКОРОСТЬ"},
    {530, 210, "V0=  "},
    {502, 280, "[Tab]    -"},
    {502, 295, "переход для ввода"},
    {502, 310, "   X1, У1, V0."},
    {502, 340, "[Esc]    - выход."},
    {502, 370, "[Enter]  -  "},
    {502, 385, "      нарисовать."},
    {502, 415, "[Стрелки]-"},
    {502, 430, "движение маркера."},
};

static const std::vector<ScreenText> EnglishPanels = {
    {520, 15, "DESCENT TIMES:"},
    {510, 35, "broken line:"},
    {530, 50, "T = "},
    {510, 65, "brachistochrone:"},
    {530, 80, "T = "},
    {520, 145, "COORDINATES"},
    {530, 160, "X1=  "},
    {530, 175, "Y1=  "},
    {520, 195, "INITIAL SPEED"},
    {530, 210, "V0=  "},
    {502, 280, "[Tab]    -"},
    {502, 295, "type the values"},
    {502, 310, "   X1, Y1, V0."},
    {502, 340, "[Esc]    - quit."},
    {502, 370, "[Enter]  -  "},
    {502, 385, "      draw."},
    {502, 415, "[Arrows] -"},
    {502, 430, "move the marker."},
};

const std::vector<ScreenText>& PanelTexts(Language Lang) {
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
