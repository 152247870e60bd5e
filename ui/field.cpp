#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/pad.h"
#include "ui/ui.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// Every variable of the field, so that a reset renews them all; the pad keeps its own.
struct FieldState {
    std::vector<std::uint8_t> FieldHighlight, CursorSprite;
};

FieldState State;

} // namespace

std::vector<std::uint8_t>& FieldHighlight = State.FieldHighlight;
std::vector<std::uint8_t>& CursorSprite = State.CursorSprite;

void ResetUi() {
    State = FieldState{};
    ResetPad();
}

namespace {

constexpr int CellWidth = 8;
// Cells 1 to 7 of the template; 4 is the point of a value below 1000 and is never visited.
constexpr int LastCell = 7, PointCell = 4;

int CellLeft(int Pos) {
    return ValueLeft + CellWidth * (Pos - 1);
}

// Line's highlight covers the screen rows LineTop to LineTop + LineRows.
int LineTop(const ValueLine& Line) {
    return ScaleY(Line.Baseline - ValueLineAbove);
}

int LineRows() {
    return ScaleY(ValueLineAbove + ValueLineBelow);
}

// Captures (0, 0)-(Right, Bottom), the corner just drawn, into Image sized to fit.
void CaptureCorner(int Right, int Bottom, std::vector<std::uint8_t>& Image) {
    Image.resize(static_cast<std::size_t>(ImageSize(0, 0, Right, Bottom)));
    GetImage(0, 0, Right, Bottom, Image.data());
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Moves I past a run of digits; true when the run is not empty.
bool SkipDigits(const std::string& Text, std::size_t& I) {
    const std::size_t Start = I;
    while (I < Text.size() && IsDigit(Text[I])) ++I;
    return I > Start;
}

} // namespace

bool ParseNumber(const std::string& Text, double& Value) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] == ' ') ++I;
    const std::size_t Start = I;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
    const std::size_t Mantissa = I;
    bool HasDigit = SkipDigits(Text, I);
    if (I < Text.size() && Text[I] == '.') {
        ++I;
        HasDigit = SkipDigits(Text, I) || HasDigit;
    }
    if (!HasDigit) return false;
    if (I < Text.size() && (Text[I] == 'E' || Text[I] == 'e')) {
        ++I;
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
        if (!SkipDigits(Text, I)) return false;
    }
    if (I != Text.size()) return false;
    double Magnitude = 0;
#ifdef __EMSCRIPTEN__
    // The web build's C++ library reads no double with from_chars; strtod stops at the same end.
    errno = 0;
    char* Stop = nullptr;
    Magnitude = std::strtod(Text.c_str() + Mantissa, &Stop);
    const char* End = Stop;
    const std::errc Error = errno == ERANGE ? std::errc::result_out_of_range : std::errc();
#else
    const auto [End, Error] = std::from_chars(Text.data() + Mantissa, Text.data() + I, Magnitude);
#endif
    // Out of range is a value too large for a double (or too small to be told from 0): neither
    // may reach the program.
    if (Error != std::errc() || End != Text.data() + I || !std::isfinite(Magnitude)) return false;
    // + 0.0 turns a negative zero into a plain 0.
    Value = (Text[Start] == '-' ? -Magnitude : Magnitude) + 0.0;
    return true;
}

void MakeFieldSprites() {
    SetFillStyle(SolidFill, LightRed);
    Bar(0, ScaleY(0), PanelWidth - 1, LineRows());
    CaptureCorner(PanelWidth - 1, LineRows(), FieldHighlight);
    Bar(0, ScaleY(0), CellWidth - 1, LineRows());
    CaptureCorner(CellWidth - 1, LineRows(), CursorSprite);
}

bool OnFieldLine(const ValueLine& Line, int PixelX, int PixelY) {
    const int Top = LineTop(Line);
    return PixelX >= PanelLeft && PixelX <= PanelRight && PixelY >= Top &&
           PixelY <= Top + LineRows();
}

namespace {

// The drawing state the field's digits and cells rely on.
void UseFieldInk() {
    SetPanelText(LightRed, BottomText);
    SetFillStyle(SolidFill, Blue);
}

// The next input the field of Line acts on: a key it knows, a press on a button of the pad (then
// Button points to it, else it is null), or a press off its line and off the pad.
InputEvent FieldInput(const ValueLine& Line, const PadButton*& Button) {
    Button = nullptr;
    for (;;) {
        const InputEvent Input = ReadInput();
        if (Input.Kind == PointerPress) {
            if (OnFieldLine(Line, Input.X, Input.Y)) {
                if (!PadShown) {
                    ShowPad();
                    UseFieldInk();
                }
                continue;
            }
            if (!OnPad(Input.X, Input.Y)) return Input;
            const int At = PadButtonAt(Input.X, Input.Y);
            if (At < 0) continue;
            Button = &PadButtons[At];
            return Input;
        }
        if (Input.Kind != KeyInput) continue;
        // KeyRight is the Right arrow's scan code after its 0; a capital M delivers it too.
        const int Key = Input.Code;
        if (IsDigit(static_cast<char>(Key)) || Key == KeyRight || Key == KeyTab ||
            Key == KeyEnter || Key == KeyEsc)
            return Input;
    }
}

// What a pad button types into the calculator's entry: its digit, '.', or '<' to take one back;
// 0 for the buttons that act as their keys.
char PadTyped(const PadButton& Button) {
    switch (Button.Action) {
    case PadDigit:
        return Button.Digit;
    case PadPoint:
        return '.';
    case PadLeftKey:
        return '<';
    default:
        return 0;
    }
}

// The key a pad button that types nothing acts as; 0 for the close button.
int PadKey(const PadButton& Button) {
    switch (Button.Action) {
    case PadRightKey:
        return KeyRight;
    case PadTabKey:
        return KeyTab;
    case PadEnterKey:
        return KeyEnter;
    default:
        return 0;
    }
}

// The calculator's entry after Typed: digits, at most three before the point and three after it,
// so that it never reads more than LargestLineValue; a lone 0 before the point gives way to the
// next digit.
std::string PadEntry(std::string Entry, char Typed) {
    const std::size_t Point = Entry.find('.');
    if (Typed == '<') {
        if (!Entry.empty()) Entry.pop_back();
    } else if (Typed == '.') {
        if (Point == std::string::npos) Entry += '.';
    } else if (Point != std::string::npos) {
        if (Entry.size() - Point <= 3) Entry += Typed;
    } else if (Entry == "0") {
        Entry = std::string(1, Typed);
    } else if (Entry.size() < 3) {
        Entry += Typed;
    }
    return Entry;
}

// An entry begun with the point reads and shows the 0 before it, which '<' takes back with it.
std::string PadReading(const std::string& Entry) {
    return !Entry.empty() && Entry[0] == '.' ? "0" + Entry : Entry;
}

} // namespace

FieldExit EditField(const ValueLine& Line, double& Value, bool& Readable, InputEvent& Press,
                    void (*Typed)(const std::string& Text)) {
    std::string Text = FormatNumber(Value, Line.Width, Line.Decimals);
    // The band's last row, ScaleY(Baseline + ValueLineBelow), would lie below the highlight on
    // some screen heights, and a typed cell would keep a blue line there once the highlight is
    // removed.
    const int Top = LineTop(Line), Bottom = Top + LineRows(), Baseline = ScaleY(Line.Baseline);
    PutImage(PanelLeft, Top, FieldHighlight, XorPut);
    UseFieldInk();
    // From the first button of the pad that types, the line is the calculator's Entry, shown from
    // its first cell; keys typed before are dropped.
    bool Calculator = false;
    std::string Entry;
    const auto ShowEntry = [&](const std::string& Shown) {
        Bar(CellLeft(1), Top, CellLeft(LastCell + 1), Bottom);
        OutTextXY(CellLeft(1), Baseline, Shown);
    };
    int Pos = 0;
    for (;;) {
        if (Calculator) {
            const std::size_t Shown = PadReading(Entry).size();
            Pos = Shown < LastCell ? static_cast<int>(Shown) + 1 : 0;
        } else {
            Pos = Pos == LastCell ? 1 : Pos + 1;
            if (Pos == PointCell) Pos = PointCell + 1;
        }
        if (Pos > 0) PutImage(CellLeft(Pos), Top, CursorSprite, XorPut);
        const PadButton* Button = nullptr;
        const InputEvent Input = FieldInput(Line, Button);
        const bool Pressed = Input.Kind == PointerPress && Button == nullptr;
        const int Key = Button != nullptr ? PadKey(*Button) : Pressed ? 0 : Input.Code;
        const char PadTypes = Button != nullptr ? PadTyped(*Button) : 0;
        if (PadTypes != 0 || (Calculator && IsDigit(static_cast<char>(Key)))) {
            Calculator = true;
            Entry = PadEntry(Entry, PadTypes != 0 ? PadTypes : static_cast<char>(Key));
            ShowEntry(PadReading(Entry));
            if (Typed != nullptr) Typed(PadReading(Entry));
            continue;
        }
        if (IsDigit(static_cast<char>(Key))) {
            const char Digit = static_cast<char>(Key);
            Text[static_cast<std::size_t>(Pos - 1)] = Digit;
            // Covers the cell, the cursor in it and the first column of the next cell.
            Bar(CellLeft(Pos), Top, CellLeft(Pos + 1), Bottom);
            OutTextXY(CellLeft(Pos), Baseline, std::string(1, Digit));
            if (Typed != nullptr) Typed(Text.substr(Text.find_first_not_of(' ')));
            continue;
        }
        // The program ends on the screen as it is, the cursor and the highlight in it.
        if (Key == KeyEsc) return FieldLeftWithEsc;
        if (Pos > 0) PutImage(CellLeft(Pos), Top, CursorSprite, XorPut);
        if (Key == KeyRight) continue;
        const bool Closed = Button != nullptr && Button->Action == PadClose;
        Readable = !Closed && ParseNumber(Calculator && !Entry.empty() ? PadReading(Entry) : Text, Value);
        // A stored entry reads as the read-out will.
        if (Calculator && !Closed) ShowEntry(FormatNumber(Value, Line.Width, Line.Decimals));
        PutImage(PanelLeft, Top, FieldHighlight, XorPut);
        if (Closed) return FieldClosed;
        if (Pressed) Press = Input;
        return Pressed           ? FieldLeftWithPress
               : Key == KeyEnter ? FieldLeftWithEnter
                                 : FieldLeftWithTab;
    }
}
