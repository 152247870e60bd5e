/*
 * Drives the graphics library on a device without a window: input comes from a list of events, and
 * the screen is written to a PNG when the program ends. BindTestHeadless makes the device's Exit
 * throw ProgramExit, so a test can catch the end and read its code. A device has to be bound
 * before Open detects and starts graphics on it.
 */
#include "graph/graph.h"
#include "png_read.h"
#include "support/headless.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

class HeadlessDevice : public TempFolder {
  protected:
    void TearDown() override {
        try {
            // Should closing reach the bound Exit, the exception is caught here so that the
            // temporary folder's teardown still runs.
            CloseGraph();
        } catch (const ProgramExit&) {
        }
        TempFolder::TearDown();
    }
    // Opens graphics on the device just bound.
    static void Open() {
        int Driver = 0, Mode = 0;
        DetectGraph(Driver, Mode);
        InitGraph(Driver, Mode, "");
        ASSERT_EQ(GraphResult(), GrOk);
    }
};

TEST_F(HeadlessDevice, ReportsTheAdapterOfItsHeight) {
    struct Case {
        int Height, Driver, Mode;
    };
    for (const Case C : {Case{480, VgaDriver, VgaHiMode}, Case{350, EgaDriver, EgaHiMode}}) {
        BindTestHeadless({}, C.Height, (Dir / "a.png").string());
        int Driver = 0, Mode = 0;
        DetectGraph(Driver, Mode);
        EXPECT_EQ(Driver, C.Driver);
        EXPECT_EQ(Mode, C.Mode);
        Open();
        EXPECT_EQ(GetMaxY(), C.Height - 1);
    }
}

TEST_F(HeadlessDevice, ReadsTheScriptThenEndsWritingTheScreenAsItStood) {
    const std::string Path = (Dir / "shot.png").string();
    // The last two events are one Up key, which arrives as 0 and then 72.
    BindTestHeadless({KeyEvent('a'), KeyEvent(0), KeyEvent(72)}, 350, Path);
    Open();
    SetFillStyle(SolidFill, LightRed);
    Bar(10, 300, 20, 349);
    EXPECT_EQ(ReadInput().Code, 'a');
    EXPECT_EQ(ReadInput().Code, 0);
    EXPECT_EQ(ReadInput().Code, 72);
    EXPECT_FALSE(fs::exists(Path));
    // No exit code is -1, so the value shows if nothing was thrown.
    int Code = -1;
    try {
        ReadInput();
    } catch (const ProgramExit& Exit) {
        Code = Exit.Code;
    }
    EXPECT_EQ(Code, 0);
    RgbImage Image;
    ASSERT_TRUE(ReadPng(Path, Image));
    EXPECT_EQ(Image.Width, ScreenWidth);
    EXPECT_EQ(Image.Height, 350);
    EXPECT_EQ(FirstMismatch(Image, FrameBuffer(), PaletteRgb), "");
    // Column 15 of the bottom row lies inside the bar, so the picture compared above was not a
    // blank one.
    EXPECT_EQ(FrameBuffer()[349 * ScreenWidth + 15], LightRed);
}

TEST_F(HeadlessDevice, AnUnwritableScreenshotEndsWithCodeOne) {
    const std::string Path = (Dir / "missing" / "shot.png").string();
    BindTestHeadless({}, 480, Path);
    Open();
    int Code = -1;
    testing::internal::CaptureStderr();
    try {
        // The caller asks for code 0; the failed write turns it into 1.
        EndProgram(0);
    } catch (const ProgramExit& Exit) {
        Code = Exit.Code;
    }
    const std::string Message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Code, 1);
    EXPECT_NE(Message.find("cannot write " + Path), std::string::npos) << Message;
    EXPECT_EQ(Message.find('\n'), Message.size() - 1) << Message;
    // The absent folder is not created for the picture either.
    EXPECT_TRUE(fs::is_empty(Dir));
}

// Races run at once: the clock jumps to each frame's due time, by at least one refresh.
TEST_F(HeadlessDevice, PaceAdvancesTheClockWithoutWaiting) {
    BindTestHeadless({}, 480, (Dir / "a.png").string());
    const double Start = ClockSeconds();
    PaceFrame(Start + 1000);
    const double AfterLongDue = ClockSeconds();
    EXPECT_GE(AfterLongDue, Start + 1000);
    EXPECT_LT(AfterLongDue, Start + 1010);
    // A due time already past still moves the clock on by a sixtieth of a second.
    PaceFrame(AfterLongDue - 5);
    EXPECT_GE(ClockSeconds(), AfterLongDue + 1.0 / 60);
}
