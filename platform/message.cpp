/*
 * Makes text fit for one line of a message by cutting it to MaxBytes bytes of input and escaping
 * control characters.
 */
#include "platform/platform.h"

#include <cstdio>

std::string QuotedForMessage(const std::string& Text, std::size_t MaxBytes) {
    std::size_t Length = Text.size();
    if (Length > MaxBytes) {
        // Text[Length] is the first byte dropped; a continuation byte (10xxxxxx) there would mean
        // a split character, so the cut moves back.
        Length = MaxBytes;
        while (Length > 0 && (static_cast<unsigned char>(Text[Length]) & 0xC0) == 0x80) --Length;
    }
    std::string Quoted;
    for (std::size_t I = 0; I < Length; ++I) {
        const unsigned char C = static_cast<unsigned char>(Text[I]);
        if (C == '\n') {
            Quoted += "\\n";
        } else if (C == '\t') {
            Quoted += "\\t";
        } else if (C < 0x20 || C == 0x7F) {
            char Escape[5];
            std::snprintf(Escape, sizeof Escape, "\\x%02x", C);
            Quoted += Escape;
        } else {
            Quoted += static_cast<char>(C);
        }
    }
    if (Length < Text.size()) Quoted += "...";
    return Quoted;
}
