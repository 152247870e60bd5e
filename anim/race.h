// What one race is made of, for the race itself and for its tests.
#pragma once

#include <cstdint>

// Frame counts beyond this are held here; the race then keeps its duration with fewer frames.
constexpr std::int64_t MaxLastFrame = std::int64_t{1} << 62;

struct RacePlan {
    double Tc;              // the cycloid's descent time, seconds
    std::int64_t LastFrame; // N; negative when nothing is drawn
    double Rate;            // frames per second of race: SpeedFactor unless N was held
    double L1, T1, L2, V1;  // the broken line: twice each segment, the corner's time and speed
    double Chord, ChordAcceleration; // the chord's length and g Y1 / Chord along it
};

// The race for the current problem and SpeedFactor.
RacePlan PlanRace();

// World positions of the balls at race time T.
struct BallPlaces {
    double WhiteX, WhiteY, YellowX, YellowY, ChordX, ChordY;
};
BallPlaces PlacesAt(const RacePlan& Plan, double T);

// Race time of frame I: I / Rate.
double FrameTime(const RacePlan& Plan, std::int64_t I);
