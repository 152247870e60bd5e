/*
 * Paints the side panels' texts, times and pace label, and solves and runs the race they report
 * on. A text replaced here goes on a freshly filled bar, so nothing of a longer one stays behind
 * it. Times are read through the rows' pointers, so SolveShownPaths has to run before the race and
 * the read-outs that use its results.
 */
#include "app/display.h"

#include "app/paths.h"
#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <iterator>
#include <string>

void DrawPanels() {
    for (const PanelBox& Panel : {TimesPanel, CoordinatesPanel, KeysPanel}) {
        SetFillStyle(SolidFill, Panel.Colour);
        Bar(PanelLeft, ScaleY(Panel.Top), PanelRight, ScaleY(Panel.Bottom));
    }
    SetPanelText(Black, TopText);
    for (const ScreenText& T : PanelTexts()) OutTextXY(T.X, ScaleY(T.Y), Cp866(T.Utf8));
    if (RollingShown || Friction > 0) ShowTimesTitle();
}

void ReplacePanelText(int Place, const char* Text) {
    const TextPlace& At = PanelTextPlaces[Place];
    // Across the panel, for a longer text that stood there before.
    SetFillStyle(SolidFill, TimesPanel.Colour);
    // The 7 is added after scaling, so the bar is 8 pixel rows high at any scale.
    Bar(PanelLeft, ScaleY(At.Y), PanelRight, ScaleY(At.Y) + 7);
    SetPanelText(Black, TopText);
    const std::string Shown = Cp866(Text);
    const int Width = TextWidth(Shown);
    // A text may end on PanelRight itself, hence the + 1: were PanelRight 639, a text 40 wide
    // would stay at 600 (600 + 40 = 640) but be centred from 601.
    OutTextXY(At.X + Width <= PanelRight + 1 ? At.X : PanelLeft + (PanelWidth - Width) / 2,
              ScaleY(At.Y), Shown);
}

void ShowTimesTitle() {
    ReplacePanelText(TimesTitle, TimesTitleText());
}

void ClearBand(const PanelBox& Band) {
    SetFillStyle(SolidFill, Band.Colour);
    Bar(PanelLeft, ScaleY(Band.Top), PanelRight, ScaleY(Band.Bottom));
}

void ShowPace() {
    const bool Shared = PaceStripShared();
    const PanelBox& Band = Shared ? ChordPaceBand : PaceStrip;
    SetFillStyle(SolidFill, Band.Colour);
    Bar(PanelLeft, ScaleY(Band.Top), PanelRight, ScaleY(Band.Bottom));
    const std::string Label = Cp866(PaceLabel(ScreenLanguage, RaceSlowdown));
    // Tested only after the bar is filled, so an empty label still wipes the one before it.
    if (Label.empty()) return;
    SetPanelText(Yellow, BottomText);
    OutTextXY(PanelLeft + (PanelWidth - TextWidth(Label)) / 2,
              ScaleY(Shared ? ChordPaceBaseline : PaceBaseline), Label);
}

void NextPace() {
    const int Count = static_cast<int>(std::size(RaceSlowdowns));
    int At = 0;
    while (At < Count && RaceSlowdowns[At] != RaceSlowdown) ++At;
    // The remainder wraps the last pace to the first: of 4, place 3 gives 4 % 4 = 0. A pace not in
    // the table leaves At at 4 and gives 5 % 4 = 1, the second.
    RaceSlowdown = RaceSlowdowns[(At + 1) % Count];
    ShowPace();
    if (CanAnnounce()) Announce(PaceAnnouncement(), false);
}

void ShowPathTime(const PathRow& Row) {
    // A row without a Never flag always shows its time.
    const bool Never = Row.Never != nullptr && *Row.Never;
    if (Row.LabelBand == nullptr && Never) {
        // The word for never in place of the digits, as far right as they reach.
        const ValueLine& Line = *Row.TimeLine;
        SetFillStyle(SolidFill, Line.Colour);
        Bar(ValueLeft, ScaleY(Line.Baseline - ValueLineAbove), PanelRight,
            ScaleY(Line.Baseline + ValueLineBelow));
        SetPanelText(Black, BottomText);
        const std::string Word = Cp866(NeverText(ScreenLanguage));
        OutTextXY(PanelRight + 1 - TextWidth(Word), ScaleY(Line.Baseline), Word);
        return;
    }
    if (Row.LabelBand == nullptr) {
        ShowTime(*Row.TimeLine, *Row.Time);
        return;
    }
    // While the ray's time is shown, a row timed on the spare line moves down; its band and its
    // line have to change together.
    const bool Lowered = Row.TimeLine->Baseline == SpareTimeBaseline && RayTimeShown();
    ShowLabelledTime(Lowered ? LowSpareBand : *Row.LabelBand,
                     Lowered ? LowSpareTimeLine : *Row.TimeLine, Row.Colour,
                     Cp866(Row.Label[ScreenLanguage]), *Row.Time,
                     Never ? Cp866(NeverText(ScreenLanguage)) : std::string());
}

void ShowPathsReadouts() {
    ShowCoordinates();
    ShowSpeed();
    for (int I = 0; I < PathCount; ++I)
        if (PathShown(Paths[I])) ShowPathTime(Paths[I]);
    if (RayTimeShown())
        ShowLabelledTime(RayBand, RayTimeLine, RayColour, Cp866(RayLabel(false)), RayTime,
                         RayFound ? std::string() : "--");
    if (Friction > 0) {
        // Under the fastest curve's time: V0 plays no part, or why B is out of reach.
        ClearBand(FrictionNoteBand);
        SetPanelText(LightGray, BottomText);
        OutTextXY(PanelLeft + 2, ScaleY(FrictionNoteBaseline), Cp866(FrictionNote()));
    }
}

void SolveShownPaths() {
    ClampProblem();
    if (!(Friction > 0)) {
        SolveProblem(PlotRange);
        return;
    }
    // V0 is shared with the solvers and the read-outs, so it is 0 for both solves and restored
    // after the second. A return in between would lose the typed speed.
    const double Typed = V0;
    V0 = 0;
    SolveProblem(PlotRange);
    SolveFriction();
    V0 = Typed;
}

bool RaceShownPaths(RaceProjection View, RaceBackdrop Backdrop) {
    RaceBall Balls[MaxPaths];
    const int Count = ShownBalls(Balls);
    // The race ends when the cycloid's ball reaches B, under friction the fastest curve's.
    const double Lasts = Friction > 0 ? FrictionRaceTime() : CycloidArrival();
    const bool Raced = DescentRace(Balls, Count, Lasts, View, Backdrop);
    // The marks take the same balls, duration and projection as the race, so that they match what
    // was just run.
    if (MarksShown) DrawTimeMarks(Balls, Count, Lasts, View);
    return Raced;
}

void ShowMovedCoordinates() {
    ShowCoordinates();
    // Moves can follow each other quickly, so the reader may say the last coordinates only.
    if (CanAnnounce()) Announce(CoordinatesAnnouncement(), true);
}
