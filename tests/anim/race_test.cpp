#include "support/fake_clock.h"

#include "anim/anim.h"
#include "anim/race.h"
#include "physics/physics.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double Start = 1000;

// The plot of B = (X, Y) with both paths traced, as the race finds it; the clock stands at Start.
void SetUpPlot(double X, double Y, double Speed, double Factor, int Height = 480) {
    OpenFakeScreen(Height, 0);
    MakeBallSprites();
    X1 = X;
    Y1 = Y;
    V0 = Speed;
    PlotRange = 10;
    SolveProblem(PlotRange);
    DrawFrame();
    TraceCurve(ThetaStart, ThetaEnd, CycloidX, CycloidY, LightCyan);
    TraceCurve(0, X1, BrokenLineX, BrokenLineY, LightGreen);
    SpeedFactor = Factor;
    Fake.Now = Start;
    Fake.Paces.clear();
}

// The balls of the cycloid and the broken line, and the chord's when WithChord, as the program
// races them.
const RaceBall AllBalls[] = {{CycloidMotion, 0, &BallSpriteA, White},
                             {BrokenLineMotion, 0, &BallSpriteB, Yellow},
                             {ChordMotion, 0, &BallSpriteC, ChordColour}};

int BallCount(bool WithChord) {
    return WithChord ? 3 : 2;
}

bool Race(bool WithChord = false) {
    return DescentRace(AllBalls, BallCount(WithChord), CycloidArrival());
}

RacePlan Plan() {
    return PlanRace(CycloidArrival());
}

int PixelX(double X) {
    return ToScreen(X);
}
int PixelY(double Y) {
    return ScaleY(ToScreen(Y));
}

// A ball's image centred on pixel (X, Y).
struct BallSpot {
    int X, Y;
    const std::vector<std::uint8_t>* Image;
};

// Picture with the balls put on it as a race shows them: each pixel that a ball's image colours
// is the picture's XOR the colour of the first ball there, so that balls that meet keep theirs.
std::vector<std::uint8_t> WithBalls(std::vector<std::uint8_t> Picture,
                                    const std::vector<BallSpot>& Spots) {
    std::vector<bool> Taken(Picture.size(), false);
    for (const BallSpot& Spot : Spots) {
        const std::vector<std::uint8_t>& Image = *Spot.Image;
        for (int Dy = 0; Dy < 21; ++Dy)
            for (int Dx = 0; Dx < 21; ++Dx) {
                const std::uint8_t Colour = Image[static_cast<std::size_t>(4 + Dy * 21 + Dx)];
                const int X = Spot.X - 10 + Dx, Y = Spot.Y - 10 + Dy;
                if (Colour == 0 || X < 0 || Y < 0 || X >= ScreenWidth || Y >= ScreenHeight())
                    continue;
                const std::size_t At = PixelIndex(X, Y);
                if (!Taken[At]) Picture[At] ^= Colour;
                Taken[At] = true;
            }
    }
    return Picture;
}

// The balls' places at race time T.
std::vector<BallSpot> SpotsAt(double T, bool WithChord = false) {
    std::vector<BallSpot> Spots;
    for (int I = 0; I < BallCount(WithChord); ++I) {
        const PathState At = AllBalls[I].Motion(0, T);
        Spots.push_back({PixelX(At.X), PixelY(At.Y), AllBalls[I].Image});
    }
    return Spots;
}

// Hashes of the screen after each frame of a race that draws every frame, the last one included.
std::vector<std::uint64_t> EveryFrame(double X, double Y, double Factor) {
    SetUpPlot(X, Y, 0, Factor);
    Race();
    std::vector<std::uint64_t> Frames;
    for (const PaceCall& P : Fake.Paces) Frames.push_back(P.Shown);
    Frames.push_back(ScreenHash());
    return Frames;
}

TEST(DescentRace, WorkedExample) {
    SetUpPlot(3, 3, 0, 500);
    const RacePlan Plan = ::Plan();
    EXPECT_NEAR(Plan.Duration, 1.0096, 1e-4);
    // The race lasts the time the read-out shows, to rounding.
    EXPECT_NEAR(Plan.Duration, CycloidTime, 4 * DBL_EPSILON * CycloidTime);
    EXPECT_EQ(Plan.LastFrame, 504);
    EXPECT_DOUBLE_EQ(FrameTime(Plan, 504), 1.008);
    const PathState OnCycloid = CycloidMotion(0, 1.008), OnBroken = BrokenLineMotion(0, 1.008);
    EXPECT_NEAR(OnCycloid.X, 2.989, 1e-3);
    EXPECT_NEAR(OnCycloid.Y, 2.996, 1e-3);
    EXPECT_NEAR(OnBroken.X, 2.72, 5e-3);
    EXPECT_NEAR(OnBroken.Y, 2.89, 5e-3);
    // The yellow ball passes the corner at 0.8235 s, on its way.
    const PathState Corner = BrokenLineMotion(0, 0.8235);
    EXPECT_NEAR(Corner.X, 1.5, 1e-3);
    EXPECT_NEAR(Corner.Y, BreakDepth, 1e-3);
    // From rest, the way along the first segment grows with the square of the time.
    for (const double T : {0.1, 0.2, 0.4})
        EXPECT_NEAR(BrokenLineMotion(0, 2 * T).X, 4 * BrokenLineMotion(0, T).X, 1e-12) << T;

    const std::vector<std::uint8_t> Before = ScreenSnapshot();
    Race();
    // With a clock that keeps time exactly every frame is drawn, each at its own time.
    ASSERT_EQ(Fake.Paces.size(), 504u);
    for (std::size_t I = 0; I < Fake.Paces.size(); ++I)
        ASSERT_NEAR(Fake.Paces[I].Due, Start + static_cast<double>(I + 1) / 500.0, 1e-9) << I;
    // The sprites' centres: the white ball's on (179, 179), the yellow ball's on (168, 175).
    EXPECT_EQ(GetPixel(179, 179) ^ Before[179 * ScreenWidth + 179], White);
    EXPECT_EQ(GetPixel(168, 175) ^ Before[175 * ScreenWidth + 168], Yellow);
    EXPECT_EQ(GetPixel(180, 179), Before[179 * ScreenWidth + 180] ^ White);
}

TEST(DescentRace, LeavesOnlyBothBallsAtTheirLastPlaces) {
    struct Case {
        int Height;
        double X, Y, Speed, Factor;
        bool WithChord;
    };
    const Case Cases[] = {
        {480, 3, 3, 0, 500, false}, {350, 3, 3, 0, 500, false}, {480, 6, 1.5, 2, 300, false},
        {350, 2, 8, 1, 60, false},  {480, 3, 3, 0, 500, true},  {350, 6, 1.5, 2, 300, true},
        {480, 3, 0, 0, 200, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        SCOPED_TRACE(C.X);
        SCOPED_TRACE(C.WithChord);
        SetUpPlot(C.X, C.Y, C.Speed, C.Factor, C.Height);
        Fake.Step = 0.013731;
        const std::vector<std::uint8_t> Before = ScreenSnapshot();
        Race(C.WithChord);
        EXPECT_NE(ScreenSnapshot(), Before);
        const RacePlan Plan = ::Plan();
        EXPECT_EQ(ScreenSnapshot(),
                  WithBalls(Before, SpotsAt(FrameTime(Plan, Plan.LastFrame), C.WithChord)));
    }
}

TEST(DescentRace, ShowsTheLatestDueFrame) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 10);
    ASSERT_EQ(Frames.size(), 11u);
    for (std::size_t I = 1; I < Frames.size(); ++I) ASSERT_NE(Frames[I], Frames[I - 1]) << I;

    // Each pace takes a quarter of a second: two and a half frames.
    SetUpPlot(3, 3, 0, 10);
    Fake.Step = 0.25;
    Race();
    const double Dues[] = {0.1, 0.3, 0.6, 0.8};
    const std::size_t Shown[] = {0, 2, 5, 7};
    ASSERT_EQ(Fake.Paces.size(), 4u);
    for (std::size_t I = 0; I < 4; ++I) {
        EXPECT_NEAR(Fake.Paces[I].Due, Start + Dues[I], 1e-9) << I;
        EXPECT_EQ(Fake.Paces[I].Shown, Frames[Shown[I]]) << I;
    }
    EXPECT_EQ(ScreenHash(), Frames[10]);
}

TEST(DescentRace, SkippedFramesLeaveEveryPictureAsDrawingAllWould) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 500);
    SetUpPlot(3, 3, 0, 500);
    Fake.Step = 0.013731; // 6.87 frames
    Race();
    const std::int64_t N = Plan().LastFrame;
    ASSERT_GT(Fake.Paces.size(), 60u);
    ASSERT_LT(Fake.Paces.size(), 80u);
    for (std::size_t J = 0; J < Fake.Paces.size(); ++J) {
        const double Elapsed = Fake.Paces[J].DrawnAt - Start;
        const auto Latest = std::min(N, static_cast<std::int64_t>(std::floor(Elapsed * 500)));
        ASSERT_EQ(Fake.Paces[J].Shown, Frames[static_cast<std::size_t>(Latest)]) << J;
    }
    EXPECT_EQ(ScreenHash(), Frames[static_cast<std::size_t>(N)]);
}

TEST(DescentRace, LongRacesKeepTheirFrameCountAndDuration) {
    struct Case {
        double Factor, Step;
    };
    const Case Cases[] = {{40000, 0.05}, {1e300, 0.1}, {INFINITY, 0.1}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Factor);
        SetUpPlot(3, 3, 0, C.Factor);
        Fake.Step = C.Step;
        Fake.HashScreens = false;
        const RacePlan Plan = ::Plan();
        if (C.Factor < 1e18)
            EXPECT_EQ(Plan.LastFrame, static_cast<std::int64_t>(Plan.Duration * C.Factor));
        else
            EXPECT_EQ(Plan.LastFrame, MaxLastFrame);
        EXPECT_GT(Plan.LastFrame, 32767);
        const double LastTime = FrameTime(Plan, Plan.LastFrame);
        EXPECT_LE(LastTime, Plan.Duration);
        EXPECT_GT(LastTime, Plan.Duration - 1 / 40000.0);

        const std::vector<std::uint8_t> Before = ScreenSnapshot();
        Race();
        ASSERT_FALSE(Fake.Paces.empty());
        EXPECT_NEAR(Fake.Paces.back().Due, Start + LastTime, C.Step);
        EXPECT_LE(Fake.Paces.back().Due, Start + LastTime + 1e-9);
        EXPECT_LE(Fake.Paces.size(), std::ceil(Plan.Duration / C.Step));
        EXPECT_EQ(ScreenSnapshot(), WithBalls(Before, SpotsAt(LastTime)));
    }
}

TEST(DescentRace, ShortOrNegativeRaces) {
    struct Case {
        double Factor, Speed;
        bool Drawn;
    };
    const Case Cases[] = {{0.5, 0, true},  {0.99, 2, true}, {0, 0, true},
                          {-0.5, 0, true}, {-3, 0, false},  {NAN, 0, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Factor);
        SetUpPlot(3, 3, C.Speed, C.Factor);
        const std::vector<std::uint8_t> Before = ScreenSnapshot();
        Race();
        EXPECT_TRUE(Fake.Paces.empty());
        // The single frame: both balls at A, the white one over the yellow one.
        if (C.Drawn) {
            EXPECT_EQ(GetPixel(60, 60), Before[60 * ScreenWidth + 60] ^ White);
        }
        EXPECT_EQ(ScreenSnapshot(), C.Drawn ? WithBalls(Before, SpotsAt(0)) : Before);
    }
}

// The device hears of the race before its first frame is shown and after its last, so that keys
// held meanwhile do not repeat into the queue; a race with nothing to draw says nothing.
TEST(DescentRace, TellsTheDeviceWhileItRuns) {
    struct Case {
        double Factor;
        bool SpaceWaiting;
        bool Drawn;
        std::size_t Paces;
    };
    const Case Cases[] = {{500, false, true, 504},
                          {500, true, true, 1},
                          {0.5, false, true, 0},
                          {-3, false, false, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Factor);
        SetUpPlot(3, 3, 0, C.Factor);
        if (C.SpaceWaiting) Fake.Keys = {{Start, KeySpace}};
        EXPECT_EQ(Race(), C.Drawn);
        ASSERT_EQ(Fake.Paces.size(), C.Paces);
        using Mark = FakeClockState::RaceMark;
        const std::vector<Mark> Expected =
            C.Drawn ? std::vector<Mark>{{true, 0}, {false, C.Paces}} : std::vector<Mark>{};
        EXPECT_EQ(Fake.Marks, Expected);
    }
}

// Races at 1/Slowdown of true time while it lives.
struct SlowedRaces {
    explicit SlowedRaces(int Slowdown) { RaceSlowdown = Slowdown; }
    ~SlowedRaces() { RaceSlowdown = 1; }
};

TEST(DescentRace, ASlowedRaceLastsItsSlowdownTimesTheDescentTime) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 500);
    for (const int Slowdown : {2, 5, 10}) {
        SCOPED_TRACE(Slowdown);
        SetUpPlot(3, 3, 0, 500);
        Fake.Step = 1.0 / 60; // the display's refresh
        const SlowedRaces Slowed(Slowdown);
        const RacePlan Plan = ::Plan();
        Race();
        // The last frame is shown once the clock has reached its slowed time, and no refresh later.
        const double Lasted = Fake.Now - Start, LastDue = Slowdown * FrameTime(Plan, 504);
        EXPECT_NEAR(Lasted / (Slowdown * Plan.Duration), 1, 0.01);
        EXPECT_GE(Lasted, LastDue - 1e-9);
        EXPECT_LE(Lasted, LastDue + Fake.Step + 1e-9);
        // Each picture shown is the latest frame due at 1/Slowdown of the time gone by (or the
        // next one), and the race ends on the true-time race's last picture.
        std::int64_t Expected = 0;
        for (std::size_t J = 0; J < Fake.Paces.size(); ++J) {
            const double Elapsed = Fake.Paces[J].DrawnAt - Start;
            if (J > 0)
                Expected = std::min<std::int64_t>(
                    504, std::max(Expected + 1, static_cast<std::int64_t>(
                                                    std::floor(Elapsed * (500.0 / Slowdown)))));
            ASSERT_EQ(Fake.Paces[J].Shown, Frames[static_cast<std::size_t>(Expected)]) << J;
        }
        EXPECT_EQ(ScreenHash(), Frames.back());
    }
}

TEST(DescentRace, SpaceJumpsToTheLastFrameAndOtherKeysWait) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 500);
    struct Case {
        int Slowdown;
        double SpaceAt; // after the start
        double EndsBy;  // the latest the race may end, after the start
    };
    // A Space already waiting ends the race at its first pace, when frame 1 falls due; one that
    // comes after the race's end is left to the input loop.
    const Case Cases[] = {{1, 0.3, 0.3 + 1.0 / 60},
                          {10, 2, 2 + 1.0 / 60},
                          {10, -1, 10.0 / 500},
                          {1, 5, 1.008 + 1.0 / 60}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.SpaceAt);
        SetUpPlot(3, 3, 0, 500);
        Fake.Step = 1.0 / 60;
        Fake.Keys = {{Start + C.SpaceAt - 0.2, KeyEnter},
                     {Start + C.SpaceAt - 0.1, 'x'},
                     {Start + C.SpaceAt, KeySpace},
                     {Start + C.SpaceAt, KeySpace}};
        const SlowedRaces Slowed(C.Slowdown);
        Race();
        EXPECT_LE(Fake.Now - Start, C.EndsBy + 1e-9);
        EXPECT_GE(Fake.Now - Start, std::min(C.SpaceAt, C.EndsBy - 1.0 / 60) - 1e-9);
        EXPECT_EQ(ScreenHash(), Frames.back());
        // One Space is taken, the other keys stay waiting in their order.
        const std::size_t Left = C.SpaceAt < 1.008 * C.Slowdown ? 3 : 4;
        ASSERT_EQ(Fake.Keys.size(), Left);
        EXPECT_EQ(Fake.Keys[0].Code, KeyEnter);
        EXPECT_EQ(Fake.Keys[1].Code, 'x');
        EXPECT_EQ(Fake.Keys.back().Code, KeySpace);
    }
}

// The race's clock counts no time it stood still, at any pace, however often it is told.
TEST(RaceClock, StandsStillAndGoesOnFromWhereItStood) {
    RaceClock Clock = StartRaceClock(100, 2);
    EXPECT_DOUBLE_EQ(RaceTimeAt(Clock, 101), 0.5);
    StandStill(Clock, 101);
    StandStill(Clock, 102);
    EXPECT_DOUBLE_EQ(RaceTimeAt(Clock, 105), 0.5);
    GoOn(Clock, 105);
    GoOn(Clock, 106);
    EXPECT_DOUBLE_EQ(WallElapsed(Clock, 106), 2);
    EXPECT_DOUBLE_EQ(WallDue(Clock, 3), 107);
    EXPECT_DOUBLE_EQ(RaceTimeAt(Clock, 107), 1.5);
    // No pace is faster than true time.
    EXPECT_DOUBLE_EQ(RaceTimeAt(StartRaceClock(0, 0), 3), 3);
}

// The race's keys as the program names them, for the tests of a race that stands still.
struct RaceKeysNamed {
    RaceKeysNamed() {
        RaceKeys = {{'k', PauseControl},
                    {'l', StepForwardControl},
                    {'j', StepBackControl},
                    {'s', PaceControl}};
    }
    ~RaceKeysNamed() {
        RaceKeys.clear();
        RaceMoments = nullptr;
    }
};

std::vector<std::pair<RaceMoment, double>> Moments;
std::vector<std::uint8_t> BeforeRace;
bool StepsExact = true;

// Each step shows the balls where the motion puts them at its time, and nothing else changed.
void RecordMoment(RaceMoment Moment, double T) {
    Moments.push_back({Moment, T});
    if (Moment != RaceStepped) return;
    StepsExact = StepsExact && ScreenSnapshot() == WithBalls(BeforeRace, SpotsAt(T));
}

// A race that stands still for 2 s lasts 2 s longer and ends on the same picture; meanwhile its
// steps land on the hundredths of its duration, forward and back alike, and the pace may change.
TEST(DescentRace, StandsStillStepsAndGoesOn) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 500);
    const RaceKeysNamed Named;
    RaceMoments = RecordMoment;
    SetUpPlot(3, 3, 0, 500);
    Fake.Step = 1.0 / 60;
    BeforeRace = ScreenSnapshot();
    Moments.clear();
    StepsExact = true;
    Fake.Keys = {{Start + 0.3, 'k'}, {Start + 1, 'l'},   {Start + 1, 'l'},
                 {Start + 1.1, 'j'}, {Start + 1.2, 'l'}, {Start + 2.3, 'k'}};
    Race();
    const double Tc = CycloidArrival();
    EXPECT_NEAR(Fake.Now - Start, Tc + 2, 2.0 / 60);
    EXPECT_EQ(ScreenHash(), Frames.back());
    ASSERT_GE(Moments.size(), 6u);
    EXPECT_EQ(Moments[0].first, RacePaused);
    EXPECT_NEAR(Moments[0].second, 0.3, 2.0 / 60);
    const double Step = Tc / 100, First = (std::floor(Moments[0].second / Step) + 1) * Step;
    const double Steps[] = {First, First + Step, First, First + Step};
    for (std::size_t I = 0; I < 4; ++I) {
        EXPECT_EQ(Moments[1 + I].first, RaceStepped);
        EXPECT_NEAR(Moments[1 + I].second, Steps[I], 1e-12) << I;
    }
    EXPECT_TRUE(StepsExact);
    EXPECT_EQ(Moments[5].first, RaceWentOn);
    EXPECT_EQ(Moments.back().first, RaceOver);

    // Space ends a race that stands as one that runs.
    SetUpPlot(3, 3, 0, 500);
    Fake.Step = 1.0 / 60;
    Fake.Keys = {{Start + 0.3, 'k'}, {Start + 0.5, 'l'}, {Start + 0.9, KeySpace}};
    Race();
    EXPECT_NEAR(Fake.Now - Start, 0.9, 2.0 / 60);
    EXPECT_EQ(ScreenHash(), Frames.back());
}

// Where the cycloid's ball must stand when the standing race goes on, in pixels, and whether it did
// (the broken line's ball where its motion puts it then).
int WentOnX = 0, WentOnY = 0;
bool WentOnThere = false;

void RecordWentOn(RaceMoment Moment, double T) {
    RecordMoment(Moment, T);
    if (Moment != RaceWentOn) return;
    const PathState Broken = BrokenLineMotion(0, T);
    WentOnThere = ScreenSnapshot() ==
                  WithBalls(BeforeRace, {{WentOnX, WentOnY, &BallSpriteA},
                                         {PixelX(Broken.X), PixelY(Broken.Y), &BallSpriteB}});
}

// Steps past the race's end stand at its duration exactly, the cycloid's ball on B; steps back past
// the release stand at 0, the balls on A.
TEST(DescentRace, StepsStopAtTheEndsOfTheRace) {
    struct Case {
        double PauseAt; // a fraction of the duration
        int Key;
        bool ToEnd;
    };
    const Case Cases[] = {{0.95, 'l', true}, {0.02, 'j', false}};
    const RaceKeysNamed Named;
    RaceMoments = RecordWentOn;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.ToEnd ? "past the end" : "back past the release");
        SetUpPlot(3, 3, 0, 500);
        const double Tc = CycloidArrival(), Stands = C.ToEnd ? Tc : 0;
        WentOnX = PixelX(C.ToEnd ? X1 : 0);
        WentOnY = PixelY(C.ToEnd ? Y1 : 0);
        Fake.Step = 1.0 / 60;
        BeforeRace = ScreenSnapshot();
        Moments.clear();
        StepsExact = true;
        WentOnThere = false;
        Fake.Keys = {{Start + C.PauseAt * Tc, 'k'}};
        for (int I = 0; I < 10; ++I) Fake.Keys.push_back({Start + 1.5, C.Key});
        Fake.Keys.push_back({Start + 2, 'k'});
        Race();
        std::vector<double> Stepped;
        for (const auto& [Moment, T] : Moments)
            if (Moment == RaceStepped) Stepped.push_back(T);
        ASSERT_EQ(Stepped.size(), 10u);
        for (const double T : Stepped) EXPECT_TRUE(T >= 0 && T <= Tc) << T;
        EXPECT_EQ(Stepped.back(), Stands);
        EXPECT_EQ(Stepped[Stepped.size() - 2], Stands);
        EXPECT_TRUE(StepsExact);
        EXPECT_TRUE(WentOnThere);
        EXPECT_EQ(Moments.back().first, RaceOver);
    }
}

// On a whiteboard: a press on the clock's strip stands the race still and another lets it go on;
// while it stands, its left third steps back and its right third forward.
TEST(DescentRace, APressOnTheClocksStripPausesAndSteps) {
    const RaceKeysNamed Named;
    RaceMoments = RecordMoment;
    SetUpPlot(3, 3, 0, 500);
    RaceClockArea = {500, 200, 619, 220}; // thirds of 40 pixels
    Fake.Step = 1.0 / 60;
    BeforeRace = ScreenSnapshot();
    Moments.clear();
    StepsExact = true;
    Fake.Presses = {{Start + 0.3, 560, 210},
                    {Start + 0.5, 610, 210},
                    {Start + 0.6, 610, 210},
                    {Start + 0.7, 505, 210},
                    {Start + 1.3, 560, 210}};
    Race();
    RaceClockArea = {0, 0, -1, -1};
    const double Tc = CycloidArrival();
    EXPECT_NEAR(Fake.Now - Start, Tc + 1, 3.0 / 60);
    const RaceMoment Expected[] = {RacePaused, RaceStepped, RaceStepped, RaceStepped, RaceWentOn};
    ASSERT_GE(Moments.size(), 5u);
    for (std::size_t I = 0; I < 5; ++I) EXPECT_EQ(Moments[I].first, Expected[I]) << I;
    EXPECT_NEAR(Moments[3].second, Moments[1].second, 1e-12);
    EXPECT_TRUE(StepsExact);
    EXPECT_TRUE(Fake.Presses.empty());
}

} // namespace
