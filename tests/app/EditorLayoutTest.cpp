// The chart editor at the size it opens with, walked page by page (every tab of every page
// control, as the user brings each to the front), with the series page on a series of every
// registered type and function, the tools page on every registered tool and the axis page on
// every kind of axis: no control lies outside what holds it or over a sibling, and every label
// with an access key names the control its key focuses. A walk fails on any control out of
// place, and lists every one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/DateTimeSteps.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/support/ControlLayout.h"
#include "tests/support/ScratchSettings.h"

namespace {

bool HasAccessKey(const std::string& caption) {
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 < caption.size() && caption[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

// Labels shown below parent whose access key focuses nothing.
void CollectLabelsWithoutTarget(TWinControl* parent, std::vector<std::string>& found,
                                const std::string& where) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Showing()) continue;
        if (auto* label = dynamic_cast<TLabel*>(c);
            label && !label->FocusControl() && HasAccessKey(label->Caption()))
            found.push_back(where + "label '" + label->Caption() + "' in " + parent->ClassName() +
                            " '" + parent->Text() + "' focuses nothing");
        if (auto* win = dynamic_cast<TWinControl*>(c))
            CollectLabelsWithoutTarget(win, found, where);
    }
}

// Checks what root shows, then brings every tab of every page control below it to the front in
// turn (as a click on its tab does) and checks again.
class TLayoutWalk {
public:
    std::vector<std::string> Found;

    void Walk(TWinControl* root, const std::string& where) {
        TApplication::ProcessMessages();
        std::vector<std::string> misplaced;
        CollectMisplacedControls(root, misplaced, where + ": ", true);
        for (const std::string& m : misplaced) Add(m);
        std::vector<std::string> labels;
        CollectLabelsWithoutTarget(root, labels, where + ": ");
        for (const std::string& l : labels) Add(l);
        for (TPageControl* pages : ShownPageControls(root)) {
            TTabSheet* was = pages->ActivePage();
            for (int i = 0; i < pages->PageCount(); ++i) {
                TTabSheet* sheet = pages->Pages(i);
                if (!sheet->TabVisible() || sheet == was) continue;
                pages->SetActivePage(sheet);
                if (pages->OnChange) pages->OnChange(pages);
                Walk(sheet, where + "/" + sheet->Caption());
            }
            if (was && pages->ActivePage() != was) {
                pages->SetActivePage(was);
                if (pages->OnChange) pages->OnChange(pages);
            }
        }
    }

private:
    void Add(const std::string& line) {
        // A control lying wrong on a page shared by many forms is told once.
        for (const std::string& f : Found)
            if (f.substr(f.find(": ") + 2) == line.substr(line.find(": ") + 2)) return;
        Found.push_back(line);
    }
    static std::vector<TPageControl*> ShownPageControls(TWinControl* root) {
        std::vector<TPageControl*> found;
        std::function<void(TWinControl*)> look = [&](TWinControl* c) {
            for (int i = 0; i < c->ControlCount(); ++i) {
                auto* win = dynamic_cast<TWinControl*>(c->Controls(i));
                if (!win || !win->Showing()) continue;
                if (auto* pages = dynamic_cast<TPageControl*>(win))
                    found.push_back(pages);
                else
                    look(win);
            }
        };
        look(root);
        return found;
    }
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// No control lies out of place and every label names its control.
void ExpectLayout(const std::vector<std::string>& found) { EXPECT_EQ(Lines(found), ""); }

// The editor on chart as it first opens: its own size, the pages in their page controls.
struct TOpenEditor {
    TChartEditForm Form{nullptr};
    explicit TOpenEditor(TCustomChart* chart) {
        Form.TreeVisible = false;
        Form.AssignChart(chart);
        Form.Show();
    }
    void ShowMain(TTabSheet* page) {
        Form.MainPage->SetActivePage(page);
        Form.MainPageChange();
    }
};

class EditorLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
    TScratchSettings Settings;
};

TEST_F(EditorLayout, EveryPageOfTheEditorLiesInsideItsPlace) {
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    TOpenEditor editor(trip.Chart);
    EXPECT_EQ(editor.Form.Width(), 414);
    TLayoutWalk walk;
    for (int i = 0; i < editor.Form.MainPage->PageCount(); ++i) {
        TTabSheet* page = editor.Form.MainPage->Pages(i);
        if (!page->TabVisible()) continue;
        editor.ShowMain(page);
        walk.Walk(&editor.Form, page->Caption());
    }
    ExpectLayout(walk.Found);
}

TEST_F(EditorLayout, EverySeriesAndFunctionFormLiesInsideItsPlace) {
    TLayoutWalk walk;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& entry = *SeriesTypeList()[i];
        if (entry.VariantIndex != 0) continue;
        TGalleryRoundTrip trip(entry);
        TOpenEditor editor(trip.Chart);
        editor.ShowMain(editor.Form.TabSeries);
        TFormTeeSeries* page = editor.Form.SeriesPage();
        ASSERT_NE(page, nullptr);
        page->SelectSeries(trip.Series);
        walk.Walk(page, trip.Series->ClassName() + (entry.FunctionClassRef
                                                        ? " " + entry.FunctionClassRef->ClassName()
                                                        : std::string()));
    }
    ExpectLayout(walk.Found);
}

// The step of a date-time axis whose text on the axis page is the widest in font.
double WidestDateTimeStep(const TFont& font) {
    int widest = 0;
    double step = DateTimeSteps[0];
    for (int i = 0; i < DateTimeStepCount; ++i) {
        const int width = FontTextMeasurer().TextWidth(font, DateTimeStepCaption(i));
        if (width > widest) {
            widest = width;
            step = DateTimeSteps[size_t(i)];
        }
    }
    return step;
}

// Fixed limits on axis, the larger first so that the smaller never lies above it.
void FixLimits(TChartAxis& axis, double minimum, double maximum) {
    axis.SetAutomatic(false);
    // Each limit is refused past the other one: the one that makes room goes first.
    if (maximum < axis.Minimum()) {
        axis.SetMinimum(minimum);
        axis.SetMaximum(maximum);
    } else {
        axis.SetMaximum(maximum);
        axis.SetMinimum(minimum);
    }
}

// The axis page walked on a date-time, a logarithmic and a custom axis, each showing the
// longest texts its labels can: limits with a whole date and time, or numbers of fifteen
// digits (all a double keeps) with their group separators, sign and decimals; the widest
// date-time step as the increment.
TEST_F(EditorLayout, TheAxisPageLiesInsideItsPlaceOnEveryKindOfAxis) {
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    TChart& chart = *trip.Chart;
    trip.Series->XValues().SetDateTime(true);
    TChartAxis& bottom = *chart.BottomAxis();
    FixLimits(bottom, EncodeDate(2023, 12, 28) + EncodeTime(20, 48, 58, 0),
              EncodeDate(2088, 12, 28) + EncodeTime(22, 58, 58, 0));
    bottom.SetExactDateTime(true);
    TChartAxis& left = *chart.LeftAxis();
    FixLimits(left, 0.000123456789012345, 123456789012.345);
    left.SetLogarithmic(true);
    left.SetLogarithmicBase(2.718281828459045);
    auto* custom = new TChartAxis(chart.CustomAxes());
    FixLimits(*custom, -123456789012.345, -0.00123456789012345);
    custom->SetIncrement(12345678901.2345);
    TOpenEditor editor(&chart);
    editor.ShowMain(editor.Form.TabChart);
    editor.Form.SubPage->SetActivePage(editor.Form.TabAxis);
    editor.Form.SubPageChange();
    auto* page = dynamic_cast<TFormTeeAxis*>(editor.Form.SubPageForm(2));
    ASSERT_NE(page, nullptr);
    bottom.SetIncrement(WidestDateTimeStep(*page->LAxisIncre->Font()));
    ASSERT_TRUE(bottom.IsDateTimeAxis());
    TLayoutWalk walk;
    const struct {
        const char* what;
        TChartAxis* axis;
    } axes[] = {{"date-time", &bottom}, {"logarithmic", &left}, {"custom", custom}};
    for (const auto& a : axes) {
        page->LBAxes->SetItemIndex(ListIndexOfAxis(chart, a.axis));
        page->LBAxes->OnClick(page->LBAxes);
        ASSERT_EQ(page->Axis(), a.axis);
        walk.Walk(page, std::string("Axis/") + a.what);
    }
    ExpectLayout(walk.Found);
}

TEST_F(EditorLayout, EveryToolFormLiesInsideItsPlace) {
    TLayoutWalk walk;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass toolClass = ToolTypeList().GetItem(i);
        TGalleryRoundTrip trip(ToolSampleSeriesClass(toolClass));
        TTeeCustomTool* tool = AddToolSample(trip, toolClass);
        TOpenEditor editor(trip.Chart);
        editor.ShowMain(editor.Form.TabTools);
        TFormTeeTools* page = editor.Form.ToolsPage();
        ASSERT_NE(page, nullptr);
        page->SelectTool(tool);
        walk.Walk(page, toolClass->ClassName());
    }
    ExpectLayout(walk.Found);
}

}  // namespace
