#include "app/app.h"
#include "platform/platform.h"

#include <string>
#include <utility>

// The web page's program: the query is read as the command line is, and a bad value is shown in
// the page instead of starting.
int main() {
    ProgramOptions Options;
    std::string Message;
    if (ParseOptions(PageArguments(), true, Options, Message) != OptionsRun) {
        ShowPageMessage(Message);
        return 0;
    }
    if (!Options.Ignored.empty()) {
        std::string Names;
        for (const std::string& Name : Options.Ignored)
            Names += (Names.empty() ? "'" : ", '") + Quoted(Name) + "'";
        LogPageNote("brachistochrone: ignored the address's parameters " + Names +
                    ", which are no options of the page");
    }
    ApplyOptions(Options);
    SetPlacedLetters(PlacedKeyLetters());
    BindBrowserDevice(std::move(Options.Script), Options.ScreenHeight, WindowTitle(Options.Lang),
                      Options.Lang == English ? "en" : "ru", ScreenName(Options.Lang),
                      KeysHelp(Options.Lang));
    RunProgram();
}
