#include "platform/platform.h"
#include "png_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class PngFile : public testing::Test {
  protected:
    void SetUp() override {
        std::string Template = (fs::temp_directory_path() / "png_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Dir = Template;
    }
    void TearDown() override { fs::remove_all(Dir); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Dir))
            Names.push_back(Entry.path().filename());
        return Names;
    }
    fs::path Dir;
};

// 16 x 3: every colour, the same reversed, and a row of one colour.
static std::vector<std::uint8_t> Pattern() {
    std::vector<std::uint8_t> Frame;
    for (int X = 0; X < 16; ++X) Frame.push_back(static_cast<std::uint8_t>(X));
    for (int X = 0; X < 16; ++X) Frame.push_back(static_cast<std::uint8_t>(15 - X));
    for (int X = 0; X < 16; ++X) Frame.push_back(13);
    return Frame;
}

TEST_F(PngFile, HoldsThePaletteColourOfEveryPixel) {
    const std::string Path = (Dir / "a.png").string();
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    ASSERT_TRUE(WritePng(Path, Frame.data(), 16, 3, Error)) << Error;
    RgbImage Image;
    ASSERT_TRUE(ReadPng(Path, Image));
    EXPECT_EQ(Image.Width, 16);
    EXPECT_EQ(Image.Height, 3);
    EXPECT_EQ(FirstMismatch(Image, Frame.data(), PaletteRgb), "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.png"});
}

TEST(PaletteRgb, IsTheSixteenColourPalette) {
    const std::uint32_t Expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int I = 0; I < 16; ++I) {
        const std::uint32_t Got =
            (PaletteRgb[I][0] << 16) | (PaletteRgb[I][1] << 8) | PaletteRgb[I][2];
        EXPECT_EQ(Got, Expected[I]) << "colour " << I;
    }
}

TEST_F(PngFile, ReplacesAnExistingFileWhole) {
    const std::string Path = (Dir / "a.png").string();
    std::ofstream(Path) << "old contents";
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    ASSERT_TRUE(WritePng(Path, Frame.data(), 16, 3, Error)) << Error;
    RgbImage Image;
    ASSERT_TRUE(ReadPng(Path, Image));
    EXPECT_EQ(FirstMismatch(Image, Frame.data(), PaletteRgb), "");
}

TEST_F(PngFile, AnUnwritablePathLeavesNothingBehind) {
    const std::vector<std::uint8_t> Frame = Pattern();
    fs::create_directory(Dir / "taken.png");
    for (const std::string& Path :
         {(Dir / "missing" / "a.png").string(), (Dir / "taken.png").string()}) {
        std::string Error;
        EXPECT_FALSE(WritePng(Path, Frame.data(), 16, 3, Error)) << Path;
        EXPECT_NE(Error.find(Path), std::string::npos) << Error;
        EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken.png"});
    EXPECT_TRUE(fs::is_directory(Dir / "taken.png"));
}
