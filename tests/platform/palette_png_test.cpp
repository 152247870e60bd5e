// PalettePng's files read back by libpng, which checks every CRC, and by zlib on its own.
#include "platform/platform.h"
#include "support/session.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

struct Decoded {
    png_uint_32 Width = 0, Height = 0;
    int BitDepth = 0, ColourType = 0;
    std::vector<std::uint8_t> Palette; // red, green, blue of each entry
    std::vector<std::uint8_t> Pixels;
    std::string Error; // libpng's first complaint, warnings included
};

struct Source {
    const std::vector<std::uint8_t>* Bytes;
    std::size_t At;
};

void Complain(png_structp Png, png_const_charp Message) {
    static_cast<Decoded*>(png_get_error_ptr(Png))->Error = Message;
    png_longjmp(Png, 1);
}

void ReadBytes(png_structp Png, png_bytep Data, png_size_t Length) {
    auto* From = static_cast<Source*>(png_get_io_ptr(Png));
    if (From->At + Length > From->Bytes->size()) png_error(Png, "read past the end");
    std::memcpy(Data, From->Bytes->data() + From->At, Length);
    From->At += Length;
}

// The file as libpng reads it, palette numbers untransformed; Error is set when libpng complains,
// of a bad CRC above all, which is an error here and never a warning.
Decoded ReadWithLibpng(const std::vector<std::uint8_t>& File) {
    Decoded Out;
    Source From{&File, 0};
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Out, Complain, Complain);
    png_infop Info = png_create_info_struct(Png);
    if (setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        return Out;
    }
    png_set_crc_action(Png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(Png, 0);
    png_set_read_fn(Png, &From, ReadBytes);
    png_read_info(Png, Info);
    Out.Width = png_get_image_width(Png, Info);
    Out.Height = png_get_image_height(Png, Info);
    Out.BitDepth = png_get_bit_depth(Png, Info);
    Out.ColourType = png_get_color_type(Png, Info);
    png_colorp Palette = nullptr;
    int Entries = 0;
    if (png_get_PLTE(Png, Info, &Palette, &Entries))
        for (int I = 0; I < Entries; ++I)
            Out.Palette.insert(Out.Palette.end(),
                               {Palette[I].red, Palette[I].green, Palette[I].blue});
    Out.Pixels.resize(png_get_rowbytes(Png, Info) * Out.Height);
    for (png_uint_32 Y = 0; Y < Out.Height; ++Y)
        png_read_row(Png, Out.Pixels.data() + Y * png_get_rowbytes(Png, Info), nullptr);
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    return Out;
}

std::uint32_t BigEndian(const std::uint8_t* Bytes) {
    return static_cast<std::uint32_t>(Bytes[0] << 24 | Bytes[1] << 16 | Bytes[2] << 8 | Bytes[3]);
}

// The chunks' names in order, each CRC checked by zlib's crc32, and the IDATs' data inflated by
// zlib's uncompress into Inflated; a complaint in Error.
std::string WalkChunks(const std::vector<std::uint8_t>& File, std::size_t Expected,
                       std::vector<std::uint8_t>& Inflated, std::string& Error) {
    const std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (File.size() < 8 || std::memcmp(File.data(), Signature, 8) != 0) Error = "no signature";
    std::string Names;
    std::vector<std::uint8_t> Compressed;
    for (std::size_t At = 8; Error.empty() && At < File.size();) {
        const std::uint32_t Length = BigEndian(&File[At]);
        if (At + 12 + Length > File.size()) {
            Error = "a chunk past the end";
            break;
        }
        const std::uint8_t* Type = &File[At + 4];
        if (crc32(0, Type, Length + 4) != BigEndian(Type + 4 + Length)) Error = "a bad CRC";
        Names += (Names.empty() ? "" : " ") + std::string(Type, Type + 4);
        if (std::memcmp(Type, "IDAT", 4) == 0)
            Compressed.insert(Compressed.end(), Type + 4, Type + 4 + Length);
        At += 12 + Length;
    }
    Inflated.assign(Expected + 1, 0); // one byte to spare shows data beyond the rows
    uLongf Size = Inflated.size();
    if (Error.empty() &&
        uncompress(Inflated.data(), &Size, Compressed.data(), Compressed.size()) != Z_OK)
        Error = "zlib will not inflate it";
    Inflated.resize(Size);
    return Names;
}

std::size_t LibpngSize(const std::vector<std::uint8_t>& Pixels, int Width, int Height) {
    const std::string Path =
        ::testing::TempDir() + "palette-png-" + std::to_string(getpid()) + ".png";
    std::string Error;
    EXPECT_TRUE(WritePng(Path, Pixels.data(), Width, Height, Error)) << Error;
    const auto Size = static_cast<std::size_t>(std::filesystem::file_size(Path));
    std::remove(Path.c_str());
    return Size;
}

std::vector<std::uint8_t> Noise(int Width, int Height, unsigned Seed) {
    std::mt19937 Random(Seed);
    std::vector<std::uint8_t> Pixels(static_cast<std::size_t>(Width * Height));
    for (std::uint8_t& P : Pixels) P = static_cast<std::uint8_t>(Random() & 0xFF);
    return Pixels;
}

// Rows 0 to Period - 1 of noise, and each row after them the row Period above it.
std::vector<std::uint8_t> RepeatingRows(int Width, int Height, int Period) {
    std::vector<std::uint8_t> Pixels = Noise(Width, Height, 7);
    for (std::size_t I = static_cast<std::size_t>(Period * Width); I < Pixels.size(); ++I)
        Pixels[I] = Pixels[I - static_cast<std::size_t>(Period * Width)];
    return Pixels;
}

struct Picture {
    const char* Name;
    int Width, Height;
    std::vector<std::uint8_t> Pixels;
};

std::vector<Picture> Pictures() {
    std::vector<Picture> Out;
    std::vector<std::uint8_t> Colours;
    for (int Y = 0; Y < 29; ++Y)
        for (int X = 0; X < 37; ++X) // every colour, with high bits that must be dropped
            Colours.push_back(
                static_cast<std::uint8_t>((X * X * 7 + Y * 13 + X * Y) % 16 | (X + Y) % 4 << 4));
    Out.push_back({"every colour in irregular places", 37, 29, Colours});
    std::vector<std::uint8_t> Runs;
    for (int Y = 0; Y < 40; ++Y) // runs longer than a match, across rows, with a few breaks
        for (int X = 0; X < 700; ++X)
            Runs.push_back(static_cast<std::uint8_t>(X == Y * 17 ? 12 : Y / 10));
    Out.push_back({"long runs", 700, 40, Runs});
    // 256 bytes a row with its filter byte: Period 128 repeats 32768 bytes later, at the window's
    // edge, and 129 just beyond it, where a match would not decode.
    Out.push_back({"rows repeating at the window's edge", 255, 300, RepeatingRows(255, 300, 128)});
    Out.push_back({"rows repeating beyond the window", 255, 300, RepeatingRows(255, 300, 129)});
    Out.push_back({"noise", 640, 480, Noise(640, 480, 1)});
    Out.push_back({"one pixel", 1, 1, {0x5A}});
    Out.push_back(
        {"the program's screen, 640 x 480", 640, 480, SessionPicture("c m 6*6 Enter", 480)});
    Out.push_back(
        {"the program's screen, 640 x 350", 640, 350, SessionPicture("Tab Tab 0 0 5 Enter", 350)});
    return Out;
}

TEST(PalettePng, DecodesToItsPixelsAndPalette) {
    std::vector<std::uint8_t> Palette;
    for (const auto& Colour : PaletteRgb) Palette.insert(Palette.end(), Colour, Colour + 3);
    for (const Picture& P : Pictures()) {
        SCOPED_TRACE(P.Name);
        std::vector<std::uint8_t> Expected, Rows;
        for (std::uint8_t Pixel : P.Pixels) Expected.push_back(Pixel & 15);
        for (std::size_t I = 0; I < Expected.size(); ++I) {
            if (I % static_cast<std::size_t>(P.Width) == 0) Rows.push_back(0);
            Rows.push_back(Expected[I]);
        }
        const std::vector<std::uint8_t> File = PalettePng(P.Pixels.data(), P.Width, P.Height);
        const Decoded Png = ReadWithLibpng(File);
        ASSERT_EQ(Png.Error, "");
        EXPECT_EQ(Png.Width, static_cast<png_uint_32>(P.Width));
        EXPECT_EQ(Png.Height, static_cast<png_uint_32>(P.Height));
        EXPECT_EQ(Png.BitDepth, 8);
        EXPECT_EQ(Png.ColourType, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(Png.Palette, Palette);
        EXPECT_TRUE(Png.Pixels == Expected);
        std::vector<std::uint8_t> Inflated;
        std::string Error;
        EXPECT_EQ(WalkChunks(File, Rows.size(), Inflated, Error), "IHDR PLTE IDAT IEND");
        EXPECT_EQ(Error, "");
        EXPECT_TRUE(Inflated == Rows) << "each row is filter byte 0 and its palette numbers";
        EXPECT_LE(File.size(), LibpngSize(P.Pixels, P.Width, P.Height) * 3 / 2);
        std::vector<std::uint8_t> Broken = File;
        Broken[Broken.size() - 20] ^= 1; // the Adler-32, inside the IDAT its CRC covers
        EXPECT_NE(ReadWithLibpng(Broken).Error, "") << "a damaged file is refused";
    }
}

// Rows that come again 32768 bytes later cost hardly more than the rows once: the matcher reaches
// the window's farthest byte.
TEST(PalettePng, MatchesAcrossTheWholeWindow) {
    const std::vector<std::uint8_t> Pixels = RepeatingRows(255, 300, 128);
    const std::size_t Once = PalettePng(Pixels.data(), 255, 128).size();
    EXPECT_LE(PalettePng(Pixels.data(), 255, 300).size(), Once + Once / 10);
}

} // namespace
