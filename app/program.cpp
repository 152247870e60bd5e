#include "app/app.h"

#include "graph/device.h"
#include "graph/graph.h"

double SpeedFactorOverride = 0;

void RunProgram() {
    int Driver = 0, Mode = 0;
    DetectGraph(Driver, Mode);
    InitGraph(Driver, Mode, "");
    for (;;) {
        if (ReadKey() == 27) EndProgram(0);
    }
}
