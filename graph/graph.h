// The 16-colour raster screen: a framebuffer of palette numbers and the drawing operations on it.
// Coordinates are absolute pixels, (0, 0) top left, x right, y down; every write is clipped at
// the screen edges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum PaletteColour : int {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGray = 7,
    DarkGray = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

// Adapters and their highest modes.
constexpr int EgaDriver = 3;
constexpr int EgaHiMode = 1; // 640 x 350
constexpr int VgaDriver = 9;
constexpr int VgaHiMode = 2; // 640 x 480

constexpr int SolidLn = 0;
constexpr int DottedLn = 1;
constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;
constexpr int SolidFill = 1;
constexpr int HorizDir = 0;
constexpr int VertDir = 1; // text reads upwards
constexpr int LeftText = 0;
constexpr int CenterText = 1;
constexpr int RightText = 2;
constexpr int BottomText = 0;
constexpr int TopText = 2;
constexpr int CopyPut = 0;
constexpr int XorPut = 1;

constexpr int GrOk = 0;
constexpr int GrNoInitGraph = -1;

constexpr int ScreenWidth = 640;
constexpr int MaxScreenHeight = 480;

void DetectGraph(int& Driver, int& Mode);
// Opens the screen of the bound device; the outcome is left in GraphResult.
void InitGraph(int& Driver, int& Mode, const std::string& DriverPath);
int GraphResult();
void CloseGraph();
void ClearDevice();
int GetMaxX();
int GetMaxY();

void SetColor(int Colour);
int GetColor();
void SetBkColor(int Colour);
void SetFillStyle(int Pattern, int Colour);
void SetLineStyle(int Style, unsigned Pattern, int Thickness);

void PutPixel(int X, int Y, int Colour);
// A pixel and a colour, for PutPixels.
struct PixelAt {
    int X, Y, Colour;
};
// PutPixel of each of Count pixels, in Colour, or each in its own where Colour is negative: one
// call for a figure drawn pixel by pixel.
void PutPixels(const PixelAt* Pixels, std::size_t Count, int Colour = -1);
int GetPixel(int X, int Y);
void Line(int X1, int Y1, int X2, int Y2);
void MoveTo(int X, int Y);
void LineTo(int X, int Y);
int GetX();
int GetY();
void Rectangle(int X1, int Y1, int X2, int Y2);
void Bar(int X1, int Y1, int X2, int Y2);
void FillEllipse(int X, int Y, int RadiusX, int RadiusY);
void PieSlice(int X, int Y, int StartAngle, int EndAngle, int Radius);

void SetTextStyle(int Font, int Direction, int CharSize);
void SetUserCharSize(int MultX, int DivX, int MultY, int DivY);
void SetTextJustify(int Horiz, int Vert);
// Text is code page 866. Direction 1 reads upwards: the column of glyphs is centred on X and the
// text hangs down from Y, whatever the justification, so a label stays below its reference row.
void OutTextXY(int X, int Y, const std::string& Text);
int TextWidth(const std::string& Text);

// An image is a 4-byte header (width, height as 16-bit little-endian) followed by one byte per
// pixel, row by row.
constexpr int ImageHeader = 4;
int ImageSize(int X1, int Y1, int X2, int Y2);
void GetImage(int X1, int Y1, int X2, int Y2, void* Buffer);
int ImageWidth(const void* Buffer);
int ImageHeight(const void* Buffer);
// Top-left corner at (X, Y); cut at the bottom edge; nothing is drawn when the image would cross
// the right edge or start left of or above the screen. An image shorter than its header says (one
// not captured yet, say) draws nothing, and is a fault that debug builds stop at.
void PutImage(int X, int Y, const std::vector<std::uint8_t>& Image, int Mode);

// The screen's palette numbers, ScreenWidth per row, GetMaxY() + 1 rows.
const std::uint8_t* FrameBuffer();
int ScreenHeight();

struct ScreenRect {
    int X, Y, Width, Height;
};

// Fills Rects, top to bottom and without overlap, with at most Capacity rectangles that cover every
// pixel changed since the previous call (InitGraph and ClearDevice change all of them), and starts
// the record afresh; returns how many. Runs of changed rows make one rectangle each, as wide as
// their widest change; when Capacity runs out the last rectangle takes in the rest.
int TakeChangedRegion(ScreenRect* Rects, int Capacity);

// The 8 x 8 glyph of a code page 866 code: 8 rows, bit 7 the leftmost pixel; nullptr when the font
// has no glyph for the code (such a code draws nothing).
const std::uint8_t* GlyphRows(unsigned char Code);

// Reads the UTF-8 character that starts at Text[I] (I within Text) into CodePoint and moves I past
// it; false, with I moved on by one byte, where no well-formed character starts (a stray or
// missing continuation byte, an overlong form, a surrogate, or beyond U+10FFFF).
bool NextUtf8(const std::string& Text, std::size_t& I, unsigned& CodePoint);
// The code page 866 code of a Unicode code point; -1 when the code page has none.
int Cp866Code(unsigned CodePoint);
// UTF-8 text as code page 866; characters outside the code page, and each byte of a malformed
// sequence, become '?'.
std::string Cp866(const std::string& Utf8);
