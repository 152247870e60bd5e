#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The framebuffer pixels inside the plot's frame, whose border is design pixel 0 and 470 on both
// axes, and how world metres map to them without ToScreen's truncation: design pixels Scale a
// metre from 60 at A, rows Rows a design pixel.
struct WheelView {
    int Left, Top, Right, Bottom;
    double Scale, Rows;
    const std::uint8_t* Screen;
};

WheelView View() {
    return {1, 1, 469, ScaleY(470) - 1, 400 / PlotRange, GetMaxY() / 479.0, FrameBuffer()};
}

double Column(const WheelView& V, double X) {
    return 60 + X * V.Scale;
}

double Row(const WheelView& V, double Y) {
    return (60 + Y * V.Scale) * V.Rows;
}

bool Inside(const WheelView& V, int X, int Y) {
    return X >= V.Left && X <= V.Right && Y >= V.Top && Y <= V.Bottom;
}

// A pixel of the wheel inside the frame, recorded with the colour it covers, to be drawn with the
// others and taken off again; one met twice is recorded twice with the same colour.
inline void CoverInside(const std::uint8_t* Screen, int X, int Y) {
    const int Under = Screen[Y * ScreenWidth + X];
    if (Under == WheelColour) return;
    // Field by field: a whole record built on the stack and copied in stalls on its halves.
    PixelAt& Kept = WheelDrawn.Under.emplace_back();
    Kept.X = X;
    Kept.Y = Y;
    Kept.Colour = Under;
}

void Cover(const WheelView& V, int X, int Y) {
    if (Inside(V, X, Y)) CoverInside(V.Screen, X, Y);
}

// A pixel of the wheel's way, behind everything but the black and the grid.
void Behind(const WheelView& V, int X, int Y) {
    if (!Inside(V, X, Y)) return;
    const int Under = GetPixel(X, Y);
    if (Under == Black || Under == LightRed) PutPixel(X, Y, WheelColour);
}

// The pens of Segment, as lambdas: a call through a pointer would have the web build instrument
// every drawing of the wheel for the waits of the page.
const auto BehindPen = [](const WheelView& V, int X, int Y) { Behind(V, X, Y); };
const auto CoverPen = [](const WheelView& V, int X, int Y) { Cover(V, X, Y); };

// The segment between two framebuffer points, cut to the frame's inside first (Liang and
// Barsky), so that an end far off the screen costs nothing; Pen (V, X, Y) puts each pixel.
template <typename PixelPen>
void Segment(const WheelView& V, double Ax, double Ay, double Bx, double By, PixelPen Pen) {
    const double Dx = Bx - Ax, Dy = By - Ay;
    const double P[4] = {-Dx, Dx, -Dy, Dy};
    const double Q[4] = {Ax - V.Left, V.Right + 1 - Ax, Ay - V.Top, V.Bottom + 1 - Ay};
    double From = 0, To = 1;
    for (int I = 0; I < 4; ++I) {
        if (P[I] == 0) {
            if (Q[I] < 0) return;
            continue;
        }
        const double T = Q[I] / P[I];
        if (P[I] < 0) {
            From = std::max(From, T);
        } else {
            To = std::min(To, T);
        }
    }
    if (From > To) return;
    const double Fx = Ax + From * Dx, Fy = Ay + From * Dy;
    const double Lx = Ax + To * Dx, Ly = Ay + To * Dy;
    const int Steps = static_cast<int>(std::ceil(std::max(std::fabs(Lx - Fx), std::fabs(Ly - Fy))));
    // Within the frame, whose pixels are all right of and below the screen's first, truncation
    // is floor.
    const double Sx = Steps == 0 ? 0 : (Lx - Fx) / Steps, Sy = Steps == 0 ? 0 : (Ly - Fy) / Steps;
    for (int K = 0; K <= Steps; ++K)
        Pen(V, static_cast<int>(Fx + K * Sx), static_cast<int>(Fy + K * Sy));
}

// The rows of the rim of the circle of Radius about the row Cy and the middle of a column, in
// design pixels, within the frame: in each, the run of columns between where it enters and leaves
// the row, on either side of the centre; so a wheel far larger than the screen costs no more than
// its part on it. Each run stops one short of the column it shares with the row next to it at its
// near end, where the two meet corner to corner, unless it is a single pixel; the top and bottom
// rows' two runs meet each other in the centre's column.
void FindRim(const WheelView& V, double Cy, double Radius, std::vector<RimRow>& Rim) {
    Rim.clear();
    const int Top = static_cast<int>(
        std::clamp(std::floor((Cy - Radius) * V.Rows), V.Top + 0.0, V.Bottom + 1.0));
    const int Bottom = static_cast<int>(
        std::clamp(std::floor((Cy + Radius) * V.Rows), V.Top - 1.0, V.Bottom + 0.0));
    // Offsets held where a column plus them is still an int.
    const auto Offset = [](double X) {
        return static_cast<int>(std::clamp(std::floor(0.5 + X), -1048576.0, 1048576.0));
    };
    // Each row's top edge is the last one's bottom edge: one root a row.
    double U0 = std::clamp(Top / V.Rows - Cy, -Radius, Radius);
    double W0 = std::sqrt(Radius * Radius - U0 * U0);
    for (int Y = Top; Y <= Bottom; ++Y) {
        const double U1 = std::clamp((Y + 1) / V.Rows - Cy, -Radius, Radius);
        const double W1 = std::sqrt(Radius * Radius - U1 * U1);
        const double Near = std::min(W0, W1);
        const double Far = U0 <= 0 && U1 >= 0 ? Radius : std::max(W0, W1);
        const int Short = Near > 0 ? 1 : 0;
        const int LeftFirst = Offset(-Far), RightLast = Offset(Far);
        Rim.push_back({Y, LeftFirst, std::max(LeftFirst, Offset(-Near) - Short),
                       std::min(RightLast, Offset(Near) + Short), RightLast});
        U0 = U1;
        W0 = W1;
    }
}

// The rim's rows drawn about the column Hub; the rows lie within the frame.
void DrawRim(const WheelView& V, int Hub, const std::vector<RimRow>& Rim) {
    const std::uint8_t* Screen = V.Screen;
    for (const RimRow& Row : Rim) {
        const int LeftLast = std::min(Hub + Row.LeftLast, V.Right);
        for (int X = std::max(Hub + Row.LeftFirst, V.Left); X <= LeftLast; ++X)
            CoverInside(Screen, X, Row.Row);
        const int RightLast = std::min(Hub + Row.RightLast, V.Right);
        for (int X = std::max(Hub + Row.RightFirst, V.Left); X <= RightLast; ++X)
            CoverInside(Screen, X, Row.Row);
    }
}

// A framebuffer coordinate held where an int holds it; anything beyond the screen is off it.
int Pixel(double Q) {
    return static_cast<int>(std::clamp(std::floor(Q), -2.0, 32767.0));
}

// Parts of the arch from the cusp to A.
constexpr int ArchPieces = 48;

} // namespace

void DrawWheelWay() {
    WheelDrawn.Under.clear();
    const WheelView V = View();
    FindRim(V, 60 + WheelAt(0).CentreY * V.Scale, CycloidRadius * V.Scale, WheelDrawn.Rim);
    const double Line = std::floor(Row(V, -SpeedHeight));
    Segment(V, V.Left, Line, V.Right + 0.5, Line, BehindPen);
    if (!(ThetaStart > 0)) return;
    for (int K = 0; K < ArchPieces; ++K) {
        const double From = ThetaStart * K / ArchPieces, To = ThetaStart * (K + 1) / ArchPieces;
        Segment(V, Column(V, CycloidX(From)), Row(V, CycloidY(From)), Column(V, CycloidX(To)),
                Row(V, CycloidY(To)), BehindPen);
    }
}

void ShowWheelAt(double T) {
    const WheelView V = View();
    const WheelPlace At = WheelAt(T);
    const int Hub = Pixel(Column(V, At.ContactX));
    // The spoke ends on the pixel the cycloid's ball is centred on.
    const int Px = ToScreen(At.PointX), Py = ScaleY(ToScreen(At.PointY));
    std::vector<PixelAt>& Under = WheelDrawn.Under;
    if (!Under.empty() && Hub == WheelDrawn.HubX && Px == WheelDrawn.PointX &&
        Py == WheelDrawn.PointY)
        return;
    PutPixels(Under.data(), Under.size());
    Under.clear();
    WheelDrawn.HubX = Hub;
    WheelDrawn.PointX = Px;
    WheelDrawn.PointY = Py;
    // Centred on its column, so that the same pixels draw the same wheel whenever it is drawn.
    const double Cx = Hub + 0.5, Cy = 60 + At.CentreY * V.Scale;
    DrawRim(V, Hub, WheelDrawn.Rim);
    Segment(V, Cx, Cy * V.Rows, Px, Py, CoverPen);
    const int HubRow = Pixel(Cy * V.Rows);
    for (int Dy = -1; Dy <= 1; ++Dy)
        for (int Dx = -1; Dx <= 1; ++Dx) Cover(V, Hub + Dx, HubRow + Dy);
    PutPixels(Under.data(), Under.size(), WheelColour);
}

bool CuspAboveFrame() {
    const WheelView V = View();
    return std::floor(Row(V, -SpeedHeight)) < V.Top;
}
