#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "physics/physics.h"
#include "physics/stable.h"

namespace {

// A bracket of a search sequence: the one tried last, which the sequence then moves on.
struct Bracket {
    double Low, High;
};

// Halving sequence [L/2, L] from Tried: the root, or nothing once the lower end is down to
// HalvingFloor.
std::optional<double> RunHalving(RealFunction F, Bracket& Tried) {
    for (;;) {
        if (std::optional<double> Root = FindRoot(0, Tried.Low, Tried.High, F)) return Root;
        if (Tried.Low <= HalvingFloor) return std::nullopt;
        Tried = {Tried.Low / 2, Tried.Low};
    }
}

// Rising sequence [H, (H + Limit)/2] from Tried: the root, or nothing once the upper end is within
// RisingMargin of Limit.
std::optional<double> RunRising(double Limit, RealFunction F, Bracket& Tried) {
    for (;;) {
        if (std::optional<double> Root = FindRoot(0, Tried.Low, Tried.High, F)) return Root;
        if (Limit - Tried.High <= RisingMargin) return std::nullopt;
        Tried = {Tried.High, (Tried.High + Limit) / 2};
    }
}

// Span from A at Theta to B on Branch, less X: SpanEquation without its factor 1 - cos Theta,
// which underflows for the tiny angles searched near the cusp.
double SpanResidual(const CycloidEnds& Ends, double Theta, ArchBranch Branch) {
    double R = Ends.H / OneMinusCos(Theta);
    return R * (ThetaMinusSin(EndParameter(Ends, Theta, Branch)) - ThetaMinusSin(Theta)) - Ends.X;
}

// A at the cusp: only ThetaEnd is sought.
void SolveFromRest(const CycloidEnds& Ends) {
    CycloidShiftX = 0;
    ThetaStart = 0;
    if (Ends.Y == 0) {
        ThetaEnd = 2 * Pi;
        CycloidRadius = Ends.X / 2 / Pi;
        return;
    }
    const auto Ratio = [&Ends](double Theta) { return RatioEquation(Ends, Theta); };
    if (Ends.X / Ends.Y <= Pi / 2) {
        Bracket Tried{Pi / 2, Pi};
        // Past the last bracket B is all but straight below A, where the ratio tends to theta/3.
        ThetaEnd = RunHalving(Ratio, Tried).value_or(std::max(3 * Ends.X / Ends.Y, AngleFloor));
    } else {
        Bracket Tried{Pi, 3 * Pi / 2};
        if (std::optional<double> Root = RunRising(2 * Pi, Ratio, Tried)) {
            ThetaEnd = *Root;
        } else {
            // B all but level with A at the far cusp: the ratio tends to 4 pi / (2 pi - theta)^2,
            // and the arch to the full one of span X.
            ThetaEnd = 2 * Pi - std::sqrt(4 * Pi * Ends.Y / Ends.X);
            CycloidRadius = Ends.X / 2 / Pi;
            return;
        }
    }
    CycloidRadius = Ends.Y / OneMinusCos(ThetaEnd);
}

// Sets the radius and shift that put A at ThetaStart on the cusp level SpeedHeight above it. An arc
// shorter than the spacing of doubles at ThetaStart (B within about 1e-16 SpeedHeight of A) is
// widened to one step, so that ThetaStart < ThetaEnd.
void PlaceStart() {
    ThetaEnd = std::max(ThetaEnd, std::nextafter(ThetaStart, 2 * Pi));
    CycloidRadius = SpeedHeight / OneMinusCos(ThetaStart);
    CycloidShiftX = -CycloidRadius * ThetaMinusSin(ThetaStart);
}

// ThetaStart below the last bracket, found on a log scale of the angle down to AngleFloor and then
// on the angle itself within CuspWindow of it; nothing when even that is too large, and A is then
// as good as at the cusp. Sets Branch to the branch B lies on.
std::optional<double> SolveNearCusp(const CycloidEnds& Ends, double Smallest, ArchBranch& Branch) {
    if (Smallest <= AngleFloor) return std::nullopt;
    Branch = FallingBranch;
    // Spans on the falling branch still above X at Smallest: the root lies on it further down.
    if (SpanResidual(Ends, Smallest, Branch) < 0) Branch = RisingBranch;
    const auto Residual = [&Ends, Branch](double Theta) {
        return SpanResidual(Ends, Theta, Branch);
    };
    const std::optional<double> s =
        FindRoot(0, std::log(AngleFloor), std::log(Smallest),
                 [&Residual](double LogTheta) { return Residual(std::exp(LogTheta)); });
    if (!s) return std::nullopt;
    const double Theta = std::exp(*s);
    return FindRoot(0, std::max(AngleFloor, Theta * (1 - CuspWindow)),
                    std::min(Smallest, Theta * (1 + CuspWindow)), Residual)
        .value_or(Theta);
}

// B lower than A and a speed at A.
void SolveUnequalHeights(const CycloidEnds& Ends) {
    ArchBranch Branch = FallingBranch;
    const auto Span = [&Ends, &Branch](double Theta) { return SpanEquation(Ends, Theta, Branch); };
    // ThetaStart that puts B at the lowest point: tan^2(ThetaMax/2) = H / Y.
    double ThetaMax = 2 * std::atan(std::sqrt(Ends.H / Ends.Y));
    Bracket Tried{ThetaMax / 2, ThetaMax};
    std::optional<double> Root = RunHalving(Span, Tried);
    if (Tried.Low <= HalvingFloor) {
        // The falling branch ran down to its last bracket: the root may lie on the rising one.
        const double Smallest = Tried.Low;
        Tried = {ThetaMax / 2, ThetaMax};
        Branch = RisingBranch;
        if (std::optional<double> Rising = RunHalving(Span, Tried)) {
            Root = Rising;
        } else if (Root) {
            // The root came from the first search: B lies on the falling branch.
            Branch = FallingBranch;
        } else {
            Root = SolveNearCusp(Ends, Smallest, Branch);
            if (!Root) {
                SolveFromRest(Ends);
                return;
            }
        }
    }
    ThetaStart = *Root;
    ThetaEnd = EndParameter(Ends, ThetaStart, Branch);
    PlaceStart();
}

// B level with A and a speed at A: the arc is symmetric about the lowest point.
void SolveLevel(const CycloidEnds& Ends) {
    const auto Span = [&Ends](double Theta) { return SpanEquation(Ends, Theta, LevelBranch); };
    Bracket Tried{Pi / 4, Pi / 2};
    std::optional<double> Root = RunHalving(Span, Tried);
    if (Tried.Low <= HalvingFloor) {
        Tried = {Pi / 2, (Pi / 2 + Pi) / 2};
        if (std::optional<double> Rising = RunRising(Pi, Span, Tried)) Root = Rising;
    }
    if (Root) {
        ThetaStart = *Root;
    } else if (Ends.X > Ends.H * (Pi + 2)) {
        // A all but at the cusp: the span tends to 4 pi H / ThetaStart^2.
        ThetaStart = std::sqrt(4 * Pi * Ends.H / Ends.X);
        if (ThetaStart < AngleFloor) {
            SolveFromRest(Ends);
            return;
        }
    } else {
        // A and B all but at the lowest point: the span tends to 2 H (pi - theta).
        ThetaStart = Pi - std::max(Ends.X / (2 * Ends.H), ArcResolution);
    }
    ThetaEnd = 2 * Pi - ThetaStart;
    PlaceStart();
}

} // namespace

void SolveCycloid() {
    SpeedHeight = V0 * V0 / 2 / Gravity;
    // A speed too small to lift the cusp measurably off A (a subnormal height) counts as none.
    if (SpeedHeight < DBL_MIN) SpeedHeight = 0;
    const CycloidEnds Ends{std::max(X1, 0.0), std::max(Y1, 0.0), SpeedHeight};
    if (Ends.X == 0) return;
    if (Ends.H == 0) {
        SolveFromRest(Ends);
    } else if (Ends.Y != 0) {
        SolveUnequalHeights(Ends);
    } else {
        SolveLevel(Ends);
    }
}
