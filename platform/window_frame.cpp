#include "graph/graph.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Every variable of the window's place on the display, so that a shown window renews them all.
struct FrameState {
    // Full screen made by hand, without a window manager: the window as it was before.
    bool OwnFullScreen = false;
    SDL_Rect WindowedGeometry{};
    // Shown, but not yet framed by a window manager (there may be none), and not yet typed at.
    bool AwaitingFrame = false;
};

FrameState State;
bool& OwnFullScreen = State.OwnFullScreen;
SDL_Rect& WindowedGeometry = State.WindowedGeometry;
bool& AwaitingFrame = State.AwaitingFrame;

bool HasWindowManagerFrame() {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    return SDL_GetWindowBordersSize(Window, &Top, &Left, &Bottom, &Right) == 0 &&
           (Top != 0 || Left != 0 || Bottom != 0 || Right != 0);
}

// Where the screen at its largest whole scale fits display Display inside a frame of these borders.
SDL_Rect FittedGeometry(int Display, int Top, int Left, int Bottom, int Right) {
    SDL_Rect Usable;
    if (SDL_GetDisplayUsableBounds(Display, &Usable) != 0 &&
        SDL_GetDisplayBounds(Display, &Usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, MaxScreenHeight};
    const ScreenRect Fitted =
        FittedWindow({Usable.x, Usable.y, Usable.w, Usable.h}, Top, Left, Bottom, Right);
    return {Fitted.X, Fitted.Y, Fitted.Width, Fitted.Height};
}

// Once the window manager has framed the window, a scale too large for the frame is reduced; true
// when the frame is known. The frame may arrive after the window is shown.
bool RefitToFrame() {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    if (SDL_GetWindowBordersSize(Window, &Top, &Left, &Bottom, &Right) != 0) return false;
    if (Top == 0 && Left == 0 && Bottom == 0 && Right == 0) return false;
    const SDL_Rect Fitted =
        FittedGeometry(std::max(SDL_GetWindowDisplayIndex(Window), 0), Top, Left, Bottom, Right);
    int Width = 0, Height = 0;
    SDL_GetWindowSize(Window, &Width, &Height);
    if (Fitted.w >= Width) return true;
    SDL_SetWindowSize(Window, Fitted.w, Fitted.h);
    SDL_SetWindowPosition(Window, Fitted.x, Fitted.y);
    return true;
}

} // namespace

SDL_Rect NewWindowGeometry() {
    return FittedGeometry(0, 0, 0, 0, 0);
}

void FitShownWindow() {
    State = FrameState{};
    AwaitingFrame = !RefitToFrame();
}

void FitToArrivedFrame() {
    if (AwaitingFrame && RefitToFrame()) AwaitingFrame = false;
}

void EndAwaitingFrame() {
    AwaitingFrame = false;
}

// Without a window manager to ask, full screen is the window moved and sized over the display
// by hand; asking SDL would leave it believing in a size the window never got.
void ToggleFullScreen() {
    if (OwnFullScreen) {
        OwnFullScreen = false;
        SDL_SetWindowBordered(Window, SDL_TRUE);
        SDL_SetWindowSize(Window, WindowedGeometry.w, WindowedGeometry.h);
        SDL_SetWindowPosition(Window, WindowedGeometry.x, WindowedGeometry.y);
    } else if ((SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(Window, 0);
    } else if (HasWindowManagerFrame()) {
        SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect Display;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(Window), 0), &Display) != 0)
            return;
        SDL_GetWindowPosition(Window, &WindowedGeometry.x, &WindowedGeometry.y);
        SDL_GetWindowSize(Window, &WindowedGeometry.w, &WindowedGeometry.h);
        OwnFullScreen = true;
        SDL_SetWindowBordered(Window, SDL_FALSE);
        SDL_SetWindowPosition(Window, Display.x, Display.y);
        SDL_SetWindowSize(Window, Display.w, Display.h);
        SDL_RaiseWindow(Window);
    }
    PresentWhole();
}
