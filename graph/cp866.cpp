#include "graph/graph.h"

// Code page 866 for one Unicode code point, or '?' when it has none.
static char Cp866Of(unsigned CodePoint) {
    if (CodePoint < 0x80) return static_cast<char>(CodePoint);
    if (CodePoint >= 0x410 && CodePoint <= 0x43F)
        return static_cast<char>(0x80 + CodePoint - 0x410);
    if (CodePoint >= 0x440 && CodePoint <= 0x44F)
        return static_cast<char>(0xE0 + CodePoint - 0x440);
    if (CodePoint == 0x401) return static_cast<char>(0xF0);
    if (CodePoint == 0x451) return static_cast<char>(0xF1);
    return '?';
}

std::string Cp866(const std::string& Utf8) {
    std::string Out;
    for (std::size_t i = 0; i < Utf8.size();) {
        unsigned char c = static_cast<unsigned char>(Utf8[i]);
        unsigned CodePoint = c;
        int More = 0;
        if (c >= 0xF0) {
            CodePoint = c & 0x07u;
            More = 3;
        } else if (c >= 0xE0) {
            CodePoint = c & 0x0Fu;
            More = 2;
        } else if (c >= 0xC0) {
            CodePoint = c & 0x1Fu;
            More = 1;
        } else if (c >= 0x80) {
            CodePoint = 0xFFFD; // stray continuation byte
        }
        ++i;
        for (; More > 0 && i < Utf8.size(); --More, ++i) {
            unsigned char d = static_cast<unsigned char>(Utf8[i]);
            if ((d & 0xC0u) != 0x80u) {
                CodePoint = 0xFFFD;
                break;
            }
            CodePoint = (CodePoint << 6) | (d & 0x3Fu);
        }
        if (More > 0) CodePoint = 0xFFFD;
        Out += Cp866Of(CodePoint);
    }
    return Out;
}
