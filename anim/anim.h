// The descent race: a ball on each path shown, sliding down in true time.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "physics/physics.h"

#include <cstdint>
#include <vector>

// Race frames per second of race time, measured at start-up. The race is paced by the device's
// clock, so it runs at true speed whatever this is; SpeedFactor only sets how finely it is drawn.
extern double& SpeedFactor;
// The race shows 1/RaceSlowdown of true time: it lasts RaceSlowdown times the descent time.
extern int& RaceSlowdown;
// The white ball of the cycloid, the yellow ball of the broken line, the balls of the chord and of
// the arc in their colours, and a light red one that the tautochrone's five balls take as their
// fifth, 21 x 21, put with XOR.
extern std::vector<std::uint8_t>& BallSpriteA;
extern std::vector<std::uint8_t>& BallSpriteB;
extern std::vector<std::uint8_t>& BallSpriteC;
extern std::vector<std::uint8_t>& BallSpriteD;
extern std::vector<std::uint8_t>& BallSpriteE;
extern std::vector<std::uint8_t>& BallSpriteF; // the class's own path's
extern std::vector<std::uint8_t>& BallSpriteG; // the fastest curve's with friction
// Draws the balls on the plot, each on a place of its own, and captures them.
void MakeBallSprites();

// One ball of a race: its path's law of motion and where on the path it is released, its image
// (put with XOR, centred on its place) and the colour of its marks.
struct RaceBall {
    MotionLaw Motion;
    double Release;
    const std::vector<std::uint8_t>* Image;
    int Colour;
};

// What a key or a press taken during a race does: stand still and go on again, a step forward or
// back while it stands, the next pace or the picture kept while it stands.
enum RaceControl {
    NoControl,
    PauseControl,
    StepForwardControl,
    StepBackControl,
    PaceControl,
    SaveControl
};
struct RaceKey {
    int Code;
    RaceControl Does;
};
// The key codes a race takes out of the queue for its controls, named by the application; the
// pause's also while the race runs, the others only while it stands.
extern std::vector<RaceKey>& RaceKeys;
// Framebuffer pixels where a press stands the race still and lets it go on; while it stands, a
// press on its left third steps back and one on its right third forward. Empty: none.
extern ScreenArea& RaceClockArea;
// A standing race moves by a hundredth of its duration a step.
constexpr int StepsPerRace = 100;
// What the race tells whoever shows its clock, with the race time shown: it stood still, stepped,
// went on, drew a frame since, was asked for the next pace while it stood (RaceSlowdown is then
// read again) or for the picture as it stands, or ended after it had stood still.
enum RaceMoment {
    RacePaused,
    RaceStepped,
    RaceWentOn,
    RaceFrame,
    RacePaceAsked,
    RaceSaveAsked,
    RaceOver
};
using RaceListener = void (*)(RaceMoment Moment, double T);
// Where a ball whose state at race time T is At is drawn, in world metres, in another view of the
// race than the plot (a graph of speed against time).
using RaceProjection = PathState (*)(const PathState& At, double T);
// A race stands still now, its Draw unfinished.
extern bool& RaceStands;
extern RaceListener& RaceMoments;

// Races Count balls for Duration seconds of race time from their release; they stay on the screen
// at their last places, where balls that meet show the earlier ball whole. Space pressed
// meanwhile, or a pointer press on the plot, jumps to the last frame; other input waits, but not a
// held key's repeats. A pause key stands it still (see RaceKeys), even one waiting as a race too
// short for a second frame begins; then the race takes its input in the order it came: its keys
// and presses on its clock act on it, and any other key or press ends it as Space does and is left
// queued (a press on the plot is taken as one during the race); a typed input run out ends the
// program. Only the steps' keys repeat while it stands. False when there was nothing to race. The
// balls are drawn where View puts them, on their paths when it is null; Backdrop, where given, is
// drawn for each time the balls are shown at, under them.
// What the race draws under its balls at race time T, in place of what it drew there before.
using RaceBackdrop = void (*)(double T);
bool DescentRace(const RaceBall* Balls, int Count, double Duration, RaceProjection View = nullptr,
                 RaceBackdrop Backdrop = nullptr);
// Marks each ball's place at every tenth of Duration, in the ball's colour, ringed in black so
// that they show on their own path, and never on the marker's square at B. The balls are marked
// last to first, so that where marks meet the first ball's lie on top. View as for DescentRace.
void DrawTimeMarks(const RaceBall* Balls, int Count, double Duration,
                   RaceProjection View = nullptr);
// Whether a pointer press ended the last race, and that press: its release and moves are still
// queued.
extern bool& PressEndedRace;
extern InputEvent& RaceEndingPress;

// The cycloid's generating circle, in a colour of its own, rolling as the race goes (W): the
// line through the cusp it rolls on, its rim, its centre and a spoke to its tracing point, which
// is the cycloid's ball, drawn 1 pixel thin within the plot's frame.
constexpr int WheelColour = Cyan;
// One framebuffer row of the wheel's rim: its two runs of columns, from the column of its centre.
struct RimRow {
    int Row, LeftFirst, LeftLast, RightFirst, RightLast;
};
// The wheel shown: the framebuffer column of its centre and the pixel of its tracing point, which
// alone tell where it is drawn, its rim's rows within the frame (its centre's row stays as it
// rolls, so they are found once a Draw), and what it covers, in the order it was drawn; Under is
// empty when none is shown.
struct WheelPicture {
    int HubX, PointX, PointY;
    std::vector<RimRow> Rim;
    std::vector<PixelAt> Under;
};
extern WheelPicture& WheelDrawn;
// For the cycloid just drawn: the line the wheel rolls on and the arch from the cusp to A (the
// way the wheel rolled before the body passed A with its start speed), behind the paths' and the
// frame's labels; forgets any wheel shown before.
void DrawWheelWay();
// The wheel taken off where it stands and drawn where it stands at race time T (a RaceBackdrop);
// nothing is drawn while it stays on the same pixels.
void ShowWheelAt(double T);
// Whether the cusp, and with it the line the wheel rolls on, lies above the plot's frame.
bool CuspAboveFrame();

// The state of a fresh start: not calibrated, at true time, no ball images.
void ResetAnim();
