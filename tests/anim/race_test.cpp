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

int PixelX(double X) {
    return ToScreen(X);
}
int PixelY(double Y) {
    return ScaleY(ToScreen(Y));
}

// XORs the balls at race time T once more: after a race at its last frame's time, this must
// restore the picture the race started on.
void EraseBallsAt(double T, bool WithChord = false) {
    const BallPlaces P = PlacesAt(PlanRace(), T);
    PutImage(PixelX(P.WhiteX) - 10, PixelY(P.WhiteY) - 10, BallSpriteA, XorPut);
    PutImage(PixelX(P.YellowX) - 10, PixelY(P.YellowY) - 10, BallSpriteB, XorPut);
    if (WithChord) PutImage(PixelX(P.ChordX) - 10, PixelY(P.ChordY) - 10, BallSpriteC, XorPut);
}

// Hashes of the screen after each frame of a race that draws every frame, the last one included.
std::vector<std::uint64_t> EveryFrame(double X, double Y, double Factor) {
    SetUpPlot(X, Y, 0, Factor);
    DescentRace(false);
    std::vector<std::uint64_t> Frames;
    for (const PaceCall& P : Fake.Paces) Frames.push_back(P.Shown);
    Frames.push_back(ScreenHash());
    return Frames;
}

TEST(DescentRace, WorkedExample) {
    SetUpPlot(3, 3, 0, 500);
    const RacePlan Plan = PlanRace();
    EXPECT_NEAR(Plan.Tc, 1.0096, 1e-4);
    // The race lasts the time the read-out shows, to rounding.
    EXPECT_NEAR(Plan.Tc, CycloidTime, 4 * DBL_EPSILON * CycloidTime);
    EXPECT_EQ(Plan.LastFrame, 504);
    EXPECT_NEAR(Plan.T1, 0.8235, 1e-4);
    EXPECT_DOUBLE_EQ(FrameTime(Plan, 504), 1.008);
    const BallPlaces Last = PlacesAt(Plan, 1.008);
    EXPECT_NEAR(Last.WhiteX, 2.989, 1e-3);
    EXPECT_NEAR(Last.WhiteY, 2.996, 1e-3);
    EXPECT_NEAR(Last.YellowX, 2.72, 5e-3);
    EXPECT_NEAR(Last.YellowY, 2.89, 5e-3);
    // The white ball reaches B at Tc; the yellow one passes the corner at T1, on its way.
    const BallPlaces AtB = PlacesAt(Plan, Plan.Tc);
    EXPECT_NEAR(AtB.WhiteX, 3, 1e-6);
    EXPECT_NEAR(AtB.WhiteY, 3, 1e-6);
    for (const double T : {Plan.T1 * (1 - 1e-9), Plan.T1, Plan.T1 * (1 + 1e-9)}) {
        const BallPlaces Corner = PlacesAt(Plan, T);
        EXPECT_NEAR(Corner.YellowX, 1.5, 1e-8);
        EXPECT_NEAR(Corner.YellowY, BreakDepth, 1e-8);
    }
    // From rest, the way along the first segment grows with the square of the time.
    for (const double F : {0.25, 0.5, 0.95})
        EXPECT_NEAR(PlacesAt(Plan, F * Plan.T1).YellowX, 1.5 * F * F, 1e-9) << F;

    const std::vector<std::uint8_t> Before = ScreenSnapshot();
    DescentRace(false);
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
        DescentRace(C.WithChord);
        EXPECT_NE(ScreenSnapshot(), Before);
        const RacePlan Plan = PlanRace();
        EraseBallsAt(FrameTime(Plan, Plan.LastFrame), C.WithChord);
        EXPECT_EQ(ScreenSnapshot(), Before);
    }
}

// Along the chord the acceleration is g Y1 / L: the way from A is V0 t + g Y1 t^2 / 2L, and the
// ball is still on its way when the cycloid's reaches B; from rest to a level B it stays at A.
TEST(DescentRace, TheChordsBallKeepsItsConstantAcceleration) {
    const double Ends[][3] = {{3, 3, 0}, {6, 1.5, 2}, {3, 0, 2}, {9, 1, 0}, {3, 0, 0}, {0.5, 9, 1}};
    for (const auto& End : Ends) {
        SCOPED_TRACE(testing::Message() << End[0] << ", " << End[1] << ", " << End[2]);
        SetUpPlot(End[0], End[1], End[2], 500);
        const RacePlan Plan = PlanRace();
        const double L = std::hypot(X1, Y1);
        for (const double F : {0.0, 0.1, 0.5, 0.9, 1.0}) {
            const double T = F * Plan.Tc, Way = V0 * T + 9.81 * Y1 / L * T * T / 2;
            const BallPlaces P = PlacesAt(Plan, T);
            EXPECT_NEAR(P.ChordX, X1 * Way / L, 1e-12 * L) << F;
            EXPECT_NEAR(P.ChordY, Y1 * Way / L, 1e-12 * L) << F;
        }
        if (ChordStill) continue;
        EXPECT_LT(std::hypot(PlacesAt(Plan, Plan.Tc).ChordX, PlacesAt(Plan, Plan.Tc).ChordY), L);
    }
}

TEST(DescentRace, ShowsTheLatestDueFrame) {
    const std::vector<std::uint64_t> Frames = EveryFrame(3, 3, 10);
    ASSERT_EQ(Frames.size(), 11u);
    for (std::size_t I = 1; I < Frames.size(); ++I) ASSERT_NE(Frames[I], Frames[I - 1]) << I;

    // Each pace takes a quarter of a second: two and a half frames.
    SetUpPlot(3, 3, 0, 10);
    Fake.Step = 0.25;
    DescentRace(false);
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
    DescentRace(false);
    const std::int64_t N = PlanRace().LastFrame;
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
        const RacePlan Plan = PlanRace();
        if (C.Factor < 1e18)
            EXPECT_EQ(Plan.LastFrame, static_cast<std::int64_t>(Plan.Tc * C.Factor));
        else
            EXPECT_EQ(Plan.LastFrame, MaxLastFrame);
        EXPECT_GT(Plan.LastFrame, 32767);
        const double LastTime = FrameTime(Plan, Plan.LastFrame);
        EXPECT_LE(LastTime, Plan.Tc);
        EXPECT_GT(LastTime, Plan.Tc - 1 / 40000.0);

        const std::vector<std::uint8_t> Before = ScreenSnapshot();
        DescentRace(false);
        ASSERT_FALSE(Fake.Paces.empty());
        EXPECT_NEAR(Fake.Paces.back().Due, Start + LastTime, C.Step);
        EXPECT_LE(Fake.Paces.back().Due, Start + LastTime + 1e-9);
        EXPECT_LE(Fake.Paces.size(), std::ceil(Plan.Tc / C.Step));
        EraseBallsAt(LastTime);
        EXPECT_EQ(ScreenSnapshot(), Before);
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
        DescentRace(false);
        EXPECT_TRUE(Fake.Paces.empty());
        if (C.Drawn) {
            // The single frame: both balls at A.
            EXPECT_EQ(GetPixel(60, 60), Before[60 * ScreenWidth + 60] ^ White ^ Yellow);
            PutImage(50, 50, BallSpriteA, XorPut);
            PutImage(50, 50, BallSpriteB, XorPut);
        }
        EXPECT_EQ(ScreenSnapshot(), Before);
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
        EXPECT_EQ(DescentRace(false), C.Drawn);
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
        const RacePlan Plan = PlanRace();
        DescentRace(false);
        // The last frame is shown once the clock has reached its slowed time, and no refresh later.
        const double Lasted = Fake.Now - Start, LastDue = Slowdown * FrameTime(Plan, 504);
        EXPECT_NEAR(Lasted / (Slowdown * Plan.Tc), 1, 0.01);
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
        DescentRace(false);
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

} // namespace
