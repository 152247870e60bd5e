#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

// The grey square is ScaleY(6) + 1 rows high, the image 7: on a short screen its last rows are
// black.
void MakeMarkerSprite() {
    SetFillStyle(SolidFill, Black);
    Bar(0, 0, 6, 6);
    SetFillStyle(SolidFill, DarkGray);
    Bar(0, ScaleY(0), 6, ScaleY(6));
    SetFillStyle(SolidFill, Cyan);
    SetColor(Cyan);
    PieSlice(3, 3, 0, 360, 3);
    MarkerSprite.assign(static_cast<std::size_t>(ImageSize(0, 0, 6, 6)), 0);
    GetImage(0, 0, 6, 6, MarkerSprite.data());
}

void MakeCornerCursorSprite() {
    SetFillStyle(SolidFill, Black);
    Bar(0, 0, 10, 10);
    SetColor(White);
    SetLineStyle(SolidLn, 1, NormWidth);
    Line(0, 5, 3, 5);
    Line(7, 5, 10, 5);
    Line(5, 0, 5, 3);
    Line(5, 7, 5, 10);
    CornerCursorSprite.assign(static_cast<std::size_t>(ImageSize(0, 0, 10, 10)), 0);
    GetImage(0, 0, 10, 10, CornerCursorSprite.data());
}

// The 3 comes off the design y before scaling, so the image is centred on B on a 480-line screen.
void PutMarker(double X, double Y) {
    PutImage(ToScreen(X) - 3, ScaleY(ToScreen(Y) - 3), MarkerSprite, XorPut);
}

void MoveMarker() {
    PutMarker(MarkerX, MarkerY);
    PutMarker(X1, Y1);
    MarkerX = X1;
    MarkerY = Y1;
}
