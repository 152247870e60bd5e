#include "platform/platform.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

static std::string PngMessage;

static void PngError(png_structp Png, png_const_charp Message) {
    PngMessage = Message;
    png_longjmp(Png, 1);
}

static void PngWarning(png_structp, png_const_charp) {}

// Encodes into File; false with PngMessage set when libpng fails.
static bool Encode(std::FILE* File, const std::uint8_t* Pixels, int Width, int Height) {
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
    png_init_io(Png, File);
    png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color Palette[16];
    for (int I = 0; I < 16; ++I)
        Palette[I] = {PaletteRgb[I][0], PaletteRgb[I][1], PaletteRgb[I][2]};
    png_set_PLTE(Png, Info, Palette, 16);
    png_write_info(Png, Info);
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* Source = Pixels + static_cast<std::size_t>(Y) * Width;
        for (int X = 0; X < Width; ++X) Row[X] = Source[X] & 15;
        png_write_row(Png, Row.data());
    }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

bool WritePng(const std::string& Path, const std::uint8_t* Pixels, int Width, int Height,
              std::string& Error) {
    const std::string Temporary = Path + ".tmp";
    std::FILE* File = std::fopen(Temporary.c_str(), "wb");
    if (!File) {
        Error = "cannot write " + Path + ": " + std::strerror(errno);
        return false;
    }
    PngMessage.clear();
    bool Ok = Encode(File, Pixels, Width, Height);
    if (!Ok) Error = "cannot write " + Path + ": " + PngMessage;
    if (std::fclose(File) != 0 && Ok) {
        Error = "cannot write " + Path + ": " + std::strerror(errno);
        Ok = false;
    }
    if (Ok && std::rename(Temporary.c_str(), Path.c_str()) != 0) {
        Error = "cannot write " + Path + ": " + std::strerror(errno);
        Ok = false;
    }
    if (!Ok) std::remove(Temporary.c_str());
    return Ok;
}
