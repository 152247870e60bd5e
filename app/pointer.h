// The pointer's events: the drag of B and the presses that act as keys.
#pragma once

#include "graph/device.h"

// A pointer event of the input loop: a press on the plot drags B until the release draws; a press
// on a legend or the pace strip acts as its key, on a value line opens its field. A press that
// ended a race was a tap, unless the pointer moves or is released more than 8 pixels away from it:
// then it is a drag from there on. A press called off puts B back where the drag began.
void HandlePointer(const InputEvent& Event);
