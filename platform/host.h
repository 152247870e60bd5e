// What the program asks of the place it runs in beyond the screen: ending, keeping a picture,
// telling the user, reporting a Draw and speaking to a screen reader. Each backend binds its host
// with its device.
#pragma once

#include <string>

// Why a picture was not kept, for the app to say in the screen's language.
enum SaveFault {
    NoHomeFault,      // HOME is not set
    HomeMissingFault, // Where: the home folder
    NamesTakenFault,  // Where: the folder, where every name of the picture is taken
    ReadOnlyFault,    // Where, here and below: the picture
    NoPermissionFault,
    DiskFullFault,
    // The page stands in a sandboxed frame, which lets a download through only with
    // allow-downloads: the picture was handed over, but may not arrive. Where: its name.
    FrameFault,
    WriteFault, // any other failure
};

// Why the window did not open, for the app to say in the user's language: no display is set in
// the environment, the X or the Wayland display named in Detail did not take the window, or it
// failed after that, with the error in Detail.
enum WindowFault { NoDisplayFault, XDisplayFault, WaylandDisplayFault, WindowFailedFault };
struct WindowFailure {
    WindowFault Fault = WindowFailedFault;
    std::string Detail;
};

// The problem a Draw has shown: X1, Y1 and V0 as the read-outs show them, without blanks, whether
// on the own path's screen, and its drawn path's corners there ("X,Y X,Y", empty for none).
struct DrawnProblem {
    std::string X1, Y1, V0;
    bool OwnPath = false;
    std::string Path;
};

struct ProgramHost {
    // Ends the process with Code; must not return.
    void (*Exit)(int Code) = nullptr;
    // Keeps the screen as it is for the user, as a picture named Stem, the time and ".png": true
    // with where it went in Where, else false with why in Fault and what it names in Where (one
    // line). Null: it keeps none.
    bool (*SavePicture)(const std::string& Stem, std::string& Where, SaveFault& Fault) = nullptr;
    // Whether the input the program acts on came from a script, which keeps no picture (a link's
    // keys download nothing nobody asked for); null: none does.
    bool (*Scripted)() = nullptr;
    // Tells the user Text (UTF-8) for a few seconds, leaving the screen alone; null: nowhere to.
    void (*Notify)(const std::string& Text) = nullptr;
    // A Draw has shown its problem.
    void (*Drawn)(const DrawnProblem& Problem) = nullptr;
    // Tells a screen reader Text (UTF-8); an Often text (B moving) may be held back so that the
    // reader hears at most one a second, the latest. Left empty where nobody listens.
    void (*Announce)(const std::string& Text, bool Often) = nullptr;
};

void BindHost(const ProgramHost& Host);
const ProgramHost& BoundHost();

// Whether the host keeps pictures, and of the input acted on; see ProgramHost::SavePicture.
bool KeepsPictures();
bool SavePicture(const std::string& Stem, std::string& Where, SaveFault& Fault);
void Notify(const std::string& Text);
void ReportDrawn(const DrawnProblem& Problem);
// Whether the host announces texts, and the announcement; nothing without one.
bool CanAnnounce();
void Announce(const std::string& Text, bool Often);
// Closes graphics and ends the program with Code.
[[noreturn]] void EndProgram(int Code);
