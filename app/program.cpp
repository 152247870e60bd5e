#include "app/app.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Every variable of the application, whichever file uses it, so that a reset renews them all.
struct AppState {
    double SpeedFactorOverride = 0;
    double StartX1 = 3, StartY1 = 3, StartV0 = 0;
    Language ScreenLanguage = Russian;
    bool ChordShown = false, MarksShown = false, ArcShown = false, TautochroneShown = false;
    SavedProblem TautochroneSaved{};
    std::vector<std::uint8_t> ClockUnder; // what the race's clock covers while it is shown
    bool GraphShown = false;
    double GraphTime = 1, GraphSpeed = 1; // the speed graph's ranges
    bool Dragging = false;
    double DragFromX1 = 0, DragFromY1 = 0;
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
bool& TautochroneShown = State.TautochroneShown;
SavedProblem& TautochroneSaved = State.TautochroneSaved;
std::vector<std::uint8_t>& ClockUnder = State.ClockUnder;
bool& GraphShown = State.GraphShown;
double& GraphTime = State.GraphTime;
double& GraphSpeed = State.GraphSpeed;
bool& Dragging = State.Dragging;
double& DragFromX1 = State.DragFromX1;
double& DragFromY1 = State.DragFromY1;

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

void RunProgram() {
    StartGraphics();
    CalibrateSpeed();
    MakeSprites();
    NameRaceKeys();
    RaceClockArea = {PanelLeft, ScaleY(SpareTimeBand.Top), PanelRight,
                     ScaleY(SpareTimeBand.Bottom)};
    RaceMoments = ShowRaceMoment;
    PlotRange = 10;
    X1 = StartX1;
    Y1 = StartY1;
    V0 = StartV0;
    GrowPlotRange();
    DrawPanels();
    ShowPace();
    RunCommand(DrawCommand);
    InputLoop();
}

namespace {

struct FieldLine {
    const char* Name;
    const ValueLine& Line;
    double* Value; // what the line shows
    bool SetsPlotRange;
    void (*Show)(); // the read-out that shows the value again
    PointerTarget Target;
};

const FieldLine FieldLines[] = {{"X1", X1Line, &X1, true, ShowCoordinates, OnX1Line},
                                {"Y1", Y1Line, &Y1, true, ShowCoordinates, OnY1Line},
                                {"V0", V0Line, &V0, false, ShowSpeed, OnV0Line}};
constexpr int FieldCount = static_cast<int>(std::size(FieldLines));

// The lines after From and before To, in the cycle's order, are left as Tab leaves a line nothing
// was typed into: each value becomes what its template reads.
void PassFields(int From, int To) {
    for (int I = (From + 1) % FieldCount; I != To; I = (I + 1) % FieldCount)
        ParseNumber(FormatNumber(*FieldLines[I].Value, FieldLines[I].Line.Width,
                                 FieldLines[I].Line.Decimals),
                    *FieldLines[I].Value);
}

// The line of the Tab input cycle that a press on Target goes on to, or -1.
int FieldOf(PointerTarget Target) {
    for (int I = 0; I < FieldCount; ++I)
        if (FieldLines[I].Target == Target) return I;
    return -1;
}

// Each digit typed may come in a burst, of which the reader may say the last text only.
void SayTyped(const std::string& Text) {
    if (CanAnnounce()) Announce(TypedAnnouncement(Text), true);
}

} // namespace

// A text that is no number stores nothing: its line shows the kept value again, which is said.
void TabInputCycle(int First, bool WithPad) {
    double Before[FieldCount];
    for (int I = 0; I < FieldCount; ++I) Before[I] = *FieldLines[I].Value;
    PassFields(FieldCount - 1, First);
    if (WithPad) ShowPad();
    int Field = First;
    bool Readable = true;
    for (;;) {
        const FieldLine& Current = FieldLines[Field];
        if (CanAnnounce())
            Announce(OpenedAnnouncement(Current.Name, Current.Line, *Current.Value), false);
        InputEvent Press;
        FieldExit Exit = EditField(Current.Line, *Current.Value, Readable, Press, SayTyped);
        int Next = (Field + 1) % FieldCount;
        if (Exit == FieldLeftWithEsc) RunCommand(EndCommand);
        if (Exit == FieldClosed) {
            // Nothing more is stored or drawn; values stored with Tab move B as the keys do. A
            // value that still reads as before was only passed: it gets back its every digit.
            for (int I = 0; I < FieldCount; ++I) {
                const FieldLine& Line = FieldLines[I];
                const int Width = Line.Line.Width, Decimals = Line.Line.Decimals;
                if (FormatNumber(*Line.Value, Width, Decimals) ==
                    FormatNumber(Before[I], Width, Decimals))
                    *Line.Value = Before[I];
            }
            Current.Show();
            HidePad();
            ShowMovedB();
            return;
        }
        if (Exit == FieldLeftWithPress) {
            const PointerTarget Target = TargetAt(Press.X, Press.Y);
            if (PointerCommand(Target) == EndCommand) RunCommand(EndCommand);
            if (FieldOf(Target) >= 0)
                Next = FieldOf(Target);
            else if (Target != OnTabLegend)
                Exit = FieldLeftWithEnter;
            // The pointer is in use now: the pad comes for the fields it goes on to.
            if (Exit != FieldLeftWithEnter) ShowPad();
        }
        if (!Readable && CanAnnounce())
            Announce(RefusedAnnouncement(Current.Name, Current.Line, *Current.Value), false);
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
    RunCommand(DrawCommand);
}

void InputLoop() {
    bool AfterExtended = false;
    for (;;) {
        const InputEvent Input = ReadInput();
        if (Input.Kind != KeyInput) {
            HandlePointer(Input);
            continue;
        }
        const bool Extended = AfterExtended;
        AfterExtended = Input.Code == KeyExtended;
        RunCommand(KeyCommand(Input.Code, Extended));
    }
}
