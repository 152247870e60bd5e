#include "graph/device.h"
#include "platform/window.h"

#include <gtest/gtest.h>

namespace {

// The window's queue gives up to a race only its oldest press, and only when it lies in the area;
// what else is queued keeps its order.
TEST(WindowQueue, TakesTheOldestPressOnlyWhenItLiesInTheArea) {
    const ScreenArea Plot{60, 60, 460, 460};
    const InputEvent Key = KeyEvent('6'), Release{PointerRelease, 0, 500, 300},
                     OnPlot{PointerPress, 0, 100, 100}, Later{PointerPress, 0, 300, 300},
                     OffPlot{PointerPress, 0, 560, 375};
    InputEvent Press;
    InputQueue = {Key, Release, OnPlot, Later};
    ASSERT_TRUE(TakeQueuedPress(Plot, Press));
    EXPECT_EQ(Press.X, 100);
    EXPECT_EQ(Press.Y, 100);
    ASSERT_EQ(InputQueue.size(), 3u);
    EXPECT_EQ(InputQueue[0].Code, '6');
    EXPECT_EQ(InputQueue[1].Kind, PointerRelease);
    EXPECT_EQ(InputQueue[2].X, 300);
    InputQueue = {OffPlot, OnPlot};
    EXPECT_FALSE(TakeQueuedPress(Plot, Press));
    EXPECT_EQ(InputQueue.size(), 2u);
    InputQueue = {Key, Release};
    EXPECT_FALSE(TakeQueuedPress(Plot, Press));
    EXPECT_EQ(InputQueue.size(), 2u);
    InputQueue.clear();
}

} // namespace
