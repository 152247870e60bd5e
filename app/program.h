// Start-up and the input loop.
#pragma once

// Runs the program on the bound device until Esc; returns only when its screen did not open.
void RunProgram();
// Reads and handles key codes and pointer events until Esc; never returns.
[[noreturn]] void InputLoop();
