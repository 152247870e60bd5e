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
    std::vector<std::uint8_t> BallSpriteA, BallSpriteB, BallSpriteC, BallSpriteD, BallSpriteE;
    bool PressEndedRace = false;
    InputEvent RaceEndingPress;
    std::vector<RaceKey> RaceKeys;
    ScreenArea RaceClockArea{0, 0, -1, -1};
    RaceListener RaceMoments = nullptr;
    bool RaceStands = false;
    RaceProjection RaceView = nullptr;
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
bool& PressEndedRace = State.PressEndedRace;
InputEvent& RaceEndingPress = State.RaceEndingPress;
std::vector<RaceKey>& RaceKeys = State.RaceKeys;
ScreenArea& RaceClockArea = State.RaceClockArea;
RaceListener& RaceMoments = State.RaceMoments;
bool& RaceStands = State.RaceStands;
RaceProjection& RaceView = State.RaceView;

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

// XORs each ball centred on its place at race time T: once draws them, twice erases them.
void PutBalls(const RaceBall* Balls, int Count, double T) {
    for (int I = 0; I < Count; ++I) {
        PathState At = Balls[I].Motion(Balls[I].Release, T);
        if (RaceView) At = RaceView(At, T);
        PutImage(ToScreen(At.X) - 10, ScaleY(ToScreen(At.Y)) - 10, *Balls[I].Image, XorPut);
    }
}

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

RaceControl TakeControl(bool Standing) {
    for (const RaceKey& Key : RaceKeys)
        if ((Standing || Key.Does == PauseControl) && TakeKey(Key.Code)) return Key.Does;
    InputEvent Press;
    if (RaceClockArea.Right < RaceClockArea.Left || !TakePress(RaceClockArea, Press))
        return NoControl;
    const int Third = (RaceClockArea.Right - RaceClockArea.Left + 1) / 3;
    if (Standing && Press.X < RaceClockArea.Left + Third) return StepBackControl;
    if (Standing && Press.X > RaceClockArea.Right - Third) return StepForwardControl;
    return PauseControl;
}

void Tell(RaceMoment Moment, double T) {
    if (RaceMoments) RaceMoments(Moment, T);
}

} // namespace

// Frames fall due by the race's clock, so the race keeps true time on any machine. The start-up
// calibration still sets how many frames there are (SpeedFactor), and the ballast keeps each
// frame's work close to what it timed, so a machine is given about as many frames as it can draw.
// Each frame is drawn from the paths' motion at its own time alone.
bool DescentRace(const RaceBall* Balls, int Count, double Duration) {
    const RacePlan Plan = PlanRace(Duration);
    Ballast Work;
    PressEndedRace = false;
    if (Plan.LastFrame < 0) return false;
    MarkRace(true);
    RaceClock Clock = StartRaceClock(ClockSeconds(), RaceSlowdown);
    // Frames per second of the wall clock.
    double WallRate = Plan.Rate / Clock.Slowdown;
    double ShownTime = 0;
    bool StoodStill = false;
    PutBalls(Balls, Count, ShownTime);
    AddBallast(Work);
    const auto Show = [&](double T) {
        PutBalls(Balls, Count, T);
        PutBalls(Balls, Count, ShownTime);
        ShownTime = T;
    };
    // Stands still at ShownTime until a key or press lets it go on (false) or ends the race (true).
    const auto Stand = [&]() {
        StandStill(Clock, ClockSeconds());
        MarkRace(false);
        StoodStill = RaceStands = true;
        Tell(RacePaused, ShownTime);
        bool Ends = false;
        std::int64_t Step = -1; // the step shown, or -1 off the steps' grid
        for (;;) {
            if (TakeKey(KeySpace)) {
                Ends = true;
                break;
            }
            if (TakePress(PlotArea(), RaceEndingPress)) {
                PressEndedRace = Ends = true;
                break;
            }
            const RaceControl Control = TakeControl(true);
            if (Control == PauseControl) break;
            if (Control == StepForwardControl || Control == StepBackControl) {
                const double Steps = ShownTime / Duration * StepsPerRace;
                if (Step < 0)
                    Step = Control == StepForwardControl
                               ? static_cast<std::int64_t>(std::floor(Steps)) + 1
                               : static_cast<std::int64_t>(std::ceil(Steps)) - 1;
                else
                    Step += Control == StepForwardControl ? 1 : -1;
                Step = std::clamp<std::int64_t>(Step, 0, StepsPerRace);
                Show(Duration * static_cast<double>(Step) / StepsPerRace);
                Tell(RaceStepped, ShownTime);
                continue;
            }
            if (Control == PaceControl) {
                Tell(RacePaceAsked, ShownTime);
                Clock.Slowdown = RaceSlowdown > 1 ? RaceSlowdown : 1;
                WallRate = Plan.Rate / Clock.Slowdown;
                continue;
            }
            if (InputTyped()) {
                // The script has moved on, or ended: it ends the program then.
                if (!InputPending()) ReadInput();
                break;
            }
            PaceFrame(ClockSeconds() + 1.0 / 60);
        }
        RaceStands = false;
        SetRaceTime(Clock, ShownTime);
        GoOn(Clock, ClockSeconds());
        MarkRace(true);
        if (!Ends) Tell(RaceWentOn, ShownTime);
        return Ends;
    };
    const double Last = static_cast<double>(Plan.LastFrame);
    for (std::int64_t Drawn = 0; Drawn < Plan.LastFrame;) {
        PaceFrame(WallDue(Clock, static_cast<double>(Drawn + 1) / WallRate));
        // The latest frame due by now; frames that fell due while the last one was drawn are
        // skipped, but never the last one.
        const double Due = std::floor(WallElapsed(Clock, ClockSeconds()) * WallRate);
        std::int64_t Next = Drawn + 1;
        if (Due >= Last || TakeKey(KeySpace)) {
            Next = Plan.LastFrame;
        } else if (TakePress(PlotArea(), RaceEndingPress)) {
            PressEndedRace = true;
            Next = Plan.LastFrame;
        } else if (TakeControl(false) == PauseControl) {
            if (!Stand()) {
                // On from the frame at or before the time shown, never past the last one.
                Drawn = std::min(static_cast<std::int64_t>(std::floor(ShownTime * Plan.Rate)),
                                 Plan.LastFrame - 1);
                continue;
            }
            Next = Plan.LastFrame;
        } else if (Due > static_cast<double>(Next)) {
            Next = static_cast<std::int64_t>(Due);
        }
        Show(FrameTime(Plan, Next));
        if (StoodStill) Tell(Next == Plan.LastFrame ? RaceOver : RaceFrame, ShownTime);
        AddBallast(Work);
        Drawn = Next;
    }
    MarkRace(false);
    BallastSink = Work.B;
    return true;
}

void DrawTimeMarks(const RaceBall* Balls, int Count, double Duration) {
    // Whatever the frame rate drew: the marks come from the motion alone.
    if (!std::isfinite(Duration) || !(Duration >= 0)) return;
    // The marker's square at B, which it is put on with XOR after the marks.
    const int MarkerLeft = ToScreen(X1) - 3, MarkerTop = ScaleY(ToScreen(Y1) - 3);
    const auto Mark = [&](const PathState& At, int Colour) {
        const int Cx = ToScreen(At.X), Cy = ScaleY(ToScreen(At.Y));
        for (int Dy = -2; Dy <= 2; ++Dy)
            for (int Dx = -2; Dx <= 2; ++Dx) {
                const int Px = Cx + Dx, Py = Cy + Dy;
                if (Px >= MarkerLeft && Px < MarkerLeft + 7 && Py >= MarkerTop &&
                    Py < MarkerTop + 7)
                    continue;
                const bool Ring = Dx == -2 || Dx == 2 || Dy == -2 || Dy == 2;
                PutPixel(Px, Py, Ring ? Black : Colour);
            }
    };
    for (int I = Count - 1; I >= 0; --I)
        for (int K = 1; K <= 10; ++K) {
            const double T = Duration * K / 10;
            const PathState At = Balls[I].Motion(Balls[I].Release, T);
            Mark(RaceView ? RaceView(At, T) : At, Balls[I].Colour);
        }
}
