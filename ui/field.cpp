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

// The codes of a pad button pressed and not yet all read.
struct PadFeed {
    int Codes[2];
    int Count = 0, Next = 0;
};

// The next input the field of Line acts on: a key it knows (a pad button's codes come as its key
// delivers them), a press off its line and off the pad, or a press on the pad's close button.
InputEvent FieldInput(const ValueLine& Line, PadFeed& Feed) {
    for (;;) {
        const InputEvent Input =
            Feed.Next < Feed.Count ? KeyEvent(Feed.Codes[Feed.Next++]) : ReadInput();
        if (Input.Kind == PointerPress) {
            if (OnFieldLine(Line, Input.X, Input.Y)) {
                if (!PadShown) {
                    ShowPad();
                    UseFieldInk();
                }
                continue;
            }
            if (!OnPad(Input.X, Input.Y)) return Input;
            const int Button = PadButtonAt(Input.X, Input.Y);
            if (Button < 0) continue;
            Feed.Count = PadKeyCodes(PadButtons[Button], Feed.Codes);
            Feed.Next = 0;
            if (Feed.Count == 0) return Input;
            continue;
        }
        if (Input.Kind != KeyInput) continue;
        // KeyRight is the Right arrow's scan code after its 0; a capital M delivers it too.
        const int Key = Input.Code;
        if (IsDigit(static_cast<char>(Key)) || Key == KeyRight || Key == KeyTab ||
            Key == KeyEnter || Key == KeyEsc)
            return Input;
    }
}

} // namespace

FieldExit EditField(const ValueLine& Line, double& Value, bool& Readable, InputEvent& Press) {
    std::string Text = FormatNumber(Value, Line.Width, Line.Decimals);
    // The band's last row, ScaleY(Baseline + ValueLineBelow), would lie below the highlight on
    // some screen heights, and a typed cell would keep a blue line there once the highlight is
    // removed.
    const int Top = LineTop(Line), Bottom = Top + LineRows(), Baseline = ScaleY(Line.Baseline);
    PutImage(PanelLeft, Top, FieldHighlight, XorPut);
    UseFieldInk();
    PadFeed Feed;
    int Pos = 0;
    for (;;) {
        Pos = Pos == LastCell ? 1 : Pos + 1;
        if (Pos == PointCell) Pos = PointCell + 1;
        PutImage(CellLeft(Pos), Top, CursorSprite, XorPut);
        const InputEvent Input = FieldInput(Line, Feed);
        const bool Pressed = Input.Kind == PointerPress;
        const int Key = Pressed ? 0 : Input.Code;
        if (IsDigit(static_cast<char>(Key))) {
            const char Digit = static_cast<char>(Key);
            Text[static_cast<std::size_t>(Pos - 1)] = Digit;
            // Covers the cell, the cursor in it and the first column of the next cell.
            Bar(CellLeft(Pos), Top, CellLeft(Pos + 1), Bottom);
            OutTextXY(CellLeft(Pos), Baseline, std::string(1, Digit));
            continue;
        }
        // The program ends on the screen as it is, the cursor and the highlight in it.
        if (Key == KeyEsc) return FieldLeftWithEsc;
        PutImage(CellLeft(Pos), Top, CursorSprite, XorPut);
        if (Key == KeyRight) continue;
        const bool Closed = Pressed && OnPad(Input.X, Input.Y);
        Readable = !Closed && ParseNumber(Text, Value);
        PutImage(PanelLeft, Top, FieldHighlight, XorPut);
        if (Closed) return FieldClosed;
        if (Pressed) Press = Input;
        return Pressed           ? FieldLeftWithPress
               : Key == KeyEnter ? FieldLeftWithEnter
                                 : FieldLeftWithTab;
    }
}
