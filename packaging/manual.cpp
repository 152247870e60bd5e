// Prints the manual page brachistochrone(1) in roff, its keys and options from the tables that
// --help is made from.
#include "app/app.h"
#include "app/version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Text as roff prints it: a backslash stays one, and no line starts a request.
std::string Escaped(const std::string& Text, bool Dashes = false) {
    std::string Out;
    // Each character is mapped on its own, and a newline becomes a space, so the result is always
    // a single input line. The callers count on that, as roff macros such as .B and .TP work line
    // by line.
    for (const char C : Text) {
        if (C == '\\')
            Out += "\\e";
        else if (C == '-' && Dashes)
            Out += "\\-";
        else if (C == '\n')
            Out += ' ';
        else
            Out += C;
    }
    // Only the first character needs the guard, since no later one can start a line. The
    // zero-width \& in front turns ".5" into "\&.5", which prints as .5 and is not read as a
    // request.
    if (!Out.empty() && (Out[0] == '.' || Out[0] == '\'')) Out = "\\&" + Out;
    return Out;
}

// "-h, --help" or "--x1 X, --y1 Y": the names bold, the values italic.
std::string Names(const std::string& Text) {
    std::string Out;
    std::size_t At = 0;
    while (At < Text.size()) {
        // The list is cut at each comma and blank, so a value must not contain that pair itself,
        // or its tail would be set in bold as another name.
        std::size_t End = Text.find(", ", At);
        if (End == std::string::npos) End = Text.size();
        const std::string Item = Text.substr(At, End - At);
        const std::size_t Blank = Item.find(' ');
        if (!Out.empty()) Out += ", ";
        // Without a blank, Blank is npos and the whole item is the name. "--x1 X" becomes
        // "\fB\-\-x1\fR \fIX\fR".
        Out += "\\fB" + Escaped(Item.substr(0, Blank), true) + "\\fR";
        if (Blank != std::string::npos) Out += " \\fI" + Escaped(Item.substr(Blank + 1)) + "\\fR";
        // After the last item this lies two past the end, which ends the loop.
        At = End + 2;
    }
    // The result already holds roff escapes. Passing it through Escaped again would print them as
    // text.
    return Out;
}

// The synopsis of --help, its first paragraph, without "Usage: brachistochrone".
std::string Synopsis() {
    const std::string Usage = UsageText();
    const std::string Start = "Usage: brachistochrone ";
    // Start is only measured, not compared, so UsageText must begin with exactly those 23
    // characters. With the blank line at 60, the count is 60 - 23 = 37.
    std::string Text = Usage.substr(Start.size(), Usage.find("\n\n") - Start.size());
    std::string Joined;
    for (std::size_t At = 0; At < Text.size(); ++At) {
        if (Text[At] != '\n') {
            Joined += Text[At];
            continue;
        }
        // A line break and the indentation after it shrink to one blank. The skip stops on the
        // last space, and the loop's own step then moves to the next word.
        Joined += ' ';
        while (At + 1 < Text.size() && Text[At + 1] == ' ') ++At;
    }
    return Escaped(Joined, true);
}

// The text goes out as it is, so a percent sign needs no care, and each caller supplies its own
// final newline.
void Print(const std::string& Text) {
    std::fputs(Text.c_str(), stdout);
}

} // namespace

int main() {
    // The first operand is made a std::string so that + joins text. The .TH line has to precede
    // every section.
    Print(std::string(".TH BRACHISTOCHRONE 1 ") + BRACHISTOCHRONE_DATE + " \"brachistochrone " +
          BRACHISTOCHRONE_VERSION + "\" \"User Commands\"\n");
    Print(".SH NAME\n"
          "brachistochrone \\- the curve of fastest descent, raced against the fastest broken "
          "line\n");
    Print(".SH SYNOPSIS\n.B brachistochrone\n" + Synopsis() + "\n");
    // Fixed text bypasses Escaped, so its dashes and font changes are written as roff by hand.
    Print(".SH DESCRIPTION\n"
          ".B brachistochrone\n"
          "draws the cycloid from A to a point B, the curve along which a body slides from "
          "A to B in the shortest time, beside the fastest broken line through a corner, and races "
          "a ball down each with both descent times.\n"
          "Each at its own key, it also shows the straight chord and Galileo's arc of a circle "
          "with their times and balls, Huygens' tautochrone (five balls let go at rest from "
          "different heights reach its bottom together, and on Huygens' circle beside it one "
          "after another), a graph of each path's speed against "
          "time, and Bernoulli's layers of glass with the ray of light that bends through them "
          "toward the cycloid, and it pauses a race to step it forward and back.\n"
          "B, and the speed V0 at A, are set with the keys, by typing their values, or with the "
          "pointer.\n"
          "The screen's texts are Russian unless \\fB\\-\\-lang en\\fR is given.\n"
          ".PP\n"
          "Without options the demonstration opens in a window; with \\fB\\-\\-screenshot\\fR it "
          "runs without one, reads the keys given with \\fB\\-\\-keys\\fR and writes the screen "
          "as a picture.\n");
    Print(".SH KEYS AND POINTER\n");
    // .TP takes the next line as the tag and what follows as the indented body. The full stop is
    // added here, so the table's texts should end without one.
    for (const UsageKey& Key : UsageKeys())
        Print(".TP\n.B " + Escaped(Key.Press) + "\n" + Escaped(Key.Does) + ".\n");
    Print(".SH OPTIONS\n");
    for (const UsageOption& Option : UsageOptions())
        Print(".TP\n" + Names(Option.Names) + "\n" + Escaped(Option.Help) + ".\n");
    Print(".SH FILES\n"
          ".TP\n"
          ".I brachistochrone\\-x3.000\\-y3.000\\-v0.000\\-2026\\-01\\-31\\-093000.png\n"
          "The key P saves the window's picture as a new PNG file named after B, V0 and the "
          "time, in the pictures folder: the folder that \\fBXDG_PICTURES_DIR\\fR names in "
          "\\fI$XDG_CONFIG_HOME/user\\-dirs.dirs\\fR (\\fI~/.config/user\\-dirs.dirs\\fR) or in "
          "the environment, else the home folder.\n"
          "No file is ever replaced; the title bar says where the picture went, or why it was not "
          "saved.\n"
          ".TP\n"
          ".I FILE.png\n"
          "The picture of \\fB\\-\\-screenshot\\fR, replaced if it exists.\n"
          ".PP\n"
          "The program writes nothing else.\n");
    Print(".SH EXIT STATUS\n"
          ".TP\n.B 0\n"
          "The program was ended (Esc, or the window closed), or the keys of \\fB\\-\\-keys\\fR "
          "ran out and the screenshot was written; also after \\fB\\-\\-help\\fR and "
          "\\fB\\-\\-version\\fR.\n"
          ".TP\n.B 1\n"
          "No window could be opened, or the screenshot could not be written; a line on the "
          "standard error says why.\n"
          ".TP\n.B 2\n"
          "The command line was refused; a line on the standard error names what is wrong.\n");
}
