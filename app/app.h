// The application shell: start-up, the key loop and the Draw command.
#pragma once

// When positive, the start-up calibration still does its timed drawing but SpeedFactor takes this
// value, so that pictures of the race are reproducible.
extern double SpeedFactorOverride;

// Runs the program on the bound device until Esc; never returns.
[[noreturn]] void RunProgram();
