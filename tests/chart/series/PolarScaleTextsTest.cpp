// The radius scale of the series drawn round a centre, written along the radii from the centre
// with a title on every axis: read from the boxes of the texts drawn, no label or title lies over
// another, none is written twice where the radii meet, and all stay inside the panel, also when
// the circle fills it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/polar/PolarBarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/support/RectChecks.h"

namespace {

constexpr int PolarPanelWidth = 420, PolarPanelHeight = 320;
const TColor PolarTextColour = TColor(0x40206A);

enum TPolarKind { pkPolar, pkPolarBar, pkRadar };
struct TPolarTextsCase {
    const char* Name;
    TPolarKind Kind;
    double Shift;  // added to the values 100 .. 400: above 0, around it, below
    bool Inverted;
    bool Orthogonal;
    bool Fills;  // no margins: the circle fills the panel
};

TCustomPolarSeries* AddPolar(TPolarKind kind, TComponent& form) {
    if (kind == pkRadar) return new TRadarSeries(&form);
    if (kind == pkPolarBar) return new TPolarBarSeries(&form);
    return new TPolarSeries(&form);
}

TEST(PolarScaleTextsTest, LabelsAndTitlesLieApartOnceEachAndInsideThePanel) {
    const TPolarTextsCase cases[] = {
        {"polar", pkPolar, 0, false, false, false},
        {"polar, inverted", pkPolar, 0, true, false, false},
        {"polar, around 0", pkPolar, -250, false, false, false},
        {"polar, below 0, inverted", pkPolar, -500, true, false, false},
        {"polar bar, around 0, orthogonal", pkPolarBar, -250, false, true, false},
        {"polar bar, inverted, orthogonal", pkPolarBar, 0, true, true, false},
        {"radar", pkRadar, 0, false, false, false},
        {"radar, below 0, inverted", pkRadar, -500, true, false, false},
        {"polar filling the panel", pkPolar, 0, false, false, true},
        {"radar filling the panel, inverted", pkRadar, -250, true, false, true},
    };
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TPolarTextsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        TChart* chart = new TChart(&form);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        TRecordingCanvas3D& recorded = *canvas;
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(0, 0, PolarPanelWidth, PolarPanelHeight);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        chart->SetView3D(c.Orthogonal);
        chart->View3DOptions()->SetOrthogonal(true);
        if (c.Fills)
            for (int side = 0; side < 4; ++side) chart->SetMargin(side, 0);
        TCustomPolarSeries* polar = AddPolar(c.Kind, form);
        chart->AddSeries(polar);
        polar->Marks()->SetVisible(false);
        polar->SetCircleLabels(false);
        const double values[] = {100, 400, 250, 300, 150, 350};
        for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, values[i] + c.Shift);
        const char* titles[] = {"Left title", "Right title", "Top title", "Bottom title"};
        TChartAxis* axes[] = {chart->LeftAxis(), chart->RightAxis(), chart->TopAxis(),
                              chart->BottomAxis()};
        for (int k = 0; k < 4; ++k) {
            axes[k]->Title()->SetCaption(titles[k]);
            axes[k]->Title()->Font()->SetColor(PolarTextColour);
            axes[k]->LabelsFont()->SetColor(PolarTextColour);
            axes[k]->SetInverted(c.Inverted);
        }
        TBitmap target(PolarPanelWidth, PolarPanelHeight);
        target.SetPixelFormat(pf24bit);
        const TRect panel{0, 0, PolarPanelWidth, PolarPanelHeight};
        chart->Draw(target.Canvas(), panel);

        std::vector<TRecordedText> texts;
        for (const TRecordedText& t : recorded.Texts())
            if (t.Colour == PolarTextColour) texts.push_back(t);
        ASSERT_GE(texts.size(), 6u);
        for (size_t i = 0; i < texts.size(); ++i) {
            const TRect& a = texts[i].Box;
            EXPECT_TRUE(RectInside(a, panel)) << "\"" << texts[i].Text << "\" " << RectText(a);
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const TRect& b = texts[j].Box;
                // A pixel's overlap is the measure's own rounding.
                EXPECT_FALSE(a.Left < b.Right - 1 && b.Left < a.Right - 1 && a.Top < b.Bottom - 1 &&
                             b.Top < a.Bottom - 1)
                    << "\"" << texts[i].Text << "\" " << RectText(a) << " over \"" << texts[j].Text
                    << "\" " << RectText(b);
            }
        }
    }
}

}  // namespace
