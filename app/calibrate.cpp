#include "app/app.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <cmath>

// Captures (0, 0)-(Right, Bottom), the corner just drawn, into Image sized to fit.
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

// The workload's accumulator ends here so that its sines cannot be optimised away.
static volatile double WorkloadSink;

// Measurements before a clock that never advances is given up on.
constexpr int CalibrationTries = 3;
// SpeedFactor then: as if the workload took one second.
constexpr double FallbackSpeedFactor = 2500;

// The yardstick workload with its ball captures; seconds it took on the device clock.
static double TimeWorkload() {
    const double Start = ClockSeconds();
    double X = 99.9;
    for (int Pass = 0; Pass <= 888; ++Pass) {
        X = X + std::sin(100 * X);
        SetColor(White);
        FillEllipse(100, 100, 8, 8);
        SetColor(Yellow);
        FillEllipse(200, 200, 8, 8);
    }
    for (int R = 8; R >= 0; --R) {
        SetColor(Yellow);
        FillEllipse(200, 200, R, R);
    }
    const std::size_t Size = static_cast<std::size_t>(ImageSize(90, 90, 110, 110));
    BallSpriteA.assign(Size, 0);
    BallSpriteB.assign(Size, 0);
    GetImage(90, 90, 110, 110, BallSpriteA.data());
    GetImage(190, 190, 210, 210, BallSpriteB.data());
    const double End = ClockSeconds();
    WorkloadSink = X;
    return End - Start;
}

void CalibrateSpeed() {
    // A clock that stands still or runs backwards gives no factor: the workload redraws the same
    // pictures, so it is simply measured again.
    SpeedFactor = FallbackSpeedFactor;
    for (int Try = 0; Try < CalibrationTries; ++Try) {
        const double Factor = 2500 / TimeWorkload();
        if (std::isfinite(Factor) && Factor > 0) {
            SpeedFactor = Factor;
            break;
        }
        if (SpeedFactorOverride > 0) break;
    }
    if (SpeedFactorOverride > 0) SpeedFactor = SpeedFactorOverride;
}
