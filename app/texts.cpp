#include "app/app.h"

// Design coordinates of each text's top-left corner; the texts are UTF-8 and drawn in code page
// 866, blanks included.
static const std::vector<ScreenText> Panels = {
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

const std::vector<ScreenText>& PanelTexts() {
    return Panels;
}
