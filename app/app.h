// The application shell: start-up, the input loop and the Draw command.
#pragma once

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "platform/host.h"

#include <string>
#include <vector>

struct ValueLine;

// When positive, the start-up calibration still does its timed drawing but SpeedFactor takes this
// value, so that pictures of the race are reproducible.
extern double& SpeedFactorOverride;

// The problem the start-up Draw shows, in a plot of 10 m grown to fit B.
extern double& StartX1;
extern double& StartY1;
extern double& StartV0;

// Runs the program on the bound device until Esc; never returns.
[[noreturn]] void RunProgram();

// Times a fixed drawing workload to set SpeedFactor.
void CalibrateSpeed();
// Has each subsystem make its images: the balls, the marker, the field highlight and the cursor.
void MakeSprites();

enum Language : int { Russian, English };
// The language of the screen's texts and of the window's title.
extern Language& ScreenLanguage;

struct ScreenText {
    int X, Y; // design pixels of the top-left corner
    const char* Utf8;
};
// The fixed texts of the three side panels, in the order they are drawn, in ScreenLanguage or in
// Lang.
const std::vector<ScreenText>& PanelTexts();
const std::vector<ScreenText>& PanelTexts(Language Lang);
// UTF-8, for the window.
const char* WindowTitle(Language Lang);
// UTF-8 text that tells the user the picture was saved at Where, or was not, for Fault: the
// reason first, where a title bar cuts the text, and what Where names last.
std::string SavedNotice(Language Lang, bool Saved, SaveFault Fault, const std::string& Where);
// What a screen reader hears, in ScreenLanguage, numbers as their read-outs show them with the
// decimal comma in Russian and units in words: after a Draw, B, V0 and the times; after B moves,
// its coordinates; the pace, a path or the marks shown or hidden; a value's line opened, its text
// after each digit typed, and a typed text refused.
std::string DrawAnnouncement();
std::string CoordinatesAnnouncement();
std::string PaceAnnouncement();
std::string ShownAnnouncement(const char* Name, bool Shown);
std::string MarksAnnouncement();
std::string OpenedAnnouncement(const char* Name, const ValueLine& Line, double Value);
std::string TypedAnnouncement(const std::string& Text);
std::string RefusedAnnouncement(const char* Name, const ValueLine& Line, double Value);
// Shown, a number's text, as a reader should say it in ScreenLanguage.
std::string SpokenNumber(const std::string& Shown);
// UTF-8, for readers of the page: the name of the screen as an image, and what the keys and the
// pointer do.
const char* ScreenName(Language Lang);
std::string KeysHelp(Language Lang);
// The same for --help, in English, in columns.
std::string KeysUsage();
// The rows of KeysUsage: what to press, and what it does.
struct UsageKey {
    std::string Press, Does;
};
std::vector<UsageKey> UsageKeys();
// UTF-8 text that says the race runs at 1/Slowdown of true time; empty at true time.
std::string PaceLabel(Language Lang, int Slowdown);

// UTF-8 text that stands for a path's time when its body never leaves A: it never arrives.
const char* NeverText(Language Lang);

// The straight chord from A to B drawn, timed and raced as a third path (C, --chord).
extern bool& ChordShown;
// Galileo's arc of a circle from A to B drawn, timed and raced as a fourth path (R, --arc).
extern bool& ArcShown;
// Huygens' tautochrone in place of the paths: one arch of a cycloid down to B's depth and five
// balls released on it at rest together (T, --tautochrone).
extern bool& TautochroneShown;
// Draws the tautochrone's screen for the depth Y1, with B at the arch's lowest point; true when it
// raced. Leaving it (LeaveTautochrone) gives back the problem and the screen from before.
bool DrawTautochrone();
// The problem and plot that the tautochrone's screen took over, given back when it is left.
struct SavedProblem {
    double X1, Y1, V0, PlotRange;
    bool Kept;
};
extern SavedProblem& TautochroneSaved;
void EnterTautochrone();
void LeaveTautochrone();
// UTF-8 texts of the tautochrone's screen, in ScreenLanguage: the two times' labels, the line that
// says V0 plays no part, and what a screen reader hears after its Draw.
const char* TautochroneLabel(int Line);
std::string TautochroneAnnouncement();
// After each race, marks where each ball was at every tenth of the cycloid's time (M, --marks).
extern bool& MarksShown;

// The paces the race offers, as RaceSlowdown values, in the order the pace key cycles them.
inline constexpr int RaceSlowdowns[] = {1, 2, 5, 10};

// The pace label in the free strip under the descent times, under the chord's time while that is
// shown, or its place cleared at true time.
void ShowPace();
// The three side panels with their fixed texts.
void DrawPanels();
// Computes and shows the complete answer for the current X1, Y1, V0; true when it raced. The
// DrawCommand also ends the program then if asked to meanwhile.
bool Draw();
// Reads and handles key codes and pointer events until Esc; never returns.
[[noreturn]] void InputLoop();
// Edits X1, Y1, V0 in turn from line First (0, 1, 2), round and round, until one of them is left
// with Enter, or by a press off the lines and legends; then Draw. Opening line First is as if Tab
// had been pressed until that line; a press on another value line goes on to it the same way.
// The number pad shows WithPad, or from the first press on a value line or the Tab legend; its
// close button ends the cycle with nothing drawn.
void TabInputCycle(int First, bool WithPad);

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
PointerTarget TargetAt(int X, int Y);
// Removes the oldest press waiting in the device's queue when it is on the [Esc] legend; true when
// it was.
bool TakeEscPress();
// Moves B to the world point under framebuffer pixel (X, Y), held to the plot's edges; within the
// plot the marker then stands on that pixel.
void PlaceB(int X, int Y);
// A press on the plot that has not been released yet: B follows the pointer.
extern bool& Dragging;
// Where B stood when the drag began, for a press called off.
extern double& DragFromX1;
extern double& DragFromY1;
// After B moved without a Draw: the marker on B, its coordinates shown and, where the device
// speaks, said.
void ShowMovedB();
// A pointer event of the input loop: a press on the plot drags B until the release draws; a press
// on a legend or the pace strip acts as its key, on a value line opens its field. A press that
// ended a race was a tap, unless the pointer moves or is released more than 8 pixels away from it:
// then it is a drag from there on. A press called off puts B back where the drag began.
void HandlePointer(const InputEvent& Event);

// What the user can ask for: by a key, by a press on the screen, or from the Tab input cycle.
enum Command : int {
    NoCommand,
    DrawCommand,
    PaceCommand,        // the next of RaceSlowdowns
    ChordCommand,       // shows or hides the chord, then draws
    ArcCommand,         // shows or hides the arc, then draws
    TautochroneCommand, // the tautochrone's screen, or back to the paths
    GraphCommand,       // the speed graph in place of the plot, or back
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
};
void RunCommand(Command Does);
// The command of key code Key, read after a KeyExtended or not; NoCommand for none.
Command KeyCommand(int Key, bool AfterExtended);
// The command of a press on Target; a press on the plot drags B instead.
Command PointerCommand(PointerTarget Target);
// The plot swapped for a graph of each shown path's speed against time (V): time from 0 to
// GraphTime, the longest shown descent time, speed from 0 to GraphSpeed, the largest reached.
extern bool& GraphShown;
extern double& GraphTime;
extern double& GraphSpeed;
// Draws the graph for the problem solved, races its dots and marks, and puts no marker on B;
// true when it raced.
bool DrawSpeedGraph();
// UTF-8 names of the graph's axes, in ScreenLanguage: 0 time, 1 speed.
const char* GraphAxisName(int Axis);
// What the race's clock covers while it is shown; empty when it is not.
extern std::vector<std::uint8_t>& ClockUnder;
// UTF-8: the race's clock at race time T ("t = 0.3735537 с"), the word for a race standing still,
// and what a screen reader hears when a race stands still at T.
std::string RaceClockText(Language Lang, double T);
const char* StandsText(Language Lang);
std::string PausedAnnouncement(double T);
// Names the race's keys (RaceKeys) after the keys of the pause, the steps and the pace.
void NameRaceKeys();
// Shows the clock of a race that has stood still, in the gap under the coordinates, and tells a
// screen reader of each pause; takes it away when the race is over. For RaceMoments.
void ShowRaceMoment(RaceMoment Moment, double T);
// The letters of the keys that act by their place, in lower case, for SetPlacedLetters.
std::string PlacedKeyLetters();

// What the command line, or the query of the web page, asks for.
struct ProgramOptions {
    bool Headless = false; // --screenshot was given
    std::string ScreenshotPath;
    std::vector<InputEvent> Script; // --keys
    int ScreenHeight = MaxScreenHeight;
    double SpeedFactor = 0; // 0: measured at start-up
    Language Lang = Russian;
    int Slowdown = 1; // one of RaceSlowdowns
    bool Chord = false, Arc = false, Marks = false, Tautochrone = false;
    double X1 = 3, Y1 = 3, V0 = 0;    // the problem drawn at start-up
    std::vector<std::string> Ignored; // the page's parameters that are no options, by name
    bool FromPage = false;            // read from the page's address
};

// What the page says of a refused parameter: Text in Lang, the page's language, and Name, the
// parameter as the address names it (empty where the text names none).
struct PageRefusal {
    std::string Text, Name;
    Language Lang = Russian;
};

enum OptionsOutcome { OptionsRun, OptionsHelp, OptionsVersion, OptionsError };

// The help text of --help, made from the table of options and the keys' help.
std::string UsageText();
// The options of --help in its order: the names with their values ("-h, --help"), and the help,
// whose lines --help breaks at '\n'.
struct UsageOption {
    std::string Names, Help;
};
std::vector<UsageOption> UsageOptions();

// Reads "--name=value" or "--name value" arguments, the program's name left out. Page: the
// arguments come from the web page, which takes the headless options but no --screenshot, and
// any name that is no such option goes into Ignored rather than being refused (others rewrite the
// links a page is opened through). On OptionsError, Message is one line naming what is wrong, and
// Refusal, where given, what the page says of it.
OptionsOutcome ParseOptions(const std::vector<std::string>& Arguments, bool Page,
                            ProgramOptions& Options, std::string& Message,
                            PageRefusal* Refusal = nullptr);
// Sets what the program reads of Options at start-up: the speed factor, the language, the pace,
// the chord, the marks and the problem.
void ApplyOptions(const ProgramOptions& Options);

// The state of a fresh start: the speed factor measured, the Russian screen, neither the chord
// nor the marks, B = (3, 3) from rest, no drag. The variables above are one record, which this
// renews whole.
void ResetApp();
