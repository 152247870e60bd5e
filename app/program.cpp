/*
 * Opens the screen, gives the physics its starting problem, runs the first Draw and then stays in
 * an endless input loop. The loop sends pointer events to HandlePointer and turns key codes into
 * commands. While a race runs, it reports back through HearRace.
 */
#include "app/program.h"

#include "app/bindings.h"
#include "app/calibrate.h"
#include "app/clock.h"
#include "app/commands.h"
#include "app/display.h"
#include "app/modes.h"
#include "app/pointer.h"
#include "app/state.h"

#include "anim/anim.h"
#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"

namespace {

// What a race tells: its clock shown, and the picture kept as it stands when asked for.
void HearRace(RaceMoment Moment, double T) {
    if (Moment == RaceSaveAsked)
        RunCommand(SaveCommand);
    else
        ShowRaceMoment(Moment, T);
}

} // namespace

void RunProgram() {
    StartGraphics();
    if (GraphResult() != GrOk) return;
    CalibrateSpeed();
    MakeSprites();
    NameRaceKeys();
    RaceClockArea = {PanelLeft, ScaleY(RaceClockBand.Top), PanelRight,
                     ScaleY(RaceClockBand.Bottom)};
    // Set before the first DrawCommand, whose race already reports through it.
    RaceMoments = HearRace;
    PlotRange = 10;
    X1 = StartX1;
    Y1 = StartY1;
    V0 = StartV0;
    GrowPlotRange();
    DrawPanels();
    ShowPace();
    EnterStartMode();
    RunCommand(DrawCommand);
    InputLoop();
}

void InputLoop() {
    bool AfterExtended = false;
    for (;;) {
        const InputEvent Input = ReadInput();
        if (Input.Kind != KeyInput) {
            HandlePointer(Input);
            continue;
        }
        // An extended key comes as KeyExtended and then its code, so the flag lasts for one key;
        // pointer events leave it alone and cannot part the two.
        const bool Extended = AfterExtended;
        AfterExtended = Input.Code == KeyExtended;
        RunKeyCommand(KeyCommand(Input.Code, Extended));
    }
}
