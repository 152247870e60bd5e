// The application shell: start-up, the key loop and the Draw command.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"

#include <string>
#include <vector>

// When positive, the start-up calibration still does its timed drawing but SpeedFactor takes this
// value, so that pictures of the race are reproducible.
extern double SpeedFactorOverride;

// Runs the program on the bound device until Esc; never returns.
[[noreturn]] void RunProgram();

// Times a fixed drawing workload to set SpeedFactor and captures the two ball images.
void CalibrateSpeed();
// Draws and captures the marker, the field highlight and the cursor images.
void MakeSprites();

enum Language : int { Russian, English };
// The language of the screen's texts and of the window's title.
extern Language ScreenLanguage;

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
// UTF-8 text that says the race runs at 1/Slowdown of true time; empty at true time.
std::string PaceLabel(Language Lang, int Slowdown);

// The paces the race offers, as RaceSlowdown values, in the order the pace key cycles them.
inline constexpr int RaceSlowdowns[] = {1, 2, 5, 10};

// The three side panels with their fixed texts.
void DrawPanels();
// Computes and shows the complete answer for the current X1, Y1, V0.
void Draw();
// Reads and handles key codes and pointer events until Esc; never returns.
[[noreturn]] void KeyLoop();

// What a pointer press at a framebuffer pixel is on: the plot square, a key legend of the blue
// panel, a value line of the magenta panel, or nothing that acts.
enum PointerTarget {
    OnNothing,
    OnPlot,
    OnTabLegend,
    OnEscLegend,
    OnEnterLegend,
    OnArrowsLegend,
    OnX1Line,
    OnY1Line,
    OnV0Line,
};
PointerTarget TargetAt(int X, int Y);
// Moves B to the world point under framebuffer pixel (X, Y), held to the plot's edges; within the
// plot the marker then stands on that pixel.
void PlaceB(int X, int Y);

// What the command line, or the query of the web page, asks for.
struct ProgramOptions {
    bool Headless = false; // --screenshot was given
    std::string ScreenshotPath;
    std::vector<InputEvent> Script; // --keys
    int ScreenHeight = MaxScreenHeight;
    double SpeedFactor = 0; // 0: measured at start-up
    Language Lang = Russian;
    int Slowdown = 1;                 // one of RaceSlowdowns
    std::vector<std::string> Ignored; // the page's parameters that are no options, by name
};

enum OptionsOutcome { OptionsRun, OptionsHelp, OptionsVersion, OptionsError };

// The help text of --help.
extern const char UsageText[];

// Reads "--name=value" or "--name value" arguments, the program's name left out. Page: the
// arguments come from the web page, which takes the headless options but no --screenshot, and
// any name that is no such option goes into Ignored rather than being refused (others rewrite the
// links a page is opened through). On OptionsError, Message is one line naming what is wrong.
OptionsOutcome ParseOptions(const std::vector<std::string>& Arguments, bool Page,
                            ProgramOptions& Options, std::string& Message);
// Sets what the program reads of Options at start-up: the speed factor, the language, the pace.
void ApplyOptions(const ProgramOptions& Options);
