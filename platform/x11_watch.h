// The window's life as the X server sees it, when SDL runs on X11.
#pragma once

#include <SDL.h>

#include <string>

// After the window is made: X errors no longer end the process with Xlib's dump; a lost display
// connection ends it with one line and exit 1. Does nothing on another window system.
void WatchWindowSystem(SDL_Window* Watched);
// True once another client has destroyed the window (seen in Event or in an X error since).
bool WindowWasDestroyed(const SDL_Event& Event);
// WM_NAME as Title (UTF-8), in Latin-1 or compound text as the property holds it: SDL puts the
// UTF-8 bytes there as if they were Latin-1. Does nothing on another window system.
void NameWindowSystem(const std::string& Title);
