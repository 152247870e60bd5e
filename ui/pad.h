// The number pad's buttons, for the field and for the pad's tests.
#pragma once

#include "graph/graph.h"
#include "ui/layout.h"

// Framebuffer pixels of the whole pad, and of a button of PadButtons.
ScreenRect PadRect();
ScreenRect PadButtonRect(const PadButton& Button);
// The index in PadButtons of the button under framebuffer pixel (X, Y) of the shown pad, or -1.
int PadButtonAt(int X, int Y);
// The codes the button's key delivers, in order, into Codes; how many (0 for PadClose).
int PadKeyCodes(const PadButton& Button, int (&Codes)[2]);

// Part of ResetUi: no pad shown, nothing kept.
void ResetPad();
