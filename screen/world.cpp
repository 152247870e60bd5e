#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <cassert>
#include <cmath>

namespace {

// Every variable of the screen subsystem, so that a reset renews them all.
struct ScreenState {
    int GraphDriver = 0, GraphMode = 0;
    double PlotRange = 10;
    double MarkerX = 0, MarkerY = 0;
    std::vector<std::uint8_t> MarkerSprite, CornerCursorSprite;
};

ScreenState State;

} // namespace

int& GraphDriver = State.GraphDriver;
int& GraphMode = State.GraphMode;
double& PlotRange = State.PlotRange;
double& MarkerX = State.MarkerX;
double& MarkerY = State.MarkerY;
std::vector<std::uint8_t>& MarkerSprite = State.MarkerSprite;
std::vector<std::uint8_t>& CornerCursorSprite = State.CornerCursorSprite;

void ResetScreen() {
    State = ScreenState{};
}

void StartGraphics() {
    DetectGraph(GraphDriver, GraphMode);
    InitGraph(GraphDriver, GraphMode, "");
    if (GraphResult() != GrOk) return;
    SetColor(White);
    SetBkColor(Black);
    ClearDevice();
}

namespace {

// Pixel coordinates are 16-bit; a value beyond that range (or not a number) is held at the
// nearest bound instead of overflowing the conversion.
int Truncate16(double Q) {
    if (!(Q > -32768.0)) return Q > 0 ? 32767 : -32768;
    if (Q >= 32768.0) return 32767;
    return static_cast<int>(Q);
}

} // namespace

int ScaleY(int V) {
    if (GraphDriver == VgaDriver) return V;
    const double F = GetMaxY() / 479.0;
    return Truncate16(V * F);
}

int ToScreen(double V) {
    // Callers must hand over a finite point on a finite, positive plot.
    assert(std::isfinite(V));
    assert(std::isfinite(PlotRange) && PlotRange > 0);
    // The plot's two ends are pixels 60 and 460 themselves, where the quotient may fall a rounding
    // error short.
    if (V == 0) return 60;
    if (V == PlotRange) return 460;
    return Truncate16((V * 460 + (PlotRange - V) * 60) / PlotRange);
}

ScreenArea PlotArea() {
    constexpr int First = 60, Last = 460;
    return {First, ScaleY(First - 1) + 1, Last, ScaleY(Last)};
}

void GrowPlotRange() {
    if (X1 > PlotRange || Y1 > PlotRange) PlotRange = Y1 >= X1 ? Y1 : X1;
}
