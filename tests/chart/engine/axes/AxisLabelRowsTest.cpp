// The labels of each axis, in one row or alternating between two, aligned either way and turned
// to each angle, drawn in a whole chart with a title on every axis: read from the boxes of the
// texts drawn, no label covers the titles or another label and all stay inside the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// A recording surface that also writes down the screen box of each text it draws.
class TTextBoxRecorder : public TRecordingCanvas3D {
public:
    struct TTextBox {
        std::string Text;
        TRect Box;
    };
    std::vector<TTextBox> Boxes;
    void DrawTextAt(int X, int Y, std::string_view Text) override {
        Boxes.push_back({std::string(Text), ScreenTextBox(X, Y, Text)});
        TRecordingCanvas3D::DrawTextAt(X, Y, Text);
    }
};

constexpr int LabelPanelWidth = 480, LabelPanelHeight = 360;

bool BoxesOverlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string ShowBox(const TRect& r) {
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" +
           std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

struct TLabelScene {
    TFormatSettingsGuard Pinned{TFormatSettings{}};
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TTextBoxRecorder* Canvas = nullptr;

    // With bars, the series' margins widen the ranges after the axes are laid out (half a bar
    // beyond each end): the labels drawn are wider than those the layout measured.
    explicit TLabelScene(bool bars = false) {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<TTextBoxRecorder>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(0, 0, LabelPanelWidth, LabelPanelHeight);
        Chart->SetView3D(false);
        Chart->Legend()->SetVisible(false);
        Chart->Title()->SetVisible(false);
        // One series on the bottom and left axes, one on the top and right ones, with wide values
        // on both: every axis has labels and a title.
        for (bool other : {false, true}) {
            TChartSeries* series = nullptr;
            if (bars && other)
                series = new THorizBarSeries(&Form);
            else if (bars)
                series = new TBarSeries(&Form);
            else
                series = new TLineSeries(&Form);
            Chart->AddSeries(series);
            if (other) {
                series->SetHorizAxis(aTopAxis);
                series->SetVertAxis(aRightAxis);
            }
            if (bars) {
                series->Marks()->SetVisible(false);
                for (double v : {2.15, 1.2, 0.7, 1.9, 1.4}) series->AddValue(v);
            } else
                for (int i = 0; i <= 10; ++i)
                    series->AddXYPoint(i * 12345.0, 1000.0 + i * i * 987.0);
        }
        const char* titles[] = {"Left title", "Right title", "Top title", "Bottom title"};
        for (int i = 0; i < 4; ++i) Axis(i)->Title()->SetCaption(titles[i]);
    }
    TChartAxis* Axis(int i) {
        TChartAxis* axes[] = {Chart->LeftAxis(), Chart->RightAxis(), Chart->TopAxis(),
                              Chart->BottomAxis()};
        return axes[i];
    }
    void Draw() {
        Canvas->Boxes.clear();
        TBitmap target(LabelPanelWidth, LabelPanelHeight);
        target.SetPixelFormat(pf24bit);
        Chart->Draw(target.Canvas(), TRect{0, 0, LabelPanelWidth, LabelPanelHeight});
    }
};

TEST(AxisLabelRowsTest, LabelsStayClearOfTheTitlesAndEachOtherInsideThePanel) {
    const char* sides[] = {"left", "right", "top", "bottom"};
    for (int side = 0; side < 4; ++side)
        for (bool alternate : {false, true})
            for (TAxisLabelAlign align : {alDefault, alOpposite})
                for (int angle : {0, 90, 270, 45})
                    for (bool titleUpright : {false, true}) {
                        if (titleUpright && side >= 2)
                            continue;  // a horizontal axis' title already is
                        TLabelScene scene;
                        TChartAxis& axis = *scene.Axis(side);
                        axis.SetLabelsAlternate(alternate);
                        axis.SetLabelsAlign(align);
                        axis.SetLabelsAngle(angle);
                        // The title turned along a vertical axis (its default) or written across
                        // it.
                        if (titleUpright) axis.Title()->SetAngle(0);
                        // The other axes keep their titles but draw no labels.
                        for (int other = 0; other < 4; ++other)
                            if (other != side) scene.Axis(other)->SetLabels(false);
                        scene.Draw();
                        const std::string where =
                            std::string(sides[side]) + (alternate ? " alternate" : " one row") +
                            (align == alOpposite ? " opposite" : " default") + " angle " +
                            std::to_string(angle) + (titleUpright ? ", title at 0" : "");
                        std::vector<TRect> titles, labels;
                        std::vector<std::string> texts;
                        for (const auto& t : scene.Canvas->Boxes) {
                            if (t.Text.find("title") != std::string::npos) {
                                titles.push_back(t.Box);
                            } else {
                                labels.push_back(t.Box);
                                texts.push_back(t.Text);
                            }
                        }
                        ASSERT_EQ(titles.size(), 4u) << where;
                        ASSERT_GE(labels.size(), 4u) << where;
                        const TRect panel{0, 0, LabelPanelWidth, LabelPanelHeight};
                        int faults = 0;
                        for (size_t i = 0; i < labels.size() && faults < 3; ++i) {
                            const TRect& l = labels[i];
                            const bool inside = l.Left >= panel.Left && l.Top >= panel.Top &&
                                                l.Right <= panel.Right && l.Bottom <= panel.Bottom;
                            if (!inside && ++faults)
                                ADD_FAILURE() << where << ": label " << texts[i] << " "
                                              << ShowBox(l) << " leaves the panel";
                            for (const TRect& t : titles)
                                if (BoxesOverlap(l, t) && ++faults)
                                    ADD_FAILURE()
                                        << where << ": label " << texts[i] << " " << ShowBox(l)
                                        << " covers the title " << ShowBox(t);
                            // Turned at 45 degrees the boxes of neighbours overlap where the texts
                            // do not; upright and across the axis no two boxes may.
                            if (angle == 45) continue;
                            for (size_t j = i + 1; j < labels.size(); ++j)
                                if (BoxesOverlap(l, labels[j]) && ++faults)
                                    ADD_FAILURE()
                                        << where << ": label " << texts[i] << " " << ShowBox(l)
                                        << " covers " << texts[j] << " " << ShowBox(labels[j]);
                        }
                    }
}

// Across the axis every label, turned or not, in the inner row or the outer one, lies on the
// chart's side of its axis' title: read from the corners of the turned glyph boxes, whichever
// labels stand beside the title along the axis. Also where the labels drawn are wider than those
// the layout measured.
TEST(AxisLabelRowsTest, EveryLabelLiesBetweenTheChartAndItsTitle) {
    const char* sides[] = {"left", "right", "top", "bottom"};
    const char* titles[] = {"Left title", "Right title", "Top title", "Bottom title"};
    for (bool bars : {false, true})
        for (int side = 0; side < 4; ++side)
            for (bool alternate : {false, true})
                for (TAxisLabelAlign align : {alDefault, alOpposite})
                    for (int angle : {0, 90, 270, 45}) {
                        TLabelScene scene(bars);
                        TChartAxis& axis = *scene.Axis(side);
                        axis.SetLabelsAlternate(alternate);
                        axis.SetLabelsAlign(align);
                        axis.SetLabelsAngle(angle);
                        for (int other = 0; other < 4; ++other)
                            if (other != side) scene.Axis(other)->SetLabels(false);
                        scene.Draw();
                        const std::string where = std::string(bars ? "bars, " : "lines, ") +
                                                  sides[side] +
                                                  (alternate ? " alternate" : " one row") +
                                                  (align == alOpposite ? " opposite" : " default") +
                                                  " angle " + std::to_string(angle);
                        const std::vector<TRecordedText>& texts = scene.Canvas->Texts();
                        const auto title = std::find_if(
                            texts.begin(), texts.end(),
                            [&](const TRecordedText& t) { return t.Text == titles[side]; });
                        ASSERT_NE(title, texts.end()) << where;
                        // How far a point lies beyond the title's side that faces the chart.
                        auto beyond = [&](const TRecordedText::TCorner& p) {
                            switch (side) {
                                case 0:
                                    return title->Box.Right - p.X;
                                case 1:
                                    return p.X - title->Box.Left;
                                case 2:
                                    return title->Box.Bottom - p.Y;
                                default:
                                    return p.Y - title->Box.Top;
                            }
                        };
                        int labels = 0;
                        for (const TRecordedText& t : texts) {
                            if (t.Text.find("title") != std::string::npos) continue;
                            ++labels;
                            double worst = -1e9;
                            for (const auto& p : t.Corners) worst = std::max(worst, beyond(p));
                            // A pixel is the measure's own rounding.
                            EXPECT_LE(worst, 1.0)
                                << where << ": label " << t.Text << " " << ShowBox(t.Box)
                                << " reaches past the title " << ShowBox(title->Box);
                        }
                        EXPECT_GE(labels, 4) << where;
                    }
}

}  // namespace
