// The screen's mode: which of the table's screens is shown, its Draw, and its answer to commands.
#pragma once

#include "app/bindings.h"
#include "graph/device.h"

// Computes and shows the complete answer for the current X1, Y1, V0 on the screen shown; true
// when it raced.
bool Draw();
// The read-outs of the problem being raced, for a race that stands before its Draw has shown them.
void ShowRacedReadouts();
// Whether the screen shown takes Does; a command it refuses does nothing.
bool ModeTakes(Command Does);
// When Does is a mode's key: enters that mode, or leaves it when it is shown, and is true; the
// Draw that shows the new screen is the caller's. False for any other command.
bool SwitchMode(Command Does);
// A key's command, or a pointer event, that the screen shown does in its own way: true when it
// took it, Then the command to run after it.
bool ModeTakesKey(Command Does, Command& Then);
bool ModeTakesPointer(const InputEvent& Event, Command& Then);
// Enters the mode the options set at start-up, over the paths' screen.
void EnterStartMode();
// After B moved without a Draw: the marker on B where the screen has one, its coordinates shown
// and, where the device speaks, said.
void ShowMovedB();
