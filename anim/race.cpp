#include "anim/race.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>

double SpeedFactor = 0;
int RaceSlowdown = 1;
std::vector<std::uint8_t> BallSpriteA;
std::vector<std::uint8_t> BallSpriteB;
std::vector<std::uint8_t> BallSpriteC;
bool PressEndedRace = false;
InputEvent RaceEndingPress;

namespace {

// Captures the 21 x 21 square centred on (X, Y) into Image.
void CaptureBall(int X, int Y, std::vector<std::uint8_t>& Image) {
    Image.assign(static_cast<std::size_t>(ImageSize(X - 10, Y - 10, X + 10, Y + 10)), 0);
    GetImage(X - 10, Y - 10, X + 10, Y + 10, Image.data());
}

} // namespace

void MakeBallSprites() {
    SetFillStyle(SolidFill, Black);
    Bar(90, 90, 110, 110);
    Bar(190, 190, 210, 210);
    Bar(290, 290, 310, 310);
    SetFillStyle(SolidFill, ChordColour);
    SetColor(ChordColour);
    FillEllipse(300, 300, 8, 8);
    SetFillStyle(SolidFill, White);
    SetColor(White);
    FillEllipse(100, 100, 8, 8);
    // Each ring fills a white disc and outlines it in yellow; pixels that no ring touches stay
    // white.
    SetColor(Yellow);
    for (int R = 8; R >= 0; --R) FillEllipse(200, 200, R, R);
    CaptureBall(100, 100, BallSpriteA);
    CaptureBall(200, 200, BallSpriteB);
    CaptureBall(300, 300, BallSpriteC);
}

void ResetAnim() {
    SpeedFactor = 0;
    RaceSlowdown = 1;
    BallSpriteA.clear();
    BallSpriteB.clear();
    BallSpriteC.clear();
    PressEndedRace = false;
}

namespace {

// Keeps the per-frame ballast from being optimised away.
volatile double BallastSink;

} // namespace

RacePlan PlanRace() {
    RacePlan Plan{};
    const double R = CycloidRadius, P = BreakDepth;
    // When PlacesAt's white ball reaches ThetaEnd; CycloidTime, the read-out's quadrature of the
    // same constant integrand, agrees to rounding.
    Plan.Tc = std::sqrt(R / Gravity) * (ThetaEnd - ThetaStart);
    Plan.Rate = SpeedFactor;
    const double Product = Plan.Tc * SpeedFactor;
    // A broken cycloid state or a NaN product draws nothing rather than racing for ever.
    if (!std::isfinite(Plan.Tc) || !(Plan.Tc >= 0) || !(Product > -1)) {
        Plan.LastFrame = -1;
    } else if (Product > static_cast<double>(MaxLastFrame)) {
        Plan.LastFrame = MaxLastFrame;
        Plan.Rate = static_cast<double>(MaxLastFrame) / Plan.Tc;
    } else {
        Plan.LastFrame = static_cast<std::int64_t>(Product);
    }
    Plan.L1 = std::sqrt(4 * P * P + X1 * X1);
    Plan.T1 = Plan.L1 * (std::sqrt(V0 * V0 + TwoGravity * P) - V0) / (TwoGravity * P);
    Plan.L2 = std::sqrt(4 * (Y1 - P) * (Y1 - P) + X1 * X1);
    Plan.V1 = std::sqrt(TwoGravity * P + V0 * V0);
    Plan.Chord = std::hypot(X1, Y1);
    Plan.ChordAcceleration = Gravity * Y1 / Plan.Chord;
    return Plan;
}

double FrameTime(const RacePlan& Plan, std::int64_t I) {
    return I == 0 ? 0.0 : static_cast<double>(I) / Plan.Rate;
}

BallPlaces PlacesAt(const RacePlan& Plan, double T) {
    const double P = BreakDepth;
    const double Theta = T * std::sqrt(Gravity / CycloidRadius) + ThetaStart;
    double Xb;
    if (T <= Plan.T1) {
        Xb = (X1 / Plan.L1) * (V0 * T + Gravity * P * T * T / Plan.L1);
    } else {
        const double Tau = T - Plan.T1;
        Xb = (X1 / Plan.L2) * (Plan.V1 * Tau + Gravity * Tau * Tau * (Y1 - P) / Plan.L2) + X1 / 2;
    }
    // Held at B, which the cycloid's ball reaches first: only rounding could carry it beyond.
    const double Along =
        std::min(V0 * T + Plan.ChordAcceleration * T * T / 2, Plan.Chord) / Plan.Chord;
    return {CycloidX(Theta), CycloidY(Theta), BrokenLineX(Xb),
            BrokenLineY(Xb), X1 * Along,      Y1 * Along};
}

namespace {

struct BallPixels {
    int WhiteX, WhiteY, YellowX, YellowY, ChordX, ChordY;
};

BallPixels PixelsAt(const RacePlan& Plan, double T) {
    const BallPlaces W = PlacesAt(Plan, T);
    return {ToScreen(W.WhiteX),          ScaleY(ToScreen(W.WhiteY)), ToScreen(W.YellowX),
            ScaleY(ToScreen(W.YellowY)), ToScreen(W.ChordX),         ScaleY(ToScreen(W.ChordY))};
}

// XORs the balls centred on their pixels: once draws them, twice erases them.
void PutBalls(const BallPixels& P, bool WithChord) {
    PutImage(P.WhiteX - 10, P.WhiteY - 10, BallSpriteA, XorPut);
    PutImage(P.YellowX - 10, P.YellowY - 10, BallSpriteB, XorPut);
    if (WithChord) PutImage(P.ChordX - 10, P.ChordY - 10, BallSpriteC, XorPut);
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

} // namespace

// Frames fall due by the clock, so the race keeps true time on any machine. The start-up
// calibration still sets how many frames there are (SpeedFactor), and the ballast keeps each
// frame's work close to what it timed, so a machine is given about as many frames as it can draw.
bool DescentRace(bool WithChord) {
    const RacePlan Plan = PlanRace();
    Ballast Work;
    PressEndedRace = false;
    if (Plan.LastFrame < 0) return false;
    // Frames per second of the wall clock.
    const double WallRate = Plan.Rate / (RaceSlowdown > 1 ? RaceSlowdown : 1);
    MarkRace(true);
    const double Start = ClockSeconds();
    BallPixels Shown = PixelsAt(Plan, 0);
    PutBalls(Shown, WithChord);
    AddBallast(Work);
    const double Last = static_cast<double>(Plan.LastFrame);
    for (std::int64_t Drawn = 0; Drawn < Plan.LastFrame;) {
        PaceFrame(Start + static_cast<double>(Drawn + 1) / WallRate);
        // The latest frame due by now; frames that fell due while the last one was drawn are
        // skipped, but never the last one.
        const double Due = std::floor((ClockSeconds() - Start) * WallRate);
        std::int64_t Next = Drawn + 1;
        if (Due >= Last || TakeKey(KeySpace)) {
            Next = Plan.LastFrame;
        } else if (TakePress(PlotArea(), RaceEndingPress)) {
            PressEndedRace = true;
            Next = Plan.LastFrame;
        } else if (Due > static_cast<double>(Next)) {
            Next = static_cast<std::int64_t>(Due);
        }
        const BallPixels Now = PixelsAt(Plan, FrameTime(Plan, Next));
        PutBalls(Now, WithChord);
        PutBalls(Shown, WithChord);
        Shown = Now;
        AddBallast(Work);
        Drawn = Next;
    }
    MarkRace(false);
    BallastSink = Work.B;
    return true;
}

void DrawTimeMarks(bool WithChord) {
    const RacePlan Plan = PlanRace();
    // Whatever the frame rate drew: the marks come from the motion alone.
    if (!std::isfinite(Plan.Tc) || !(Plan.Tc >= 0)) return;
    // The marker's square at B, which it is put on with XOR after the marks.
    const int MarkerLeft = ToScreen(X1) - 3, MarkerTop = ScaleY(ToScreen(Y1) - 3);
    const auto Mark = [&](double X, double Y, int Colour) {
        const int Cx = ToScreen(X), Cy = ScaleY(ToScreen(Y));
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
    for (int K = 1; K <= 10; ++K) {
        const BallPlaces P = PlacesAt(Plan, Plan.Tc * K / 10);
        Mark(P.WhiteX, P.WhiteY, White);
        Mark(P.YellowX, P.YellowY, Yellow);
        if (WithChord) Mark(P.ChordX, P.ChordY, ChordColour);
    }
}
