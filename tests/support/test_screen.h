// Opens a clear screen on a device that draws nowhere: one of Height rows that reads no input, or
// Device (a ScreenDevice with the test's own functions filled in). Above the graphics layer the
// screen subsystem opens it, so that ScaleY knows the adapter; the graphics layer's own tests,
// which link nothing above it, pass OpenGraphicsAlone instead.
#pragma once

#include "graph/device.h"
#include "graph/graph.h"
#include "screen/screen.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <string>

inline bool TestScreenOpen(std::string&) {
    return true;
}

inline void OpenGraphicsAlone() {
    int Driver = 0, Mode = 0;
    DetectGraph(Driver, Mode);
    InitGraph(Driver, Mode, "");
}

inline void OpenTestScreen(GraphDevice Device, void (*Start)() = StartGraphics) {
    if (!Device.Open) Device.Open = TestScreenOpen;
    BindDevice(Device);
    Start();
    ASSERT_EQ(GraphResult(), GrOk);
}

inline void OpenTestScreen(int Height, void (*Start)() = StartGraphics) {
    OpenTestScreen(ScreenDevice(Height), Start);
}
