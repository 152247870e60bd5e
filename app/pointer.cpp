#include "app/app.h"

#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>

namespace {

// Design pixels: the 640 x 480 layout, and the plot square within it.
constexpr int DesignRows = 480, PlotFirst = 60, PlotLast = 460;

struct Legend {
    int FirstY, LastY; // design y of the top of its first and its last line
    PointerTarget Target;
};

// The key legends of the blue panel, by the lines PanelTexts gives them.
constexpr Legend Legends[] = {
    {280, 310, OnTabLegend},
    {340, 340, OnEscLegend},
    {370, 385, OnEnterLegend},
    {415, 430, OnArrowsLegend},
};

constexpr int GlyphHeight = 8;

// The first design row that ScaleY maps onto screen row Row or below it.
int DesignRow(int Row) {
    for (int V = 0; V < DesignRows; ++V)
        if (ScaleY(V) >= Row) return V;
    return DesignRows - 1;
}

// The world coordinate of design pixel Pixel on either axis, held to [0, PlotRange]; within the
// plot, ToScreen maps it back onto Pixel itself.
double WorldAt(int Pixel) {
    if (Pixel <= PlotFirst) return 0;
    if (Pixel >= PlotLast) return PlotRange;
    double V = (Pixel - PlotFirst) * PlotRange / (PlotLast - PlotFirst);
    // The quotient may round to just below the pixel's edge; a few steps in the last place lift it.
    for (int Step = 0; Step < 64 && ToScreen(V) < Pixel; ++Step) V = std::nextafter(V, PlotRange);
    return V;
}

int HoldX(int X) {
    return std::clamp(X, 0, ScreenWidth - 1);
}

int HoldY(int Y) {
    return std::clamp(Y, 0, GetMaxY());
}

} // namespace

PointerTarget TargetAt(int X, int Y) {
    if (X != HoldX(X) || Y != HoldY(Y)) return OnNothing;
    const int Row = DesignRow(Y);
    if (X >= PlotFirst && X <= PlotLast && Row >= PlotFirst && Row <= PlotLast) return OnPlot;
    if (OnFieldLine(169, X, Y)) return OnX1Line;
    if (OnFieldLine(184, X, Y)) return OnY1Line;
    if (OnFieldLine(219, X, Y)) return OnV0Line;
    if (X < 500) return OnNothing;
    for (const Legend& L : Legends)
        if (Y >= ScaleY(L.FirstY) && Y < ScaleY(L.LastY) + GlyphHeight) return L.Target;
    return OnNothing;
}

void PlaceB(int X, int Y) {
    X1 = WorldAt(HoldX(X));
    Y1 = WorldAt(DesignRow(HoldY(Y)));
}
