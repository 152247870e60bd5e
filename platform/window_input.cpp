#include "graph/device.h"
#include "graph/graph.h"
#include "platform/platform.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every variable of the window's input, so that ResetInput renews them all.
struct InputState {
    std::deque<InputEvent> InputQueue;
    bool DropKeyRepeats = false;
    std::vector<int> RepeatedKeys;
    bool KeepPointerMoves = false;
    // The last key event was a repeat that was dropped: the text it types goes too.
    bool DroppedRepeat = false;
    // A keypad digit already delivered from its key event, whose text event (NumLock on) is
    // dropped.
    char DeliveredKeypadDigit = 0;
    // A letter key that acts by its place was delivered from its key event: the text it types in
    // any layout is dropped.
    bool DeliveredPlacedKey = false;
    // The pointer that is down: the left mouse button or one finger; others are ignored meanwhile.
    bool PointerDown = false;
    bool PointerIsFinger = false;
    SDL_FingerID HeldFinger = 0;
    // Where the pointer that is down was last queued, for a release the window never sees.
    int LastX = 0, LastY = 0;
};

InputState State;

} // namespace

std::deque<InputEvent>& InputQueue = State.InputQueue;
bool& KeepPointerMoves = State.KeepPointerMoves;
bool& DropKeyRepeats = State.DropKeyRepeats;
std::vector<int>& RepeatedKeys = State.RepeatedKeys;

namespace {

bool& DroppedRepeat = State.DroppedRepeat;
char& DeliveredKeypadDigit = State.DeliveredKeypadDigit;
bool& DeliveredPlacedKey = State.DeliveredPlacedKey;
bool& PointerDown = State.PointerDown;
bool& PointerIsFinger = State.PointerIsFinger;
SDL_FingerID& HeldFinger = State.HeldFinger;
int& LastX = State.LastX;
int& LastY = State.LastY;

void PushKey(int Code) {
    InputQueue.push_back(KeyEvent(Code));
}

// The letter of a key that acts by its place on the keyboard, so that it works in a Russian
// layout too, or 0: SDL's scan codes of the letter keys run from A to Z.
char PlacedLetter(SDL_Scancode Scan) {
    if (Scan < SDL_SCANCODE_A || Scan > SDL_SCANCODE_Z) return 0;
    const char Letter = static_cast<char>('a' + (Scan - SDL_SCANCODE_A));
    return IsPlacedLetter(Letter) ? Letter : '\0';
}

int KeypadDigit(SDL_Scancode Code) {
    switch (Code) {
    case SDL_SCANCODE_KP_0:
        return '0';
    case SDL_SCANCODE_KP_1:
        return '1';
    case SDL_SCANCODE_KP_2:
        return '2';
    case SDL_SCANCODE_KP_3:
        return '3';
    case SDL_SCANCODE_KP_4:
        return '4';
    case SDL_SCANCODE_KP_5:
        return '5';
    case SDL_SCANCODE_KP_6:
        return '6';
    case SDL_SCANCODE_KP_7:
        return '7';
    case SDL_SCANCODE_KP_8:
        return '8';
    case SDL_SCANCODE_KP_9:
        return '9';
    default:
        return 0;
    }
}

// The codes a key event delivers by itself, by the key's place, into Codes (at most two: an
// extended key); none for a key whose character comes as text, and for F11, which is full screen.
int KeyCodes(const SDL_Keysym& Key, int (&Codes)[2]) {
    if (const char Letter = PlacedLetter(Key.scancode);
        Letter != 0 && (Key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
        Codes[0] = static_cast<unsigned char>(Letter);
        return 1;
    }
    // The keypad by its physical keys: with NumLock off SDL may report them as arrows.
    if (const int Digit = KeypadDigit(Key.scancode)) {
        Codes[0] = Digit;
        return 1;
    }
    if (Key.scancode == SDL_SCANCODE_F11) return 0;
    for (std::size_t I = 0; I < NamedKeyCount; ++I) {
        const NamedKey& Named = NamedKeys[I];
        if (Named.Place == 0 || Named.Place != Key.scancode) continue;
        if (!Named.Extended) {
            Codes[0] = Named.Code;
            return 1;
        }
        Codes[0] = KeyExtended;
        Codes[1] = Named.Code;
        return 2;
    }
    return 0;
}

bool RepeatsWhileRacing(const int (&Codes)[2], int Count) {
    return Count == 1 &&
           std::find(RepeatedKeys.begin(), RepeatedKeys.end(), Codes[0]) != RepeatedKeys.end();
}

// Keys that type no text, by their place; printable characters come from their text events.
void HandleKeyDown(const SDL_Keysym& Key, bool Repeat) {
    DeliveredKeypadDigit = 0;
    DeliveredPlacedKey = false;
    int Codes[2] = {};
    const int Count = KeyCodes(Key, Codes);
    DroppedRepeat = Repeat && DropKeyRepeats && !RepeatsWhileRacing(Codes, Count);
    if (DroppedRepeat) return;
    if (Key.scancode == SDL_SCANCODE_F11) {
        if (!Repeat) ToggleFullScreen();
        return;
    }
    for (int I = 0; I < Count; ++I) PushKey(Codes[I]);
    DeliveredPlacedKey = Count == 1 && PlacedLetter(Key.scancode) != 0;
    if (Count == 1) DeliveredKeypadDigit = static_cast<char>(KeypadDigit(Key.scancode));
}

// UTF-8 text as code page 866 codes; a character outside the code page gives nothing.
void HandleText(const char* Text) {
    const std::string Utf8 = Text;
    if (DroppedRepeat) {
        DroppedRepeat = false;
        return;
    }
    if (DeliveredPlacedKey) {
        DeliveredPlacedKey = false;
        return;
    }
    if (DeliveredKeypadDigit && Utf8.size() == 1 && Utf8[0] == DeliveredKeypadDigit) {
        DeliveredKeypadDigit = 0;
        return;
    }
    DeliveredKeypadDigit = 0;
    for (std::size_t I = 0; I < Utf8.size();) {
        unsigned Point = 0;
        if (!NextUtf8(Utf8, I, Point)) continue;
        const int Code = Cp866Code(Point);
        if (Code < 32 || Code == 127) continue;
        PushKey(Code);
    }
}

// A pointer position as SDL reports it to this window, as a framebuffer pixel held to the screen:
// mouse positions arrive in window pixels, fingers as fractions of the window. False in the black
// border around the picture.
bool FramePixel(float X, float Y, bool Fraction, int& Px, int& Py) {
    const float Wx = Fraction ? X * static_cast<float>(Layout.WindowWidth) : X;
    const float Wy = Fraction ? Y * static_cast<float>(Layout.WindowHeight) : Y;
    const int Rows = ScreenHeight() > 0 ? ScreenHeight() : MaxScreenHeight;
    return WindowToScreen(Layout, static_cast<int>(std::floor(Wx)),
                          static_cast<int>(std::floor(Wy)), Rows, Px, Py);
}

// Mouse and finger alike: a press, a drag or a release of the pointer that is down. A press
// beside the picture is not queued and leaves the pointer up; false then.
bool PushPointer(int Kind, float X, float Y, bool Fraction) {
    InputEvent Event{Kind, 0, 0, 0};
    if (!FramePixel(X, Y, Fraction, Event.X, Event.Y) && Kind == PointerPress) return false;
    LastX = Event.X;
    LastY = Event.Y;
    // A drag only needs its latest place: a move waiting behind a move replaces it.
    if (Kind == PointerMove && !State.KeepPointerMoves && !InputQueue.empty() &&
        InputQueue.back().Kind == PointerMove)
        InputQueue.back() = Event;
    else
        InputQueue.push_back(Event);
    return true;
}

void HandlePointer(const SDL_Event& Event) {
    switch (Event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (Event.button.which == SDL_TOUCH_MOUSEID || Event.button.button != SDL_BUTTON_LEFT ||
            PointerDown)
            break;
        PointerDown = PushPointer(PointerPress, static_cast<float>(Event.button.x),
                                  static_cast<float>(Event.button.y), false);
        PointerIsFinger = false;
        break;
    case SDL_MOUSEMOTION:
        if (Event.motion.which == SDL_TOUCH_MOUSEID || !PointerDown || PointerIsFinger) break;
        // A release that went elsewhere (the window lost the mouse meanwhile) ends the drag here.
        PointerDown = (Event.motion.state & SDL_BUTTON_LMASK) != 0;
        PushPointer(PointerDown ? PointerMove : PointerRelease, static_cast<float>(Event.motion.x),
                    static_cast<float>(Event.motion.y), false);
        break;
    case SDL_MOUSEBUTTONUP:
        if (Event.button.which == SDL_TOUCH_MOUSEID || Event.button.button != SDL_BUTTON_LEFT ||
            !PointerDown || PointerIsFinger)
            break;
        PointerDown = false;
        PushPointer(PointerRelease, static_cast<float>(Event.button.x),
                    static_cast<float>(Event.button.y), false);
        break;
    case SDL_FINGERDOWN:
        if (PointerDown || Event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        PointerDown = PushPointer(PointerPress, Event.tfinger.x, Event.tfinger.y, true);
        PointerIsFinger = true;
        HeldFinger = Event.tfinger.fingerId;
        break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (!PointerDown || !PointerIsFinger || Event.tfinger.fingerId != HeldFinger) break;
        PointerDown = Event.type == SDL_FINGERMOTION;
        PushPointer(PointerDown ? PointerMove : PointerRelease, Event.tfinger.x, Event.tfinger.y,
                    true);
        break;
    default:
        break;
    }
}

// A window that loses the focus or is hidden or minimised may never see the button's release,
// nor one that loses the pointer with the mouse button up: the drag ends there as a release at
// its last place. The mouse held outside a window that captured it still drags.
void HandleWindowEvent(const SDL_WindowEvent& Event) {
    if (!PointerDown) return;
    switch (Event.event) {
    case SDL_WINDOWEVENT_LEAVE:
        if (PointerIsFinger || (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0)
            return;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        break;
    default:
        return;
    }
    PointerDown = false;
    InputQueue.push_back({PointerRelease, 0, LastX, LastY});
}

} // namespace

void ResetInput() {
    State = InputState{};
}

void TranslateInput(const SDL_Event& Event) {
    switch (Event.type) {
    case SDL_KEYDOWN:
        HandleKeyDown(Event.key.keysym, Event.key.repeat != 0);
        break;
    case SDL_TEXTINPUT:
        HandleText(Event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(Event.window);
        break;
    default:
        HandlePointer(Event);
        break;
    }
}

bool TakeQueuedKey(int Code) {
    for (auto I = InputQueue.begin(); I != InputQueue.end(); ++I) {
        if (I->Kind != KeyInput || I->Code != Code) continue;
        // The code of an extended key's second half is not the key asked for.
        if (I != InputQueue.begin() && std::prev(I)->Kind == KeyInput &&
            std::prev(I)->Code == KeyExtended)
            continue;
        InputQueue.erase(I);
        return true;
    }
    return false;
}

bool OldestQueued(InputEvent& Event) {
    for (const InputEvent& Queued : InputQueue)
        if (Queued.Kind == KeyInput || Queued.Kind == PointerPress) {
            Event = Queued;
            return true;
        }
    return false;
}

bool TakeQueuedPress(const ScreenArea& Area, InputEvent& Press) {
    for (auto I = InputQueue.begin(); I != InputQueue.end(); ++I) {
        if (I->Kind != PointerPress) continue;
        if (!InArea(Area, I->X, I->Y)) return false;
        Press = *I;
        InputQueue.erase(I);
        return true;
    }
    return false;
}
