#include "app/commands.h"

#include "app/display.h"
#include "app/edit.h"
#include "app/modes.h"
#include "app/paths.h"
#include "app/state.h"
#include "app/targets.h"
#include "app/texts.h"

#include "graph/graph.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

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
    if (Text.size() > 12) Text = ExponentText(Value, 3);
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
    if (TakeCommandKey(EndCommand) || TakeEscPress()) RunCommand(EndCommand);
}

} // namespace

void RunKeyCommand(Command Does) {
    Command Then = NoCommand;
    if (ModeTakesKey(Does, Then)) {
        RunCommand(Then);
        return;
    }
    RunCommand(Does);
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
            RunCommand(TabInputCycle(Edit.First, Edit.WithPad));
            return;
        }
    if (!ModeTakes(Does)) return;
    // Galileo's arc is not raced under friction: it stays as it was until friction is off.
    if (Does == ArcCommand && Friction > 0) return;
    if (const PathRow* Row = ToggledPath(Does)) {
        TogglePath(*Row);
        return;
    }
    if (SwitchMode(Does)) {
        RunCommand(DrawCommand);
        return;
    }
    switch (Does) {
    case DrawCommand:
        if (Draw()) EndIfAsked();
        break;
    case PaceCommand:
        NextPace();
        break;
    case MarksCommand:
        MarksShown = !MarksShown;
        if (CanAnnounce()) Announce(MarksAnnouncement(), false);
        RunCommand(DrawCommand);
        break;
    case RollingCommand: {
        RollingShown = !RollingShown;
        // A ball that rolls without slipping loses nothing to sliding friction: not both.
        const bool Unrubbed = RollingShown && TrackFriction > 0;
        if (Unrubbed) TrackFriction = 0;
        ShowTimesTitle();
        if (CanAnnounce())
            Announce(BodyAnnouncement() + (Unrubbed ? "; " + FrictionAnnouncement() : ""), false);
        RunCommand(DrawCommand);
        break;
    }
    case LayersCommand: {
        const int* Next =
            std::upper_bound(std::begin(LayerCounts), std::end(LayerCounts), LayerCount);
        LayerCount = Next == std::end(LayerCounts) ? 0 : *Next;
        ClearBand(SpareTimeBand);
        // The light's layers stand beside the cycloid without friction: not both.
        const bool Unrubbed = LayerCount > 0 && TrackFriction > 0;
        if (Unrubbed) TrackFriction = 0;
        if (CanAnnounce())
            Announce(LayersAnnouncement() + (Unrubbed ? "; " + FrictionAnnouncement() : ""), false);
        RunCommand(DrawCommand);
        break;
    }
    case FrictionCommand: {
        int At = 0;
        const int Count = static_cast<int>(std::size(FrictionSteps));
        while (At < Count && FrictionSteps[At] != TrackFriction) ++At;
        TrackFriction = FrictionSteps[(At + 1) % Count];
        // The rolling ball, the light's layers and the wheel belong to the track without
        // friction, which they leave.
        const bool Rolled = RollingShown, Unlit = LayerCount > 0, Unwheeled = WheelShown;
        RollingShown = WheelShown = false;
        LayerCount = 0;
        if (Rolled) ShowTimesTitle();
        if (Unlit) ClearBand(SpareTimeBand);
        if (CanAnnounce())
            Announce((Rolled ? BodyAnnouncement() + "; " : "") +
                         (Unlit ? LayersAnnouncement() + "; " : "") +
                         (Unwheeled ? WheelAnnouncement() + "; " : "") + FrictionAnnouncement(),
                     false);
        RunCommand(DrawCommand);
        break;
    }
    case SaveCommand:
        KeepPicture();
        break;
    case WheelCommand: {
        WheelShown = !WheelShown;
        const bool Unrubbed = WheelShown && TrackFriction > 0;
        if (Unrubbed) TrackFriction = 0;
        if (CanAnnounce())
            Announce(WheelAnnouncement() + (Unrubbed ? "; " + FrictionAnnouncement() : ""), false);
        RunCommand(DrawCommand);
        break;
    }
    case EndCommand:
        EndProgram(0);
    default:
        break;
    }
}
