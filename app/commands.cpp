#include "app/app.h"
#include "app/paths.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

struct KeyBinding {
    char Placed; // a letter key that acts by its place on the keyboard ('a' to 'z'), or 0
    int Code;    // else the key code, read alike after KeyExtended
    Command Does;
};

// A placed letter counts in either case and as the Cyrillic letter on its key, but not after
// KeyExtended, where the codes are scan codes ('S' is Del's, 'C' F9's). Its capital counts unless
// another row has that code: capitals H, K, M and P are the arrows' scan codes typed on their own.
const KeyBinding KeyBindings[] = {
    {'s', 0, PaceCommand},        {'c', 0, ChordCommand},       {'r', 0, ArcCommand},
    {'t', 0, TautochroneCommand}, {'m', 0, MarksCommand},       {'v', 0, GraphCommand},
    {'k', 0, PauseCommand},       {'l', 0, StepForwardCommand}, {'j', 0, StepBackCommand},
    {'p', 0, SaveCommand},        {0, KeyUp, UpCommand},        {0, '8', UpFarCommand},
    {0, KeyDown, DownCommand},    {0, '2', DownFarCommand},     {0, KeyLeft, LeftCommand},
    {0, '4', LeftFarCommand},     {0, KeyRight, RightCommand},  {0, '6', RightFarCommand},
    {0, KeyEsc, EndCommand},      {0, KeyEnter, DrawCommand},   {0, KeyTab, EditCommand},
};

struct PointerBinding {
    PointerTarget Target;
    Command Does;
};

// A press on the plot drags B and is no command.
const PointerBinding PointerBindings[] = {
    {OnTabLegend, EditWithPadCommand}, {OnEscLegend, EndCommand}, {OnEnterLegend, DrawCommand},
    {OnPaceStrip, PaceCommand},        {OnX1Line, EditX1Command}, {OnY1Line, EditY1Command},
    {OnV0Line, EditV0Command},
};

bool HasCodeRow(int Code) {
    return std::any_of(std::begin(KeyBindings), std::end(KeyBindings),
                       [Code](const KeyBinding& B) { return B.Placed == 0 && B.Code == Code; });
}

bool IsPlacedKey(char Letter, int Key) {
    const int Upper = Letter - 'a' + 'A';
    return Key == Letter || (Key == Upper && !HasCodeRow(Upper)) ||
           Key == CyrillicOnKey(Letter, false) || Key == CyrillicOnKey(Letter, true);
}

struct BMove {
    Command Does;
    double& Value;
    bool Lowers, Far; // Far: by 1/20 of the plot, else by 1/200
};

const BMove BMoves[] = {
    {UpCommand, Y1, true, false},     {UpFarCommand, Y1, true, true},
    {DownCommand, Y1, false, false},  {DownFarCommand, Y1, false, true},
    {LeftCommand, X1, true, false},   {LeftFarCommand, X1, true, true},
    {RightCommand, X1, false, false}, {RightFarCommand, X1, false, true},
};

struct FieldEdit {
    Command Does;
    int First; // the line the Tab input cycle opens
    bool WithPad;
};

const FieldEdit FieldEdits[] = {
    {EditCommand, 0, false},  {EditWithPadCommand, 0, true}, {EditX1Command, 0, true},
    {EditY1Command, 1, true}, {EditV0Command, 2, true},
};

// A coordinate raised by a move key, held where its line can still show it.
double Raised(double Value, double Step) {
    return std::min(Value + Step, LargestLineValue);
}

// A move is shown even where B stays, held at the plot's edge.
void MoveB(const BMove& Move) {
    const double Step = Move.Far ? PlotRange / 20 : PlotRange / 200;
    if (Move.Lowers) {
        if (Move.Value > (Move.Far ? Step : 0)) Move.Value -= Step;
    } else if (Move.Value < (Move.Far ? 0.95 * PlotRange : PlotRange)) {
        Move.Value = Raised(Move.Value, Step);
    }
    // Steps there and back again leave a rounding error beside 0, where the physics tests for 0.
    if (std::fabs(Move.Value) < Step * 1e-9) Move.Value = 0;
    ShowMovedB();
}

// Goes on to the next of RaceSlowdowns, round and round, and shows its label.
void CyclePace() {
    const int Count = static_cast<int>(std::size(RaceSlowdowns));
    int At = 0;
    while (At < Count && RaceSlowdowns[At] != RaceSlowdown) ++At;
    RaceSlowdown = RaceSlowdowns[(At + 1) % Count];
    ShowPace();
    if (CanAnnounce()) Announce(PaceAnnouncement(), false);
}

// The place of its time is cleared and the pace label arranged anew, then the Draw shows it.
void TogglePath(const PathRow& Row) {
    *Row.Shown = !*Row.Shown;
    if (Row.LabelBand != nullptr) {
        SetFillStyle(SolidFill, Row.LabelBand->Colour);
        Bar(PanelLeft, ScaleY(Row.LabelBand->Top), PanelRight, ScaleY(Row.LabelBand->Bottom));
    }
    ShowPace();
    if (CanAnnounce()) Announce(ShownAnnouncement(Row.Label[ScreenLanguage], *Row.Shown), false);
    RunCommand(DrawCommand);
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

// The screen as it is, kept by the host under the problem the read-outs show; where it went, or
// why it did not, is told beside the screen.
void KeepPicture() {
    if (!KeepsPictures()) return;
    const std::string Stem = "brachistochrone-x" + NameOf(X1, X1Line) + "-y" + NameOf(Y1, Y1Line) +
                             "-v" + NameOf(V0, V0Line);
    std::string Where;
    SaveFault Fault = WriteFault;
    const bool Saved = SavePicture(Stem, Where, Fault);
    const std::string Notice = SavedNotice(ScreenLanguage, Saved, Fault, Where);
    Notify(Notice);
    if (CanAnnounce()) Announce(Notice, false);
}

// After a race: an EndCommand key waiting anywhere in the queue, or the oldest press waiting when
// it is on the [Esc] legend, ends the program; what was queued before it is not run.
void EndIfAsked() {
    for (const KeyBinding& B : KeyBindings)
        if (B.Does == EndCommand && B.Placed == 0 && TakeKey(B.Code)) RunCommand(EndCommand);
    if (TakeEscPress()) RunCommand(EndCommand);
}

// The controls the race takes out of the queue itself, by their commands' keys.
const struct {
    Command Does;
    RaceControl Control;
} RaceCommands[] = {{PauseCommand, PauseControl},
                    {StepForwardCommand, StepForwardControl},
                    {StepBackCommand, StepBackControl},
                    {PaceCommand, PaceControl}};

} // namespace

void NameRaceKeys() {
    RaceKeys.clear();
    for (const auto& R : RaceCommands)
        for (const KeyBinding& B : KeyBindings) {
            if (B.Does != R.Does || B.Placed == 0) continue;
            const int Upper = B.Placed - 'a' + 'A';
            for (const int Code : {static_cast<int>(B.Placed), HasCodeRow(Upper) ? 0 : Upper,
                                   CyrillicOnKey(B.Placed, false), CyrillicOnKey(B.Placed, true)})
                if (Code != 0) RaceKeys.push_back({Code, R.Control});
        }
}

Command KeyCommand(int Key, bool AfterExtended) {
    for (const KeyBinding& B : KeyBindings)
        if (B.Placed != 0 ? !AfterExtended && IsPlacedKey(B.Placed, Key) : Key == B.Code)
            return B.Does;
    return NoCommand;
}

Command PointerCommand(PointerTarget Target) {
    for (const PointerBinding& B : PointerBindings)
        if (B.Target == Target) return B.Does;
    return NoCommand;
}

std::string PlacedKeyLetters() {
    std::string Letters;
    for (const KeyBinding& B : KeyBindings)
        if (B.Placed != 0) Letters += B.Placed;
    return Letters;
}

void ShowPace() {
    const bool Shared = PaceStripShared();
    const PanelBox& Band = Shared ? ChordPaceBand : PaceStrip;
    SetFillStyle(SolidFill, Band.Colour);
    Bar(PanelLeft, ScaleY(Band.Top), PanelRight, ScaleY(Band.Bottom));
    const std::string Label = Cp866(PaceLabel(ScreenLanguage, RaceSlowdown));
    if (Label.empty()) return;
    SetPanelText(Yellow, BottomText);
    OutTextXY(PanelLeft + (PanelWidth - TextWidth(Label)) / 2,
              ScaleY(Shared ? ChordPaceBaseline : PaceBaseline), Label);
}

void RunCommand(Command Does) {
    for (const BMove& Move : BMoves)
        if (Move.Does == Does) {
            MoveB(Move);
            return;
        }
    for (const FieldEdit& Edit : FieldEdits)
        if (Edit.Does == Does) {
            Dragging = false; // the field takes the pointer until the cycle ends
            TabInputCycle(Edit.First, Edit.WithPad);
            return;
        }
    if (const PathRow* Row = ToggledPath(Does)) {
        // The tautochrone's screen shows no path but its arch.
        if (!TautochroneShown) TogglePath(*Row);
        return;
    }
    switch (Does) {
    case DrawCommand:
        if (Draw()) EndIfAsked();
        break;
    case PaceCommand:
        CyclePace();
        break;
    case GraphCommand:
        // The tautochrone's screen has no graph.
        if (TautochroneShown) break;
        GraphShown = !GraphShown;
        // The graph's dots at speed 0 reach below the plot's frame, which the plot does not clear.
        if (!GraphShown) {
            SetFillStyle(SolidFill, Black);
            Bar(0, ScaleY(470) + 1, 470, GetMaxY());
        }
        RunCommand(DrawCommand);
        break;
    case TautochroneCommand:
        if (TautochroneShown)
            LeaveTautochrone();
        else
            EnterTautochrone();
        RunCommand(DrawCommand);
        break;
    case MarksCommand:
        MarksShown = !MarksShown;
        if (CanAnnounce()) Announce(MarksAnnouncement(), false);
        RunCommand(DrawCommand);
        break;
    case SaveCommand:
        KeepPicture();
        break;
    case EndCommand:
        EndProgram(0);
    default:
        break;
    }
}
