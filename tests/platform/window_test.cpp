// The window under a virtual X server: the keypad's digits arrive once each, and the screen is
// shown scaled.
#include "graph/graph.h"
#include "png_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Output of a shell command, or empty when it fails.
std::string Capture(const std::string& Command) {
    std::string Out;
    if (std::FILE* Pipe = popen(Command.c_str(), "r")) {
        char Buffer[256];
        while (std::fgets(Buffer, sizeof Buffer, Pipe)) Out += Buffer;
        if (pclose(Pipe) != 0) Out.clear();
    }
    return Out;
}

bool Shell(const std::string& Command) {
    return std::system(Command.c_str()) == 0;
}

} // namespace

// Polls Done until it holds or Seconds have passed.
template <typename Condition> static bool Until(Condition Done, double Seconds) {
    const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (std::chrono::steady_clock::now() < End) {
        if (Done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Done();
}

class Window : public TempFolder {
  protected:
    void SetUp() override {
        if (!Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && "
                   "command -v import >/dev/null"))
            GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick";
        TempFolder::SetUp();
        StartServer();
    }
    void TearDown() override {
        if (Program > 0) {
            kill(Program, SIGKILL);
            waitpid(Program, nullptr, 0);
        }
        if (Server > 0) {
            kill(Server, SIGTERM);
            waitpid(Server, nullptr, 0);
        }
        TempFolder::TearDown();
    }

    // Xvfb picks a free display and writes its number to our pipe.
    void StartServer() {
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 3);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        const char* Argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                              "1600x1200x24", "-nolisten",  "tcp", nullptr};
        const int Spawned =
            posix_spawnp(&Server, "Xvfb", &Actions, nullptr, const_cast<char**>(Argv), environ);
        posix_spawn_file_actions_destroy(&Actions);
        close(Pipe[1]);
        std::string Number;
        char C;
        while (Spawned == 0 && read(Pipe[0], &C, 1) == 1 && C != '\n') Number += C;
        close(Pipe[0]);
        ASSERT_EQ(Spawned, 0);
        ASSERT_FALSE(Number.empty()) << "Xvfb did not start";
        Display = ":" + Number;
    }

    // The binary on our display, without other display settings of the environment.
    void StartProgram() {
        std::vector<std::string> Variables;
        for (char** V = environ; *V; ++V) {
            const std::string Variable = *V;
            if (Variable.rfind("DISPLAY=", 0) == 0 || Variable.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                Variable.rfind("SDL_VIDEODRIVER=", 0) == 0)
                continue;
            Variables.push_back(Variable);
        }
        Variables.push_back("DISPLAY=" + Display);
        std::vector<char*> Env;
        Env.reserve(Variables.size() + 1);
        for (std::string& V : Variables) Env.push_back(V.data());
        Env.push_back(nullptr);
        const char* Argv[] = {BRACHISTOCHRONE_BINARY, nullptr};
        ASSERT_EQ(posix_spawn(&Program, BRACHISTOCHRONE_BINARY, nullptr, nullptr,
                              const_cast<char**>(Argv), Env.data()),
                  0);
        const bool Appeared = Until(
            [&] {
                WindowId =
                    Capture(X("xdotool search --onlyvisible --pid " + std::to_string(Program)));
                WindowId = WindowId.substr(0, WindowId.find('\n'));
                return !WindowId.empty();
            },
            20);
        ASSERT_TRUE(Appeared) << "no window appeared";
        ASSERT_TRUE(Shell(X("xdotool windowfocus --sync " + WindowId)));
    }

    std::string X(const std::string& Command) const {
        return "DISPLAY=" + Display + " " + Command + " 2>/dev/null";
    }

    void Keys(const std::string& Names) const {
        ASSERT_TRUE(Shell(X("xdotool key --delay 20 " + Names)));
    }

    // The program's exit code once it has ended, or -1 when it still runs after Seconds.
    int ExitCode(double Seconds) {
        int Status = 0;
        if (!Until([&] { return waitpid(Program, &Status, WNOHANG) == Program; }, Seconds))
            return -1;
        Program = 0;
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }

    // The window's picture scaled back to screen pixels: x from 500 on, where the side panels
    // stand, compared with Expected; empty when they match, else what differs.
    std::string PanelDifference(const RgbImage& Expected) const {
        const std::string Path = (Dir / "window.png").string();
        if (!Shell(X("import -window " + WindowId + " png:'" + Path + "'"))) return "no capture";
        RgbImage Shown;
        if (!ReadPng(Path, Shown)) return "unreadable capture";
        const int Scale = Shown.Width / ScreenWidth;
        if (Scale < 1 || Shown.Width != ScreenWidth * Scale ||
            Shown.Height != Expected.Height * Scale)
            return "window " + std::to_string(Shown.Width) + "x" + std::to_string(Shown.Height);
        for (int Y = 0; Y < Shown.Height; ++Y)
            for (int X = 500 * Scale; X < Shown.Width; ++X) {
                const std::size_t From =
                    3 * static_cast<std::size_t>(Y / Scale * ScreenWidth + X / Scale);
                const std::size_t To = 3 * static_cast<std::size_t>(Y * Shown.Width + X);
                if (std::memcmp(&Expected.Rgb[From], &Shown.Rgb[To], 3) != 0)
                    return "window pixel " + std::to_string(X) + "," + std::to_string(Y);
            }
        return "";
    }

    std::string Display, WindowId;
    pid_t Server = 0, Program = 0;
};

// The plot holds a race whose balls depend on the measured speed, so only the panels, where the
// coordinates show the moves, are compared with the headless screen of the same keys. xdotool
// types KP_8 with NumLock on (SDL then also sends the text "8") and KP_Up on the same key with it
// off: each must give one '8'.
TEST_F(Window, KeypadDigitsGiveOneDigitWithNumLockOnOrOff) {
    const std::string Shot = (Dir / "headless.png").string();
    ASSERT_TRUE(Shell(std::string("'") + BRACHISTOCHRONE_BINARY + "' --screenshot '" + Shot +
                      "' --keys 'Up Right 8 8 4 4 H 6 Left'"));
    RgbImage Expected;
    ASSERT_TRUE(ReadPng(Shot, Expected));
    StartProgram();
    Keys("Up Right KP_8 KP_Up KP_4 KP_Left H 6 Left");
    std::string Difference;
    Until([&] { return (Difference = PanelDifference(Expected)).empty(); }, 20);
    EXPECT_EQ(Difference, "");
    Keys("Escape");
    EXPECT_EQ(ExitCode(20), 0);
}
