/*
 * Saves the screen as a PNG in the user's pictures folder, or in the home folder when there is
 * none. FindPicturesFolder picks the folder from the user's settings, and SaveScreenPicture then
 * claims an unused name in it by creating an empty file that WritePng fills. A failure comes back
 * as a SaveFault, with the path or folder concerned in Where.
 */
#include "platform/pictures.h"
#include "graph/graph.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

bool IsFolder(const std::string& Path) {
    struct stat Status;
    return !Path.empty() && stat(Path.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode);
}

// A relative path counts as unset, since it would depend on the current directory.
std::string AbsoluteVariable(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value && Value[0] == '/' ? Value : "";
}

std::string HomeFolder() {
    std::string Home = AbsoluteVariable("HOME");
    // Without a usable HOME, the user's entry in the password database is asked.
    if (Home.empty())
        if (const passwd* User = getpwuid(getuid()); User && User->pw_dir && User->pw_dir[0] == '/')
            Home = User->pw_dir;
    return Home;
}

// The folder of a user-dirs.dirs line such as XDG_PICTURES_DIR="$HOME/Pictures" (a shell string
// in double quotes, either under $HOME or absolute), or empty when the line sets no such folder.
std::string PicturesLine(const std::string& Line, const std::string& Home) {
    static const std::string Key = "XDG_PICTURES_DIR=\"";
    std::size_t I = Line.find_first_not_of(" \t");
    // Key ends with the opening quote, so a value without double quotes is passed over, as is a
    // comment line.
    if (I == std::string::npos || Line.compare(I, Key.size(), Key) != 0) return "";
    std::string Value;
    bool Closed = false;
    for (I += Key.size(); I < Line.size() && !Closed; ++I) {
        if (Line[I] == '"')
            Closed = true;
        else if (Line[I] == '\\' && I + 1 < Line.size())
            Value += Line[++I];
        else
            Value += Line[I];
    }
    if (!Closed) return "";
    // The check on the sixth character keeps a longer variable name such as $HOMES from passing as
    // $HOME. With Home /home/u, "$HOME/Pictures" gives /home/u/Pictures.
    if (Value.compare(0, 5, "$HOME") == 0 && (Value.size() == 5 || Value[5] == '/'))
        return Home.empty() ? "" : Home + Value.substr(5);
    return !Value.empty() && Value[0] == '/' ? Value : "";
}

std::string PicturesOfUserDirs(const std::string& Home) {
    std::string Config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (Config.empty() && !Home.empty()) Config = Home + "/.config";
    if (Config.empty()) return "";
    std::ifstream File(Config + "/user-dirs.dirs");
    std::string Line, Folder;
    // The file is sourced by the shell: the last line that sets the folder wins.
    while (std::getline(File, Line))
        if (const std::string Named = PicturesLine(Line, Home); !Named.empty()) Folder = Named;
    return Folder;
}

} // namespace

bool FindPicturesFolder(std::string& Folder, std::string& Error) {
    const std::string Home = HomeFolder();
    Folder = PicturesOfUserDirs(Home);
    // The variable counts only when the file names no folder. A folder named in the file that does
    // not exist leads straight to the home folder.
    if (Folder.empty()) Folder = AbsoluteVariable("XDG_PICTURES_DIR");
    if (IsFolder(Folder)) return true;
    // On failure Folder keeps the home folder, empty or missing, and SaveScreenPicture tells its
    // two faults apart by that.
    Folder = Home;
    if (IsFolder(Folder)) return true;
    Error = Home.empty() ? "no home folder to save it in (HOME is not set)"
                         : "the home folder " + Quoted(Home, 200) + " is missing";
    return false;
}

namespace {

SaveFault FaultOfErrno(int Errno) {
    switch (Errno) {
    case EROFS:
        return ReadOnlyFault;
    case EACCES:
    case EPERM:
        return NoPermissionFault;
    case ENOSPC:
    case EDQUOT:
        return DiskFullFault;
    default:
        return WriteFault;
    }
}

} // namespace

bool SaveScreenPicture(const std::string& Stem, std::string& Where, SaveFault& Fault) {
    std::string Folder;
    if (!FindPicturesFolder(Folder, Where)) {
        Fault = Folder.empty() ? NoHomeFault : HomeMissingFault;
        // The message that FindPicturesFolder left in Where gives way to the folder alone.
        Where = Quoted(Folder, 200);
        return false;
    }
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    for (int N = 1; N <= 100; ++N) {
        const std::string Path =
            Folder + (Folder.back() == '/' ? "" : "/") + PictureFileName(Stem, Local, N);
        // The name is taken first, so that neither an earlier picture nor a file made meanwhile
        // is replaced; the picture then replaces the empty file as a screenshot replaces one.
        const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // The name is taken, perhaps by a picture from the same second, so the next N is tried;
        // any other error ends the search.
        if (Fd < 0 && errno == EEXIST) continue;
        Where = Quoted(Path, 200);
        if (Fd < 0) {
            Fault = FaultOfErrno(errno);
            return false;
        }
        close(Fd);
        std::string Error;
        // If this stays 0, FaultOfErrno turns it into WriteFault.
        int Errno = 0;
        if (WritePng(Path, FrameBuffer(), ScreenWidth, ScreenHeight(), Error, &Errno)) {
            Where = Path;
            return true;
        }
        Fault = FaultOfErrno(Errno);
        // Otherwise an empty or partial file would stay behind under the claimed name.
        unlink(Path.c_str());
        return false;
    }
    Fault = NamesTakenFault;
    Where = Quoted(Folder, 200);
    return false;
}
