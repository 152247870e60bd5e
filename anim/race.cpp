#include "anim/anim.h"

double SpeedFactor = 0;
std::vector<std::uint8_t> BallSpriteA;
std::vector<std::uint8_t> BallSpriteB;

void DescentRace() {}
