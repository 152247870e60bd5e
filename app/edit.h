// The Tab input cycle: X1, Y1 and V0 typed in turn.
#pragma once

#include "app/bindings.h"

// Edits X1, Y1, V0 in turn from line First (0, 1, 2), round and round, until one of them is left
// with Enter, or by a press off the lines and legends; the DrawCommand then asks for the Draw.
// Opening line First is as if Tab had been pressed until that line; a press on another value line
// goes on to it the same way. The number pad shows WithPad, or from the first press on a value
// line or the Tab legend; its close button ends the cycle with nothing drawn (NoCommand). Esc, or
// a press on the [Esc] legend, gives the EndCommand with the screen as it stands.
Command TabInputCycle(int First, bool WithPad);
