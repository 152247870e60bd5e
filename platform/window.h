// The parts of the SDL window, within the platform: its life and pacing (window.cpp), its place on
// the display (window_frame.cpp), presenting the framebuffer in it (window_present.cpp) and turning
// its events into input (window_input.cpp).
#pragma once

#include "graph/device.h"
#include "platform/window_layout.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The window's life: null until it is open.
extern SDL_Window*& Window;
// The desktop icon's PNG file, built in (made from packaging/brachistochrone.png).
extern const std::uint8_t WindowIconPng[];
extern const std::size_t WindowIconPngSize;

// Its place. A new window: the screen at its largest whole scale on the first display.
SDL_Rect NewWindowGeometry();
// Once the window is shown: windowed, and fitted to the window manager's frame, now or, when the
// frame comes later, at the first window event after it (FitToArrivedFrame) until it is typed at
// (EndAwaitingFrame).
void FitShownWindow();
void FitToArrivedFrame();
void EndAwaitingFrame();
// Full screen on or off, by whatever means the display has.
void ToggleFullScreen();

// Presenting. Where the screen stands in the window, as the last present found its size.
extern PictureLayout& Layout;
// Before the first present to a new window: a renderer where the window has no surface of 32-bit
// pixels; false with SDL's error when none can be made.
bool StartPresenting();
void StopPresenting();
// Shows what changed since the last present, or the whole window when that is due.
void Present();
// Shows the whole window: it was exposed, resized or changed to or from full screen.
void PresentWhole();
// After the renderer lost its device: a new texture, shown whole.
void RenewTexture();

// Input not yet read, oldest first: key codes and pointer events.
extern std::deque<InputEvent>& InputQueue;
// While a race runs: the auto-repeats of a held key, and the text they type, are not queued, but
// those of a key that delivers one of the codes RepeatedKeys holds.
extern bool& DropKeyRepeats;
extern std::vector<int>& RepeatedKeys;
// While a path is drawn by the pointer every move is queued; else a move waiting behind a move
// replaces it.
extern bool& KeepPointerMoves;
// An empty queue and no key or pointer half delivered, for a new window.
void ResetInput();
// Keys, text, mouse and fingers into InputQueue; other events are left alone.
void TranslateInput(const SDL_Event& Event);
// Removes the first queued key Code that is not the second half of an extended key; true when
// there was one.
bool TakeQueuedKey(int Code);
// Removes the oldest queued pointer press when it lies within Area; true with it in Press.
bool TakeQueuedPress(const ScreenArea& Area, InputEvent& Press);
// The oldest queued key or press, left queued; false when there is none.
bool OldestQueued(InputEvent& Event);
