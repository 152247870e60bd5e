// What a pointer press is on, and where on the plot it puts B.
#pragma once

#include "app/bindings.h"

PointerTarget TargetAt(int X, int Y);
// Removes the oldest press waiting in the device's queue when it is on the [Esc] legend; true when
// it was.
bool TakeEscPress();
// Moves B to the world point under framebuffer pixel (X, Y), held to the plot's edges; within the
// plot the marker then stands on that pixel.
void PlaceB(int X, int Y);
// The world point under framebuffer pixel (X, Y), held to the plot's edges, as PlaceB puts B.
void WorldOf(int X, int Y, double& WorldX, double& WorldY);
