#include "physics/physics.h"
#include "screen/screen.h"
#include "support/panel_cells.h"
#include "support/pixels.h"
#include "support/session.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// X1 = 0.01 accepted (the plot grows back to 3), then Left: X1 = -0.005.
const std::string NegativeX1 = "Tab 0 0 0 0 1 0 Enter Left ";

struct EnterCase {
    std::string Keys;
    double X1, Y1, V0, PlotRange;
    std::string SameAs; // keys that leave the same screen; empty for a readable entry
};

// A text that is no number stores nothing and sets no range, and Enter still draws: the screen is
// that of a run that never typed it. Readable texts are stored and zoom as ever.
TEST(RefusedEntry, EnterDrawsWithTheKeptValue) {
    const EnterCase Cases[] = {
        {"Tab 7 Enter", 3, 3, 0, 10, "Enter"},
        {"Tab Tab 9 Enter", 3, 3, 0, 10, "Enter"},
        {"Tab Tab Tab 4 Enter", 3, 3, 0, 10, "Enter"},
        {"Tab 7 Tab 0 0 5 Enter", 3, 5, 0, 5, "Tab Tab 0 0 5 Enter"},
        {"Tab 0 0 5 Tab 9 Enter", 5, 3, 0, 10, "6*4 Enter"},
        {NegativeX1 + "Tab 5 Enter", 0, 3, 0, 3, NegativeX1 + "Enter"},
        {"Tab 7 2 Enter", 723, 3, 0, 723, ""},
        {"Tab 0 0 5 Enter", 5, 3, 0, 5, ""},
        {"Tab Tab 0 0 2 Enter", 3, 2, 0, 3, ""}, // the Draw grows the plot back to X1
        {"Tab Tab Tab Right Right 2 Enter", 3, 3, 2, 10, ""},
    };
    for (const EnterCase& C : Cases) {
        std::vector<std::uint8_t> Expected;
        if (!C.SameAs.empty()) {
            ASSERT_EQ(RunSession(C.SameAs), 0) << C.SameAs;
            Expected = ScreenSnapshot();
        }
        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        ExpectProblemShown(C.Keys, C.X1, C.Y1, C.V0, C.PlotRange);
        if (!C.SameAs.empty()) {
            EXPECT_TRUE(ScreenSnapshot() == Expected) << C.Keys;
        }
    }
}

struct TabCase {
    const char* Keys;
    int Line;          // design y of the line's text as the panel shows it now
    const char* Shown; // its seven cells
    int Next;          // design y of the highlighted line's text
};

// Tab after a text that is no number shows the kept value in its line at once and goes on; a
// readable text stays as typed, as ever.
TEST(RefusedEntry, TabShowsTheKeptValueAndGoesOn) {
    const TabCase Cases[] = {
        {"Tab 7 Tab", 169, "  3.000", 184},         {"Tab Tab 9 Tab", 184, "  3.000", 218},
        {"Tab Tab Tab 4 Tab", 218, "  0.000", 169}, {"Tab 7 2 Tab", 169, "723.000", 184},
        {"Tab 0 0 5 Tab", 169, "005.000", 184},
    };
    for (int Height : {480, 350})
        for (const TabCase& C : Cases) {
            ASSERT_EQ(RunSession(C.Keys, Height), 0) << C.Keys;
            EXPECT_EQ(CellText(ScaleY(C.Line), 1, 7, Black), C.Shown) << C.Keys << ", " << Height;
            const int Top = ScaleY(C.Next - 10);
            EXPECT_EQ(ColoursIn(500, Top, 554, Top + ScaleY(12)), (std::set<int>{Blue, LightRed}))
                << C.Keys << ", " << Height;
        }
}

} // namespace
