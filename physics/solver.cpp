#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "physics/physics.h"
#include "physics/stable.h"

namespace {

// The search under way: the arch branch SpanOnBranch and SpanResidual take, and the bracket tried.
ArchBranch Branch = FallingBranch;
double BracketLow = 0;
double BracketHigh = 0;

double SpanOnBranch(double Theta) {
    return SpanEquation(Theta, Branch);
}

// The equation and window of a refinement pass: Magnified(t) = RefinedF(WindowLow + WindowWidth t).
RealFunction RefinedF = nullptr;
double WindowLow = 0;
double WindowWidth = 0;

double Magnified(double t) {
    return RefinedF(WindowLow + WindowWidth * t);
}

// Root, known to within Reach inside [Low, High], narrowed to full precision by further FindRoot
// passes, each over the window the previous one left magnified to [0, 1].
void Refine(RealFunction F, double Low, double High, double Reach, double& Root) {
    RefinedF = F;
    while (Reach > DBL_EPSILON * std::fabs(Root)) {
        WindowLow = std::max(Low, Root - Reach);
        WindowWidth = std::min(High, Root + Reach) - WindowLow;
        // No sign change left in the window: Root is already as close as F can tell.
        if (WindowWidth <= 0) return;
        std::optional<double> t = FindRoot(0, 0, 1, Magnified);
        if (!t) return;
        Root = WindowLow + WindowWidth * *t;
        Reach = WindowWidth * RootTolerance;
    }
}

// Halving sequence [L/2, L] from the current bracket; false when it gives up without a root.
bool RunHalving(RealFunction F, double& Sought) {
    for (;;) {
        if (std::optional<double> Root = FindRoot(0, BracketLow, BracketHigh, F)) {
            Sought = *Root;
            Refine(F, BracketLow, BracketHigh, RootTolerance, Sought);
            return true;
        }
        if (BracketLow <= RootTolerance) return false;
        BracketHigh = BracketLow;
        BracketLow = BracketLow / 2;
    }
}

// Rising sequence [H, (H + Limit)/2] from the current bracket; false when it gives up.
bool RunRising(double Limit, RealFunction F, double& Sought) {
    for (;;) {
        if (std::optional<double> Root = FindRoot(0, BracketLow, BracketHigh, F)) {
            Sought = *Root;
            Refine(F, BracketLow, BracketHigh, RootTolerance, Sought);
            return true;
        }
        if (Limit - BracketHigh <= RootTolerance) return false;
        BracketLow = BracketHigh;
        BracketHigh = (BracketHigh + Limit) / 2;
    }
}

// Span from A at Theta to B, less X1: SpanEquation without its factor 1 - cos Theta, which
// underflows for the tiny angles searched near the cusp.
double SpanResidual(double Theta) {
    double R = SpeedHeight / OneMinusCos(Theta);
    return R * (ThetaMinusSin(EndParameter(Theta, Branch)) - ThetaMinusSin(Theta)) - X1;
}

double LogSpanResidual(double s) {
    return SpanResidual(std::exp(s));
}

// A at the cusp: only ThetaEnd is sought.
void SolveFromRest() {
    CycloidShiftX = 0;
    ThetaStart = 0;
    if (Y1 == 0) {
        ThetaEnd = 2 * Pi;
        CycloidRadius = X1 / 2 / Pi;
        return;
    }
    if (X1 / Y1 <= Pi / 2) {
        BracketLow = Pi / 2;
        BracketHigh = Pi;
        // Past the last bracket B is all but straight below A, where the ratio tends to theta/3.
        if (!RunHalving(RatioEquation, ThetaEnd)) ThetaEnd = std::max(3 * X1 / Y1, AngleFloor);
    } else {
        BracketLow = Pi;
        BracketHigh = 3 * Pi / 2;
        if (!RunRising(2 * Pi, RatioEquation, ThetaEnd)) {
            // B all but level with A at the far cusp: the ratio tends to 4 pi / (2 pi - theta)^2,
            // and the arch to the full one of span X1.
            ThetaEnd = 2 * Pi - std::sqrt(4 * Pi * Y1 / X1);
            CycloidRadius = X1 / 2 / Pi;
            return;
        }
    }
    CycloidRadius = Y1 / OneMinusCos(ThetaEnd);
}

// Sets the radius and shift that put A at ThetaStart on the cusp level SpeedHeight above it. An arc
// shorter than the spacing of doubles at ThetaStart (B within about 1e-16 SpeedHeight of A) is
// widened to one step, so that ThetaStart < ThetaEnd.
void PlaceStart() {
    ThetaEnd = std::max(ThetaEnd, std::nextafter(ThetaStart, 2 * Pi));
    CycloidRadius = SpeedHeight / OneMinusCos(ThetaStart);
    CycloidShiftX = -CycloidRadius * ThetaMinusSin(ThetaStart);
}

// ThetaStart below the last bracket, found on a log scale of the angle down to AngleFloor; false
// when even that is too large, and A is then as good as at the cusp.
bool SolveNearCusp(double Smallest) {
    if (Smallest <= AngleFloor) return false;
    Branch = FallingBranch;
    // Spans on the falling branch still above X1 at Smallest: the root lies on it further down.
    if (SpanResidual(Smallest) < 0) Branch = RisingBranch;
    std::optional<double> s =
        FindRoot(0, std::log(AngleFloor), std::log(Smallest), LogSpanResidual);
    if (!s) return false;
    ThetaStart = std::exp(*s);
    // The log-scale tolerance is relative: within a factor e^RootTolerance of the root.
    Refine(SpanResidual, AngleFloor, Smallest, 2 * RootTolerance * ThetaStart, ThetaStart);
    return true;
}

// B lower than A and a speed at A.
void SolveUnequalHeights() {
    Branch = FallingBranch;
    // ThetaStart that puts B at the lowest point: tan^2(ThetaMax/2) = SpeedHeight / Y1.
    double ThetaMax = 2 * std::atan(std::sqrt(SpeedHeight / Y1));
    BracketHigh = ThetaMax;
    BracketLow = ThetaMax / 2;
    bool Found = RunHalving(SpanOnBranch, ThetaStart);
    if (BracketLow <= RootTolerance) {
        double Smallest = BracketLow;
        BracketHigh = ThetaMax;
        BracketLow = ThetaMax / 2;
        Branch = RisingBranch;
        if (RunHalving(SpanOnBranch, ThetaStart)) {
            Found = true;
        } else if (Found) {
            // The root came from the first search: B lies on the falling branch.
            Branch = FallingBranch;
        } else if (!SolveNearCusp(Smallest)) {
            SolveFromRest();
            return;
        }
    }
    ThetaEnd = EndParameter(ThetaStart, Branch);
    PlaceStart();
}

// B level with A and a speed at A: the arc is symmetric about the lowest point.
void SolveLevel() {
    Branch = LevelBranch;
    BracketHigh = Pi / 2;
    BracketLow = Pi / 4;
    bool Found = RunHalving(SpanOnBranch, ThetaStart);
    if (BracketLow <= RootTolerance) {
        BracketLow = Pi / 2;
        BracketHigh = (Pi / 2 + Pi) / 2;
        Found = RunRising(Pi, SpanOnBranch, ThetaStart) || Found;
    }
    if (!Found) {
        if (X1 > SpeedHeight * (Pi + 2)) {
            // A all but at the cusp: the span tends to 4 pi SpeedHeight / ThetaStart^2.
            ThetaStart = std::sqrt(4 * Pi * SpeedHeight / X1);
            if (ThetaStart < AngleFloor) {
                SolveFromRest();
                return;
            }
        } else {
            // A and B all but at the lowest point: the span tends to 2 SpeedHeight (pi - theta).
            ThetaStart = Pi - std::max(X1 / (2 * SpeedHeight), ArcResolution);
        }
    }
    ThetaEnd = 2 * Pi - ThetaStart;
    PlaceStart();
}

} // namespace

void SolveCycloid() {
    SpeedHeight = V0 * V0 / 2 / 9.81;
    // A speed too small to lift the cusp measurably off A (a subnormal height) counts as none.
    if (SpeedHeight < DBL_MIN) SpeedHeight = 0;
    if (X1 < 0) X1 = 0;
    if (Y1 < 0) Y1 = 0;
    if (X1 == 0) return;
    if (SpeedHeight == 0) {
        SolveFromRest();
    } else if (Y1 != 0) {
        SolveUnequalHeights();
    } else {
        SolveLevel();
    }
}
