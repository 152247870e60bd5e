// The device behind the screen: where the framebuffer is shown, where key codes and pointer
// events come from, and the clock. A backend fills a GraphDevice and binds it before InitGraph;
// the program reaches the device only through the functions below.
#pragma once

#include <string>
#include <vector>

// Key codes as the device delivers them, one 8-bit code per key event. An extended key arrives as
// KeyExtended and then its scan code, so the letters H, P, K, M also read as the arrows.
constexpr int KeyExtended = 0;
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyEnter = 13;
constexpr int KeyEsc = 27;
constexpr int KeySpace = 32;
// Scan codes, after KeyExtended.
constexpr int KeyF1 = 59; // F1 to F10 are 59 to 68
constexpr int KeyHome = 71;
constexpr int KeyUp = 72;
constexpr int KeyPgUp = 73;
constexpr int KeyLeft = 75;
constexpr int KeyRight = 77;
constexpr int KeyEnd = 79;
constexpr int KeyDown = 80;
constexpr int KeyPgDn = 81;
constexpr int KeyIns = 82;
constexpr int KeyDel = 83;
constexpr int KeyF11 = 133;
constexpr int KeyF12 = 134;

// What the user did: a key code, or the pointer (mouse, pen or finger alike) pressed, dragged or
// released at framebuffer pixel (X, Y), or its press called off (a second finger on a tablet).
enum InputKind : int { KeyInput, PointerPress, PointerMove, PointerRelease, PointerCancel };

struct InputEvent {
    int Kind = KeyInput;
    int Code = 0; // the key code of a KeyInput
    int X = 0, Y = 0;
};

inline InputEvent KeyEvent(int Code) {
    return {KeyInput, Code, 0, 0};
}

// Framebuffer pixels from (Left, Top) to (Right, Bottom), corners included.
struct ScreenArea {
    int Left, Top, Right, Bottom;
};

inline bool InArea(const ScreenArea& Area, int X, int Y) {
    return X >= Area.Left && X <= Area.Right && Y >= Area.Top && Y <= Area.Bottom;
}

struct GraphDevice {
    int Driver = 0; // what DetectGraph reports
    int Mode = 0;
    int Height = 0; // screen rows for that mode
    // Makes the screen visible; false with a reason when it cannot.
    bool (*Open)(std::string& Reason) = nullptr;
    // Graphics are closed: the device shows or stores the last picture and lets go of the screen.
    void (*Close)() = nullptr;
    // Blocks until the device's queue of input holds a key code or pointer event and returns the
    // oldest; shows the screen while waiting.
    InputEvent (*ReadInput)() = nullptr;
    // Removes the first queued key Code, if any, without blocking; true when there was one. Other
    // input stays queued in its order.
    bool (*TakeKey)(int Code) = nullptr;
    // Removes the oldest queued pointer press, without blocking, when it lies within Area; true
    // with it in Press when there was one. Other input stays queued in its order.
    bool (*TakePress)(const ScreenArea& Area, InputEvent& Press) = nullptr;
    // The oldest queued key or pointer press, left queued (moves, releases and cancels are passed
    // over; of a typed input, its next event, whatever it is); false when none is queued.
    bool (*Oldest)(InputEvent& Event) = nullptr;
    // Shows the screen and returns once more input has come (of a typed input: at once).
    void (*Await)() = nullptr;
    // A race begins (true) or is over (false). Meanwhile the auto-repeats of a held key are not
    // queued, but those of the key codes in Repeating; a real press always is.
    void (*Racing)(bool Running, const std::vector<int>& Repeating) = nullptr;
    // A path is drawn by the pointer (true) or is done (false): meanwhile every pointer move is
    // queued, none merged into the next.
    void (*KeepMoves)(bool Keep) = nullptr;
    // The input is a script typed as it is read: nothing arrives while the program waits, and
    // Waiting says whether any of it is left.
    bool Typed = false;
    bool (*Waiting)() = nullptr;
    // Seconds on a monotonic clock.
    double (*Clock)() = nullptr;
    // The frame just drawn may be shown; returns no earlier than Due on the device's Clock.
    void (*Pace)(double Due) = nullptr;
};

// The adapter, mode and rows of a screen Height rows high (480 VGA, 350 EGA), its functions
// still to be filled in.
GraphDevice ScreenDevice(int Height);
void BindDevice(const GraphDevice& Device);
const GraphDevice& BoundDevice();

// The next key code or pointer event; without a device, Esc.
InputEvent ReadInput();
// See GraphDevice::TakeKey and TakePress; false without a device.
bool TakeKey(int Code);
bool TakePress(const ScreenArea& Area, InputEvent& Press);
// See GraphDevice::Oldest (false without a device) and Await (a display refresh's wait without
// one).
bool OldestInput(InputEvent& Event);
void WaitForInput();
// See GraphDevice::Typed and Waiting (InputPending); false without a device.
bool InputTyped();
bool InputPending();
// See GraphDevice::Racing and KeepMoves.
void MarkRace(bool Running, const std::vector<int>& Repeating = {});
void KeepEveryMove(bool Keep);
double ClockSeconds();
void PaceFrame(double Due);
