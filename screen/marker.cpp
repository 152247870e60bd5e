#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

double MarkerX = 0;
double MarkerY = 0;
std::vector<std::uint8_t> MarkerSprite;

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
