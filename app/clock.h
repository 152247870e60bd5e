// The race's clock in the gap under the coordinates.
#pragma once

#include "anim/anim.h"

// Shows the clock of a race that has stood still, in the gap under the coordinates, and tells a
// screen reader of each pause; takes it away when the race is over. For RaceMoments.
void ShowRaceMoment(RaceMoment Moment, double T);
