#include "app/paths.h"

#include "app/state.h"
#include "graph/graph.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

void TraceCycloid(int Colour) {
    TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, Colour);
}

void TraceBrokenLine(int Colour) {
    TraceCurve(0, X1, BrokenLineX, BrokenLineY, Colour);
}

// The level chord when B is level with A (or the vertical fall), whose circle has no finite radius.
void TraceArc(int Colour) {
    if (ArcRadius == 0)
        DrawChord(Colour);
    else
        TraceCurve(ArcFrom, ArcTo, ArcX, ArcY, Colour);
}

// The fastest curve with friction, where B can be reached.
void TraceFrictionCurve(int Colour) {
    if (!FrictionCurveNever)
        TraceCurve(FrictionCurvePoints.front().Parameter, FrictionCurvePoints.back().Parameter,
                   FrictionCurveX, FrictionCurveY, Colour);
}

void TraceFrictionBrokenLine(int Colour) {
    TraceCurve(0, X1, BrokenLineX, FrictionBrokenY, Colour);
}

// The class's own path from A through its corners to B, as the other paths 3 pixels thick.
void TraceDrawnPath(int Colour) {
    SetColor(Colour);
    SetLineStyle(SolidLn, 1, ThickWidth);
    for (std::size_t I = 1; I < DrawnPoints.size(); ++I)
        Line(ToScreen(DrawnPoints[I - 1].X), ScaleY(ToScreen(DrawnPoints[I - 1].Y)),
             ToScreen(DrawnPoints[I].X), ScaleY(ToScreen(DrawnPoints[I].Y)));
    SetLineStyle(SolidLn, 1, NormWidth);
}

} // namespace

// Balls and marks are drawn in this order, and the paths under the others too.
const PathRow Paths[] = {
    {{"по брахистохроне", "brachistochrone"},
     LightCyan,
     TraceCycloid,
     false,
     &CycloidShown,
     NoCommand,
     {CycloidMotion, 0, &BallSpriteA, White},
     &CycloidTime,
     nullptr,
     &CycloidTimeLine,
     nullptr,
     false},
    {{"по ломанной", "broken line"},
     LightGreen,
     TraceBrokenLine,
     false,
     &BrokenLineShown,
     NoCommand,
     {BrokenLineMotion, 0, &BallSpriteB, Yellow},
     &BrokenTime,
     nullptr,
     &BrokenTimeLine,
     nullptr,
     false},
    {{"дуга", "arc"},
     ArcColour,
     TraceArc,
     true,
     &ArcShown,
     ArcCommand,
     {ArcMotion, 0, &BallSpriteD, ArcColour},
     &ArcTime,
     &ArcStill,
     &SpareTimeLine,
     &SpareTimeBand,
     false},
    {{"прямая", "chord"},
     ChordColour,
     DrawChord,
     true,
     &ChordShown,
     ChordCommand,
     {ChordMotion, 0, &BallSpriteC, ChordColour},
     &ChordTime,
     &ChordStill,
     &ChordTimeLine,
     &ChordBand,
     false},
    {{"твой путь", "your path"},
     DrawnPathColour,
     TraceDrawnPath,
     false,
     &DrawnPathShown,
     NoCommand,
     {DrawnPathMotion, 0, &BallSpriteF, DrawnPathColour},
     &DrawnTime,
     &DrawnNever,
     &BrokenTimeLine,
     nullptr,
     false},
    // Under friction, from rest: the frictionless cycloid, the best broken line and the chord
    // raced under it, and the fastest curve with friction, traced over them.
    {{"по брахистохроне", "brachistochrone"},
     LightCyan,
     TraceCycloid,
     false,
     &CycloidShown,
     NoCommand,
     {FrictionCycloidMotion, 0, &BallSpriteA, White},
     &FrictionCycloidTime,
     &FrictionCycloidNever,
     &CycloidTimeLine,
     nullptr,
     true},
    {{"по ломанной", "broken line"},
     LightGreen,
     TraceFrictionBrokenLine,
     false,
     &BrokenLineShown,
     NoCommand,
     {FrictionBrokenMotion, 0, &BallSpriteB, Yellow},
     &FrictionBrokenTime,
     &FrictionBrokenNever,
     &BrokenTimeLine,
     nullptr,
     true},
    {{"прямая", "chord"},
     ChordColour,
     DrawChord,
     true,
     &ChordShown,
     ChordCommand,
     {FrictionChordMotion, 0, &BallSpriteC, ChordColour},
     &FrictionChordTime,
     &FrictionChordNever,
     &ChordTimeLine,
     &ChordBand,
     true},
    {{"лучшая", "best"},
     FrictionColour,
     TraceFrictionCurve,
     false,
     &CycloidShown,
     NoCommand,
     {FrictionCurveMotion, 0, &BallSpriteG, FrictionColour},
     &FrictionCurveTime,
     &FrictionCurveNever,
     &FrictionTimeLine,
     &FrictionTimeBand,
     true},
};
// The header declares Paths without a size, so code outside reads the length from here.
const int PathCount = static_cast<int>(std::size(Paths));
// ShownBalls and ShownByTimeLine fill arrays of MaxPaths entries without a bounds check; this
// assertion keeps their Count within them.
static_assert(std::size(Paths) <= MaxPaths);

bool PathShown(const PathRow& Row) {
    return (Row.Shown == nullptr || *Row.Shown) && Row.WithFriction == (Friction > 0);
}

int ShownBalls(RaceBall (&Balls)[MaxPaths]) {
    int Count = 0;
    for (const PathRow& Row : Paths)
        if (PathShown(Row)) Balls[Count++] = Row.Ball;
    return Count;
}

int ShownByTimeLine(const PathRow* (&Rows)[MaxPaths]) {
    int Count = 0;
    for (const PathRow& Row : Paths)
        if (PathShown(Row)) Rows[Count++] = &Row;
    // Stable, so rows whose lines share a baseline keep their order in the table.
    std::stable_sort(Rows, Rows + Count, [](const PathRow* A, const PathRow* B) {
        return A->TimeLine->Baseline < B->TimeLine->Baseline;
    });
    return Count;
}

bool PaceStripShared() {
    for (const PathRow& Row : Paths) {
        if (!PathShown(Row)) continue;
        // The drawn path's comparison with the cycloid stands there as the chord's time does.
        if (Row.Shown == &DrawnPathShown) return true;
        if (Row.LabelBand != nullptr && Row.LabelBand->Top >= PaceStrip.Top &&
            Row.LabelBand->Bottom <= PaceStrip.Bottom)
            return true;
    }
    return false;
}

bool RayTimeShown() {
    const ScreenMode Under =
        ShownMode == SpeedGraphScreen ? EnteredFrom[SpeedGraphScreen] : ShownMode;
    return LayerCount > 0 && Under == PathsScreen;
}

// NoCommand has to be excluded: the first two rows hold it as their Toggle, so looking it up would
// return the cycloid's row.
const PathRow* ToggledPath(Command Does) {
    for (const PathRow& Row : Paths)
        if (Does != NoCommand && Row.Toggle == Does) return &Row;
    return nullptr;
}
