#include "platform/window.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "platform/x11_watch.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every variable of the window's life and pacing, so that binding the window renews them all.
struct WindowState {
    SDL_Window* Window = nullptr;
    std::string Title;
    // Why the window could not be opened.
    std::string OpenFailure = "graphics were not opened";
    WindowFailure Failure;
    // A notice stands in the title until then (0: none does).
    double NoticeEnds = 0;
    double PresentInterval = 1.0 / 60;
    double NextPresent = 0;
    // Presents made while pacing a race, for scripts/perf.sh (BRACHISTOCHRONE_COUNT_PRESENTS).
    long PacedPresents = 0;
    double FirstPacedPresent = 0, LastPacedPresent = 0;
};

WindowState State;

} // namespace

SDL_Window*& Window = State.Window;

namespace {

std::string& Title = State.Title;
std::string& OpenFailure = State.OpenFailure;
double& NoticeEnds = State.NoticeEnds;
double& PresentInterval = State.PresentInterval;
double& NextPresent = State.NextPresent;

constexpr double NoticeSeconds = 6;

double WindowClock() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(Now).count();
}

// The desktop icon on the window (_NET_WM_ICON on X11), for task bars and window switchers.
void ShowIcon() {
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Image, WindowIconPng, WindowIconPngSize)) return;
    Image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> Pixels(PNG_IMAGE_SIZE(Image));
    if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr)) {
        png_image_free(&Image);
        return;
    }
    const int Width = static_cast<int>(Image.width), Height = static_cast<int>(Image.height);
    SDL_Surface* Icon = SDL_CreateRGBSurfaceWithFormatFrom(Pixels.data(), Width, Height, 32,
                                                           Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!Icon) return;
    SDL_SetWindowIcon(Window, Icon);
    SDL_FreeSurface(Icon);
}

void HandleEvent(const SDL_Event& Event) {
    // Another client destroying the window is the same as closing it.
    if (WindowWasDestroyed(Event)) EndProgram(0);
    switch (Event.type) {
    case SDL_QUIT:
        EndProgram(0);
    case SDL_WINDOWEVENT:
        FitToArrivedFrame();
        if (Event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            PresentWhole();
        TranslateInput(Event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        RenewTexture();
        break;
    case SDL_RENDER_TARGETS_RESET:
        PresentWhole();
        break;
    default:
        TranslateInput(Event);
        break;
    }
}

void EndNoticeWhenDue() {
    if (NoticeEnds == 0 || WindowClock() < NoticeEnds) return;
    NoticeEnds = 0;
    if (!Window) return;
    SDL_SetWindowTitle(Window, Title.c_str());
    NameWindowSystem(Title);
}

void PumpEvents() {
    SDL_Event Event;
    while (SDL_PollEvent(&Event)) HandleEvent(Event);
    EndNoticeWhenDue();
}

// Handles window events until Time on the clock.
void WaitUntil(double Time) {
    for (;;) {
        PumpEvents();
        const double Left = Time - WindowClock();
        if (Left <= 0) return;
        SDL_Event Event;
        if (SDL_WaitEventTimeout(&Event, static_cast<int>(std::ceil(Left * 1000))))
            HandleEvent(Event);
    }
}

void DestroyWindow() {
    StopPresenting();
    if (Window) SDL_DestroyWindow(Window);
    Window = nullptr;
    SDL_Quit();
}

bool Fail(std::string& Reason) {
    Reason = SDL_GetError();
    if (Reason.empty()) Reason = "the window could not be opened";
    OpenFailure = Reason;
    State.Failure = {WindowFailedFault, Reason};
    DestroyWindow();
    return false;
}

// SDL's video drivers that show a window to someone: without a display SDL would otherwise settle
// on an invisible one and wait for keys forever. SDL_VIDEODRIVER in the environment still wins.
std::string VisibleVideoDrivers() {
    std::string Drivers;
    for (int I = 0; I < SDL_GetNumVideoDrivers(); ++I) {
        const std::string Name = SDL_GetVideoDriver(I);
        if (Name == "offscreen" || Name == "dummy" || Name == "evdev") continue;
        // Without a runtime directory the Wayland client library only prints an error.
        if (Name == "wayland" && !std::getenv("XDG_RUNTIME_DIR")) continue;
        Drivers += (Drivers.empty() ? "" : ",") + Name;
    }
    return Drivers;
}

bool WindowOpen(std::string& Reason) {
    // Ctrl+C in the terminal stops the program at once, as for any other command.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window surface in plain memory, not a GPU texture behind it: a software OpenGL costs far
    // more than the few changed pixels it would carry. SDL_FRAMEBUFFER_ACCELERATION=1 still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Each pointer speaks once: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleVideoDrivers().c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // SDL's own message after a failed start names no cause.
        const char* X11 = std::getenv("DISPLAY");
        const char* Wayland = std::getenv("WAYLAND_DISPLAY");
        if (X11 && *X11) {
            State.Failure = {XDisplayFault, X11};
            Reason = std::string("cannot open a window on display ") + X11;
        } else if (Wayland && *Wayland) {
            State.Failure = {WaylandDisplayFault, Wayland};
            Reason = std::string("cannot open a window on Wayland display ") + Wayland;
        } else {
            State.Failure = {NoDisplayFault, ""};
            Reason = "no display to open a window on (DISPLAY is not set)";
        }
        OpenFailure = Reason;
        SDL_Quit();
        return false;
    }
    const SDL_Rect Fitted = NewWindowGeometry();
    Window = SDL_CreateWindow(Title.c_str(), Fitted.x, Fitted.y, Fitted.w, Fitted.h,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!Window) return Fail(Reason);
    WatchWindowSystem(Window);
    NameWindowSystem(Title);
    ShowIcon();
    SDL_SetWindowMinimumSize(Window, ScreenWidth / 2, MaxScreenHeight / 2);
    if (!StartPresenting()) return Fail(Reason);
    SDL_DisplayMode Mode;
    const int Refresh = SDL_GetWindowDisplayMode(Window, &Mode) == 0 ? Mode.refresh_rate : 0;
    PresentInterval = 1.0 / (Refresh > 0 ? std::clamp(Refresh, 50, 360) : 60);
    ResetInput();
    Present();
    SDL_ShowWindow(Window);
    SDL_ShowCursor(SDL_ENABLE);
    FitShownWindow();
    SDL_StartTextInput();
    return true;
}

// One line for the race just paced, if any.
void ReportPacedPresents() {
#ifdef BRACHISTOCHRONE_COUNT_PRESENTS
    if (State.PacedPresents == 0) return;
    std::fprintf(stderr, "race presents: frames=%ld seconds=%.3f refresh_hz=%.3f\n",
                 State.PacedPresents, State.LastPacedPresent - State.FirstPacedPresent,
                 1 / PresentInterval);
    State.PacedPresents = 0;
#endif
}

// Graphics close only as the program ends: the window goes with the process. Taking it down
// through SDL first can end the program with exit code 1 instead, on an X error about a wake-up
// message SDL sends to the window just destroyed (seen under openbox after full screen).
void WindowClose() {
    ReportPacedPresents();
}

// Handles the next window event, waiting for it; with a notice in the title, only until the
// notice is due to go.
void WaitForEvent() {
    SDL_Event Event;
    if (NoticeEnds > 0) {
        const double Left = std::max(NoticeEnds - WindowClock(), 0.001);
        if (SDL_WaitEventTimeout(&Event, static_cast<int>(std::ceil(Left * 1000))))
            HandleEvent(Event);
        EndNoticeWhenDue();
    } else if (SDL_WaitEvent(&Event)) {
        HandleEvent(Event);
    } else {
        SDL_Delay(10);
    }
}

InputEvent WindowReadInput() {
    if (!Window) {
        std::fprintf(stderr, "brachistochrone: no window to read keys from: %s\n",
                     OpenFailure.c_str());
        EndProgram(1);
    }
    ReportPacedPresents();
    PumpEvents();
    if (InputQueue.empty()) Present();
    while (InputQueue.empty()) WaitForEvent();
    const InputEvent Event = InputQueue.front();
    InputQueue.pop_front();
    EndAwaitingFrame();
    return Event;
}

bool WindowOldest(InputEvent& Event) {
    PumpEvents();
    return OldestQueued(Event);
}

// A race that stands shows what changed and sleeps until the window has an event.
void WindowAwait() {
    if (!Window) return;
    Present();
    WaitForEvent();
    PumpEvents();
}

bool WindowTakeKey(int Code) {
    PumpEvents();
    return TakeQueuedKey(Code);
}

bool WindowTakePress(const ScreenArea& Area, InputEvent& Press) {
    PumpEvents();
    return TakeQueuedPress(Area, Press);
}

// Shows the frame at the next display refresh, then returns at Due or at the refresh after that,
// whichever is later; input that arrives meanwhile is kept for ReadInput.
void WindowPace(double Due) {
    if (!Window) return;
    WaitUntil(NextPresent);
    Present();
    const double Now = WindowClock();
#ifdef BRACHISTOCHRONE_COUNT_PRESENTS
    if (State.PacedPresents++ == 0) State.FirstPacedPresent = Now;
    State.LastPacedPresent = Now;
#endif
    NextPresent =
        NextPresent + PresentInterval > Now ? NextPresent + PresentInterval : Now + PresentInterval;
    WaitUntil(std::max(Due, NextPresent));
}

void WindowRacing(bool Running, const std::vector<int>& Repeating) {
    DropKeyRepeats = Running;
    RepeatedKeys = Repeating;
}

void WindowKeepMoves(bool Keep) {
    KeepPointerMoves = Keep;
}

void WindowExit(int Code) {
    std::exit(Code);
}

void WindowNotify(const std::string& Text) {
    if (!Window) return;
    SDL_SetWindowTitle(Window, Text.c_str());
    NameWindowSystem(Text);
    NoticeEnds = WindowClock() + NoticeSeconds;
}

} // namespace

const WindowFailure& WindowOpenFailure() {
    return State.Failure;
}

void BindWindowDevice(const std::string& WindowTitle) {
    State = WindowState{};
    Title = WindowTitle;
    GraphDevice Device = ScreenDevice(MaxScreenHeight);
    Device.Open = WindowOpen;
    Device.Close = WindowClose;
    Device.ReadInput = WindowReadInput;
    Device.TakeKey = WindowTakeKey;
    Device.TakePress = WindowTakePress;
    Device.Oldest = WindowOldest;
    Device.Await = WindowAwait;
    Device.Racing = WindowRacing;
    Device.KeepMoves = WindowKeepMoves;
    Device.Clock = WindowClock;
    Device.Pace = WindowPace;
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = WindowExit;
    Host.SavePicture = SaveScreenPicture;
    Host.Notify = WindowNotify;
    BindHost(Host);
}
