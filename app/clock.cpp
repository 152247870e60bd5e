/*
 * Paints the race's time over a band of the side panel and restores the panel when the race ends,
 * driven by the moments a race reports. ClockUnder holds the pixels the band covers and doubles as
 * the sign that a clock is up. The first moment that shows the time fills it, and RaceOver empties
 * it so that the next race starts afresh.
 */
#include "app/clock.h"

#include "app/display.h"
#include "app/modes.h"
#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "graph/graph.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <string>

namespace {

void ClockText(int Baseline, const std::string& Utf8) {
    OutTextXY(PanelLeft + 2, ScaleY(Baseline), Cp866(Utf8));
}

// The clock in its band, kept as it was underneath, which the race's end puts back.
void ShowClock(double T, bool Stands) {
    const int Top = ScaleY(RaceClockBand.Top), Bottom = ScaleY(RaceClockBand.Bottom);
    // Saved once a race: a later save would catch the clock's own pixels, and the race's end would
    // put those back.
    if (ClockUnder.empty()) {
        ClockUnder.resize(static_cast<std::size_t>(ImageSize(PanelLeft, Top, PanelRight, Bottom)));
        GetImage(PanelLeft, Top, PanelRight, Bottom, ClockUnder.data());
    }
    SetFillStyle(SolidFill, RaceClockBand.Colour);
    Bar(PanelLeft, Top, PanelRight, Bottom);
    SetPanelText(Yellow, BottomText);
    ClockText(RaceClockBaseline, RaceClockText(ScreenLanguage, T));
    if (Stands) ClockText(RaceStandsBaseline, StandsText(ScreenLanguage));
}

} // namespace

void ShowRaceMoment(RaceMoment Moment, double T) {
    switch (Moment) {
    case RacePaused:
        // The first pause of a race: the panels have not yet been brought up to its problem.
        if (ClockUnder.empty()) ShowRacedReadouts();
        // Comes after the read-outs, since filling ClockUnder here makes the test above fail for
        // later pauses.
        ShowClock(T, true);
        if (CanAnnounce()) Announce(PausedAnnouncement(T), false);
        break;
    case RaceStepped:
        ShowClock(T, true);
        if (CanAnnounce()) Announce(PausedAnnouncement(T), true);
        break;
    case RaceWentOn:
    case RaceFrame:
        ShowClock(T, false);
        break;
    case RacePaceAsked:
        NextPace();
        break;
    case RaceSaveAsked:
        break;
    case RaceOver:
        if (!ClockUnder.empty())
            PutImage(PanelLeft, ScaleY(RaceClockBand.Top), ClockUnder, CopyPut);
        ClockUnder.clear();
        break;
    }
}
