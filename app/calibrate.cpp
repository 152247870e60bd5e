#include "app/app.h"

#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/ui.h"

// Draws a solid bar from the top-left corner and captures (0, 0)-(Right, Bottom) into Image.
static void CaptureCorner(int Right, int Bottom, std::vector<std::uint8_t>& Image) {
    Image.resize(static_cast<std::size_t>(ImageSize(0, 0, Right, Bottom)));
    GetImage(0, 0, Right, Bottom, Image.data());
}

void MakeSprites() {
    SetFillStyle(SolidFill, DarkGray);
    Bar(0, ScaleY(0), 6, ScaleY(6));
    SetFillStyle(SolidFill, Cyan);
    SetColor(Cyan);
    PieSlice(3, 3, 0, 360, 3);
    CaptureCorner(6, 6, MarkerSprite);

    SetFillStyle(SolidFill, LightRed);
    Bar(0, ScaleY(0), 139, ScaleY(12));
    CaptureCorner(139, ScaleY(12), FieldHighlight);

    SetFillStyle(SolidFill, LightRed);
    Bar(0, ScaleY(0), 7, ScaleY(12));
    CaptureCorner(7, ScaleY(12), CursorSprite);
}

void CalibrateSpeed() {}
