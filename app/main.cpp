#include "app/app.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

static const char Usage[] =
    "Usage: brachistochrone [--screenshot FILE.png [--keys KEYS] [--screen-height 350|480]\n"
    "                        [--speed-factor SF]]\n"
    "\n"
    "Without options the demonstration opens in a window (F11 toggles full screen, Esc quits).\n"
    "\n"
    "  --screenshot FILE.png  run without a window: read the keys of KEYS, then write the screen\n"
    "                         as it stands to FILE.png and exit\n"
    "  --keys KEYS            key names or single characters separated by blanks, each optionally\n"
    "                         followed by *N for N repetitions, e.g. \"Up*20 Right 8 Enter\";\n"
    "                         names: Up Down Left Right Enter Tab Esc Backspace Space Home End\n"
    "                         PgUp PgDn Ins Del F1 ... F12\n"
    "  --screen-height H      480 (VGA, the default) or 350 (EGA)\n"
    "  --speed-factor SF      race frames per second instead of the measured value\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n";

[[noreturn]] static void UsageError(const std::string& Message) {
    std::fprintf(stderr, "brachistochrone: %s (see --help)\n", Message.c_str());
    std::exit(2);
}

struct Options {
    bool Screenshot = false, Keys = false, ScreenHeight = false, SpeedFactor = false;
    std::string ScreenshotPath, KeyScript, ScreenHeightText, SpeedFactorText;
};

// The value of option Name, from "--name=value" or from the next argument.
static std::string OptionValue(int Argc, char** Argv, int& I, const std::string& Name,
                               const std::string& Inline, bool HasInline) {
    if (HasInline) return Inline;
    if (I + 1 >= Argc) UsageError("option " + Name + " needs a value");
    return Argv[++I];
}

static Options ParseArguments(int Argc, char** Argv) {
    Options Parsed;
    for (int I = 1; I < Argc; ++I) {
        const std::string Argument = Argv[I];
        const std::size_t Equals = Argument.find('=');
        const bool HasInline = Argument.rfind("--", 0) == 0 && Equals != std::string::npos;
        const std::string Name = HasInline ? Argument.substr(0, Equals) : Argument;
        const std::string Inline = HasInline ? Argument.substr(Equals + 1) : "";
        bool* Given = nullptr;
        std::string* Value = nullptr;
        if (Name == "--help" || Name == "--version") {
            if (HasInline) UsageError("option " + Name + " takes no value");
            if (Name == "--help")
                std::fputs(Usage, stdout);
            else
                std::printf("brachistochrone %s\n", BRACHISTOCHRONE_VERSION);
            std::exit(0);
        } else if (Name == "--screenshot") {
            Given = &Parsed.Screenshot;
            Value = &Parsed.ScreenshotPath;
        } else if (Name == "--keys") {
            Given = &Parsed.Keys;
            Value = &Parsed.KeyScript;
        } else if (Name == "--screen-height") {
            Given = &Parsed.ScreenHeight;
            Value = &Parsed.ScreenHeightText;
        } else if (Name == "--speed-factor") {
            Given = &Parsed.SpeedFactor;
            Value = &Parsed.SpeedFactorText;
        } else if (Argument.rfind("-", 0) == 0) {
            UsageError("unknown option '" + Argument + "'");
        } else {
            UsageError("unexpected argument '" + Argument + "'");
        }
        if (*Given) UsageError("option " + Name + " given twice");
        *Given = true;
        *Value = OptionValue(Argc, Argv, I, Name, Inline, HasInline);
    }
    return Parsed;
}

int main(int Argc, char** Argv) {
    const Options Parsed = ParseArguments(Argc, Argv);
    if (!Parsed.Screenshot) {
        if (Parsed.Keys) UsageError("option --keys needs --screenshot");
        if (Parsed.ScreenHeight) UsageError("option --screen-height needs --screenshot");
        if (Parsed.SpeedFactor) UsageError("option --speed-factor needs --screenshot");
        BindWindowDevice();
        RunProgram();
    }
    if (Parsed.ScreenshotPath.empty()) UsageError("option --screenshot needs a file name");
    int Height = 480;
    if (Parsed.ScreenHeight) {
        if (Parsed.ScreenHeightText == "480")
            Height = 480;
        else if (Parsed.ScreenHeightText == "350")
            Height = 350;
        else
            UsageError("bad --screen-height '" + Parsed.ScreenHeightText + "' (want 350 or 480)");
    }
    if (Parsed.SpeedFactor) {
        const std::string& Text = Parsed.SpeedFactorText;
        char* End = nullptr;
        const double Factor = Text.empty() ? 0 : std::strtod(Text.c_str(), &End);
        if (Text.empty() || *End != '\0' || !std::isfinite(Factor) || Factor <= 0)
            UsageError("bad --speed-factor '" + Text + "' (want a positive number)");
        SpeedFactorOverride = Factor;
    }
    std::vector<unsigned char> Codes;
    std::string Error;
    if (!ParseKeyScript(Parsed.KeyScript, Codes, Error)) UsageError(Error + " in --keys");
    BindHeadlessDevice(Codes, Height, Parsed.ScreenshotPath);
    RunProgram();
}
