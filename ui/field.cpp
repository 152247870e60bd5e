#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/pad.h"
#include "ui/ui.h"

#include <cmath>
#include <cstdlib>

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

} // namespace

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

// One editing of a value line: its template Text, or, from the first button of the pad that
// types, the calculator's Entry, shown from its first cell (keys typed before are dropped); the
// cell of the cursor (0: none) and the rows of the line's band.
struct FieldEdit {
    const ValueLine* Line = nullptr;
    void (*Typed)(const std::string& Text) = nullptr;
    std::string Text;
    bool Calculator = false;
    std::string Entry;
    int Pos = 0;
    int Top = 0, Bottom = 0, Baseline = 0;
};

// Highlights Line with Value in its template, the cursor not yet in it.
FieldEdit StartEdit(const ValueLine& Line, double Value, void (*Typed)(const std::string& Text)) {
    FieldEdit Edit;
    Edit.Line = &Line;
    Edit.Typed = Typed;
    Edit.Text = FormatNumber(Value, Line.Width, Line.Decimals);
    Edit.Top = LineTop(Line);
    // The band's last row, ScaleY(Baseline + ValueLineBelow), would lie below the highlight on
    // some screen heights, and a typed cell would keep a blue line there once the highlight is
    // removed.
    Edit.Bottom = Edit.Top + LineRows();
    Edit.Baseline = ScaleY(Line.Baseline);
    PutImage(PanelLeft, Edit.Top, FieldHighlight, XorPut);
    UseFieldInk();
    return Edit;
}

// The cursor's next cell: after the calculator's entry, none once it is full; in the template the
// next cell, from the last back to the first, over the point.
int NextCell(const FieldEdit& Edit) {
    if (Edit.Calculator)
        return PadReading(Edit.Entry).size() < LastCell
                   ? static_cast<int>(PadReading(Edit.Entry).size()) + 1
                   : 0;
    const int Pos = Edit.Pos == LastCell ? 1 : Edit.Pos + 1;
    return Pos == PointCell ? PointCell + 1 : Pos;
}

// Puts the cursor in its cell, or takes it away again.
void ToggleCursor(const FieldEdit& Edit) {
    if (Edit.Pos > 0) PutImage(CellLeft(Edit.Pos), Edit.Top, CursorSprite, XorPut);
}

void ShowEntry(const FieldEdit& Edit, const std::string& Shown) {
    Bar(CellLeft(1), Edit.Top, CellLeft(LastCell + 1), Edit.Bottom);
    OutTextXY(CellLeft(1), Edit.Baseline, Shown);
}

void TypeIntoEntry(FieldEdit& Edit, char Typed) {
    Edit.Calculator = true;
    Edit.Entry = PadEntry(Edit.Entry, Typed);
    ShowEntry(Edit, PadReading(Edit.Entry));
    if (Edit.Typed != nullptr) Edit.Typed(PadReading(Edit.Entry));
}

void TypeIntoCell(FieldEdit& Edit, char Digit) {
    Edit.Text[static_cast<std::size_t>(Edit.Pos - 1)] = Digit;
    // Covers the cell, the cursor in it and the first column of the next cell.
    Bar(CellLeft(Edit.Pos), Edit.Top, CellLeft(Edit.Pos + 1), Edit.Bottom);
    OutTextXY(CellLeft(Edit.Pos), Edit.Baseline, std::string(1, Digit));
    if (Edit.Typed != nullptr) Edit.Typed(Edit.Text.substr(Edit.Text.find_first_not_of(' ')));
}

// What the next input asks of the field: a key, or the one a pad button acts as (0 for none);
// what a pad button types (0 for nothing); a press off the line and the pad; the pad's close.
struct FieldAct {
    InputEvent Input;
    int Key;
    char PadTypes;
    bool Pressed, Closed;
};

FieldAct NextAct(const ValueLine& Line) {
    const PadButton* Button = nullptr;
    FieldAct Act{FieldInput(Line, Button), 0, 0, false, false};
    Act.Pressed = Act.Input.Kind == PointerPress && Button == nullptr;
    if (Button != nullptr) {
        Act.Key = PadKey(*Button);
        Act.PadTypes = PadTyped(*Button);
        Act.Closed = Button->Action == PadClose;
    } else if (!Act.Pressed) {
        Act.Key = Act.Input.Code;
    }
    return Act;
}

// Leaves the field by Act, the cursor taken away: Value read from what was typed unless the pad
// was closed, and the highlight removed.
FieldExit LeaveField(const FieldEdit& Edit, const FieldAct& Act, double& Value, bool& Readable,
                     InputEvent& Press) {
    const bool FromEntry = Edit.Calculator && !Edit.Entry.empty();
    Readable = !Act.Closed && ParseNumber(FromEntry ? PadReading(Edit.Entry) : Edit.Text, Value);
    // A stored entry reads as the read-out will.
    if (Edit.Calculator && !Act.Closed)
        ShowEntry(Edit, FormatNumber(Value, Edit.Line->Width, Edit.Line->Decimals));
    PutImage(PanelLeft, Edit.Top, FieldHighlight, XorPut);
    if (Act.Closed) return FieldClosed;
    if (Act.Pressed) Press = Act.Input;
    return Act.Pressed           ? FieldLeftWithPress
           : Act.Key == KeyEnter ? FieldLeftWithEnter
                                 : FieldLeftWithTab;
}

} // namespace

FieldExit EditField(const ValueLine& Line, double& Value, bool& Readable, InputEvent& Press,
                    void (*Typed)(const std::string& Text)) {
    FieldEdit Edit = StartEdit(Line, Value, Typed);
    for (;;) {
        Edit.Pos = NextCell(Edit);
        ToggleCursor(Edit);
        const FieldAct Act = NextAct(Line);
        const char Key = static_cast<char>(Act.Key);
        if (Act.PadTypes != 0 || (Edit.Calculator && IsDigit(Key))) {
            TypeIntoEntry(Edit, Act.PadTypes != 0 ? Act.PadTypes : Key);
        } else if (IsDigit(Key)) {
            TypeIntoCell(Edit, Key);
        } else if (Act.Key == KeyEsc) {
            // The program ends on the screen as it is, the cursor and the highlight in it.
            return FieldLeftWithEsc;
        } else {
            ToggleCursor(Edit);
            if (Act.Key != KeyRight) return LeaveField(Edit, Act, Value, Readable, Press);
        }
    }
}
