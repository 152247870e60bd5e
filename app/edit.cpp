#include "app/edit.h"

#include "app/modes.h"
#include "app/state.h"
#include "app/targets.h"
#include "app/texts.h"

#include "graph/device.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The smallest value a field can be given, 0.001, is also the smallest plot an accepted value sets.
constexpr double SmallestPlotRange = 0.001;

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

// The pad closed: nothing more is stored or drawn; values stored with Tab move B as the keys do.
// A value that still reads as before was only passed: it gets back its every digit.
void KeepPassedValues(const double (&Before)[FieldCount]) {
    for (int I = 0; I < FieldCount; ++I) {
        const FieldLine& Line = FieldLines[I];
        const int Width = Line.Line.Width, Decimals = Line.Line.Decimals;
        if (FormatNumber(*Line.Value, Width, Decimals) == FormatNumber(Before[I], Width, Decimals))
            *Line.Value = Before[I];
    }
}

// A press left the line: on another value line or the Tab legend the cycle goes on (to Next), and
// the pad comes for the lines it goes on to; anywhere else it ends as Enter does.
FieldExit FollowPress(const InputEvent& Press, int& Next) {
    const PointerTarget Target = TargetAt(Press.X, Press.Y);
    FieldExit Exit = FieldLeftWithPress;
    if (FieldOf(Target) >= 0)
        Next = FieldOf(Target);
    else if (Target != OnTabLegend)
        Exit = FieldLeftWithEnter;
    if (Exit != FieldLeftWithEnter) ShowPad();
    return Exit;
}

// The plot fits B: the Draw grows the range to max(X1, Y1) with negatives raised to 0. With B at
// A, or within rounding of it after fine steps, that leaves no plot that the world mapping, the
// read-outs and the break-point search can take, so the previous range stays.
void FitPlot(const FieldLine& Left, bool Readable) {
    const double* Accepted = Left.SetsPlotRange && Readable ? Left.Value : nullptr;
    const double Fit = std::max(X1, Y1);
    if (Accepted != nullptr && Fit >= SmallestPlotRange)
        PlotRange = *Accepted > 0 ? *Accepted : Fit;
}

} // namespace

// A text that is no number stores nothing: its line shows the kept value again, which is said.
Command TabInputCycle(int First, bool WithPad) {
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
        if (Exit == FieldLeftWithEsc) return EndCommand;
        if (Exit == FieldClosed) {
            KeepPassedValues(Before);
            Current.Show();
            HidePad();
            ShowMovedB();
            if (CanAnnounce()) Announce(PadClosedAnnouncement(), false);
            return NoCommand;
        }
        if (Exit == FieldLeftWithPress) {
            if (PointerCommand(TargetAt(Press.X, Press.Y)) == EndCommand) return EndCommand;
            Exit = FollowPress(Press, Next);
        }
        if (!Readable && CanAnnounce())
            Announce(RefusedAnnouncement(Current.Name, Current.Line, *Current.Value), false);
        if (Exit == FieldLeftWithEnter) break;
        if (!Readable) Current.Show();
        PassFields(Field, Next);
        Field = Next;
    }
    HidePad();
    FitPlot(FieldLines[Field], Readable);
    return DrawCommand;
}
