// What the screen's panels show, and the race of the paths shown, for every mode alike.
#pragma once

#include "anim/anim.h"
#include "ui/layout.h"

struct PathRow;

// The three side panels with their fixed texts.
void DrawPanels();
// A fixed text of the times panel replaced by Text (UTF-8), on the place of Place, or centred in
// the panel where it would run past the panel's edge from there.
void ReplacePanelText(int Place, const char* Text);
// The times panel's title for the body that races.
void ShowTimesTitle();
// A band of the panels cleared to its colour.
void ClearBand(const PanelBox& Band);
// The pace label in the free strip under the descent times, under the chord's time while that is
// shown, or its place cleared at true time.
void ShowPace();
// Goes on to the next of RaceSlowdowns, round and round, shows its label and says it.
void NextPace();
// Shows the row's time on its line, or its words for never.
void ShowPathTime(const PathRow& Row);
// Solves the problem as the paths' rows show it: clamped, on the plot's range, and under friction
// from rest (V0 stays as typed) with friction's paths too.
void SolveShownPaths();
// The read-outs of the problem and of each shown path's time.
void ShowPathsReadouts();
// The shown rows' balls race until the cycloid's reaches B and then leave their marks, when the
// marks are shown, where View puts them (null: on the plot), over Backdrop where given; false when
// there was nothing to race.
bool RaceShownPaths(RaceProjection View = nullptr, RaceBackdrop Backdrop = nullptr);
// After B moved without a Draw: its coordinates shown and, where the device speaks, said; the
// marker is the mode's to move.
void ShowMovedCoordinates();
