#include "app/options.h"

#include "app/state.h"
#include "app/texts.h"

#include "anim/anim.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Frames per second of race, at the least: the longest race typed values allow (B = (999.999, 0)
// from rest, 25.3 s) then has two frames after its start.
constexpr double MinSpeedFactor = 0.1;

struct OptionError {
    std::string Message;
    // For the page: the option refused, as given, with its value and what it wants, in Russian and
    // in English; no Option where the message names none, no Want where it was given twice.
    std::string Option, Text;
    std::array<std::string, 2> Want;
};

// A refusal is the first OptionError filled; each reader stops at it and returns false.
bool Refuse(OptionError& Error, const std::string& Message) {
    Error = OptionError{Message, "", "", {}};
    return false;
}

// The value Text of option Name is bad: it wants what Want says in English, and WantRu says in
// Russian with its verb ("нужно число", "нужны углы").
bool RefuseValue(OptionError& Error, const std::string& Name, const std::string& Text,
                 const std::string& Want, const std::string& WantRu) {
    Error = OptionError{
        "bad " + Name + " '" + Quoted(Text) + "' (want " + Want + ")", Name, Text, {WantRu, Want}};
    return false;
}

// What the page says of a refused option, in the language Lang, naming it as in the address.
std::string PageRefusalText(const OptionError& Error, Language Lang) {
    const std::string Name = Error.Option.substr(Error.Option.rfind("--", 0) == 0 ? 2 : 0);
    const bool InEnglish = Lang == English;
    if (Error.Want[0].empty())
        return InEnglish ? "The page's address gives the parameter “" + Name + "” twice."
                         : "В адресе страницы параметр «" + Name + "» задан дважды.";
    const std::string Given = Name + "=" + Quoted(Error.Text);
    return InEnglish
               ? "The page's address has a parameter that will not do, “" + Given + "”: it wants " +
                     Error.Want[1] + "."
               : "В адресе страницы неподходящий параметр «" + Given + "»: " + Error.Want[0] + ".";
}

// The value of option Name, from "--name=value" or from the next argument.
bool OptionValue(const std::vector<std::string>& Arguments, std::size_t& I, const std::string& Name,
                 const std::string& Inline, bool HasInline, std::string& Value,
                 OptionError& Error) {
    if (HasInline) {
        Value = Inline;
        return true;
    }
    if (I + 1 >= Arguments.size()) return Refuse(Error, "option " + Name + " needs a value");
    Value = Arguments[++I];
    return true;
}

// Text as the value line's field stores it when typed there from the start-up screen: a number from
// 0 that fits the field's places, rounded to its decimals as its template shows it.
// The page reads a decimal comma too.
bool FieldValue(const std::string& Name, const std::string& Given, const ValueLine& Line,
                const ProgramOptions& Options, double& Stored, OptionError& Error) {
    std::string Text = Given;
    if (Options.FromPage && Text.find('.') == std::string::npos) {
        const std::size_t Comma = Text.find(',');
        if (Comma != std::string::npos && Text.find(',', Comma + 1) == std::string::npos)
            Text[Comma] = '.';
    }
    double Value = 0;
    if (!ParseNumber(Text, Value) || Value < 0 ||
        static_cast<int>(FormatNumber(Value, Line.Width, Line.Decimals).size()) > Line.Width) {
        const std::string Largest = FormatNumber(LargestLineValue, 0, Line.Decimals);
        std::string LargestRu = Largest;
        for (char& C : LargestRu)
            if (C == '.') C = ',';
        return RefuseValue(Error, Name, Given, "a number from 0 to " + Largest,
                           "нужно число от 0 до " + LargestRu);
    }
    ParseNumber(FormatNumber(Value, Line.Width, Line.Decimals), Stored);
    return true;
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

// What an option is: one with a value ("--name=value" or "--name value"), a switch (by itself,
// or "=1" on and "=0" off, as the page's query gives it), or one that asks for the help or the
// version instead of a run.
enum OptionKind { Valued, Switch, HelpAction, VersionAction };

struct OptionRow {
    const char* Name;
    const char* Short; // another name, or null
    const char* Value; // what the help calls the value, or null
    // The help's lines, with the next rows that have none, which the help names with it.
    const char* Help;
    OptionKind Kind;
    bool Page;            // the web page takes it
    bool NeedsScreenshot; // on the command line only with --screenshot
    bool Last;            // read after the others, which it depends on
    // Reads the value Text of the option; false for a bad one, with Error naming the option by
    // Name.
    bool (*Read)(const char* Name, const std::string& Text, ProgramOptions& Options,
                 OptionError& Error);
};

bool ReadScreenshot(const char* Name, const std::string& Text, ProgramOptions& Options,
                    OptionError& Error) {
    if (Text.empty()) return Refuse(Error, std::string("option ") + Name + " needs a file name");
    Options.Headless = true;
    Options.ScreenshotPath = Text;
    return true;
}

bool ReadKeys(const char*, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
    std::string Message;
    // Pointer points are checked against the screen height read before.
    if (ParseKeyScript(Text, Options.Script, Message, Options.ScreenHeight)) return true;
    Error = OptionError{Message + " in --keys",
                        "--keys",
                        Text,
                        {"нужны названия клавиш через пробел, как их перечисляет руководство",
                         "key names separated by blanks, as the guide lists them"}};
    return false;
}

bool ReadScreenHeight(const char* Name, const std::string& Text, ProgramOptions& Options,
                      OptionError& Error) {
    if (Text == "480")
        Options.ScreenHeight = 480;
    else if (Text == "350")
        Options.ScreenHeight = 350;
    else
        return RefuseValue(Error, Name, Text, "350 or 480", "нужно 350 или 480");
    return true;
}

bool ReadSpeedFactor(const char* Name, const std::string& Text, ProgramOptions& Options,
                     OptionError& Error) {
    double Factor = 0;
    if (!ParseNumber(Text, Factor) || !(Factor >= MinSpeedFactor))
        return RefuseValue(Error, Name, Text, "a number from 0.1 up", "нужно число не меньше 0,1");
    Options.SpeedFactor = Factor;
    return true;
}

bool ReadLang(const char* Name, const std::string& Text, ProgramOptions& Options,
              OptionError& Error) {
    return ReadLanguage(Text, Options.Lang) ||
           RefuseValue(Error, Name, Text, "ru or en", "нужно ru или en");
}

bool ReadSlow(const char* Name, const std::string& Text, ProgramOptions& Options,
              OptionError& Error) {
    for (int Slowdown : RaceSlowdowns)
        if (Text == std::to_string(Slowdown)) {
            Options.Slowdown = Slowdown;
            return true;
        }
    return RefuseValue(Error, Name, Text, "1, 2, 5 or 10", "нужно 1, 2, 5 или 10");
}

// A bare page parameter ("?chord") comes as an empty value.
bool SwitchOn(const char* Name, const std::string& Text, bool& On, OptionError& Error) {
    if (Text != "1" && Text != "0" && !Text.empty())
        return RefuseValue(Error, Name, Text, "1 or 0, or no value", "нужно 1 или 0 либо ничего");
    On = Text != "0";
    return true;
}

// "X,Y X,Y ...": the corners between A and B in metres, y downwards, parted by blanks or, as the
// page's address gives them, by '+'.
bool ReadPath(const char* Name, const std::string& Text, ProgramOptions& Options,
              OptionError& Error) {
    const std::string Want = "corners X,Y in metres parted by blanks, at most 200";
    const std::string WantRu = "нужны углы X,Y в метрах через пробел, не больше 200";
    Options.Path.clear();
    std::size_t At = 0;
    for (;;) {
        At = Text.find_first_not_of(" +", At);
        if (At == std::string::npos) break;
        const std::size_t End = std::min(Text.find_first_of(" +", At), Text.size());
        const std::string Point = Text.substr(At, End - At);
        At = End;
        const std::size_t Comma = Point.find(',');
        double X = 0, Y = 0;
        if (Comma == std::string::npos || !ParseNumber(Point.substr(0, Comma), X) ||
            !ParseNumber(Point.substr(Comma + 1), Y))
            return RefuseValue(Error, Name, Point, Want, WantRu);
        if (Options.Path.size() == MostDrawnCorners)
            return RefuseValue(Error, Name, Text, "at most 200 corners",
                               "нужно не больше 200 углов");
        Options.Path.push_back({X, Y});
    }
    return true;
}

bool ReadLayers(const char* Name, const std::string& Text, ProgramOptions& Options,
                OptionError& Error) {
    for (const int Count : LayerCounts)
        if (Text == std::to_string(Count)) {
            Options.Layers = Count;
            return true;
        }
    return RefuseValue(Error, Name, Text, "4, 8, 16, 32 or 64", "нужно 4, 8, 16, 32 или 64");
}

// From 0 to 1 with at most three decimals (the page's with a decimal comma too); not above 0 beside
// --rolling, --layers or --wheel, which are read before it.
bool ReadFriction(const char* Name, const std::string& Given, ProgramOptions& Options,
                  OptionError& Error) {
    std::string Text = Given;
    if (Options.FromPage && Text.find('.') == std::string::npos) {
        const std::size_t Comma = Text.find(',');
        if (Comma != std::string::npos) Text[Comma] = '.';
    }
    const std::size_t Point = Text.find('.');
    const std::size_t Whole = std::min(Point, Text.size());
    const bool Digits = Text.find_first_not_of("0123456789.") == std::string::npos &&
                        Text.find('.', Whole + 1) == std::string::npos &&
                        (Whole > 0 || Text.size() > 1) &&
                        (Point == std::string::npos || Text.size() - Point - 1 <= 3);
    double Mu = 0;
    if (!Digits || !ParseNumber(Text, Mu) || !(Mu <= 1))
        return RefuseValue(Error, Name, Given, "a number from 0 to 1 with at most three decimals",
                           "нужно число от 0 до 1, не больше трёх знаков после запятой");
    // The rolling ball, the light's layers and the wheel belong to the track without friction.
    const char* Other = Options.Rolling      ? "rolling"
                        : Options.Layers > 0 ? "layers"
                        : Options.Wheel      ? "wheel"
                                             : nullptr;
    if (Mu > 0 && Other != nullptr) {
        const std::string Why = Options.Rolling ? "a ball that rolls without slipping loses "
                                                  "nothing to sliding friction"
                                                : "Bernoulli's layers and the wheel show the "
                                                  "cycloid without friction";
        const std::string WhyRu = Options.Rolling ? "катящийся без проскальзывания шар не теряет "
                                                    "энергии на трение скольжения"
                                                  : "слои Бернулли и колесо показывают циклоиду "
                                                    "без трения";
        Error =
            OptionError{std::string(Name) + " with --" + Other + ": " + Why + "; give one of them",
                        Name,
                        Given,
                        {"без " + std::string(Other) + ": " + WhyRu,
                         "no " + std::string(Other) + " beside it: " + Why}};
        return false;
    }
    Options.Friction = Mu;
    return true;
}

constexpr const char* ScreenshotOption = "--screenshot";

// In the order their values are checked, which decides the message when several are bad; the
// help lists those the window takes first.
const OptionRow OptionRows[] = {
    {ScreenshotOption, nullptr, "FILE.png",
     "run without a window: read the keys of KEYS, then write the screen\n"
     "as it stands to FILE.png and exit",
     Valued, false, false, false, ReadScreenshot},
    {"--keys", nullptr, "KEYS",
     "key names or single characters separated by blanks, each optionally\n"
     "followed by *N for N repetitions, e.g. \"Up*20 Right 8 Enter\";\n"
     "names: Up Down Left Right Enter Tab Esc Backspace Space Home End\n"
     "PgUp PgDn Ins Del F1 ... F12; the pointer (mouse or finger) at\n"
     "screen pixel X,Y (X 0..639, Y 0..479, or 0..349 at height 350):\n"
     "Press@X,Y Move@X,Y Release@X,Y, and Click@X,Y for a press and a\n"
     "release, e.g. \"Press@180,180 Move@300,100 Release@300,100\";\n"
     "at most 1000000 codes and pointer events in all (an arrow key\n"
     "is two codes); N of *N at most 100000",
     Valued, true, true, true, ReadKeys},
    {"--screen-height", nullptr, "H", "480 (VGA, the default) or 350 (EGA)", Valued, true, true,
     false, ReadScreenHeight},
    {"--speed-factor", nullptr, "SF",
     "race frames per second instead of the measured value, at least\n"
     "0.1, so that the longest race typed values allow (25 s) still\n"
     "moves in a few frames",
     Valued, true, true, false, ReadSpeedFactor},
    {"--lang", nullptr, "ru|en",
     "the screen's texts in Russian (the default) or English; a language\n"
     "tag counts by its first part in any case (RU, en-GB)",
     Valued, true, false, false, ReadLang},
    {"--slow", nullptr, "N", "start with races at 1/N of true time, N = 1, 2, 5 or 10", Valued,
     true, false, false, ReadSlow},
    {"--x1", nullptr, "X",
     "start with this problem drawn, as if typed into the panel after\n"
     "Tab (0 to 999.999, three decimals; by default 3, 3 and 0)",
     Valued, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return FieldValue(Name, Text, X1Line, Options, Options.X1, Error);
     }},
    {"--y1", nullptr, "Y", nullptr, Valued, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return FieldValue(Name, Text, Y1Line, Options, Options.Y1, Error);
     }},
    {"--v0", nullptr, "V", nullptr, Valued, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return FieldValue(Name, Text, V0Line, Options, Options.V0, Error);
     }},
    {"--chord", nullptr, nullptr, "start with the straight chord shown (as the key C)", Switch,
     true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Chord, Error);
     }},
    {"--arc", nullptr, nullptr, "start with Galileo's arc of a circle shown (as the key R)", Switch,
     true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Arc, Error);
     }},
    {"--rolling", nullptr, nullptr,
     "start with a solid ball rolling without slipping in place of the sliding\n"
     "body, as if under 5/7 of g (as the key B)",
     Switch, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Rolling, Error);
     }},
    {"--tautochrone", nullptr, nullptr,
     "start with Huygens' tautochrone: five balls released at rest on one arch\n"
     "of a cycloid reach its lowest point together (as the key T)",
     Switch, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Tautochrone, Error);
     }},
    {"--huygens", nullptr, nullptr,
     "start on the tautochrone's screen with Huygens' circle of radius 4R\n"
     "beside the arch, whose five balls arrive one after another (as the key R\n"
     "there)",
     Switch, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Huygens, Error);
     }},
    {"--own-path", "--own", nullptr,
     "start on the screen for the class's own path, drawn by the pointer or\n"
     "the keys and raced against the brachistochrone (as the key D); the\n"
     "page: own=1",
     Switch, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.OwnPath, Error);
     }},
    {"--path", nullptr, "\"X,Y X,Y ...\"",
     "start on that screen with this path drawn and raced: its corners\n"
     "between A and B in metres, y downwards, at most 200, held to the\n"
     "plot; the page: path=X,Y+X,Y",
     Valued, true, false, false, ReadPath},
    {"--marks", nullptr, nullptr, "start with the equal-time marks shown (as the key M)", Switch,
     true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Marks, Error);
     }},
    {"--layers", nullptr, "N",
     "start with Bernoulli's light: N layers of glass, N = 4, 8, 16, 32 or\n"
     "64, and the ray through them that bends toward the cycloid (as the\n"
     "key O); the page: layers=N",
     Valued, true, false, false, ReadLayers},
    {"--wheel", nullptr, nullptr,
     "start with the cycloid's generating circle rolling along the line\n"
     "through its cusp as the race goes (as the key W)",
     Switch, true, false, false,
     [](const char* Name, const std::string& Text, ProgramOptions& Options, OptionError& Error) {
         return SwitchOn(Name, Text, Options.Wheel, Error);
     }},
    {"--friction", nullptr, "MU",
     "start with sliding friction of coefficient MU on the track, 0 to 1\n"
     "with at most three decimals (F steps 0, 0.05, 0.1, 0.2): the paths\n"
     "race from rest beside the fastest curve with friction; not with\n"
     "--rolling (a ball that rolls without slipping has no sliding\n"
     "friction), --layers or --wheel (they show the cycloid without it)",
     Valued, true, false, true, ReadFriction},
    {"--help", "-h", nullptr, "show this help and exit", HelpAction, false, false, false, nullptr},
    {"--version", nullptr, nullptr, "show the version and exit", VersionAction, false, false, false,
     nullptr},
};
constexpr std::size_t OptionCount = std::size(OptionRows);

static_assert(MaxScriptCodes == 1000000, "the help of --keys states the longest key script");
static_assert(MaxRepeat == 100000, "the help of --keys states the largest repetition");
static_assert(MostDrawnCorners == 200,
              "the help and the refusals of --path state the most corners");

struct Given {
    bool Seen[OptionCount] = {};
    std::string Text[OptionCount];
    std::vector<std::string> Ignored;
};

// The row named Name that counts here, or OptionCount.
std::size_t RowOf(const std::string& Name, bool Page) {
    for (std::size_t I = 0; I < OptionCount; ++I) {
        const OptionRow& Row = OptionRows[I];
        if ((Page && !Row.Page) || (Name != Row.Name && !(Row.Short && Name == Row.Short)))
            continue;
        return I;
    }
    return OptionCount;
}

// Reads the arguments into Parsed; returns the outcome of --help or --version, OptionsError with
// Error filled, else OptionsRun. Page: only the options the page takes count, and any other name
// is ignored.
OptionsOutcome Collect(const std::vector<std::string>& Arguments, bool Page, Given& Parsed,
                       OptionError& Error) {
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Argument = Arguments[I];
        const std::size_t Equals = Argument.find('=');
        const bool HasInline = Argument.rfind("--", 0) == 0 && Equals != std::string::npos;
        const std::string Name = HasInline ? Argument.substr(0, Equals) : Argument;
        const std::string Inline = HasInline ? Argument.substr(Equals + 1) : "";
        const std::size_t Row = RowOf(Name, Page);
        if (Row == OptionCount) {
            if (!Page) {
                Refuse(Error, (Argument.rfind('-', 0) == 0 ? "unknown option '"
                                                           : "unexpected argument '") +
                                  Quoted(Argument) + "'");
                return OptionsError;
            }
            Parsed.Ignored.push_back(Name.substr(Name.rfind("--", 0) == 0 ? 2 : 0));
            continue;
        }
        const OptionKind Kind = OptionRows[Row].Kind;
        if (Kind == HelpAction || Kind == VersionAction) {
            if (HasInline) {
                Refuse(Error, "option " + Name + " takes no value");
                return OptionsError;
            }
            return Kind == VersionAction ? OptionsVersion : OptionsHelp;
        }
        if (Parsed.Seen[Row]) {
            Error = OptionError{"option " + Name + " given twice", Name, "", {}};
            return OptionsError;
        }
        Parsed.Seen[Row] = true;
        if (Kind == Switch)
            Parsed.Text[Row] = HasInline ? Inline : "1";
        else if (!OptionValue(Arguments, I, Name, Inline, HasInline, Parsed.Text[Row], Error))
            return OptionsError;
    }
    return OptionsRun;
}

// Reads the values collected into Options; false at the first refusal, with Error filled.
bool Check(const Given& Parsed, bool Page, ProgramOptions& Options, OptionError& Error) {
    const std::size_t Screenshot = RowOf(ScreenshotOption, false);
    for (std::size_t I = 0; I < OptionCount; ++I)
        if (!Page && !Parsed.Seen[Screenshot] && Parsed.Seen[I] && OptionRows[I].NeedsScreenshot)
            return Refuse(Error,
                          std::string("option ") + OptionRows[I].Name + " needs --screenshot");
    Options.Ignored = Parsed.Ignored;
    Options.FromPage = Page;
    for (bool Last : {false, true})
        for (std::size_t I = 0; I < OptionCount; ++I)
            if (Parsed.Seen[I] && OptionRows[I].Last == Last &&
                !OptionRows[I].Read(OptionRows[I].Name, Parsed.Text[I], Options, Error))
                return false;
    return true;
}

// The groups of the help, in order: what the window takes, the headless run, then the help and
// the version.
int HelpGroup(const OptionRow& Row) {
    if (Row.Kind == HelpAction || Row.Kind == VersionAction) return 2;
    return Row.NeedsScreenshot || Row.Name == std::string(ScreenshotOption) ? 1 : 0;
}

constexpr std::size_t HelpNameColumn = 25, SynopsisWidth = 80;

std::string Named(const OptionRow& Row) {
    return std::string(Row.Name) + (Row.Value ? std::string(" ") + Row.Value : "");
}

} // namespace

std::string UsageText() {
    // The synopsis: the headless options within the brackets of --screenshot.
    const std::string Start = "Usage: brachistochrone ";
    std::vector<std::string> Items;
    for (int Group = 0; Group < 2; ++Group)
        for (const OptionRow& Row : OptionRows)
            if (HelpGroup(Row) == Group)
                Items.push_back("[" + Named(Row) + (Row.NeedsScreenshot || Group == 0 ? "]" : ""));
    Items.back() += "]";
    std::string Text = Start;
    std::size_t Column = Start.size();
    for (const std::string& Item : Items) {
        if (Column > Start.size() && Column + 1 + Item.size() > SynopsisWidth) {
            Text += "\n" + std::string(Start.size(), ' ');
            Column = Start.size();
        } else if (Column > Start.size()) {
            Text += ' ';
            ++Column;
        }
        Text += Item;
        Column += Item.size();
    }
    Text += "\n\n";
    Text += KeysUsage();
    Text += "\n";
    for (const UsageOption& Option : UsageOptions()) {
        std::string Line = "  " + Option.Names;
        Line +=
            std::string(Line.size() < HelpNameColumn - 1 ? HelpNameColumn - Line.size() : 1, ' ');
        for (const char C : Option.Help)
            Line += C == '\n' ? "\n" + std::string(HelpNameColumn, ' ') : std::string(1, C);
        Text += Line + "\n";
    }
    return Text;
}

std::vector<UsageOption> UsageOptions() {
    std::vector<UsageOption> Options;
    for (int Group = 0; Group < 3; ++Group)
        for (std::size_t I = 0; I < OptionCount; ++I) {
            const OptionRow& Row = OptionRows[I];
            if (HelpGroup(Row) != Group || !Row.Help) continue;
            std::string Names = Row.Short ? std::string(Row.Short) + ", " + Named(Row) : Named(Row);
            for (std::size_t J = I + 1; J < OptionCount && !OptionRows[J].Help; ++J)
                Names += ", " + Named(OptionRows[J]);
            Options.push_back({Names, Row.Help});
        }
    return Options;
}

OptionsOutcome ParseOptions(const std::vector<std::string>& Arguments, bool Page,
                            ProgramOptions& Options, std::string& Message, PageRefusal* Refusal) {
    Options = ProgramOptions{};
    Message.clear();
    Given Parsed;
    OptionError Error;
    const OptionsOutcome Outcome = Collect(Arguments, Page, Parsed, Error);
    if (Outcome == OptionsHelp || Outcome == OptionsVersion) return Outcome;
    if (Outcome == OptionsRun && Check(Parsed, Page, Options, Error)) return OptionsRun;
    Options = ProgramOptions{};
    Message = Error.Message;
    if (Refusal) {
        *Refusal = PageRefusal{};
        for (const std::string& Argument : Arguments)
            if (Argument.rfind("--lang=", 0) == 0) ReadLanguage(Argument.substr(7), Refusal->Lang);
        Refusal->Text = Error.Option.empty() ? Message : PageRefusalText(Error, Refusal->Lang);
        Refusal->Name = Error.Option.substr(Error.Option.rfind("--", 0) == 0 ? 2 : 0);
    }
    return OptionsError;
}

void ApplyOptions(const ProgramOptions& Options) {
    SpeedFactorOverride = Options.SpeedFactor;
    ScreenLanguage = Options.Lang;
    RaceSlowdown = Options.Slowdown;
    StartX1 = Options.X1;
    StartY1 = Options.Y1;
    StartV0 = Options.V0;
    ChordShown = Options.Chord;
    ArcShown = Options.Arc;
    RollingShown = Options.Rolling;
    HuygensShown = Options.Huygens;
    ShownMode = Options.Tautochrone || Options.Huygens ? TautochroneScreen : PathsScreen;
    if (Options.OwnPath || !Options.Path.empty()) ShownMode = OwnPathScreen;
    StartPath = Options.Path;
    MarksShown = Options.Marks;
    LayerCount = Options.Layers;
    WheelShown = Options.Wheel;
    TrackFriction = Options.Friction;
}
