// The application shell: start-up, the key loop and the Draw command.
#pragma once

// When positive, the start-up calibration still does its timed drawing but SpeedFactor takes this
// value, so that pictures of the race are reproducible.
extern double SpeedFactorOverride;

// Runs the program on the bound device until Esc; never returns.
[[noreturn]] void RunProgram();

// Times a fixed drawing workload to set SpeedFactor and captures the two ball images.
void CalibrateSpeed();
// Draws and captures the marker, the field highlight and the cursor images.
void MakeSprites();

// The three side panels with their fixed texts.
void DrawPanels();
// Computes and shows the complete answer for the current X1, Y1, V0.
void Draw();
// Reads and handles key codes until Esc; never returns.
[[noreturn]] void KeyLoop();
