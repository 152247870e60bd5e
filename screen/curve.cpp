#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"

void TraceCurve(double TFrom, double TTo, RealFunction FX, RealFunction FY, int Colour) {
    SetColor(Colour);
    SetLineStyle(SolidLn, 255, ThickWidth);
    const double Step = (TTo - TFrom) / 199;
    double T = TFrom;
    int Px = ToScreen(FX(T));
    int Py = ScaleY(ToScreen(FY(T)));
    PutPixel(Px, Py, Colour);
    // The first point once more, for MoveTo: FX and FY run 201 times each, and being pure they give
    // the same pixel again.
    Px = ToScreen(FX(T));
    Py = ScaleY(ToScreen(FY(T)));
    MoveTo(Px, Py);
    T += Step;
    for (int k = 0; k < 199; ++k) {
        Px = ToScreen(FX(T));
        Py = ScaleY(ToScreen(FY(T)));
        LineTo(Px, Py);
        T += Step;
    }
    SetLineStyle(SolidLn, 255, NormWidth);
}

void DrawChord(int Colour) {
    SetColor(Colour);
    SetLineStyle(SolidLn, 255, ThickWidth);
    Line(ToScreen(0), ScaleY(ToScreen(0)), ToScreen(X1), ScaleY(ToScreen(Y1)));
    SetLineStyle(SolidLn, 255, NormWidth);
}
