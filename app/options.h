// The command line's options and the page's parameters: one table, one parser.
#pragma once

#include "app/state.h"
#include "graph/device.h"
#include "graph/graph.h"

#include <string>
#include <vector>

// What the command line, or the query of the web page, asks for.
struct ProgramOptions {
    bool Headless = false; // --screenshot was given
    std::string ScreenshotPath;
    std::vector<InputEvent> Script; // --keys
    int ScreenHeight = MaxScreenHeight;
    double SpeedFactor = 0; // 0: measured at start-up
    Language Lang = Russian;
    int Slowdown = 1; // one of RaceSlowdowns
    bool Chord = false, Arc = false, Marks = false, Tautochrone = false, Rolling = false;
    bool OwnPath = false;             // the own path's screen at start-up
    bool Huygens = false;             // the tautochrone's screen with Huygens' circle at start-up
    bool Wheel = false;               // the rolling wheel shown
    std::vector<PathPoint> Path;      // --path: its corners, drawn and raced at start-up
    double X1 = 3, Y1 = 3, V0 = 0;    // the problem drawn at start-up
    std::vector<std::string> Ignored; // the page's parameters that are no options, by name
    bool FromPage = false;            // read from the page's address
    int Layers = 0;                   // Bernoulli's layers shown at start-up, 0 for none
    double Friction = 0;              // --friction: the track's coefficient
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
// the chord, the marks, the body, the screen and the problem.
void ApplyOptions(const ProgramOptions& Options);
