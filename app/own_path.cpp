#include "app/display.h"
#include "app/paths.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/targets.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// The class's paths drawn before that stay on the plot, dimmed, beside the one raced.
constexpr std::size_t KeptCount = 5;
// A point the pointer gives is kept where it lies this many screen pixels from the last one kept.
constexpr int PixelsApart = 2;

const char* const Texts[2][6] = {
    {"твой путь:", "дольше на ", "так же быстро", "не дойдёт до B", "твой путь", "брахистохроны"},
    {"your path:", " % slower", "as fast", "never reaches B", "your path", "the brachistochrone"},
};

const char* Text(int Line) {
    return Texts[ScreenLanguage == English ? 1 : 0][Line];
}

int PixelX(double X) {
    return ToScreen(X);
}

int PixelY(double Y) {
    return ScaleY(ToScreen(Y));
}

// A polyline from A through Points to B, Thickness pixels wide.
void TracePoints(const std::vector<PathPoint>& Points, int Colour, int Thickness, bool ToB) {
    SetColor(Colour);
    SetLineStyle(SolidLn, 1, Thickness);
    int X = PixelX(0), Y = PixelY(0);
    const auto To = [&](double WX, double WY) {
        const int NX = PixelX(WX), NY = PixelY(WY);
        Line(X, Y, NX, NY);
        X = NX;
        Y = NY;
    };
    for (const PathPoint& P : Points) To(P.X, P.Y);
    if (ToB) To(X1, Y1);
    SetLineStyle(SolidLn, 1, NormWidth);
}

// The corner where the body turns back, crossed out in light red.
void MarkStopCorner() {
    if (!DrawnNever || DrawnStopCorner < 0 ||
        DrawnStopCorner >= static_cast<int>(DrawnPoints.size()))
        return;
    const PathPoint& At = DrawnPoints[static_cast<std::size_t>(DrawnStopCorner)];
    const int X = PixelX(At.X), Y = PixelY(At.Y);
    SetColor(LightRed);
    SetLineStyle(SolidLn, 1, ThickWidth);
    Line(X - 4, Y - 4, X + 4, Y + 4);
    Line(X - 4, Y + 4, X + 4, Y - 4);
    SetLineStyle(SolidLn, 1, NormWidth);
}

// The keys' corner cursor: a white cross with an open centre, put with XOR.
void PutCursor() {
    PutImage(PixelX(CornerCursor.X) - 5, PixelY(CornerCursor.Y) - 5, CornerCursorSprite, XorPut);
}

// The index of the fastest kept path, or -1.
int FastestKept() {
    int Best = -1;
    for (std::size_t I = 0; I < KeptPaths.size(); ++I)
        if (!KeptPaths[I].Never &&
            (Best < 0 || KeptPaths[I].Time < KeptPaths[static_cast<std::size_t>(Best)].Time))
            Best = static_cast<int>(I);
    return Best;
}

// Everything but the race: the frame, the kept paths dimmed, the fastest of them lighter, the
// paths shown, the corners the keys have put so far and their cursor.
void DrawOwnPicture() {
    DrawFrame();
    const int Best = FastestKept();
    for (std::size_t I = KeptPaths.size(); I-- > 0;)
        TracePoints(KeptPaths[I].Corners, static_cast<int>(I) == Best ? LightGray : DarkGray,
                    NormWidth, true);
    if (CycloidShown) {
        if (X1 == 0) {
            SetColor(LightCyan);
            Line(PixelX(0), PixelY(0), PixelX(0), PixelY(Y1));
        } else {
            for (int I = 0; I < PathCount; ++I)
                if (PathShown(Paths[I])) Paths[I].Trace(Paths[I].Colour);
        }
    }
    if (DrawnPathShown) MarkStopCorner();
    if (DrawingByKeys) {
        TracePoints(Corners, DrawnPathColour, ThickWidth, false);
        PutCursor();
    }
}

// No path drawn, kept or begun, for the problem as it stands.
void ForgetPaths() {
    DrawnFor = {X1, Y1, V0, 0};
    KeptPaths.clear();
    Corners.clear();
    DrawingByKeys = DrawingByPointer = false;
    CornerCursor = {0, 0};
    DrawnPathShown = false;
    SetDrawnPath({});
}

// The paths drawn are timed for one problem: another B or V0 starts afresh.
void KeepToProblem() {
    if (X1 == DrawnFor.X1 && Y1 == DrawnFor.Y1 && V0 == DrawnFor.V0) return;
    ForgetPaths();
    CycloidShown = false;
}

// The kept paths timed again for the body that races now, which B may have changed.
void TimeKeptPaths() {
    const std::vector<PathPoint> Raced = DrawnCorners;
    for (KeptPath& Kept : KeptPaths) {
        SetDrawnPath(Kept.Corners);
        SolveDrawnPath();
        Kept.Time = DrawnTime;
        Kept.Never = DrawnNever;
    }
    SetDrawnPath(Raced);
}

bool DrawOwnPath() {
    ClampProblem();
    KeepToProblem();
    TimeKeptPaths();
    SolveProblem(PlotRange);
    DrawOwnPicture();
    if (!DrawnPathShown || X1 == 0) return false;
    return RaceShownPaths();
}

// The drawn path's time against the cycloid's, in the strip under the times panel: how much
// longer, as fast within the digits shown, or never.
std::string Comparison() {
    if (DrawnNever) return Text(3);
    if (ShownValue(BrokenTimeLine, DrawnTime) == ShownValue(CycloidTimeLine, CycloidTime))
        return Text(2);
    const double Percent = (DrawnTime / CycloidTime - 1) * 100;
    const std::string Number = FixedText(Percent, Percent < 100 ? 1 : 0);
    if (ScreenLanguage == English) return Number + std::string(Text(1));
    return Text(1) + Number + " %";
}

// The kept paths' times in the gap under the coordinates, three to a line, the fastest in white.
void ShowKeptTimes() {
    ClearBand(SpareTimeBand);
    const int Best = FastestKept();
    for (std::size_t I = 0; I < KeptPaths.size(); ++I) {
        const KeptPath& Kept = KeptPaths[I];
        std::string Shown = "  --";
        if (!Kept.Never) Shown = FixedText(Kept.Time, Kept.Time < 10 ? 3 : 2);
        SetPanelText(static_cast<int>(I) == Best ? White : LightGray, BottomText);
        OutTextXY(PanelLeft + 2 + static_cast<int>(I % 3) * 46,
                  ScaleY(I < 3 ? KeptTimesBaseline : KeptTimesBaseline + 12), Shown);
    }
}

void ShowOwnReadouts() {
    ShowCoordinates();
    ShowSpeed();
    ReplacePanelText(BrokenLineTitle, Text(0));
    ClearBand(PaceStrip);
    if (DrawnPathShown) {
        for (int I = 0; I < PathCount; ++I)
            if (PathShown(Paths[I])) ShowPathTime(Paths[I]);
        const std::string Said = Cp866(Comparison());
        SetPanelText(White, BottomText);
        OutTextXY(PanelLeft + (PanelWidth - TextWidth(Said)) / 2, ScaleY(ChordBaseline), Said);
    } else {
        // The class guesses first: no time until a path is drawn.
        for (const ValueLine* Line : {&BrokenTimeLine, &CycloidTimeLine}) {
            SetFillStyle(SolidFill, Line->Colour);
            Bar(ValueLeft, ScaleY(Line->Baseline - ValueLineAbove), PanelRight,
                ScaleY(Line->Baseline + ValueLineBelow));
        }
    }
    ShowPace();
    ShowKeptTimes();
}

std::string OwnAnnouncement() {
    if (!DrawnPathShown) return CoordinatesAnnouncement();
    const bool Ru = ScreenLanguage == Russian;
    std::string Said = std::string(Text(4)) + ": ";
    if (DrawnNever) return Said + NeverText(ScreenLanguage);
    Said +=
        SpokenNumber(ShownValue(BrokenTimeLine, DrawnTime)) + (Ru ? " секунды, " : " seconds, ");
    const std::string Compared = Comparison();
    if (Compared == Text(2))
        return Said + (Ru ? "так же быстро, как брахистохрона" : "as fast as the brachistochrone");
    const std::string Number = FixedText((DrawnTime / CycloidTime - 1) * 100, 1);
    return Said + (Ru ? "на " + SpokenNumber(Number) + " % медленнее " + Text(5)
                      : SpokenNumber(Number) + " % slower than " + Text(5));
}

// The corners drawn become the path raced: at most MostDrawnCorners of them, evenly thinned, each
// apart from the one before. The path it replaces is kept, dimmed, with its time.
void CommitPath() {
    if (DrawnPathShown) {
        KeptPaths.insert(KeptPaths.begin(), {DrawnCorners, DrawnTime, DrawnNever});
        if (KeptPaths.size() > KeptCount) KeptPaths.resize(KeptCount);
    }
    std::vector<PathPoint> Points;
    const std::size_t Count = Corners.size();
    const std::size_t Kept = std::min(Count, MostDrawnCorners);
    for (std::size_t K = 0; K < Kept; ++K) {
        const PathPoint& Given =
            Corners[Count <= MostDrawnCorners ? K : K * (Count - 1) / (Kept - 1)];
        // A corner given off the plot is held to it.
        const PathPoint P{std::clamp(Given.X, 0.0, PlotRange), std::clamp(Given.Y, 0.0, PlotRange)};
        if (Points.empty() || Points.back().X != P.X || Points.back().Y != P.Y) Points.push_back(P);
    }
    SetDrawnPath(Points);
    Corners.clear();
    DrawingByKeys = DrawingByPointer = false;
    CornerCursor = {0, 0};
    DrawnPathShown = CycloidShown = true;
}

// The world point under a pixel of the plot, held to its edges.
PathPoint PointAt(int X, int Y) {
    double WX = 0, WY = 0;
    WorldOf(X, Y, WX, WY);
    return {WX, WY};
}

void AddPointerPoint(const InputEvent& Event) {
    const PathPoint P = PointAt(Event.X, Event.Y);
    const PathPoint Last = Corners.empty() ? PathPoint{0, 0} : Corners.back();
    if (std::abs(PixelX(P.X) - PixelX(Last.X)) < PixelsApart &&
        std::abs(PixelY(P.Y) - PixelY(Last.Y)) < PixelsApart)
        return;
    SetColor(DrawnPathColour);
    SetLineStyle(SolidLn, 1, ThickWidth);
    Line(PixelX(Last.X), PixelY(Last.Y), PixelX(P.X), PixelY(P.Y));
    SetLineStyle(SolidLn, 1, NormWidth);
    Corners.push_back(P);
}

void StartPointerPath(const InputEvent& Press) {
    Corners.clear();
    if (DrawingByKeys) PutCursor();
    DrawingByKeys = false;
    DrawingByPointer = true;
    KeepEveryMove(true);
    AddPointerPoint(Press);
}

void EndPointerPath(Command& Then) {
    KeepEveryMove(false);
    CommitPath();
    Then = DrawCommand;
}

bool TakeOwnPointer(const InputEvent& Event, Command& Then) {
    Then = NoCommand;
    if (DrawingByPointer) {
        if (Event.Kind == PointerMove || Event.Kind == PointerRelease) AddPointerPoint(Event);
        // A pointer lost ends the path as a release does.
        if (Event.Kind != PointerMove) EndPointerPath(Then);
        return true;
    }
    if (Event.Kind == PointerPress && TargetAt(Event.X, Event.Y) == OnPlot) {
        StartPointerPath(Event);
        return true;
    }
    return false;
}

// The arrows and 8 2 4 6 move the cursor by the steps that move B, held to the plot.
bool MoveCursor(Command Does) {
    const struct {
        Command Does;
        double DX, DY; // in plots
    } Moves[] = {{UpCommand, 0, -0.005},    {UpFarCommand, 0, -0.05},  {DownCommand, 0, 0.005},
                 {DownFarCommand, 0, 0.05}, {LeftCommand, -0.005, 0},  {LeftFarCommand, -0.05, 0},
                 {RightCommand, 0.005, 0},  {RightFarCommand, 0.05, 0}};
    for (const auto& M : Moves) {
        if (M.Does != Does) continue;
        if (DrawingByKeys)
            PutCursor();
        else
            CornerCursor = Corners.empty() ? PathPoint{0, 0} : Corners.back();
        DrawingByKeys = true;
        CornerCursor.X = std::clamp(CornerCursor.X + M.DX * PlotRange, 0.0, PlotRange);
        CornerCursor.Y = std::clamp(CornerCursor.Y + M.DY * PlotRange, 0.0, PlotRange);
        PutCursor();
        return true;
    }
    return false;
}

bool TakeOwnKey(Command Does, Command& Then) {
    Then = NoCommand;
    if (MoveCursor(Does)) return true;
    if (!DrawingByKeys) return false;
    switch (Does) {
    case DrawCommand: {
        const PathPoint Last = Corners.empty() ? PathPoint{0, 0} : Corners.back();
        if (Last.X != CornerCursor.X || Last.Y != CornerCursor.Y) {
            PutCursor();
            Corners.push_back(CornerCursor);
            TracePoints(Corners, DrawnPathColour, ThickWidth, false);
            PutCursor();
        }
        return true;
    }
    case TakeBackCommand:
        if (!Corners.empty()) Corners.pop_back();
        DrawOwnPicture();
        PutMarker(X1, Y1);
        return true;
    case FinishPathCommand:
        CommitPath();
        Then = DrawCommand;
        return true;
    default:
        return false;
    }
}

void EnterOwnPath() {
    PathsShown = {CycloidShown, BrokenLineShown, ChordShown, ArcShown};
    CycloidShown = BrokenLineShown = ChordShown = ArcShown = false;
    ForgetPaths();
    ClearBand(PaceStrip);
    ClearBand(SpareTimeBand);
    if (!StartPath.empty()) {
        Corners = StartPath;
        StartPath.clear();
        CommitPath();
    }
    ShowPace();
}

void LeaveOwnPath() {
    CycloidShown = PathsShown.Cycloid;
    BrokenLineShown = PathsShown.BrokenLine;
    ChordShown = PathsShown.Chord;
    ArcShown = PathsShown.Arc;
    ForgetPaths();
    DrawPanels();
    ClearBand(PaceStrip);
    ClearBand(SpareTimeBand);
    ShowPace();
}

} // namespace

std::string DrawnPathText() {
    std::string Text;
    if (!DrawnPathShown) return Text;
    std::string Last;
    for (const PathPoint& P : DrawnCorners) {
        const std::string Point = FormatNumber(P.X, 0, 3) + "," + FormatNumber(P.Y, 0, 3);
        if (Point == Last) continue;
        Text += (Text.empty() ? "" : " ") + Point;
        Last = Point;
    }
    return Text;
}

// The chord, the arc, the tautochrone, the layers, the wheel and friction have no place on it;
// the speed graph has.
const ModeRow OwnPathMode = {
    OwnPathScreen,
    OwnPathCommand,
    DrawOwnPath,
    ShowOwnReadouts,
    OwnAnnouncement,
    EnterOwnPath,
    LeaveOwnPath,
    true,
    {ChordCommand, ArcCommand, TautochroneCommand, LayersCommand, WheelCommand, FrictionCommand},
    TakeOwnKey,
    TakeOwnPointer,
    {"свой путь", "your own path"}};
