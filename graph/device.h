// The device behind the screen: where the framebuffer is shown, where key codes come from, and the
// clock. A backend fills a GraphDevice and binds it before InitGraph; the program reaches the
// device only through the functions below.
#pragma once

#include <string>

struct GraphDevice {
    int Driver = 0; // what DetectGraph reports
    int Mode = 0;
    int Height = 0; // screen rows for that mode
    // Makes the screen visible; false with a reason when it cannot.
    bool (*Open)(std::string& Reason) = nullptr;
    // Graphics are closed: the device shows or stores the last picture and lets go of the screen.
    void (*Close)() = nullptr;
    // Blocks until a key code is available and returns it (0..255); shows the screen while waiting.
    int (*ReadKey)() = nullptr;
    // Seconds on a monotonic clock.
    double (*Clock)() = nullptr;
    // The frame just drawn may be shown; returns no earlier than Due on the device's Clock.
    void (*Pace)(double Due) = nullptr;
    // Ends the process with Code; must not return.
    void (*Exit)(int Code) = nullptr;
};

void BindDevice(const GraphDevice& Device);
const GraphDevice& BoundDevice();

int ReadKey();
double ClockSeconds();
void PaceFrame(double Due);
// Closes graphics and ends the program with Code.
[[noreturn]] void EndProgram(int Code);
