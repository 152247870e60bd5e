// The number pad's buttons, for the field and for the pad's tests.
#pragma once

#include "graph/graph.h"
#include "ui/layout.h"

// Framebuffer pixels of the whole pad, and of a button of PadButtons.
ScreenRect PadRect();
ScreenRect PadButtonRect(const PadButton& Button);
// The index in PadButtons of the button under framebuffer pixel (X, Y) of the shown pad, or -1.
int PadButtonAt(int X, int Y);

// Part of ResetUi: no pad shown, nothing kept.
void ResetPad();
