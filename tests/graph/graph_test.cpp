/*
 * Draws lines, bars, discs, text and images, then reads the screen back with GetPixel and compares
 * it with exact pixel sets. The fixture opens a 480-line screen before each of its cases, and the
 * 350-line case opens a second one over it. Colour and fill style belong to the graphics layer and
 * stay in force across ClearDevice, so a later part of a case may depend on Set calls made near
 * its top. PixelsOf gathers one colour inside a box, while ScreenSnapshot compares whole screens.
 * The death test stands outside the fixture because it needs graphics that failed to open.
 */
#include "graph/device.h"
#include "graph/graph.h"
#include "support/pixels.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the given colour inside the box (inclusive).
Pixels PixelsOf(int Colour, int X1 = 0, int Y1 = 0, int X2 = 639, int Y2 = -1) {
    // The last row depends on the open mode, 479 or 349, so a negative Y2 is replaced at run time.
    // The default right edge can stay fixed at 639.
    if (Y2 < 0) Y2 = GetMaxY();
    Pixels P;
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X)
            if (GetPixel(X, Y) == Colour) P.insert({X, Y});
    return P;
}

class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenTestScreen(480, OpenGraphicsAlone); }
};

TEST_F(GraphTest, StateAfterInitGraph) {
    EXPECT_EQ(GetMaxX(), 639);
    EXPECT_EQ(GetMaxY(), 479);
    EXPECT_EQ(GetColor(), White);
    EXPECT_TRUE(PixelsOf(Black).size() == 640u * 480u);
    Bar(1, 1, 2, 2); // solid fill in white
    EXPECT_EQ((PixelsOf(White)), (Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    OutTextXY(10, 10, "I"); // left/top: the cell starts at the reference point
    // The box starts at X = 8 to leave out the white bar drawn above, whose pixels would fail the
    // bounds. The cell is 8 rows high, so rows 10 to 17 are allowed.
    for (auto [X, Y] : PixelsOf(White, 8, 0, 30, 30)) {
        EXPECT_GE(X, 10);
        EXPECT_GE(Y, 10);
        EXPECT_LT(Y, 18);
    }
}

TEST_F(GraphTest, LinesIncludeBothEndsAndClip) {
    struct Case {
        int X1, Y1, X2, Y2;
        Pixels Expected;
    };
    // The expected pixels lie within the screen even where an end does not: -2 to 1 leaves only X
    // = 0 and 1. A line whose ends coincide still sets one pixel.
    const std::vector<Case> Cases = {
        {5, 5, 5, 5, {{5, 5}}},
        {2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {5, 3, 2, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {7, 1, 7, 3, {{7, 1}, {7, 2}, {7, 3}}},
        {1, 1, 3, 3, {{1, 1}, {2, 2}, {3, 3}}},
        {-2, 0, 1, 0, {{0, 0}, {1, 0}}},
        {637, 478, 642, 478, {{637, 478}, {638, 478}, {639, 478}}},
    };
    for (const Case& C : Cases) {
        ClearDevice();
        SetColor(LightRed);
        Line(C.X1, C.Y1, C.X2, C.Y2);
        EXPECT_EQ(PixelsOf(LightRed), C.Expected)
            << C.X1 << "," << C.Y1 << " " << C.X2 << "," << C.Y2;
    }
    // Either direction covers the same pixels, also where Bresenham has to break ties.
    for (auto [X, Y] : std::vector<std::pair<int, int>>{{7, 2}, {2, 7}, {-5, 3}, {9, -4}}) {
        // LightRed is still the drawing colour from the last case above, so only the pixels need
        // clearing between the two directions.
        ClearDevice();
        Line(100, 100, 100 + X, 100 + Y);
        const Pixels Forward = PixelsOf(LightRed);
        ClearDevice();
        Line(100 + X, 100 + Y, 100, 100);
        EXPECT_EQ(PixelsOf(LightRed), Forward) << X << "," << Y;
    }
}

TEST_F(GraphTest, DottedLineSetsOnlyItsPatternAndThickLineIsThree) {
    SetFillStyle(SolidFill, Blue);
    Bar(0, 0, 30, 30);
    SetColor(LightRed);
    SetLineStyle(DottedLn, 1, NormWidth);
    Line(0, 10, 9, 10);
    EXPECT_EQ(PixelsOf(LightRed), (Pixels{{0, 10}, {3, 10}, {6, 10}, {9, 10}}));
    // The gaps must keep the bar's blue instead of being painted in a background colour: 961
    // pixels less the 4 dots leaves 957.
    EXPECT_EQ(PixelsOf(Blue, 0, 0, 30, 30).size(), 31u * 31u - 4u);

    ClearDevice();
    // Thickness adds one pixel on either side of the line but nothing beyond its ends. The first
    // line covers X 10 to 12 on rows 9 to 11, and the second covers X 19 to 21 on rows 10 and 11.
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(10, 10, 12, 10); // mostly horizontal: widened vertically
    Line(20, 10, 20, 11); // mostly vertical: widened horizontally
    EXPECT_EQ(PixelsOf(LightRed), (Pixels{{10, 9},
                                          {11, 9},
                                          {12, 9},
                                          {10, 10},
                                          {11, 10},
                                          {12, 10},
                                          {10, 11},
                                          {11, 11},
                                          {12, 11},
                                          {19, 10},
                                          {20, 10},
                                          {21, 10},
                                          {19, 11},
                                          {20, 11},
                                          {21, 11}}));
}

TEST_F(GraphTest, LineToDrawsFromTheCurrentPointAndMovesIt) {
    SetColor(Yellow);
    MoveTo(2, 2);
    LineTo(4, 2);
    // This starts where the previous LineTo ended, so (4, 2) belongs to both lines and the set
    // holds four pixels, not five.
    LineTo(4, 3);
    EXPECT_EQ(GetX(), 4);
    EXPECT_EQ(GetY(), 3);
    EXPECT_EQ(PixelsOf(Yellow), (Pixels{{2, 2}, {3, 2}, {4, 2}, {4, 3}}));
}

TEST_F(GraphTest, BarFillsCornersWithoutOutlineRectangleOutlines) {
    SetColor(Yellow);
    SetFillStyle(SolidFill, Green);
    Bar(4, 3, 2, 1); // corners in any order
    // Columns 2 to 4 and rows 1 to 3, both ends included, make 3 x 3 pixels.
    EXPECT_EQ(PixelsOf(Green).size(), 9u);
    EXPECT_EQ(GetPixel(2, 1), Green);
    EXPECT_EQ(GetPixel(4, 3), Green);
    EXPECT_TRUE(PixelsOf(Yellow).empty());
    Bar(630, 470, 700, 500); // clipped at the screen edges
    // Only columns 630 to 639 and rows 470 to 479 of the bar are on the screen.
    EXPECT_EQ(PixelsOf(Green, 600, 440, 639, 479).size(), 10u * 10u);

    ClearDevice();
    Rectangle(1, 1, 3, 3);
    EXPECT_EQ(PixelsOf(Yellow),
              (Pixels{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(GraphTest, DiscsAreFilledAndOutlined) {
    SetColor(Yellow);
    SetFillStyle(SolidFill, White);
    // Zero radii leave no interior, so the single pixel takes the outline colour and nothing is
    // filled.
    FillEllipse(100, 100, 0, 0);
    EXPECT_EQ(PixelsOf(Yellow), (Pixels{{100, 100}}));
    EXPECT_TRUE(PixelsOf(White).empty());

    ClearDevice();
    FillEllipse(100, 100, 8, 8);
    EXPECT_EQ(GetPixel(100, 100), White);
    for (auto [X, Y] :
         std::vector<std::pair<int, int>>{{108, 100}, {92, 100}, {100, 108}, {100, 92}})
        EXPECT_EQ(GetPixel(X, Y), Yellow);
    EXPECT_EQ(GetPixel(109, 100), Black);
    // Symmetric about the centre, and inside its bounding box.
    for (int Y = 85; Y <= 115; ++Y)
        for (int X = 85; X <= 115; ++X) {
            // With the centre at 100, the mirror of X is 200 - X, so 92 pairs with 108. The loops
            // reach 15 pixels out to cover a margin around the radius of 8.
            EXPECT_EQ(GetPixel(X, Y), GetPixel(200 - X, Y));
            EXPECT_EQ(GetPixel(X, Y), GetPixel(X, 200 - Y));
            if (std::abs(X - 100) > 8 || std::abs(Y - 100) > 8) {
                EXPECT_EQ(GetPixel(X, Y), Black);
            }
        }
    // A full-turn slice must match the ellipse pixel for pixel, which also rules out radius lines
    // drawn from the centre in the outline colour.
    const auto Disc = ScreenSnapshot();
    ClearDevice();
    PieSlice(100, 100, 0, 360, 8);
    EXPECT_EQ(ScreenSnapshot(), Disc);

    ClearDevice();
    SetColor(Cyan);
    SetFillStyle(SolidFill, Cyan);
    PieSlice(3, 3, 0, 360, 3);
    // Outline and fill share one colour here, so equal counts mean that no part of the disc falls
    // outside its 7 x 7 box, even though it touches the screen's left and top edges.
    EXPECT_EQ(PixelsOf(Cyan, 0, 0, 6, 6).size(), PixelsOf(Cyan).size());
    EXPECT_EQ(GetPixel(0, 3), Cyan);
    EXPECT_EQ(GetPixel(0, 0), Black);
}

TEST_F(GraphTest, TextDrawsGlyphPixelsOnlyInTheDrawingColour) {
    const std::uint8_t* A = GlyphRows('A');
    ASSERT_NE(A, nullptr);
    SetFillStyle(SolidFill, LightMagenta);
    Bar(0, 0, 100, 100);
    SetColor(Black);
    SetTextJustify(LeftText, BottomText);
    // Bottom justification puts the reference point on the cell's last row, so the eight rows run
    // from 33 to 40. Black on a coloured bar shows that colour 0 is drawn too and that unset glyph
    // bits leave the bar alone.
    OutTextXY(20, 40, "A");
    for (int Row = 0; Row < 8; ++Row)
        for (int Column = 0; Column < 8; ++Column) {
            // Each glyph row is one byte whose highest bit is the leftmost pixel, so column 2
            // tests 0x20.
            const bool Set = A[Row] & (0x80 >> Column);
            EXPECT_EQ(GetPixel(20 + Column, 33 + Row), Set ? Black : LightMagenta);
        }

    // Upwards: the glyph turned a quarter anticlockwise, centred on X, hanging down from Y.
    ClearDevice();
    SetColor(LightBlue);
    SetTextStyle(0, VertDir, 0);
    OutTextXY(100, 10, "AA");
    for (int Row = 0; Row < 8; ++Row)
        for (int Column = 0; Column < 8; ++Column) {
            const bool Set = A[Row] & (0x80 >> Column);
            // The turn maps glyph rows to X and columns to falling Y. The text reads upwards, so
            // the first letter takes the lower cell, Y 18 to 25, and the second takes Y 10 to 17.
            EXPECT_EQ(GetPixel(97 + Row, 25 - Column), Set ? LightBlue : Black);
            EXPECT_EQ(GetPixel(97 + Row, 17 - Column), Set ? LightBlue : Black);
        }
    EXPECT_EQ(PixelsOf(LightBlue, 0, 26, 639, 479).size(), 0u);
    EXPECT_EQ(PixelsOf(LightBlue, 0, 0, 639, 9).size(), 0u);

    ClearDevice(); // a character partly beyond the right edge is cut, not wrapped
    SetTextStyle(0, HorizDir, 0);
    OutTextXY(636, 100, "AAAA");
    // Only X 636 to 639 remain for the first letter. Wrapped text would show up at the left of the
    // screen, which this box covers.
    EXPECT_TRUE(PixelsOf(LightBlue, 0, 0, 600, 479).empty());
}

TEST_F(GraphTest, ImagesCaptureAndXorRestores) {
    SetFillStyle(SolidFill, LightRed);
    Bar(0, 0, 139, 12);
    // An image is a 4-byte header followed by one byte per pixel, here 4 + 1820 = 1824 bytes.
    EXPECT_EQ(ImageSize(0, 0, 139, 12), 4 + 140 * 13);
    std::vector<std::uint8_t> Highlight(static_cast<std::size_t>(ImageSize(0, 0, 139, 12)));
    GetImage(0, 0, 139, 12, Highlight.data());
    EXPECT_EQ(ImageWidth(Highlight.data()), 140);
    EXPECT_EQ(ImageHeight(Highlight.data()), 13);

    ClearDevice();
    SetFillStyle(SolidFill, LightMagenta);
    Bar(500, 100, 639, 200);
    const auto Before = ScreenSnapshot();
    // The image covers X 500 to 639 and rows 150 to 162, so row 163 below keeps its colour. XOR
    // with the same image a second time cancels the first.
    PutImage(500, 150, Highlight, XorPut);
    EXPECT_EQ(GetPixel(500, 150), Blue); // 12 over 13
    EXPECT_EQ(GetPixel(639, 162), Blue);
    EXPECT_EQ(GetPixel(639, 163), LightMagenta);
    PutImage(500, 150, Highlight, XorPut);
    EXPECT_EQ(ScreenSnapshot(), Before);
}

TEST_F(GraphTest, PutImageEdgeRules) {
    SetFillStyle(SolidFill, Cyan);
    Bar(0, 0, 6, 6);
    std::vector<std::uint8_t> Marker(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)));
    GetImage(0, 0, 6, 6, Marker.data());
    struct Case {
        int X, Y;
        std::size_t Drawn;
    };
    // The sides are treated differently: an image that would cross the left, right or top edge is
    // dropped whole, while one crossing the bottom loses only its lower rows. The fifth case keeps
    // rows 476 to 479, 4 x 7 = 28 pixels.
    const std::vector<Case> Cases = {
        {633, 100, 49}, // touches the right edge
        {634, 100, 0},  // would cross it
        {-1, 100, 0},   // starts left of the screen
        {100, -1, 0},   // starts above it
        {100, 476, 28}, // cut at the bottom: four rows remain
        {0, 0, 49},
    };
    for (const Case& C : Cases) {
        ClearDevice();
        // XOR onto black leaves the image's own colour, so counting cyan counts the pixels drawn.
        PutImage(C.X, C.Y, Marker, XorPut);
        EXPECT_EQ(PixelsOf(Cyan).size(), C.Drawn) << C.X << "," << C.Y;
    }
    ClearDevice();
    SetFillStyle(SolidFill, Yellow);
    Bar(0, 0, 639, 479);
    // Copying replaces the yellow underneath, where XOR would have mixed the two colours.
    PutImage(10, 10, Marker, CopyPut);
    EXPECT_EQ(GetPixel(10, 10), Cyan);
}

// An image not captured yet, or cut short, draws nothing where the assertion is compiled out.
TEST_F(GraphTest, AnImageShorterThanItsHeaderSaysDrawsNothing) {
#ifndef NDEBUG
    GTEST_SKIP() << "debug builds stop at the assertion";
#else
    SetFillStyle(SolidFill, Cyan);
    Bar(0, 0, 6, 6);
    std::vector<std::uint8_t> Marker(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)));
    GetImage(0, 0, 6, 6, Marker.data());
    ClearDevice();
    // The lengths step through the limits: no bytes, a header cut after three, a header without
    // pixels, and 52 of the 53 bytes needed.
    const std::vector<std::uint8_t> Cases[] = {
        {},
        {7, 0, 7},
        std::vector<std::uint8_t>(Marker.begin(), Marker.begin() + 4),
        std::vector<std::uint8_t>(Marker.begin(), Marker.end() - 1),
    };
    for (const std::vector<std::uint8_t>& Short : Cases) {
        PutImage(10, 10, Short, CopyPut);
        EXPECT_EQ(PixelsOf(Black).size(), 640u * 480u) << Short.size() << " bytes";
    }
    // The complete image at the same place draws its 49 pixels, so the blanks above came from the
    // length and not the position.
    PutImage(10, 10, Marker, CopyPut);
    EXPECT_EQ(PixelsOf(Cyan).size(), 49u);
#endif
}

TEST_F(GraphTest, ScreenOf350Lines) {
    OpenTestScreen(350, OpenGraphicsAlone);
    EXPECT_EQ(GetMaxY(), 349);
    SetColor(White);
    // Row 349 is the last one, so only the starting pixel is visible.
    Line(0, 349, 0, 400);
    EXPECT_EQ(PixelsOf(White), (Pixels{{0, 349}}));
}

void DrawWithoutGraphics() {
    GraphDevice Device; // no Open: InitGraph fails
    BindDevice(Device);
    int Driver = 0, Mode = 0;
    InitGraph(Driver, Mode, "");
    Line(0, 0, 1, 1);
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test run. The text is
// a regular expression matched against stderr, hence the escaped parentheses.
TEST(GraphDeathTest, DrawingWithoutGraphicsEndsWithTheErrorLine) {
    EXPECT_EXIT(DrawWithoutGraphics(), ::testing::ExitedWithCode(1),
                "Graphics error: Graphics not initialized \\(use InitGraph\\)");
}

} // namespace
