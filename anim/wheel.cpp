#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>

namespace {

// The framebuffer pixels inside the plot's frame, whose border is design pixel 0 and 470 on both
// axes, and how world metres map to them without ToScreen's truncation: design pixels Scale a
// metre from 60 at A, rows Rows a design pixel.
struct WheelView {
    int Left, Top, Right, Bottom;
    double Scale, Rows;
};

WheelView View() {
    return {1, 1, 469, ScaleY(470) - 1, 400 / PlotRange, GetMaxY() / 479.0};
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

// A pixel of the wheel, recorded with the colour it covers so that it can be taken off again.
void Cover(const WheelView& V, int X, int Y) {
    if (!Inside(V, X, Y)) return;
    const int Under = GetPixel(X, Y);
    if (Under == WheelColour) return;
    WheelUnder.push_back({X, Y, Under});
    PutPixel(X, Y, WheelColour);
}

// A pixel of the wheel's way, behind everything but the black and the grid.
void Behind(const WheelView& V, int X, int Y) {
    if (!Inside(V, X, Y)) return;
    const int Under = GetPixel(X, Y);
    if (Under == Black || Under == LightRed) PutPixel(X, Y, WheelColour);
}

using PixelPen = void (*)(const WheelView& V, int X, int Y);

// The segment between two framebuffer points, cut to the frame's inside first (Liang and
// Barsky), so that an end far off the screen costs nothing.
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
    for (int K = 0; K <= Steps; ++K) {
        const double S = Steps == 0 ? 0 : static_cast<double>(K) / Steps;
        Pen(V, static_cast<int>(std::floor(Fx + S * (Lx - Fx))),
            static_cast<int>(std::floor(Fy + S * (Ly - Fy))));
    }
}

// The rim of the circle about (Cx, Cy) of Radius, in design pixels: in each column of the frame
// it crosses, the run of rows between where it enters and leaves the column, above the centre
// and below it; so a wheel far larger than the screen costs no more than its part on it.
void Rim(const WheelView& V, double Cx, double Cy, double Radius) {
    const double Left = std::max(static_cast<double>(V.Left), std::floor(Cx - Radius));
    const double Right = std::min(static_cast<double>(V.Right), std::floor(Cx + Radius));
    for (double X = Left; X <= Right; ++X) {
        const double U0 = std::clamp(X - Cx, -Radius, Radius);
        const double U1 = std::clamp(X + 1 - Cx, -Radius, Radius);
        const double H0 = std::sqrt(Radius * Radius - U0 * U0);
        const double H1 = std::sqrt(Radius * Radius - U1 * U1);
        const double Near = std::min(H0, H1), Far = U0 <= 0 && U1 >= 0 ? Radius : std::max(H0, H1);
        for (const double Side : {-1.0, 1.0}) {
            const double A = (Cy + Side * Near) * V.Rows, B = (Cy + Side * Far) * V.Rows;
            const int First = static_cast<int>(std::max(std::floor(std::min(A, B)), -1.0));
            const int Last =
                static_cast<int>(std::min(std::floor(std::max(A, B)), V.Bottom + 1.0));
            for (int Y = std::max(First, V.Top); Y <= Last; ++Y)
                Cover(V, static_cast<int>(X), Y);
        }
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
    WheelUnder.clear();
    const WheelView V = View();
    const double Line = std::floor(Row(V, -SpeedHeight));
    Segment(V, V.Left, Line, V.Right + 0.5, Line, Behind);
    if (!(ThetaStart > 0)) return;
    for (int K = 0; K < ArchPieces; ++K) {
        const double From = ThetaStart * K / ArchPieces, To = ThetaStart * (K + 1) / ArchPieces;
        Segment(V, Column(V, CycloidX(From)), Row(V, CycloidY(From)), Column(V, CycloidX(To)),
                Row(V, CycloidY(To)), Behind);
    }
}

void ShowWheelAt(double T) {
    for (auto At = WheelUnder.rbegin(); At != WheelUnder.rend(); ++At)
        PutPixel(At->X, At->Y, At->Colour);
    WheelUnder.clear();
    const WheelView V = View();
    const WheelPlace At = WheelAt(T);
    const double Cx = Column(V, At.ContactX), Cy = 60 + At.CentreY * V.Scale;
    Rim(V, Cx, Cy, CycloidRadius * V.Scale);
    // The spoke ends on the pixel the cycloid's ball is centred on.
    Segment(V, Cx, Cy * V.Rows, ToScreen(At.PointX), ScaleY(ToScreen(At.PointY)), Cover);
    const int Hub = Pixel(Cx), HubRow = Pixel(Cy * V.Rows);
    for (int Dy = -1; Dy <= 1; ++Dy)
        for (int Dx = -1; Dx <= 1; ++Dx) Cover(V, Hub + Dx, HubRow + Dy);
}

bool CuspAboveFrame() {
    const WheelView V = View();
    return std::floor(Row(V, -SpeedHeight)) < V.Top;
}
