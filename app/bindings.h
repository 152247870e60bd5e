// What the user can ask for, and which keys and presses ask for it.
#pragma once

#include <string>

enum Command : int {
    NoCommand,
    DrawCommand,
    PaceCommand,        // the next of RaceSlowdowns
    ChordCommand,       // shows or hides the chord, then draws
    ArcCommand,         // shows or hides the arc, then draws
    RollingCommand,     // the rolling ball in place of the sliding body, or back, then draws
    TautochroneCommand, // the tautochrone's screen, or back to the paths
    GraphCommand,       // the speed graph in place of the plot, or back
    OwnPathCommand,     // the screen for the class's own path, or back to the paths
    TakeBackCommand,    // the own path's last corner taken back (Backspace)
    FinishPathCommand,  // the own path drawn by the keys ended at B and raced (Space)
    PauseCommand,       // these three act on a race, which takes their keys itself
    StepForwardCommand,
    StepBackCommand,
    MarksCommand, // shows or hides the marks, then draws
    SaveCommand,  // the picture kept by the host, where it keeps any
    EndCommand,
    EditCommand,        // the Tab input cycle from X1
    EditWithPadCommand, // the same with the number pad
    EditX1Command,      // the cycle with the pad from the line of X1, Y1 or V0
    EditY1Command,
    EditV0Command,
    UpCommand, // B moved by 1/200 of the plot, or Far by 1/20, held to the plot
    UpFarCommand,
    DownCommand,
    DownFarCommand,
    LeftCommand,
    LeftFarCommand,
    RightCommand,
    RightFarCommand,
    LayersCommand,   // the next number of Bernoulli's layers, or none, then draws
    WheelCommand,    // shows or hides the rolling wheel, then draws
    FrictionCommand, // the next of FrictionSteps, the sliding body again, then draws
};

// What a pointer press at a framebuffer pixel is on: the plot square, a key legend of the blue
// panel, the pace strip, a value line of the magenta panel, or nothing that acts.
enum PointerTarget {
    OnNothing,
    OnPlot,
    OnTabLegend,
    OnEscLegend,
    OnEnterLegend,
    OnArrowsLegend,
    OnPaceStrip,
    OnX1Line,
    OnY1Line,
    OnV0Line,
};

// The command of key code Key, read after a KeyExtended or not; NoCommand for none.
Command KeyCommand(int Key, bool AfterExtended);
// The command of a press on Target; a press on the plot drags B instead.
Command PointerCommand(PointerTarget Target);
// Removes a key of Does's own code (not a placed letter) from anywhere in the device's queue;
// true when there was one.
bool TakeCommandKey(Command Does);
// The letters of the keys that act by their place, in lower case, for SetPlacedLetters.
std::string PlacedKeyLetters();
// Names the race's keys (RaceKeys) after the keys of the pause, the steps, the pace and the
// picture.
void NameRaceKeys();
