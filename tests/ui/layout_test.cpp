#include "support/headless.h"
#include "support/pixels.h"

#include "physics/physics.h"
#include "screen/screen.h"
#include "ui/layout.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const ValueLine* const Lines[] = {&BrokenTimeLine, &CycloidTimeLine, &X1Line, &Y1Line, &V0Line};

// A clear screen of Height lines on the headless device with the field's images made; the keys
// of Script wait to be read.
void OpenPanelScreen(int Height, const std::string& Script) {
    std::vector<InputEvent> Events;
    std::string Error;
    ASSERT_TRUE(ParseKeyScript(Script, Events, Error, Height)) << Error;
    BindTestHeadless(Events, Height, "");
    StartGraphics();
    MakeFieldSprites();
    ClearDevice();
}

class PanelLayout : public ::testing::TestWithParam<int> {};

// Each value line's band holds its text and its highlight, lies within its panel and meets no
// other line's band, on either screen height.
TEST_P(PanelLayout, ValueLinesHoldTheirTextAndStayApart) {
    OpenPanelScreen(GetParam(), "");
    int LastRow = -1;
    for (const ValueLine* L : Lines) {
        const PanelBox& Panel = L->Colour == TimesPanel.Colour ? TimesPanel : CoordinatesPanel;
        const int Top = ScaleY(L->Baseline - ValueLineAbove);
        const int Bottom = ScaleY(L->Baseline + ValueLineBelow);
        EXPECT_LE(Top, ScaleY(L->Baseline) - 7) << L->Baseline; // the glyphs' top row
        EXPECT_GE(Bottom, Top + ScaleY(ValueLineAbove + ValueLineBelow)) << L->Baseline;
        EXPECT_GE(Top, ScaleY(Panel.Top)) << L->Baseline;
        EXPECT_LE(Bottom, ScaleY(Panel.Bottom)) << L->Baseline;
        EXPECT_GT(Top, LastRow) << L->Baseline;
        LastRow = Bottom;
    }
}

// A labelled time stands within its band, which stays clear of the panels and of the pace label
// under it, on either screen height.
TEST_P(PanelLayout, LabelledTimesFitTheirBands) {
    OpenPanelScreen(GetParam(), "");
    const struct {
        const ValueLine& Line;
        const PanelBox& Band;
        int Above,
            Below; // the last row above the band and the first below it that it must not take
    } Bands[] = {
        {ChordTimeLine, ChordBand, ScaleY(TimesPanel.Bottom), ScaleY(ChordPaceBaseline) - 7},
        {SpareTimeLine, SpareTimeBand, ScaleY(CoordinatesPanel.Bottom), ScaleY(KeysPanel.Top)}};
    for (const auto& B : Bands) {
        const int Top = ScaleY(B.Band.Top), Bottom = ScaleY(B.Band.Bottom);
        EXPECT_GT(Top, B.Above) << B.Line.Baseline;
        EXPECT_LT(Bottom, B.Below) << B.Line.Baseline;
        EXPECT_LE(Top, ScaleY(B.Line.Baseline) - 7) << B.Line.Baseline;
        EXPECT_LE(ScaleY(B.Line.Baseline), Bottom) << B.Line.Baseline;
    }
}

// The read-outs, the field, its images and the pad draw the same picture whatever drawing state
// they find.
TEST_P(PanelLayout, ReadoutsFieldAndPadSetTheirOwnDrawingState) {
    const struct {
        const char* Name;
        const char* Keys;
        void (*Draw)();
    } Routines[] = {
        {"ShowCoordinates", "", ShowCoordinates},
        {"ShowSpeed", "", ShowSpeed},
        {"ShowTime", "", [] { ShowTime(CycloidTimeLine, CycloidTime); }},
        {"ShowLabelledTime", "",
         [] { ShowLabelledTime(ChordBand, ChordTimeLine, LightMagenta, "chord", 1.25, ""); }},
        {"EditField", "1 2 Right 7 Tab",
         [] {
             double Value = 3;
             bool Readable = false;
             InputEvent Press;
             EditField(V0Line, Value, Readable, Press);
         }},
        {"MakeFieldSprites", "", MakeFieldSprites},
        {"ShowPad", "", ShowPad},
    };
    for (const auto& R : Routines) {
        std::vector<std::uint8_t> Blank, Pictures[2];
        for (int Scrambled = 0; Scrambled < 2; ++Scrambled) {
            OpenPanelScreen(GetParam(), R.Keys);
            Blank = ScreenSnapshot();
            X1 = 0; // the times by free fall
            Y1 = 3;
            V0 = 2;
            if (Scrambled) ScrambleDrawingState();
            R.Draw();
            Pictures[Scrambled] = ScreenSnapshot();
            HidePad();
        }
        EXPECT_TRUE(Pictures[0] == Pictures[1]) << R.Name;
        EXPECT_FALSE(Pictures[0] == Blank) << R.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, PanelLayout, ::testing::Values(480, 350));

} // namespace
