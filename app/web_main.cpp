#include "app/app.h"
#include "platform/platform.h"

#include <string>
#include <utility>

// The web page's program: the query is read as the command line is, and a bad value is shown in
// the page, in its language, instead of starting; the command line's message goes to the console.
int main() {
    ProgramOptions Options;
    std::string Message;
    PageRefusal Refusal;
    if (ParseOptions(PageArguments(), true, Options, Message, &Refusal) != OptionsRun) {
        LogPageNote("brachistochrone: " + Message);
        const bool InEnglish = Refusal.Lang == English;
        ShowPageMessage(Refusal.Text, InEnglish ? "en" : "ru", Refusal.Name,
                        InEnglish ? "Open the demonstration without it"
                                  : "Открыть демонстрацию без него");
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
