/*
 * Turns the command line into options, copies them into the program's shared state, then binds a
 * window or headless device before running on it.
 */
#include "app/app.h"
#include "app/version.h"
#include "platform/platform.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int Argc, char** Argv) {
    const std::vector<std::string> Arguments(Argv + 1, Argv + Argc);
    ProgramOptions Options;
    std::string Message;
    // False means not the page, so an unknown argument is refused rather than ignored.
    switch (ParseOptions(Arguments, false, Options, Message)) {
    case OptionsHelp:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case OptionsVersion:
        std::printf("brachistochrone %s\n", BRACHISTOCHRONE_VERSION);
        return 0;
    case OptionsError:
        std::fprintf(stderr, "brachistochrone: %s (see --help)\n", Message.c_str());
        return 2;
    case OptionsRun:
        break;
    }
    ApplyOptions(Options);
    SetPlacedLetters(PlacedKeyLetters());
    if (!Options.Headless) {
        BindWindowDevice(WindowTitle(Options.Lang));
        RunProgram();
        // Reached only when RunProgram returns, which is reported as a window that failed to open.
        std::fprintf(stderr, "brachistochrone: %s\n",
                     NoWindowText(Options.Lang, WindowOpenFailure()).c_str());
        return 1;
    }
    BindHeadlessDevice(Options.Script, Options.ScreenHeight, Options.ScreenshotPath);
    RunProgram();
    // Here too, a returning RunProgram means exit status 1.
    return 1;
}
