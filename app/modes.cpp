#include "app/modes.h"

#include "app/display.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/texts.h"

#include "physics/friction.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <iterator>

namespace {

// By ScreenMode.
const ModeRow* const Modes[] = {&PathsMode, &SpeedGraphMode, &TautochroneMode, &OwnPathMode};
static_assert(std::size(Modes) == ScreenModeCount);

// The mode the last Draw's announcement told of; a Draw of another names its mode first.
ScreenMode Announced = PathsScreen;

const ModeRow& Shown() {
    return *Modes[ShownMode];
}

const ModeRow* KeyedMode(Command Does) {
    for (const ModeRow* Row : Modes)
        if (Does != NoCommand && Row->Key == Does) return Row;
    return nullptr;
}

// A mode is entered over the one shown, which it gives back when it is left.
void Enter(const ModeRow& Row) {
    EnteredFrom[Row.Mode] = ShownMode;
    ShownMode = Row.Mode;
    if (Row.Enter != nullptr) Row.Enter();
}

} // namespace

// After the picture: the read-outs, the marker on B where the mode has one (MarkerX and MarkerY
// are set either way), and the host told of the problem drawn.
bool Draw() {
    const ModeRow& Row = Shown();
    // The rolling ball's laws and times are the sliding body's under 5/7 of g, on every screen.
    Gravity = RollingShown ? RollingGravityFactor * EarthGravity : EarthGravity;
    // Friction acts on the screens that take its key; the times' title says it, and its note in
    // the gap under the coordinates goes when it no longer acts.
    Friction = ModeTakes(FrictionCommand) ? TrackFriction : 0;
    if (Friction > 0 || FrictionTitled) {
        ShowTimesTitle();
        if (!(Friction > 0)) ClearBand(SpareTimeBand);
        FrictionTitled = Friction > 0;
    }
    const bool Raced = Row.Draw();
    Row.ShowReadouts();
    MarkerX = X1;
    MarkerY = Y1;
    if (Row.MarksB) PutMarker(X1, Y1);
    ReportDrawn({FormatNumber(X1, 0, X1Line.Decimals), FormatNumber(Y1, 0, Y1Line.Decimals),
                 FormatNumber(V0, 0, V0Line.Decimals), Row.Mode == OwnPathScreen,
                 Row.Mode == OwnPathScreen ? DrawnPathText() : ""});
    if (CanAnnounce()) {
        const std::string Text = BodyNamed(Row.Announcement());
        Announce(Row.Mode == Announced ? Text : Row.Name[ScreenLanguage] + (": " + Text), false);
        Announced = Row.Mode;
    }
    return Raced;
}

void ShowRacedReadouts() {
    Shown().ShowReadouts();
}

bool ModeTakes(Command Does) {
    for (const Command Refused : Shown().Refuses) {
        if (Refused == NoCommand) break;
        if (Refused == Does) return false;
    }
    return true;
}

bool SwitchMode(Command Does) {
    const ModeRow* Row = KeyedMode(Does);
    if (Row == nullptr) return false;
    if (Row->Mode == ShownMode) {
        if (Row->Leave != nullptr) Row->Leave();
        ShownMode = EnteredFrom[Row->Mode];
    } else {
        Enter(*Row);
    }
    return true;
}

void EnterStartMode() {
    const ScreenMode Start = ShownMode;
    ShownMode = PathsScreen;
    if (Start != PathsScreen) Enter(*Modes[Start]);
    Announced = Start;
}

bool ModeTakesKey(Command Does, Command& Then) {
    return Shown().TakeKey != nullptr && Shown().TakeKey(Does, Then);
}

bool ModeTakesPointer(const InputEvent& Event, Command& Then) {
    return Shown().TakePointer != nullptr && Shown().TakePointer(Event, Then);
}

void ShowMovedB() {
    if (Shown().MarksB) MoveMarker();
    ShowMovedCoordinates();
}
