// Reads pictures for the window tests and speaks to the window as a window manager would.
//
//   window_probe scale SHOT                      whole scale factor of a window screenshot
//   window_probe colour PICTURE X Y              palette number at a design pixel
//   window_probe count PICTURE COLOUR X1 Y1 X2 Y2
//                                                design pixels of that palette number in the box
//   window_probe diff A B X1 Y1 X2 Y2 [CX CY R]  design pixels that differ in the box, leaving out
//                                                the square of half-side R around (CX, CY); prints
//                                                the count and the bounding box of the differences
//   window_probe close WINDOW                    sends the close request (WM_DELETE_WINDOW)
//
// A PICTURE is a window screenshot (binary PPM, as `import -window ID ppm:FILE` writes it) or a
// palette PNG written by the headless mode. A screenshot must show the 640 x 480 screen scaled by a
// whole factor with every block of one colour of the 16-colour palette; it is read back to palette
// numbers at the design size. Exit code 0 on success, 1 on a bad picture or request, 2 on misuse.
#include <X11/Xlib.h>
#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

constexpr int DesignWidth = 640, DesignHeight = 480;

// The colours the screen is shown in, by palette number; an independent copy, so that a wrong
// colour in the window shows up here.
const std::uint8_t Palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

struct Picture {
    int Scale = 1;
    std::vector<std::uint8_t> Pixels; // palette numbers, DesignWidth per row
};

[[noreturn]] static void Fail(const std::string& Message) {
    std::fprintf(stderr, "window_probe: %s\n", Message.c_str());
    std::exit(1);
}

[[noreturn]] static void Misuse(const std::string& Message) {
    std::fprintf(stderr, "window_probe: %s\n", Message.c_str());
    std::exit(2);
}

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& Path) {
    std::FILE* File = std::fopen(Path.c_str(), "rb");
    if (!File) Fail("cannot read " + Path + ": " + std::strerror(errno));
    std::vector<std::uint8_t> Bytes;
    std::uint8_t Block[65536];
    std::size_t Got;
    while ((Got = std::fread(Block, 1, sizeof Block, File)) > 0)
        Bytes.insert(Bytes.end(), Block, Block + Got);
    std::fclose(File);
    return Bytes;
}

// The next header number of a PPM, skipping blanks and comments.
long PpmNumber(const std::vector<std::uint8_t>& Bytes, std::size_t& Pos, const std::string& Path) {
    for (;;) {
        while (Pos < Bytes.size() && std::strchr(" \t\r\n", Bytes[Pos])) ++Pos;
        if (Pos < Bytes.size() && Bytes[Pos] == '#') {
            while (Pos < Bytes.size() && Bytes[Pos] != '\n') ++Pos;
            continue;
        }
        break;
    }
    long Value = 0;
    const std::size_t Start = Pos;
    while (Pos < Bytes.size() && Bytes[Pos] >= '0' && Bytes[Pos] <= '9' && Value < 1000000)
        Value = Value * 10 + (Bytes[Pos++] - '0');
    if (Pos == Start) Fail(Path + ": bad PPM header");
    return Value;
}

int PaletteNumber(const std::uint8_t* Rgb) {
    for (int I = 0; I < 16; ++I)
        if (std::memcmp(Palette[I], Rgb, 3) == 0) return I;
    return -1;
}

Picture ReadScreenshot(const std::vector<std::uint8_t>& Bytes, const std::string& Path) {
    std::size_t Pos = 2;
    const long Width = PpmNumber(Bytes, Pos, Path);
    const long Height = PpmNumber(Bytes, Pos, Path);
    const long MaxValue = PpmNumber(Bytes, Pos, Path);
    ++Pos; // the single blank after the header
    if (MaxValue != 255 && MaxValue != 65535)
        Fail(Path + ": want 8- or 16-bit samples, got maximum " + std::to_string(MaxValue));
    const long SampleBytes = MaxValue == 255 ? 1 : 2;
    if (Bytes.size() < Pos + static_cast<std::size_t>(Width * Height * 3 * SampleBytes))
        Fail(Path + ": truncated");
    const long Scale = Width / DesignWidth;
    if (Scale < 1 || Width != Scale * DesignWidth || Height != Scale * DesignHeight)
        Fail(Path + ": " + std::to_string(Width) + " x " + std::to_string(Height) +
             " is not 640 x 480 times a whole factor");
    // 8-bit samples; a 16-bit sample must be an 8-bit one widened (v * 257).
    std::vector<std::uint8_t> Rgb(static_cast<std::size_t>(Width * Height * 3));
    for (std::size_t I = 0; I < Rgb.size(); ++I) {
        if (SampleBytes == 1) {
            Rgb[I] = Bytes[Pos + I];
            continue;
        }
        const unsigned Wide = 256u * Bytes[Pos + 2 * I] + Bytes[Pos + 2 * I + 1];
        if (Wide % 257 != 0) Fail(Path + ": a 16-bit sample that is no 8-bit colour");
        Rgb[I] = static_cast<std::uint8_t>(Wide / 257);
    }
    Picture Shot;
    Shot.Scale = static_cast<int>(Scale);
    Shot.Pixels.resize(DesignWidth * DesignHeight);
    for (int Y = 0; Y < DesignHeight; ++Y) {
        for (int X = 0; X < DesignWidth; ++X) {
            const std::uint8_t* Corner = Rgb.data() + ((Y * Scale) * Width + X * Scale) * 3;
            for (int Dy = 0; Dy < Scale; ++Dy)
                for (int Dx = 0; Dx < Scale; ++Dx)
                    if (std::memcmp(Corner + (Dy * Width + Dx) * 3, Corner, 3) != 0)
                        Fail(Path + ": design pixel (" + std::to_string(X) + ", " +
                             std::to_string(Y) + ") is not one colour in its " +
                             std::to_string(Scale) + " x " + std::to_string(Scale) + " block");
            const int Number = PaletteNumber(Corner);
            if (Number < 0) {
                char Hex[8];
                std::snprintf(Hex, sizeof Hex, "%02X%02X%02X", Corner[0], Corner[1], Corner[2]);
                Fail(Path + ": design pixel (" + std::to_string(X) + ", " + std::to_string(Y) +
                     ") has colour " + Hex + ", not in the palette");
            }
            Shot.Pixels[static_cast<std::size_t>(Y * DesignWidth + X)] =
                static_cast<std::uint8_t>(Number);
        }
    }
    return Shot;
}

std::string PngMessage;

void PngError(png_structp Png, png_const_charp Message) {
    PngMessage = Message;
    png_longjmp(Png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

Picture ReadPalettePng(const std::string& Path) {
    std::FILE* File = std::fopen(Path.c_str(), "rb");
    if (!File) Fail("cannot read " + Path + ": " + std::strerror(errno));
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info) Fail("out of memory");
    Picture Image;
    std::vector<png_byte> Row;
    if (setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        std::fclose(File);
        Fail(Path + ": " + PngMessage);
    }
    png_init_io(Png, File);
    png_read_info(Png, Info);
    const png_uint_32 Width = png_get_image_width(Png, Info);
    const png_uint_32 Height = png_get_image_height(Png, Info);
    if (png_get_color_type(Png, Info) != PNG_COLOR_TYPE_PALETTE)
        png_error(Png, "not a palette image");
    if (Width != DesignWidth || Height != DesignHeight)
        png_error(Png, "not 640 x 480 (a 350-line picture cannot be compared with the window)");
    if (png_get_bit_depth(Png, Info) < 8) png_set_packing(Png);
    png_read_update_info(Png, Info);
    Row.resize(png_get_rowbytes(Png, Info));
    Image.Pixels.resize(DesignWidth * DesignHeight);
    for (int Y = 0; Y < DesignHeight; ++Y) {
        png_read_row(Png, Row.data(), nullptr);
        for (int X = 0; X < DesignWidth; ++X) {
            const png_byte Number = Row[static_cast<std::size_t>(X)];
            if (Number > 15) png_error(Png, "palette number above 15");
            Image.Pixels[static_cast<std::size_t>(Y * DesignWidth + X)] = Number;
        }
    }
    png_destroy_read_struct(&Png, &Info, nullptr);
    std::fclose(File);
    return Image;
}

Picture ReadPicture(const std::string& Path) {
    const std::vector<std::uint8_t> Bytes = ReadFile(Path);
    if (Bytes.size() >= 2 && Bytes[0] == 'P' && Bytes[1] == '6') return ReadScreenshot(Bytes, Path);
    if (Bytes.size() >= 8 && png_sig_cmp(Bytes.data(), 0, 8) == 0) return ReadPalettePng(Path);
    Fail(Path + ": neither a binary PPM nor a PNG");
}

long Number(const char* Text, long Low, long High, const char* What) {
    char* End = nullptr;
    errno = 0;
    const long Value = std::strtol(Text, &End, 0);
    if (*Text == '\0' || *End != '\0' || errno || Value < Low || Value > High)
        Misuse(std::string("bad ") + What + " '" + Text + "'");
    return Value;
}

struct Box {
    int X1, Y1, X2, Y2;
};

Box ReadBox(char** Argv) {
    Box B;
    B.X1 = static_cast<int>(Number(Argv[0], 0, DesignWidth - 1, "x1"));
    B.Y1 = static_cast<int>(Number(Argv[1], 0, DesignHeight - 1, "y1"));
    B.X2 = static_cast<int>(Number(Argv[2], B.X1, DesignWidth - 1, "x2"));
    B.Y2 = static_cast<int>(Number(Argv[3], B.Y1, DesignHeight - 1, "y2"));
    return B;
}

int Colour(const Picture& Image, int X, int Y) {
    return Image.Pixels[static_cast<std::size_t>(Y * DesignWidth + X)];
}

// Sends what a window manager sends when the user closes the window.
void RequestClose(const char* WindowText) {
    const Window Target = static_cast<Window>(Number(WindowText, 1, 0x7fffffff, "window id"));
    Display* Connection = XOpenDisplay(nullptr);
    if (!Connection) Fail("cannot open the display");
    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Target;
    Event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    const Status Sent = XSendEvent(Connection, Target, False, NoEventMask, &Event);
    XSync(Connection, False);
    XCloseDisplay(Connection);
    if (!Sent) Fail("the close request could not be sent");
}

} // namespace

int main(int Argc, char** Argv) {
    const std::string Command = Argc > 1 ? Argv[1] : "";
    if (Command == "scale" && Argc == 3) {
        const Picture Shot = ReadPicture(Argv[2]);
        std::printf("%d\n", Shot.Scale);
    } else if (Command == "colour" && Argc == 5) {
        const Picture Image = ReadPicture(Argv[2]);
        const int X = static_cast<int>(Number(Argv[3], 0, DesignWidth - 1, "x"));
        const int Y = static_cast<int>(Number(Argv[4], 0, DesignHeight - 1, "y"));
        std::printf("%d\n", Colour(Image, X, Y));
    } else if (Command == "count" && Argc == 8) {
        const Picture Image = ReadPicture(Argv[2]);
        const int Wanted = static_cast<int>(Number(Argv[3], 0, 15, "colour"));
        const Box B = ReadBox(Argv + 4);
        long Count = 0;
        for (int Y = B.Y1; Y <= B.Y2; ++Y)
            for (int X = B.X1; X <= B.X2; ++X) Count += Colour(Image, X, Y) == Wanted;
        std::printf("%ld\n", Count);
    } else if (Command == "diff" && (Argc == 8 || Argc == 11)) {
        const Picture A = ReadPicture(Argv[2]);
        const Picture B = ReadPicture(Argv[3]);
        const Box Area = ReadBox(Argv + 4);
        int Cx = -1000, Cy = -1000, R = -1;
        if (Argc == 11) {
            Cx = static_cast<int>(Number(Argv[8], -1000, 2000, "centre x"));
            Cy = static_cast<int>(Number(Argv[9], -1000, 2000, "centre y"));
            R = static_cast<int>(Number(Argv[10], 0, 1000, "half-side"));
        }
        long Count = 0;
        Box Bounds = {DesignWidth, DesignHeight, -1, -1};
        for (int Y = Area.Y1; Y <= Area.Y2; ++Y) {
            for (int X = Area.X1; X <= Area.X2; ++X) {
                if (std::abs(X - Cx) <= R && std::abs(Y - Cy) <= R) continue;
                if (Colour(A, X, Y) == Colour(B, X, Y)) continue;
                ++Count;
                if (X < Bounds.X1) Bounds.X1 = X;
                if (Y < Bounds.Y1) Bounds.Y1 = Y;
                if (X > Bounds.X2) Bounds.X2 = X;
                if (Y > Bounds.Y2) Bounds.Y2 = Y;
            }
        }
        if (Count == 0)
            std::printf("0\n");
        else
            std::printf("%ld (%d,%d)-(%d,%d)\n", Count, Bounds.X1, Bounds.Y1, Bounds.X2, Bounds.Y2);
    } else if (Command == "close" && Argc == 3) {
        RequestClose(Argv[2]);
    } else {
        Misuse("usage: window_probe scale|colour|count|diff|close ... (see the source)");
    }
    return 0;
}
