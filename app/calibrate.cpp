#include "app/calibrate.h"

#include "app/state.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "ui/ui.h"

#include <cmath>
#include <cstdint>
#include <vector>

void MakeSprites() {
    MakeBallSprites();
    MakeMarkerSprite();
    MakeCornerCursorSprite();
    MakeFieldSprites();
}

namespace {

// The workload's accumulator ends here so that its sines cannot be optimised away.
volatile double WorkloadSink;

// Measurements before a clock that never advances is given up on.
constexpr int CalibrationTries = 3;
// SpeedFactor then: as if the workload took one second.
constexpr double FallbackSpeedFactor = 2500;

// The yardstick workload, seconds it took on the device clock. It draws both balls and captures
// them, as the constant 2500 was set for; the captures are thrown away.
double TimeWorkload() {
    SetFillStyle(SolidFill, White);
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
    std::vector<std::uint8_t> WhiteBall(Size, 0), YellowBall(Size, 0);
    GetImage(90, 90, 110, 110, WhiteBall.data());
    GetImage(190, 190, 210, 210, YellowBall.data());
    const double End = ClockSeconds();
    WorkloadSink = X + WhiteBall[Size - 1] + YellowBall[Size - 1];
    return End - Start;
}

} // namespace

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
