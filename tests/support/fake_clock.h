// A screen on a device whose clock the test drives: the clock reads out a script of times first,
// then stands at Now, and each PaceFrame records what it was given and moves Now on. Keys arrive
// at given times and wait to be taken.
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

inline void FakeRacing(bool Running) {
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
    Device.Racing = FakeRacing;
    OpenTestScreen(Device);
}
