// The side panels and the number pad over the plot, in design pixels of the 640 x 480 layout: x as
// drawn, y through ScaleY.
#pragma once

#include "graph/graph.h"

// Every panel spans these columns; its values stand from ValueLeft to PanelRight.
constexpr int PanelLeft = 500, PanelRight = ScreenWidth - 1, ValueLeft = 555;
constexpr int PanelWidth = PanelRight - PanelLeft + 1;

struct PanelBox {
    int Top, Bottom, Colour;
};
constexpr PanelBox TimesPanel{0, 100, LightGreen};
constexpr PanelBox CoordinatesPanel{130, 230, LightMagenta};
constexpr PanelBox KeysPanel{260, 470, LightBlue};
// The free strip between the first two panels, where the pace label stands on PaceBaseline. With
// the chord shown it holds two lines, which stay apart on 350 lines too: the chord's time on
// ChordBaseline in ChordBand, and the pace label under it on ChordPaceBaseline in ChordPaceBand.
constexpr PanelBox PaceStrip{101, 129, Black};
constexpr int PaceBaseline = 119;
constexpr PanelBox ChordBand{PaceStrip.Top, 113, Black};
constexpr int ChordBaseline = 112;
constexpr PanelBox ChordPaceBand{ChordBand.Bottom + 1, PaceStrip.Bottom, Black};
constexpr int ChordPaceBaseline = 125;
// The black gap between the coordinates and the keys panels holds one more labelled time, apart
// from both panels on 350 lines too.
constexpr PanelBox SpareTimeBand{CoordinatesPanel.Bottom + 1, KeysPanel.Top - 1, Black};
constexpr int SpareTimeBaseline = 249;
// With Bernoulli's layers the gap holds two lines, apart on 350 lines too: the ray's time in
// RayBand, and the arc's, when shown, under it in LowSpareBand.
constexpr PanelBox RayBand{SpareTimeBand.Top, 245, Black};
constexpr PanelBox LowSpareBand{RayBand.Bottom + 1, SpareTimeBand.Bottom, Black};
// Under friction the gap holds two lines: the fastest curve's labelled time in FrictionTimeBand,
// and under it what friction leaves out or why B is out of reach, in FrictionNoteBand.
constexpr PanelBox FrictionTimeBand{SpareTimeBand.Top, 247, Black};
constexpr PanelBox FrictionNoteBand{FrictionTimeBand.Bottom + 1, SpareTimeBand.Bottom, Black};
constexpr int FrictionTimeBaseline = 245, FrictionNoteBaseline = 257;
// The times of the class's paths kept on the own path's screen stand in the gap under the
// coordinates, on this line and on one 12 rows under it.
constexpr int KeptTimesBaseline = 245;
// The clock of a race that has stood still takes a black band at the foot of the keys panel, under
// its last legend, while the race lasts, in two lines: its time, and under it whether it stands.
constexpr PanelBox RaceClockBand{444, KeysPanel.Bottom, Black};
constexpr int RaceClockBaseline = 457, RaceStandsBaseline = 468;

// A line of the value column: the bottom row of its text stands at Baseline, and the line takes
// the rows from Baseline - ValueLineAbove to Baseline + ValueLineBelow, which its read-out clears
// and its field's highlight covers.
struct ValueLine {
    int Baseline;
    int Width, Decimals; // the text, as FormatNumber makes it
    int Colour;          // of its panel
};
constexpr int ValueLineAbove = 10, ValueLineBelow = 2;
constexpr ValueLine BrokenTimeLine{58, 12, 8, TimesPanel.Colour};
constexpr ValueLine CycloidTimeLine{88, 12, 8, TimesPanel.Colour};
// The labelled times of the free strip and of the gap under the coordinates, in their digits.
constexpr ValueLine ChordTimeLine{ChordBaseline, 12, 8, ChordBand.Colour};
constexpr ValueLine SpareTimeLine{SpareTimeBaseline, 12, 8, SpareTimeBand.Colour};
// The ray's time in the digits the panel's times show, from the same column.
constexpr ValueLine RayTimeLine{244, 11, 7, RayBand.Colour};
constexpr ValueLine LowSpareTimeLine{257, 12, 8, LowSpareBand.Colour};
constexpr ValueLine FrictionTimeLine{FrictionTimeBaseline, 12, 8, FrictionTimeBand.Colour};
constexpr ValueLine X1Line{169, 7, 3, CoordinatesPanel.Colour};
constexpr ValueLine Y1Line{184, 7, 3, CoordinatesPanel.Colour};
constexpr ValueLine V0Line{218, 7, 3, CoordinatesPanel.Colour};
// The largest value these 7-place lines of 3 decimals show with the point in place 4, which their
// field skips; a coordinate moved by a key or the pointer stays at or below it.
constexpr double LargestLineValue = 999.999;

// The panels' fixed texts, in the order they are drawn.
enum PanelText {
    TimesTitle,
    BrokenLineTitle,
    BrokenTimeLabel,
    CycloidTitle,
    CycloidTimeLabel,
    CoordinatesTitle,
    X1Label,
    Y1Label,
    SpeedTitle,
    V0Label,
    TabLegendFirst,
    TabLegendSecond,
    TabLegendLast,
    EscLegend,
    EnterLegendFirst,
    EnterLegendLast,
    ArrowsLegendFirst,
    ArrowsLegendLast,
    PanelTextCount
};
struct TextPlace {
    int X, Y; // the text's top-left corner
};
constexpr TextPlace PanelTextPlaces[PanelTextCount] = {
    {520, 15},  {510, 35},  {530, 50},  {510, 65},  {530, 80},  {520, 145},
    {530, 160}, {530, 175}, {520, 195}, {530, 210}, {502, 280}, {502, 295},
    {502, 310}, {502, 340}, {502, 370}, {502, 385}, {502, 415}, {502, 430},
};

// The number pad a field opened by the pointer shows over the top right of the plot: a grid of
// PadColumns x PadRows buttons, each PadButtonWidth x PadButtonHeight with PadGap between them and
// around them. PadButtonHeight scales to no fewer than 40 rows on the 350-line screen.
constexpr int PadColumns = 4, PadRows = 4;
constexpr int PadButtonWidth = 56, PadButtonHeight = 56, PadGap = 6;
constexpr int PadLeft = 208, PadTop = 2;
constexpr int PadRight = PadLeft + PadColumns * (PadButtonWidth + PadGap) + PadGap - 1;
constexpr int PadBottom = PadTop + PadRows * (PadButtonHeight + PadGap) + PadGap - 1;
constexpr int PadColour = CoordinatesPanel.Colour, PadButtonColour = White;

// What a pad button does: the key codes of its key, fed to the field as typed, or PadClose.
enum PadAction { PadDigit, PadPoint, PadLeftKey, PadRightKey, PadTabKey, PadEnterKey, PadClose };
struct PadButton {
    int Column, Row;
    PadAction Action;
    char Digit; // of a PadDigit
};
constexpr PadButton PadButtons[] = {
    {0, 0, PadDigit, '1'}, {1, 0, PadDigit, '2'}, {2, 0, PadDigit, '3'}, {3, 0, PadClose, 0},
    {0, 1, PadDigit, '4'}, {1, 1, PadDigit, '5'}, {2, 1, PadDigit, '6'}, {3, 1, PadTabKey, 0},
    {0, 2, PadDigit, '7'}, {1, 2, PadDigit, '8'}, {2, 2, PadDigit, '9'}, {3, 2, PadEnterKey, 0},
    {0, 3, PadPoint, 0},   {1, 3, PadDigit, '0'}, {2, 3, PadLeftKey, 0}, {3, 3, PadRightKey, 0},
};
