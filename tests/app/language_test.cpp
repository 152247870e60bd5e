#include "support/fake_clock.h"
#include "support/pixels.h"
#include "support/session.h"

#include "app/app.h"
#include "graph/graph.h"
#include "physics/friction.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// All four edges are inclusive, hence the - 1 and + 7 where a box is built.
struct Box {
    int Left, Top, Right, Bottom;
    bool Holds(int X, int Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }
};

// Where a panel text's glyphs may stand on the screen, clipped to the screen's last column.
Box TextBox(const ScreenText& T) {
    // CP866 has one byte per character, where UTF-8 takes two for a Cyrillic letter, so the
    // converted size counts the 8-pixel cells.
    const int Length = static_cast<int>(Cp866(T.Utf8).size());
    // Only the top row is scaled; glyphs keep their eight rows at either height.
    return {T.X, ScaleY(T.Y), std::min(T.X + 8 * Length - 1, ScreenWidth - 1), ScaleY(T.Y) + 7};
}

struct Panel {
    int Colour, Top, Bottom; // design rows; every panel spans x 500..639
};
const Panel Panels[] = {{LightGreen, 0, 100}, {LightMagenta, 130, 230}, {LightBlue, 260, 470}};

class Languages : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { ResetApp(); }
};

TEST_P(Languages, EnglishChangesOnlyThePanelTextsAndEachStaysInsideItsPanel) {
    const int Height = GetParam();
    for (const char* Keys : {"", "6*2 Enter Up", "Tab"}) {
        SCOPED_TRACE(Keys);
        ScreenLanguage = Russian;
        ASSERT_EQ(RunSession(Keys, Height), 0);
        const std::vector<std::uint8_t> Russian = ScreenSnapshot();
        ScreenLanguage = English;
        ASSERT_EQ(RunSession(Keys, Height), 0);
        const std::vector<std::uint8_t> English = ScreenSnapshot();

        // Boxes of both languages are needed: where the Russian text is longer, its ink disappears
        // outside the English box. The :: reaches the language values, which the local snapshots
        // of the same names hide.
        std::vector<Box> Boxes;
        for (const ScreenText& T : PanelTexts(::Russian)) Boxes.push_back(TextBox(T));
        for (const ScreenText& T : PanelTexts(::English)) Boxes.push_back(TextBox(T));
        int Changed = 0;
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < ScreenWidth; ++X) {
                const std::size_t I = static_cast<std::size_t>(Y * ScreenWidth + X);
                if (Russian[I] == English[I]) continue;
                ++Changed;
                const bool InText = std::any_of(Boxes.begin(), Boxes.end(),
                                                [&](const Box& B) { return B.Holds(X, Y); });
                // An assertion, so that the first stray pixel ends the test instead of each one
                // adding a message.
                ASSERT_TRUE(InText) << X << "," << Y;
            }
        // Without this, a session that ignored the language would pass, having no differences to
        // check.
        EXPECT_GT(Changed, 0);

        // Each English text has ink, and its whole box lies on its panel's bar.
        if (*Keys != '\0') continue; // the Tab's highlight turns black to light red
        for (const ScreenText& T : PanelTexts(::English)) {
            const Box B = TextBox(T);
            // Uses the full width because TextBox clips its right edge and would hide an overrun.
            EXPECT_LE(T.X + 8 * static_cast<int>(Cp866(T.Utf8).size()), ScreenWidth) << T.Utf8;
            EXPECT_GT(CountPixels({Black}, B.Left, B.Top, B.Right, B.Bottom), 0) << T.Utf8;
            const bool OnAPanel = std::any_of(std::begin(Panels), std::end(Panels), [&](auto& P) {
                return B.Left >= 500 && B.Top >= ScaleY(P.Top) && B.Bottom <= ScaleY(P.Bottom);
            });
            EXPECT_TRUE(OnAPanel) << T.Utf8;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothHeights, Languages, ::testing::Values(480, 350));

// The Russian screen as it has always been drawn, pinned: start-up at both heights, its race's one
// frame leaving the white ball over the yellow one at A.
TEST(Languages, TheRussianScreenIsTheDefaultAndUnchanged) {
    struct Case {
        int Height;
        std::uint64_t Hash;
    };
    const Case Cases[] = {{480, 18264829520169907913u}, {350, 2679359414260340227u}};
    for (const Case& C : Cases) {
        ASSERT_EQ(RunSession("", C.Height), 0);
        EXPECT_EQ(ScreenHash(), C.Hash) << C.Height;
    }
}

} // namespace

namespace {

// Under friction the times' title and the line under the fastest curve's time fit their panel's
// width in 8-pixel cells, in either language and with a coefficient of three decimals.
TEST(FrictionTexts, FitThePanelsWidth) {
    for (const Language Lang : {Russian, English})
        for (const double Mu : {0.05, 0.125, 1.0})
            for (const bool Reachable : {true, false}) {
                SCOPED_TRACE(testing::Message() << Lang << ", " << Mu << ", " << Reachable);
                ScreenLanguage = Lang;
                Friction = Mu;
                FrictionReachable = Reachable;
                EXPECT_LE(8 * static_cast<int>(Cp866(TimesTitleText()).size()), PanelWidth);
                EXPECT_LE(8 * static_cast<int>(Cp866(FrictionNote()).size()), PanelWidth - 2);
            }
    ScreenLanguage = Russian;
    ResetPhysics();
}

} // namespace
