#include "platform/platform.h"

#include "graph/graph.h"

#include <cstring>

struct NamedKey {
    const char* Name;
    int Code; // extended keys: the scan code that follows 0
    bool Extended;
};

static const NamedKey NamedKeys[] = {
    {"Up", 72, true},     {"Down", 80, true}, {"Left", 75, true}, {"Right", 77, true},
    {"Enter", 13, false}, {"Tab", 9, false},  {"Esc", 27, false}, {"Backspace", 8, false},
    {"Space", 32, false}, {"Home", 71, true}, {"End", 79, true},  {"PgUp", 73, true},
    {"PgDn", 81, true},   {"Ins", 82, true},  {"Del", 83, true},  {"F1", 59, true},
    {"F2", 60, true},     {"F3", 61, true},   {"F4", 62, true},   {"F5", 63, true},
    {"F6", 64, true},     {"F7", 65, true},   {"F8", 66, true},   {"F9", 67, true},
    {"F10", 68, true},    {"F11", 133, true}, {"F12", 134, true},
};

constexpr long MaxRepeat = 100000;

// The codes of one key name or one printable character; false when Key is neither.
static bool KeyCodes(const std::string& Key, unsigned char (&Codes)[2], int& Count) {
    for (const NamedKey& K : NamedKeys) {
        if (Key != K.Name) continue;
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
static long RepeatCount(const std::string& Text) {
    if (Text.empty() || Text.size() > 6) return -1;
    long N = 0;
    for (char C : Text) {
        if (C < '0' || C > '9') return -1;
        N = N * 10 + (C - '0');
    }
    return N >= 1 && N <= MaxRepeat ? N : -1;
}

static bool ParseToken(const std::string& Token, std::vector<unsigned char>& Codes,
                       std::string& Error) {
    std::string Key = Token;
    long Repeat = 1;
    // The last '*' after the first character starts a repetition, so "*" and "**3" name the star.
    const std::size_t Star = Token.rfind('*');
    if (Star != std::string::npos && Star > 0) {
        Key = Token.substr(0, Star);
        Repeat = RepeatCount(Token.substr(Star + 1));
        if (Repeat < 0) {
            Error = "bad repetition in key '" + Token + "' (want " + Key + "*N, N from 1 to " +
                    std::to_string(MaxRepeat) + ")";
            return false;
        }
    }
    unsigned char KeyCode[2];
    int Count = 0;
    if (!KeyCodes(Key, KeyCode, Count)) {
        Error = "unknown key '" + Key + "'" + (Key == Token ? "" : " in '" + Token + "'");
        return false;
    }
    if (Codes.size() + static_cast<std::size_t>(Repeat) * Count > MaxScriptCodes) {
        Error = "key script longer than " + std::to_string(MaxScriptCodes) + " codes";
        return false;
    }
    for (long I = 0; I < Repeat; ++I) Codes.insert(Codes.end(), KeyCode, KeyCode + Count);
    return true;
}

bool ParseKeyScript(const std::string& Script, std::vector<unsigned char>& Codes,
                    std::string& Error) {
    Codes.clear();
    static const char Blanks[] = " \t\n\r\v\f";
    std::size_t Pos = Script.find_first_not_of(Blanks);
    while (Pos != std::string::npos) {
        const std::size_t End = Script.find_first_of(Blanks, Pos);
        const std::string Token =
            Script.substr(Pos, End == std::string::npos ? std::string::npos : End - Pos);
        if (!ParseToken(Token, Codes, Error)) {
            Codes.clear();
            return false;
        }
        Pos = End == std::string::npos ? End : Script.find_first_not_of(Blanks, End);
    }
    return true;
}
