// What one race is made of, for the race itself and for its tests.
#pragma once

#include "anim/anim.h"

#include <cstdint>

// Frame counts beyond this are held here; the race then keeps its duration with fewer frames.
constexpr std::int64_t MaxLastFrame = std::int64_t{1} << 62;

struct RacePlan {
    double Duration;        // race seconds, from the release to the last frame's time at most
    std::int64_t LastFrame; // N; negative when nothing is drawn
    double Rate;            // frames per second of race: SpeedFactor unless N was held
};

// The race of Duration seconds at the current SpeedFactor.
RacePlan PlanRace(double Duration);

// Race time of frame I: I / Rate.
double FrameTime(const RacePlan& Plan, std::int64_t I);

// The race's clock: race time runs at 1/Slowdown of the device clock from Start, less the time it
// has stood still, and not at all while it stands.
struct RaceClock {
    double Start;      // device seconds
    double StoodStill; // device seconds it stood still and went on again
    double StillSince; // device seconds it has stood still since; negative while it runs
    int Slowdown;
};
RaceClock StartRaceClock(double Now, int Slowdown);
void StandStill(RaceClock& Clock, double Now);
void GoOn(RaceClock& Clock, double Now);
// Device seconds the clock has run by Now: what the frames fall due by.
double WallElapsed(const RaceClock& Clock, double Now);
// The device time at which the clock will have run Elapsed seconds, if it runs on from now.
double WallDue(const RaceClock& Clock, double Elapsed);
// While the clock stands: it will go on from race time T.
void SetRaceTime(RaceClock& Clock, double T);
// Race seconds by Now: the elapsed time at 1/Slowdown.
double RaceTimeAt(const RaceClock& Clock, double Now);
