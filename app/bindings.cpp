#include "app/bindings.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "platform/platform.h"

#include <algorithm>
#include <iterator>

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
    {'s', 0, PaceCommand},
    {'c', 0, ChordCommand},
    {'r', 0, ArcCommand},
    {'b', 0, RollingCommand},
    {'t', 0, TautochroneCommand},
    {'v', 0, GraphCommand},
    {'k', 0, PauseCommand},
    {'l', 0, StepForwardCommand},
    {'j', 0, StepBackCommand},
    {'m', 0, MarksCommand},
    {'d', 0, OwnPathCommand},
    {'p', 0, SaveCommand},
    {'o', 0, LayersCommand},
    {'w', 0, WheelCommand},
    {'f', 0, FrictionCommand},
    {0, KeyUp, UpCommand},
    {0, '8', UpFarCommand},
    {0, KeyDown, DownCommand},
    {0, '2', DownFarCommand},
    {0, KeyLeft, LeftCommand},
    {0, '4', LeftFarCommand},
    {0, KeyRight, RightCommand},
    {0, '6', RightFarCommand},
    {0, KeyEsc, EndCommand},
    {0, KeyEnter, DrawCommand},
    {0, KeyTab, EditCommand},
    {0, KeyBackspace, TakeBackCommand},
    {0, KeySpace, FinishPathCommand},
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

// The controls the race takes out of the queue itself, by their commands' keys.
const struct {
    Command Does;
    RaceControl Control;
} RaceCommands[] = {{PauseCommand, PauseControl},
                    {StepForwardCommand, StepForwardControl},
                    {StepBackCommand, StepBackControl},
                    {PaceCommand, PaceControl},
                    {SaveCommand, SaveControl}};

} // namespace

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

bool TakeCommandKey(Command Does) {
    for (const KeyBinding& B : KeyBindings)
        if (B.Does == Does && B.Placed == 0 && TakeKey(B.Code)) return true;
    return false;
}

std::string PlacedKeyLetters() {
    std::string Letters;
    for (const KeyBinding& B : KeyBindings)
        if (B.Placed != 0) Letters += B.Placed;
    return Letters;
}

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
