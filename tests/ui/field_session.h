// Whole-program runs on the headless device with a key script, and read-back of the side panel.
#pragma once

#include "app/app.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "platform/platform.h"
#include "screen/screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

struct FieldProgramEnded {
    int Code;
};

inline void ThrowFieldProgramEnded(int Code) {
    throw FieldProgramEnded{Code};
}

// One file per process: ctest runs the tests of this file side by side.
inline std::string SessionShot() {
    return ::testing::TempDir() + "field_session_" + std::to_string(getpid()) + ".png";
}

// Whether the last run closed graphics, which makes the headless device write its screenshot.
inline bool SessionClosedGraphics = false;

// Runs the program from start-up until the keys run out or Esc; returns its exit code. Screen and
// globals stay as the program left them. A tiny speed factor keeps each race to its frame at A.
inline int RunKeys(const std::string& Keys, int Height = 480, double Speed = 0.5) {
    std::vector<InputEvent> Codes;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript(Keys, Codes, Error)) << Error;
    const std::string Shot = SessionShot();
    std::remove(Shot.c_str());
    BindHeadlessDevice(Codes, Height, Shot);
    GraphDevice Device = BoundDevice();
    Device.Exit = ThrowFieldProgramEnded;
    BindDevice(Device);
    SpeedFactorOverride = Speed;
    int Code = -1;
    try {
        RunProgram();
    } catch (const FieldProgramEnded& Ended) {
        Code = Ended.Code;
    }
    SessionClosedGraphics = std::remove(Shot.c_str()) == 0;
    return Code;
}

// The framebuffer stays readable after graphics are closed.
inline int Pixel(int X, int Y) {
    return FrameBuffer()[Y * ScreenWidth + X];
}

inline std::set<int> ColoursIn(int X1, int Y1, int X2, int Y2) {
    std::set<int> Found;
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X) Found.insert(Pixel(X, Y));
    return Found;
}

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
                    Match = InkBit == (Pixel(Left + Column, Top + Row) == Ink);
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
