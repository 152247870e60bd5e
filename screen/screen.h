// The screen of the plot: opening graphics, design-to-screen and world-to-pixel mapping, the plot
// frame, the curve tracer and the marker at B.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"

#include <cstdint>
#include <string>
#include <vector>

extern int& GraphDriver;
extern int& GraphMode;
// World length in metres shown on each plot axis; always positive.
extern double& PlotRange;

// Opens the graphics of the bound device and clears the screen; GraphResult tells whether they
// opened.
void StartGraphics();
// Design y (640 x 480 layout) to screen y.
int ScaleY(int V);
// World metres (x or y alike) to a design pixel: 0 -> 60, PlotRange -> 460, truncated toward
// zero and held to the 16-bit range.
int ToScreen(double V);
// The framebuffer pixels of the plot square, from A's column and row to PlotRange's: design
// pixels 60 to 460 on both axes, every row whose first design row lies within them.
ScreenArea PlotArea();
// Raises PlotRange to max(X1, Y1) when B lies beyond the plot; never shrinks it.
void GrowPlotRange();

// X as fixed-point text with Decimals digits, ties away from zero, padded with blanks in front to
// Width characters and never cut. The plot labels, the read-outs and the input field share it.
std::string FormatNumber(double X, int Width, int Decimals);

// Clears the plot area and draws its border, axes, grid and labels for the current PlotRange,
// which it first grows to hold B.
void DrawFrame();
// The same frame for a graph against time: the columns by tenths of TimeRange, the rows by tenths
// of SpeedRange from 0 at the bottom up to SpeedRange at the top. PlotRange stays as it is.
void DrawGraphFrame(double TimeRange, double SpeedRange);
// Traces the curve (FX(t), FY(t)) in metres, t from TFrom to TTo, as 199 segments 3 pixels thick.
void TraceCurve(double TFrom, double TTo, double (*FX)(double), double (*FY)(double), int Colour);

// The straight chord from A to B, its time and its ball: a colour no other path, ball, axis or
// label of the plot uses.
constexpr int ChordColour = LightMagenta;
// Galileo's arc of a circle, its time and its ball: a colour nothing else on the screen uses.
constexpr int ArcColour = Brown;
// The chord from A to B in Colour, 3 pixels thick like the other paths.
void DrawChord(int Colour);

// The marker at B: where it stands (metres) and its 7 x 7 image, always put with XOR.
extern double& MarkerX;
extern double& MarkerY;
extern std::vector<std::uint8_t>& MarkerSprite;
// Draws the marker in the screen's top-left corner and captures it.
void MakeMarkerSprite();

// XORs the marker image at the world point (X, Y).
void PutMarker(double X, double Y);
// Erases the marker where it stands and draws it at B = (X1, Y1).
void MoveMarker();

// The state of a fresh start: no graphics opened, a plot of 10 m, no marker. The variables above
// are one record, which this renews whole.
void ResetScreen();
