#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <vector>

#include "physics/friction.h"
#include "physics/stable.h"
#include "physics/tolerances.h"

namespace {

// Gauss-Legendre nodes and weights of 8 points on [-1, 1], by symmetric pairs.
constexpr double GaussNodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                  0.9602898564975363};
constexpr double GaussWeights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                    0.1012285362903763};

// The rates of a curve's x, y and time in its parameter.
using Rates = std::array<double, 3>;

// A curve's rates with the context they need, called through one pointer: the one integrator
// serves every curve.
struct RateFunction {
    Rates (*Call)(const void* Context, double P);
    const void* Context;
    Rates operator()(double P) const { return Call(Context, P); }
};

template <typename Curve> RateFunction RatesOf(const Curve& Of) {
    return {[](const void* Context, double P) { return (*static_cast<const Curve*>(Context))(P); },
            &Of};
}

Rates Gauss(double From, double To, RateFunction Rate) {
    const double Half = (To - From) / 2, Middle = (From + To) / 2;
    Rates Sum{0, 0, 0};
    for (int I = 0; I < 4; ++I)
        for (double Side : {-1.0, 1.0}) {
            const Rates R = Rate(Middle + Side * Half * GaussNodes[I]);
            for (std::size_t J = 0; J < 3; ++J) Sum[J] += GaussWeights[I] * R[J];
        }
    for (double& S : Sum) S *= Half;
    return Sum;
}

struct Panel {
    double From, To;
    Rates Part;
};

// Adaptive Gauss-Legendre by halving, by the rule of tolerances.h: a panel is accepted when its
// halves agree with it within the tolerance of Scale, the sizes of the whole integrals (the
// length's for x and y, the time's for t), and joins Panels, in order.
void Integrate(double From, double To, const Rates& Whole, const Rates& Scale, RateFunction Rate,
               int Depth, std::vector<Panel>& Panels) {
    const double Middle = (From + To) / 2;
    const Rates Left = Gauss(From, Middle, Rate), Right = Gauss(Middle, To, Rate);
    bool Fine = Depth >= FrictionPanelDepth ||
                Panels.size() >= static_cast<std::size_t>(FrictionPanelLimit);
    if (!Fine) {
        Fine = true;
        for (std::size_t J = 0; J < 3; ++J)
            Fine = Fine && std::fabs(Left[J] + Right[J] - Whole[J]) <=
                               FrictionQuadratureTolerance * Scale[J];
    }
    if (Fine) {
        Panels.push_back({From, To, {Left[0] + Right[0], Left[1] + Right[1], Left[2] + Right[2]}});
        return;
    }
    Integrate(From, Middle, Left, Scale, Rate, Depth + 1, Panels);
    Integrate(Middle, To, Right, Scale, Rate, Depth + 1, Panels);
}

// The panels over [From, To], split at Split, where the rates may peak; the sizes they are
// measured against come from one Gauss rule on each side. Whole: their sums.
std::vector<Panel> IntegrateSplit(double From, double Split, double To, RateFunction Rate,
                                  Rates& Whole) {
    const std::array<double, 3> Ends{From, Split, To};
    Rates Parts[2], Rough{0, 0, 0};
    for (std::size_t I = 0; I < 2; ++I) {
        Parts[I] = Ends[I + 1] > Ends[I] ? Gauss(Ends[I], Ends[I + 1], Rate) : Rates{0, 0, 0};
        for (std::size_t J = 0; J < 3; ++J) Rough[J] += std::fabs(Parts[I][J]);
    }
    const double Length = Rough[0] + Rough[1];
    std::vector<Panel> Panels;
    for (std::size_t I = 0; I < 2; ++I)
        if (Ends[I + 1] > Ends[I])
            Integrate(Ends[I], Ends[I + 1], Parts[I], {Length, Length, Rough[2]}, Rate, 0, Panels);
    Whole = {0, 0, 0};
    for (const Panel& Each : Panels)
        for (std::size_t J = 0; J < 3; ++J) Whole[J] += Each.Part[J];
    return Panels;
}

// A curve's table from A: each panel accepted cut into pieces of at most 1/FrictionTablePieces of
// the whole time and length, each piece integrated on its own. Scale multiplies x and y, TimeScale
// the time; Speed gives the speed at a parameter.
void Tabulate(double From, double Split, double To, RateFunction Rate, RealFunction Speed,
              double Scale, double TimeScale, std::vector<FrictionPoint>& Points) {
    Rates Whole{};
    const std::vector<Panel> Panels = IntegrateSplit(From, Split, To, Rate, Whole);
    const double Length = Whole[0] + std::fabs(Whole[1]);
    Points.assign(1, FrictionPoint{From, 0, 0, 0, Speed(From)});
    for (const Panel& Each : Panels) {
        const double Share =
            std::max(Each.Part[2] / Whole[2], (Each.Part[0] + std::fabs(Each.Part[1])) / Length);
        const int Pieces = std::max(1, static_cast<int>(std::ceil(Share * FrictionTablePieces)));
        for (int I = 0; I < Pieces; ++I) {
            const double A = Each.From + (Each.To - Each.From) * I / Pieces;
            const double B =
                I + 1 == Pieces ? Each.To : Each.From + (Each.To - Each.From) * (I + 1) / Pieces;
            const Rates Piece = Pieces == 1 ? Each.Part : Gauss(A, B, Rate);
            const FrictionPoint& Last = Points.back();
            Points.push_back({B, Last.X + Scale * Piece[0], Last.Y + Scale * Piece[1],
                              Last.T + TimeScale * Piece[2], Speed(B)});
        }
    }
}

// A place on a table's curve: from the point at or before parameter P on, by one Gauss rule, so
// that where the table's points fall moves it only by rounding.
PathState TablePlace(const std::vector<FrictionPoint>& Points, RateFunction Rate, double Scale,
                     RealFunction Speed, double P) {
    if (Points.empty()) return {0, 0, 0};
    const auto After = std::upper_bound(
        Points.begin() + 1, Points.end() - 1, P,
        [](double At, const FrictionPoint& Point) { return At < Point.Parameter; });
    const FrictionPoint& From = *(After - 1);
    const Rates Way = Gauss(From.Parameter, std::clamp(P, From.Parameter, After->Parameter), Rate);
    return {From.X + Scale * Way[0], From.Y + Scale * Way[1], Speed(P)};
}

// The place and speed at time T on a table: the parameter of T found by Newton's steps from the
// point before it, held at the last point after it.
PathState TableMotion(const std::vector<FrictionPoint>& Points, RateFunction Rate, double Scale,
                      double TimeScale, RealFunction Speed, double T) {
    if (Points.empty()) return {0, 0, 0};
    if (!(T > 0)) return {Points.front().X, Points.front().Y, Points.front().Speed};
    const auto After =
        std::upper_bound(Points.begin(), Points.end(), T,
                         [](double Time, const FrictionPoint& Point) { return Time < Point.T; });
    if (After == Points.end()) return {Points.back().X, Points.back().Y, Points.back().Speed};
    const FrictionPoint& From = *(After - 1);
    const double Low = From.Parameter, High = After->Parameter;
    double P = Low + (High - Low) * (T - From.T) / (After->T - From.T);
    for (int Step = 0; Step < FrictionNewtonSteps; ++Step) {
        const double Rate2 = TimeScale * Rate(P)[2];
        if (!(Rate2 > 0)) break;
        P = std::clamp(P - (From.T + TimeScale * Gauss(Low, P, Rate)[2] - T) / Rate2, Low, High);
    }
    const Rates Way = Gauss(Low, P, Rate);
    return {From.X + Scale * Way[0], From.Y + Scale * Way[1], Speed(P)};
}

double FreeFallTime() {
    return std::sqrt(2 * Y1 / Gravity);
}

// e^(-x) - 1 + x, also for small x.
double ExpCurve(double x) {
    if (std::fabs(x) >= SeriesLimit) return std::exp(-x) - 1 + x;
    double Sum = 0, Term = x * x / 2;
    for (int K = 3; std::fabs(Term) > DBL_EPSILON * std::fabs(Sum) / 4; ++K) {
        Sum += Term;
        Term *= -x / K;
    }
    return Sum;
}

// The speed squared on the cycloid x = R (t - sin t), y = R (1 - cos t) from rest at its cusp,
// 2 g R N(t) / (1 + mu^2): the energy identity integrated in closed form, each term of N of order
// t^2 so that none cancels at the cusp; negative beyond where the body stops.
double CycloidEnergy(double Theta) {
    const double Mu = Friction;
    const double N = -2 * Mu * ThetaMinusSin(Theta) + (1 - Mu * Mu) * OneMinusCos(Theta) +
                     2 * ExpCurve(Mu * Theta);
    return 2 * Gravity * CycloidRadius * N / (1 + Mu * Mu);
}

double CycloidSpeedSquared(double Theta) {
    return std::max(CycloidEnergy(Theta), 0.0);
}

// The cycloid from its cusp to End by q in [0, 1], Theta = End q (2 - q): the rates stay finite
// where the body comes to rest at End (v^2 falls linearly there).
struct CycloidWay {
    double End;
    double Theta(double Q) const { return End * Q * (2 - Q); }
    Rates operator()(double Q) const {
        const double T = Theta(Q), Stretch = 2 * End * (1 - Q);
        const double Way = 2 * CycloidRadius * std::sin(T / 2) * Stretch;
        return {CycloidRadius * OneMinusCos(T) * Stretch, CycloidRadius * std::sin(T) * Stretch,
                Way / std::sqrt(CycloidSpeedSquared(T))};
    }
};

double CycloidWaySpeed(double Q) {
    return std::sqrt(CycloidSpeedSquared(CycloidWay{FrictionCycloidEnd}.Theta(Q)));
}

void SolveFrictionCycloid() {
    // Once the slope is below the friction angle, at Theta = 2 atan(1 / mu), the body only slows:
    // B is reached when v^2 > 0 there, else the body stops where v^2 = 0 on the way.
    FrictionCycloidNever = !(CycloidEnergy(ThetaEnd) > 0);
    const double Slowing = std::min(2 * std::atan(1 / Friction), ThetaEnd);
    const double End = FrictionCycloidNever
                           ? FindRoot(0, Slowing, ThetaEnd, CycloidEnergy).value_or(ThetaEnd)
                           : ThetaEnd;
    FrictionCycloidEnd = End;
    const CycloidWay Way{End};
    const double Lowest = End > Pi ? 1 - std::sqrt(1 - Pi / End) : 1;
    Tabulate(0, Lowest, 1, RatesOf(Way), CycloidWaySpeed, 1, 1, FrictionCycloidPoints);
    FrictionCycloidPoints.back().X = CycloidX(End);
    FrictionCycloidPoints.back().Y = CycloidY(End);
    if (FrictionCycloidNever) FrictionCycloidPoints.back().Speed = 0;
    FrictionCycloidTime = FrictionCycloidNever ? 0 : FrictionCycloidPoints.back().T;
}

// The fastest curve by its tangent's turn u from straight down at A (alpha = pi/2 - u) to the
// whole turn Turn at B: k = KLeast + 2 sin(beta) sin^2(u - Turn/2), m = 2 cos(alpha_B) cos(beta) -
// k, with KLeast = 2 sin(Turn/2) cos(Turn/2 + beta) the least k, at half the turn, which tends to 0
// as B nears the limit. Its parameter is Psi with tan(u - Turn/2) = r tan(Psi), r^2 = KLeast /
// (KLeast + 2 sin beta): then k = KLeast / Q and du/dPsi = r / Q, Q = cos^2 Psi + r^2 sin^2 Psi,
// so that the peak of 1/k^3 about half the turn is as wide in Psi as the rest of the curve. Its
// rates are those of x, y and t with C^2/g and C/g taken out.
struct FastestCurve {
    double Turn, KLeast, MSum, R, Edge;
    explicit FastestCurve(double Whole) : Turn(Whole) {
        const double Beta = std::atan(Friction);
        KLeast = 2 * std::sin(Turn / 2) * std::cos(Turn / 2 + Beta);
        MSum = 2 * std::sin(Turn) * std::cos(Beta);
        R = std::sqrt(KLeast / (KLeast + 2 * std::sin(Beta)));
        Edge = std::atan2(std::tan(Turn / 2), R);
    }
    double U(double Psi) const { return Turn / 2 + std::atan2(R * std::sin(Psi), std::cos(Psi)); }
    double Q(double Psi) const {
        const double C = std::cos(Psi), S = std::sin(Psi);
        return C * C + R * R * S * S;
    }
    // cos(alpha) / k, the speed over C.
    double Speed(double Psi) const { return std::sin(U(Psi)) * Q(Psi) / KLeast; }
    Rates operator()(double Psi) const {
        const double u = U(Psi), Cos = std::sin(u), Sin = std::cos(u), q = Q(Psi);
        const double m = MSum - KLeast / q;
        const double Time = m * R * q / (KLeast * KLeast), Way = Cos * Time * q / KLeast;
        return {Cos * Way, Sin * Way, Time};
    }
};

// The chord's angle from the vertical at B of the curve that turns by Turn.
double EndDirection(double Turn) {
    if (Turn <= 0) return 0;
    const FastestCurve Curve(Turn);
    Rates Whole{};
    IntegrateSplit(-Curve.Edge, 0, Curve.Edge, RatesOf(Curve), Whole);
    return std::atan2(Whole[0], Whole[1]);
}

// The fastest curve's speed at Psi, for the problem solved.
double CurveSpeed(double Psi) {
    return FrictionScale * FastestCurve(FrictionTurn).Speed(Psi);
}

void SolveFastestCurve() {
    FrictionCurvePoints.clear();
    FrictionCurveNever = true;
    FrictionCurveTime = 0;
    if (!FrictionReachable) return;
    const double Limit = Pi - 2 * std::atan(Friction);
    const std::optional<double> Turn =
        FindRoot(std::atan2(X1, Y1), 0, Limit * (1 - FrictionLimitMargin), EndDirection);
    if (!Turn) return;
    const FastestCurve Curve(*Turn);
    Rates Whole{};
    IntegrateSplit(-Curve.Edge, 0, Curve.Edge, RatesOf(Curve), Whole);
    const double Scale = X1 / Whole[0];
    FrictionTurn = *Turn;
    FrictionScale = std::sqrt(Gravity * Scale);
    FrictionAlphaB = Pi / 2 - *Turn;
    Tabulate(-Curve.Edge, 0, Curve.Edge, RatesOf(Curve), CurveSpeed, Scale, FrictionScale / Gravity,
             FrictionCurvePoints);
    FrictionCurvePoints.back().X = X1;
    FrictionCurvePoints.back().Y = Y1;
    FrictionCurveTime = FrictionCurvePoints.back().T;
    FrictionCurveNever = !std::isfinite(FrictionCurveTime);
}

// One segment from rest or speed Start over Length at constant acceleration A: the speed at its end
// squared, and the time, or nothing when the body stops on it.
std::optional<double> SegmentTime(double Start, double Length, double A, double& End) {
    const double Squared = Start * Start + 2 * A * Length;
    if (Squared < 0 || Start + Squared == 0) return std::nullopt;
    End = std::sqrt(Squared);
    return 2 * Length / (Start + End);
}

// Along a segment: the acceleration g (sin alpha - mu cos alpha).
double SlopeAcceleration(PathPoint From, PathPoint To, double Mu) {
    const double Length = std::hypot(To.X - From.X, To.Y - From.Y);
    return Gravity * ((To.Y - From.Y) - Mu * std::fabs(To.X - From.X)) / Length;
}

// The turn between the segments into and out of a corner.
double CornerTurn(PathPoint Before, PathPoint At, PathPoint After) {
    const double Ax = At.X - Before.X, Ay = At.Y - Before.Y, Bx = After.X - At.X,
                 By = After.Y - At.Y;
    return std::fabs(std::atan2(Ax * By - Ay * Bx, Ax * Bx + Ay * By));
}

// The body on a polyline under friction at time T, held where it stops or at the end; Ends is
// when it stops or arrives.
PathState PolylineMotion(const PathPoint* Points, int Count, double Mu, double T, double& Ends) {
    double Speed = 0, Clock = 0;
    for (int I = 0; I + 1 < Count; ++I) {
        const PathPoint From = Points[I], To = Points[I + 1];
        const double Length = std::hypot(To.X - From.X, To.Y - From.Y);
        if (Length == 0) continue;
        if (I > 0) Speed *= std::exp(-Mu * CornerTurn(Points[I - 1], From, To));
        const double A = SlopeAcceleration(From, To, Mu);
        double End = 0;
        const std::optional<double> Takes = SegmentTime(Speed, Length, A, End);
        // Where it stops: v^2 = 0 at Speed^2 / (-2 A) along the segment.
        const double Stop = Takes ? Length : (A < 0 ? Speed * Speed / (-2 * A) : 0);
        const double Lasts = Takes ? *Takes : (A < 0 ? -Speed / A : 0);
        if (T < Clock + Lasts) {
            Ends = HUGE_VAL;
            const double Tau = T - Clock, Way = std::min(Stop, Speed * Tau + A * Tau * Tau / 2);
            const double Share = Way / Length;
            return {From.X + Share * (To.X - From.X), From.Y + Share * (To.Y - From.Y),
                    std::max(0.0, Speed + A * Tau)};
        }
        Clock += Lasts;
        Ends = Clock;
        if (!Takes) {
            const double Share = Stop / Length;
            return {From.X + Share * (To.X - From.X), From.Y + Share * (To.Y - From.Y), 0};
        }
        Speed = End;
    }
    return {Points[Count - 1].X, Points[Count - 1].Y, Speed};
}

std::array<PathPoint, 3> BrokenLinePoints(double Depth) {
    return {PathPoint{0, 0}, PathPoint{X1 / 2, Depth}, PathPoint{X1, Y1}};
}

double BrokenLineFrictionTime(double Depth) {
    const std::array<PathPoint, 3> Points = BrokenLinePoints(Depth);
    return FrictionPolylineTime(Points.data(), 3, Friction).value_or(HUGE_VAL);
}

} // namespace

std::optional<double> FrictionPolylineTime(const PathPoint* Points, int Count, double Mu) {
    double Speed = 0, Time = 0;
    for (int I = 0; I + 1 < Count; ++I) {
        const PathPoint From = Points[I], To = Points[I + 1];
        const double Length = std::hypot(To.X - From.X, To.Y - From.Y);
        if (Length == 0) continue;
        if (I > 0) Speed *= std::exp(-Mu * CornerTurn(Points[I - 1], From, To));
        double End = 0;
        const std::optional<double> Takes =
            SegmentTime(Speed, Length, SlopeAcceleration(From, To, Mu), End);
        if (!Takes) return std::nullopt;
        Time += *Takes;
        Speed = End;
    }
    return Time;
}

void SolveFriction() {
    FrictionReachable = X1 == 0 ? Y1 > 0 : Y1 > Friction * X1;
    FrictionAlphaB = Pi / 2;
    FrictionScale = 0;
    // Out of reach the broken line shown is the frictionless one, whose body stops on the way.
    FrictionBreakDepth = BreakDepth;
    if (X1 == 0) {
        // Straight down nothing presses on the track: every path is the free fall.
        FrictionCurveTime = FrictionCycloidTime = FrictionBrokenTime = FrictionChordTime =
            FreeFallTime();
        FrictionCurveNever = FrictionCycloidNever = FrictionBrokenNever = FrictionChordNever =
            !FrictionReachable;
        FrictionCurvePoints.clear();
        FrictionCycloidPoints.clear();
        return;
    }
    const std::array<PathPoint, 2> Chord{PathPoint{0, 0}, PathPoint{X1, Y1}};
    const std::optional<double> ChordTakes = FrictionPolylineTime(Chord.data(), 2, Friction);
    FrictionChordNever = !ChordTakes;
    FrictionChordTime = ChordTakes.value_or(0);
    SolveFrictionCycloid();
    SolveFastestCurve();
    FrictionBrokenNever = !FrictionReachable;
    FrictionBrokenTime = 0;
    if (FrictionBrokenNever) return;
    // The corner deep enough to be reached: the first segment must fall steeper than friction.
    const double Shallowest =
        std::max(Friction * X1 / 2 * (1 + FrictionLimitMargin), BreakDepthFloor);
    FrictionBreakDepth =
        FindMinimum(Shallowest, std::max(X1, Y1) * FrictionBreakReach, BrokenLineFrictionTime);
    FrictionBrokenTime = BrokenLineFrictionTime(FrictionBreakDepth);
    FrictionBrokenNever = !std::isfinite(FrictionBrokenTime);
    if (FrictionBrokenNever) FrictionBrokenTime = 0;
}

double FrictionCurveX(double Psi) {
    const FastestCurve Curve(FrictionTurn);
    return TablePlace(FrictionCurvePoints, RatesOf(Curve), FrictionScale * FrictionScale / Gravity,
                      CurveSpeed, Psi)
        .X;
}

double FrictionCurveY(double Psi) {
    const FastestCurve Curve(FrictionTurn);
    return TablePlace(FrictionCurvePoints, RatesOf(Curve), FrictionScale * FrictionScale / Gravity,
                      CurveSpeed, Psi)
        .Y;
}

double FrictionBrokenY(double X) {
    const double P = FrictionBreakDepth;
    if (X <= X1 / 2) return (2 * P / X1) * X;
    return (2 * (Y1 - P) / X1) * X + 2 * P - Y1;
}

namespace {

// Straight down, where every path is the free fall.
PathState FreeFall(double T) {
    const double Time = std::clamp(T, 0.0, FreeFallTime());
    return {0, Gravity * Time * Time / 2, Gravity * Time};
}

} // namespace

PathState FrictionCurveMotion(double, double T) {
    if (X1 == 0) return FreeFall(T);
    const FastestCurve Curve(FrictionTurn);
    return TableMotion(FrictionCurvePoints, RatesOf(Curve), FrictionScale * FrictionScale / Gravity,
                       FrictionScale / Gravity, CurveSpeed, T);
}

PathState FrictionCycloidMotion(double, double T) {
    if (X1 == 0) return FreeFall(T);
    const CycloidWay Way{FrictionCycloidEnd};
    return TableMotion(FrictionCycloidPoints, RatesOf(Way), 1, 1, CycloidWaySpeed, T);
}

PathState FrictionBrokenMotion(double, double T) {
    const std::array<PathPoint, 3> Points = BrokenLinePoints(FrictionBreakDepth);
    double Ends = 0;
    return PolylineMotion(Points.data(), 3, Friction, T, Ends);
}

PathState FrictionChordMotion(double, double T) {
    const std::array<PathPoint, 2> Points{PathPoint{0, 0}, PathPoint{X1, Y1}};
    double Ends = 0;
    return PolylineMotion(Points.data(), 2, Friction, T, Ends);
}

double FrictionRaceTime() {
    if (!FrictionCurveNever) return FrictionCurveTime;
    const std::array<PathPoint, 3> Broken = BrokenLinePoints(FrictionBreakDepth);
    double Stops = 0;
    PolylineMotion(Broken.data(), 3, Friction, HUGE_VAL, Stops);
    if (!FrictionCycloidPoints.empty()) Stops = std::max(Stops, FrictionCycloidPoints.back().T);
    return std::isfinite(Stops) ? Stops : 0;
}
