#include "app/display.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

namespace {

// Where on the arch each ball is released: its way to the lowest point as a fraction of the way
// from the cusp, evenly spaced along the arch so that the eye tells them apart.
constexpr double Releases[] = {1, 0.8, 0.6, 0.4, 0.2};
// Five images of five colours, so that balls that meet mix their colours rather than cancel.
const std::vector<std::uint8_t>* const Images[] = {&BallSpriteA, &BallSpriteB, &BallSpriteC,
                                                   &BallSpriteD, &BallSpriteE};
constexpr int MarkColours[] = {White, Yellow, ChordColour, ArcColour, LightRed};
static_assert(std::size(Releases) == std::size(Images) && std::size(Images) == 5);

// The arch is traced a little beyond its lowest point, to 1.2 pi, where the plot holds it.
constexpr double Beyond = 1.2;
// The deepest arch whose lowest point's abscissa, pi Y1 / 2, its X1 line can still show, to the
// thousandth that its Y1 line shows: the depth shown is the depth timed.
constexpr double DeepestArch = 636.619;
static_assert(Pi * DeepestArch / 2 <= LargestLineValue &&
              Pi * (DeepestArch + 0.001) / 2 > LargestLineValue);

const char* const Labels[2][3] = {
    {"падение с 2R:", "по таутохроне:", "V0 не учитывается"},
    {"free fall 2R:", "tautochrone:", "V0 is not used"},
};

void EnterTautochrone() {
    PathsProblem = {X1, Y1, V0, PlotRange};
    ArchX1 = ArchY1 = std::numeric_limits<double>::quiet_NaN();
    // The free strip and the gap hold none of the paths' times meanwhile.
    ClearBand(PaceStrip);
    ClearBand(SpareTimeBand);
    ShowPace();
}

void LeaveTautochrone() {
    X1 = PathsProblem.X1;
    Y1 = PathsProblem.Y1;
    V0 = PathsProblem.V0;
    PlotRange = PathsProblem.PlotRange;
    DrawPanels();
    ClearBand(SpareTimeBand);
    ShowPace();
}

// B stands at the arch's lowest point L = (pi Y1 / 2, Y1): the moves, the pointer and the typed
// values set it, by its depth, or by its abscissa where only X1 reads otherwise than at the last
// Draw (the Tab input cycle rounds the values it passes to what their lines read).
bool DrawTautochrone() {
    const auto Reads = [](const ValueLine& Line, double Value) {
        return FormatNumber(Value, Line.Width, Line.Decimals);
    };
    if (Reads(X1Line, X1) != Reads(X1Line, ArchX1) && Reads(Y1Line, Y1) == Reads(Y1Line, ArchY1))
        Y1 = 2 * X1 / Pi;
    Y1 = std::clamp(Y1, 0.0, DeepestArch);
    X1 = Pi * Y1 / 2;
    ArchX1 = X1;
    ArchY1 = Y1;
    SolveTautochrone();
    DrawFrame();
    if (!(Y1 > 0)) return false;
    // Beyond L no further than the plot's right edge.
    double Last = Beyond * Pi;
    if (TautochroneX(Last) > PlotRange)
        Last = FindRoot(PlotRange, Pi, Last, TautochroneX).value_or(Pi);
    TraceCurve(0, Last, TautochroneX, TautochroneY, LightCyan);
    RaceBall Balls[std::size(Releases)];
    for (std::size_t I = 0; I < std::size(Releases); ++I)
        Balls[I] = {TautochroneMotion, Releases[I], Images[I], MarkColours[I]};
    const int Count = static_cast<int>(std::size(Balls));
    const bool Raced = DescentRace(Balls, Count, TautochroneTime());
    if (MarksShown) DrawTimeMarks(Balls, Count, TautochroneTime());
    return Raced;
}

void ShowTautochroneReadouts() {
    ShowCoordinates();
    ShowSpeed();
    ReplacePanelText(BrokenLineTitle, TautochroneLabel(0));
    ReplacePanelText(CycloidTitle, TautochroneLabel(1));
    ShowTime(BrokenTimeLine, TautochroneFallTime());
    ShowTime(CycloidTimeLine, TautochroneTime());
    ClearBand(SpareTimeBand);
    SetPanelText(LightCyan, BottomText);
    OutTextXY(PanelLeft + 2, ScaleY(SpareTimeBaseline), Cp866(TautochroneLabel(2)));
}

} // namespace

// The screen shows no path but its arch, and no graph.
const ModeRow TautochroneMode = {TautochroneScreen,
                                 TautochroneCommand,
                                 DrawTautochrone,
                                 ShowTautochroneReadouts,
                                 TautochroneAnnouncement,
                                 EnterTautochrone,
                                 LeaveTautochrone,
                                 true,
                                 {ChordCommand, ArcCommand, GraphCommand, FrictionCommand},
                                 nullptr,
                                 nullptr,
                                 {"таутохрона", "the tautochrone"}};

const char* TautochroneLabel(int Line) {
    return Labels[ScreenLanguage == English ? 1 : 0][Line];
}

std::string TautochroneAnnouncement() {
    const std::string Depth = SpokenNumber(ShownValue(Y1Line, Y1)),
                      Time = SpokenNumber(ShownValue(CycloidTimeLine, TautochroneTime())),
                      Fall = SpokenNumber(ShownValue(BrokenTimeLine, TautochroneFallTime()));
    if (ScreenLanguage == English)
        return "Tautochrone: five balls released at rest on an arch " + Depth +
               " metres deep all reach its lowest point after " + Time + " seconds; free fall " +
               Fall + " seconds";
    return "Таутохрона: пять шариков отпущены без скорости на арке глубиной " + Depth +
           " метра; все приходят в нижнюю точку через " + Time + " секунды; свободное падение " +
           Fall + " секунды";
}
