// Hostile key streams for the whole program. An input is byte 0, which picks the screen height, the
// race's frame rate and how far the display lags behind it, followed by key codes that are
// delivered one per read of input; when they run out the program ends as on Esc. The state the
// program keeps must stay sound at every key and at the end, and the program must end with exit
// code 0.

#include "anim/anim.h"
#include "app/app.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/friction.h"
#include "physics/physics.h"
#include "physics/tolerances.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

struct ProgramHalted {
    int Code;
};

const std::uint8_t* Keys = nullptr;
std::size_t KeyCount = 0;
std::size_t NextKey = 0;
// Whether the key just delivered ends in a Draw (the start-up Draw comes before the first key).
bool DrawDone = false;

// The clock is simulated so that an input always runs the same way. Each reading moves it on a
// little, so that the calibration never measures zero time.
double Now = 0;
double PaceStep = 0;
double FirstPaceStep = 0;
int PaceCalls = 0;

void Fail(const char* Rule) {
    std::fprintf(stderr,
                 "key fuzz: %s, after %zu of %zu key codes\n"
                 "  X1 %.17g  Y1 %.17g  V0 %.17g  PlotRange %.17g\n"
                 "  SpeedHeight %.17g  CycloidRadius %.17g  CycloidShiftX %.17g\n"
                 "  ThetaStart %.17g  ThetaEnd %.17g  BreakDepth %.17g\n"
                 "  MarkerX %.17g  MarkerY %.17g  SpeedFactor %.17g\n",
                 Rule, NextKey, KeyCount, X1, Y1, V0, PlotRange, SpeedHeight, CycloidRadius,
                 CycloidShiftX, ThetaStart, ThetaEnd, BreakDepth, MarkerX, MarkerY, SpeedFactor);
    std::abort();
}

bool Finite(std::initializer_list<double> Values) {
    for (double V : Values)
        if (!std::isfinite(V)) return false;
    return true;
}

// What holds whenever the program waits for a key, and when it has ended.
void CheckState() {
    if (!(std::isfinite(PlotRange) && PlotRange > 0)) Fail("PlotRange is not positive and finite");
    if (!Finite({X1, Y1, V0})) Fail("X1, Y1 or V0 is not finite");
    if (!Finite({SpeedHeight, CycloidRadius, CycloidShiftX, ThetaStart, ThetaEnd}))
        Fail("the cycloid state is not finite");
    if (!(CycloidRadius >= 0 && ThetaStart <= ThetaEnd)) Fail("the cycloid state is reversed");
    if (!Finite({BreakDepth, MarkerX, MarkerY})) Fail("BreakDepth or the marker is not finite");
}

// What a Draw leaves: B clamped into the plot, the marker on it, and the cycloid from A to B to
// within a pixel.
void CheckDrawn() {
    if (!(X1 >= 0 && Y1 >= 0)) Fail("a Draw left a negative coordinate");
    if (!(PlotRange >= X1 && PlotRange >= Y1)) Fail("a Draw left B outside the plot");
    if (MarkerX != X1 || MarkerY != Y1) Fail("a Draw left the marker off B");
    if (ShownMode == TautochroneScreen) {
        // B at the arch's lowest point, which the X1 line can show.
        if (!(X1 == Pi * Y1 / 2 && X1 <= 999.999 && TautochroneRadius == Y1 / 2))
            Fail("a Draw of the tautochrone left B off the arch's lowest point");
        // Huygens' circle's highest ball within the plot, and its times finite.
        if (HuygensShown && Y1 > 0 &&
            !(HuygensCircleX(Pi / 3) <= PlotRange * (1 + 1e-12) &&
              std::isfinite(HuygensCircleTime(1))))
            Fail("a Draw of Huygens' circle left it beyond the plot or untimed");
        return;
    }
    if (!Finite({CycloidTime, BrokenTime, ChordTime}) || CycloidTime < 0 || BrokenTime < 0 ||
        ChordTime < 0)
        Fail("a Draw left a descent time that is negative or not finite");
    // Under friction the paths were solved from rest, whatever V0 reads.
    if (ChordStill != (X1 > 0 && Y1 == 0 && (V0 == 0 || Friction > 0)))
        Fail("a Draw left the chord's body still where it moves, or moving where it cannot");
    if (ShownMode == PathsScreen && RayLayers != LayerCount)
        Fail("a Draw of the paths left the ray of another number of layers");
    // No path beats the cycloid, to the digits its time keeps when V0 dwarfs B's depth.
    if (ShownMode == PathsScreen && RayFound &&
        !(std::isfinite(RayTime) && RayTime >= CycloidTime * (1 - 1e-7) &&
          std::fabs(RayPoints.back().X - X1) <= 1e-9 && RayPoints.back().Y == Y1))
        Fail("a Draw left a ray that misses B or beats the cycloid");
    if (Friction > 0) {
        if (FrictionReachable != (X1 == 0 ? Y1 > 0 : Y1 > Friction * X1))
            Fail("a Draw under friction took B for reachable or not against Y1 > mu X1");
        for (const double T : {FrictionCurveTime, FrictionCycloidTime, FrictionBrokenTime,
                               FrictionChordTime, FrictionRaceTime()})
            if (!(std::isfinite(T) && T >= 0))
                Fail("a Draw under friction left a time that is negative or not finite");
        if (!FrictionReachable &&
            !(FrictionCurveNever && FrictionBrokenNever && FrictionChordNever))
            Fail("a Draw under friction gave a time for a B out of reach");
    }
    if (X1 == 0) return;
    if (!(ThetaStart < ThetaEnd)) Fail("a Draw left an empty cycloid arc");
    if (!(BreakDepth >= BreakDepthFloor && BreakDepth <= PlotRange))
        Fail("BreakDepth lies outside its search");
    const double Pixel = PlotRange / 400;
    if (!(std::fabs(CycloidX(ThetaStart)) <= Pixel && std::fabs(CycloidY(ThetaStart)) <= Pixel))
        Fail("the cycloid does not start at A");
    if (!(std::fabs(CycloidX(ThetaEnd) - X1) <= Pixel &&
          std::fabs(CycloidY(ThetaEnd) - Y1) <= Pixel))
        Fail("the cycloid does not end at B");
}

bool FuzzOpen(std::string&) {
    return true;
}

void FuzzClose() {}

InputEvent FuzzReadInput() {
    CheckState();
    // A race that stands reads on; its Draw is not done yet.
    if (DrawDone && !RaceStands) CheckDrawn();
    if (NextKey >= KeyCount) EndProgram(0);
    PaceStep = FirstPaceStep;
    PaceCalls = 0;
    const int Key = Keys[NextKey++];
    // Enter draws, in the key loop and in a field alike.
    DrawDone = Key == KeyEnter;
    return KeyEvent(Key);
}

// A race takes the key when it is the next one, as the headless device does.
bool FuzzTakeKey(int Code) {
    if (NextKey >= KeyCount || Keys[NextKey] != Code) return false;
    ++NextKey;
    return true;
}

bool FuzzOldest(InputEvent& Event) {
    if (NextKey >= KeyCount) return false;
    Event = KeyEvent(Keys[NextKey]);
    return true;
}

double FuzzClock() {
    return Now += 1e-6;
}

// Frames come at once; in a long race the display falls further and further behind, so that the
// race skips frames and one input stays short whatever the race's simulated length.
void FuzzPace(double Due) {
    Now = std::fmax(Due, Now + PaceStep);
    if (++PaceCalls % 32 == 0) PaceStep *= 2;
}

[[noreturn]] void FuzzExit(int Code) {
    throw ProgramHalted{Code};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const std::uint8_t Setup = Data[0];
    Keys = Data + 1;
    KeyCount = Size - 1;
    NextKey = 0;
    DrawDone = true;
    Now = 1000;
    FirstPaceStep = Setup & 0x80 ? 1.0 / 7 : 1.0 / 60;
    PaceStep = FirstPaceStep;
    PaceCalls = 0;

    GraphDevice Device = ScreenDevice(Setup & 0x40 ? 350 : 480);
    Device.Open = FuzzOpen;
    Device.Close = FuzzClose;
    Device.ReadInput = FuzzReadInput;
    Device.TakeKey = FuzzTakeKey;
    Device.Oldest = FuzzOldest;
    Device.Clock = FuzzClock;
    Device.Typed = true;
    Device.Waiting = [] { return NextKey < KeyCount; };
    Device.Pace = FuzzPace;
    BindDevice(Device);
    ProgramHost Host;
    Host.Exit = FuzzExit;
    BindHost(Host);
    // Each input runs as a fresh process would.
    ResetPhysics();
    ResetScreen();
    ResetUi();
    ResetAnim();
    ResetApp();
    // From 0.25 to about 360 frames per second: from a single frame to hundreds in a 1 s race.
    SpeedFactorOverride = 0.25 * std::exp2((Setup & 0x3f) / 6.0);

    int Code = -1;
    try {
        RunProgram();
    } catch (const ProgramHalted& Halted) {
        Code = Halted.Code;
    }
    if (Code != 0) Fail("the program did not end with exit code 0");
    CheckState();
    return 0;
}
