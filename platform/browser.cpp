#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"
#include "platform/pictures.h"
#include "platform/platform.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// A key of the page that types no character, by its KeyboardEvent.key.
struct PageKey {
    const char* Name;
    int Code;
    int Before; // KeyExtended before a scan code, else -1
};
static_assert(sizeof(PageKey) == 3 * sizeof(int), "the page reads the table as int triples");

namespace {

// F5 (reload) and F12 (developer tools) stay the browser's; F11 is its full screen.
const PageKey PageKeys[] = {
    {"Tab", KeyTab, -1},
    {"Enter", KeyEnter, -1},
    {"Escape", KeyEsc, -1},
    {"Backspace", KeyBackspace, -1},
    {"ArrowUp", KeyUp, KeyExtended},
    {"ArrowDown", KeyDown, KeyExtended},
    {"ArrowLeft", KeyLeft, KeyExtended},
    {"ArrowRight", KeyRight, KeyExtended},
    {"Home", KeyHome, KeyExtended},
    {"End", KeyEnd, KeyExtended},
    {"PageUp", KeyPgUp, KeyExtended},
    {"PageDown", KeyPgDn, KeyExtended},
    {"Insert", KeyIns, KeyExtended},
    {"Delete", KeyDel, KeyExtended},
    {"F1", KeyF1, KeyExtended},
    {"F2", KeyF1 + 1, KeyExtended},
    {"F3", KeyF1 + 2, KeyExtended},
    {"F4", KeyF1 + 3, KeyExtended},
    {"F6", KeyF1 + 5, KeyExtended},
    {"F7", KeyF1 + 6, KeyExtended},
    {"F8", KeyF1 + 7, KeyExtended},
    {"F9", KeyF1 + 8, KeyExtended},
    {"F10", KeyF1 + 9, KeyExtended},
};

} // namespace

// The page's half lives on the module object, one per run of the program: the canvas, the queue
// of input ([kind, code, x, y], oldest first, read from inputHead on), the wake-up of a waiting
// read, and the time the race's clock has stood still while the page was hidden.

// The bodies below are JavaScript, kept out of the C++ formatting.
// clang-format off
EM_JS(int, PageArgumentCount, (), {
    const Arguments = [];
    // The address as the page was opened: the program writes its problem into it after a Draw.
    new URLSearchParams(Module.query !== undefined ? Module.query : location.search).forEach(function(Value, Name) {
        // A restart begins at the start-up screen: the keys were replayed once.
        if (Module.restarted && Name === "keys") return;
        Arguments.push("--" + Name + "=" + Value);
    });
    Module.pageArguments = Arguments;
    return Arguments.length;
});

EM_JS(int, PageArgumentSize, (int I), { return lengthBytesUTF8(Module.pageArguments[I]); });

EM_JS(void, CopyPageArgument, (int I, char* Text, int Size),
      { stringToUTF8(Module.pageArguments[I], Text, Size); });

EM_JS(void, ShowMessage, (const char* Text), {
    document.getElementById("screen").hidden = true;
    document.getElementById("loading").hidden = true;
    const Message = document.getElementById("message");
    Message.textContent = UTF8ToString(Text);
    Message.hidden = false;
});

// Once a page, not again when the program starts again after Esc.
EM_JS(void, LogNote, (const char* Text), {
    if (!Module.restarted) console.info(UTF8ToString(Text));
});

// Unicode of each code page 866 code (0: none) lets the page turn typed characters into codes;
// Keys holds Count entries {name of a key in the page, its code, the code sent before it or -1}.
// Title and Lang (an HTML language tag) are the document's; ScreenName names the canvas for
// readers, and KeysHelp is the text beside it that says what the keys do.
EM_JS(void, OpenPage, (int Rows, const std::uint32_t* Unicode, const PageKey* Keys, int Count,
                       const char* Title, const char* Lang, const char* ScreenName,
                       const char* KeysHelp, int Key, int Press, int Move, int Release), {
    const Canvas = document.getElementById("screen");
    const Queue = [];
    document.title = UTF8ToString(Title);
    document.documentElement.lang = UTF8ToString(Lang);
    Canvas.setAttribute("aria-label", UTF8ToString(ScreenName));
    document.getElementById("keys-help").textContent = UTF8ToString(KeysHelp);
    Module.saidAt = -Infinity;
    Module.sayLater = null;
    Module.screen = Canvas;
    Module.input = Queue;
    Module.inputHead = 0;
    Module.wake = null;
    Module.hiddenTime = 0;
    Module.hiddenSince = null;
    Module.racing = false;
    document.getElementById("loading").hidden = true;
    Canvas.width = 640;
    Canvas.height = Rows;
    Canvas.style.setProperty("--rows", Rows);
    Canvas.hidden = false;
    Canvas.classList.remove("ended");
    Module.context = Canvas.getContext("2d", {alpha : false});
    Module.image = Module.context.createImageData(640, Rows);
    const Codes = new Map();
    for (let Code = 128; Code < 256; ++Code) {
        const Point = HEAPU32[(Unicode >> 2) + Code];
        if (Point) Codes.set(Point, Code);
    }
    const Named = new Map();
    for (let I = 0; I < Count; ++I) {
        const Entry = (Keys >> 2) + 3 * I;
        Named.set(UTF8ToString(HEAP32[Entry]), [ HEAP32[Entry + 2], HEAP32[Entry + 1] ]);
    }
    const Push = function(Kind, Code, X, Y) {
        Queue.push([ Kind, Code, X, Y ]);
        const Wake = Module.wake;
        Module.wake = null;
        if (Wake) Wake();
    };
    // A held key's auto-repeats that come while a race runs are dropped.
    const PushKey = function(Event, Code) {
        if (!Event.repeat || !Module.racing) Push(Key, Code, 0, 0);
    };
    const OnKey = function(Event) {
        if (Event.isComposing) return;
        // In a frame that may not go full screen the key stays the browser's, and asks nothing.
        if (Event.key === "F11" && document.fullscreenEnabled) {
            Event.preventDefault();
            if (Event.repeat) return;
            if (document.fullscreenElement)
                document.exitFullscreen().catch(() => {});
            else if (document.documentElement.requestFullscreen)
                document.documentElement.requestFullscreen().catch(() => {});
            return;
        }
        // The keys of the pace, the chord, the marks and the picture by their place, whatever the
        // layout types there and whatever the case; nothing else is sent for them.
        const Placed = { KeyS: "s", KeyC: "c", KeyM: "m", KeyP: "p" }[Event.code];
        if (Placed !== undefined && !Event.ctrlKey && !Event.metaKey && !Event.altKey &&
            !Event.getModifierState("AltGraph")) {
            Event.preventDefault();
            PushKey(Event, Placed.codePointAt(0));
            return;
        }
        // Shortcuts stay the browser's; AltGr types characters.
        if ((Event.ctrlKey || Event.metaKey || Event.altKey) && !Event.getModifierState("AltGraph"))
            return;
        // The keypad by its physical keys, whatever NumLock says.
        const Pad = /^Numpad([0-9])$/.exec(Event.code);
        if (Pad) {
            Event.preventDefault();
            PushKey(Event, Pad[1].codePointAt(0));
        } else if (Named.has(Event.key)) {
            Event.preventDefault();
            Named.get(Event.key).forEach(Code => { if (Code >= 0) PushKey(Event, Code); });
        } else if ([...Event.key].length === 1) {
            const Point = Event.key.codePointAt(0);
            const Code = Point >= 32 && Point < 127 ? Point : Codes.get(Point);
            if (Code === undefined) return;
            Event.preventDefault();
            PushKey(Event, Code);
        }
    };
    // CSS pixels of the scaled canvas as framebuffer pixels, held to the screen during a drag.
    const Place = function(Event) {
        const Box = Canvas.getBoundingClientRect();
        const X = Math.floor((Event.clientX - Box.left) * Canvas.width / Box.width);
        const Y = Math.floor((Event.clientY - Box.top) * Canvas.height / Box.height);
        return [ Math.min(Math.max(X, 0), Canvas.width - 1),
                 Math.min(Math.max(Y, 0), Canvas.height - 1) ];
    };
    let Pointer = null;
    const OnPress = function(Event) {
        if (!Event.isPrimary || Event.button !== 0 || Pointer !== null) return;
        Event.preventDefault();
        Canvas.focus({preventScroll : true});
        Canvas.setPointerCapture(Event.pointerId);
        Pointer = Event.pointerId;
        Push(Press, 0, ...Place(Event));
    };
    const OnMove = function(Event) {
        if (Event.pointerId !== Pointer) return;
        // Moves not yet read are merged, so a drag never runs behind the finger.
        const Last = Queue.length > Module.inputHead ? Queue[Queue.length - 1] : null;
        if (Last && Last[0] === Move) Queue.pop();
        Push(Move, 0, ...Place(Event));
    };
    const OnRelease = function(Event) {
        if (Event.pointerId !== Pointer) return;
        Pointer = null;
        Push(Release, 0, ...Place(Event));
    };
    const OnAnyPress = function() { Canvas.focus({preventScroll : true}); };
    // Hidden, the page gets no frames; the race's clock stands still until it is shown again.
    const OnVisibility = function() {
        const Now = performance.now();
        if (document.hidden) {
            if (Module.hiddenSince === null) Module.hiddenSince = Now;
        } else if (Module.hiddenSince !== null) {
            Module.hiddenTime += Now - Module.hiddenSince;
            Module.hiddenSince = null;
        }
    };
    Module.listeners = [
        [ window, "keydown", OnKey ], [ window, "pointerdown", OnAnyPress ],
        [ Canvas, "pointerdown", OnPress ], [ Canvas, "pointermove", OnMove ],
        [ Canvas, "pointerup", OnRelease ], [ Canvas, "pointercancel", OnRelease ],
        [ document, "visibilitychange", OnVisibility ]
    ];
    Module.listeners.forEach(L => L[0].addEventListener(L[1], L[2]));
    // A page inside another site's page leaves the keyboard where it is until the canvas is used.
    if (window.self === window.top) Canvas.focus({preventScroll : true});
    Canvas.dataset.state = "busy";
});

// Rows First to First + Count - 1 of the RGBA picture are new; columns X to X + Width - 1 of them
// changed.
EM_JS(void, ShowRows, (const std::uint32_t* Pixels, int First, int Count, int X, int Width), {
    const Start = Pixels + 640 * 4 * First;
    Module.image.data.set(HEAPU8.subarray(Start, Start + 640 * 4 * Count), 640 * 4 * First);
    Module.context.putImageData(Module.image, 0, 0, X, First, Width, Count);
});

EM_JS(void, ClosePage, (), {
    (Module.listeners || []).forEach(L => L[0].removeEventListener(L[1], L[2]));
    Module.listeners = [];
    clearTimeout(Module.sayLater);
    Module.screen.classList.add("ended");
});

EM_JS(int, InputWaiting, (), { return Module.input.length - Module.inputHead; });

// Also the end of a waiting read: the program is busy with what it took. The queue drops what was
// read once that is half of it, so each read costs the same however much waits.
EM_JS(void, NextInput, (int* Event), {
    const Queue = Module.input;
    const [Kind, Code, X, Y] = Queue[Module.inputHead++];
    if (Module.inputHead === Queue.length) {
        Queue.length = 0;
        Module.inputHead = 0;
    } else if (Module.inputHead >= 1024 && 2 * Module.inputHead >= Queue.length) {
        Queue.splice(0, Module.inputHead);
        Module.inputHead = 0;
    }
    HEAP32.set([ Kind, Code, X, Y ], Event >> 2);
    Module.screen.dataset.state = "busy";
});

// The first waiting key Code, not the second half of an extended key, is removed.
EM_JS(int, TakeWaitingKey, (int Code, int Key, int Extended), {
    const Queue = Module.input;
    for (let I = Module.inputHead; I < Queue.length; ++I) {
        if (Queue[I][0] !== Key || Queue[I][1] !== Code) continue;
        if (I > Module.inputHead && Queue[I - 1][0] === Key && Queue[I - 1][1] === Extended) continue;
        Queue.splice(I, 1);
        return 1;
    }
    return 0;
});

// The first waiting press, when it lies within Left..Right, Top..Bottom, is removed and its place
// written to Place.
EM_JS(int, TakeWaitingPress, (int Left, int Top, int Right, int Bottom, int* Place, int Press), {
    const Queue = Module.input;
    for (let I = Module.inputHead; I < Queue.length; ++I) {
        if (Queue[I][0] !== Press) continue;
        const [, , X, Y] = Queue[I];
        if (X < Left || X > Right || Y < Top || Y > Bottom) return 0;
        Queue.splice(I, 1);
        HEAP32.set([ X, Y ], Place >> 2);
        return 1;
    }
    return 0;
});

EM_JS(void, PageRacing, (int Running), { Module.racing = Running !== 0; });

// The live region tells readers Text; an Often text waits until a second has passed since the
// last one told, and a newer text replaces it meanwhile.
EM_JS(void, Say, (const char* Text, int Often), {
    const Line = UTF8ToString(Text);
    const Tell = function() {
        Module.sayLater = null;
        Module.saidAt = performance.now();
        document.getElementById("spoken").textContent = Line;
    };
    clearTimeout(Module.sayLater);
    Module.sayLater = null;
    const Wait = Often ? Module.saidAt + 1000 - performance.now() : 0;
    if (Wait > 0)
        Module.sayLater = setTimeout(Tell, Wait);
    else
        Tell();
});

// No frame is requested and no timer runs until the page delivers input.
EM_ASYNC_JS(void, AwaitInput, (), {
    Module.screen.dataset.state = "waiting";
    await new Promise(Resolve => { Module.wake = Resolve; });
});

EM_JS(void, MarkBusy, (), { Module.screen.dataset.state = "busy"; });

// Gives the browser its turn (input, timers, painting) and comes back at once.
EM_ASYNC_JS(void, AwaitTurn, (), {
    await new Promise(Resolve => {
        const Channel = new MessageChannel();
        Channel.port1.onmessage = Resolve;
        Channel.port2.postMessage(0);
    });
});

EM_JS(double, PageNow, (), { return performance.now() / 1000; });

// Seconds of the page's time while it was shown.
EM_JS(double, PageClock, (), {
    const Now = performance.now();
    return (Now - Module.hiddenTime - (Module.hiddenSince === null ? 0 : Now - Module.hiddenSince)) /
           1000;
});

// Returns at the display refresh at or after Due seconds on PageClock, and no earlier than the next
// one.
EM_ASYNC_JS(void, AwaitRefresh, (double Due), {
    Module.screen.dataset.state = "racing";
    // A race that begins in a page hidden since it opened waits for it to be shown.
    if (document.hidden && Module.hiddenSince === null) Module.hiddenSince = performance.now();
    const Shown = () => performance.now() - Module.hiddenTime -
                        (Module.hiddenSince === null ? 0 : performance.now() - Module.hiddenSince);
    do
        await new Promise(Resolve => requestAnimationFrame(Resolve));
    while (Shown() < Due * 1000);
});

// The page says the program ended and starts it again on the next key or click; this run
// never resumes.
EM_ASYNC_JS(void, EndPage, (int Code), {
    Module.screen.dataset.state = "ended";
    if (Module.onEnd) Module.onEnd(Code);
    await new Promise(() => {});
});

// The canvas as a PNG file named Name, through the browser's downloads.
EM_JS(void, DownloadScreen, (const char* Name), {
    const File = UTF8ToString(Name);
    Module.screen.toBlob((Picture) => {
        if (!Picture) return;
        if (Module.pictureAddress) URL.revokeObjectURL(Module.pictureAddress);
        Module.pictureAddress = URL.createObjectURL(Picture);
        const Link = document.createElement("a");
        Link.href = Module.pictureAddress;
        Link.download = File;
        Link.click();
    }, "image/png");
});

// The address shows the problem drawn, so that a copy of it opens the same; the other parameters
// stay, the keys go, and no entry is added to the history.
EM_JS(void, ShowProblemInAddress, (const char* X1, const char* Y1, const char* V0), {
    try {
        const Address = new URL(location.href);
        const Query = Address.searchParams;
        Query.delete("keys");
        Query.set("x1", UTF8ToString(X1));
        Query.set("y1", UTF8ToString(Y1));
        Query.set("v0", UTF8ToString(V0));
        history.replaceState(history.state, "", Address.href);
    } catch (Error) {
        // A sandboxed frame may not change its address; the program goes on all the same.
    }
});

// clang-format on

namespace {

// The keys of the address, read before the page's own input.
std::vector<InputEvent> Replay;
std::size_t ReplayNext = 0;
// Seconds of work after which a read first gives the browser its turn, so that a long replay
// leaves the tab responsive.
constexpr double TurnAfter = 0.025;
double WorkingSince = 0;
// The last frame was paced and the page has not been told since that the program is busy.
bool Raced = false;
int PageRows = MaxScreenHeight;
std::string PageTitle, PageLang, PageScreenName, PageKeysHelp;
bool Opened = false;
std::uint32_t Colours[16];
std::uint32_t Rgba[ScreenWidth * MaxScreenHeight];

} // namespace

std::vector<std::string> PageArguments() {
    std::vector<std::string> Arguments(static_cast<std::size_t>(PageArgumentCount()));
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const int Index = static_cast<int>(I);
        Arguments[I].resize(static_cast<std::size_t>(PageArgumentSize(Index)) + 1);
        CopyPageArgument(Index, Arguments[I].data(), static_cast<int>(Arguments[I].size()));
        Arguments[I].pop_back();
    }
    return Arguments;
}

void ShowPageMessage(const std::string& Message) {
    ShowMessage(Message.c_str());
}

void LogPageNote(const std::string& Note) {
    LogNote(Note.c_str());
}

namespace {

void AppendUtf8(std::string& Text, unsigned Point) {
    if (Point < 0x800) {
        Text += static_cast<char>(0xC0 | (Point >> 6));
    } else {
        Text += static_cast<char>(0xE0 | (Point >> 12));
        Text += static_cast<char>(0x80 | ((Point >> 6) & 0x3F));
    }
    Text += static_cast<char>(0x80 | (Point & 0x3F));
}

// Shows what the graphics layer changed since the last present; a race frame is two small balls.
void Present() {
    const std::uint8_t* Frame = FrameBuffer();
    ScreenRect Changed[16];
    const int Count = TakeChangedRegion(Changed, static_cast<int>(std::size(Changed)));
    for (int R = 0; R < Count; ++R) {
        const ScreenRect& C = Changed[R];
        for (int Y = C.Y; Y < C.Y + C.Height; ++Y)
            for (int X = C.X; X < C.X + C.Width; ++X)
                Rgba[Y * ScreenWidth + X] = Colours[Frame[Y * ScreenWidth + X] & 15];
        ShowRows(Rgba, C.Y, C.Height, C.X, C.Width);
    }
}

bool BrowserOpen(std::string&) {
    // Every character of the code page, found by what it is made from.
    static std::uint32_t Unicode[256];
    for (unsigned Point = 0x80; Point < 0x2600; ++Point) {
        std::string Utf8;
        AppendUtf8(Utf8, Point);
        const std::string Code = Cp866(Utf8);
        if (Code.size() == 1 && Code[0] != '?')
            Unicode[static_cast<unsigned char>(Code[0])] = Point;
    }
    for (int I = 0; I < 16; ++I)
        Colours[I] = static_cast<unsigned>(PaletteRgb[I][0] | PaletteRgb[I][1] << 8 |
                                           PaletteRgb[I][2] << 16) |
                     0xFFu << 24;
    OpenPage(PageRows, Unicode, PageKeys, static_cast<int>(std::size(PageKeys)), PageTitle.c_str(),
             PageLang.c_str(), PageScreenName.c_str(), PageKeysHelp.c_str(), KeyInput, PointerPress,
             PointerMove, PointerRelease);
    ReplayNext = 0;
    WorkingSince = PageNow();
    Opened = true;
    return true;
}

void BrowserClose() {
    if (!Opened) return;
    Present();
    ClosePage();
    Opened = false;
}

InputEvent BrowserReadInput() {
    if (!Opened) EndProgram(1);
    if (PageNow() - WorkingSince >= TurnAfter) {
        Present();
        AwaitTurn();
        WorkingSince = PageNow();
    }
    if (ReplayNext < Replay.size()) {
        if (Raced) MarkBusy();
        Raced = false;
        return Replay[ReplayNext++];
    }
    if (!Replay.empty()) std::vector<InputEvent>().swap(Replay);
    if (InputWaiting() == 0) {
        Present();
        while (InputWaiting() == 0) AwaitInput();
        WorkingSince = PageNow();
    }
    int Fields[4];
    NextInput(Fields);
    return {Fields[0], Fields[1], Fields[2], Fields[3]};
}

// The address's keys are a script, typed as they are read, as in the headless mode: a race takes
// one only when it is the next. The page's own input may be taken from anywhere in its queue.
const InputEvent* NextReplayed() {
    return ReplayNext < Replay.size() ? &Replay[ReplayNext] : nullptr;
}

// The first waiting key Code that is not the second half of an extended key.
bool BrowserTakeKey(int Code) {
    if (!Opened) return false;
    const InputEvent* Next = NextReplayed();
    if (Next && Next->Kind == KeyInput && Next->Code == Code) {
        ++ReplayNext;
        return true;
    }
    return TakeWaitingKey(Code, KeyInput, KeyExtended) != 0;
}

// Only the page's own presses: the address's keys are replayed in their order, as the headless
// program reads a script.
bool BrowserTakePress(const ScreenArea& Area, InputEvent& Press) {
    if (!Opened || ReplayNext < Replay.size()) return false;
    int Place[2];
    if (!TakeWaitingPress(Area.Left, Area.Top, Area.Right, Area.Bottom, Place, PointerPress))
        return false;
    Press = {PointerPress, 0, Place[0], Place[1]};
    return true;
}

void BrowserAnnounce(const std::string& Text, bool Often) {
    if (Opened) Say(Text.c_str(), Often ? 1 : 0);
}

void BrowserRacing(bool Running) {
    if (Opened) PageRacing(Running ? 1 : 0);
}

double BrowserClock() {
    return PageClock();
}

void BrowserPace(double Due) {
    if (!Opened) return;
    Present();
    AwaitRefresh(Due);
    Raced = true;
    WorkingSince = PageNow();
}

// The download's name is new each second; within one the browser numbers the copies itself.
bool BrowserSavePicture(const std::string& Stem, std::string& Where) {
    if (!Opened) return false;
    Present();
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    Where = PictureFileName(Stem, Local, 1);
    DownloadScreen(Where.c_str());
    return true;
}

void BrowserDrawn(const std::string& X1, const std::string& Y1, const std::string& V0) {
    ShowProblemInAddress(X1.c_str(), Y1.c_str(), V0.c_str());
}

void BrowserExit(int Code) {
    if (Opened) ClosePage();
    Opened = false;
    EndPage(Code);
}

} // namespace

void BindBrowserDevice(std::vector<InputEvent> Events, int Height, const std::string& Title,
                       const std::string& Lang, const std::string& ScreenName,
                       const std::string& KeysHelp) {
    Replay = std::move(Events);
    PageTitle = Title;
    PageLang = Lang;
    PageScreenName = ScreenName;
    PageKeysHelp = KeysHelp;
    PageRows = Height;
    GraphDevice Device = ScreenDevice(Height);
    Device.Open = BrowserOpen;
    Device.Close = BrowserClose;
    Device.ReadInput = BrowserReadInput;
    Device.TakeKey = BrowserTakeKey;
    Device.TakePress = BrowserTakePress;
    Device.Racing = BrowserRacing;
    Device.Clock = BrowserClock;
    Device.Pace = BrowserPace;
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = BrowserExit;
    Host.SavePicture = BrowserSavePicture;
    Host.Drawn = BrowserDrawn;
    Host.Announce = BrowserAnnounce;
    BindHost(Host);
}
