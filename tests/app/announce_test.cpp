#include "support/panel_cells.h"
#include "support/session.h"

#include "app/app.h"
#include "graph/device.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Heard {
    std::string Text;
    bool Often;
};
std::vector<Heard> Announced;

void Listen(const std::string& Text, bool Often) {
    Announced.push_back({Text, Often});
}

// The session of Keys on a device that announces; what it announced, in order.
std::vector<Heard> AnnouncedBy(const std::string& Keys, Language Lang = Russian) {
    std::vector<InputEvent> Script;
    std::string Error;
    EXPECT_TRUE(ParseKeyScript(Keys, Script, Error)) << Error;
    const std::string Shot = ::testing::TempDir() + "announce-" + std::to_string(getpid()) + ".png";
    BindTestHeadless(Script, 480, Shot);
    ProgramHost Host = BoundHost();
    Host.Announce = Listen;
    BindHost(Host);
    SpeedFactorOverride = 0.5;
    ScreenLanguage = Lang;
    Announced.clear();
    try {
        RunProgram();
    } catch (const ProgramExit& Exit) {
        EXPECT_EQ(Exit.Code, 0);
    }
    std::remove(Shot.c_str());
    ScreenLanguage = Russian;
    return Announced;
}

// The characters of a time's read-out that stand wholly on the screen, blanks in front left out.
std::string WholeCells(const ValueLine& Line) {
    const std::string Cells = CellText(ScaleY(Line.Baseline), 1, (ScreenWidth - 555) / 8, Black);
    return Cells.substr(Cells.find_first_not_of(' '));
}

// After each Draw: B, V0 and both times in the screen's language, the times with the digits their
// read-outs show, the last one cut by the screen's edge included.
TEST(Announcements, AfterADrawTellTheProblemAndTheTimesAsShown) {
    const std::vector<Heard> Start = AnnouncedBy("");
    ASSERT_EQ(Start.size(), 1u);
    EXPECT_FALSE(Start[0].Often);
    EXPECT_EQ(Start[0].Text, "B = (3.000, 3.000), V0 = 0.000: по ломанной 1.0471707 с, по "
                             "брахистохроне 1.0096045 с");
    for (const ValueLine* Line : {&BrokenTimeLine, &CycloidTimeLine}) {
        const std::string Whole = WholeCells(*Line);
        EXPECT_NE(Start[0].Text.find(" " + Whole), std::string::npos) << Whole;
        EXPECT_EQ(Whole.size(), 8u) << Whole; // "1.047170", and one digit cut by the edge
    }
    const struct {
        const char* Keys;
        Language Lang;
        const char* Last;
    } Cases[] = {
        {"6*6 8*4 Enter", English,
         "B = (6.000, 1.000), V0 = 0.000: broken line 1.6980095 s, brachistochrone 1.5499810 s"},
        {"Tab Tab Tab 0 0 5 Enter", English,
         "B = (3.000, 3.000), V0 = 5.000: broken line 0.5937572 s, brachistochrone 0.5915014 s"},
        {"Tab 0 0 0 Enter", Russian,
         "B = (0.000, 3.000), V0 = 0.000: по ломанной 0.7820618 с, по брахистохроне 0.7820618 с"},
    };
    for (const auto& C : Cases) {
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_FALSE(Got.empty()) << C.Keys;
        EXPECT_EQ(Got.back().Text, C.Last) << C.Keys;
        EXPECT_FALSE(Got.back().Often) << C.Keys;
        for (const ValueLine* Line : {&BrokenTimeLine, &CycloidTimeLine})
            EXPECT_NE(Got.back().Text.find(" " + WholeCells(*Line)), std::string::npos) << C.Keys;
    }
}

// With the chord shown its time comes last, as its line under the panel shows it.
TEST(Announcements, TellTheChordsTimeWhenItIsShown) {
    const struct {
        const char* Keys;
        Language Lang;
        std::string Ending;
    } Cases[] = {
        {"c", English, "brachistochrone 1.0096045 s, chord 1.1060025 s"},
        {"c", Russian, "по брахистохроне 1.0096045 с, прямая 1.1060025 с"},
        {"Tab Tab 0 0 0 Enter c", English, ", chord never"},
    };
    for (const auto& C : Cases) {
        ChordShown = false;
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_FALSE(Got.empty()) << C.Keys;
        const std::string& Last = Got.back().Text;
        ASSERT_GE(Last.size(), C.Ending.size()) << Last;
        EXPECT_EQ(Last.substr(Last.size() - C.Ending.size()), C.Ending) << Last;
    }
    ChordShown = false;
}

// Each move of B, by the keys or the pointer, tells its coordinates as the panel shows them; the
// device may hold such texts back, so they come marked as often.
TEST(Announcements, MovesOfBTellTheCoordinates) {
    const std::vector<Heard> Keys = AnnouncedBy("Up 6 Press@300,100 Move@260,260");
    ASSERT_EQ(Keys.size(), 5u);
    const char* Want[] = {"B = (3.000, 2.950)", "B = (3.500, 2.950)", "B = (6.000, 1.000)",
                          "B = (5.000, 5.000)"};
    for (std::size_t I = 0; I < 4; ++I) {
        EXPECT_EQ(Keys[I + 1].Text, Want[I]);
        EXPECT_TRUE(Keys[I + 1].Often);
    }
    EXPECT_EQ(AnnouncedBy("Tab 1 2 Enter Right Right").size(), 4u);
}

} // namespace
