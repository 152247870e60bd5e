// Decoding for the tests: a PNG file as 8-bit RGB, whatever its colour type.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct RgbImage {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb; // 3 bytes a pixel, row by row
};

inline bool ReadPng(const std::string& Path, RgbImage& Image) {
    png_image Png;
    std::memset(&Png, 0, sizeof Png);
    Png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Png, Path.c_str())) return false;
    Png.format = PNG_FORMAT_RGB;
    Image.Width = static_cast<int>(Png.width);
    Image.Height = static_cast<int>(Png.height);
    Image.Rgb.assign(PNG_IMAGE_SIZE(Png), 0);
    if (!png_image_finish_read(&Png, nullptr, Image.Rgb.data(), 0, nullptr)) {
        png_image_free(&Png);
        return false;
    }
    return true;
}

// The first pixel whose colour is not the palette colour of its number, as "x,y"; empty when all
// match.
inline std::string FirstMismatch(const RgbImage& Image, const std::uint8_t* Frame,
                                 const std::uint8_t (&Palette)[16][3]) {
    for (int Y = 0; Y < Image.Height; ++Y)
        for (int X = 0; X < Image.Width; ++X) {
            const std::size_t I = static_cast<std::size_t>(Y * Image.Width + X);
            if (std::memcmp(&Image.Rgb[3 * I], Palette[Frame[I] & 15], 3) != 0)
                return std::to_string(X) + "," + std::to_string(Y);
        }
    return "";
}
