// Reading back the value cells of the side panels.
#pragma once

#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <string>

// The characters in Count value cells from cell First (1-based, 8 pixels from x = 555) whose text
// stands with its bottom row at screen row Bottom, drawn in Ink; '?' where no glyph matches.
// Column 0 of a cell is not compared: a typed cell's bar also covers the next cell's first column.
inline std::string CellText(int Bottom, int First, int Count, int Ink) {
    static const std::string Candidates = " -.0123456789";
    std::string Text;
    for (int Cell = First; Cell < First + Count; ++Cell) {
        const int Left = 555 + 8 * (Cell - 1), Top = Bottom - 7;
        char Found = '?';
        for (char C : Candidates) {
            const std::uint8_t* Rows = GlyphRows(static_cast<unsigned char>(C));
            bool Match = true;
            for (int Row = 0; Row < 8 && Match; ++Row)
                for (int Column = 1; Column < 8 && Match; ++Column) {
                    const bool InkBit = (Rows[Row] >> (7 - Column)) & 1;
                    Match = InkBit == (GetPixel(Left + Column, Top + Row) == Ink);
                }
            if (Match) {
                Found = C;
                break;
            }
        }
        Text += Found;
    }
    return Text;
}

// Whether Text (UTF-8) stands in the font with its top-left corner at (X, Top), in Ink on a
// ground of any other colour.
inline bool ReadsAt(int X, int Top, const std::string& Text, int Ink) {
    const std::string Codes = Cp866(Text);
    for (std::size_t I = 0; I < Codes.size(); ++I) {
        const std::uint8_t* Rows = GlyphRows(static_cast<unsigned char>(Codes[I]));
        for (int Row = 0; Row < 8; ++Row)
            for (int Column = 0; Column < 8; ++Column) {
                const bool InkBit = (Rows[Row] >> (7 - Column)) & 1;
                const int At = X + 8 * static_cast<int>(I) + Column;
                if (InkBit != (GetPixel(At, Top + Row) == Ink)) return false;
            }
    }
    return true;
}

// After the session of Keys: the problem is (WantX1, WantY1, WantV0) on a plot of WantRange, and
// the panel's three value lines show it.
inline void ExpectProblemShown(const std::string& Keys, double WantX1, double WantY1, double WantV0,
                               double WantRange) {
    EXPECT_EQ(X1, WantX1) << Keys;
    EXPECT_EQ(Y1, WantY1) << Keys;
    EXPECT_EQ(V0, WantV0) << Keys;
    EXPECT_EQ(PlotRange, WantRange) << Keys;
    EXPECT_EQ(CellText(ScaleY(169), 1, 7, Black), FormatNumber(WantX1, 7, 3)) << Keys;
    EXPECT_EQ(CellText(ScaleY(184), 1, 7, Black), FormatNumber(WantY1, 7, 3)) << Keys;
    EXPECT_EQ(CellText(ScaleY(218), 1, 7, Black), FormatNumber(WantV0, 7, 3)) << Keys;
}
