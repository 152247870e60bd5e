// The screen of the plot: opening graphics, design-to-screen and world-to-pixel mapping, the plot
// frame, the curve tracer and the marker at B.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "physics/real_function.h"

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
// X rounded to Decimals places, ties to even on its exact value ("%.*f"); and in exponent form
// with Decimals digits after the point ("%.*e", an exponent of two digits at least).
std::string FixedText(double X, int Decimals);
std::string ExponentText(double X, int Decimals);
// Leading blanks, then [+|-] digits [. digits] [(E|e) [+|-] digits] with at least one mantissa
// digit, and nothing after: true with the number in Value. Anything else, and a value beyond the
// range of a double, is no number: false, and Value is left alone.
bool ParseNumber(const std::string& Text, double& Value);

// Clears the plot area and draws its border, axes, grid and labels for the current PlotRange,
// which it first grows to hold B.
void DrawFrame();

// One axis of a graph against time: From to To in Steps round steps of Step (1, 2 or 5 times a
// power of ten), labelled with the Decimals the step needs. A speed axis whose From lies above 0
// is drawn broken, with 0 at its foot.
struct GraphAxis {
    double From, To, Step;
    int Steps, Decimals;
};
// The time axis from 0 to the first graduation at or past Longest.
GraphAxis TimeAxis(double Longest);
// The speed axis up to the first graduation at or past Fastest: from 0, or, where the speeds from
// Slowest up would fill less than a third of that, from the last graduation at or below Slowest.
GraphAxis SpeedAxis(double Slowest, double Fastest);
// The label of graduation K, K = 0 standing for From.
std::string AxisLabel(const GraphAxis& Axis, int K);
// Where the graph puts time T and speed V, in world metres of the plot as ToScreen maps them.
double GraphWorldX(const GraphAxis& Time, double T);
double GraphWorldY(const GraphAxis& Speed, double V);
// Clears the plot area and draws a graph's frame in it: time to the right along the bottom and
// speed up the left, each axis with its arrow, graduations, dotted grid lines and labels, and its
// name (code page 866) at the arrow. PlotRange stays as it is.
void DrawGraphFrame(const GraphAxis& Time, const GraphAxis& Speed, const std::string& TimeName,
                    const std::string& SpeedName);
// Traces the curve (FX(t), FY(t)) in metres, t from TFrom to TTo, as 199 segments 3 pixels thick;
// FX and FY are functions or lambdas with their context.
void TraceCurve(double TFrom, double TTo, RealFunction FX, RealFunction FY, int Colour);

// The straight chord from A to B, its time and its ball: a colour no other path, ball, axis or
// label of the plot uses.
constexpr int ChordColour = LightMagenta;
// Galileo's arc of a circle, its time and its ball: a colour nothing else on the screen uses.
constexpr int ArcColour = Brown;
// The class's own path, its ball and its marks: a colour no other path, ball or mark uses.
constexpr int DrawnPathColour = Green;
// Bernoulli's layers, shaded under the paths in a colour of their own, and the light's ray in one
// no path, ball, mark or label uses.
constexpr int LayerColour = Blue;
constexpr int RayColour = Red;
// Count layers of Thickness from A down, dithered over the plot's black (the grid stays), each the
// denser the faster its light, from a sixteenth to half of its pixels for the fastest.
void ShadeLayers(int Count, double Thickness, int Colour);
// The ray through Points (metres), one pixel wide, to go over the paths it follows.
void TraceRay(const std::vector<PathPoint>& Points, int Colour);
// The fastest curve with friction, its time and its ball: a colour nothing else on the plot uses.
constexpr int FrictionColour = Magenta;
// The chord from A to B in Colour, 3 pixels thick like the other paths.
void DrawChord(int Colour);

// The marker at B: where it stands (metres) and its 7 x 7 image, always put with XOR.
extern double& MarkerX;
extern double& MarkerY;
extern std::vector<std::uint8_t>& MarkerSprite;
// Draws the marker in the screen's top-left corner and captures it.
void MakeMarkerSprite();

// The own path's corner cursor, 11 x 11, put with XOR: a white cross with an open centre.
extern std::vector<std::uint8_t>& CornerCursorSprite;
void MakeCornerCursorSprite();

// XORs the marker image at the world point (X, Y).
void PutMarker(double X, double Y);
// Erases the marker where it stands and draws it at B = (X1, Y1).
void MoveMarker();

// The state of a fresh start: no graphics opened, a plot of 10 m, no marker. The variables above
// are one record, which this renews whole.
void ResetScreen();
