#include "platform/platform.h"

#include "graph/device.h"
#include "graph/graph.h"

#include <cstring>
#include <iterator>

// Places from the USB HID usage tables, as SDL's scan codes number them.
const NamedKey NamedKeys[] = {
    {"Up", "ArrowUp", 82, KeyUp, true},
    {"Down", "ArrowDown", 81, KeyDown, true},
    {"Left", "ArrowLeft", 80, KeyLeft, true},
    {"Right", "ArrowRight", 79, KeyRight, true},
    {"Enter", "Enter", 40, KeyEnter, false},
    {nullptr, nullptr, 88, KeyEnter, false}, // KP_Enter
    {"Tab", "Tab", 43, KeyTab, false},
    {"Esc", "Escape", 41, KeyEsc, false},
    {"Backspace", "Backspace", 42, KeyBackspace, false},
    {"Space", nullptr, 0, KeySpace, false},
    {"Home", "Home", 74, KeyHome, true},
    {"End", "End", 77, KeyEnd, true},
    {"PgUp", "PageUp", 75, KeyPgUp, true},
    {"PgDn", "PageDown", 78, KeyPgDn, true},
    {"Ins", "Insert", 73, KeyIns, true},
    {"Del", "Delete", 76, KeyDel, true},
    {"F1", "F1", 58, KeyF1, true},
    {"F2", "F2", 59, KeyF1 + 1, true},
    {"F3", "F3", 60, KeyF1 + 2, true},
    {"F4", "F4", 61, KeyF1 + 3, true},
    {"F5", nullptr, 62, KeyF1 + 4, true},
    {"F6", "F6", 63, KeyF1 + 5, true},
    {"F7", "F7", 64, KeyF1 + 6, true},
    {"F8", "F8", 65, KeyF1 + 7, true},
    {"F9", "F9", 66, KeyF1 + 8, true},
    {"F10", "F10", 67, KeyF1 + 9, true},
    {"F11", nullptr, 0, KeyF11, true},
    {"F12", nullptr, 69, KeyF12, true},
};
const std::size_t NamedKeyCount = std::size(NamedKeys);

namespace {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates.
bool IsUtf8(const std::string& Text) {
    unsigned CodePoint = 0;
    for (std::size_t I = 0; I < Text.size();)
        if (!NextUtf8(Text, I, CodePoint)) return false;
    return true;
}

// The codes of one key name or one printable character; false when Key is neither.
bool KeyCodes(const std::string& Key, unsigned char (&Codes)[2], int& Count) {
    for (const NamedKey& K : NamedKeys) {
        if (K.Name == nullptr || Key != K.Name) continue;
        Count = 0;
        if (K.Extended) Codes[Count++] = 0;
        Codes[Count++] = static_cast<unsigned char>(K.Code);
        return true;
    }
    const std::string Converted = Cp866(Key);
    if (Converted.size() != 1) return false;
    const unsigned char Code = static_cast<unsigned char>(Converted[0]);
    const bool Ascii = Key.size() == 1 && Code > 32 && Code < 127;
    const bool Cyrillic = Key.size() > 1 && Code >= 0x80;
    if (!Ascii && !Cyrillic) return false;
    Codes[0] = Code;
    Count = 1;
    return true;
}

// N of a repetition: decimal digits only, 1..MaxRepeat; -1 otherwise.
long RepeatCount(const std::string& Text) {
    if (Text.empty() || Text.size() > 6) return -1;
    long N = 0;
    for (char C : Text) {
        if (C < '0' || C > '9') return -1;
        N = N * 10 + (C - '0');
    }
    return N >= 1 && N <= MaxRepeat ? N : -1;
}

struct NamedPointer {
    const char* Name;
    int Kinds[2]; // the events of one token, in order; a click is a press and a release
    int Count;
};

const NamedPointer NamedPointers[] = {
    {"Press", {PointerPress, 0}, 1},
    {"Move", {PointerMove, 0}, 1},
    {"Release", {PointerRelease, 0}, 1},
    {"Click", {PointerPress, PointerRelease}, 2},
};

// A coordinate of a pointer token: decimal digits only; -1 when malformed, and any value beyond
// the screen stays beyond it.
long PointerCoordinate(const std::string& Text) {
    if (Text.empty()) return -1;
    long N = 0;
    for (char C : Text) {
        if (C < '0' || C > '9') return -1;
        if (N < 100000) N = N * 10 + (C - '0');
    }
    return N;
}

enum PointerToken { NoPointer, GoodPointer, BadPointer };

// Whether Key reads Name@X,Y with a pointer name; for a good one its Count events, for a bad one
// (a malformed point, or one off the screen of Height rows) the Error.
PointerToken PointerEvents(const std::string& Key, const std::string& Token, int Height,
                           InputEvent (&Out)[2], int& Count, std::string& Error) {
    const std::size_t At = Key.find('@');
    if (At == std::string::npos) return NoPointer;
    const NamedPointer* Named = nullptr;
    for (const NamedPointer& P : NamedPointers)
        if (Key.substr(0, At) == P.Name) Named = &P;
    if (!Named) return NoPointer;
    const std::string Point = Key.substr(At + 1);
    const std::size_t Comma = Point.find(',');
    const long X = Comma == std::string::npos ? -1 : PointerCoordinate(Point.substr(0, Comma));
    const long Y = Comma == std::string::npos ? -1 : PointerCoordinate(Point.substr(Comma + 1));
    const std::string Screen = std::to_string(ScreenWidth) + "x" + std::to_string(Height);
    if (X < 0 || Y < 0) {
        Error = "bad point in '" + Quoted(Token) + "' (want " + Named->Name +
                "@X,Y, X and Y whole pixels)";
        return BadPointer;
    }
    if (X >= ScreenWidth || Y >= Height) {
        Error = "point of '" + Quoted(Token) + "' is off the " + Screen + " screen (X 0 to " +
                std::to_string(ScreenWidth - 1) + ", Y 0 to " + std::to_string(Height - 1) + ")";
        return BadPointer;
    }
    for (int I = 0; I < Named->Count; ++I)
        Out[I] = {Named->Kinds[I], 0, static_cast<int>(X), static_cast<int>(Y)};
    Count = Named->Count;
    return GoodPointer;
}

bool ParseToken(const std::string& Token, int Height, std::vector<InputEvent>& Events,
                std::string& Error) {
    if (!IsUtf8(Token)) {
        Error = "unknown key '" + Quoted(Token) + "' (not UTF-8)";
        return false;
    }
    std::string Key = Token;
    long Repeat = 1;
    // The last '*' after the first character starts a repetition, so "*" and "**3" name the star.
    const std::size_t Star = Token.rfind('*');
    if (Star != std::string::npos && Star > 0) {
        Key = Token.substr(0, Star);
        Repeat = RepeatCount(Token.substr(Star + 1));
        if (Repeat < 0) {
            Error = "bad repetition in key '" + Quoted(Token) + "' (want " + Quoted(Key) +
                    "*N, N from 1 to " + std::to_string(MaxRepeat) + ")";
            return false;
        }
    }
    InputEvent Input[2];
    int Count = 0;
    const PointerToken Pointer = PointerEvents(Key, Token, Height, Input, Count, Error);
    if (Pointer == BadPointer) return false;
    if (Pointer == NoPointer) {
        unsigned char KeyCode[2];
        if (!KeyCodes(Key, KeyCode, Count)) {
            Error = "unknown key '" + Quoted(Key) + "'" +
                    (Key == Token ? "" : " in '" + Quoted(Token) + "'");
            return false;
        }
        for (int C = 0; C < Count; ++C) Input[C] = KeyEvent(KeyCode[C]);
    }
    if (Events.size() + static_cast<std::size_t>(Repeat * Count) > MaxScriptCodes) {
        Error = "key script longer than " + std::to_string(MaxScriptCodes) + " codes";
        return false;
    }
    for (long I = 0; I < Repeat; ++I)
        for (int C = 0; C < Count; ++C) Events.push_back(Input[C]);
    return true;
}

} // namespace

namespace {

std::string Placed;

} // namespace

void SetPlacedLetters(const std::string& Letters) {
    Placed = Letters;
}

bool IsPlacedLetter(char Letter) {
    return Letter >= 'a' && Letter <= 'z' && Placed.find(Letter) != std::string::npos;
}

const std::string& PlacedLetters() {
    return Placed;
}

int CyrillicOnKey(char Letter, bool Upper) {
    // The Russian layout's letters on the keys of a to z, in code page 866.
    static const std::string OnKeys = Cp866("фисвуапршолдьтщзйкыегмцчня");
    if (Letter < 'a' || Letter > 'z') return 0;
    const int Lower = static_cast<unsigned char>(OnKeys[static_cast<std::size_t>(Letter - 'a')]);
    if (!Upper) return Lower;
    // Code page 866 puts а to п at 0xA0 and р to я at 0xE0, their capitals at 0x80 and 0x90.
    return Lower < 0xE0 ? Lower - 0x20 : Lower - 0x50;
}

std::string Quoted(const std::string& Text, std::size_t MaxChars) {
    static const char Hex[] = "0123456789abcdef";
    const bool Utf8 = IsUtf8(Text);
    std::string Out;
    std::size_t Shown = 0;
    for (char C : Text) {
        const unsigned char B = static_cast<unsigned char>(C);
        if (!(Utf8 && (B & 0xC0u) == 0x80u) && Shown++ == MaxChars) {
            Out += "\u2026";
            break;
        }
        if (B < 32 || B == 127 || (!Utf8 && B >= 128)) {
            Out += "\\x";
            Out += Hex[B >> 4];
            Out += Hex[B & 15];
        } else {
            Out += C;
        }
    }
    return Out;
}

bool ParseKeyScript(const std::string& Script, std::vector<InputEvent>& Events, std::string& Error,
                    int Height) {
    Events.clear();
    static const char Blanks[] = " \t\n\r\v\f";
    std::size_t Pos = Script.find_first_not_of(Blanks);
    while (Pos != std::string::npos) {
        const std::size_t End = Script.find_first_of(Blanks, Pos);
        const std::string Token =
            Script.substr(Pos, End == std::string::npos ? std::string::npos : End - Pos);
        if (!ParseToken(Token, Height, Events, Error)) {
            Events.clear();
            return false;
        }
        Pos = End == std::string::npos ? End : Script.find_first_not_of(Blanks, End);
    }
    return true;
}
