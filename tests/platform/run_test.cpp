// The program's binary, run as a user runs it.
#include "app/app.h"
#include "app/version.h"
#include "graph/graph.h"
#include "png_read.h"
#include "support/session.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Handed to the binary as text and to the in-process session as a number; both runs need the same
// value for their frames to agree.
constexpr double SpeedFactorForPictures = 500;

class Binary : public TempFolder {
  protected:
    // Runs the binary with Arguments (shell words); returns its exit code, fills Out and Err.
    int Run(const std::string& Arguments, std::string& Out, std::string& Err) const {
        // Only the binary's path is quoted here. Arguments reach the shell as they are, so callers
        // quote their own paths and key lists.
        return RunCommand(std::string("'") + BRACHISTOCHRONE_BINARY + "' " + Arguments, Out, Err);
    }
    // Output goes through two files in Dir, which are deleted once read, so a later look at the
    // folder finds only what the program left there.
    int RunCommand(const std::string& Command, std::string& Out, std::string& Err) const {
        const fs::path OutPath = Dir / "stdout.txt", ErrPath = Dir / "stderr.txt";
        // The redirections are appended as text and bind to the last command of a pipeline, so a
        // caller with a pipeline has to wrap it in parentheses. Standard input is /dev/null, so
        // nothing can wait for the terminal.
        const std::string Redirected =
            Command + " </dev/null >'" + OutPath.string() + "' 2>'" + ErrPath.string() + "'";
        const int Status = std::system(Redirected.c_str());
        Out = Slurp(OutPath);
        Err = Slurp(ErrPath);
        fs::remove(OutPath);
        fs::remove(ErrPath);
        // system returns a wait status, not an exit code. An end by signal becomes -1, which
        // matches none of the codes expected in the tests.
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Slurp(const fs::path& Path) {
        std::ifstream In(Path);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    bool DirIsEmpty() const { return fs::is_empty(Dir); }
};

struct PictureCase {
    const char* Keys;
    int Height;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PictureCase& Case, std::ostream* Out) {
    *Out << Case.Height << " lines, keys " << Case.Keys;
}

class Screenshot : public Binary, public testing::WithParamInterface<PictureCase> {};

// Whatever the program draws, the binary's PNG is the framebuffer of the same run.
TEST_P(Screenshot, IsTheFramebufferOfTheSameRun) {
    const PictureCase& Case = GetParam();
    const std::string BinaryShot = (Dir / "binary.png").string();
    std::string Out, Err;
    const std::string Arguments = "--screenshot '" + BinaryShot + "' --keys '" + Case.Keys +
                                  "' --screen-height " + std::to_string(Case.Height) +
                                  " --speed-factor " + std::to_string(SpeedFactorForPictures);
    ASSERT_EQ(Run(Arguments, Out, Err), 0) << Err;
    EXPECT_EQ(Err, "");

    // The same program with the same keys, in this process.
    ASSERT_EQ(RunSession(Case.Keys, Case.Height, SpeedFactorForPictures), 0);
    // The decoded image is compared with this process's framebuffer by the image's own size, so
    // the session must really have run at the requested height.
    ASSERT_EQ(ScreenHeight(), Case.Height);
    RgbImage Image;
    ASSERT_TRUE(ReadPng(BinaryShot, Image));
    EXPECT_EQ(Image.Width, ScreenWidth);
    EXPECT_EQ(Image.Height, Case.Height);
    EXPECT_EQ(FirstMismatch(Image, FrameBuffer(), PaletteRgb), "");
}

// One case for each screen height.
INSTANTIATE_TEST_SUITE_P(Runs, Screenshot,
                         testing::Values(PictureCase{"Up*3 Left 8 Right*2 Enter Down H 6", 480},
                                         PictureCase{"Down*12 2 Enter Up Esc F1 Left", 350}));

struct BadRun {
    const char* Arguments; // FILE stands for a path in the test's folder
    int Code;
    const char* Named; // what the message must name
};

void PrintTo(const BadRun& Run, std::ostream* Out) {
    *Out << Run.Arguments;
}

class BadArguments : public Binary, public testing::WithParamInterface<BadRun> {};

// Code 2 is for arguments that are refused, code 1 for a picture that cannot be written.
TEST_P(BadArguments, GiveOneLineNoFileAndTheirExitCode) {
    std::string Arguments = GetParam().Arguments;
    const std::string File = "'" + (Dir / "out" / "shot.png").string() + "'";
    // Each search starts from the beginning again, so the loop ends only as long as the inserted
    // path does not itself contain FILE.
    for (std::size_t At; (At = Arguments.find("FILE")) != std::string::npos;)
        Arguments.replace(At, 4, File);
    // For code 2 the folder exists, so the arguments alone can be at fault. In the code 1 case its
    // absence is the error under test.
    if (GetParam().Code == 2) fs::create_directory(Dir / "out");
    std::string Out, Err;
    EXPECT_EQ(Run(Arguments, Out, Err), GetParam().Code);
    EXPECT_NE(Err.find(GetParam().Named), std::string::npos) << Err;
    // The first newline must be the last character, which means exactly one line. For an empty Err
    // both sides would be equal, npos and 0 - 1, so the check for Named above is what rules that
    // out.
    EXPECT_EQ(Err.find('\n'), Err.size() - 1) << Err;
    EXPECT_EQ(Out, "");
    std::error_code Ignored;
    // remove deletes a folder only when it is empty. A picture left in out keeps the folder there,
    // the error is ignored, and the next check fails.
    fs::remove(Dir / "out", Ignored);
    EXPECT_TRUE(DirIsEmpty());
}

// Coordinates count from 0, so Click@640,10 is one column past a width of 640, and Press@0,350 one
// row past a height of 350. The printf cases pass single bytes that are not valid UTF-8, octal 200
// and 320, and the message must show them as \x80 and \xd0.
INSTANTIATE_TEST_SUITE_P(
    Runs, BadArguments,
    testing::Values(BadRun{"--screenshot FILE --keys 'Up Foo'", 2, "'Foo'"},
                    BadRun{"--screenshot FILE --keys Up*0", 2, "Up*0"},
                    BadRun{"--screenshot FILE --bogus", 2, "--bogus"},
                    BadRun{"--screenshot FILE extra", 2, "extra"},
                    BadRun{"--screenshot FILE --screen-height 400", 2, "400"},
                    BadRun{"--screenshot FILE --speed-factor 0", 2, "--speed-factor"},
                    BadRun{"--screenshot FILE --speed-factor inf", 2, "--speed-factor"},
                    BadRun{"--screenshot FILE --speed-factor 5x", 2, "--speed-factor"},
                    BadRun{"--screenshot FILE --keys", 2, "--keys"},
                    BadRun{"--screenshot FILE --keys 'Up Click@640,10'", 2, "Click@640,10"},
                    BadRun{"--screenshot FILE --screen-height 350 --keys Press@0,350", 2,
                           "Press@0,350"},
                    BadRun{"--screenshot FILE --keys Move@1", 2, "Move@1"},
                    BadRun{"--screenshot FILE --keys \"Up $(printf '\\200')\"", 2, "\\x80"},
                    BadRun{"--screenshot FILE --keys \"$(printf '\\320')\"", 2, "\\xd0"},
                    BadRun{"--keys Up", 2, "--screenshot"},
                    BadRun{"--speed-factor 100", 2, "--screenshot"},
                    BadRun{"--screenshot FILE --lang de", 2, "'de'"},
                    BadRun{"--screenshot FILE --slow 3", 2, "'3'"}, BadRun{"--lang", 2, "--lang"},
                    BadRun{"--slow 20", 2, "--slow"}, BadRun{"--x1 -1", 2, "--x1 '-1'"},
                    BadRun{"--screenshot FILE --v0 1000", 2, "--v0 '1000'"},
                    BadRun{"--screenshot FILE", 1, "shot.png"}));

TEST_F(Binary, HelpAndVersionExitZero) {
    std::string Out, Err;
    for (const char* Help : {"--help", "-h"}) {
        EXPECT_EQ(Run(Help, Out, Err), 0) << Help;
        for (const char* Named : {"--screenshot FILE.png", "--lang ru|en", "--slow N", "Space"})
            EXPECT_NE(Out.find(Named), std::string::npos) << Help << " " << Named;
        EXPECT_EQ(Err, "") << Help;
    }
    EXPECT_EQ(Run("--version", Out, Err), 0);
    // The version macro is a string literal joined at compile time; comparing the whole output
    // also rules out extra lines.
    EXPECT_EQ(Out, "brachistochrone " BRACHISTOCHRONE_VERSION "\n");
}

// Without a display the window's one line says why first and then what to do, in the language of
// --lang, with no words for programmers.
TEST_F(Binary, WithoutADisplayTheWindowGivesOneLineAndCodeOne) {
    // Environment holds arguments for env: -u removes a variable, NAME=value sets it. An empty
    // Lang leaves the default language, whose message is Russian.
    const struct {
        const char* Environment;
        const char* Lang;
        const char* Says;
    } Cases[] = {
        {"-u DISPLAY", "",
         "brachistochrone: нет экрана, на котором открыть окно (не задана переменная DISPLAY). "
         "Запустите программу на рабочем столе компьютера"},
        {"-u DISPLAY", " --lang en",
         "brachistochrone: there is no screen to open the window on (DISPLAY is not set). Start "
         "the program on the computer's desktop"},
        {"DISPLAY=:97", " --lang en",
         "brachistochrone: the window cannot be opened on display :97. Start the program"},
    };
    for (const auto& C : Cases) {
        std::string Out, Err;
        // WAYLAND_DISPLAY and SDL_VIDEODRIVER are removed so that SDL cannot reach a screen
        // another way, which would make the result depend on the desktop running the tests.
        const std::string Command = std::string("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                                    C.Environment + " '" + BRACHISTOCHRONE_BINARY + "'" + C.Lang;
        EXPECT_EQ(RunCommand(Command, Out, Err), 1) << Command;
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(Err.rfind(C.Says, 0), 0u) << Err;
        EXPECT_NE(Err.find("--screenshot "), std::string::npos) << Err;
        EXPECT_EQ(Err.find("InitGraph"), std::string::npos) << Err;
        EXPECT_EQ(Err.find('\n'), Err.size() - 1) << Err;
    }
}

// A device such as standard output is written into: the PNG goes down the pipe.
TEST_F(Binary, AScreenshotToStandardOutputGoesDownThePipe) {
    std::string Out, Err;
    // The parentheses make RunCommand's redirections cover the whole pipeline. Without them cat
    // would read /dev/null instead of the pipe, and the binary's errors would not be captured. The
    // exit code is cat's, so the binary's own success is judged by the empty Err and the bytes in
    // Out.
    const std::string Command = "('" + std::string(BRACHISTOCHRONE_BINARY) +
                                "' --screenshot /dev/stdout --speed-factor 0.5 | cat)";
    ASSERT_EQ(RunCommand(Command, Out, Err), 0);
    EXPECT_EQ(Err, "");
    EXPECT_EQ(Out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The signature alone would satisfy the check above; the size shows that a picture followed
    // it.
    EXPECT_GT(Out.size(), 1000u);
}

// --lang ru is the screen without the option; --lang en changes the side panels only.
TEST_F(Binary, LanguagesReachTheScreen) {
    const char* Keys = " --keys '6 Enter' --speed-factor 500";
    std::string Out, Err;
    RgbImage Pictures[3];
    // The third run also takes the --lang=en spelling with an equals sign, and a --slow value that
    // must leave the picture outside the panels as it is.
    const char* Options[] = {"", " --lang ru", " --lang=en --slow 2"};
    for (int I = 0; I < 3; ++I) {
        const std::string Shot = (Dir / ("shot" + std::to_string(I) + ".png")).string();
        ASSERT_EQ(Run("--screenshot '" + Shot + "'" + Options[I] + Keys, Out, Err), 0) << Err;
        ASSERT_TRUE(ReadPng(Shot, Pictures[I]));
    }
    EXPECT_EQ(Pictures[1].Rgb, Pictures[0].Rgb);
    int Changed = 0;
    for (int Y = 0; Y < Pictures[0].Height; ++Y)
        for (int X = 0; X < Pictures[0].Width; ++X) {
            // Offset of the pixel's red byte, at three bytes a pixel: X = 500 in row 0 gives 1500.
            const std::size_t I = 3 * static_cast<std::size_t>(Y * Pictures[0].Width + X);
            if (std::equal(&Pictures[0].Rgb[I], &Pictures[0].Rgb[I] + 3, &Pictures[2].Rgb[I]))
                continue;
            ++Changed;
            // Pixels that differ may lie only in columns 500 and beyond.
            EXPECT_GE(X, 500) << X << "," << Y;
        }
    // Without this, an option that changed nothing would pass, since the loop would have no pixel
    // to object to.
    EXPECT_GT(Changed, 0);
}
