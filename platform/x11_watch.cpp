#include "platform/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Every variable of the watch, so that watching a new window renews them all.
struct WatchState {
    Display* WatchedDisplay = nullptr;
    unsigned long WatchedWindow = 0;
    bool WindowGone = false;
    bool ErrorReported = false;
};

WatchState State;
Display*& WatchedDisplay = State.WatchedDisplay;
unsigned long& WatchedWindow = State.WatchedWindow;
bool& WindowGone = State.WindowGone;
bool& ErrorReported = State.ErrorReported;

// Errors about the window after another client destroyed it mean it is gone; other errors are
// not fatal to the picture, so they are said once and the window goes on.
int OnXError(Display*, XErrorEvent* Error) {
    if ((Error->error_code == BadWindow || Error->error_code == BadDrawable) &&
        Error->resourceid == WatchedWindow) {
        WindowGone = true;
    } else if (!ErrorReported) {
        ErrorReported = true;
        std::fprintf(stderr, "Graphics warning: X error %d (request %d) ignored\n",
                     Error->error_code, Error->request_code);
    }
    return 0;
}

// Xlib ends the process once this returns; the one line is said first.
int OnXIoError(Display*) {
    std::fputs("Graphics error: the connection to the display was lost\n", stderr);
    std::fflush(stderr);
    _exit(1);
}

} // namespace

void WatchWindowSystem(SDL_Window* Watched) {
    State = WatchState{};
    SDL_SysWMinfo Info;
    SDL_VERSION(&Info.version);
    if (!SDL_GetWindowWMInfo(Watched, &Info) || Info.subsystem != SDL_SYSWM_X11) return;
    WatchedDisplay = Info.info.x11.display;
    WatchedWindow = Info.info.x11.window;
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIoError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NameWindowSystem(const std::string& Title) {
    if (!WatchedDisplay || WindowGone) return;
    char* Names[] = {const_cast<char*>(Title.c_str())};
    XTextProperty Name;
    if (Xutf8TextListToTextProperty(WatchedDisplay, Names, 1, XStdICCTextStyle, &Name) != Success)
        return;
    XSetWMName(WatchedDisplay, WatchedWindow, &Name);
    XFree(Name.value);
    XFlush(WatchedDisplay);
}

bool WindowWasDestroyed(const SDL_Event& Event) {
    if (Event.type == SDL_SYSWMEVENT && Event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& X = Event.syswm.msg->msg.x11.event;
        if (X.type == DestroyNotify && X.xdestroywindow.window == WatchedWindow) WindowGone = true;
    }
    return WindowGone;
}
