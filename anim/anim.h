// The descent race: a ball on each path shown, sliding down in true time.
#pragma once

#include "graph/device.h"
#include "physics/physics.h"

#include <cstdint>
#include <vector>

// Race frames per second of race time, measured at start-up. The race is paced by the device's
// clock, so it runs at true speed whatever this is; SpeedFactor only sets how finely it is drawn.
extern double& SpeedFactor;
// The race shows 1/RaceSlowdown of true time: it lasts RaceSlowdown times the descent time.
extern int& RaceSlowdown;
// The white ball of the cycloid, the yellow ball of the broken line, and the balls of the chord
// and of the arc in their colours, 21 x 21, put with XOR.
extern std::vector<std::uint8_t>& BallSpriteA;
extern std::vector<std::uint8_t>& BallSpriteB;
extern std::vector<std::uint8_t>& BallSpriteC;
extern std::vector<std::uint8_t>& BallSpriteD;
// Draws the balls on the plot, each on a place of its own, and captures them.
void MakeBallSprites();

// One ball of a race: its path's law of motion and where on the path it is released, its image
// (put with XOR, centred on its place) and the colour of its marks.
struct RaceBall {
    MotionLaw Motion;
    double Release;
    const std::vector<std::uint8_t>* Image;
    int Colour;
};

// Races Count balls for Duration seconds of race time from their release; they stay on the screen
// at their last places. Space pressed meanwhile, or a pointer press on the plot, jumps to the last
// frame; other input waits, but not a held key's repeats. False when there was nothing to race.
bool DescentRace(const RaceBall* Balls, int Count, double Duration);
// Marks each ball's place at every tenth of Duration, in the ball's colour, ringed in black so
// that they show on their own path, and never on the marker's square at B. The balls are marked
// last to first, so that where marks meet the first ball's lie on top.
void DrawTimeMarks(const RaceBall* Balls, int Count, double Duration);
// Whether a pointer press ended the last race, and that press: its release and moves are still
// queued.
extern bool& PressEndedRace;
extern InputEvent& RaceEndingPress;

// The state of a fresh start: not calibrated, at true time, no ball images.
void ResetAnim();
