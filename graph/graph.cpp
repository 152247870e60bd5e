#include "graph/graph.h"

#include "graph/device.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

std::uint8_t Screen[ScreenWidth * MaxScreenHeight];
int Height = 0;
bool Ready = false;
int Result = GrNoInitGraph;
std::string FailReason = "no graphics device";

// What the drawing operations draw with; InitGraph renews it whole.
struct DrawingState {
    int DrawColour = White;
    int BackColour = Black;
    int FillPattern = SolidFill;
    int FillColour = White;
    int LineStyle = SolidLn;
    int LineThickness = NormWidth;
    int CurrentX = 0;
    int CurrentY = 0;
    int TextDirection = HorizDir;
    int TextCharSize = 0;
    int UserMultX = 1, UserDivX = 1;
    int JustifyH = LeftText;
    int JustifyV = TopText;
};

DrawingState Pen;
int& DrawColour = Pen.DrawColour;
int& BackColour = Pen.BackColour;
int& FillPattern = Pen.FillPattern;
int& FillColour = Pen.FillColour;
int& LineStyle = Pen.LineStyle;
int& LineThickness = Pen.LineThickness;
int& CurrentX = Pen.CurrentX;
int& CurrentY = Pen.CurrentY;
int& TextDirection = Pen.TextDirection;
int& TextCharSize = Pen.TextCharSize;
int& UserMultX = Pen.UserMultX;
int& UserDivX = Pen.UserDivX;
int& JustifyH = Pen.JustifyH;
int& JustifyV = Pen.JustifyV;

// A dotted line sets every third pixel along its major axis, counted from its first end.
constexpr int DotPeriod = 3;

// Every drawing operation first checks that graphics are open, as a program drawing on a closed
// screen has nothing sensible left to do.
void RequireGraphics() {
    if (Ready) return;
    // fputs rather than fprintf: the page then links no formatted printing at all.
    std::fputs("Graphics error: Graphics not initialized (use InitGraph): ", stderr);
    std::fputs((FailReason + "\n").c_str(), stderr);
    std::exit(1);
}

// Per row, the first and last column changed since the last TakeChangedRegion; an unchanged row
// has First > Last.
int ChangedFirst[MaxScreenHeight];
int ChangedLast[MaxScreenHeight];

void MarkAllChanged() {
    for (int Y = 0; Y < MaxScreenHeight; ++Y) {
        ChangedFirst[Y] = Y < Height ? 0 : ScreenWidth;
        ChangedLast[Y] = Y < Height ? ScreenWidth - 1 : -1;
    }
}

// Every write to Screen records here the columns First to Last of row Y that it changed; clearing
// the whole screen marks every row instead.
void RecordChange(int Y, int First, int Last) {
    if (First < ChangedFirst[Y]) ChangedFirst[Y] = First;
    if (Last > ChangedLast[Y]) ChangedLast[Y] = Last;
}

// One pixel, clipped at the screen edges.
void WritePixel(int X, int Y, int Colour, int Mode) {
    if (X < 0 || Y < 0 || X >= ScreenWidth || Y >= Height) return;
    std::uint8_t& P = Screen[Y * ScreenWidth + X];
    const auto Value = static_cast<std::uint8_t>((Mode == XorPut ? P ^ Colour : Colour) & 15);
    if (Value == P) return;
    P = Value;
    RecordChange(Y, X, X);
}

// Whether the 8 pixels at P all hold the colour whose 8 copies are Pattern.
bool EightOf(const std::uint8_t* P, std::uint64_t Pattern) {
    std::uint64_t Word;
    std::memcpy(&Word, P, sizeof Word);
    return Word == Pattern;
}

// WritePixel for pixels Left..Right of row Y, on the screen, in one colour; a plot-sized bar
// pixel by pixel would cost several times as much.
void FillSpan(int Y, int Left, int Right, int Colour) {
    std::uint8_t* Row = Screen + Y * ScreenWidth;
    const std::uint64_t Pattern = 0x0101010101010101ull * static_cast<std::uint8_t>(Colour);
    int First = Left, Last = Right;
    while (Last - First >= 7 && EightOf(Row + First, Pattern)) First += 8;
    while (First <= Last && Row[First] == Colour) ++First;
    while (Last - First >= 7 && EightOf(Row + Last - 7, Pattern)) Last -= 8;
    while (First <= Last && Row[Last] == Colour) --Last;
    if (First > Last) return;
    std::memset(Row + First, Colour, static_cast<std::size_t>(Last - First + 1));
    RecordChange(Y, First, Last);
}

// WritePixel for Count pixels of row Y from column X on, all on the screen.
void PutSpan(int X, int Y, const std::uint8_t* Pixels, int Count, int Mode) {
    std::uint8_t* Row = Screen + Y * ScreenWidth + X;
    int First = Count, Last = -1;
    for (int I = 0; I < Count; ++I) {
        const auto Value =
            static_cast<std::uint8_t>((Mode == XorPut ? Row[I] ^ Pixels[I] : Pixels[I]) & 15);
        if (Value == Row[I]) continue;
        Row[I] = Value;
        if (First == Count) First = I;
        Last = I;
    }
    if (Last >= 0) RecordChange(Y, X + First, X + Last);
}

} // namespace

int TakeChangedRegion(ScreenRect* Rects, int Capacity) {
    int Count = 0;
    for (int Y = 0; Y < MaxScreenHeight; ++Y) {
        if (ChangedFirst[Y] > ChangedLast[Y]) continue;
        const int First = ChangedFirst[Y], Last = ChangedLast[Y];
        ChangedFirst[Y] = ScreenWidth;
        ChangedLast[Y] = -1;
        ScreenRect* Band = Count > 0 ? &Rects[Count - 1] : nullptr;
        // A row right below the previous band, or any row once the rectangles run out, joins it.
        if (Band && (Band->Y + Band->Height == Y || Count == Capacity)) {
            const int Left = std::min(Band->X, First);
            const int Right = std::max(Band->X + Band->Width - 1, Last);
            Band->X = Left;
            Band->Width = Right - Left + 1;
            Band->Height = Y - Band->Y + 1;
        } else if (Capacity > 0) {
            Rects[Count++] = {First, Y, Last - First + 1, 1};
        }
    }
    return Count;
}

void DetectGraph(int& Driver, int& Mode) {
    const GraphDevice& Device = BoundDevice();
    Driver = Device.Driver;
    Mode = Device.Mode;
}

void InitGraph(int& Driver, int& Mode, const std::string&) {
    const GraphDevice& Device = BoundDevice();
    Ready = false;
    Result = GrNoInitGraph;
    if (Device.Open == nullptr || Device.Height <= 0 || Device.Height > MaxScreenHeight ||
        Driver != Device.Driver || Mode != Device.Mode) {
        FailReason = "no graphics device for this mode";
        return;
    }
    std::string Reason;
    if (!Device.Open(Reason)) {
        FailReason = Reason.empty() ? "the screen could not be opened" : Reason;
        return;
    }
    Height = Device.Height;
    Ready = true;
    Result = GrOk;
    Pen = DrawingState{};
    std::memset(Screen, Black, sizeof Screen);
    MarkAllChanged();
}

int GraphResult() {
    return Result;
}

void CloseGraph() {
    if (!Ready) return;
    Ready = false;
    FailReason = "graphics were closed";
    const GraphDevice& Device = BoundDevice();
    if (Device.Close) Device.Close();
}

void ClearDevice() {
    RequireGraphics();
    std::memset(Screen, BackColour, static_cast<std::size_t>(ScreenWidth * Height));
    MarkAllChanged();
    CurrentX = CurrentY = 0;
}

int GetMaxX() {
    return ScreenWidth - 1;
}

int GetMaxY() {
    return Height - 1;
}

void SetColor(int Colour) {
    DrawColour = Colour & 15;
}

int GetColor() {
    return DrawColour;
}

void SetBkColor(int Colour) {
    BackColour = Colour & 15;
}

void SetFillStyle(int Pattern, int Colour) {
    FillPattern = Pattern;
    FillColour = Colour & 15;
}

void SetLineStyle(int Style, unsigned, int Thickness) {
    LineStyle = Style;
    LineThickness = Thickness == ThickWidth ? ThickWidth : NormWidth;
}

void PutPixel(int X, int Y, int Colour) {
    RequireGraphics();
    WritePixel(X, Y, Colour & 15, CopyPut);
}

void PutPixels(const PixelAt* Pixels, std::size_t Count, int Colour) {
    RequireGraphics();
    for (std::size_t I = 0; I < Count; ++I)
        WritePixel(Pixels[I].X, Pixels[I].Y, (Colour < 0 ? Pixels[I].Colour : Colour) & 15,
                   CopyPut);
}

int GetPixel(int X, int Y) {
    if (X < 0 || Y < 0 || X >= ScreenWidth || Y >= Height) return 0;
    return Screen[Y * ScreenWidth + X];
}

namespace {

// Bresenham from one end to the other, both ends included; a thick line widens each point
// across the line's major axis. A solid line is drawn from its left (or upper) end, so that it
// covers the same pixels whichever way it is given; a dotted one counts its dots from X1, Y1.
void DrawLine(int X1, int Y1, int X2, int Y2) {
    if (LineStyle != DottedLn && (X1 > X2 || (X1 == X2 && Y1 > Y2))) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    const int Dx = std::abs(X2 - X1), Dy = std::abs(Y2 - Y1);
    const int Sx = X1 < X2 ? 1 : -1, Sy = Y1 < Y2 ? 1 : -1;
    const bool Steep = Dy > Dx;
    const int Half = LineThickness == ThickWidth ? 1 : 0;
    int Error = Dx - Dy;
    int X = X1, Y = Y1;
    for (int Step = 0;; ++Step) {
        if (LineStyle != DottedLn || Step % DotPeriod == 0) {
            for (int k = -Half; k <= Half; ++k) {
                if (Steep)
                    WritePixel(X + k, Y, DrawColour, CopyPut);
                else
                    WritePixel(X, Y + k, DrawColour, CopyPut);
            }
        }
        if (X == X2 && Y == Y2) break;
        const int E2 = 2 * Error;
        if (E2 > -Dy) {
            Error -= Dy;
            X += Sx;
        }
        if (E2 < Dx) {
            Error += Dx;
            Y += Sy;
        }
    }
}

} // namespace

void Line(int X1, int Y1, int X2, int Y2) {
    RequireGraphics();
    DrawLine(X1, Y1, X2, Y2);
}

void MoveTo(int X, int Y) {
    CurrentX = X;
    CurrentY = Y;
}

void LineTo(int X, int Y) {
    RequireGraphics();
    DrawLine(CurrentX, CurrentY, X, Y);
    MoveTo(X, Y);
}

int GetX() {
    return CurrentX;
}

int GetY() {
    return CurrentY;
}

void Rectangle(int X1, int Y1, int X2, int Y2) {
    RequireGraphics();
    DrawLine(X1, Y1, X2, Y1);
    DrawLine(X2, Y1, X2, Y2);
    DrawLine(X2, Y2, X1, Y2);
    DrawLine(X1, Y2, X1, Y1);
}

namespace {

int CurrentFillColour() {
    return FillPattern == 0 ? BackColour : FillColour;
}

} // namespace

void Bar(int X1, int Y1, int X2, int Y2) {
    RequireGraphics();
    const int Left = std::max(std::min(X1, X2), 0), Right = std::min(std::max(X1, X2), GetMaxX());
    const int Top = std::max(std::min(Y1, Y2), 0), Bottom = std::min(std::max(Y1, Y2), GetMaxY());
    const int Colour = CurrentFillColour();
    for (int Y = Top; Y <= Bottom; ++Y) FillSpan(Y, Left, Right, Colour);
}

namespace {

// Whether the offset (Dx, Dy) from the centre lies in the ellipse, and for a pie within the
// angles (degrees, anticlockwise from the positive x axis as seen on the screen).
struct Region {
    double Rx, Ry;
    bool Full;
    double From, To;
};

bool Inside(const Region& R, int Dx, int Dy) {
    const double U = Dx / R.Rx, V = Dy / R.Ry;
    if (U * U + V * V > 1.0) return false;
    if (R.Full || (Dx == 0 && Dy == 0)) return true;
    double Angle = std::atan2(-static_cast<double>(Dy), static_cast<double>(Dx)) * 180.0 / M_PI;
    if (Angle < R.From) Angle += 360.0;
    return Angle <= R.To;
}

// Fills the region in the fill colour and outlines it in the drawing colour: an outline pixel is
// one of the region with a 4-neighbour outside it.
void FillRegion(int X, int Y, int Rx, int Ry, const Region& R) {
    const int Colour = CurrentFillColour();
    for (int Dy = -Ry; Dy <= Ry; ++Dy)
        for (int Dx = -Rx; Dx <= Rx; ++Dx) {
            if (!Inside(R, Dx, Dy)) continue;
            const bool Edge = !Inside(R, Dx + 1, Dy) || !Inside(R, Dx - 1, Dy) ||
                              !Inside(R, Dx, Dy + 1) || !Inside(R, Dx, Dy - 1);
            WritePixel(X + Dx, Y + Dy, Edge ? DrawColour : Colour, CopyPut);
        }
}

} // namespace

void FillEllipse(int X, int Y, int RadiusX, int RadiusY) {
    RequireGraphics();
    RadiusX = std::abs(RadiusX);
    RadiusY = std::abs(RadiusY);
    FillRegion(X, Y, RadiusX, RadiusY, Region{RadiusX + 0.5, RadiusY + 0.5, true, 0, 360});
}

void PieSlice(int X, int Y, int StartAngle, int EndAngle, int Radius) {
    RequireGraphics();
    Radius = std::abs(Radius);
    double From = std::fmod(StartAngle, 360.0);
    if (From < 0) From += 360.0;
    double Span = EndAngle - StartAngle;
    const bool Full = Span >= 360.0 || Span <= -360.0;
    Span = std::fmod(Span, 360.0);
    if (Span < 0) Span += 360.0;
    FillRegion(X, Y, Radius, Radius, Region{Radius + 0.5, Radius + 0.5, Full, From, From + Span});
}

void SetTextStyle(int, int Direction, int CharSize) {
    TextDirection = Direction == VertDir ? VertDir : HorizDir;
    TextCharSize = CharSize;
}

void SetUserCharSize(int MultX, int DivX, int, int) {
    UserMultX = MultX;
    UserDivX = DivX;
}

void SetTextJustify(int Horiz, int Vert) {
    JustifyH = Horiz;
    JustifyV = Vert;
}

namespace {

// Size 0 takes the user scale; the glyph cell never shrinks below 8 x 8.
int TextScale() {
    if (TextCharSize > 0) return TextCharSize;
    if (UserDivX > 0 && UserMultX >= UserDivX) return UserMultX / UserDivX;
    return 1;
}

} // namespace

int TextWidth(const std::string& Text) {
    return 8 * TextScale() * static_cast<int>(Text.size());
}

namespace {

// Draws a glyph's set pixels from its top-left corner, or turned to read upwards from its
// bottom-left corner.
void DrawGlyph(unsigned char Code, int OriginX, int OriginY, int Scale, bool Upwards) {
    const std::uint8_t* Rows = GlyphRows(Code);
    if (Rows == nullptr) return;
    for (int Row = 0; Row < 8; ++Row)
        for (int Column = 0; Column < 8; ++Column) {
            if ((Rows[Row] & (0x80u >> Column)) == 0) continue;
            for (int a = 0; a < Scale; ++a)
                for (int b = 0; b < Scale; ++b) {
                    if (Upwards)
                        WritePixel(OriginX + Row * Scale + b, OriginY - Column * Scale - a,
                                   DrawColour, CopyPut);
                    else
                        WritePixel(OriginX + Column * Scale + a, OriginY + Row * Scale + b,
                                   DrawColour, CopyPut);
                }
        }
}

} // namespace

void OutTextXY(int X, int Y, const std::string& Text) {
    RequireGraphics();
    const int Scale = TextScale(), Cell = 8 * Scale;
    const int Length = Cell * static_cast<int>(Text.size());
    if (TextDirection == VertDir) {
        // The first character at the bottom, the text's top end at Y.
        const int Left = X - 3 * Scale;
        for (std::size_t k = 0; k < Text.size(); ++k)
            DrawGlyph(static_cast<unsigned char>(Text[k]), Left,
                      Y + Length - 1 - Cell * static_cast<int>(k), Scale, true);
        return;
    }
    int Left = X, Top = Y;
    if (JustifyH == CenterText) Left -= Length / 2;
    if (JustifyH == RightText) Left -= Length;
    if (JustifyV == BottomText) Top -= Cell - 1;
    if (JustifyV == CenterText) Top -= Cell / 2;
    for (std::size_t k = 0; k < Text.size(); ++k)
        DrawGlyph(static_cast<unsigned char>(Text[k]), Left + Cell * static_cast<int>(k), Top,
                  Scale, false);
}

int ImageSize(int X1, int Y1, int X2, int Y2) {
    return ImageHeader + (std::abs(X2 - X1) + 1) * (std::abs(Y2 - Y1) + 1);
}

int ImageWidth(const void* Buffer) {
    const auto* B = static_cast<const std::uint8_t*>(Buffer);
    return B[0] | (B[1] << 8);
}

int ImageHeight(const void* Buffer) {
    const auto* B = static_cast<const std::uint8_t*>(Buffer);
    return B[2] | (B[3] << 8);
}

void GetImage(int X1, int Y1, int X2, int Y2, void* Buffer) {
    RequireGraphics();
    const int Left = std::min(X1, X2), Top = std::min(Y1, Y2);
    const int W = std::abs(X2 - X1) + 1, H = std::abs(Y2 - Y1) + 1;
    auto* B = static_cast<std::uint8_t*>(Buffer);
    B[0] = static_cast<std::uint8_t>(W & 0xFF);
    B[1] = static_cast<std::uint8_t>(W >> 8);
    B[2] = static_cast<std::uint8_t>(H & 0xFF);
    B[3] = static_cast<std::uint8_t>(H >> 8);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            B[ImageHeader + Y * W + X] = static_cast<std::uint8_t>(GetPixel(Left + X, Top + Y));
}

void PutImage(int X, int Y, const std::vector<std::uint8_t>& Image, int Mode) {
    RequireGraphics();
    const bool Whole =
        Image.size() >= ImageHeader &&
        Image.size() - ImageHeader >= static_cast<std::size_t>(ImageWidth(Image.data())) *
                                          static_cast<std::size_t>(ImageHeight(Image.data()));
    assert(Whole && "PutImage of an image shorter than its header says");
    if (!Whole) return;
    const int W = ImageWidth(Image.data()), H = ImageHeight(Image.data());
    if (X < 0 || Y < 0 || X + W - 1 > GetMaxX()) return;
    const std::uint8_t* Pixels = Image.data() + ImageHeader;
    const int Rows = std::min(H, Height - Y);
    for (int Row = 0; Row < Rows; ++Row) PutSpan(X, Y + Row, Pixels + Row * W, W, Mode);
}

const std::uint8_t* FrameBuffer() {
    return Screen;
}

int ScreenHeight() {
    return Height;
}
