// The side panels' read-outs, the number formatting and the numeric input field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The number last formatted by a read-out.
extern std::string NumText;

void ShowCoordinates();
void ShowSpeed();
// Both descent times; only after the Draw command has solved the current problem.
void ShowTimes();

// The light red bar that highlights the panel line being edited, and the block cursor of the
// field; both are put with XOR only.
extern std::vector<std::uint8_t> FieldHighlight;
extern std::vector<std::uint8_t> CursorSprite;
