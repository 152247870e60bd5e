#include "platform/platform.h"

#include <png.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every variable of writing a picture, so that each WritePng renews them all.
struct PngState {
    // Why libpng failed.
    std::string PngMessage;
    // The errno of the last failed system call, 0 while none failed.
    int FailureErrno = 0;
};

PngState State;
std::string& PngMessage = State.PngMessage;
int& FailureErrno = State.FailureErrno;

std::string SystemError() {
    FailureErrno = errno;
    return std::strerror(errno);
}

void PngError(png_structp Png, png_const_charp Message) {
    PngMessage = Message;
    png_longjmp(Png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// libpng's own writer reports only "Write Error"; this one names the cause (a full disk, say).
void PngWrite(png_structp Png, png_bytep Data, png_size_t Length) {
    auto* File = static_cast<std::FILE*>(png_get_io_ptr(Png));
    if (std::fwrite(Data, 1, Length, File) == Length) return;
    PngMessage = SystemError();
    png_longjmp(Png, 1);
}

void PngFlush(png_structp Png) {
    auto* File = static_cast<std::FILE*>(png_get_io_ptr(Png));
    if (std::fflush(File) == 0) return;
    PngMessage = SystemError();
    png_longjmp(Png, 1);
}

// Encodes into File; false with PngMessage set when libpng fails.
bool Encode(std::FILE* File, const std::uint8_t* Pixels, int Width, int Height) {
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!Png) {
        PngMessage = "out of memory";
        return false;
    }
    png_infop Info = png_create_info_struct(Png);
    std::vector<png_byte> Row(static_cast<std::size_t>(Width));
    if (!Info || setjmp(png_jmpbuf(Png))) {
        if (!Info) PngMessage = "out of memory";
        png_destroy_write_struct(&Png, &Info);
        return false;
    }
    png_set_write_fn(Png, File, PngWrite, PngFlush);
    png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color Palette[16];
    for (int I = 0; I < 16; ++I)
        Palette[I] = {PaletteRgb[I][0], PaletteRgb[I][1], PaletteRgb[I][2]};
    png_set_PLTE(Png, Info, Palette, 16);
    png_write_info(Png, Info);
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* Source = Pixels + static_cast<std::size_t>(Y * Width);
        for (int X = 0; X < Width; ++X) Row[static_cast<std::size_t>(X)] = Source[X] & 15;
        png_write_row(Png, Row.data());
    }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

// Where a picture for Path goes once links are followed.
enum TargetKind { NewFile, RegularFile, StreamFile, RefusedFile };

struct Target {
    TargetKind Kind = NewFile;
    std::string Name; // the name to replace or create; Path itself for a stream
    mode_t Mode = 0;  // permission bits an existing regular file keeps
    std::string Refusal;
};

std::string Folder(const std::string& Name) {
    const std::size_t Slash = Name.rfind('/');
    if (Slash == std::string::npos) return ".";
    return Slash == 0 ? "/" : Name.substr(0, Slash);
}

// Links to links, relative ones included, up to the name that is not a link (or does not exist).
bool FollowLinks(const std::string& Path, std::string& Final, std::string& Error) {
    Final = Path;
    for (int Hop = 0; Hop < 40; ++Hop) {
        struct stat Status;
        if (lstat(Final.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) return true;
        std::vector<char> Link(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t Length = readlink(Final.c_str(), Link.data(), Link.size() - 1);
        if (Length < 0) {
            Error = SystemError();
            return false;
        }
        std::string Named(Link.data(), static_cast<std::size_t>(Length));
        // A relative link is read from the link's own folder.
        if (Named.empty() || Named.front() != '/') Named.insert(0, Folder(Final) + '/');
        Final = std::move(Named);
    }
    Error = std::strerror(ELOOP);
    return false;
}

bool FindTarget(const std::string& Path, Target& T, std::string& Error) {
    T.Name = Path;
    struct stat Status;
    if (lstat(Path.c_str(), &Status) != 0) {
        if (errno != ENOENT) {
            Error = SystemError();
            return false;
        }
        T.Kind = NewFile;
        return true;
    }
    if (S_ISLNK(Status.st_mode) && stat(Path.c_str(), &Status) != 0) {
        // A link to a name that does not exist yet: that name is created.
        if (errno != ENOENT) {
            Error = SystemError();
            return false;
        }
        T.Kind = NewFile;
        return FollowLinks(Path, T.Name, Error);
    }
    if (S_ISREG(Status.st_mode)) {
        T.Kind = RegularFile;
        T.Mode = Status.st_mode & 0777; // set-id bits are not carried over to a picture
        // A file the user may not write is refused, as a shell redirection refuses it.
        if (faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0) {
            T.Kind = RefusedFile;
            T.Refusal = SystemError();
            return true;
        }
        return FollowLinks(Path, T.Name, Error);
    }
    if (S_ISCHR(Status.st_mode) || S_ISFIFO(Status.st_mode)) {
        T.Kind = StreamFile;
        return true;
    }
    T.Kind = RefusedFile;
    T.Refusal = S_ISDIR(Status.st_mode)    ? "it is a folder"
                : S_ISSOCK(Status.st_mode) ? "it is a socket"
                : S_ISBLK(Status.st_mode)  ? "it is a block device"
                                           : "it is not a regular file";
    return true;
}

// Encodes into Fd and closes it; false with Error set.
bool EncodeAndClose(int Fd, const std::uint8_t* Pixels, int Width, int Height, std::string& Error) {
    std::FILE* File = fdopen(Fd, "wb");
    if (!File) {
        Error = SystemError();
        close(Fd);
        return false;
    }
    bool Ok = Encode(File, Pixels, Width, Height);
    if (!Ok) Error = PngMessage;
    if (std::fclose(File) != 0 && Ok) {
        Error = SystemError();
        Ok = false;
    }
    return Ok;
}

mode_t NewFileMode() {
    const mode_t Mask = umask(0);
    umask(Mask);
    return 0666 & ~Mask;
}

// A unique temporary beside Name, made exclusively (so never through a link), renamed over Name.
// Its name is short, so that it fits in the folder whatever the length of Name.
bool ReplaceAtomically(const Target& T, const std::uint8_t* Pixels, int Width, int Height,
                       std::string& Error) {
    std::string Temporary = Folder(T.Name) + "/.png-XXXXXX";
    const int Fd = mkstemp(Temporary.data());
    if (Fd < 0) {
        Error = SystemError();
        return false;
    }
    bool Ok = true;
    if (fchmod(Fd, T.Kind == RegularFile ? T.Mode : NewFileMode()) != 0) {
        Error = SystemError();
        close(Fd);
        Ok = false;
    }
    Ok = Ok && EncodeAndClose(Fd, Pixels, Width, Height, Error);
    if (Ok && std::rename(Temporary.c_str(), T.Name.c_str()) != 0) {
        Error = SystemError();
        Ok = false;
    }
    if (!Ok) unlink(Temporary.c_str());
    return Ok;
}

constexpr int FifoWaitTenths = 50, FifoSayTenths = 10;

// A FIFO nobody reads would block the open for ever: it is opened without blocking, retried for
// FifoWaitTenths tenths of a second, and said to be waited on once FifoSayTenths have gone. -1
// with Error set when it cannot be opened.
int OpenStream(const std::string& Path, std::string& Error) {
    const int Flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    struct stat Status;
    if (stat(Path.c_str(), &Status) != 0 || !S_ISFIFO(Status.st_mode)) {
        const int Fd = open(Path.c_str(), Flags);
        if (Fd < 0) Error = SystemError();
        return Fd;
    }
    for (int Tenths = 0;; ++Tenths) {
        const int Fd = open(Path.c_str(), Flags | O_NONBLOCK);
        if (Fd >= 0) {
            fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK);
            return Fd;
        }
        if (errno != ENXIO) {
            Error = SystemError();
            return -1;
        }
        if (Tenths == FifoWaitTenths) {
            Error = "nobody opened the FIFO to read it within " +
                    std::to_string(FifoWaitTenths / 10) + " s";
            return -1;
        }
        if (Tenths == FifoSayTenths)
            std::fprintf(stderr, "brachistochrone: waiting for a reader of the FIFO %s\n",
                         Quoted(Path, 200).c_str());
        usleep(100000);
    }
}

// A device or a FIFO keeps its node: the picture is written into it, as a shell redirection would.
// A reader that goes away is a failure like any other, not the end of the process by SIGPIPE.
bool WriteThrough(const std::string& Path, const std::uint8_t* Pixels, int Width, int Height,
                  std::string& Error) {
    const int Fd = OpenStream(Path, Error);
    if (Fd < 0) return false;
    struct stat Status;
    if (fstat(Fd, &Status) != 0 || !(S_ISCHR(Status.st_mode) || S_ISFIFO(Status.st_mode))) {
        // It changed since it was looked at: whatever it is now, it is not written into.
        Error = "it is not a device or a FIFO";
        close(Fd);
        return false;
    }
    struct sigaction Ignore {
    }, Before{};
    Ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &Ignore, &Before);
    const bool Ok = EncodeAndClose(Fd, Pixels, Width, Height, Error);
    sigaction(SIGPIPE, &Before, nullptr);
    return Ok;
}

} // namespace

bool WritePng(const std::string& Path, const std::uint8_t* Pixels, int Width, int Height,
              std::string& Error, int* Errno) {
    State = PngState{};
    std::string Reason;
    Target T;
    bool Ok = FindTarget(Path, T, Reason);
    if (Ok && T.Kind == RefusedFile) {
        Reason = T.Refusal;
        Ok = false;
    } else if (Ok) {
        Ok = T.Kind == StreamFile ? WriteThrough(Path, Pixels, Width, Height, Reason)
                                  : ReplaceAtomically(T, Pixels, Width, Height, Reason);
    }
    if (!Ok) Error = "cannot write " + Quoted(Path, 200) + ": " + Reason;
    if (Errno) *Errno = Ok ? 0 : FailureErrno;
    return Ok;
}
