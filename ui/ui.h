// The side panels' read-outs and the numeric input field; both format numbers with FormatNumber
// (screen).
#pragma once

#include "graph/device.h"
#include "ui/layout.h"

#include <cstdint>
#include <string>
#include <vector>

// Horizontal 8 x 8 text in Colour, justified left and at Vertical (TopText or BottomText).
void SetPanelText(int Colour, int Vertical);

void ShowCoordinates();
void ShowSpeed();
// A descent time on its line of the times panel, whose fixed texts name it.
void ShowTime(const ValueLine& Line, double Time);
// A descent time on a line of its own in Band, cleared first: Label (code page 866) at the band's
// left and the time in the value column, both in Colour; or, when Never is not empty, Never ending
// at the panels' right edge in place of the time.
void ShowLabelledTime(const PanelBox& Band, const ValueLine& Line, int Colour,
                      const std::string& Label, double Time, const std::string& Never);
// The text Line's read-out shows for Value: the characters that start on the screen, without the
// blanks in front.
std::string ShownValue(const ValueLine& Line, double Value);

// The light red bar that highlights the panel line being edited, and the block cursor of the
// field; both are put with XOR only.
extern std::vector<std::uint8_t>& FieldHighlight;
extern std::vector<std::uint8_t>& CursorSprite;
// Draws both in the screen's top-left corner and captures them.
void MakeFieldSprites();

// Whether framebuffer pixel (PixelX, PixelY) lies on Line: the band its highlight covers.
bool OnFieldLine(const ValueLine& Line, int PixelX, int PixelY);

// The number pad over the plot, whose buttons type into the field (see EditField). Shown, it
// keeps what it covers, and hiding it puts that back.
extern bool& PadShown;
void ShowPad();
void HidePad();
// Whether framebuffer pixel (X, Y) lies on the shown pad.
bool OnPad(int X, int Y);

enum FieldExit {
    FieldLeftWithTab,
    FieldLeftWithEnter,
    FieldLeftWithPress,
    FieldClosed,
    FieldLeftWithEsc
};

// Highlights Line and lets the user overwrite its value, then removes the highlight. The typed
// number is stored in Value when the text is one (Readable); otherwise Value keeps what it was, and
// the line still shows the text. Left with Tab, with Enter, or with a pointer press off its own
// line and off the pad, which is then in Press; the pad's close button leaves it with nothing
// stored (Readable false). A press on its own line shows the pad; one on the pad off its buttons,
// and other pointer input, are ignored. Esc leaves it at once, the line still highlighted and
// nothing stored, for the program to end. The pad's digits, "." and its Left arrow type as a
// calculator does: the line starts empty at the first of them, and digits then typed on the
// keyboard go on with it; Right does nothing there, and nothing typed keeps the value as Tab does.
// After each digit typed, or a digit taken back, Typed (when not null) gets the line's text.
FieldExit EditField(const ValueLine& Line, double& Value, bool& Readable, InputEvent& Press,
                    void (*Typed)(const std::string& Text) = nullptr);

// The state of a fresh start: no number formatted, no images made.
void ResetUi();
