#include "graph/graph.h"
#include "screen/screen.h"

#include <algorithm>
#include <cmath>

namespace {

// The graph's place in the plot area, in design pixels: the speed axis at column AxisX from the
// foot up to its arrow's tip, the time axis along row Foot out to its arrow's tip; the values fill
// the columns AxisX to DataRight and the rows DataTop to Foot, which keeps the balls and the names
// clear of each other and the whole picture inside the frame.
constexpr int AxisX = 64, DataRight = 420, TimeTip = 468;
constexpr int Foot = 440, DataTop = 32, SpeedTip = 4;
// On a broken speed axis its first graduation stands this far above the foot, the break between.
constexpr int BreakGap = 24;
// The time labels stand under their graduations, at least 59 pixels apart; the speed labels in the
// 60 pixels left of the axis.
constexpr int TimeSteps = 6, TimeChars = 6, SpeedSteps = 8, SpeedChars = 7;

int LabelChars(const GraphAxis& Axis, int K) {
    return static_cast<int>(AxisLabel(Axis, K).size());
}

// The finest round step that takes Low to High (0 to High when FromZero) in at most MostSteps
// graduations, none labelled wider than MostChars characters where any step's labels fit.
GraphAxis RoundAxis(double Low, double High, bool FromZero, int MostSteps, int MostChars) {
    const double Base = FromZero ? 0 : Low;
    if (!(High > Base) || !std::isfinite(High)) High = Base + 1;
    int Exponent = static_cast<int>(std::floor(std::log10((High - Base) / MostSteps)));
    int Mantissa = 1;
    for (;;) {
        const double Step = Mantissa * std::pow(10.0, Exponent);
        // A value a rounding error off a graduation counts as on it.
        const double First = FromZero ? 0 : std::floor(Low / Step * (1 + 1e-12));
        const double Last = std::max(First + 1, std::ceil(High / Step * (1 - 1e-12)));
        if (Last - First <= MostSteps) {
            const GraphAxis Axis{First * Step, Last * Step, Step, static_cast<int>(Last - First),
                                 std::max(0, -Exponent)};
            // Without decimals a coarser step only widens the labels.
            if ((Axis.Steps == 1 && Axis.Decimals == 0) ||
                (LabelChars(Axis, 0) <= MostChars && LabelChars(Axis, Axis.Steps) <= MostChars))
                return Axis;
        }
        if (Mantissa == 5) ++Exponent;
        Mantissa = Mantissa == 1 ? 2 : Mantissa == 2 ? 5 : 1;
    }
}

double Column(const GraphAxis& Time, double T) {
    return AxisX + (T - Time.From) / (Time.To - Time.From) * (DataRight - AxisX);
}

double Row(const GraphAxis& Speed, double V) {
    const double Low = Speed.From > 0 ? Foot - BreakGap : Foot;
    return Low - (V - Speed.From) / (Speed.To - Speed.From) * (Low - DataTop);
}

// The world metres that ToScreen takes to the design pixel nearest P.
double World(double P) {
    return (P + 0.5 - 60) / 400 * PlotRange;
}

int GraduationX(const GraphAxis& Time, int K) {
    return ToScreen(GraphWorldX(Time, Time.From + K * Time.Step));
}

int GraduationY(const GraphAxis& Speed, int K) {
    return ScaleY(ToScreen(GraphWorldY(Speed, Speed.From + K * Speed.Step)));
}

} // namespace

GraphAxis TimeAxis(double Longest) {
    return RoundAxis(0, Longest, true, TimeSteps, TimeChars);
}

GraphAxis SpeedAxis(double Slowest, double Fastest) {
    return RoundAxis(Slowest, Fastest, !(3 * Slowest > 2 * Fastest), SpeedSteps, SpeedChars);
}

std::string AxisLabel(const GraphAxis& Axis, int K) {
    std::string Text = FormatNumber(Axis.From + K * Axis.Step, 0, Axis.Decimals);
    if (Axis.Decimals == 0) Text.pop_back(); // the point FormatNumber always writes
    return Text;
}

double GraphWorldX(const GraphAxis& Time, double T) {
    return World(Column(Time, T));
}

double GraphWorldY(const GraphAxis& Speed, double V) {
    return World(Row(Speed, V));
}

void DrawGraphFrame(const GraphAxis& Time, const GraphAxis& Speed, const std::string& TimeName,
                    const std::string& SpeedName) {
    SetFillStyle(SolidFill, Black);
    SetColor(LightGray);
    SetLineStyle(SolidLn, 1, NormWidth);
    Bar(0, 0, 470, ScaleY(470));
    Rectangle(0, 0, 470, ScaleY(470));

    const int Bottom = ScaleY(Foot), Top = ScaleY(DataTop), Tip = ScaleY(SpeedTip);
    const bool Broken = Speed.From > 0;
    SetColor(LightRed);
    SetLineStyle(DottedLn, 1, NormWidth);
    for (int K = 1; K <= Time.Steps; ++K)
        Line(GraduationX(Time, K), Top, GraduationX(Time, K), Bottom - 1);
    for (int K = Broken ? 0 : 1; K <= Speed.Steps; ++K)
        Line(AxisX + 1, GraduationY(Speed, K), DataRight, GraduationY(Speed, K));

    SetLineStyle(SolidLn, 1, NormWidth);
    Line(AxisX, Bottom, TimeTip, Bottom);
    Line(TimeTip - 10, Bottom - 3, TimeTip, Bottom);
    Line(TimeTip - 10, Bottom + 3, TimeTip, Bottom);
    Line(AxisX, Bottom, AxisX, Tip);
    Line(AxisX - 3, Tip + 10, AxisX, Tip);
    Line(AxisX + 3, Tip + 10, AxisX, Tip);
    for (int K = 1; K <= Time.Steps; ++K)
        Line(GraduationX(Time, K), Bottom - 2, GraduationX(Time, K), Bottom + 2);
    for (int K = Broken ? 0 : 1; K <= Speed.Steps; ++K)
        Line(AxisX - 2, GraduationY(Speed, K), AxisX + 2, GraduationY(Speed, K));
    if (Broken) {
        // The axis cut between two slanted strokes: its values start above 0.
        const int Middle = ScaleY(Foot - BreakGap / 2);
        SetColor(Black);
        Line(AxisX, Middle - 2, AxisX, Middle + 2);
        SetColor(LightRed);
        Line(AxisX - 4, Middle - 1, AxisX + 4, Middle - 5);
        Line(AxisX - 4, Middle + 5, AxisX + 4, Middle + 1);
    }

    SetTextStyle(0, HorizDir, 1);
    SetColor(LightBlue);
    // 0 once, at the corner where both axes start.
    SetTextJustify(RightText, TopText);
    OutTextXY(AxisX - 5, Bottom + 5, "0");
    SetTextJustify(CenterText, TopText);
    for (int K = 1; K <= Time.Steps; ++K)
        OutTextXY(GraduationX(Time, K), Bottom + 5, AxisLabel(Time, K));
    SetTextJustify(RightText, CenterText);
    for (int K = Broken ? 0 : 1; K <= Speed.Steps; ++K)
        OutTextXY(AxisX - 5, GraduationY(Speed, K), AxisLabel(Speed, K));
    SetTextJustify(LeftText, TopText);
    OutTextXY(AxisX + 8, Tip, SpeedName);
    SetTextJustify(RightText, BottomText);
    OutTextXY(TimeTip, Bottom - 7, TimeName);
}
