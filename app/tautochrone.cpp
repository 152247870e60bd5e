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
#include <cmath>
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

const char* const Labels[2][6] = {
    {"падение с 2R:", "по таутохроне:", "V0 не учитывается", "h, м", "арка", "круг"},
    {"free fall 2R:", "tautochrone:", "V0 is not used", "h, m", "arch", "circle"},
};

// Huygens' circle is traced from the plot's left edge to the height of A on the side of larger x,
// 60 degrees from L, where its highest ball is released; the plot grows to hold that point, at
// (pi / 2 + sqrt 3) Y1, and with the circle shown the arch is no deeper than the plot's labels
// can then show.
constexpr double CircleTop = Pi / 3;
constexpr double CircleReach = Pi / 2 + 1.7320508075688772;
constexpr double DeepestCircleArch = 302.768;
static_assert(CircleReach * DeepestCircleArch <= LargestLineValue &&
              CircleReach * (DeepestCircleArch + 0.001) > LargestLineValue);

// The table of the circle's times in the plot's lower right, empty while the circle is shown (the
// arch and the circle stay above a third of the plot's depth): a header and a row a ball, their
// heights, the arch's time and the circle's, on baselines TableRow apart.
constexpr PanelBox TableBox{356, 448, Black};
constexpr int TableLeft = 229, TableRight = 458, TableFirstBaseline = 370, TableRow = 14;
constexpr int TableColumns[] = {235, 299, 379};
constexpr ValueLine HeightCell{0, 7, 3, Black}, TimeCell{0, 9, 6, Black};

// The arch's ball waits at L once it arrives while the circle's balls are still on their way.
PathState HeldArchMotion(double Release, double T) {
    return TautochroneMotion(Release, std::min(T, TautochroneTime()));
}

double CircleDuration() {
    double Longest = 0;
    for (const double Release : Releases) Longest = std::max(Longest, HuygensCircleTime(Release));
    return Longest;
}

void ShowCircleTable() {
    SetFillStyle(SolidFill, TableBox.Colour);
    Bar(TableLeft, ScaleY(TableBox.Top), TableRight, ScaleY(TableBox.Bottom));
    SetColor(ArcColour);
    Rectangle(TableLeft, ScaleY(TableBox.Top), TableRight, ScaleY(TableBox.Bottom));
    // Each heading ends over the last digit of its column.
    const int HeaderColours[] = {LightGray, LightCyan, ArcColour};
    const int Widths[] = {HeightCell.Width, TimeCell.Width, TimeCell.Width};
    for (int C = 0; C < 3; ++C) {
        const std::string Heading = Cp866(TautochroneLabel(3 + C));
        SetPanelText(HeaderColours[C], BottomText);
        OutTextXY(TableColumns[C] + 8 * Widths[C] - TextWidth(Heading), ScaleY(TableFirstBaseline),
                  Heading);
    }
    for (std::size_t I = 0; I < std::size(Releases); ++I) {
        const int Y = ScaleY(TableFirstBaseline + TableRow * static_cast<int>(I + 1));
        const auto Cell = [Y](int Column, int Colour, const ValueLine& Format, double Value) {
            SetPanelText(Colour, BottomText);
            OutTextXY(TableColumns[Column], Y, FormatNumber(Value, Format.Width, Format.Decimals));
        };
        Cell(0, MarkColours[I], HeightCell, HuygensCircleHeight(Releases[I]));
        Cell(1, LightCyan, TimeCell, TautochroneTime());
        Cell(2, ArcColour, TimeCell, HuygensCircleTime(Releases[I]));
    }
}

std::string CircleAnnouncement() {
    if (ScreenLanguage == English)
        return HuygensShown ? "Huygens' circle shown" : "Huygens' circle hidden";
    return HuygensShown ? "круг Гюйгенса показан" : "круг Гюйгенса скрыт";
}

// R, which elsewhere shows Galileo's arc, adds Huygens' circle here and takes it away again.
bool TakeTautochroneKey(Command Does, Command& Then) {
    if (Does != ArcCommand) return false;
    HuygensShown = !HuygensShown;
    if (CanAnnounce()) Announce(CircleAnnouncement(), false);
    Then = DrawCommand;
    return true;
}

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
    Y1 = std::clamp(Y1, 0.0, HuygensShown ? DeepestCircleArch : DeepestArch);
    X1 = Pi * Y1 / 2;
    ArchX1 = X1;
    ArchY1 = Y1;
    SolveTautochrone();
    if (HuygensShown) PlotRange = std::max(PlotRange, HuygensCircleX(CircleTop));
    DrawFrame();
    if (!(Y1 > 0)) return false;
    if (HuygensShown) {
        // From where the circle leaves the plot's left edge, x = 0.
        const double First = -std::asin(Pi * TautochroneRadius / HuygensCircleRadius());
        TraceCurve(First, CircleTop, HuygensCircleX, HuygensCircleY, ArcColour);
    }
    // Beyond L no further than the plot's right edge.
    double Last = Beyond * Pi;
    if (TautochroneX(Last) > PlotRange)
        Last = FindRoot(PlotRange, Pi, Last, TautochroneX).value_or(Pi);
    TraceCurve(0, Last, TautochroneX, TautochroneY, LightCyan);
    // The circle's balls, in the colours of the arch's from the same heights, race after them.
    constexpr std::size_t Five = std::size(Releases);
    RaceBall Balls[2 * Five];
    for (std::size_t I = 0; I < Five; ++I) {
        Balls[I] = {HuygensShown ? HeldArchMotion : TautochroneMotion, Releases[I], Images[I],
                    MarkColours[I]};
        Balls[Five + I] = {HuygensCircleMotion, Releases[I], Images[I], MarkColours[I]};
    }
    const int Count = static_cast<int>(HuygensShown ? 2 * Five : Five);
    const double Duration = HuygensShown ? CircleDuration() : TautochroneTime();
    const bool Raced = DescentRace(Balls, Count, Duration);
    if (MarksShown) DrawTimeMarks(Balls, Count, Duration);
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
    if (HuygensShown && Y1 > 0) ShowCircleTable();
}

} // namespace

// The screen shows no path but its arch, no graph, no layers, no wheel and no friction.
const ModeRow TautochroneMode = {
    TautochroneScreen,
    TautochroneCommand,
    DrawTautochrone,
    ShowTautochroneReadouts,
    TautochroneAnnouncement,
    EnterTautochrone,
    LeaveTautochrone,
    true,
    {ChordCommand, ArcCommand, GraphCommand, LayersCommand, WheelCommand, FrictionCommand},
    TakeTautochroneKey,
    nullptr,
    {"таутохрона", "the tautochrone"}};

const char* TautochroneLabel(int Line) {
    return Labels[ScreenLanguage == English ? 1 : 0][Line];
}

std::string TautochroneAnnouncement() {
    const std::string Depth = SpokenNumber(ShownValue(Y1Line, Y1)),
                      Time = SpokenNumber(ShownValue(CycloidTimeLine, TautochroneTime())),
                      Fall = SpokenNumber(ShownValue(BrokenTimeLine, TautochroneFallTime()));
    std::string Circle;
    if (HuygensShown && Y1 > 0) {
        for (const double Release : Releases)
            Circle += (Circle.empty() ? "" : ", ") +
                      SpokenNumber(ShownValue(TimeCell, HuygensCircleTime(Release)));
        Circle = ScreenLanguage == English
                     ? "; on Huygens' circle from the same heights they arrive one after another, "
                       "the highest last: " +
                           Circle + " seconds"
                     : "; по кругу Гюйгенса шарики с тех же высот приходят один за другим, самый "
                       "высокий последним: " +
                           Circle + " секунды";
    }
    if (ScreenLanguage == English)
        return "Tautochrone: five balls released at rest on an arch " + Depth +
               " metres deep all reach its lowest point after " + Time + " seconds; free fall " +
               Fall + " seconds" + Circle;
    return "Таутохрона: пять шариков отпущены без скорости на арке глубиной " + Depth +
           " метра; все приходят в нижнюю точку через " + Time + " секунды; свободное падение " +
           Fall + " секунды" + Circle;
}
