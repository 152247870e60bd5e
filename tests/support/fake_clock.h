// A screen on a device whose clock the test drives: the clock reads out a script of times first,
// then stands at Now, and each PaceFrame records what it was given and moves Now on. Keys and
// presses arrive at given times and wait to be taken; a wait for input moves Now on to the next.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "support/pixels.h"
#include "support/test_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct PaceCall {
    double Due;          // what the race asked for
    double DrawnAt;      // the clock while the frame just drawn was drawn
    std::uint64_t Shown; // hash of the screen as it would be shown
};

struct FakeClockState {
    std::deque<double> Script;
    double Now = 0;
    // Each pace moves Now to max(Due, Now + Step).
    double Step = 0;
    bool HashScreens = true;
    std::vector<PaceCall> Paces;
    struct Arrival {
        double At;
        int Code;
    };
    std::vector<Arrival> Keys; // in the order they arrive
    struct PressArrival {
        double At;
        int X, Y;
    };
    std::vector<PressArrival> Presses; // in the order they arrive
    int Awaits = 0;                    // waits for input
    struct RaceMark {
        bool Running;
        std::size_t PacesBefore;
        bool operator==(const RaceMark& O) const {
            return Running == O.Running && PacesBefore == O.PacesBefore;
        }
    };
    std::vector<RaceMark> Marks; // what the race told the device, in order
};

inline FakeClockState Fake;

inline std::uint64_t ScreenHash() {
    std::uint64_t H = 1469598103934665603ull;
    const std::uint8_t* P = FrameBuffer();
    for (int I = 0, E = ScreenWidth * ScreenHeight(); I < E; ++I) H = (H ^ P[I]) * 1099511628211ull;
    return H;
}

inline double FakeClock() {
    if (Fake.Script.empty()) return Fake.Now;
    const double T = Fake.Script.front();
    Fake.Script.pop_front();
    return T;
}

inline void FakePace(double Due) {
    Fake.Paces.push_back({Due, Fake.Now, Fake.HashScreens ? ScreenHash() : 0});
    Fake.Now = std::max(Due, Fake.Now + Fake.Step);
}

inline bool FakeTakeKey(int Code) {
    for (auto I = Fake.Keys.begin(); I != Fake.Keys.end() && I->At <= Fake.Now; ++I)
        if (I->Code == Code) {
            Fake.Keys.erase(I);
            return true;
        }
    return false;
}

// The oldest press that has arrived, when it lies within Area.
inline bool FakeTakePress(const ScreenArea& Area, InputEvent& Press) {
    if (Fake.Presses.empty() || Fake.Presses.front().At > Fake.Now) return false;
    const FakeClockState::PressArrival P = Fake.Presses.front();
    if (!InArea(Area, P.X, P.Y)) return false;
    Fake.Presses.erase(Fake.Presses.begin());
    Press = {PointerPress, 0, P.X, P.Y};
    return true;
}

// The key or press that arrived first and waits.
inline bool FakeOldest(InputEvent& Event) {
    const bool Key = !Fake.Keys.empty() && Fake.Keys.front().At <= Fake.Now;
    const bool Press = !Fake.Presses.empty() && Fake.Presses.front().At <= Fake.Now;
    if (Press && (!Key || Fake.Presses.front().At < Fake.Keys.front().At)) {
        Event = {PointerPress, 0, Fake.Presses.front().X, Fake.Presses.front().Y};
        return true;
    }
    if (Key) Event = KeyEvent(Fake.Keys.front().Code);
    return Key;
}

// On to the next arrival, or a second on when none is to come.
inline void FakeAwait() {
    ++Fake.Awaits;
    double Next = Fake.Now + 1;
    for (const auto& K : Fake.Keys)
        if (K.At > Fake.Now) Next = std::min(Next, K.At);
    for (const auto& P : Fake.Presses)
        if (P.At > Fake.Now) Next = std::min(Next, P.At);
    Fake.Now = Next;
}

inline void FakeRacing(bool Running, const std::vector<int>&) {
    Fake.Marks.push_back({Running, Fake.Paces.size()});
}

// Opens a clear screen of Height lines on the fake device; the clock starts at Now.
inline void OpenFakeScreen(int Height, double Now = 1000) {
    Fake = FakeClockState{};
    Fake.Now = Now;
    GraphDevice Device = ScreenDevice(Height);
    Device.Clock = FakeClock;
    Device.Pace = FakePace;
    Device.TakeKey = FakeTakeKey;
    Device.TakePress = FakeTakePress;
    Device.Oldest = FakeOldest;
    Device.Await = FakeAwait;
    Device.Racing = FakeRacing;
    OpenTestScreen(Device);
}
