/*
 * Checks where a screen picture is saved, how its file is named and what a failed save reports.
 * PicturesFolder turns the temporary folder into the home and clears the XDG variables, so the
 * tests steer the lookup through the environment and a user-dirs.dirs file of their own.
 * SavedPicture adds a 350-line screen with a known drawing, whose saved files are read back and
 * compared with the frame buffer. The environment belongs to the whole process, so what SetUp
 * changes TearDown has to put back.
 */
#include "graph/device.h"
#include "graph/graph.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "png_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A private home with its own XDG settings; the environment is put back afterwards.
class PicturesFolder : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        // Dir is read only after the base class has set up the folder.
        Home = Dir;
        for (const char* Name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
            const char* Value = std::getenv(Name);
            // The value is copied before unsetenv, since the pointer from getenv may not outlive a
            // change to the environment.
            Saved.push_back({Name, Value != nullptr, Value ? Value : ""});
            unsetenv(Name);
        }
        setenv("HOME", Home.c_str(), 1);
    }
    void TearDown() override {
        for (const Variable& V : Saved)
            if (V.Set)
                setenv(V.Name, V.Value.c_str(), 1);
            else
                unsetenv(V.Name);
        TempFolder::TearDown();
    }
    void WriteUserDirs(const fs::path& Config, const std::string& Text) const {
        fs::create_directories(Config);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a lookup reads it.
        std::ofstream(Config / "user-dirs.dirs") << Text;
    }
    std::string Found() const {
        std::string Folder, Error;
        // EXPECT and not ASSERT, because this function returns a value.
        EXPECT_TRUE(FindPicturesFolder(Folder, Error)) << Error;
        return Folder;
    }
    struct Variable {
        const char* Name;
        // Tells a variable that was absent from one set to an empty string, so that each is
        // restored as it was.
        bool Set;
        std::string Value;
    };
    std::vector<Variable> Saved;
    fs::path Home;
};

TEST_F(PicturesFolder, IsTheXdgPicturesDirectoryElseTheHome) {
    struct Case {
        const char* UserDirs;    // in ~/.config, or none
        const char* Environment; // XDG_PICTURES_DIR under the home, or none
        const char* Made;        // folder made under the home, or none
        const char* Expected;    // under the home
    };
    // A folder named in the settings counts only if it exists, so Missing gives the home itself.
    // Relative paths, an unclosed quote and $HOMEWORK, which is not $HOME followed by a path, also
    // fall back to the home, even though a folder is made for each. Commented lines are skipped,
    // and \" inside the quotes stands for a plain quote.
    const Case Cases[] = {
        {nullptr, nullptr, nullptr, ""},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, "Bilder", "/Bilder"},
        {"# XDG_PICTURES_DIR=\"$HOME/no\"\n  XDG_PICTURES_DIR=\"$HOME/a b\"\n", nullptr, "a b",
         "/a b"},
        {"XDG_PICTURES_DIR=\"$HOME/old\"\nXDG_PICTURES_DIR=\"$HOME/new\"\n", nullptr, "new",
         "/new"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", nullptr, "My \"Pics\"", "/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME/Missing\"\n", nullptr, nullptr, ""},
        {"XDG_PICTURES_DIR=\"Relative\"\n", nullptr, "Relative", ""},
        {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", nullptr, "WORK", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Unclosed\n", nullptr, "Unclosed", ""},
        {nullptr, "/Env", "Env", "/Env"},
        {"XDG_PICTURES_DIR=\"$HOME/File\"\n", "/Env", "File", "/File"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/Env", "Env", "/Env"},
    };
    for (const Case& C : Cases) {
        // Starting from an empty home keeps one case's folders and user-dirs.dirs from deciding
        // the next; a case with no file would otherwise read the previous one.
        fs::remove_all(Home);
        fs::create_directories(Home);
        if (C.UserDirs) WriteUserDirs(Home / ".config", C.UserDirs);
        if (C.Made) fs::create_directories(Home / C.Made);
        if (C.Environment)
            setenv("XDG_PICTURES_DIR", (Home.string() + C.Environment).c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
        EXPECT_EQ(Found(), Home.string() + C.Expected) << (C.UserDirs ? C.UserDirs : "no file");
    }
}

TEST_F(PicturesFolder, UserDirsAreReadFromXdgConfigHome) {
    WriteUserDirs(Home / "elsewhere", "XDG_PICTURES_DIR=\"" + Home.string() + "/Absolute\"\n");
    WriteUserDirs(Home / ".config", "XDG_PICTURES_DIR=\"$HOME/Ignored\"\n");
    // Both folders exist, so the result depends only on which of the two files is read.
    fs::create_directories(Home / "Absolute");
    fs::create_directories(Home / "Ignored");
    setenv("XDG_CONFIG_HOME", (Home / "elsewhere").c_str(), 1);
    EXPECT_EQ(Found(), (Home / "Absolute").string());
}

TEST_F(PicturesFolder, WithoutAHomeFolderThereIsNowhere) {
    // The path is never created; the message must name it.
    setenv("HOME", (Home / "gone").c_str(), 1);
    std::string Folder, Error;
    EXPECT_FALSE(FindPicturesFolder(Folder, Error));
    EXPECT_NE(Error.find("gone"), std::string::npos) << Error;
}

TEST(PictureFileName, KeepsOnlySafeCharactersAndFitsAnyFileSystem) {
    // tm counts years from 1900 and months from 0, so 11 is December.
    std::tm When{};
    When.tm_year = 2026 - 1900;
    When.tm_mon = 11;
    When.tm_mday = 22;
    When.tm_hour = 9;
    When.tm_min = 5;
    When.tm_sec = 7;
    struct Case {
        std::string Stem;
        int N;
        std::string Expected;
    };
    // The number is added only from the second picture on. Each unsafe byte becomes one
    // underscore, so the two-byte letter at the end of the fourth stem gives two. Slashes are
    // replaced while dots stay, which leaves no path to follow. A stem of 400 characters is cut to
    // 200; with 18 for the time, 2 for the number and 4 for the extension the name has 224, under
    // the usual limit of 255.
    const Case Cases[] = {
        {"brachistochrone-x9.000-y1.000-v0.000", 1,
         "brachistochrone-x9.000-y1.000-v0.000-2026-12-22-090507.png"},
        {"b-x-0.050", 3, "b-x-0.050-2026-12-22-090507-3.png"},
        {"../etc/passwd", 1, ".._etc_passwd-2026-12-22-090507.png"},
        {"a b$`\\\"\n\xd0\xb7", 1, "a_b_______-2026-12-22-090507.png"},
        {std::string(400, 'x'), 2, std::string(200, 'x') + "-2026-12-22-090507-2.png"},
    };
    for (const Case& C : Cases) EXPECT_EQ(PictureFileName(C.Stem, When, C.N), C.Expected);
}

// Takes the place of the device's own Open and reports success, so graphics can start without a
// window.
bool PictureOpen(std::string&) {
    return true;
}

class SavedPicture : public PicturesFolder {
  protected:
    void SetUp() override {
        PicturesFolder::SetUp();
        GraphDevice Device = ScreenDevice(350);
        Device.Open = PictureOpen;
        BindDevice(Device);
        int Driver = 0, Mode = 0;
        DetectGraph(Driver, Mode);
        InitGraph(Driver, Mode, "");
        ASSERT_EQ(GraphResult(), GrOk);
        SetFillStyle(SolidFill, LightMagenta);
        Bar(10, 20, 300, 200);
        SetColor(Yellow);
        // The line joins two opposite corners, so the comparison covers the outermost rows and
        // columns, and a flipped picture would not match.
        Line(0, 349, 639, 0);
    }
    void TearDown() override {
        // Unbinds this test's device so that it does not stay in use after the fixture.
        BindDevice(GraphDevice{});
        PicturesFolder::TearDown();
    }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> Names;
        // Only files directly in the home count; .config is a folder and is passed over. The
        // iterator's order is unspecified, hence the sort.
        for (const auto& Entry : fs::directory_iterator(Home))
            if (Entry.is_regular_file()) Names.push_back(Entry.path().filename());
        std::sort(Names.begin(), Names.end());
        return Names;
    }
};

// Each save is a new file holding the screen; none replaces another, not even within a second.
TEST_F(SavedPicture, IsTheScreenInANewFileEachTime) {
    std::string First, Second;
    SaveFault Fault = WriteFault;
    ASSERT_TRUE(SaveScreenPicture("stem", First, Fault)) << First;
    ASSERT_TRUE(SaveScreenPicture("stem", Second, Fault)) << Second;
    // Two saves within one second share the same time in their names, so the second needs a number
    // to stay apart.
    EXPECT_NE(First, Second);
    EXPECT_EQ(fs::path(First).parent_path(), Home);
    for (const std::string& Path : {First, Second}) {
        RgbImage Image;
        ASSERT_TRUE(ReadPng(Path, Image)) << Path;
        EXPECT_EQ(Image.Width, 640);
        EXPECT_EQ(Image.Height, 350);
        EXPECT_EQ(FirstMismatch(Image, FrameBuffer(), PaletteRgb), "") << Path;
    }
    EXPECT_EQ(Pictures().size(), 2u);
}

// The fault is the cause (a folder nobody may write in, even root, is no permission), and Where
// names the picture or the folder it concerns.
TEST_F(SavedPicture, AFailureSaysWhyAndLeavesNoFile) {
    struct Case {
        // Both named folders exist, so the lookup accepts them and it is creating the file that
        // fails.
        const char* Folder; // the user dirs' pictures folder; null: the home folder is gone
        SaveFault Fault;
        std::string Where;
    };
    const Case Cases[] = {
        {"/proc/self", WriteFault, "/proc/self/stem-"},
        {"/sys", NoPermissionFault, "/sys/stem-"},
        {nullptr, HomeMissingFault, (Home / "gone").string()},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Folder ? C.Folder : "no home");
        // The case without a folder moves HOME away for good, so it has to come last: a later case
        // would write its user dirs where the lookup no longer looks.
        if (C.Folder)
            WriteUserDirs(Home / ".config", "XDG_PICTURES_DIR=\"" + std::string(C.Folder) + "\"\n");
        else
            setenv("HOME", C.Where.c_str(), 1);
        // A failed save must leave the screen as it was, so the pixels are copied to compare
        // afterwards.
        const std::vector<std::uint8_t> Before(FrameBuffer(), FrameBuffer() + 640 * 350);
        std::string Where;
        // No case expects this value, so a match shows that the call set the fault itself.
        SaveFault Fault = DiskFullFault;
        EXPECT_FALSE(SaveScreenPicture("stem", Where, Fault));
        EXPECT_EQ(Fault, C.Fault);
        // rfind from position 0 tests for a prefix; the rest of a picture's name holds the current
        // time and cannot be known here.
        EXPECT_EQ(Where.rfind(C.Where, 0), 0u) << Where;
        EXPECT_EQ(Where.find('\n'), std::string::npos) << Where;
        EXPECT_EQ(std::vector<std::uint8_t>(FrameBuffer(), FrameBuffer() + 640 * 350), Before);
        // A refused folder does not send the picture to the home instead.
        EXPECT_TRUE(Pictures().empty());
    }
}

} // namespace
