#include "app/pointer.h"

#include "app/bindings.h"
#include "app/commands.h"
#include "app/modes.h"
#include "app/state.h"
#include "app/targets.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "physics/physics.h"

#include <cstdlib>

namespace {

// Framebuffer pixels a press that ended a race must travel, held down, to become a drag of B.
constexpr int DragSlop = 8;

bool BeyondSlop(const InputEvent& Event, const InputEvent& Press) {
    return std::abs(Event.X - Press.X) > DragSlop || std::abs(Event.Y - Press.Y) > DragSlop;
}

void StartDrag() {
    Dragging = true;
    DragFromX1 = X1;
    DragFromY1 = Y1;
}

void FollowPointer(const InputEvent& Event) {
    PlaceB(Event.X, Event.Y);
    ShowMovedB();
}

} // namespace

void HandlePointer(const InputEvent& Event) {
    Command Then = NoCommand;
    if (ModeTakesPointer(Event, Then)) {
        RunCommand(Then);
        return;
    }
    if (Event.Kind == PointerCancel) {
        PressEndedRace = false;
        if (!Dragging) return;
        Dragging = false;
        X1 = DragFromX1;
        Y1 = DragFromY1;
        ShowMovedB();
        return;
    }
    // A press that ended a race was a tap, unless it goes on as a drag.
    if (Event.Kind != PointerPress && PressEndedRace && BeyondSlop(Event, RaceEndingPress)) {
        PressEndedRace = false;
        StartDrag();
    }
    if (Event.Kind != PointerMove) PressEndedRace = false;
    if (Event.Kind == PointerMove) {
        if (Dragging) FollowPointer(Event);
        return;
    }
    if (Event.Kind == PointerRelease) {
        if (!Dragging) return;
        Dragging = false;
        PlaceB(Event.X, Event.Y);
        RunCommand(DrawCommand);
        return;
    }
    Dragging = false;
    const PointerTarget Target = TargetAt(Event.X, Event.Y);
    if (Target == OnPlot) {
        StartDrag();
        FollowPointer(Event);
        return;
    }
    RunCommand(PointerCommand(Target));
}
