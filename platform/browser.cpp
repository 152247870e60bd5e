#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"
#include "platform/pictures.h"
#include "platform/platform.h"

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

// The page's half, in platform/web/lib: each library keeps its state in one object per run of the
// program.
extern "C" {
// document.js
int PageArgumentCount();
int PageArgumentSize(int I);
void CopyPageArgument(int I, char* Text, int Size);
void ShowMessage(const char* Text, const char* Lang, const char* Without, const char* Link);
void LogNote(const char* Text);
void OpenPage(int Rows, const char* Title, const char* Lang, const char* ScreenName,
              const char* KeysHelp);
void ShowRows(const std::uint32_t* Pixels, int First, int Count, int X, int Width);
void ClosePage();
void MarkBusy();
void EndPage(int Code);
// keyboard.js and pointer.js
void OpenKeyboard(const std::uint32_t* Unicode, const PageKey* Keys, int Count, const char* Placed,
                  int Key);
void OpenPointer(int Press, int Move, int Release, int Cancel);
// input.js
int InputWaiting();
void NextInput(int* Event);
int TakeWaitingKey(int Code, int Key, int Extended);
int TakeWaitingPress(int Left, int Top, int Right, int Bottom, int* Place, int Press);
int OldestWaiting(int* Event, int Key, int Press);
void PageRacing(int Running, const int* Repeating, int Count);
void PageKeepMoves(int Keep);
void AwaitInput(int Waiting);
// clock.js
double PageNow();
double PageClock();
void AwaitRefresh(double Due);
void AwaitTurn();
// speech.js
void Say(const char* Text, int Often);
// share.js
int DownloadScreen(const std::uint8_t* Pixels, int Width, int Height, const std::uint8_t* Palette,
                   const char* Name);
void ShowProblemInAddress(const char* X1, const char* Y1, const char* V0, int OwnPath,
                          const char* Path);
}

namespace {

// Every variable of the page's device, so that binding it renews them all.
struct BrowserState {
    // The keys of the address, read before the page's own input.
    std::vector<InputEvent> Replay;
    std::size_t ReplayNext = 0;
    // The input taken last was the address's.
    bool Replayed = false;
    double WorkingSince = 0;
    // The last frame was paced and the page has not been told since that the program is busy.
    bool Raced = false;
    int PageRows = MaxScreenHeight;
    std::string PageTitle, PageLang, PageScreenName, PageKeysHelp;
    bool Opened = false;
    // The rows of NamedKeys that the page delivers.
    std::vector<PageKey> PageKeys;
    std::uint32_t Colours[16] = {};
    // The screen in the canvas's pixels, for the rows shown.
    std::vector<std::uint32_t> Rgba;
};

BrowserState State;
std::vector<InputEvent>& Replay = State.Replay;
std::size_t& ReplayNext = State.ReplayNext;
bool& Replayed = State.Replayed;
double& WorkingSince = State.WorkingSince;
bool& Raced = State.Raced;
int& PageRows = State.PageRows;
std::string& PageTitle = State.PageTitle;
std::string& PageLang = State.PageLang;
std::string& PageScreenName = State.PageScreenName;
std::string& PageKeysHelp = State.PageKeysHelp;
bool& Opened = State.Opened;
std::vector<PageKey>& PageKeys = State.PageKeys;
std::uint32_t (&Colours)[16] = State.Colours;
std::vector<std::uint32_t>& Rgba = State.Rgba;

// Seconds of work after which a read first gives the browser its turn, so that a long replay
// leaves the tab responsive.
constexpr double TurnAfter = 0.025;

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

void ShowPageMessage(const std::string& Message, const std::string& Lang,
                     const std::string& Without, const std::string& Link) {
    ShowMessage(Message.c_str(), Lang.c_str(), Without.c_str(), Link.c_str());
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
    std::uint32_t* Shown = Rgba.data();
    ScreenRect Changed[16];
    const int Count = TakeChangedRegion(Changed, static_cast<int>(std::size(Changed)));
    for (int R = 0; R < Count; ++R) {
        const ScreenRect& C = Changed[R];
        for (int Y = C.Y; Y < C.Y + C.Height; ++Y)
            for (int X = C.X; X < C.X + C.Width; ++X)
                Shown[Y * ScreenWidth + X] = Colours[Frame[Y * ScreenWidth + X] & 15];
        ShowRows(Shown, C.Y, C.Height, C.X, C.Width);
    }
}

bool BrowserOpen(std::string&) {
    // Every character of the code page, found by what it is made from.
    std::uint32_t Unicode[256] = {};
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
    Rgba.assign(static_cast<std::size_t>(ScreenWidth) * MaxScreenHeight, 0);
    OpenPage(PageRows, PageTitle.c_str(), PageLang.c_str(), PageScreenName.c_str(),
             PageKeysHelp.c_str());
    if (PageKeys.empty())
        for (std::size_t I = 0; I < NamedKeyCount; ++I)
            if (NamedKeys[I].PageName)
                PageKeys.push_back({NamedKeys[I].PageName, NamedKeys[I].Code,
                                    NamedKeys[I].Extended ? KeyExtended : -1});
    OpenKeyboard(Unicode, PageKeys.data(), static_cast<int>(PageKeys.size()),
                 PlacedLetters().c_str(), KeyInput);
    OpenPointer(PointerPress, PointerMove, PointerRelease, PointerCancel);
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
        Replayed = true;
        return Replay[ReplayNext++];
    }
    if (!Replay.empty()) std::vector<InputEvent>().swap(Replay);
    if (InputWaiting() == 0) {
        Present();
        while (InputWaiting() == 0) AwaitInput(1);
        WorkingSince = PageNow();
    }
    int Fields[4];
    NextInput(Fields);
    Replayed = false;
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
        return Replayed = true;
    }
    if (TakeWaitingKey(Code, KeyInput, KeyExtended) == 0) return false;
    Replayed = false;
    return true;
}

// Only the page's own presses: the address's keys are replayed in their order, as the headless
// program reads a script.
bool BrowserTakePress(const ScreenArea& Area, InputEvent& Press) {
    if (!Opened || ReplayNext < Replay.size()) return false;
    int Place[2];
    if (!TakeWaitingPress(Area.Left, Area.Top, Area.Right, Area.Bottom, Place, PointerPress))
        return false;
    Press = {PointerPress, 0, Place[0], Place[1]};
    Replayed = false;
    return true;
}

// The address's next key, else the page's oldest key or press.
bool BrowserOldest(InputEvent& Event) {
    if (!Opened) return false;
    if (const InputEvent* Next = NextReplayed()) {
        Event = *Next;
        return true;
    }
    int Fields[4];
    if (!OldestWaiting(Fields, KeyInput, PointerPress)) return false;
    Event = {Fields[0], Fields[1], Fields[2], Fields[3]};
    return true;
}

// A race that stands draws no frames: the page sleeps until its input wakes it, still racing.
void BrowserAwait() {
    if (!Opened) return;
    Present();
    AwaitInput(0);
    WorkingSince = PageNow();
}

void BrowserAnnounce(const std::string& Text, bool Often) {
    if (Opened) Say(Text.c_str(), Often ? 1 : 0);
}

void BrowserRacing(bool Running, const std::vector<int>& Repeating) {
    if (Opened) PageRacing(Running ? 1 : 0, Repeating.data(), static_cast<int>(Repeating.size()));
}

void BrowserKeepMoves(bool Keep) {
    if (Opened) PageKeepMoves(Keep ? 1 : 0);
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
bool BrowserSavePicture(const std::string& Stem, std::string& Where, SaveFault& Fault) {
    if (!Opened) return false;
    Present();
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    Where = PictureFileName(Stem, Local, 1);
    // A sandboxed frame may keep the download back, and nothing tells the page whether it did.
    if (DownloadScreen(FrameBuffer(), ScreenWidth, PageRows, &PaletteRgb[0][0], Where.c_str()) == 0)
        return true;
    Fault = FrameFault;
    return false;
}

bool BrowserScripted() {
    return Replayed;
}

void BrowserDrawn(const DrawnProblem& Problem) {
    ShowProblemInAddress(Problem.X1.c_str(), Problem.Y1.c_str(), Problem.V0.c_str(),
                         Problem.OwnPath ? 1 : 0, Problem.Path.c_str());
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
    State = BrowserState{};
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
    Device.Oldest = BrowserOldest;
    Device.Await = BrowserAwait;
    Device.Racing = BrowserRacing;
    Device.KeepMoves = BrowserKeepMoves;
    Device.Clock = BrowserClock;
    Device.Pace = BrowserPace;
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = BrowserExit;
    Host.SavePicture = BrowserSavePicture;
    Host.Scripted = BrowserScripted;
    Host.Drawn = BrowserDrawn;
    Host.Announce = BrowserAnnounce;
    BindHost(Host);
}
