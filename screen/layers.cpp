#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>

namespace {

// The order of a 4 x 4 ordered dither: a density of n sixteenths sets the pixels below n.
constexpr int Dither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// The fastest layer sets this many sixteenths of its pixels, the slowest at least one.
constexpr int DensestShade = 8;

} // namespace

void ShadeLayers(int Count, double Thickness, int Colour) {
    const ScreenArea Plot = PlotArea();
    const double Fastest = LayerSpeed(Count - 1, Thickness);
    for (int K = 0; K < Count; ++K) {
        const int Top = std::max(ScaleY(ToScreen(K * Thickness)) + 1, Plot.Top + 1);
        const int Bottom = std::min(ScaleY(ToScreen((K + 1) * Thickness)), Plot.Bottom - 1);
        if (Top > Plot.Bottom) break;
        const int Density = std::max(
            1, static_cast<int>(std::lround(DensestShade * LayerSpeed(K, Thickness) / Fastest)));
        for (int Y = Top; Y <= Bottom; ++Y)
            for (int X = Plot.Left + 1; X < Plot.Right; ++X)
                if (Dither[Y % 4][X % 4] < Density && GetPixel(X, Y) == Black)
                    PutPixel(X, Y, Colour);
    }
}

void TraceRay(const std::vector<PathPoint>& Points, int Colour) {
    SetColor(Colour);
    SetLineStyle(SolidLn, 255, NormWidth);
    for (std::size_t I = 1; I < Points.size(); ++I)
        Line(ToScreen(Points[I - 1].X), ScaleY(ToScreen(Points[I - 1].Y)), ToScreen(Points[I].X),
             ScaleY(ToScreen(Points[I].Y)));
}
