// The window's events as input, without a display: held keys while a race runs, and presses in
// the black border around the picture.
#include "graph/device.h"
#include "platform/platform.h"
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

SDL_Event Key(SDL_Keycode Sym, SDL_Scancode Scan, bool Repeat) {
    SDL_Event Event{};
    Event.type = SDL_KEYDOWN;
    Event.key.keysym.sym = Sym;
    Event.key.keysym.scancode = Scan;
    Event.key.repeat = Repeat ? 1 : 0;
    return Event;
}

SDL_Event Text(const char* Typed) {
    SDL_Event Event{};
    Event.type = SDL_TEXTINPUT;
    std::strncpy(Event.text.text, Typed, sizeof Event.text.text - 1);
    return Event;
}

SDL_Event Mouse(Uint32 Type, int X, int Y) {
    SDL_Event Event{};
    Event.type = Type;
    if (Type == SDL_MOUSEMOTION) {
        Event.motion.x = X;
        Event.motion.y = Y;
        Event.motion.state = SDL_BUTTON_LMASK;
    } else {
        Event.button.button = SDL_BUTTON_LEFT;
        Event.button.x = X;
        Event.button.y = Y;
    }
    return Event;
}

SDL_Event Finger(Uint32 Type, float X, float Y) {
    SDL_Event Event{};
    Event.type = Type;
    Event.tfinger.touchId = 1;
    Event.tfinger.fingerId = 7;
    Event.tfinger.x = X;
    Event.tfinger.y = Y;
    return Event;
}

std::vector<int> QueuedCodes() {
    std::vector<int> Codes;
    Codes.reserve(InputQueue.size());
    for (const InputEvent& E : InputQueue) Codes.push_back(E.Kind == KeyInput ? E.Code : -1);
    return Codes;
}

const SDL_Event Enter = Key(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
const SDL_Event EnterHeld = Key(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
const SDL_Event Six = Key(SDLK_6, SDL_SCANCODE_6, false);
const SDL_Event SixHeld = Key(SDLK_6, SDL_SCANCODE_6, true);
const SDL_Event Four = Key(SDLK_4, SDL_SCANCODE_4, false);
const SDL_Event RightHeld = Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT, true);
const SDL_Event PaceHeld = Key(SDLK_s, SDL_SCANCODE_S, true);
const SDL_Event PadHeld = Key(SDLK_KP_8, SDL_SCANCODE_KP_8, true);
const SDL_Event StepHeld = Key(SDLK_l, SDL_SCANCODE_L, true);
const SDL_Event BackHeld = Key(SDLK_j, SDL_SCANCODE_J, true);
const SDL_Event PauseHeld = Key(SDLK_k, SDL_SCANCODE_K, true);

// While a race stands only the keys it steps by repeat, whatever the layout types on them.
TEST(WindowInput, AHeldKeyRepeatsIntoTheQueueOnlyWhileNoRaceRuns) {
    struct Case {
        const char* What;
        bool Racing;
        std::vector<SDL_Event> Events;
        std::vector<int> Codes;
        std::vector<int> Repeating = {};
    };
    const Case Cases[] = {
        {"Enter held through a race", true, {Enter, EnterHeld, EnterHeld}, {KeyEnter}},
        {"a digit held, with the text each repeat types",
         true,
         {Six, Text("6"), SixHeld, Text("6"), SixHeld, Text("6")},
         {'6'}},
        {"an arrow, the pace key and a keypad digit held",
         true,
         {RightHeld, PaceHeld, PadHeld, Text("8")},
         {}},
        {"a real press after a dropped repeat keeps its text",
         true,
         {SixHeld, Text("6"), Four, Text("4"), EnterHeld, Four, Text("4")},
         {'4', '4'}},
        {"a race stands: the steps repeat, the pause, the pace, Enter and the arrows do not",
         true,
         {StepHeld, Text("д"), StepHeld, BackHeld, PauseHeld, PaceHeld, EnterHeld, RightHeld,
          SixHeld, Text("6")},
         {'l', 'l', 'j'},
         {'l', 'j'}},
        {"held while no race runs: B moves on",
         false,
         {RightHeld, RightHeld, SixHeld, Text("6")},
         {KeyExtended, KeyRight, KeyExtended, KeyRight, '6'}},
    };
    SetPlacedLetters("jkls");
    for (const Case& C : Cases) {
        ResetInput();
        DropKeyRepeats = C.Racing;
        RepeatedKeys = C.Repeating;
        for (const SDL_Event& E : C.Events) TranslateInput(E);
        EXPECT_EQ(QueuedCodes(), C.Codes) << C.What;
    }
    SetPlacedLetters("");
    ResetInput();
}

// Whatever symbol the layout gives them. The space bar and the keys outside the table give nothing
// by their key events: what they type comes as text.
TEST(WindowInput, KeysThatTypeNoTextActByTheirPlace) {
    const std::pair<SDL_Scancode, const char*> Cases[] = {
        {SDL_SCANCODE_UP, "Up"},
        {SDL_SCANCODE_DOWN, "Down"},
        {SDL_SCANCODE_LEFT, "Left"},
        {SDL_SCANCODE_RIGHT, "Right"},
        {SDL_SCANCODE_RETURN, "Enter"},
        {SDL_SCANCODE_KP_ENTER, "Enter"},
        {SDL_SCANCODE_TAB, "Tab"},
        {SDL_SCANCODE_ESCAPE, "Esc"},
        {SDL_SCANCODE_BACKSPACE, "Backspace"},
        {SDL_SCANCODE_HOME, "Home"},
        {SDL_SCANCODE_END, "End"},
        {SDL_SCANCODE_PAGEUP, "PgUp"},
        {SDL_SCANCODE_PAGEDOWN, "PgDn"},
        {SDL_SCANCODE_INSERT, "Ins"},
        {SDL_SCANCODE_DELETE, "Del"},
        {SDL_SCANCODE_F1, "F1"},
        {SDL_SCANCODE_F5, "F5"},
        {SDL_SCANCODE_F10, "F10"},
        {SDL_SCANCODE_F12, "F12"},
        {SDL_SCANCODE_SPACE, ""},
        {SDL_SCANCODE_UNKNOWN, ""},
        {SDL_SCANCODE_KP_PERIOD, ""},
    };
    for (const auto& [Scan, Name] : Cases) {
        std::vector<InputEvent> Events;
        std::string Error;
        ASSERT_TRUE(ParseKeyScript(Name, Events, Error)) << Error;
        std::vector<int> Codes;
        Codes.reserve(Events.size());
        for (const InputEvent& E : Events) Codes.push_back(E.Code);
        ResetInput();
        TranslateInput(Key(SDLK_UNKNOWN, Scan, false));
        EXPECT_EQ(QueuedCodes(), Codes) << SDL_GetScancodeName(Scan);
    }
    ResetInput();
}

TEST(WindowInput, APressInTheBorderDoesNothingAndADragMayLeaveThePicture) {
    Layout = LayOut(900, 480); // the screen at x = 130, bars 130 wide either side
    ResetInput();
    // Level with the [Esc] legend, right of the picture and left of it; a finger too.
    for (const SDL_Event& E :
         {Mouse(SDL_MOUSEBUTTONDOWN, 860, 342), Mouse(SDL_MOUSEMOTION, 700, 342),
          Mouse(SDL_MOUSEBUTTONUP, 700, 342), Mouse(SDL_MOUSEBUTTONDOWN, 129, 342),
          Mouse(SDL_MOUSEBUTTONUP, 129, 342), Finger(SDL_FINGERDOWN, 0.05f, 0.5f),
          Finger(SDL_FINGERMOTION, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0.5f, 0.5f)})
        TranslateInput(E);
    EXPECT_TRUE(InputQueue.empty());
    // Pressed on the plot, dragged into the border and released there: held to the edge.
    for (const SDL_Event& E :
         {Mouse(SDL_MOUSEBUTTONDOWN, 430, 300), Mouse(SDL_MOUSEMOTION, 860, 300),
          Mouse(SDL_MOUSEBUTTONUP, 860, 300)})
        TranslateInput(E);
    ASSERT_EQ(InputQueue.size(), 3u);
    const int Kinds[] = {PointerPress, PointerMove, PointerRelease};
    const int Xs[] = {300, 639, 639};
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(InputQueue[static_cast<std::size_t>(I)].Kind, Kinds[I]);
        EXPECT_EQ(InputQueue[static_cast<std::size_t>(I)].X, Xs[I]);
        EXPECT_EQ(InputQueue[static_cast<std::size_t>(I)].Y, 300);
    }
    ResetInput();
    Layout = PictureLayout{};
}

SDL_Event WindowEvent(Uint8 What) {
    SDL_Event Event{};
    Event.type = SDL_WINDOWEVENT;
    Event.window.event = What;
    return Event;
}

// A window that loses the focus, or is hidden or minimised, may never see the release: the drag
// ends there at its last place, and the pointer SDL still believes held moves nothing. Losing the
// mouse ends a drag by the mouse (no button is down outside the test), not one by a finger.
TEST(WindowInput, ADragEndsWhereTheWindowLosesThePointerOrTheFocus) {
    Layout = LayOut(900, 480);
    struct Case {
        Uint8 What;
        bool ByFinger, Ends;
    };
    const Case Cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false, true}, {SDL_WINDOWEVENT_HIDDEN, false, true},
        {SDL_WINDOWEVENT_MINIMIZED, false, true},  {SDL_WINDOWEVENT_LEAVE, false, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, true, true},  {SDL_WINDOWEVENT_MINIMIZED, true, true},
        {SDL_WINDOWEVENT_LEAVE, true, false},      {SDL_WINDOWEVENT_MOVED, false, false},
        {SDL_WINDOWEVENT_EXPOSED, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.What) + (C.ByFinger ? " finger" : " mouse"));
        ResetInput();
        const std::vector<SDL_Event> Drag =
            C.ByFinger ? std::vector<SDL_Event>{Finger(SDL_FINGERDOWN, 0.5f, 0.5f),
                                                Finger(SDL_FINGERMOTION, 0.6f, 0.7f)}
                       : std::vector<SDL_Event>{Mouse(SDL_MOUSEBUTTONDOWN, 450, 240),
                                                Mouse(SDL_MOUSEMOTION, 540, 336)};
        for (const SDL_Event& E : Drag) TranslateInput(E);
        TranslateInput(WindowEvent(C.What));
        ASSERT_EQ(InputQueue.size(), C.Ends ? 3u : 2u);
        const InputEvent Moved = InputQueue[1];
        EXPECT_EQ(Moved.Kind, PointerMove);
        EXPECT_EQ(Moved.X, 410);
        EXPECT_EQ(Moved.Y, 336);
        if (!C.Ends) continue;
        const InputEvent Released = InputQueue[2];
        EXPECT_EQ(Released.Kind, PointerRelease);
        EXPECT_EQ(Released.X, Moved.X);
        EXPECT_EQ(Released.Y, Moved.Y);
        // Back in the window, SDL may still report the button held.
        TranslateInput(C.ByFinger ? Finger(SDL_FINGERMOTION, 0.2f, 0.2f)
                                  : Mouse(SDL_MOUSEMOTION, 300, 100));
        EXPECT_EQ(InputQueue.size(), 3u);
        TranslateInput(WindowEvent(C.What));
        EXPECT_EQ(InputQueue.size(), 3u);
    }
    ResetInput();
    Layout = PictureLayout{};
}

// Moves waiting behind a move are merged for a drag of B, which needs only its latest place, but
// every one is queued while a path is drawn by the pointer.
TEST(WindowInput, MovesMergeForADragButNotWhileAPathIsDrawn) {
    Layout = LayOut(640, 480);
    for (const bool Keep : {false, true}) {
        ResetInput();
        KeepPointerMoves = Keep;
        for (const SDL_Event& E :
             {Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), Mouse(SDL_MOUSEMOTION, 110, 120),
              Mouse(SDL_MOUSEMOTION, 130, 140), Mouse(SDL_MOUSEMOTION, 150, 160)})
            TranslateInput(E);
        ASSERT_EQ(InputQueue.size(), Keep ? 4u : 2u) << Keep;
        EXPECT_EQ(InputQueue.back().X, 150);
        if (Keep) {
            EXPECT_EQ(InputQueue[1].X, 110);
        }
    }
    ResetInput();
    EXPECT_FALSE(KeepPointerMoves);
    Layout = PictureLayout{};
}

} // namespace
