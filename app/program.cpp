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

namespace {

// Every variable of the application, whichever file uses it, so that a reset renews them all.
struct AppState {
    double SpeedFactorOverride = 0;
    double StartX1 = 3, StartY1 = 3, StartV0 = 0;
    Language ScreenLanguage = Russian;
    bool ChordShown = false, MarksShown = false, ArcShown = false;
    bool Dragging = false;
};

AppState State;

} // namespace

double& SpeedFactorOverride = State.SpeedFactorOverride;
double& StartX1 = State.StartX1;
double& StartY1 = State.StartY1;
double& StartV0 = State.StartV0;
Language& ScreenLanguage = State.ScreenLanguage;
bool& ChordShown = State.ChordShown;
bool& MarksShown = State.MarksShown;
bool& ArcShown = State.ArcShown;
bool& Dragging = State.Dragging;

void ResetApp() {
    State = AppState{};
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

namespace {

// The pace label in the free strip under the descent times, under the chord's time while that is
// shown, or its place cleared at true time.
void ShowPace() {
    const PanelBox& Band = ChordShown ? ChordPaceBand : PaceStrip;
    SetFillStyle(SolidFill, Band.Colour);
    Bar(PanelLeft, ScaleY(Band.Top), PanelRight, ScaleY(Band.Bottom));
    const std::string Label = Cp866(PaceLabel(ScreenLanguage, RaceSlowdown));
    if (Label.empty()) return;
    SetPanelText(Yellow, BottomText);
    OutTextXY(PanelLeft + (PanelWidth - TextWidth(Label)) / 2,
              ScaleY(ChordShown ? ChordPaceBaseline : PaceBaseline), Label);
}

} // namespace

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
void TabInputCycle(int First, bool WithPad) {
    PassFields(FieldCount - 1, First);
    if (WithPad) ShowPad();
    int Field = First;
    bool Readable = true;
    for (;;) {
        const FieldLine& Current = FieldLines[Field];
        InputEvent Press;
        FieldExit Exit = EditField(Current.Line, *Current.Value, Readable, Press);
        int Next = (Field + 1) % FieldCount;
        if (Exit == FieldClosed) {
            // Nothing more is stored or drawn; values stored with Tab move B as the keys do.
            Current.Show();
            HidePad();
            ShowMovedB();
            return;
        }
        if (Exit == FieldLeftWithPress) {
            const PointerTarget Target = TargetAt(Press.X, Press.Y);
            if (Target == OnEscLegend) EndProgram(0);
            if (FieldOf(Target) >= 0)
                Next = FieldOf(Target);
            else if (Target != OnTabLegend)
                Exit = FieldLeftWithEnter;
            // The pointer is in use now: the pad comes for the fields it goes on to.
            if (Exit != FieldLeftWithEnter) ShowPad();
        }
        if (Exit == FieldLeftWithEnter) break;
        if (!Readable) Current.Show();
        PassFields(Field, Next);
        Field = Next;
    }
    HidePad();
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

// The letter keys that act by their place on the keyboard: the letter in either case and the
// Cyrillic letter of the same key. The codes after KeyExtended are scan codes, of which 'S' is
// Del's and 'C' F9's; a capital M or P is the Right or Down arrow's scan code typed on its own,
// which moves B.
struct PlacedKey {
    int Lower, Upper;                 // Latin, Upper 0 when it means something else
    int CyrillicLower, CyrillicUpper; // in code page 866
};
constexpr PlacedKey PaceKey{'s', 'S', 0xEB, 0x9B}, ChordKey{'c', 'C', 0xE1, 0x91},
    MarksKey{'m', 0, 0xEC, 0x9C}, SaveKey{'p', 0, 0xA7, 0x87};

bool IsKey(const PlacedKey& Placed, int Key, bool AfterExtended) {
    return !AfterExtended && Key != 0 &&
           (Key == Placed.Lower || Key == Placed.Upper || Key == Placed.CyrillicLower ||
            Key == Placed.CyrillicUpper);
}

} // namespace

void CyclePace() {
    const int Count = static_cast<int>(std::size(RaceSlowdowns));
    int At = 0;
    while (At < Count && RaceSlowdowns[At] != RaceSlowdown) ++At;
    RaceSlowdown = RaceSlowdowns[(At + 1) % Count];
    ShowPace();
}

namespace {

// The free strip is arranged anew for the chord's time, which the Draw then shows.
void ToggleChord() {
    ChordShown = !ChordShown;
    SetFillStyle(SolidFill, PaceStrip.Colour);
    Bar(PanelLeft, ScaleY(PaceStrip.Top), PanelRight, ScaleY(PaceStrip.Bottom));
    ShowPace();
    Draw();
}

} // namespace

namespace {

// A coordinate raised by a move key, held where its line can still show it.
double Raised(double Value, double Step) {
    return std::min(Value + Step, LargestLineValue);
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
        if (IsKey(PaceKey, Key, Extended)) {
            CyclePace();
            continue;
        }
        if (IsKey(SaveKey, Key, Extended)) {
            KeepPicture();
            continue;
        }
        if (IsKey(ChordKey, Key, Extended)) {
            ToggleChord();
            continue;
        }
        if (IsKey(MarksKey, Key, Extended)) {
            MarksShown = !MarksShown;
            Draw();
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
            if (Y1 < PlotRange) Y1 = Raised(Y1, Fine);
            break;
        case '2':
            if (Y1 < 0.95 * PlotRange) Y1 = Raised(Y1, Coarse);
            break;
        case KeyLeft:
            if (X1 > 0) X1 -= Fine;
            break;
        case '4':
            if (X1 > Coarse) X1 -= Coarse;
            break;
        case KeyRight:
            if (X1 < PlotRange) X1 = Raised(X1, Fine);
            break;
        case '6':
            if (X1 < 0.95 * PlotRange) X1 = Raised(X1, Coarse);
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
            TabInputCycle(0, false);
            break;
        default:
            Move = false;
            break;
        }
        if (Move) ShowMovedB();
    }
}
