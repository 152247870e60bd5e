#include "app/app.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

double SpeedFactorOverride = 0;
double StartX1 = 3, StartY1 = 3, StartV0 = 0;

void ResetApp() {
    SpeedFactorOverride = 0;
    ScreenLanguage = Russian;
    StartX1 = 3;
    StartY1 = 3;
    StartV0 = 0;
}

namespace {

// The smallest value a field can be given, 0.001, is also the smallest plot an accepted value sets.
constexpr double SmallestPlotRange = 0.001;

} // namespace

void DrawPanels() {
    for (const PanelBox& Panel : {TimesPanel, CoordinatesPanel, KeysPanel}) {
        SetFillStyle(SolidFill, Panel.Colour);
        Bar(PanelLeft, ScaleY(Panel.Top), PanelRight, ScaleY(Panel.Bottom));
    }
    SetPanelText(Black, TopText);
    for (const ScreenText& T : PanelTexts()) OutTextXY(T.X, ScaleY(T.Y), Cp866(T.Utf8));
}

// The pace label in the free strip under the descent times, or the strip cleared at true time.
static void ShowPace() {
    SetFillStyle(SolidFill, PaceStrip.Colour);
    Bar(PanelLeft, ScaleY(PaceStrip.Top), PanelRight, ScaleY(PaceStrip.Bottom));
    const std::string Label = Cp866(PaceLabel(ScreenLanguage, RaceSlowdown));
    if (Label.empty()) return;
    SetPanelText(Yellow, BottomText);
    OutTextXY(PanelLeft + (PanelWidth - TextWidth(Label)) / 2, ScaleY(PaceBaseline), Label);
}

void RunProgram() {
    StartGraphics();
    CalibrateSpeed();
    MakeSprites();
    PlotRange = 10;
    X1 = StartX1;
    Y1 = StartY1;
    V0 = StartV0;
    GrowPlotRange();
    DrawPanels();
    ShowPace();
    Draw();
    InputLoop();
}

namespace {

struct FieldLine {
    const ValueLine& Line;
    double* Value; // what the line shows
    bool SetsPlotRange;
    void (*Show)(); // the read-out that shows the value again
    PointerTarget Target;
};

const FieldLine FieldLines[] = {{X1Line, &X1, true, ShowCoordinates, OnX1Line},
                                {Y1Line, &Y1, true, ShowCoordinates, OnY1Line},
                                {V0Line, &V0, false, ShowSpeed, OnV0Line}};
constexpr int FieldCount = static_cast<int>(std::size(FieldLines));

// The lines after From and before To, in the cycle's order, are left as Tab leaves a line nothing
// was typed into: each value becomes what its template reads.
void PassFields(int From, int To) {
    for (int I = (From + 1) % FieldCount; I != To; I = (I + 1) % FieldCount)
        ParseNumber(FormatNumber(*FieldLines[I].Value, FieldLines[I].Line.Width,
                                 FieldLines[I].Line.Decimals),
                    *FieldLines[I].Value);
}

} // namespace

int FieldOf(PointerTarget Target) {
    for (int I = 0; I < FieldCount; ++I)
        if (FieldLines[I].Target == Target) return I;
    return -1;
}

// A text that is no number stores nothing: its line shows the kept value again.
void TabInputCycle(int First) {
    PassFields(FieldCount - 1, First);
    int Field = First;
    bool Readable = true;
    for (;;) {
        const FieldLine& Current = FieldLines[Field];
        InputEvent Press;
        FieldExit Exit = EditField(Current.Line, *Current.Value, Readable, Press);
        int Next = (Field + 1) % FieldCount;
        if (Exit == FieldLeftWithPress) {
            const PointerTarget Target = TargetAt(Press.X, Press.Y);
            if (Target == OnEscLegend) EndProgram(0);
            if (FieldOf(Target) >= 0)
                Next = FieldOf(Target);
            else if (Target != OnTabLegend)
                Exit = FieldLeftWithEnter;
        }
        if (Exit == FieldLeftWithEnter) break;
        if (!Readable) Current.Show();
        PassFields(Field, Next);
        Field = Next;
    }
    // The plot fits B: the Draw grows the range to max(X1, Y1) with negatives raised to 0. With B
    // at A, or within rounding of it after fine steps, that leaves no plot that the world mapping,
    // the read-outs and the break-point search can take, so the previous range stays.
    const FieldLine& Left = FieldLines[Field];
    const double* Accepted = Left.SetsPlotRange && Readable ? Left.Value : nullptr;
    const double Fit = std::max(X1, Y1);
    if (Accepted != nullptr && Fit >= SmallestPlotRange)
        PlotRange = *Accepted > 0 ? *Accepted : Fit;
    Draw();
}

namespace {

// 's', 'S' and the Cyrillic letter of the same key in either case; 'S' after KeyExtended is the
// scan code of Del.
bool IsPaceKey(int Key, bool AfterExtended) {
    constexpr int CyrillicYeruUpper = 0x9B, CyrillicYeruLower = 0xEB; // in code page 866
    return Key == 's' || Key == CyrillicYeruLower || Key == CyrillicYeruUpper ||
           (Key == 'S' && !AfterExtended);
}

// The next of RaceSlowdowns after the current one, round and round.
void CyclePace() {
    const int Count = static_cast<int>(std::size(RaceSlowdowns));
    int At = 0;
    while (At < Count && RaceSlowdowns[At] != RaceSlowdown) ++At;
    RaceSlowdown = RaceSlowdowns[(At + 1) % Count];
    ShowPace();
}

} // namespace

namespace {

// 'p' and the Cyrillic letter of the same key in either case; a 'P' of its own is Down's scan code.
bool IsSaveKey(int Key, bool AfterExtended) {
    constexpr int CyrillicZeUpper = 0x87, CyrillicZeLower = 0xA7; // in code page 866
    return !AfterExtended && (Key == 'p' || Key == CyrillicZeLower || Key == CyrillicZeUpper);
}

// A value as its read-out shows it, in characters every file system takes.
std::string NameOf(double Value, const ValueLine& Line) {
    std::string Text = FormatNumber(Value, 0, Line.Decimals);
    if (Text.size() > 12) {
        char Short[32];
        std::snprintf(Short, sizeof Short, "%.3e", Value);
        Text = Short;
    }
    Text.erase(std::remove(Text.begin(), Text.end(), '+'), Text.end());
    return Text;
}

// The screen as it is, kept by the device under the problem the read-outs show; where it went, or
// why it did not, is told beside the screen.
void KeepPicture() {
    if (!KeepsPictures()) return;
    const std::string Stem = "brachistochrone-x" + NameOf(X1, X1Line) + "-y" + NameOf(Y1, Y1Line) +
                             "-v" + NameOf(V0, V0Line);
    std::string Where;
    const bool Saved = SavePicture(Stem, Where);
    Notify(SavedNotice(ScreenLanguage, Saved, Where));
}

} // namespace

void InputLoop() {
    bool AfterExtended = false;
    for (;;) {
        const InputEvent Input = ReadInput();
        if (Input.Kind != KeyInput) {
            HandlePointer(Input);
            continue;
        }
        const int Key = Input.Code;
        const bool Extended = AfterExtended;
        AfterExtended = Key == KeyExtended;
        if (IsPaceKey(Key, Extended)) {
            CyclePace();
            continue;
        }
        if (IsSaveKey(Key, Extended)) {
            KeepPicture();
            continue;
        }
        const double Fine = PlotRange / 200, Coarse = PlotRange / 20;
        bool Move = true;
        switch (Key) {
        case KeyUp:
            if (Y1 > 0) Y1 -= Fine;
            break;
        case '8':
            if (Y1 > Coarse) Y1 -= Coarse;
            break;
        case KeyDown:
            if (Y1 < PlotRange) Y1 += Fine;
            break;
        case '2':
            if (Y1 < 0.95 * PlotRange) Y1 += Coarse;
            break;
        case KeyLeft:
            if (X1 > 0) X1 -= Fine;
            break;
        case '4':
            if (X1 > Coarse) X1 -= Coarse;
            break;
        case KeyRight:
            if (X1 < PlotRange) X1 += Fine;
            break;
        case '6':
            if (X1 < 0.95 * PlotRange) X1 += Coarse;
            break;
        case KeyEsc:
            EndProgram(0);
        case KeyEnter:
            Move = false;
            Draw();
            break;
        case KeyTab:
            Move = false;
            Dragging = false; // the field takes the pointer until the cycle ends
            TabInputCycle(0);
            break;
        default:
            Move = false;
            break;
        }
        if (Move) {
            MoveMarker();
            ShowCoordinates();
        }
    }
}
