// The descent race: two balls sliding down the two paths in true time.
#pragma once

#include "graph/device.h"

#include <cstdint>
#include <vector>

// Race frames per second of race time, measured at start-up. The race is paced by the device's
// clock, so it runs at true speed whatever this is; SpeedFactor only sets how finely it is drawn.
extern double SpeedFactor;
// The race shows 1/RaceSlowdown of true time: it lasts RaceSlowdown times the descent time.
extern int RaceSlowdown;
// The white ball of the cycloid and the yellow ball of the broken line, 21 x 21, put with XOR.
extern std::vector<std::uint8_t> BallSpriteA;
extern std::vector<std::uint8_t> BallSpriteB;
// Draws both balls on the screen, the white one centred on (100, 100) and the yellow one on
// (200, 200), and captures them.
void MakeBallSprites();

// Races both balls from A until the cycloid's ball reaches B; both stay on the screen. Space
// pressed meanwhile, or a pointer press on the plot, jumps to the last frame; other input waits.
void DescentRace();
// Whether a pointer press ended the last race, and that press: its release and moves are still
// queued.
extern bool PressEndedRace;
extern InputEvent RaceEndingPress;

// The state of a fresh start: not calibrated, at true time, no ball images.
void ResetAnim();
