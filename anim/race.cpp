#include "anim/race.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>

namespace {

// Every variable of the race, so that a reset renews them all.
struct AnimState {
    double SpeedFactor = 0;
    int RaceSlowdown = 1;
    std::vector<std::uint8_t> BallSpriteA, BallSpriteB, BallSpriteC, BallSpriteD, BallSpriteE,
        BallSpriteF, BallSpriteG;
    bool PressEndedRace = false;
    InputEvent RaceEndingPress;
    std::vector<RaceKey> RaceKeys;
    ScreenArea RaceClockArea{0, 0, -1, -1};
    RaceListener RaceMoments = nullptr;
    bool RaceStands = false;
    WheelPicture WheelDrawn;
};

AnimState State;

} // namespace

double& SpeedFactor = State.SpeedFactor;
int& RaceSlowdown = State.RaceSlowdown;
std::vector<std::uint8_t>& BallSpriteA = State.BallSpriteA;
std::vector<std::uint8_t>& BallSpriteB = State.BallSpriteB;
std::vector<std::uint8_t>& BallSpriteC = State.BallSpriteC;
std::vector<std::uint8_t>& BallSpriteD = State.BallSpriteD;
std::vector<std::uint8_t>& BallSpriteE = State.BallSpriteE;
std::vector<std::uint8_t>& BallSpriteF = State.BallSpriteF;
std::vector<std::uint8_t>& BallSpriteG = State.BallSpriteG;
bool& PressEndedRace = State.PressEndedRace;
InputEvent& RaceEndingPress = State.RaceEndingPress;
std::vector<RaceKey>& RaceKeys = State.RaceKeys;
ScreenArea& RaceClockArea = State.RaceClockArea;
RaceListener& RaceMoments = State.RaceMoments;
bool& RaceStands = State.RaceStands;
WheelPicture& WheelDrawn = State.WheelDrawn;

namespace {

// Captures the 21 x 21 square centred on (X, Y) into Image.
void CaptureBall(int X, int Y, std::vector<std::uint8_t>& Image) {
    Image.assign(static_cast<std::size_t>(ImageSize(X - 10, Y - 10, X + 10, Y + 10)), 0);
    GetImage(X - 10, Y - 10, X + 10, Y + 10, Image.data());
}

} // namespace

namespace {

// Each ball is drawn as rings from radius 8 inwards, each a disc in Fill outlined in Outline, so
// that pixels no ring touches keep the fill: the broken line's yellow ball is white inside.
// Each is drawn centred on (X, Y), within the rows of the smaller screen.
struct BallLook {
    std::vector<std::uint8_t>* Image;
    int Fill, Outline;
    int X, Y;
};

const BallLook BallLooks[] = {
    {&BallSpriteA, White, White, 100, 100},
    {&BallSpriteB, White, Yellow, 200, 200},
    {&BallSpriteC, ChordColour, ChordColour, 300, 300},
    {&BallSpriteD, ArcColour, ArcColour, 400, 100},
    {&BallSpriteE, LightRed, LightRed, 400, 200},
    {&BallSpriteF, White, DrawnPathColour, 300, 100},
    {&BallSpriteG, FrictionColour, FrictionColour, 200, 100},
};

} // namespace

void MakeBallSprites() {
    for (const BallLook& Look : BallLooks) {
        SetFillStyle(SolidFill, Black);
        Bar(Look.X - 10, Look.Y - 10, Look.X + 10, Look.Y + 10);
        SetFillStyle(SolidFill, Look.Fill);
        SetColor(Look.Outline);
        for (int R = 8; R >= 0; --R) FillEllipse(Look.X, Look.Y, R, R);
        CaptureBall(Look.X, Look.Y, *Look.Image);
    }
}

void ResetAnim() {
    State = AnimState{};
}

namespace {

// Keeps the per-frame ballast from being optimised away.
volatile double BallastSink;

} // namespace

RacePlan PlanRace(double Duration) {
    RacePlan Plan{};
    Plan.Duration = Duration;
    Plan.Rate = SpeedFactor;
    const double Product = Duration * SpeedFactor;
    // A broken path state or a NaN product draws nothing rather than racing for ever.
    if (!std::isfinite(Duration) || !(Duration >= 0) || !(Product > -1)) {
        Plan.LastFrame = -1;
    } else if (Product > static_cast<double>(MaxLastFrame)) {
        Plan.LastFrame = MaxLastFrame;
        Plan.Rate = static_cast<double>(MaxLastFrame) / Duration;
    } else {
        Plan.LastFrame = static_cast<std::int64_t>(Product);
    }
    return Plan;
}

double FrameTime(const RacePlan& Plan, std::int64_t I) {
    return I == 0 ? 0.0 : static_cast<double>(I) / Plan.Rate;
}

RaceClock StartRaceClock(double Now, int Slowdown) {
    return {Now, 0, -1, Slowdown > 1 ? Slowdown : 1};
}

void StandStill(RaceClock& Clock, double Now) {
    if (Clock.StillSince < 0) Clock.StillSince = Now;
}

void GoOn(RaceClock& Clock, double Now) {
    if (Clock.StillSince < 0) return;
    Clock.StoodStill += Now - Clock.StillSince;
    Clock.StillSince = -1;
}

double WallElapsed(const RaceClock& Clock, double Now) {
    return (Clock.StillSince < 0 ? Now : Clock.StillSince) - Clock.Start - Clock.StoodStill;
}

double WallDue(const RaceClock& Clock, double Elapsed) {
    return Clock.Start + Clock.StoodStill + Elapsed;
}

void SetRaceTime(RaceClock& Clock, double T) {
    if (Clock.StillSince >= 0)
        Clock.StoodStill = Clock.StillSince - Clock.Start - T * Clock.Slowdown;
}

double RaceTimeAt(const RaceClock& Clock, double Now) {
    return WallElapsed(Clock, Now) / Clock.Slowdown;
}

namespace {

struct Ballast {
    double A = -9999.9, B = 2.1111;
};

// Its colour changes are part of the work; it leaves the colour as it found it.
void AddBallast(Ballast& S) {
    const int Colour = GetColor();
    SetColor(LightRed);
    S.A = S.A + S.B;
    S.B = std::sin(S.A + 0.991111 * S.B);
    SetColor(Colour);
}

// Where ball Ball stands at race time T, in world metres, as View shows it.
PathState BallAt(const RaceBall& Ball, RaceProjection View, double T) {
    const PathState At = Ball.Motion(Ball.Release, T);
    return View ? View(At, T) : At;
}

// Where a ball's image is put at a race time: its top left corner, and whether PutImage draws it
// there (it draws no image that starts off the screen or runs past its right edge).
struct BallSpot {
    int X, Y;
    bool Drawn;
};

// One race under way: its balls, its plan and clock, and the race time its balls are shown at.
struct Race {
    const RaceBall* Balls;
    int Count;
    RaceProjection View;
    RaceBackdrop Backdrop;
    RacePlan Plan;
    RaceClock Clock;
    double WallRate; // frames per second of the wall clock
    double ShownTime;
    bool StoodStill;
    Ballast Work;
    std::vector<BallSpot> Spots;       // the balls' places at the time being put
    std::vector<std::uint8_t> Covered; // a ball's image less what earlier balls cover
};

// Ball I's image less the pixels that an earlier ball drawn at its place covers, into Covered;
// false when no earlier ball comes near it.
bool CoverWithEarlier(Race& R, int I) {
    const std::vector<std::uint8_t>& Image = *R.Balls[I].Image;
    const int W = ImageWidth(Image.data()), H = ImageHeight(Image.data());
    const BallSpot& At = R.Spots[static_cast<std::size_t>(I)];
    bool Near = false;
    for (int J = 0; J < I; ++J) {
        const BallSpot& Earlier = R.Spots[static_cast<std::size_t>(J)];
        const std::vector<std::uint8_t>& Over = *R.Balls[J].Image;
        const int Dx = Earlier.X - At.X, Dy = Earlier.Y - At.Y;
        const int Ow = ImageWidth(Over.data()), Oh = ImageHeight(Over.data());
        if (!Earlier.Drawn || Dx >= W || Dy >= H || Dx + Ow <= 0 || Dy + Oh <= 0) continue;
        if (!Near) R.Covered = Image;
        Near = true;
        for (int Y = std::max(0, Dy); Y < std::min(H, Dy + Oh); ++Y)
            for (int X = std::max(0, Dx); X < std::min(W, Dx + Ow); ++X)
                if (Over[static_cast<std::size_t>(ImageHeader + (Y - Dy) * Ow + X - Dx)] != 0)
                    R.Covered[static_cast<std::size_t>(ImageHeader + Y * W + X)] = 0;
    }
    return Near;
}

// XORs each ball centred on its place at race time T, an earlier ball over a later one where they
// meet, so that each shows in its own colours: once draws them, twice erases them.
void PutBalls(Race& R, double T) {
    R.Spots.resize(static_cast<std::size_t>(R.Count));
    for (int I = 0; I < R.Count; ++I) {
        const PathState At = BallAt(R.Balls[I], R.View, T);
        const int X = ToScreen(At.X) - 10, Y = ScaleY(ToScreen(At.Y)) - 10;
        const int W = ImageWidth(R.Balls[I].Image->data());
        R.Spots[static_cast<std::size_t>(I)] = {X, Y, X >= 0 && Y >= 0 && X + W - 1 <= GetMaxX()};
    }
    for (int I = 0; I < R.Count; ++I) {
        const BallSpot& At = R.Spots[static_cast<std::size_t>(I)];
        PutImage(At.X, At.Y, CoverWithEarlier(R, I) ? R.Covered : *R.Balls[I].Image, XorPut);
    }
}

// Moves the balls, and the backdrop under them, from the time shown to T.
void ShowAt(Race& R, double T) {
    PutBalls(R, R.ShownTime);
    if (R.Backdrop) R.Backdrop(T);
    PutBalls(R, T);
    R.ShownTime = T;
}

// The control of a race key Code, while the race runs or stands; NoControl for any other code.
RaceControl KeyControl(int Code, bool Standing) {
    for (const RaceKey& Key : RaceKeys)
        if (Key.Code == Code && (Standing || Key.Does == PauseControl)) return Key.Does;
    return NoControl;
}

// The control of a press on the clock at X: while it stands, its thirds step back and forward.
RaceControl PressControl(int X, bool Standing) {
    const int Third = (RaceClockArea.Right - RaceClockArea.Left + 1) / 3;
    if (Standing && X < RaceClockArea.Left + Third) return StepBackControl;
    if (Standing && X > RaceClockArea.Right - Third) return StepForwardControl;
    return PauseControl;
}

// While the race runs: a pause key waiting anywhere in the queue, or the oldest press when it is
// on the clock.
bool TakePause() {
    for (const RaceKey& Key : RaceKeys)
        if (Key.Does == PauseControl && TakeKey(Key.Code)) return true;
    InputEvent Press;
    return RaceClockArea.Right >= RaceClockArea.Left && TakePress(RaceClockArea, Press);
}

void Tell(RaceMoment Moment, double T) {
    if (RaceMoments) RaceMoments(Moment, T);
}

// The step a step forward or back goes to from Step, the step shown, or from the time shown when
// Step is -1 (off the steps' grid); never before the release or past the race's end.
std::int64_t NextStep(const Race& R, RaceControl Control, std::int64_t Step) {
    const bool Forward = Control == StepForwardControl;
    if (Step >= 0) {
        Step += Forward ? 1 : -1;
    } else {
        const double Steps = R.ShownTime / R.Plan.Duration * StepsPerRace;
        Step = Forward ? static_cast<std::int64_t>(std::floor(Steps)) + 1
                       : static_cast<std::int64_t>(std::ceil(Steps)) - 1;
    }
    return std::clamp<std::int64_t>(Step, 0, StepsPerRace);
}

// The clock takes the pace RaceSlowdown now holds.
void TakePace(Race& R) {
    R.Clock.Slowdown = RaceSlowdown > 1 ? RaceSlowdown : 1;
    R.WallRate = R.Plan.Rate / R.Clock.Slowdown;
}

enum StandOutcome { StillStanding, StandGoesOn, StandEndsRace };

// The oldest input waiting, when it is one of a standing race's controls, taken; NoControl, and
// the input left queued, otherwise.
RaceControl TakeStandingControl(const InputEvent& Next) {
    if (Next.Kind == KeyInput) {
        const RaceControl Control = KeyControl(Next.Code, true);
        return Control != NoControl && TakeKey(Next.Code) ? Control : NoControl;
    }
    InputEvent Press;
    if (Next.Kind != PointerPress || !InArea(RaceClockArea, Next.X, Next.Y) ||
        !TakePress(RaceClockArea, Press))
        return NoControl;
    return PressControl(Press.X, true);
}

// One turn of a standing race's wait: what the oldest input waiting makes of it, or a wait for
// more when none is. Step is the step shown, or -1 off the steps' grid.
StandOutcome WaitStanding(Race& R, std::int64_t& Step) {
    InputEvent Next;
    if (!OldestInput(Next)) {
        if (!InputTyped()) {
            WaitForInput();
            return StillStanding;
        }
        // A script run out ends the program; one whose next input the device does not show ends
        // the race.
        if (!InputPending()) ReadInput();
        return StandEndsRace;
    }
    const RaceControl Control = TakeStandingControl(Next);
    switch (Control) {
    case NoControl:
        if (Next.Kind == KeyInput && Next.Code == KeySpace) TakeKey(KeySpace);
        if (Next.Kind == PointerPress && InArea(PlotArea(), Next.X, Next.Y))
            PressEndedRace = TakePress(PlotArea(), RaceEndingPress);
        return StandEndsRace;
    case PauseControl:
        return StandGoesOn;
    case StepForwardControl:
    case StepBackControl:
        Step = NextStep(R, Control, Step);
        ShowAt(R, R.Plan.Duration * static_cast<double>(Step) / StepsPerRace);
        Tell(RaceStepped, R.ShownTime);
        return StillStanding;
    case PaceControl:
        Tell(RacePaceAsked, R.ShownTime);
        TakePace(R);
        return StillStanding;
    case SaveControl:
        Tell(RaceSaveAsked, R.ShownTime);
        return StillStanding;
    }
    return StillStanding;
}

// The key codes that repeat while the race stands: its steps'.
std::vector<int> StepKeyCodes() {
    std::vector<int> Codes;
    for (const RaceKey& Key : RaceKeys)
        if (Key.Does == StepForwardControl || Key.Does == StepBackControl)
            Codes.push_back(Key.Code);
    return Codes;
}

// Stands still at the time shown until a key or press lets it go on (false) or ends the race
// (true).
bool Stand(Race& R) {
    StandStill(R.Clock, ClockSeconds());
    MarkRace(true, StepKeyCodes());
    R.StoodStill = RaceStands = true;
    Tell(RacePaused, R.ShownTime);
    std::int64_t Step = -1;
    StandOutcome Outcome = StillStanding;
    while (Outcome == StillStanding) Outcome = WaitStanding(R, Step);
    RaceStands = false;
    SetRaceTime(R.Clock, R.ShownTime);
    GoOn(R.Clock, ClockSeconds());
    MarkRace(true);
    if (Outcome == StandGoesOn) Tell(RaceWentOn, R.ShownTime);
    return Outcome == StandEndsRace;
}

// What NextFrame gives when the race stood still and goes on: no frame is drawn.
constexpr std::int64_t WentOn = -1;

// Waits for the frame after Drawn and gives the frame to draw: the latest due by now, so that
// frames that fell due while the last one was drawn are skipped, but never the last one; the last
// at once on Space or a press on the plot. A pause waiting stands the race even as its last frame
// falls due.
std::int64_t NextFrame(Race& R, std::int64_t Drawn) {
    PaceFrame(WallDue(R.Clock, static_cast<double>(Drawn + 1) / R.WallRate));
    const double Due = std::floor(WallElapsed(R.Clock, ClockSeconds()) * R.WallRate);
    const std::int64_t Last = R.Plan.LastFrame;
    if (TakePause()) return Stand(R) ? Last : WentOn;
    if (Due >= static_cast<double>(Last) || TakeKey(KeySpace)) return Last;
    if (TakePress(PlotArea(), RaceEndingPress)) {
        PressEndedRace = true;
        return Last;
    }
    return Due > static_cast<double>(Drawn + 1) ? static_cast<std::int64_t>(Due) : Drawn + 1;
}

} // namespace

// Frames fall due by the race's clock, so the race keeps true time on any machine. The start-up
// calibration still sets how many frames there are (SpeedFactor), and the ballast keeps each
// frame's work close to what it timed, so a machine is given about as many frames as it can draw.
// Each frame is drawn from the paths' motion at its own time alone.
bool DescentRace(const RaceBall* Balls, int Count, double Duration, RaceProjection View,
                 RaceBackdrop Backdrop) {
    const RacePlan Plan = PlanRace(Duration);
    PressEndedRace = false;
    if (Plan.LastFrame < 0) return false;
    MarkRace(true);
    Race R{Balls, Count, View,  Backdrop, Plan, StartRaceClock(ClockSeconds(), RaceSlowdown),
           0,     0,     false, {},       {},   {}};
    R.WallRate = Plan.Rate / R.Clock.Slowdown;
    if (Backdrop) Backdrop(0);
    PutBalls(R, R.ShownTime);
    AddBallast(R.Work);
    // A race of one frame stands at its release for a pause key already waiting.
    if (Plan.LastFrame == 0 && TakePause()) {
        Stand(R);
        ShowAt(R, 0);
        Tell(RaceOver, 0);
    }
    for (std::int64_t Drawn = 0; Drawn < Plan.LastFrame;) {
        const std::int64_t Next = NextFrame(R, Drawn);
        if (Next == WentOn) {
            // On from the frame at or before the time shown, never past the last one.
            Drawn = std::min(static_cast<std::int64_t>(std::floor(R.ShownTime * Plan.Rate)),
                             Plan.LastFrame - 1);
            continue;
        }
        ShowAt(R, FrameTime(Plan, Next));
        if (R.StoodStill) Tell(Next == Plan.LastFrame ? RaceOver : RaceFrame, R.ShownTime);
        AddBallast(R.Work);
        Drawn = Next;
    }
    MarkRace(false);
    BallastSink = R.Work.B;
    return true;
}

namespace {

// A mark centred on At, in Colour ringed in black, leaving the marker's square at B alone.
void PutMark(const PathState& At, int Colour) {
    // The marker's square, which it is put on with XOR after the marks.
    const int MarkerLeft = ToScreen(X1) - 3, MarkerTop = ScaleY(ToScreen(Y1) - 3);
    const int Cx = ToScreen(At.X), Cy = ScaleY(ToScreen(At.Y));
    for (int Dy = -2; Dy <= 2; ++Dy)
        for (int Dx = -2; Dx <= 2; ++Dx) {
            const int Px = Cx + Dx, Py = Cy + Dy;
            const bool OnMarker =
                Px >= MarkerLeft && Px < MarkerLeft + 7 && Py >= MarkerTop && Py < MarkerTop + 7;
            const bool Ring = Dx == -2 || Dx == 2 || Dy == -2 || Dy == 2;
            if (!OnMarker) PutPixel(Px, Py, Ring ? Black : Colour);
        }
}

} // namespace

void DrawTimeMarks(const RaceBall* Balls, int Count, double Duration, RaceProjection View) {
    // Whatever the frame rate drew: the marks come from the motion alone.
    if (!std::isfinite(Duration) || !(Duration >= 0)) return;
    for (int I = Count - 1; I >= 0; --I)
        for (int K = 1; K <= 10; ++K)
            PutMark(BallAt(Balls[I], View, Duration * K / 10), Balls[I].Colour);
}
