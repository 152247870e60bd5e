#include "app/app.h"
#include "platform/platform.h"

#include <string>

// The web page's program: the query is read as the command line is, and a bad value is shown in
// the page instead of starting.
int main() {
    ProgramOptions Options;
    std::string Message;
    const OptionsOutcome Outcome = ParseOptions(PageArguments(), true, Options, Message);
    if (Outcome != OptionsRun) {
        ShowPageMessage(Outcome == OptionsError ? Message
                                                : "the page takes no --help or --version");
        return 0;
    }
    ApplyOptions(Options);
    BindBrowserDevice(Options.Script, Options.ScreenHeight, WindowTitle(Options.Lang),
                      Options.Lang == English ? "en" : "ru");
    RunProgram();
}
