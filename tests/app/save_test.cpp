#include "app/app.h"
#include "graph/device.h"
#include "physics/physics.h"
#include "screen/screen.h"
#include "support/pixels.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Save {
    std::string Stem;
    std::vector<std::uint8_t> Screen; // as the device found it
};
std::vector<Save> Saves;
std::vector<std::string> Notices;
bool SaveSucceeds = true;

bool RecordSave(const std::string& Stem, std::string& Where, SaveFault& Fault) {
    Saves.push_back({Stem, ScreenSnapshot()});
    Where = SaveSucceeds ? "/home/teacher/Pictures/" + Stem + ".png" : "/home/teacher/x.png";
    if (!SaveSucceeds) Fault = DiskFullFault;
    return SaveSucceeds;
}

void RecordNotice(const std::string& Text) {
    Notices.push_back(Text);
}

// What the device was asked to say, the times after a Draw included; none is often.
std::vector<std::string> Said;

void RecordSaid(const std::string& Text, bool Often) {
    Said.push_back(Often ? "often: " + Text : Text);
}

void KeepingPictures(ProgramHost& Host) {
    Host.SavePicture = RecordSave;
    Host.Notify = RecordNotice;
    Host.Announce = RecordSaid;
}

// Keys on a device that keeps pictures, as the window does.
int RunKeeping(const std::string& Keys, double Speed = 0.5) {
    Saves.clear();
    Notices.clear();
    Said.clear();
    return RunSession(Keys, 480, Speed, KeepingPictures);
}

// The key hands the device the screen as the keys before it left it, named after the read-outs,
// tells where it went, and changes nothing; without a device that keeps pictures it does nothing.
TEST(SaveKey, KeepsTheScreenAsItIsNamedAfterTheReadOuts) {
    struct Case {
        const char* Keys;
        const char* Before; // the same keys without the save key
        const char* Stem;
    };
    const Case Cases[] = {
        {"6*6 Enter p", "6*6 Enter", "brachistochrone-x6.000-y3.000-v0.000"},
        {"Tab Tab Tab 0 0 5 Enter \xd0\xb7", "Tab Tab Tab 0 0 5 Enter",
         "brachistochrone-x3.000-y3.000-v5.000"},
        // Before a Draw, B as the marker and the read-outs show it.
        {"Up*3 \xd0\x97", "Up*3", "brachistochrone-x3.000-y2.850-v0.000"},
        {"P p", "P", "brachistochrone-x3.000-y3.050-v0.000"}, // a 'P' of its own is Down
    };
    for (const Case& C : Cases) {
        ASSERT_EQ(RunSession(C.Before), 0) << C.Keys;
        const auto Before = ScreenSnapshot();
        const double Problem[] = {X1, Y1, V0, PlotRange};
        ASSERT_EQ(RunKeeping(C.Keys), 0) << C.Keys;
        ASSERT_EQ(Saves.size(), 1u) << C.Keys;
        EXPECT_EQ(Saves[0].Stem, C.Stem);
        EXPECT_EQ(Saves[0].Screen, Before) << C.Keys;
        EXPECT_EQ(ScreenSnapshot(), Before) << C.Keys;
        const double After[] = {X1, Y1, V0, PlotRange};
        for (int I = 0; I < 4; ++I) EXPECT_EQ(After[I], Problem[I]) << C.Keys;
        const std::string Where = "/home/teacher/Pictures/" + std::string(C.Stem) + ".png";
        EXPECT_EQ(Notices, std::vector<std::string>{"Брахистохрона: рисунок сохранён: " + Where});

        ASSERT_EQ(RunSession(C.Keys), 0) << C.Keys;
        EXPECT_EQ(ScreenSnapshot(), Before) << "headless " << C.Keys;
    }
}

TEST(SaveKey, WaitsForTheRaceAndDoesNothingInAField) {
    // A race of many frames: the picture kept is the one the race leaves.
    ASSERT_EQ(RunKeeping("6*6 Enter p", 500), 0);
    ASSERT_EQ(Saves.size(), 1u);
    EXPECT_EQ(Saves[0].Screen, ScreenSnapshot());
    ASSERT_EQ(RunSession("6*6 Enter", 480, 500), 0);
    EXPECT_EQ(Saves[0].Screen, ScreenSnapshot());

    ASSERT_EQ(RunKeeping("Tab 0 p \xd0\xb7 0 9 Tab p Enter"), 0);
    EXPECT_TRUE(Saves.empty());
    const auto Typed = ScreenSnapshot();
    EXPECT_EQ(X1, 9);
    ASSERT_EQ(RunSession("Tab 0 0 9 Tab Enter"), 0);
    EXPECT_EQ(ScreenSnapshot(), Typed);
}

// A failure is told, and said, in the screen's language.
TEST(SaveKey, AFailureIsToldInTheScreensLanguageAndChangesNothing) {
    const std::pair<Language, const char*> Cases[] = {
        {English, "Brachistochrone: picture not saved, the disk is full: /home/teacher/x.png"},
        {Russian, "Брахистохрона: рисунок не сохранён, диск заполнен: /home/teacher/x.png"},
    };
    for (const auto& [Lang, Notice] : Cases) {
        SaveSucceeds = false;
        ScreenLanguage = Lang;
        ASSERT_EQ(RunKeeping("6 Enter p"), 0);
        const auto Failed = ScreenSnapshot();
        ASSERT_EQ(RunSession("6 Enter"), 0);
        ScreenLanguage = Russian;
        SaveSucceeds = true;
        ASSERT_EQ(Saves.size(), 1u);
        EXPECT_EQ(Failed, ScreenSnapshot());
        EXPECT_EQ(Notices, std::vector<std::string>{Notice});
        ASSERT_FALSE(Said.empty());
        EXPECT_EQ(Said.back(), Notice);
    }
}

// Each reason in the screen's language, before what it names; a reason that names nothing ends
// the notice.
TEST(SaveKey, EveryFaultHasItsWordsInBothLanguages) {
    for (const Language Lang : {Russian, English}) {
        std::vector<std::string> Reasons;
        for (int F = NoHomeFault; F <= WriteFault; ++F) {
            const SaveFault Fault = static_cast<SaveFault>(F);
            const std::string Where = Fault == NoHomeFault ? "" : "/media/stick/a.png";
            if (Fault == FrameFault) {
                // Handed over, not refused: the frame may let it through, and says which attribute.
                const std::string Handed = SavedNotice(Lang, false, Fault, "a.png");
                EXPECT_EQ(Handed.find(Lang == English ? "not saved" : "не сохранён"),
                          std::string::npos)
                    << Handed;
                EXPECT_NE(Handed.find("(allow-downloads): a.png"), std::string::npos) << Handed;
                continue;
            }
            const std::string Notice = SavedNotice(Lang, false, Fault, Where);
            const std::string Start = Lang == English ? "Brachistochrone: picture not saved, "
                                                      : "Брахистохрона: рисунок не сохранён, ";
            ASSERT_EQ(Notice.rfind(Start, 0), 0u) << Notice;
            const std::string Reason = Notice.substr(
                Start.size(), Where.empty() ? std::string::npos
                                            : Notice.size() - Start.size() - Where.size() - 2);
            EXPECT_EQ(Notice, Start + Reason + (Where.empty() ? "" : ": " + Where));
            EXPECT_FALSE(Reason.empty()) << F;
            // Russian words only on the Russian screen, English ones on the English screen.
            const bool Latin = std::any_of(Reason.begin(), Reason.end(),
                                           [](char C) { return C >= 'a' && C <= 'z'; });
            EXPECT_EQ(Latin, Lang == English) << Reason;
            Reasons.push_back(Reason);
        }
        std::sort(Reasons.begin(), Reasons.end());
        EXPECT_EQ(std::unique(Reasons.begin(), Reasons.end()), Reasons.end());
    }
}

} // namespace
