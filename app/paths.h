// The paths from A to B that the plot can show, one row each: Draw, the race, the marks, the
// read-outs and the announcements go over the rows shown.
#pragma once

#include "anim/anim.h"
#include "app/bindings.h"
#include "app/state.h"
#include "ui/layout.h"

struct PathRow {
    const char* Label[2]; // its time's name, UTF-8, by Language
    int Colour;           // of the path as traced
    // Traces the path for X1 > 0; Under: before the other paths, which it meets at A and B.
    void (*Trace)(int Colour);
    bool Under;
    bool* Shown;    // null: always
    Command Toggle; // what shows and hides it, NoCommand for none
    RaceBall Ball;  // its ball and marks
    const double* Time;
    const bool* Never;         // the body never leaves A: no time but the word for never
    const ValueLine* TimeLine; // where its time stands
    const PanelBox* LabelBand; // null: the times panel names it; else its label stands there too
    bool WithFriction;         // shown while friction acts (Friction > 0), else while it does not
};

// Room for every row of Paths.
constexpr int MaxPaths = 10;
extern const PathRow Paths[];
extern const int PathCount;

bool PathShown(const PathRow& Row);
// The shown rows' balls, in the order of the rows.
int ShownBalls(RaceBall (&Balls)[MaxPaths]);
// The shown rows in the order their times stand on the screen, from the top.
int ShownByTimeLine(const PathRow* (&Rows)[MaxPaths]);
// Whether a shown row's time, or the drawn path's comparison with the cycloid, stands in the free
// strip under the times panel, which the pace label then shares, in ChordPaceBand under it.
bool PaceStripShared();
// Whether the layers' ray has its time in the gap under the coordinates: with the layers on, on
// the paths' screen and on the speed graph entered from it; the arc's time then stands under it.
bool RayTimeShown();
// The row that Does shows and hides, or null.
const PathRow* ToggledPath(Command Does);
