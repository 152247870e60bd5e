/*
 * Chooses, formats and joins the Russian and English wording shown on the panels, printed as help,
 * put in notices and spoken by a screen reader. Tables hold the Russian text before the English
 * one, and a Language value is used directly as the index into such a pair. Functions with a Lang
 * parameter answer in that language, while the announcements read ScreenLanguage. The problem,
 * friction, ray and wheel are read from shared state and never changed here, so a caller has to
 * solve or switch first and ask for the text afterwards. Spoken numbers take one path: ShownValue
 * or FormatNumber gives the digits of the screen, then SpokenNumber sets the decimal mark.
 */
#include "app/texts.h"

#include "app/bindings.h"
#include "app/paths.h"
#include "app/state.h"

#include "anim/anim.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "physics/tolerances.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <cctype>
#include <cstddef>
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

// The array takes its length from its initialisers, so a dropped or added string stops the build
// here. Placed gets a bare pointer and could not notice it. The check counts entries only: two
// swapped strings still pass.
static_assert(std::size(RussianStrings) == PanelTextCount);
static_assert(std::size(EnglishStrings) == PanelTextCount);

std::vector<ScreenText> Placed(const char* const* Strings) {
    std::vector<ScreenText> Texts;
    Texts.reserve(PanelTextCount);
    for (int I = 0; I < PanelTextCount; ++I)
        Texts.push_back({PanelTextPlaces[I].X, PanelTextPlaces[I].Y, Strings[I]});
    return Texts;
}

} // namespace

// Both lists are built on the first call, whichever language is asked for, and then kept until the
// program ends, so callers may hold on to the reference and to the Utf8 pointers in it. A language
// other than English gets the Russian list.
const std::vector<ScreenText>& PanelTexts(Language Lang) {
    static const std::vector<ScreenText> RussianPanels = Placed(RussianStrings);
    static const std::vector<ScreenText> EnglishPanels = Placed(EnglishStrings);
    return Lang == English ? EnglishPanels : RussianPanels;
}

const std::vector<ScreenText>& PanelTexts() {
    // ScreenLanguage is read again at each call, so a switch of language shows at the next draw; a
    // reference kept from before the switch still gives the old language.
    return PanelTexts(ScreenLanguage);
}

// Works on the three-decimal text rather than on the number: 0.05 goes from "0.050" to "0.05", and
// in Russian to "0,05".
std::string FrictionValue(Language Lang, double Mu) {
    // The decimal point stops the stripping of zeros, so zeros of the whole part are never
    // reached. A whole number such as 1 goes from "1.000" to "1.", and the next step takes off the
    // point left at the end.
    std::string Shown = FixedText(Mu, 3);
    while (Shown.back() == '0') Shown.pop_back();
    if (Shown.back() == '.') Shown.pop_back();
    // The comma is put in last, because the trimming above looks for a point.
    for (char& C : Shown)
        if (C == '.' && Lang == Russian) C = ',';
    return Shown;
}

// Picks the title in order of precedence: friction, then the rolling ball, then the panel's fixed
// title. With a coefficient of 0.1 the English title reads "FRICTION 0.1:".
const char* TimesTitleText() {
    // Static so that the pointer returned under friction outlives the call. The next call under
    // friction rewrites the string, so a caller that needs the text for longer must copy it.
    static std::string Title;
    if (Friction > 0) {
        Title = (ScreenLanguage == English ? "FRICTION " : "С ТРЕНИЕМ ") +
                FrictionValue(ScreenLanguage, Friction) + ":";
        return Title.c_str();
    }
    if (RollingShown) return ScreenLanguage == English ? "ROLLING TIMES:" : "ВРЕМЯ СКАТЫВАНИЯ:";
    // TimesTitle is an index into the list of panel texts, so the title's entry has to stay at
    // that position in both string tables.
    return PanelTexts()[TimesTitle].Utf8;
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

namespace {

// Everywhere puts an entry in both helps. KeysHelp, for the page, leaves out InWindow; KeysUsage
// and UsageKeys, for the command line, leave out InPage.
enum HelpPlace { Everywhere, InWindow, InPage };

// What to press and what it does, in Russian and in English (indexed by Language), for the keys'
// help of --help (not InPage) and of the page (not InWindow).
struct KeyHelp {
    const char* Press[2]; // null: the letters that act by their place
    const char* Does[2];
    HelpPlace Where;
};

// The helps list the entries in this order. A text in Does has no full stop at its end, since
// KeysHelp adds one, and has single blanks between words, since KeysUsage folds at each blank. P
// stands here twice because the window saves the picture and the page downloads it. The 1.18 of
// the rolling ball is the square root of 7/5: from rest, time grows as one over the root of the
// acceleration, which is 5/7 of g.
const KeyHelp KeyHelps[] = {
    {{"Стрелки", "Arrows"},
     {"сдвинуть конечную точку B на 1/200 графика", "move the end point B by 1/200 of the plot"},
     Everywhere},
    {{"8, 2, 4, 6", "8, 2, 4, 6"},
     {"сдвинуть её вверх, вниз, влево, вправо на 1/20", "move it up, down, left, right by 1/20"},
     Everywhere},
    {{"Enter", "Enter"},
     {"рассчитать и нарисовать для текущих B и V0 и пустить шарики наперегонки по каждому "
      "показанному пути",
      "compute and draw for the current B and V0, and race a ball down each path shown"},
     Everywhere},
    {{"После гонки", "After a race"}, {"зачитывается время", "the times are read out"}, InPage},
    {{"Tab", "Tab"},
     {"ввести X1, затем Y1, затем V0, цифрами поверх значения слева направо; стрелка вправо "
      "пропускает знак, Tab переходит к следующему значению, Enter сохраняет и рисует",
      "type X1, then Y1, then V0, overwriting the value from the left with digits, Right arrow "
      "to skip a place, Tab for the next value, Enter to store and draw"},
     Everywhere},
    {{"Пробел или нажатие на график", "Space, or a press on the plot"},
     {"сразу закончить гонку", "end a race at once"},
     Everywhere},
    {{"S", "S"},
     {"замедлить гонку до 1/2, 1/5, 1/10 настоящего времени и обратно; показанное время спуска "
      "остаётся настоящим",
      "slow the races to 1/2, 1/5, 1/10 of true time and back; the descent times shown stay the "
      "true ones"},
     Everywhere},
    {{"C", "C"},
     {"показать прямую из A в B как третий путь, с её временем и её шариком, и снова скрыть её",
      "show the straight chord from A to B as a third path, with its time and its ball, and hide "
      "it again"},
     Everywhere},
    {{"R", "R"},
     {"показать дугу окружности Галилея из A в B как ещё один путь, с её временем и её шариком, "
      "и снова скрыть её",
      "show Galileo's arc of a circle from A to B as one more path, with its time and its ball, "
      "and hide it again"},
     Everywhere},
    {{"B", "B"},
     {"пустить вместо скользящего тела сплошной шар, катящийся без проскальзывания, на всех "
      "экранах: он разгоняется, как тело при 5/7 g, и из покоя каждое время в 1,18 раза дольше; "
      "снова B возвращает скользящее тело",
      "race a solid ball rolling without slipping in place of the sliding body, on every screen: "
      "it speeds up as a body under 5/7 of g, so that from rest every time is 1.18 times as long; "
      "B again gives back the sliding body"},
     Everywhere},
    {{"T", "T"},
     {"таутохрона Гюйгенса: пять шариков, отпущенных без скорости с разных мест одной арки "
      "циклоиды, приходят в её нижнюю точку одновременно; снова T возвращает пути",
      "Huygens' tautochrone: five balls released at rest from different points of one arch of a "
      "cycloid reach its lowest point together; T again gives back the paths"},
     Everywhere},
    {{"R на экране таутохроны", "R on the tautochrone's screen"},
     {"добавить круг Гюйгенса радиуса 4R через нижнюю точку арки и пять его шариков с тех же "
      "высот, которые приходят один за другим, самый высокий последним, с их временем рядом со "
      "временем арки; снова R убирает круг",
      "add Huygens' circle of radius 4R through the arch's lowest point and its five balls from "
      "the same heights, which arrive one after another, the highest last, with their times "
      "beside the arch's; R again takes the circle away"},
     Everywhere},
    {{"D", "D"},
     {"свой путь: нарисовать путь из A в B указателем (нажать на график, вести, отпустить) или "
      "клавишами и пустить его наперегонки с брахистохроной; снова D возвращает пути",
      "your own path: draw a path from A to B with the pointer (press on the plot, move, let go) "
      "or with the keys, and race it against the brachistochrone; D again gives back the paths"},
     Everywhere},
    {{"На экране своего пути", "On the own path's screen"},
     {"стрелки и 8, 2, 4, 6 двигают крестик угла от A, Enter ставит угол, Backspace убирает "
      "последний, пробел доводит путь до B и пускает гонку; B вводится через Tab",
      "the arrows and 8, 2, 4, 6 move a corner cross from A, Enter puts a corner there, "
      "Backspace takes the last one back, and Space ends the path at B and races it; B is typed "
      "with Tab"},
     Everywhere},
    {{"K", "K"},
     {"остановить гонку и продолжить её; часы внизу синей панели показывают время гонки",
      "pause a race and go on; the clock at the foot of the blue panel shows the race's time"},
     Everywhere},
    {{"L", "L"},
     {"сдвинуть остановленную гонку вперёд на сотую долю времени",
      "step a paused race forward by a hundredth of its time"},
     Everywhere},
    {{"J", "J"},
     {"сдвинуть остановленную гонку назад на сотую долю времени",
      "step a paused race back by a hundredth of its time"},
     Everywhere},
    {{"V", "V"},
     {"показать вместо графика скорость на каждом пути в зависимости от времени, и вернуть "
      "график",
      "show each path's speed against time in place of the plot, and give back the plot"},
     Everywhere},
    {{"M", "M"},
     {"после каждой гонки отмечать, где был каждый шарик в каждую десятую долю времени по "
      "брахистохроне, и перестать",
      "mark after each race where each ball was at every tenth of the cycloid's time, and stop "
      "again"},
     Everywhere},
    {{"W", "W"},
     {"показать, как циклоиду чертит точка обода колеса, катящегося по прямой через её начало "
      "(на V0²/2g выше A), вместе с гонкой, и снова скрыть его; только на экране путей",
      "show the wheel whose rim draws the cycloid, rolling along the line through its cusp "
      "(V0^2/2g above A) as the race goes, and hide it again; on the paths' screen only"},
     Everywhere},
    {{"F", "F"},
     {"трение скольжения с коэффициентом 0,05, 0,1, 0,2 и снова без трения, из покоя: кроме "
      "брахистохроны, ломанной и прямой под трением показывается быстрейшая кривая с трением "
      "(малиновая); катящийся шар сменяется скользящим телом, слои и колесо скрываются",
      "sliding friction of coefficient 0.05, 0.1, 0.2 and none again, from rest: besides the "
      "brachistochrone, the broken line and the chord under friction it shows the fastest curve "
      "with friction (in magenta); a rolling ball gives way to the sliding body, and the layers "
      "and the wheel are hidden"},
     Everywhere},
    {{"P", "P"},
     {"сохранить изображение окна в файл PNG в папке изображений",
      "save the window's picture as a PNG in the pictures folder"},
     InWindow},
    {{"P", "P"}, {"скачать изображение в файле PNG", "download the picture as a PNG file"}, InPage},
    {{"O", "O"},
     {"слои Бернулли: 4, 8, 16, 32, 64 слоя стекла от A вниз, тем светлее, чем быстрее в них "
      "свет, и красный луч из A в B, преломлённый в каждом, с его временем рядом со временем "
      "брахистохроны; затем снова без слоёв",
      "Bernoulli's layers: 4, 8, 16, 32, 64 layers of glass from A down, shaded the brighter "
      "the faster the light in them, and the red ray from A to B bent at each, its time beside "
      "the brachistochrone's; then no layers again"},
     Everywhere},
    {{nullptr, nullptr},
     {"действуют по своему месту на клавиатуре в любой раскладке",
      "work by their place on the keyboard, in any layout"},
     Everywhere},
    {{"Esc", "Esc"}, {"завершить программу", "end the program"}, Everywhere},
    {{"F11", "F11"}, {"во весь экран и обратно", "toggle full screen"}, InWindow},
    {{"Нажатие на график", "A press on the plot"},
     {"переносит туда B; пока указатель прижат, B следует за ним, а отпускание рисует",
      "moves B there; held down, B follows the pointer, and the release draws"},
     Everywhere},
    {{"Нажатие на подпись клавиши в синей панели", "A press on a key legend of the blue panel"},
     {"действует как эта клавиша, а нажатие на полосу под временем спуска — как S; во время гонки "
      "нажатие на полосу внизу синей панели останавливает её и продолжает, а у остановленной — на "
      "её левую треть шагает назад, на правую вперёд",
      "acts as that key, and one on the strip under the descent times as S; during a race a press "
      "on the strip at the foot of the blue panel pauses it and goes on, and while it stands one "
      "on its "
      "left third steps back, on its right third forward"},
     Everywhere},
    {{"Нажатие на строку значения", "A press on a value line"},
     {"открывает её для ввода, как Tab, с цифровой панелью поверх графика, которая вводит как "
      "калькулятор: цифры слева в пустую строку, точка начинает дробную часть, стрелка влево "
      "стирает последнюю цифру, Tab и Enter — как их клавиши; кнопка закрытия панели "
      "заканчивает ввод, ничего не сохраняя и не рисуя",
      "types into it as Tab does, with a number pad over the plot that types as a calculator: "
      "digits from the left into an empty line, the point for the decimals, the Left arrow to "
      "take back a digit, Tab and Enter as their keys; the pad's close button ends the typing with "
      "nothing stored or drawn"},
     Everywhere},
    {{"Цифровая панель", "The number pad"},
     {"цифры входят слева в пустую строку, точка начинает дробную часть, стрелка влево стирает "
      "последнюю цифру, стрелка вправо пропускает знак, Tab и Enter сохраняют как их клавиши, а "
      "кнопка закрытия оставляет всё как было",
      "its digits enter from the left into an empty line, the point starts the decimals, the "
      "Left arrow takes back the last digit, the Right arrow skips a place, Tab and Enter store "
      "as their keys do, and the close button leaves everything as it was"},
     Everywhere},
};

// What to press for Help: its keys, or the letters of the command table that act by their place.
std::string PressOf(const KeyHelp& Help, Language Lang) {
    // A null entry means that the letters come from PlacedKeyLetters, so the help follows the
    // command table without a second list to keep in step. The letters s and c, for example, would
    // come out as "S, C".
    if (Help.Press[Lang] != nullptr) return Help.Press[Lang];
    std::string Letters;
    for (const char Letter : PlacedKeyLetters()) {
        if (!Letters.empty()) Letters += ", ";
        // toupper is defined only for EOF and values that fit an unsigned char, and a plain char
        // may be negative, hence the inner cast. The outer one turns the int result back into a
        // character, as appending it should add a letter.
        Letters += static_cast<char>(std::toupper(static_cast<unsigned char>(Letter)));
    }
    return Letters;
}

// The column where --help's texts start, and the width they are folded to.
constexpr std::size_t HelpColumn = 25, HelpWidth = 95;

} // namespace

// Makes one running paragraph, each entry as "keys: what they do." after a blank, for example
// "Keys. Arrows: move the end point B by 1/200 of the plot." No line breaks are put in.
std::string KeysHelp(Language Lang) {
    std::string Text = Lang == English ? "Keys." : "Клавиши.";
    for (const KeyHelp& Help : KeyHelps)
        if (Help.Where != InWindow)
            Text += " " + PressOf(Help, Lang) + ": " + Help.Does[Lang] + ".";
    return Text;
}

// Lays the table out in two columns: the keys after an indent of two blanks, and the texts from
// HelpColumn on, folded at blanks to HelpWidth. size() counts bytes, which equal columns here
// because the English texts are ASCII. A Cyrillic letter takes two bytes in UTF-8, so the same
// arithmetic would misplace Russian text.
std::string KeysUsage() {
    std::string Text =
        "Without options the demonstration opens in a window. Its keys and the pointer:\n";
    for (const KeyHelp& Help : KeyHelps) {
        if (Help.Where == InPage) continue;
        std::string Line = "  " + PressOf(Help, English);
        // At least one blank must part the keys from their text, so 24 characters with the indent
        // still fit and 25 do not. "A press on a value line" has 23, which makes 25 with the
        // indent, so it gets a line of its own and its text starts on the next one.
        if (Line.size() + 1 > HelpColumn) {
            Text += Line + "\n";
            Line.clear();
        }
        // Only ever pads: the line is shorter than HelpColumn by now, or was just emptied. It also
        // sets the state the fold relies on, where a line of exactly HelpColumn characters holds
        // no word yet.
        Line.resize(HelpColumn, ' ');
        const std::string Does = Help.Does[English];
        // Takes one word per turn, from At up to the next blank or the end of the text. Stepping
        // to End + 1 skips that blank, and after the last word it passes the end and stops the
        // loop.
        for (std::size_t At = 0; At < Does.size();) {
            std::size_t End = Does.find(' ', At);
            if (End == std::string::npos) End = Does.size();
            // The 1 is the blank before the word. On a line of 90 characters a word of 4 just
            // fits, giving 95, while a word of 5 would give 96 and goes to the next line. The
            // first test keeps a word too long for any line from leaving an empty line before it:
            // such a word is simply written past the width.
            if (Line.size() > HelpColumn && Line.size() + 1 + End - At > HelpWidth) {
                Text += Line + "\n";
                Line.assign(HelpColumn, ' ');
            } else if (Line.size() > HelpColumn) {
                Line += ' ';
            }
            Line += Does.substr(At, End - At);
            At = End + 1;
        }
        // The loop writes a line out only when the next word does not fit, so the last line of
        // each entry is still waiting here.
        Text += Line + "\n";
    }
    return Text;
}

// Uses the same filter and order as KeysUsage, but leaves the texts unfolded and unpadded, so that
// a caller can work with keys and meaning apart. A change of the filter belongs in both.
std::vector<UsageKey> UsageKeys() {
    std::vector<UsageKey> Keys;
    for (const KeyHelp& Help : KeyHelps)
        if (Help.Where != InPage) Keys.push_back({PressOf(Help, English), Help.Does[English]});
    return Keys;
}

std::string PaceLabel(Language Lang, int Slowdown) {
    // PaceAnnouncement depends on this empty text: it takes it as the sign to say "true time"
    // instead. A slowdown of 5 gives "slow motion 1:5".
    if (Slowdown <= 1) return "";
    return (Lang == English ? "slow motion 1:" : "замедление 1:") + std::to_string(Slowdown);
}

// Has three outcomes: saved, handed over to a download that the page's frame may stop, and not
// saved. Fault is looked at only when Saved is false.
std::string SavedNotice(Language Lang, bool Saved, SaveFault Fault, const std::string& Where) {
    if (Saved)
        return std::string(Lang == English ? "Brachistochrone: picture saved as "
                                           : "Брахистохрона: рисунок сохранён: ") +
               Where;
    // In the order of SaveFault.
    static const char* const Reasons[][2] = {
        {"нет домашней папки (не задан HOME)", "no home folder (HOME is not set)"},
        {"нет домашней папки", "no home folder"},
        {"все имена заняты", "every name is taken"},
        {"диск только для чтения", "read-only file system"},
        {"нет прав на запись", "no permission to write"},
        {"диск заполнен", "the disk is full"},
        {"рамка страницы пропускает скачивание, только если разрешает его (allow-downloads)",
         "the page's frame lets it through only if it allows downloads (allow-downloads)"},
        {"ошибка записи", "cannot write"},
    };
    // Fault indexes the table directly, so a new SaveFault needs its reason at the same position.
    // This holds the number of rows to WriteFault + 1, which covers the whole enumeration as long
    // as WriteFault stays its last value. It cannot tell when two rows are swapped.
    static_assert(std::size(Reasons) == WriteFault + 1, "a reason for every SaveFault");
    // Kept apart from the failures because the picture was made and passed on; the text therefore
    // gives the condition for its arrival rather than saying that it was not saved.
    if (Fault == FrameFault)
        return std::string(Lang == English ? "Brachistochrone: picture handed over to download, "
                                           : "Брахистохрона: рисунок отдан на скачивание, ") +
               Reasons[Fault][Lang] + ": " + Where;
    // Some failures have no file to name, so an empty Where drops the colon as well. With a path
    // the text ends as in "not saved, the disk is full: " and then the path.
    return std::string(Lang == English ? "Brachistochrone: picture not saved, "
                                       : "Брахистохрона: рисунок не сохранён, ") +
           Reasons[Fault][Lang] + (Where.empty() ? "" : ": " + Where);
}

// Joins a reason, chosen by the fault, to advice that is the same for each fault. The reasons
// carry no full stop, since the advice begins with one.
std::string NoWindowText(Language Lang, const WindowFailure& Failure) {
    const bool En = Lang == English;
    std::string Reason;
    switch (Failure.Fault) {
    case NoDisplayFault:
        Reason = En ? "there is no screen to open the window on (DISPLAY is not set)"
                    : "нет экрана, на котором открыть окно (не задана переменная DISPLAY)";
        break;
    // Both display systems share one sentence, in which Failure.Detail has to name the display.
    // For WindowFailedFault the same field is the explanation itself, and for NoDisplayFault it is
    // not used.
    case XDisplayFault:
    case WaylandDisplayFault:
        Reason =
            (En ? "the window cannot be opened on display " : "окно не открывается на дисплее ") +
            Failure.Detail;
        break;
    case WindowFailedFault:
        Reason = (En ? "the window cannot be opened: " : "окно не открывается: ") + Failure.Detail;
        break;
    }
    return Reason + (En ? ". Start the program on the computer's desktop, or draw the picture "
                          "into a file without a window: --screenshot picture.png"
                        : ". Запустите программу на рабочем столе компьютера или нарисуйте "
                          "картинку в файл без окна: --screenshot картинка.png");
}

const char* NeverText(Language Lang) {
    return Lang == English ? "never" : "никогда";
}

// Replaces each point by a comma when ScreenLanguage is Russian, so "0.374" becomes "0,374"; in
// English the text comes back unchanged. It is meant for the text of a number only: in a whole
// sentence it would turn the full stops into commas too.
std::string SpokenNumber(const std::string& Shown) {
    std::string Text = Shown;
    if (ScreenLanguage == Russian)
        for (char& C : Text)
            if (C == '.') C = ',';
    return Text;
}

namespace {

// A value's read-out as a reader says it.
std::string Spoken(const ValueLine& Line, double Value) {
    // The line decides how many digits are written, so what is heard agrees with what that line
    // shows. The value is passed separately, which lets one line's format serve another quantity.
    return SpokenNumber(ShownValue(Line, Value));
}

} // namespace

// In Russian the decimal comma would run the two coordinates together: a semicolon parts them.
std::string CoordinatesAnnouncement() {
    const bool Ru = ScreenLanguage == Russian;
    return "B = (" + Spoken(X1Line, X1) + (Ru ? "; " : ", ") + Spoken(Y1Line, Y1) +
           (Ru ? ") метра" : ") metres");
}

namespace {

// B and V0 as the panel shows them.
std::string ProblemAnnouncement() {
    // The common opening of what is said after a Draw and after the pad is closed. It reads X1, Y1
    // and V0 as they stand at the call, so they must hold their new values by then.
    return CoordinatesAnnouncement() + ", V0 = " + Spoken(V0Line, V0) +
           (ScreenLanguage == Russian ? " метра в секунду" : " metres per second");
}

} // namespace

std::string PaceAnnouncement() {
    // The words for slow motion are the ones PaceLabel gives for the screen; only true time, for
    // which the label is empty, needs words of its own.
    std::string Label = PaceLabel(ScreenLanguage, RaceSlowdown);
    if (!Label.empty()) return Label;
    return ScreenLanguage == English ? "true time" : "настоящее время";
}

std::string ShownAnnouncement(const char* Name, bool Shown) {
    if (ScreenLanguage == English) return std::string(Name) + (Shown ? " shown" : " hidden");
    // The Russian endings are feminine singular, so Name has to be a feminine noun in Russian,
    // already in the screen's language. The marks and layers, which are plural, and the wheel,
    // which is neuter, have announcements of their own for that reason.
    return std::string(Name) + (Shown ? " показана" : " скрыта");
}

std::string PadClosedAnnouncement() {
    return (ScreenLanguage == English ? "number pad closed: " : "цифровая панель закрыта: ") +
           ProblemAnnouncement();
}

std::string MarksAnnouncement() {
    if (ScreenLanguage == English) return MarksShown ? "marks shown" : "marks hidden";
    return MarksShown ? "отметки показаны" : "отметки скрыты";
}

std::string LayersAnnouncement() {
    const bool En = ScreenLanguage == English;
    // A LayerCount of 0 stands for layers switched off. Any other count is spoken as it is, for
    // example "layers of glass: N = 16".
    if (LayerCount == 0) return En ? "layers hidden" : "слои скрыты";
    return (En ? "layers of glass: N = " : "слои стекла: N = ") + std::to_string(LayerCount);
}

std::string RayLabel(bool Spoken) {
    // The parameter Spoken hides the function of the same name inside this body, so a value cannot
    // be formatted with that function here.
    const std::string Ray = ScreenLanguage == English ? "ray" : "луч";
    return Ray + (Spoken ? ", N = " : " N=") + std::to_string(LayerCount);
}

std::string NoLayersText() {
    const bool En = ScreenLanguage == English;
    // The order decides which reason is given when two apply: with X1 and Y1 both 0, B counts as
    // level with A, not as below it. The last text is what remains once neither coordinate is 0,
    // so this function expects to be called only when there is no ray.
    if (Y1 == 0)
        return En ? "Layers: B is level with A, so there are none"
                  : "Слои: B на уровне A, слоёв нет";
    if (X1 == 0)
        return En ? "Layers: B is straight below A, no bend to show"
                  : "Слои: B прямо под A, луч не преломляется";
    const std::string Limit = std::to_string(RayLayerLimit);
    return En ? "Layers: the ray would turn below " + Limit + " layers"
              : "Слои: луч ушёл бы глубже " + Limit + " слоёв";
}

std::string WheelAnnouncement() {
    if (ScreenLanguage == English)
        return WheelShown ? "rolling wheel shown" : "rolling wheel hidden";
    return WheelShown ? "катящееся колесо показано" : "катящееся колесо скрыто";
}

namespace {

// The height of the wheel's line above A, in as few characters as tell it, as the plot's labels
// write numbers.
std::string CuspHeightText() {
    // Gives fewer decimals as the number grows, so that the label stays short: at most two below
    // 10, one below 100 and none from 100 on, as in 3.27, 45.6 and 128. The thresholds are
    // compared with the height before it is rounded.
    const int Decimals = SpeedHeight < 10 ? 2 : SpeedHeight < 100 ? 1 : 0;
    return FormatNumber(SpeedHeight, 0, Decimals) + (ScreenLanguage == English ? " m" : " м");
}

} // namespace

// Line counts from 0. With CuspAbove the three lines read downwards as one phrase, such as "line",
// "3.27 m", "above A". The other note has two lines, so a caller that runs through WheelNoteLines
// gets an empty third one. WheelSaid joins those two into one sentence, so their wording must also
// read well with a blank between them.
std::string WheelNote(bool CuspAbove, int Line) {
    const bool En = ScreenLanguage == English;
    if (CuspAbove) {
        if (Line == 1) return CuspHeightText();
        if (Line == 0) return En ? "line" : "прямая";
        return Line == 2 ? (En ? "above A" : "выше A") : "";
    }
    static const char* const Fall[][2] = {
        {"Колеса нет: при X1 = 0 тело падает отвесно,", "No wheel: with X1 = 0 the body falls"},
        {"а не по циклоиде.", "straight down, on no cycloid."}};
    return Line < 2 ? Fall[Line][En ? 1 : 0] : "";
}

namespace {

// What a screen reader hears of the wheel after a Draw of the paths, a full stop first; empty
// when it is hidden.
std::string WheelSaid() {
    if (!WheelShown) return "";
    const bool En = ScreenLanguage == English;
    // With B straight below A there is no cycloid and so no radius to tell. This case has to leave
    // before CycloidRadius is read.
    if (X1 == 0) return std::string(". ") + WheelNote(false, 0) + " " + WheelNote(false, 1);
    // Radius and height are lengths in metres like X1, so they borrow the format of its line and
    // are heard with as many digits as the coordinates.
    const std::string Radius = SpokenNumber(ShownValue(X1Line, CycloidRadius));
    std::string Text = En ? ". A wheel of radius " + Radius + " metres rolls along the line "
                          : ". Колесо радиусом " + Radius + " метра катится по прямой ";
    // SpeedHeight is how far the wheel's line lies above A. From rest it is 0 and the line passes
    // through A itself, so no height is spoken. Only a line above A is then checked for lying
    // outside the plot.
    if (SpeedHeight == 0) {
        Text += En ? "through A" : "через A";
    } else {
        const std::string Height = SpokenNumber(ShownValue(X1Line, SpeedHeight));
        Text += En ? Height + " metres above A" : "на " + Height + " метра выше A";
        if (CuspAboveFrame())
            Text += En ? ", above the top of the plot, which shows what fits of the wheel"
                       : ", выше края графика, на котором видна только часть колеса";
    }
    return Text +
           (En ? ", and its rim draws the cycloid." : ", и точка его обода чертит циклоиду.");
}

} // namespace

std::string BodyAnnouncement() {
    if (ScreenLanguage == English) return RollingShown ? "a rolling ball" : "a sliding body";
    return RollingShown ? "катится шар" : "скользит тело";
}

std::string BodyNamed(const std::string& Said) {
    // This local hides the enumerator English, which is why the comparison has to write
    // Language::English in full.
    const bool English = ScreenLanguage == Language::English;
    // Friction is handled first and returns, so the rolling ball is not mentioned while friction
    // acts. The sentences are put before Said, each ending in a blank.
    if (Friction > 0) {
        const std::string Mu = FrictionValue(ScreenLanguage, Friction);
        std::string Text =
            (English ? "Friction " : "Трение ") + Mu +
            (English ? ", from rest, V0 is not used. " : ", из покоя, V0 не учитывается. ");
        // The bound is the coefficient times X1: with 0.1 and an X1 of 2 metres, Y1 has to be
        // greater than 0.2 metres. The text leaves the product to the listener and names X1
        // instead.
        if (!FrictionReachable)
            Text += English ? "B is out of reach: it needs Y1 greater than " + Mu + " X1. "
                            : "B не достичь: нужно Y1 больше " + Mu + " X1. ";
        return Text + Said;
    }
    if (!RollingShown) return Said;
    return (English ? "A rolling ball. " : "Катится шар. ") + Said;
}

std::string FrictionAnnouncement() {
    // Reads TrackFriction, while the title, the note and BodyNamed read Friction; the two must not
    // be exchanged without checking where each is set. Written as a negated comparison, the test
    // also counts a value that is not a number as no friction.
    if (!(TrackFriction > 0)) return ScreenLanguage == English ? "no friction" : "без трения";
    return (ScreenLanguage == English ? "friction " : "трение ") +
           FrictionValue(ScreenLanguage, TrackFriction);
}

const char* FrictionNote() {
    // Holds the composed text after the return. Only the out-of-reach case uses it, and the next
    // such call overwrites it, so the pointer is for immediate use.
    static std::string Note;
    const bool English = ScreenLanguage == Language::English;
    if (FrictionReachable) return English ? "V0 is not used" : "V0 не учитывается";
    Note = (English ? "needs Y1>" : "нужно Y1>") + FrictionValue(ScreenLanguage, Friction) + " X1";
    return Note.c_str();
}

std::string OpenedAnnouncement(const char* Name, const ValueLine& Line, double Value) {
    return std::string(Name) + " = " + Spoken(Line, Value) +
           (ScreenLanguage == English ? ", typing" : ", ввод");
}

std::string TypedAnnouncement(const std::string& Text) {
    // A reader would say nothing for an empty string, so a line with no digits left gets a word of
    // its own.
    if (Text.empty()) return ScreenLanguage == English ? "empty" : "пусто";
    return SpokenNumber(Text);
}

std::string RefusedAnnouncement(const char* Name, const ValueLine& Line, double Value) {
    // Value is the number that stays in force, not the text that was refused, so the listener
    // hears what the line goes back to.
    return (ScreenLanguage == English ? "not a number: " : "не число: ") + std::string(Name) +
           (ScreenLanguage == English ? " stays " : " остаётся ") + Spoken(Line, Value);
}

// The times follow in the order they stand on the screen, as many digits as their lines show.
std::string DrawAnnouncement() {
    // Builds the sentence in a fixed order: the problem, the shown paths with their times, the
    // wheel, and last the ray through the layers or the reason why there is none. A Draw must have
    // finished before, since times and flags are read from the shared state.
    const bool Ru = ScreenLanguage == Russian;
    std::string Text = ProblemAnnouncement() + ":";
    const char* Seconds = Ru ? " секунды" : " seconds";
    // ShownByTimeLine fills the array from the front and returns how many entries it used; those
    // past Count are uninitialised and must not be read. MaxPaths has to cover the largest number
    // of paths that can be shown together.
    const PathRow* Rows[MaxPaths];
    const int Count = ShownByTimeLine(Rows);
    for (int I = 0; I < Count; ++I) {
        const PathRow& Row = *Rows[I];
        // A null Never marks a path that has no such flag and is given its time. Where the flag is
        // set, the word for never replaces both the number and its unit, and Row.Time is not read.
        const bool Never = Row.Never != nullptr && *Row.Never;
        Text += std::string(I == 0 ? " " : ", ") + Row.Label[ScreenLanguage] + " " +
                (Never ? std::string(NeverText(ScreenLanguage))
                       : Spoken(*Row.TimeLine, *Row.Time) + Seconds);
    }
    // The wheel belongs to the paths' screen alone, so WheelShown may stay set on another screen
    // without being spoken there.
    if (ShownMode == PathsScreen) Text += WheelSaid();
    if (!RayTimeShown()) return Text;
    // The ray's time is wanted but no ray was found, so RayTime and the distance are left alone
    // and the same explanation is spoken that the plot shows.
    if (!RayFound) return Text + ". " + NoLayersText();
    // The distance has no line on the panel to take its digits from, so it is formatted here, with
    // at most three decimals.
    const std::string Distance = SpokenNumber(FormatNumber(RayCycloidDistance(), 0, 3));
    return Text + ", " + RayLabel(true) + " " + Spoken(RayTimeLine, RayTime) + Seconds +
           (Ru ? ", не дальше " + Distance + " метра от брахистохроны"
               : ", at most " + Distance + " metres from the brachistochrone");
}

// The race's time in the digits the cycloid's time shows on the panel.
std::string RaceClockText(Language Lang, double T) {
    // For display, so the number skips SpokenNumber and keeps its decimal point in Russian too.
    // The width of the digits matches the cycloid's time, which makes the clock directly
    // comparable with it.
    return "t = " + ShownValue(CycloidTimeLine, T) + (Lang == English ? " s" : " с");
}

const char* StandsText(Language Lang) {
    return Lang == English ? "paused" : "пауза";
}

std::string PausedAnnouncement(double T) {
    // Takes the same digits as RaceClockText, so the clock and the voice agree. Only the Russian
    // sentence needs SpokenNumber, which would leave the English number as it is.
    const std::string Shown = ShownValue(CycloidTimeLine, T);
    if (ScreenLanguage == English) return "paused at t = " + Shown + " seconds";
    return "пауза при t = " + SpokenNumber(Shown) + " секунды";
}
