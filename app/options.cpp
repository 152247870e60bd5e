#include "anim/anim.h"
#include "app/app.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <cmath>
#include <cstdlib>

const char UsageText[] =
    "Usage: brachistochrone [--lang ru|en] [--slow 1|2|5|10] [--chord] [--marks]\n"
    "                       [--x1 X] [--y1 Y] [--v0 V]\n"
    "                       [--screenshot FILE.png [--keys KEYS] [--screen-height 350|480]\n"
    "                        [--speed-factor SF]]\n"
    "\n"
    "Without options the demonstration opens in a window (F11 toggles full screen, Esc quits).\n"
    "During a race Space jumps to its end. S (the same key in any layout) slows the races to\n"
    "1/2, 1/5, 1/10 of true time and back; the descent times shown stay the true ones.\n"
    "C shows the straight chord from A to B as a third path, with its time and its ball, and\n"
    "hides it again; M marks where each ball was at every tenth of the cycloid's time, after\n"
    "each race. Both keys also work by their place in any layout.\n"
    "P (also by its place) saves the window's picture as a PNG in the pictures folder.\n"
    "\n"
    "  --lang ru|en           the screen's texts in Russian (the default) or English; a language\n"
    "                         tag counts by its first part in any case (RU, en-GB)\n"
    "  --slow N               start with races at 1/N of true time, N = 1, 2, 5 or 10\n"
    "  --x1 X, --y1 Y, --v0 V start with this problem drawn, as if typed into the panel after\n"
    "                         Tab (0 to 999.999, three decimals; by default 3, 3 and 0)\n"
    "  --chord                start with the straight chord shown (as the key C)\n"
    "  --marks                start with the equal-time marks shown (as the key M)\n"
    "  --screenshot FILE.png  run without a window: read the keys of KEYS, then write the screen\n"
    "                         as it stands to FILE.png and exit\n"
    "  --keys KEYS            key names or single characters separated by blanks, each optionally\n"
    "                         followed by *N for N repetitions, e.g. \"Up*20 Right 8 Enter\";\n"
    "                         names: Up Down Left Right Enter Tab Esc Backspace Space Home End\n"
    "                         PgUp PgDn Ins Del F1 ... F12; the pointer (mouse or finger) at\n"
    "                         screen pixel X,Y (X 0..639, Y 0..479, or 0..349 at height 350):\n"
    "                         Press@X,Y Move@X,Y Release@X,Y, and Click@X,Y for a press and a\n"
    "                         release, e.g. \"Press@180,180 Move@300,100 Release@300,100\";\n"
    "                         at most 1000000 codes and pointer events in all (an arrow key\n"
    "                         is two codes)\n"
    "  --screen-height H      480 (VGA, the default) or 350 (EGA)\n"
    "  --speed-factor SF      race frames per second instead of the measured value, at least\n"
    "                         0.1, so that the longest race typed values allow (25 s) still\n"
    "                         moves in a few frames\n"
    "  -h, --help             show this help and exit\n"
    "  --version              show the version and exit\n";

static_assert(MaxScriptCodes == 1000000, "the help states the longest key script");

namespace {

// Frames per second of race, at the least: the longest race typed values allow (B = (999.999, 0)
// from rest, 25.3 s) then has two frames after its start.
constexpr double MinSpeedFactor = 0.1;

struct Given {
    bool Screenshot = false, Keys = false, ScreenHeight = false, SpeedFactor = false, Lang = false,
         Slow = false, Chord = false, Marks = false, X1 = false, Y1 = false, V0 = false;
    std::string ScreenshotPath, KeyScript, ScreenHeightText, SpeedFactorText, LangText, SlowText,
        ChordText, MarksText, X1Text, Y1Text, V0Text;
    std::vector<std::string> Ignored;
};

struct OptionError {
    std::string Message;
};

[[noreturn]] void Refuse(const std::string& Message) {
    throw OptionError{Message};
}

// The value of option Name, from "--name=value" or from the next argument.
std::string OptionValue(const std::vector<std::string>& Arguments, std::size_t& I,
                        const std::string& Name, const std::string& Inline, bool HasInline) {
    if (HasInline) return Inline;
    if (I + 1 >= Arguments.size()) Refuse("option " + Name + " needs a value");
    return Arguments[++I];
}

// Reads the arguments into Parsed; returns the outcome of --help or --version, else OptionsRun.
// Page: only the options the page takes count, and any other name is ignored.
OptionsOutcome Collect(const std::vector<std::string>& Arguments, bool Page, Given& Parsed) {
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Argument = Arguments[I];
        const std::size_t Equals = Argument.find('=');
        const bool HasInline = Argument.rfind("--", 0) == 0 && Equals != std::string::npos;
        const std::string Name = HasInline ? Argument.substr(0, Equals) : Argument;
        const std::string Inline = HasInline ? Argument.substr(Equals + 1) : "";
        bool* Seen = nullptr;
        std::string* Value = nullptr;
        if (!Page && (Name == "--help" || Name == "-h" || Name == "--version")) {
            if (HasInline) Refuse("option " + Name + " takes no value");
            return Name == "--version" ? OptionsVersion : OptionsHelp;
        } else if (!Page && Name == "--screenshot") {
            Seen = &Parsed.Screenshot;
            Value = &Parsed.ScreenshotPath;
        } else if (Name == "--keys") {
            Seen = &Parsed.Keys;
            Value = &Parsed.KeyScript;
        } else if (Name == "--screen-height") {
            Seen = &Parsed.ScreenHeight;
            Value = &Parsed.ScreenHeightText;
        } else if (Name == "--speed-factor") {
            Seen = &Parsed.SpeedFactor;
            Value = &Parsed.SpeedFactorText;
        } else if (Name == "--lang") {
            Seen = &Parsed.Lang;
            Value = &Parsed.LangText;
        } else if (Name == "--slow") {
            Seen = &Parsed.Slow;
            Value = &Parsed.SlowText;
        } else if (Name == "--x1") {
            Seen = &Parsed.X1;
            Value = &Parsed.X1Text;
        } else if (Name == "--y1") {
            Seen = &Parsed.Y1;
            Value = &Parsed.Y1Text;
        } else if (Name == "--v0") {
            Seen = &Parsed.V0;
            Value = &Parsed.V0Text;
        } else if (Name == "--chord" || Name == "--marks") {
            // A switch: on by itself, or "=1" on and "=0" off, as the page's query gives it.
            bool& Switch = Name == "--chord" ? Parsed.Chord : Parsed.Marks;
            if (Switch) Refuse("option " + Name + " given twice");
            Switch = true;
            (Name == "--chord" ? Parsed.ChordText : Parsed.MarksText) = HasInline ? Inline : "1";
            continue;
        } else if (Page) {
            Parsed.Ignored.push_back(Name.substr(Name.rfind("--", 0) == 0 ? 2 : 0));
            continue;
        } else if (Argument.rfind("-", 0) == 0) {
            Refuse("unknown option '" + Quoted(Argument) + "'");
        } else {
            Refuse("unexpected argument '" + Quoted(Argument) + "'");
        }
        if (*Seen) Refuse("option " + Name + " given twice");
        *Seen = true;
        *Value = OptionValue(Arguments, I, Name, Inline, HasInline);
    }
    return OptionsRun;
}

// Text as the value line's field stores it when typed there from the start-up screen: a number from
// 0 that fits the field's places, rounded to its decimals as its template shows it.
double FieldValue(const std::string& Name, const std::string& Text, const ValueLine& Line) {
    double Value = 0;
    if (!ParseNumber(Text, Value) || Value < 0 ||
        static_cast<int>(FormatNumber(Value, Line.Width, Line.Decimals).size()) > Line.Width)
        Refuse("bad " + Name + " '" + Quoted(Text) + "' (want a number from 0 to " +
               FormatNumber(LargestLineValue, 0, Line.Decimals) + ")");
    ParseNumber(FormatNumber(Value, Line.Width, Line.Decimals), Value);
    return Value;
}

// A language tag by its primary subtag, in any case: "EN", "ru-RU" and "en_GB" are read.
bool ReadLanguage(const std::string& Tag, Language& Lang) {
    const std::size_t End = Tag.find_first_of("-_");
    std::string Primary = Tag.substr(0, End);
    for (char& C : Primary)
        if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    if (End != std::string::npos) {
        const std::string Rest = Tag.substr(End + 1);
        if (Rest.empty() ||
            Rest.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                   "0123456789-_") != std::string::npos)
            return false;
    }
    if (Primary == "ru")
        Lang = Russian;
    else if (Primary == "en")
        Lang = English;
    else
        return false;
    return true;
}

void Check(const Given& Parsed, bool Page, ProgramOptions& Options) {
    if (!Page && !Parsed.Screenshot) {
        if (Parsed.Keys) Refuse("option --keys needs --screenshot");
        if (Parsed.ScreenHeight) Refuse("option --screen-height needs --screenshot");
        if (Parsed.SpeedFactor) Refuse("option --speed-factor needs --screenshot");
    }
    if (Parsed.Screenshot && Parsed.ScreenshotPath.empty())
        Refuse("option --screenshot needs a file name");
    Options.Headless = Parsed.Screenshot;
    Options.ScreenshotPath = Parsed.ScreenshotPath;
    Options.Ignored = Parsed.Ignored;
    if (Parsed.ScreenHeight) {
        if (Parsed.ScreenHeightText == "480")
            Options.ScreenHeight = 480;
        else if (Parsed.ScreenHeightText == "350")
            Options.ScreenHeight = 350;
        else
            Refuse("bad --screen-height '" + Quoted(Parsed.ScreenHeightText) +
                   "' (want 350 or 480)");
    }
    if (Parsed.SpeedFactor) {
        const std::string& Text = Parsed.SpeedFactorText;
        char* End = nullptr;
        const double Factor = Text.empty() ? 0 : std::strtod(Text.c_str(), &End);
        if (Text.empty() || End != Text.c_str() + Text.size() || !std::isfinite(Factor) ||
            !(Factor >= MinSpeedFactor))
            Refuse("bad --speed-factor '" + Quoted(Text) + "' (want a number from 0.1 up)");
        Options.SpeedFactor = Factor;
    }
    if (Parsed.Lang && !ReadLanguage(Parsed.LangText, Options.Lang))
        Refuse("bad --lang '" + Quoted(Parsed.LangText) + "' (want ru or en)");
    if (Parsed.Slow) {
        bool Known = false;
        for (int Slowdown : RaceSlowdowns)
            if (Parsed.SlowText == std::to_string(Slowdown)) {
                Options.Slowdown = Slowdown;
                Known = true;
            }
        if (!Known) Refuse("bad --slow '" + Quoted(Parsed.SlowText) + "' (want 1, 2, 5 or 10)");
    }
    if (Parsed.X1) Options.X1 = FieldValue("--x1", Parsed.X1Text, X1Line);
    if (Parsed.Y1) Options.Y1 = FieldValue("--y1", Parsed.Y1Text, Y1Line);
    if (Parsed.V0) Options.V0 = FieldValue("--v0", Parsed.V0Text, V0Line);
    const struct {
        bool Given;
        const std::string& Text;
        const char* Name;
        bool& On;
    } Switches[] = {{Parsed.Chord, Parsed.ChordText, "--chord", Options.Chord},
                    {Parsed.Marks, Parsed.MarksText, "--marks", Options.Marks}};
    for (const auto& S : Switches) {
        if (!S.Given) continue;
        // A bare page parameter ("?chord") comes as an empty value.
        if (S.Text != "1" && S.Text != "0" && !S.Text.empty())
            Refuse(std::string("bad ") + S.Name + " '" + Quoted(S.Text) +
                   "' (want 1 or 0, or no value)");
        S.On = S.Text != "0";
    }
    std::string Error;
    // Pointer points are checked against the screen height chosen above.
    if (!ParseKeyScript(Parsed.KeyScript, Options.Script, Error, Options.ScreenHeight))
        Refuse(Error + " in --keys");
}

} // namespace

OptionsOutcome ParseOptions(const std::vector<std::string>& Arguments, bool Page,
                            ProgramOptions& Options, std::string& Message) {
    Options = ProgramOptions{};
    Message.clear();
    try {
        Given Parsed;
        const OptionsOutcome Outcome = Collect(Arguments, Page, Parsed);
        if (Outcome != OptionsRun) return Outcome;
        Check(Parsed, Page, Options);
    } catch (const OptionError& Error) {
        Options = ProgramOptions{};
        Message = Error.Message;
        return OptionsError;
    }
    return OptionsRun;
}

void ApplyOptions(const ProgramOptions& Options) {
    SpeedFactorOverride = Options.SpeedFactor;
    ScreenLanguage = Options.Lang;
    RaceSlowdown = Options.Slowdown;
    StartX1 = Options.X1;
    StartY1 = Options.Y1;
    StartV0 = Options.V0;
    ChordShown = Options.Chord;
    MarksShown = Options.Marks;
}
