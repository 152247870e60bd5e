// The backends that show the framebuffer and deliver keys, the pointer and a clock: an SDL window,
// a headless run driven by a key script that ends with a PNG of the screen, or a web page.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"

#include <cstdint>
#include <string>
#include <vector>

// Red, green and blue of each palette number as it is shown.
extern const std::uint8_t PaletteRgb[16][3];

// Longest key script, in codes and pointer events.
constexpr std::size_t MaxScriptCodes = 1000000;
// Largest N of a key's *N in a key script.
constexpr long MaxRepeat = 100000;

// Text as a message quotes it: control characters (and every byte of a text that is no UTF-8) as
// \xNN, and no more than MaxChars characters, the rest cut off with an ellipsis.
std::string Quoted(const std::string& Text, std::size_t MaxChars = 40);

// Blank-separated tokens (a key name, one printable character, or Press@X,Y, Move@X,Y, Release@X,Y,
// Click@X,Y at a framebuffer pixel of a screen Height rows high; each optionally `*N`) as the input
// they stand for, one event per key code or pointer event; false with a one-line message naming
// the bad token.
bool ParseKeyScript(const std::string& Script, std::vector<InputEvent>& Events, std::string& Error,
                    int Height = MaxScreenHeight);

// A key that types no character, as key scripts, the page and the window name it. A missing name
// or place leaves the key to the others: F5 and F12 stay the browser's, F11 is full screen in the
// window and the page, KP_Enter is Enter in the window (the page's key name for it is "Enter").
struct NamedKey {
    const char* Name;     // in key scripts, such as "Up"; or nullptr
    const char* PageName; // KeyboardEvent.key, such as "ArrowUp"; or nullptr
    int Place;            // USB HID usage, which is SDL's scan code; or 0
    int Code;             // an extended key's scan code, which follows KeyExtended
    bool Extended;
};
extern const NamedKey NamedKeys[];
extern const std::size_t NamedKeyCount;

// The letter keys that act by their place on the keyboard, whatever the layout types there and
// whatever the case: the window and the page deliver such a key as its lower-case Latin letter.
// Letters holds them in lower case; the program sets them before it binds a device.
void SetPlacedLetters(const std::string& Letters);
bool IsPlacedLetter(char Letter);
const std::string& PlacedLetters();
// The code page 866 code of the Cyrillic letter that the Russian layout puts on the key of Latin
// letter Letter ('a' to 'z'), in upper case when Upper; 0 for any other Letter.
int CyrillicOnKey(char Letter, bool Upper);

// Palette numbers, Width per row, as a palette PNG. A regular file (or a new name, or the file a
// link names) appears whole or not at all; a character device or a FIFO is written into; a folder,
// a socket or a block device is refused. False with a one-line message naming Path, and in Errno,
// if given, the errno of the system call that failed (0 when none did: libpng, a refused kind).
bool WritePng(const std::string& Path, const std::uint8_t* Pixels, int Width, int Height,
              std::string& Error, int* Errno = nullptr);

// Binds the SDL window: 640 x 480, VGA, with Title (UTF-8) on its frame.
void BindWindowDevice(const std::string& Title);
// Why the bound window did not open.
const WindowFailure& WindowOpenFailure();

// Binds a device without a display: Events are read one by one, and when they run out the program
// ends; a key waiting to be taken is the next event of the script. A press is never taken out
// of turn: a script's pointer input acts once the race is over, where a click on the plot moves B.
// Closing graphics writes the screen to ScreenshotPath (a failed write exits with 1). Height 480 is
// VGA, 350 EGA.
void BindHeadlessDevice(const std::vector<InputEvent>& Events, int Height,
                        const std::string& ScreenshotPath);

// The web page's query parameters as "--name=value" arguments; when the page has started the
// program again after Esc, without the keys, which were replayed once.
std::vector<std::string> PageArguments();
// Shows Message, in the language Lang (an HTML language tag), in the page in place of the screen,
// and under it a link that says Link to the page's address without the parameter Without, when
// that is not empty.
void ShowPageMessage(const std::string& Message, const std::string& Lang,
                     const std::string& Without, const std::string& Link);
// Writes Note to the browser's console, once a page.
void LogPageNote(const std::string& Note);
// Binds the page's canvas, 640 x Height (480 VGA, 350 EGA): Events come first, as if typed, then
// the page's keys and pointer. Exit shows that the program ended; the page starts it again. Title
// (UTF-8) and Lang (an HTML language tag, such as "ru") become the document's; ScreenName (UTF-8)
// names the canvas for screen readers, KeysHelp is the hidden text beside it, and announcements go
// to a polite live region.
void BindBrowserDevice(std::vector<InputEvent> Events, int Height, const std::string& Title,
                       const std::string& Lang, const std::string& ScreenName,
                       const std::string& KeysHelp);
