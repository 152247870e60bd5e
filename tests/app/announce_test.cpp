#include "support/panel_cells.h"
#include "support/session.h"
#include "support/test_screen.h"

#include "anim/anim.h"
#include "app/app.h"
#include "graph/device.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/pad.h"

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

// The characters of a time's read-out that stand wholly on the screen, blanks in front left out,
// with the decimal comma in Russian.
std::string WholeCells(const ValueLine& Line, Language Lang = Russian) {
    const std::string Cells = CellText(ScaleY(Line.Baseline), 1, (ScreenWidth - 555) / 8, Black);
    std::string Whole = Cells.substr(Cells.find_first_not_of(' '));
    if (Lang == Russian) Whole[Whole.find('.')] = ',';
    return Whole;
}

// After each Draw: B, V0 and both times in the screen's language, the times with the digits their
// read-outs show, the last one cut by the screen's edge included.
TEST(Announcements, AfterADrawTellTheProblemAndTheTimesAsShown) {
    const std::vector<Heard> Start = AnnouncedBy("");
    ASSERT_EQ(Start.size(), 1u);
    EXPECT_FALSE(Start[0].Often);
    EXPECT_EQ(Start[0].Text, "B = (3,000; 3,000) метра, V0 = 0,000 метра в секунду: по ломанной "
                             "1,0471707 секунды, по брахистохроне 1,0096045 секунды");
    for (const ValueLine* Line : {&BrokenTimeLine, &CycloidTimeLine}) {
        const std::string Whole = WholeCells(*Line);
        EXPECT_NE(Start[0].Text.find(" " + Whole), std::string::npos) << Whole;
        EXPECT_EQ(Whole.size(), 8u) << Whole; // "1,047170", and one digit cut by the edge
    }
    const struct {
        const char* Keys;
        Language Lang;
        const char* Last;
    } Cases[] = {
        {"6*6 8*4 Enter", English,
         "B = (6.000, 1.000) metres, V0 = 0.000 metres per second: broken line 1.6980095 seconds, "
         "brachistochrone 1.5499810 seconds"},
        {"Tab Tab Tab 0 0 5 Enter", English,
         "B = (3.000, 3.000) metres, V0 = 5.000 metres per second: broken line 0.5937572 seconds, "
         "brachistochrone 0.5915014 seconds"},
        {"Tab 0 0 0 Enter", Russian,
         "B = (0,000; 3,000) метра, V0 = 0,000 метра в секунду: по ломанной 0,7820618 секунды, по "
         "брахистохроне 0,7820618 секунды"},
    };
    for (const auto& C : Cases) {
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_FALSE(Got.empty()) << C.Keys;
        EXPECT_EQ(Got.back().Text, C.Last) << C.Keys;
        EXPECT_FALSE(Got.back().Often) << C.Keys;
        for (const ValueLine* Line : {&BrokenTimeLine, &CycloidTimeLine})
            EXPECT_NE(Got.back().Text.find(" " + WholeCells(*Line, C.Lang)), std::string::npos)
                << C.Keys;
    }
}

// The layers are said as O steps them, and the ray's time after the paths' with how far it strays
// from the cycloid; where the layers cannot show a ray, why.
TEST(Announcements, TellTheLayersAndTheRay) {
    const struct {
        const char* Keys;
        Language Lang;
        std::vector<std::string> Said;
    } Cases[] = {
        {"o",
         Russian,
         {"слои стекла: N = 4",
          "по брахистохроне 1,0096045 секунды, луч, N = 4 1,0151287 секунды, не дальше 0,"}},
        {"o o o",
         English,
         {"layers of glass: N = 16",
          "brachistochrone 1.0096045 seconds, ray, N = 16 1.0102190 seconds, at most 0.0"}},
        {"o o o o o o", English, {"layers hidden", "brachistochrone 1.0096045 seconds"}},
        {"o Tab 0 0 0 Enter",
         English,
         {"brachistochrone 0.7820618 seconds. Layers: B is straight below A, no bend to show"}},
    };
    for (const auto& C : Cases) {
        LayerCount = 0;
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        std::string All;
        for (const Heard& H : Got) All += H.Text + "\n";
        std::size_t At = 0;
        for (const std::string& Part : C.Said) {
            At = All.find(Part, At);
            EXPECT_NE(At, std::string::npos) << Part << " in\n" << All;
        }
        ASSERT_FALSE(Got.empty());
        EXPECT_NE(Got.back().Text.find(C.Said.back()), std::string::npos) << Got.back().Text;
    }
    LayerCount = 0;
}

// With the chord shown its time comes last, as its line under the panel shows it.
TEST(Announcements, TellTheChordsTimeWhenItIsShown) {
    const struct {
        const char* Keys;
        Language Lang;
        std::string Ending;
    } Cases[] = {
        {"c", English, "brachistochrone 1.0096045 seconds, chord 1.1060025 seconds"},
        {"c", Russian, "по брахистохроне 1,0096045 секунды, прямая 1,1060025 секунды"},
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

// W says whether the wheel is shown, and each drawing of the paths then ends with its radius and
// its line, the line above the plot and the fall said as such; the speed graph says nothing of it.
TEST(Announcements, TellTheWheelAfterThePathsTimes) {
    const struct {
        const char* Keys;
        Language Lang;
        std::string Ending;
    } Cases[] = {
        {"w", English,
         "brachistochrone 1.0096045 seconds. A wheel of radius 1.719 metres rolls along the line "
         "through A, and its rim draws the cycloid."},
        {"w", Russian,
         "по брахистохроне 1,0096045 секунды. Колесо радиусом 1,719 метра катится по прямой через "
         "A, и точка его обода чертит циклоиду."},
        {"Tab Tab Tab 0 0 8 Enter w", English,
         " rolls along the line 3.262 metres above A, above the top of the plot, which shows what "
         "fits of the wheel, and its rim draws the cycloid."},
        {"Tab 0 0 0 Enter w", Russian,
         "секунды. Колеса нет: при X1 = 0 тело падает отвесно, а не по циклоиде."},
        {"w v", English, "brachistochrone 1.0096045 seconds"},
    };
    for (const auto& C : Cases) {
        ResetApp();
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_GE(Got.size(), 2u) << C.Keys;
        const std::string& Last = Got.back().Text;
        ASSERT_GE(Last.size(), C.Ending.size()) << Last;
        EXPECT_EQ(Last.substr(Last.size() - C.Ending.size()), C.Ending) << Last;
    }
    ResetApp();
    const std::vector<Heard> Toggled = AnnouncedBy("w w", English);
    ASSERT_EQ(Toggled.size(), 5u);
    EXPECT_EQ(Toggled[1].Text, "rolling wheel shown");
    EXPECT_EQ(Toggled[3].Text, "rolling wheel hidden");
    EXPECT_EQ(Toggled[4].Text, Toggled[0].Text);
    ResetApp();
}

// Each move of B, by the keys or the pointer, tells its coordinates as the panel shows them; the
// device may hold such texts back, so they come marked as often.
TEST(Announcements, MovesOfBTellTheCoordinates) {
    const std::vector<Heard> Keys = AnnouncedBy("Up 6 Press@300,100 Move@260,260");
    ASSERT_EQ(Keys.size(), 5u);
    const char* Want[] = {"B = (3,000; 2,950) метра", "B = (3,500; 2,950) метра",
                          "B = (6,000; 1,000) метра", "B = (5,000; 5,000) метра"};
    for (std::size_t I = 0; I < 4; ++I) {
        EXPECT_EQ(Keys[I + 1].Text, Want[I]);
        EXPECT_TRUE(Keys[I + 1].Often);
    }
    const std::vector<Heard> Typed = AnnouncedBy("Tab 1 2 Enter Right Right");
    ASSERT_EQ(Typed.size(), 7u);
    EXPECT_EQ(Typed[5].Text, "B = (123,000; 3,000) метра");
}

// A press on the pad's button showing Label.
std::string OnPad(char Label) {
    for (const PadButton& B : PadButtons)
        if ((B.Action == PadDigit && B.Digit == Label) || (Label == '.' && B.Action == PadPoint) ||
            (Label == '<' && B.Action == PadLeftKey) || (Label == 'E' && B.Action == PadEnterKey) ||
            (Label == 'x' && B.Action == PadClose)) {
            const ScreenRect R = PadButtonRect(B);
            return " Click@" + std::to_string(R.X + 4) + "," + std::to_string(R.Y + 4);
        }
    ADD_FAILURE() << "no pad button " << Label;
    return "";
}

// B says which body races, and each Draw with the ball says so first, on every screen.
TEST(Announcements, TellWhichBodyRaces) {
    const struct {
        const char* Keys;
        Language Lang;
        const char *Ball, *Sliding, *Then; // Then: how a Draw's announcement begins
    } Cases[] = {
        {"b b", Russian, "катится шар", "скользит тело", "B = ("},
        {"b b", English, "a rolling ball", "a sliding body", "B = ("},
        {"t b b", Russian, "катится шар", "скользит тело", "Таутохрона: "},
        {"d b b", English, "a rolling ball", "a sliding body", "B = ("},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_GE(Got.size(), 5U);
        const std::size_t End = Got.size();
        const std::string Named = C.Lang == English ? "A rolling ball. " : "Катится шар. ";
        EXPECT_EQ(Got[End - 4].Text, C.Ball);
        EXPECT_EQ(Got[End - 3].Text.rfind(Named + C.Then, 0), 0U) << Got[End - 3].Text;
        EXPECT_EQ(Got[End - 2].Text, C.Sliding);
        // The same as before B, but for the screen's name that the first Draw on a screen says.
        const std::string& First = Got[End - 5].Text;
        const std::string& Last = Got[End - 1].Text;
        EXPECT_TRUE(First.size() >= Last.size() &&
                    First.compare(First.size() - Last.size(), Last.size(), Last) == 0)
            << First << " / " << Last;
        EXPECT_EQ(Got[End - 1].Text.rfind(C.Then, 0), 0U) << Got[End - 1].Text;
    }
    ResetApp();
    ResetPhysics();
}

// R on the tautochrone's screen says Huygens' circle is shown or hidden, and the Draws with it read
// its five times after the arch's, as the table shows them.
TEST(Announcements, TellHuygensCircleAndItsTimes) {
    const std::vector<Heard> English = AnnouncedBy("t r r", ::English);
    ASSERT_EQ(English.size(), 6u);
    EXPECT_EQ(English[2].Text, "Huygens' circle shown");
    const std::string Times = "; on Huygens' circle from the same heights they arrive one after "
                              "another, the highest last: 1.318361, 1.282581, 1.257594, 1.241029, "
                              "1.231548 seconds";
    const std::string& Drawn = English[3].Text;
    EXPECT_TRUE(Drawn.size() > Times.size() &&
                Drawn.compare(Drawn.size() - Times.size(), Times.size(), Times) == 0)
        << Drawn;
    EXPECT_EQ(English[4].Text, "Huygens' circle hidden");
    EXPECT_EQ(English[5].Text.find("circle"), std::string::npos) << English[5].Text;
    ResetApp();
    const std::vector<Heard> Russian = AnnouncedBy("t к");
    ASSERT_EQ(Russian.size(), 4u);
    EXPECT_EQ(Russian[2].Text, "круг Гюйгенса показан");
    EXPECT_NE(Russian[3].Text.find("самый высокий последним: 1,318361, 1,282581"),
              std::string::npos)
        << Russian[3].Text;
    ResetApp();
}

// F says the track's friction, and each Draw under it says so first, with why B is out of reach
// where it is; B turns it off and F the rolling ball, each saying so.
TEST(Announcements, TellTheFriction) {
    const struct {
        const char* Keys;
        Language Lang;
        const char *Said, *Then; // the last key's announcement, and how the Draw after it begins
    } Cases[] = {
        {"f", Russian, "трение 0,05", "Трение 0,05, из покоя, V0 не учитывается. B = ("},
        {"f f f", English, "friction 0.2", "Friction 0.2, from rest, V0 is not used. B = ("},
        {"f f f f", English, "no friction", "B = ("},
        {"f b", English, "a rolling ball; no friction", "A rolling ball. B = ("},
        {"b f", Russian, "скользит тело; трение 0,05", "Трение 0,05, из покоя"},
        {"o w f", English, "layers hidden; rolling wheel hidden; friction 0.05", "Friction 0.05"},
        {"f o", English, "layers of glass: N = 4; no friction", "B = ("},
        {"f w", Russian, "катящееся колесо показано; без трения", "B = ("},
        {"f f f Tab 0 0 9 Tab 0 0 1 Enter", English, "",
         "Friction 0.2, from rest, V0 is not used. B "
         "is out of reach: it needs Y1 greater than 0.2 X1. B = ("},
        {"f v", English, "", "the speed graph: Friction 0.05, from rest"},
        {"f t", English, "", "the tautochrone: Tautochrone: "},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        ResetApp();
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        ASSERT_GE(Got.size(), 2U);
        const std::size_t End = Got.size();
        if (*C.Said != 0) {
            EXPECT_EQ(Got[End - 2].Text, C.Said);
        }
        EXPECT_EQ(Got[End - 1].Text.rfind(C.Then, 0), 0U) << Got[End - 1].Text;
    }
    ResetApp();
    ResetPhysics();
}

// The pace, a path or the marks shown or hidden, a line opened, its text after each digit and a
// refused text are said in the screen's language; only the digits' texts may be held back.
TEST(Announcements, TellCommandsAndTyping) {
    OpenTestScreen(480); // the pad's buttons lie where ScaleY puts them
    const std::string OnX1 = "Click@600,165";
    const struct {
        std::string Keys;
        Language Lang;
        std::vector<std::string> Said; // after the start-up Draw's, the Draws' own left out
    } Cases[] = {
        {"s s s s",
         English,
         {"slow motion 1:2", "slow motion 1:5", "slow motion 1:10", "true time"}},
        {"s", Russian, {"замедление 1:2"}},
        {"c c r", English, {"chord shown", "chord hidden", "arc shown"}},
        {"c r r", Russian, {"прямая показана", "дуга показана", "дуга скрыта"}},
        {"m m", English, {"marks shown", "marks hidden"}},
        {"m", Russian, {"отметки показаны"}},
        {"Tab 1 2 Enter", Russian, {"X1 = 3,000, ввод", "1 3,000", "123,000"}},
        {"Tab 7 Enter", English, {"X1 = 3.000, typing", "7 3.000", "not a number: X1 stays 3.000"}},
        {"Tab Tab 7 Tab 8 Enter",
         Russian,
         {"X1 = 3,000, ввод", "Y1 = 3,000, ввод", "7 3,000", "не число: Y1 остаётся 3,000",
          "V0 = 0,000, ввод", "8 0,000", "не число: V0 остаётся 0,000"}},
        {OnX1 + OnPad('5') + OnPad('.') + OnPad('2') + OnPad('<') + OnPad('<') + OnPad('<') +
             OnPad('E'),
         Russian,
         {"X1 = 3,000, ввод", "5", "5,", "5,2", "5,", "5", "пусто"}},
    };
    for (const auto& C : Cases) {
        ChordShown = ArcShown = MarksShown = false;
        RaceSlowdown = 1;
        const std::vector<Heard> Got = AnnouncedBy(C.Keys, C.Lang);
        std::vector<std::string> Said;
        for (std::size_t I = 1; I < Got.size(); ++I) {
            const bool Digits = Got[I].Text.find_first_not_of("0123456789 .,") == std::string::npos;
            if (Got[I].Text.find("B = ") == 0) continue;
            Said.push_back(Got[I].Text);
            EXPECT_EQ(Got[I].Often, Digits || Got[I].Text == "пусто") << Got[I].Text;
        }
        EXPECT_EQ(Said, C.Said) << C.Keys;
    }
    ChordShown = ArcShown = MarksShown = false;
    RaceSlowdown = 1;
}

// What the screen now shows: a screen entered or left for is named before its problem, a step of a
// standing race tells its clock (often, as steps repeat), the pad's close button the problem left.
TEST(Announcements, TellWhatTheScreenNowShows) {
    OpenTestScreen(480);
    const std::string Problem = "B = (3.000, 3.000) metres, V0 = 0.000 metres per second";
    const std::string Drawn = Problem + ": broken line 1.0471707 seconds, brachistochrone "
                                        "1.0096045 seconds";
    const std::vector<Heard> Graph = AnnouncedBy("v v", English);
    ASSERT_EQ(Graph.size(), 3u);
    EXPECT_EQ(Graph[0].Text, Drawn);
    EXPECT_EQ(Graph[1].Text, "the speed graph: " + Drawn);
    EXPECT_EQ(Graph[2].Text, "the paths from A to B: " + Drawn);
    const std::vector<Heard> Russian = AnnouncedBy("t t");
    ASSERT_EQ(Russian.size(), 3u);
    EXPECT_EQ(Russian[1].Text.rfind("таутохрона: ", 0), 0u) << Russian[1].Text;
    EXPECT_EQ(Russian[2].Text.rfind("пути из A в B: B = (3,000; 3,000)", 0), 0u) << Russian[2].Text;

    const std::vector<Heard> Steps = AnnouncedBy("Enter k l l j", English);
    ASSERT_EQ(Steps.size(), 5u);
    EXPECT_EQ(Steps[1].Text, "paused at t = 0.0000000 seconds");
    const char* Stepped[] = {"paused at t = 0.0100960 seconds", "paused at t = 0.0201920 seconds",
                             "paused at t = 0.0100960 seconds"};
    for (std::size_t I = 2; I < 5; ++I) {
        EXPECT_EQ(Steps[I].Text, Stepped[I - 2]);
        EXPECT_TRUE(Steps[I].Often);
    }

    const std::vector<Heard> Closed =
        AnnouncedBy("Click@600,165" + OnPad('5') + OnPad('x'), English);
    ASSERT_FALSE(Closed.empty());
    EXPECT_EQ(Closed.back().Text, "number pad closed: " + Problem);
    EXPECT_FALSE(Closed.back().Often);
}

} // namespace
