#include "app/targets.h"

#include "app/bindings.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Design pixels: the 640 x 480 layout, and the plot square within it.
constexpr int DesignRows = 480, PlotFirst = 60, PlotLast = 460;

struct Legend {
    PanelText First, Last; // its first and its last line
    PointerTarget Target;
};

// The key legends of the blue panel.
constexpr Legend Legends[] = {
    {TabLegendFirst, TabLegendLast, OnTabLegend},
    {EscLegend, EscLegend, OnEscLegend},
    {EnterLegendFirst, EnterLegendLast, OnEnterLegend},
    {ArrowsLegendFirst, ArrowsLegendLast, OnArrowsLegend},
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
    if (InArea(PlotArea(), X, Y)) return OnPlot;
    if (OnFieldLine(X1Line, X, Y)) return OnX1Line;
    if (OnFieldLine(Y1Line, X, Y)) return OnY1Line;
    if (OnFieldLine(V0Line, X, Y)) return OnV0Line;
    if (X < PanelLeft) return OnNothing;
    if (Y >= ScaleY(PaceStrip.Top) && Y <= ScaleY(PaceStrip.Bottom)) return OnPaceStrip;
    for (const Legend& L : Legends)
        if (Y >= ScaleY(PanelTextPlaces[L.First].Y) &&
            Y < ScaleY(PanelTextPlaces[L.Last].Y) + GlyphHeight)
            return L.Target;
    return OnNothing;
}

bool TakeEscPress() {
    const int Top = ScaleY(PanelTextPlaces[EscLegend].Y);
    InputEvent Press;
    return TakePress({PanelLeft, Top, PanelRight, Top + GlyphHeight - 1}, Press);
}

void WorldOf(int X, int Y, double& WorldX, double& WorldY) {
    WorldX = WorldAt(HoldX(X));
    WorldY = WorldAt(DesignRow(HoldY(Y)));
}

void PlaceB(int X, int Y) {
    WorldOf(X, Y, X1, Y1);
}
