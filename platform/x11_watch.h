// The window's life as the X server sees it, when SDL runs on X11.
#pragma once

#include <SDL.h>

// After the window is made: X errors no longer end the process with Xlib's dump; a lost display
// connection ends it with one line and exit 1. Does nothing on another window system.
void WatchWindowSystem(SDL_Window* Watched);
// True once another client has destroyed the window (seen in Event or in an X error since).
bool WindowWasDestroyed(const SDL_Event& Event);
