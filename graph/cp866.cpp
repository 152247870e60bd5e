/*
 * Turns UTF-8 text into one-byte CP866 codes: Cp866 walks the string through NextUtf8, which
 * advances the index itself, and maps each code point with Cp866Code, writing a question mark when
 * either fails.
 */
#include "graph/graph.h"

bool NextUtf8(const std::string& Text, std::size_t& I, unsigned& CodePoint) {
    const unsigned char Lead = static_cast<unsigned char>(Text[I]);
    std::size_t More = 0;
    unsigned Min = 0;
    CodePoint = Lead;
    if (Lead < 0x80) {
        ++I;
        return true;
    } else if (Lead >= 0xC2 && Lead <= 0xDF) {
        More = 1;
        Min = 0x80;
        CodePoint = Lead & 0x1Fu;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        More = 2;
        Min = 0x800;
        CodePoint = Lead & 0x0Fu;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        More = 3;
        Min = 0x10000;
        CodePoint = Lead & 0x07u;
    } else {
        ++I;
        return false;
    }
    // I + More is the index of the sequence's last byte.
    if (I + More >= Text.size()) {
        ++I;
        return false;
    }
    for (std::size_t K = 1; K <= More; ++K) {
        const unsigned char Next = static_cast<unsigned char>(Text[I + K]);
        if ((Next & 0xC0u) != 0x80u) {
            ++I;
            return false;
        }
        CodePoint = (CodePoint << 6) | (Next & 0x3Fu);
    }
    // Min rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (CodePoint < Min || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)) {
        ++I;
        return false;
    }
    I += More + 1;
    return true;
}

int Cp866Code(unsigned CodePoint) {
    if (CodePoint < 0x80) return static_cast<int>(CodePoint);
    if (CodePoint >= 0x410 && CodePoint <= 0x43F) return static_cast<int>(0x80 + CodePoint - 0x410);
    // The lower-case letters are split in two runs: U+043F gives 0xAF, U+0440 gives 0xE0.
    if (CodePoint >= 0x440 && CodePoint <= 0x44F) return static_cast<int>(0xE0 + CodePoint - 0x440);
    if (CodePoint == 0x401) return 0xF0;
    if (CodePoint == 0x451) return 0xF1;
    return -1;
}

std::string Cp866(const std::string& Utf8) {
    std::string Out;
    for (std::size_t I = 0; I < Utf8.size();) {
        unsigned CodePoint = 0;
        const int Code = NextUtf8(Utf8, I, CodePoint) ? Cp866Code(CodePoint) : -1;
        Out += Code < 0 ? '?' : static_cast<char>(Code);
    }
    return Out;
}
