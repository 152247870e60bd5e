// The screens the program shows in place of one another, one row each of the table of modes
// (modes.cpp), each in a file of its own.
#pragma once

#include "app/bindings.h"
#include "app/state.h"
#include "graph/device.h"

#include <string>

struct ModeRow {
    ScreenMode Mode;
    // Enters the mode, and again gives back the mode it was entered from; NoCommand for none.
    Command Key;
    // Solves and draws the picture and races it, for the problem as it stands; true when it raced.
    bool (*Draw)();
    // What the panels show for the problem drawn: after its picture, and when its race stands.
    void (*ShowReadouts)();
    // What a screen reader hears after its Draw.
    std::string (*Announcement)();
    // What entering and leaving it do to the problem and the panels; null for nothing.
    void (*Enter)();
    void (*Leave)();
    // Whether the marker stands on B and follows it when B moves.
    bool MarksB;
    // The commands that do nothing while it is shown, up to the first NoCommand.
    Command Refuses[6];
    // A key's command or a pointer event the mode does in its own way, null for none: true when
    // it took it, Then the command to run after it.
    bool (*TakeKey)(Command Does, Command& Then);
    bool (*TakePointer)(const InputEvent& Event, Command& Then);
    // What a screen reader hears before its announcement when it is entered or left for, by
    // Language.
    const char* Name[2];
};

// The plot with the paths from A to B.
extern const ModeRow PathsMode;
// The plot swapped for a graph of each shown path's speed against time (V).
extern const ModeRow SpeedGraphMode;
// Huygens' tautochrone in place of the paths: one arch of a cycloid down to B's depth and five
// balls released on it at rest together (T); B stands at the arch's lowest point, and the paths'
// problem comes back when it is left.
extern const ModeRow TautochroneMode;
// The class's own path drawn by the pointer or the keys and raced against the cycloid (D); the
// paths' screen's paths come back when it is left.
extern const ModeRow OwnPathMode;

// UTF-8 texts of the speed graph, in ScreenLanguage: 0 the time axis's name, 1 the speed axis's,
// 2 the line shown in place of the curves when B = A.
const char* GraphText(int Line);
// UTF-8 texts of the tautochrone's screen, in ScreenLanguage: the two times' labels, the line that
// says V0 plays no part, the three headings of Huygens' circle's table (3 to 5), and what a screen
// reader hears after its Draw.
const char* TautochroneLabel(int Line);
// The drawn path's corners as the page's address keeps them, "X,Y X,Y" to three decimals; empty
// before one is drawn.
std::string DrawnPathText();
std::string TautochroneAnnouncement();
