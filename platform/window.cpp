#include "graph/device.h"
#include "graph/graph.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>

static SDL_Window* Window = nullptr;
// Only where the window has no surface of its own: a renderer and its texture.
static SDL_Renderer* Renderer = nullptr;
static SDL_Texture* Texture = nullptr;
// Palette numbers in the pixel format of the surface or of the texture.
static Uint32 Colours[16];
static Uint32 Pixels[ScreenWidth * MaxScreenHeight];
// Input not yet read, oldest first.
static std::deque<InputEvent> Keys;
static double PresentInterval = 1.0 / 60;
static double NextPresent = 0;
// A keypad digit already delivered from its key event, whose text event (NumLock on) is dropped.
static char DeliveredKeypadDigit = 0;
// The S key was delivered as 's' from its key event: the text it types in any layout is dropped.
static bool DeliveredPaceKey = false;
static std::string Title;
// Why the window could not be opened.
static std::string OpenFailure = "graphics were not opened";

// Where the screen stands in the window: its first window column for each screen column (one
// more entry for the right end), and likewise for rows; the rest of the window is black.
struct PictureLayout {
    int WindowWidth = 0, WindowHeight = 0;
    int Column[ScreenWidth + 1] = {};
    int Row[MaxScreenHeight + 1] = {};
};
static PictureLayout Layout;
// The next present redraws the whole window: it was exposed, resized or is new.
static bool WholeWindowDue = true;
// Full screen made by hand, without a window manager: the window as it was before.
static bool OwnFullScreen = false;
static SDL_Rect WindowedGeometry;
// Shown, but not yet framed by a window manager (there may be none), and not yet typed at.
static bool AwaitingFrame = false;

// Counts presents made while pacing a race, for scripts/perf.sh.
#ifdef BRACHISTOCHRONE_COUNT_PRESENTS
static long PacedPresents = 0;
static double FirstPacedPresent = 0, LastPacedPresent = 0;
#endif

static double WindowClock() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(Now).count();
}

// A whole scale of the screen once twice its size fits, as large as fits; below that the screen
// is stretched to fill the window (a projector of 1024 x 768), keeping its proportions.
static void LayOut(int Width, int Height) {
    Layout.WindowWidth = Width;
    Layout.WindowHeight = Height;
    const int Whole = std::min(Width / ScreenWidth, Height / MaxScreenHeight);
    int ShownWidth, ShownHeight;
    if (Whole >= 2) {
        ShownWidth = ScreenWidth * Whole;
        ShownHeight = MaxScreenHeight * Whole;
    } else if (static_cast<long>(Width) * MaxScreenHeight <=
               static_cast<long>(Height) * ScreenWidth) {
        ShownWidth = Width;
        ShownHeight = static_cast<int>(static_cast<long>(Width) * MaxScreenHeight / ScreenWidth);
    } else {
        ShownHeight = Height;
        ShownWidth = static_cast<int>(static_cast<long>(Height) * ScreenWidth / MaxScreenHeight);
    }
    const int Left = (Width - ShownWidth) / 2, Top = (Height - ShownHeight) / 2;
    // Window pixel d shows screen pixel d * ScreenWidth / ShownWidth, rounded down.
    for (int X = 0; X <= ScreenWidth; ++X)
        Layout.Column[X] = Left + (X * ShownWidth + ScreenWidth - 1) / ScreenWidth;
    for (int Y = 0; Y <= MaxScreenHeight; ++Y)
        Layout.Row[Y] =
            Top + static_cast<int>((static_cast<long>(Y) * ShownHeight + MaxScreenHeight - 1) /
                                   MaxScreenHeight);
}

// The screen pixel shown at window pixel (X, Y); in the black border, the nearest one at the edge.
static void WindowToScreen(int X, int Y, int& ScreenX, int& ScreenY) {
    const int Rows = ScreenHeight() > 0 ? ScreenHeight() : MaxScreenHeight;
    const int* Column = std::upper_bound(Layout.Column, Layout.Column + ScreenWidth + 1, X);
    const int* Row = std::upper_bound(Layout.Row, Layout.Row + MaxScreenHeight + 1, Y);
    ScreenX = std::clamp(static_cast<int>(Column - Layout.Column) - 1, 0, ScreenWidth - 1);
    ScreenY = std::clamp(static_cast<int>(Row - Layout.Row) - 1, 0, Rows - 1);
}

// The window pixels that show screen rectangle Part.
static SDL_Rect WindowRect(const ScreenRect& Part) {
    const int Left = Layout.Column[Part.X], Top = Layout.Row[Part.Y];
    return {Left, Top, Layout.Column[Part.X + Part.Width] - Left,
            Layout.Row[Part.Y + Part.Height] - Top};
}

// Screen rectangle Part scaled into 32-bit pixels at Target, Pitch bytes a row, laid out by Layout.
static void Blit(const ScreenRect& Part, std::uint8_t* Target, int Pitch) {
    const std::uint8_t* Frame = FrameBuffer();
    const int Left = Layout.Column[Part.X], Right = Layout.Column[Part.X + Part.Width];
    for (int Y = Part.Y; Y < Part.Y + Part.Height; ++Y) {
        const int First = Layout.Row[Y], End = Layout.Row[Y + 1];
        if (First == End) continue;
        auto* Line = reinterpret_cast<Uint32*>(Target + static_cast<std::ptrdiff_t>(First) * Pitch);
        const std::uint8_t* Source = Frame + Y * ScreenWidth;
        for (int X = Part.X; X < Part.X + Part.Width; ++X) {
            const Uint32 Colour = Colours[Source[X] & 15];
            for (int D = Layout.Column[X]; D < Layout.Column[X + 1]; ++D) Line[D] = Colour;
        }
        for (int Copy = First + 1; Copy < End; ++Copy)
            std::memcpy(Target + static_cast<std::ptrdiff_t>(Copy) * Pitch + Left * 4,
                        reinterpret_cast<std::uint8_t*>(Line) + Left * 4,
                        static_cast<std::size_t>(Right - Left) * 4);
    }
}

static void MapColours(const SDL_PixelFormat* Format) {
    for (int I = 0; I < 16; ++I)
        Colours[I] = SDL_MapRGB(Format, PaletteRgb[I][0], PaletteRgb[I][1], PaletteRgb[I][2]);
}

// Changes go to the window's own surface, in software: no GPU context for a 16-colour picture.
static bool PresentToSurface(const ScreenRect* Parts, int Count) {
    SDL_Surface* Surface = SDL_GetWindowSurface(Window);
    if (!Surface) return false;
    if (Surface->w != Layout.WindowWidth || Surface->h != Layout.WindowHeight) {
        LayOut(Surface->w, Surface->h);
        WholeWindowDue = true;
    }
    if (SDL_MUSTLOCK(Surface) && SDL_LockSurface(Surface) != 0) return false;
    auto* Target = static_cast<std::uint8_t*>(Surface->pixels);
    if (WholeWindowDue) {
        MapColours(Surface->format);
        SDL_FillRect(Surface, nullptr, Colours[Black]);
        Blit({0, 0, ScreenWidth, MaxScreenHeight}, Target, Surface->pitch);
    } else {
        for (int I = 0; I < Count; ++I) Blit(Parts[I], Target, Surface->pitch);
    }
    if (SDL_MUSTLOCK(Surface)) SDL_UnlockSurface(Surface);
    if (WholeWindowDue) {
        WholeWindowDue = false;
        return SDL_UpdateWindowSurface(Window) == 0;
    }
    SDL_Rect Rects[MaxScreenHeight];
    int Shown = 0;
    for (int I = 0; I < Count; ++I) {
        const SDL_Rect R = WindowRect(Parts[I]);
        if (R.w > 0 && R.h > 0) Rects[Shown++] = R;
    }
    return Shown == 0 || SDL_UpdateWindowSurfaceRects(Window, Rects, Shown) == 0;
}

static bool CreateTexture() {
    if (Texture) SDL_DestroyTexture(Texture);
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, MaxScreenHeight);
    WholeWindowDue = true;
    return Texture != nullptr;
}

// Changes go to the renderer's texture, which is then drawn whole.
static void PresentWithRenderer(const ScreenRect* Parts, int Count) {
    if (!Texture) return;
    int Width = 0, Height = 0;
    if (SDL_GetRendererOutputSize(Renderer, &Width, &Height) != 0) return;
    if (Width != Layout.WindowWidth || Height != Layout.WindowHeight) {
        LayOut(Width, Height);
        WholeWindowDue = true;
    }
    const ScreenRect Whole = {0, 0, ScreenWidth, MaxScreenHeight};
    if (WholeWindowDue) {
        Parts = &Whole;
        Count = 1;
    }
    if (Count == 0) return;
    const std::uint8_t* Frame = FrameBuffer();
    for (int I = 0; I < Count; ++I) {
        const ScreenRect& P = Parts[I];
        for (int Y = P.Y; Y < P.Y + P.Height; ++Y)
            for (int X = P.X; X < P.X + P.Width; ++X)
                Pixels[Y * ScreenWidth + X] = Colours[Frame[Y * ScreenWidth + X] & 15];
        const SDL_Rect R = {P.X, P.Y, P.Width, P.Height};
        SDL_UpdateTexture(Texture, &R, &Pixels[P.Y * ScreenWidth + P.X],
                          ScreenWidth * static_cast<int>(sizeof(Uint32)));
    }
    const SDL_Rect Shown = WindowRect(Whole);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, &Shown);
    SDL_RenderPresent(Renderer);
    WholeWindowDue = false;
}

// Shows what changed since the last present, or the whole window when it is due.
static void Present() {
    if (!Window) return;
    static ScreenRect Parts[MaxScreenHeight];
    const int Count = TakeChangedRegion(Parts, MaxScreenHeight);
    if (Renderer)
        PresentWithRenderer(Parts, Count);
    else if (!PresentToSurface(Parts, Count))
        WholeWindowDue = true;
}

static bool HasWindowManagerFrame() {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    return SDL_GetWindowBordersSize(Window, &Top, &Left, &Bottom, &Right) == 0 &&
           (Top != 0 || Left != 0 || Bottom != 0 || Right != 0);
}

// Without a window manager to ask, full screen is the window moved and sized over the display
// by hand; asking SDL would leave it believing in a size the window never got.
static void ToggleFullScreen() {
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
    WholeWindowDue = true;
    Present();
}

static void PushKey(int Code) {
    Keys.push_back(KeyEvent(Code));
}

static void PushExtended(int Scan) {
    PushKey(KeyExtended);
    PushKey(Scan);
}

static int KeypadDigit(SDL_Scancode Code) {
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

// Keys that type no text; printable characters come from their text events.
static void HandleKeyDown(const SDL_Keysym& Key, bool Repeat) {
    DeliveredKeypadDigit = 0;
    DeliveredPaceKey = false;
    // The pace key by its place on the keyboard, so that it works in a Russian layout too.
    if (Key.scancode == SDL_SCANCODE_S && (Key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
        PushKey('s');
        DeliveredPaceKey = true;
        return;
    }
    // The keypad by its physical keys: with NumLock off SDL may report them as arrows.
    if (const int Digit = KeypadDigit(Key.scancode)) {
        PushKey(Digit);
        DeliveredKeypadDigit = static_cast<char>(Digit);
        return;
    }
    switch (Key.sym) {
    case SDLK_TAB:
        PushKey(KeyTab);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        PushKey(KeyEnter);
        break;
    case SDLK_ESCAPE:
        PushKey(KeyEsc);
        break;
    case SDLK_BACKSPACE:
        PushKey(KeyBackspace);
        break;
    case SDLK_UP:
        PushExtended(KeyUp);
        break;
    case SDLK_DOWN:
        PushExtended(KeyDown);
        break;
    case SDLK_LEFT:
        PushExtended(KeyLeft);
        break;
    case SDLK_RIGHT:
        PushExtended(KeyRight);
        break;
    case SDLK_HOME:
        PushExtended(KeyHome);
        break;
    case SDLK_END:
        PushExtended(KeyEnd);
        break;
    case SDLK_PAGEUP:
        PushExtended(KeyPgUp);
        break;
    case SDLK_PAGEDOWN:
        PushExtended(KeyPgDn);
        break;
    case SDLK_INSERT:
        PushExtended(KeyIns);
        break;
    case SDLK_DELETE:
        PushExtended(KeyDel);
        break;
    case SDLK_F12:
        PushExtended(KeyF12);
        break;
    case SDLK_F11:
        if (!Repeat) ToggleFullScreen();
        break;
    default:
        if (Key.sym >= SDLK_F1 && Key.sym <= SDLK_F10) PushExtended(KeyF1 + (Key.sym - SDLK_F1));
        break;
    }
}

// UTF-8 text as code page 866 codes; a character outside the code page gives nothing.
static void HandleText(const char* Text) {
    const std::string Utf8 = Text;
    if (DeliveredPaceKey) {
        DeliveredPaceKey = false;
        return;
    }
    if (DeliveredKeypadDigit && Utf8.size() == 1 && Utf8[0] == DeliveredKeypadDigit) {
        DeliveredKeypadDigit = 0;
        return;
    }
    DeliveredKeypadDigit = 0;
    for (std::size_t I = 0; I < Utf8.size();) {
        std::size_t Length = 1;
        while (I + Length < Utf8.size() && (Utf8[I + Length] & 0xC0) == 0x80) ++Length;
        const std::string Character = Utf8.substr(I, Length);
        I += Length;
        const std::string Code = Cp866(Character);
        if (Code.size() != 1 || (Code[0] == '?' && Character != "?")) continue;
        if (static_cast<unsigned char>(Code[0]) < 32 || Code[0] == 127) continue;
        PushKey(static_cast<unsigned char>(Code[0]));
    }
}

static bool RefitToFrame();

// The pointer that is down: the left mouse button or one finger; others are ignored meanwhile.
static bool PointerDown = false;
static bool PointerIsFinger = false;
static SDL_FingerID HeldFinger = 0;

// A pointer position as SDL reports it to this window, as a framebuffer pixel held to the screen:
// mouse positions arrive in window pixels, fingers as fractions of the window.
static void FramePixel(float X, float Y, bool Fraction, int& Px, int& Py) {
    const float Wx = Fraction ? X * static_cast<float>(Layout.WindowWidth) : X;
    const float Wy = Fraction ? Y * static_cast<float>(Layout.WindowHeight) : Y;
    WindowToScreen(static_cast<int>(std::floor(Wx)), static_cast<int>(std::floor(Wy)), Px, Py);
}

// Mouse and finger alike: a press, a drag or a release of the pointer that is down.
static void PushPointer(int Kind, float X, float Y, bool Fraction) {
    InputEvent Event{Kind, 0, 0, 0};
    FramePixel(X, Y, Fraction, Event.X, Event.Y);
    // A drag only needs its latest place: a move waiting behind a move replaces it.
    if (Kind == PointerMove && !Keys.empty() && Keys.back().Kind == PointerMove)
        Keys.back() = Event;
    else
        Keys.push_back(Event);
}

static void HandlePointerEvent(const SDL_Event& Event) {
    switch (Event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (Event.button.which == SDL_TOUCH_MOUSEID || Event.button.button != SDL_BUTTON_LEFT ||
            PointerDown)
            break;
        PointerDown = true;
        PointerIsFinger = false;
        PushPointer(PointerPress, static_cast<float>(Event.button.x),
                    static_cast<float>(Event.button.y), false);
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
        PointerDown = true;
        PointerIsFinger = true;
        HeldFinger = Event.tfinger.fingerId;
        PushPointer(PointerPress, Event.tfinger.x, Event.tfinger.y, true);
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

static void HandleEvent(const SDL_Event& Event) {
    switch (Event.type) {
    case SDL_QUIT:
        EndProgram(0);
    case SDL_KEYDOWN:
        HandleKeyDown(Event.key.keysym, Event.key.repeat != 0);
        break;
    case SDL_TEXTINPUT:
        HandleText(Event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandlePointerEvent(Event);
        break;
    case SDL_WINDOWEVENT:
        if (AwaitingFrame && RefitToFrame()) AwaitingFrame = false;
        if (Event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            WholeWindowDue = true;
            Present();
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        if (Renderer && CreateTexture()) Present();
        break;
    case SDL_RENDER_TARGETS_RESET:
        WholeWindowDue = true;
        Present();
        break;
    default:
        break;
    }
}

static void PumpEvents() {
    SDL_Event Event;
    while (SDL_PollEvent(&Event)) HandleEvent(Event);
}

// Handles window events until Time on the clock.
static void WaitUntil(double Time) {
    for (;;) {
        PumpEvents();
        const double Left = Time - WindowClock();
        if (Left <= 0) return;
        SDL_Event Event;
        if (SDL_WaitEventTimeout(&Event, static_cast<int>(std::ceil(Left * 1000))))
            HandleEvent(Event);
    }
}

static void DestroyWindow() {
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Texture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
    SDL_Quit();
}

static bool Fail(std::string& Reason) {
    Reason = SDL_GetError();
    if (Reason.empty()) Reason = "the window could not be opened";
    OpenFailure = Reason;
    DestroyWindow();
    return false;
}

// The largest whole scale at which the screen and the window's frame fit the desktop, centred.
static SDL_Rect FittedGeometry(int Display, int Top, int Left, int Bottom, int Right) {
    SDL_Rect Usable;
    if (SDL_GetDisplayUsableBounds(Display, &Usable) != 0 &&
        SDL_GetDisplayBounds(Display, &Usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, MaxScreenHeight};
    const int FreeWidth = Usable.w - Left - Right, FreeHeight = Usable.h - Top - Bottom;
    const int Scale = std::max(std::min(FreeWidth / ScreenWidth, FreeHeight / MaxScreenHeight), 1);
    const int Width = ScreenWidth * Scale, Height = MaxScreenHeight * Scale;
    return {Usable.x + Left + std::max(FreeWidth - Width, 0) / 2,
            Usable.y + Top + std::max(FreeHeight - Height, 0) / 2, Width, Height};
}

// Once the window manager has framed the window, a scale too large for the frame is reduced; true
// when the frame is known. The frame may arrive after the window is shown.
static bool RefitToFrame() {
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

// SDL's video drivers that show a window to someone: without a display SDL would otherwise settle
// on an invisible one and wait for keys forever. SDL_VIDEODRIVER in the environment still wins.
static std::string VisibleVideoDrivers() {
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

static bool WindowOpen(std::string& Reason) {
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
        if (X11 && *X11)
            Reason = std::string("cannot open a window on display ") + X11;
        else if (Wayland && *Wayland)
            Reason = std::string("cannot open a window on Wayland display ") + Wayland;
        else
            Reason = "no display to open a window on (DISPLAY is not set)";
        Reason += "; --screenshot FILE.png runs without one";
        OpenFailure = Reason;
        SDL_Quit();
        return false;
    }
    const SDL_Rect Fitted = FittedGeometry(0, 0, 0, 0, 0);
    Window = SDL_CreateWindow(Title.c_str(), Fitted.x, Fitted.y, Fitted.w, Fitted.h,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!Window) return Fail(Reason);
    SDL_SetWindowMinimumSize(Window, ScreenWidth / 2, MaxScreenHeight / 2);
    Layout = PictureLayout();
    WholeWindowDue = true;
    OwnFullScreen = false;
    const SDL_Surface* Surface = SDL_GetWindowSurface(Window);
    if (!Surface || Surface->format->BytesPerPixel != 4) {
        // A display without a window surface of 32-bit pixels (Wayland without X) takes a renderer.
        Renderer = SDL_CreateRenderer(Window, -1, 0);
        if (!Renderer) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
        if (!Renderer) return Fail(Reason);
        if (!CreateTexture()) return Fail(Reason);
        SDL_PixelFormat* Format = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
        if (!Format) return Fail(Reason);
        MapColours(Format);
        SDL_FreeFormat(Format);
    }
    SDL_DisplayMode Mode;
    const int Refresh = SDL_GetWindowDisplayMode(Window, &Mode) == 0 ? Mode.refresh_rate : 0;
    PresentInterval = 1.0 / (Refresh > 0 ? std::clamp(Refresh, 50, 360) : 60);
    NextPresent = 0;
    Keys.clear();
    DeliveredKeypadDigit = 0;
    DeliveredPaceKey = false;
    PointerDown = false;
    Present();
    SDL_ShowWindow(Window);
    SDL_ShowCursor(SDL_ENABLE);
    AwaitingFrame = !RefitToFrame();
    SDL_StartTextInput();
    return true;
}

// One line for the race just paced, if any.
static void ReportPacedPresents() {
#ifdef BRACHISTOCHRONE_COUNT_PRESENTS
    if (PacedPresents == 0) return;
    std::fprintf(stderr, "race presents: %ld over %.3f s at %.3f Hz\n", PacedPresents,
                 LastPacedPresent - FirstPacedPresent, 1 / PresentInterval);
    PacedPresents = 0;
#endif
}

// Graphics close only as the program ends: the window goes with the process. Taking it down
// through SDL first can end the program with exit code 1 instead, on an X error about a wake-up
// message SDL sends to the window just destroyed (seen under openbox after full screen).
static void WindowClose() {
    ReportPacedPresents();
}

static InputEvent WindowReadInput() {
    if (!Window) {
        std::fprintf(stderr, "brachistochrone: no window to read keys from: %s\n",
                     OpenFailure.c_str());
        EndProgram(1);
    }
    ReportPacedPresents();
    PumpEvents();
    if (Keys.empty()) Present();
    while (Keys.empty()) {
        SDL_Event Event;
        if (SDL_WaitEvent(&Event))
            HandleEvent(Event);
        else
            SDL_Delay(10);
    }
    const InputEvent Event = Keys.front();
    Keys.pop_front();
    AwaitingFrame = false;
    return Event;
}

static bool WindowTakeKey(int Code) {
    PumpEvents();
    for (auto I = Keys.begin(); I != Keys.end(); ++I) {
        if (I->Kind != KeyInput || I->Code != Code) continue;
        // The code of an extended key's second half is not the key asked for.
        if (I != Keys.begin() && std::prev(I)->Kind == KeyInput &&
            std::prev(I)->Code == KeyExtended)
            continue;
        Keys.erase(I);
        return true;
    }
    return false;
}

// Shows the frame at the next display refresh, then returns at Due or at the refresh after that,
// whichever is later; input that arrives meanwhile is kept for ReadInput.
static void WindowPace(double Due) {
    if (!Window) return;
    WaitUntil(NextPresent);
    Present();
    const double Now = WindowClock();
#ifdef BRACHISTOCHRONE_COUNT_PRESENTS
    if (PacedPresents++ == 0) FirstPacedPresent = Now;
    LastPacedPresent = Now;
#endif
    NextPresent =
        NextPresent + PresentInterval > Now ? NextPresent + PresentInterval : Now + PresentInterval;
    WaitUntil(std::max(Due, NextPresent));
}

static void WindowExit(int Code) {
    std::exit(Code);
}

void BindWindowDevice(const std::string& WindowTitle) {
    Title = WindowTitle;
    GraphDevice Device;
    Device.Driver = VgaDriver;
    Device.Mode = VgaHiMode;
    Device.Height = MaxScreenHeight;
    Device.Open = WindowOpen;
    Device.Close = WindowClose;
    Device.ReadInput = WindowReadInput;
    Device.TakeKey = WindowTakeKey;
    Device.Clock = WindowClock;
    Device.Pace = WindowPace;
    Device.Exit = WindowExit;
    BindDevice(Device);
}
