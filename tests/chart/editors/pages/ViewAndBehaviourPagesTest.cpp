// The walls, 3-D, paging and general pages, on their own and in the chart editor: what showing them
// leaves in the chart, and what each control writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/grid/PageNavigator.h"
#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/GeneralPage.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/pages/PagingPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/editors/pages/View3DPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditorTypes.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentBytes.h"
#include "tests/support/ScratchSettings.h"

namespace {

void ClickTab(TTabControl* tabs, int index) {
    QTabBar* bar = tabs->Widget()->findChild<QTabBar*>();
    TUserInput().Click(tabs, bar->mapTo(tabs->Widget(), bar->tabRect(index).center()));
}

struct PageTest : ChartPageFixture<> {
    TLineSeries* line = AddParabola("Series1");

    PageTest() : ChartPageFixture(700) { window.Show(); }
    template <class Page>
    Page* Show(Page* page) {
        return ShowBeside(page, 400, 320);
    }
    TFormTeeWall* WallPage() { return Show(new TFormTeeWall(&window, chart->Walls()->Left())); }
    TFormTee3D* Page3D() { return Show(new TFormTee3D(&window, chart)); }
    // The chart's own settings as its stream reads them back, without its series (whose class
    // the stream would have to know).
    std::unique_ptr<TChart> ReadBackAlone() {
        line->SetParentChart(nullptr);
        std::unique_ptr<TChart> copy = ReadBack<TChart>(chart);
        line->SetParentChart(chart);
        return copy;
    }
};

// --- Walls.

TEST_F(PageTest, ShowingTheWallsPageOnEveryTabChangesNothing) {
    chart->Walls()->Right()->SetSize(300);  // beyond the edit's range
    chart->Walls()->Back()->SetTransparency(250);
    chart->Walls()->Bottom()->SetStartPosition(-20);
    const std::string before = Bytes(chart);
    TFormTeeWall* page = WallPage();
    for (int tab : {1, 2, 3, 0}) {
        ClickTab(page->TabSubWalls, tab);
        EXPECT_EQ(page->TabSubWalls->TabIndex(), tab);
        page->Reload();
    }
    EXPECT_EQ(Bytes(chart), before);
}

TEST_F(PageTest, EachWallTabEditsItsWallAndShowsItsOwnControls) {
    TFormTeeWall* page = WallPage();
    TChartWalls& walls = *chart->Walls();
    const struct {
        TChartWall* wall;
        bool autoHide;
        bool shadow;
    } tabs[] = {{walls.Left(), true, false},
                {walls.Right(), true, false},
                {walls.Bottom(), false, false},
                {walls.Back(), true, true}};
    for (int i = 0; i < 4; ++i) {
        ClickTab(page->TabSubWalls, i);
        EXPECT_EQ(page->Wall(), tabs[i].wall) << i;
        EXPECT_EQ(page->CBAutoHide->Visible(), tabs[i].autoHide) << i;
        EXPECT_EQ(page->BShadow->Visible(), tabs[i].shadow) << i;
    }
    // Set from code, the page selects the wall's tab.
    page->SetWall(walls.Bottom());
    EXPECT_EQ(page->TabSubWalls->TabIndex(), 2);
}

TEST_F(PageTest, WallControlsWriteTheirProperties) {
    TFormTeeWall* page = WallPage();
    ClickTab(page->TabSubWalls, 1);
    TChartWall* w = chart->Walls()->Right();
    ASSERT_EQ(page->Wall(), w);

    const struct {
        TEdit* edit;
        const char* text;
        std::function<int()> value;
        int expected;
    } edits[] = {
        {page->SEWallSize, "12", [w] { return w->Size(); }, 12},
        {page->Edit1, "40", [w] { return w->Transparency(); }, 40},
        {page->Edit2, "10", [w] { return w->StartPosition(); }, 10},
        {page->Edit3, "90", [w] { return w->EndPosition(); }, 90},
        {page->Edit3, "101", [w] { return w->EndPosition(); }, 100},  // beyond: the end
        {page->Edit2, "", [w] { return w->StartPosition(); }, 10},    // not a number
    };
    for (const auto& e : edits) {
        e.edit->SetText(e.text);
        EXPECT_EQ(e.value(), e.expected) << e.text;
    }

    const struct {
        TCheckBox* box;
        std::function<bool()> value;
    } boxes[] = {
        {page->CBDark3D, [w] { return w->Dark3D(); }},
        {page->CBTransp, [w] { return w->Transparent(); }},
        {page->CBVisible, [w] { return w->Visible(); }},
        {page->CBAutoHide, [w] { return w->AutoHide(); }},
        {page->CBView3dWalls, [this] { return chart->View3DWalls(); }},
    };
    for (const auto& b : boxes) {
        const bool was = b.value();
        Click(b.box);
        EXPECT_EQ(b.box->Checked(), !was) << b.box->Caption();
        EXPECT_EQ(b.value(), !was) << b.box->Caption();
    }
    // Only this wall changed.
    EXPECT_EQ(chart->Walls()->Left()->Size(), 0);
    EXPECT_TRUE(chart->Walls()->Left()->Visible());
}

TEST_F(PageTest, WallSizeEnablesDark3DAndTheCommonSizeReachesAllWalls) {
    TFormTeeWall* page = WallPage();
    EXPECT_FALSE(page->CBDark3D->Enabled());
    page->SEWallSize->SetText("1");
    EXPECT_TRUE(page->CBDark3D->Enabled());
    page->SEWallSize->SetText("0");
    EXPECT_FALSE(page->CBDark3D->Enabled());

    Click(page->UDAllSize);  // one step up from 0
    EXPECT_EQ(page->UDAllSize->Position(), 1);
    page->EAllSize->SetText("10");
    TChartWalls& walls = *chart->Walls();
    for (TChartWall* w :
         {static_cast<TChartWall*>(walls.Left()), static_cast<TChartWall*>(walls.Right()),
          static_cast<TChartWall*>(walls.Bottom()), static_cast<TChartWall*>(walls.Back())})
        EXPECT_EQ(w->Size(), 10);
    // The page shows the new size of its wall.
    EXPECT_EQ(page->SEWallSize->Text(), "10");
    EXPECT_TRUE(page->CBDark3D->Enabled());
}

TEST_F(PageTest, TheCommonSizeShowsTheEditedWallsSizeAndStepsFromIt) {
    TFormTeeWall* page = WallPage();
    TChartWalls& walls = *chart->Walls();
    TUserInput::Type(page->SEWallSize, "2");
    ASSERT_EQ(walls.Left()->Size(), 2);
    EXPECT_EQ(page->EAllSize->Text(), "2");
    Click(page->UDAllSize);  // one step up from the left wall's 2, not from 0
    for (TChartWall* w :
         {static_cast<TChartWall*>(walls.Left()), static_cast<TChartWall*>(walls.Right()),
          static_cast<TChartWall*>(walls.Bottom()), static_cast<TChartWall*>(walls.Back())})
        EXPECT_EQ(w->Size(), 3);
    // Another wall's tab shows that wall's size in the common box.
    walls.Back()->SetSize(7);
    ClickTab(page->TabSubWalls, 3);
    EXPECT_EQ(page->EAllSize->Text(), "7");
}

// On every wall's tab, numbers typed past the edits' 0..100 store the end they pass, the edit
// shows it once left, and a page opened again and the chart read back from its file keep it.
TEST_F(PageTest, EveryWallTabStoresTheEndOfTheRangeTypedPast) {
    TChartWalls& walls = *chart->Walls();
    const struct {
        const char* text;
        int expected;
    } typed[] = {{"150", 100}, {"-7", 0}};
    TUserInput::Activate(window.Widget());  // a window that gets focus changes
    for (const auto& t : typed) {
        TFormTeeWall* page = WallPage();
        for (int tab = 0; tab < 4; ++tab) {
            ClickTab(page->TabSubWalls, tab);
            for (TEdit* edit : {page->SEWallSize, page->Edit1, page->Edit2, page->Edit3}) {
                TUserInput::Type(edit, t.text);
                TUserInput::Key(edit, Qt::Key_Tab);
                EXPECT_EQ(edit->Text(), std::to_string(t.expected)) << tab << " " << t.text;
            }
        }
        TObject::Free(page);
        line->SetParentChart(nullptr);  // the chart alone: its walls are what is read back
        const std::unique_ptr<TChart> copy = ReadBack<TChart>(chart);
        line->SetParentChart(chart);
        TChartWalls& read = *copy->Walls();
        const std::pair<TChartWall*, TChartWall*> pairs[] = {{walls.Left(), read.Left()},
                                                             {walls.Right(), read.Right()},
                                                             {walls.Bottom(), read.Bottom()},
                                                             {walls.Back(), read.Back()}};
        for (int tab = 0; tab < 4; ++tab) {
            for (TChartWall* w : {pairs[tab].first, pairs[tab].second}) {
                EXPECT_EQ(w->Size(), t.expected) << tab << " " << t.text;
                EXPECT_EQ(w->Transparency(), t.expected) << tab;
                EXPECT_EQ(w->StartPosition(), t.expected) << tab;
                EXPECT_EQ(w->EndPosition(), t.expected) << tab;
            }
            page = WallPage();
            ClickTab(page->TabSubWalls, tab);
            for (TEdit* edit : {page->SEWallSize, page->Edit1, page->Edit2, page->Edit3})
                EXPECT_EQ(edit->Text(), std::to_string(t.expected)) << tab;
            TObject::Free(page);
        }
    }
}

// --- 3-D.

TEST_F(PageTest, Showing3DPageChangesNothingEvenBeyondTheBars) {
    TView3DOptions& view = *chart->View3DOptions();
    view.SetZoom(900);  // beyond the zoom bar
    view.SetPerspective(0);
    view.SetRotationExact(12.5);  // shown rounded
    view.SetElevation(100);       // below the elevation bar
    view.SetHorizOffset(2000);
    view.SetVertOffset(-1700);
    const std::string before = Bytes(chart);
    TFormTee3D* page = Page3D();
    page->Reload();
    EXPECT_EQ(Bytes(chart), before);
    EXPECT_EQ(view.Zoom(), 900);
    EXPECT_EQ(page->SBZoom->Position(), 500);
    EXPECT_EQ(page->LZoom->Caption(), "500%");
    // The offset bars grow to hold the offsets.
    EXPECT_EQ(page->SBHOffset->Min(), -3000);
    EXPECT_EQ(page->SBHOffset->Max(), 3000);
    EXPECT_EQ(page->SBHOffset->Position(), 2000);
    EXPECT_EQ(page->SBVOffset->Max(), 2550);
    EXPECT_EQ(page->LVOffset->Caption(), "-1700");
    EXPECT_EQ(page->SBElevation->Min(), 270);
}

// Each bar of the 3-D page shows its position in the label beside it, also a bar that loading
// the page leaves where it stood: the offsets of every new chart (0) and a perspective of 0.
TEST_F(PageTest, Every3DBarShowsItsPositionBesideIt) {
    for (int perspective : {15, 0}) {
        SCOPED_TRACE(perspective);
        chart->View3DOptions()->SetPerspective(perspective);
        TFormTee3D* page = Page3D();
        page->Reload();
        const struct {
            TTrackBar* bar;
            TLabel* label;
            const char* suffix;
        } rows[] = {
            {page->SBZoom, page->LZoom, "%"},          {page->SBRotation, page->LRotation, ""},
            {page->SBElevation, page->LElevation, ""}, {page->SBHOffset, page->LHOffset, ""},
            {page->SBVOffset, page->LVOffset, ""},     {page->SBPerspec, page->LPerspec, ""}};
        for (const auto& r : rows)
            EXPECT_EQ(r.label->Caption(), std::to_string(r.bar->Position()) + r.suffix)
                << "the bar at " << r.bar->Top();
        delete page;
    }
}

// An offset far past the bar, as a chart file may hold it, is shown as it is, up to the ends of
// the int range. Beyond about 1.43 thousand million the widened range (1.5 times the offset) no
// longer fits an int: 1.5e9 showed as 2044967296 on a bar that ran from 2044967296 to
// 2044967296, -2147483647 as +1073741825, and the first move of the bar wrote that.
TEST_F(PageTest, The3DPageShowsAnOffsetAtTheEndsOfItsRange) {
    for (int offset : {1500000000, INT_MAX, -INT_MAX, INT_MIN}) {
        SCOPED_TRACE(offset);
        chart->View3DOptions()->SetHorizOffset(offset);
        chart->View3DOptions()->SetVertOffset(-offset / 2);
        TFormTee3D* page = Page3D();
        page->Reload();
        for (auto [bar, label, value] :
             {std::tuple{page->SBHOffset, page->LHOffset, offset},
              std::tuple{page->SBVOffset, page->LVOffset, -offset / 2}}) {
            EXPECT_LE(bar->Min(), value);
            EXPECT_GE(bar->Max(), value);
            EXPECT_EQ(bar->Position(), value);
            EXPECT_EQ(label->Caption(), std::to_string(value));
        }
        delete page;
    }
}

TEST_F(PageTest, Page3DControlsWriteTheirProperties) {
    TFormTee3D* page = Page3D();
    TView3DOptions& view = *chart->View3DOptions();
    view.SetOrthogonal(false);
    page->Reload();

    const struct {
        TEdit* edit;
        const char* text;
        std::function<int()> value;
        int expected;
    } edits[] = {
        {page->SE3d, "40", [this] { return chart->Chart3DPercent(); }, 40},
        {page->SE3d, "0", [this] { return chart->Chart3DPercent(); }, 1},  // beyond: the end
        {page->EOrthoAngle, "135", [&view] { return view.OrthoAngle(); }, 135},
        {page->ETextSize, "250", [&view] { return view.FontZoom(); }, 250},
    };
    for (const auto& e : edits) {
        e.edit->SetText(e.text);
        EXPECT_EQ(e.value(), e.expected) << e.text;
    }

    // The bars, moved with the keyboard.
    const struct {
        TTrackBar* bar;
        TLabel* label;
        std::function<int()> value;
        const char* shown;
    } bars[] = {
        {page->SBZoom, page->LZoom, [&view] { return view.Zoom(); }, "%"},
        {page->SBRotation, page->LRotation, [&view] { return view.Rotation(); }, ""},
        {page->SBElevation, page->LElevation, [&view] { return view.Elevation(); }, ""},
        {page->SBHOffset, page->LHOffset, [&view] { return view.HorizOffset(); }, ""},
        {page->SBVOffset, page->LVOffset, [&view] { return view.VertOffset(); }, ""},
        {page->SBPerspec, page->LPerspec, [&view] { return view.Perspective(); }, ""},
    };
    for (const auto& b : bars) {
        ASSERT_TRUE(b.bar->Enabled());
        b.bar->SetFocus();
        const int was = b.bar->Position();
        TUserInput::Key(b.bar, was < b.bar->Max() ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_NE(b.bar->Position(), was);
        EXPECT_EQ(b.value(), b.bar->Position()) << b.label->Caption();
        EXPECT_EQ(b.label->Caption(), std::to_string(b.bar->Position()) + b.shown);
    }

    const struct {
        TCheckBox* box;
        std::function<bool()> value;
    } boxes[] = {
        {page->CBZoomText, [&view] { return view.ZoomText(); }},
        {page->CBClipPoints, [this] { return chart->ClipPoints(); }},
        {page->CBOrthogonal, [&view] { return view.Orthogonal(); }},
        {page->CBView3d, [this] { return chart->View3D(); }},
    };
    for (const auto& b : boxes) {
        const bool was = b.value();
        Click(b.box);
        EXPECT_EQ(b.value(), !was) << b.box->Caption();
    }
}

// The user drags the 3-D page's Rotation thumb; the projection turns orthogonal meanwhile (set by
// the program, the page following it disables the bar); the user lets go, then unchecks
// Orthogonal. The mouse then moved over the bar with no button held turns the chart no more: the
// disabled slider, which takes itself for not held, kept its thumb as the part pressed.
TEST_F(PageTest, TheRotationBarLetGoWhileOrthogonalDisablesItTurnsTheChartNoMore) {
    TFormTee3D* page = Page3D();
    TView3DOptions& view = *chart->View3DOptions();
    chart->SetView3D(true);
    view.SetOrthogonal(false);
    page->Reload();
    ASSERT_TRUE(page->SBRotation->Enabled());
    ASSERT_TRUE(TUserInput::Activate(&window));
    auto* slider = static_cast<QSlider*>(page->SBRotation->Widget());
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    option.rect = slider->rect();
    const QPoint thumb =
        slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    {
        TUserInput held;
        held.Press(page->SBRotation, thumb);
        held.Move(page->SBRotation, thumb - QPoint(30, 0));
        ASSERT_NE(view.Rotation(), option.sliderValue) << "the drag never turned the chart";
        view.SetOrthogonal(true);
        page->Reload();
        ASSERT_FALSE(page->SBRotation->Enabled());
        held.Release(page->Widget(), QPoint(5, 5), Qt::LeftButton);
    }
    Click(page->CBOrthogonal);
    ASSERT_FALSE(view.Orthogonal());
    ASSERT_TRUE(page->SBRotation->Enabled());
    const int left = view.Rotation();
    TUserInput free;
    for (int x = 5; x < page->SBRotation->Width() - 5; x += 10)
        free.Move(page->SBRotation, QPoint(x, thumb.y()));
    EXPECT_EQ(view.Rotation(), left) << "the chart turns with the mouse, no button held";
    EXPECT_EQ(page->SBRotation->Position(), left);
}

TEST_F(PageTest, Page3DEnablesWhatTheProjectionAllows) {
    TFormTee3D* page = Page3D();
    TView3DOptions& view = *chart->View3DOptions();
    auto* pie = new TPieSeries(&window);
    pie->SetName("Series2");
    // The drawing surface here has no free rotation.
    const struct {
        bool pieFirst;
        bool view3D;
        bool orthogonal;
        bool ortho, elevation, rotation;
    } cases[] = {
        {false, true, true, true, false, false},    {false, true, false, true, true, true},
        {false, false, false, false, false, false}, {true, true, true, false, false, false},
        {true, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        if (c.pieFirst) {
            chart->AddSeries(pie);
            line->SetActive(false);
        }
        chart->SetView3D(c.view3D);
        view.SetOrthogonal(c.orthogonal);
        page->EnableControls();
        EXPECT_EQ(page->RotationAllowed(), !c.pieFirst);
        EXPECT_EQ(page->CBOrthogonal->Enabled(), c.ortho);
        EXPECT_EQ(page->EOrthoAngle->Enabled(), c.ortho);
        EXPECT_EQ(page->UDOrthoAngle->Enabled(), c.ortho);
        EXPECT_EQ(page->SBElevation->Enabled(), c.elevation);
        EXPECT_EQ(page->SBRotation->Enabled(), c.rotation);
    }
    // Unchecking "3 Dimensions" by hand disables the projection.
    chart->RemoveSeries(pie);
    line->SetActive(true);
    chart->SetView3D(true);
    view.SetOrthogonal(false);
    page->Reload();
    EXPECT_TRUE(page->SBRotation->Enabled());
    Click(page->CBView3d);
    EXPECT_FALSE(chart->View3D());
    EXPECT_FALSE(page->CBOrthogonal->Enabled());
    EXPECT_FALSE(page->SBRotation->Enabled());
    EXPECT_FALSE(page->SBElevation->Enabled());
}

// --- General.

TEST_F(PageTest, GeneralPageWritesZoomAndScrollSettings) {
    const std::string before = Bytes(chart);
    TFormTeeGeneral* page = Show(new TFormTeeGeneral(&window, chart));
    page->Reload();
    EXPECT_EQ(Bytes(chart), before);
    TTeeZoom& z = *chart->Zoom();
    EXPECT_EQ(page->BZoomPen->Pen(), z.Pen());

    page->SEAniZoomSteps->SetText("20");
    page->EMinPix->SetText("30");
    page->EMinPix->SetText("300");  // beyond the range: its end
    page->CBDir->SetItemIndex(1);
    page->CBDir->OnChange(page->CBDir);
    page->CBZoomMouse->SetItemIndex(2);
    page->CBZoomMouse->OnChange(page->CBZoomMouse);
    Click(page->CBAnimatedZoom);
    Click(page->CBUpLeft);
    EXPECT_EQ(z.AnimatedSteps(), 20);
    EXPECT_EQ(z.MinimumPixels(), 100);
    EXPECT_EQ(z.Direction(), tzdVertical);
    EXPECT_EQ(z.MouseButton(), mbMiddle);
    EXPECT_TRUE(z.Animated());
    EXPECT_EQ(z.UpLeftZooms(), !TTeeZoom().UpLeftZooms());

    const std::vector<TControl*> zoomControls = {
        page->CBAnimatedZoom, page->SEAniZoomSteps, page->UDAniZoomSteps, page->BZoomPen,
        page->BZoomColor,     page->EMinPix,        page->UDMinPix,       page->CBDir,
        page->CBZoomMouse,    page->CBUpLeft};
    Click(page->CBAllowZoom);
    EXPECT_FALSE(z.Allow());
    for (TControl* c : zoomControls) EXPECT_FALSE(c->Enabled()) << c->Name();
    Click(page->CBAllowZoom);
    EXPECT_TRUE(z.Allow());
    EXPECT_TRUE(page->CBUpLeft->Enabled());

    page->PageControl1->SetActivePage(page->TabScroll);
    const struct {
        int item;
        TPanningMode mode;
        bool mouse;
    } panning[] = {
        {0, pmNone, false}, {1, pmHorizontal, true}, {2, pmVertical, true}, {3, pmBoth, true}};
    for (const auto& p : panning) {
        page->RGPanning->SetItemIndex(p.item);
        EXPECT_EQ(chart->AllowPanning(), p.mode);
        EXPECT_EQ(page->CBScrollMouse->Enabled(), p.mouse);
    }
    page->CBScrollMouse->SetItemIndex(1);
    page->CBScrollMouse->OnChange(page->CBScrollMouse);
    EXPECT_EQ(chart->ScrollMouseButton(), mbRight);
}

// --- Paging.

TEST_F(PageTest, PagingPageWritesThePagesAndStepsThroughThem) {
    chart->Legend()->SetCurrentPage(false);
    chart->Pages()->SetMaxPointsPerPage(2);  // 5 points: 3 pages
    const std::string before = Bytes(chart);
    TFormTeePage* page = Show(new TFormTeePage(&window, chart));
    page->Reload();
    EXPECT_EQ(Bytes(chart), before);
    EXPECT_EQ(page->LabelPages->Caption(), "Page 1 of 3");
    EXPECT_FALSE(page->CBNoPages->Checked());
    EXPECT_TRUE(page->CBNoPages->Enabled());
    EXPECT_FALSE(page->CBPageNum->Visible());

    TChartPageNavigator* nav = page->ChartPageNavigator1;
    auto enabled = [nav] {
        std::string on;
        for (TTeeNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
            on += nav->Button(b)->Enabled() ? '1' : '0';
        return on;
    };
    EXPECT_EQ(enabled(), "0011");
    Click(nav->Button(nbLast));
    EXPECT_EQ(chart->CurrentPage(), 3);
    EXPECT_EQ(page->LabelPages->Caption(), "Page 3 of 3");
    EXPECT_EQ(enabled(), "1100");
    Click(nav->Button(nbPrior));
    EXPECT_EQ(page->LabelPages->Caption(), "Page 2 of 3");
    EXPECT_EQ(enabled(), "1111");
    // A change of the chart's page from elsewhere reaches the buttons.
    chart->Pages()->SetCurrent(1);
    EXPECT_EQ(enabled(), "0011");

    const struct {
        TCheckBox* box;
        std::function<bool()> value;
    } boxes[] = {
        {page->CBScaleLast, [this] { return chart->Pages()->ScaleLastPage(); }},
        {page->CBAutoScale, [this] { return chart->Pages()->AutoScale(); }},
        {page->CBPageLegend, [this] { return chart->Legend()->CurrentPage(); }},
    };
    for (const auto& b : boxes) {
        const bool was = b.value();
        Click(b.box);
        EXPECT_EQ(b.value(), !was) << b.box->Caption();
    }

    page->SEPointsPerPage->SetText("3");
    EXPECT_EQ(chart->Pages()->MaxPointsPerPage(), 3);
    EXPECT_EQ(page->LabelPages->Caption(), "Page 1 of 2");
    page->SEPointsPerPage->SetText("");
    EXPECT_EQ(chart->Pages()->MaxPointsPerPage(), 0);
    EXPECT_TRUE(page->CBNoPages->Checked());
    EXPECT_FALSE(page->CBNoPages->Enabled());
    EXPECT_EQ(page->LabelPages->Caption(), "Page 1 of 1");
    page->SEPointsPerPage->SetText("4");
    EXPECT_TRUE(page->CBNoPages->Enabled());
    Click(page->CBNoPages);
    EXPECT_EQ(chart->Pages()->MaxPointsPerPage(), 0);
    EXPECT_EQ(page->SEPointsPerPage->Text(), "0");
    EXPECT_FALSE(page->CBNoPages->Enabled());
}

TEST_F(PageTest, PageNavigatorLetsGoOfAFreedChart) {
    TChartPageNavigator nav(&window);
    nav.SetPanel(chart);
    EXPECT_EQ(nav.Chart(), chart);
    auto* panel = new TChart(&window);
    nav.SetPanel(panel);
    EXPECT_EQ(nav.Panel(), panel);
    delete panel;  // the navigator lets go of a freed chart
    EXPECT_EQ(nav.Panel(), nullptr);
    EXPECT_EQ(nav.PageCount(), 1);
}

// --- Hosted in the editor's Chart page.

TEST_F(PageTest, TheEditorHostsBothPagesAndShowingThemChangesNothing) {
    chart->View3DOptions()->SetZoom(800);
    const std::string before = Bytes(chart);
    TScratchSettings settings;
    auto* form = new TChartEditForm(&window);
    form->TreeVisible = false;  // the page tabs, not the tree
    form->AssignChart(chart);
    form->SetBounds(0, 0, 760, 480);  // wide enough for every sub-page's tab
    form->Show();
    form->MainPage->SetActivePage(form->TabChart);
    // The sub-pages' own tab bar, not one of a page inside them.
    QTabBar* tabs = nullptr;
    for (QTabBar* bar : form->SubPage->Widget()->findChildren<QTabBar*>())
        if (bar->count() == form->SubPage->PageCount()) tabs = bar;
    ASSERT_NE(tabs, nullptr);
    auto show = [&](TTabSheet* sheet) {
        const QRect r = tabs->tabRect(sheet->PageIndex());
        TUserInput().Click(form->SubPage, tabs->mapTo(form->SubPage->Widget(), r.center()));
        EXPECT_EQ(form->SubPage->ActivePage(), sheet);
    };
    for (TTabSheet* sheet :
         {form->TabWalls, form->Tab3D, form->TabPanel, form->TabWalls, form->Tab3D})
        show(sheet);
    auto* walls = dynamic_cast<TFormTeeWall*>(form->SubPageForm(cetWalls));
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->Wall(), chart->Walls()->Left());
    auto* page3D = dynamic_cast<TFormTee3D*>(form->SubPageForm(cet3D));
    ASSERT_NE(page3D, nullptr);
    EXPECT_EQ(Bytes(chart), before);

    Click(page3D->CBClipPoints);
    EXPECT_FALSE(chart->ClipPoints());
    show(form->TabWalls);
    ClickTab(walls->TabSubWalls, 3);
    walls->Edit1->SetText("30");
    EXPECT_EQ(chart->Walls()->Back()->Transparency(), 30);
}

}  // namespace

namespace {

QImage Shot(TChart* c) {
    c->Repaint();
    return c->Widget()->grab().toImage();
}

// The user Tabs into the legend's Position group: the focus lands on the legend's side, and Down
// moves the legend to the next one (the focus landed on "Left" and the arrow chose nothing).
TEST_F(PageTest, TabIntoAPositionGroupAndAnArrowMovesTheLegend) {
    auto* page = Show(new TFormTeeLegend(&window, chart->Legend()));
    ClickPage(page->TabPosition);
    const QImage before = Shot(chart);
    ASSERT_TRUE(TUserInput::TabTo(page->RGPosition));
    EXPECT_TRUE(QApplication::focusWidget()->property("checked").toBool());
    TUserInput::Key(page->RGPosition, Qt::Key_Down);
    EXPECT_EQ(chart->Legend()->Alignment(), laTop);
    EXPECT_EQ(ReadBackAlone()->Legend()->Alignment(), laTop);
    EXPECT_NE(Shot(chart), before);
}

// The legend's lists and boxes by the user's keys, read back from the chart's stream.
TEST_F(PageTest, LegendListsAndBoxesAnswerTheKeys) {
    line->SetTitle("Emissivity");
    auto* page = Show(new TFormTeeLegend(&window, chart->Legend()));
    ClickPage(page->TabStyle);
    ASSERT_TRUE(TUserInput::TabTo(page->CBLegendStyle));
    TUserInput::Key(page->CBLegendStyle, Qt::Key_End);
    EXPECT_EQ(chart->Legend()->LegendStyle(), lsSeriesGroups);
    TUserInput::Key(page->CBLegendStyle, Qt::Key_Home);
    EXPECT_EQ(chart->Legend()->LegendStyle(), lsAuto);
    ASSERT_TRUE(TUserInput::TabTo(page->CBCheckBoxes));
    TUserInput::Key(page->CBCheckBoxes, Qt::Key_End);
    EXPECT_TRUE(chart->Legend()->CheckBoxes());
    EXPECT_EQ(chart->Legend()->CheckBoxesStyle(), cbsRadio);
    ASSERT_TRUE(TUserInput::TabTo(page->CBShow));
    TUserInput::Key(page->CBShow, Qt::Key_Space, " ");
    EXPECT_FALSE(chart->Legend()->Visible());
    EXPECT_FALSE(ReadBackAlone()->Legend()->Visible());
}

// The panel and titles pages by the user's keys: a bevel list, the title chosen, its box.
TEST_F(PageTest, PanelAndTitlesPagesAnswerTheKeys) {
    auto* panel = Show(new TFormTeePanel(&window, chart));
    ClickPage(panel->TabBorders);
    const QImage before = Shot(chart);
    ASSERT_TRUE(TUserInput::TabTo(panel->CBOuter));
    TUserInput::Key(panel->CBOuter, Qt::Key_Home);
    EXPECT_EQ(chart->BevelOuter(), bvNone);
    EXPECT_EQ(ReadBackAlone()->BevelOuter(), bvNone);
    EXPECT_NE(Shot(chart), before);
    delete panel;

    chart->SubTitle()->Text()->SetText("Sub");
    chart->Title()->Text()->SetText("Main");
    auto* titles = Show(new TFormTeeTitle(&window, chart->Title(), chart));
    ASSERT_TRUE(TUserInput::TabTo(titles->CBTitles));
    TUserInput::Key(titles->CBTitles, Qt::Key_Down);
    EXPECT_EQ(titles->MText->Lines()->Text().substr(0, 3), "Sub");
    ASSERT_TRUE(TUserInput::TabTo(titles->CBVisible));
    const bool subVisible = chart->SubTitle()->Visible();
    TUserInput::Key(titles->CBVisible, Qt::Key_Space, " ");
    EXPECT_NE(chart->SubTitle()->Visible(), subVisible);
    EXPECT_EQ(chart->Title()->Text()->Text().substr(0, 4), "Main");
}

// The 3-D, walls and paging pages by the user's keys on a turned chart, seen in its pixels.
TEST_F(PageTest, View3DWallsAndPagingPagesAnswerTheKeys) {
    chart->SetView3D(true);
    chart->View3DOptions()->SetOrthogonal(false);
    chart->View3DOptions()->SetRotation(320);
    chart->View3DOptions()->SetElevation(340);
    auto* page3D = Page3D();
    QImage before = Shot(chart);
    ASSERT_TRUE(TUserInput::TabTo(page3D->CBOrthogonal));
    TUserInput::Key(page3D->CBOrthogonal, Qt::Key_Space, " ");
    EXPECT_TRUE(chart->View3DOptions()->Orthogonal());
    EXPECT_NE(Shot(chart), before);
    ASSERT_TRUE(TUserInput::TabTo(page3D->CBView3d));
    TUserInput::Key(page3D->CBView3d, Qt::Key_Space, " ");
    EXPECT_FALSE(chart->View3D());
    EXPECT_FALSE(page3D->CBOrthogonal->Enabled());
    EXPECT_FALSE(ReadBackAlone()->View3D());
    TUserInput::Key(page3D->CBView3d, Qt::Key_Space, " ");
    delete page3D;

    auto* walls = WallPage();
    before = Shot(chart);
    ASSERT_TRUE(TUserInput::TabTo(walls->CBVisible));
    TUserInput::Key(walls->CBVisible, Qt::Key_Space, " ");
    EXPECT_FALSE(chart->Walls()->Left()->Visible());
    EXPECT_NE(Shot(chart), before);
    delete walls;

    for (int i = 5; i < 12; ++i) line->AddXYPoint(i, i);
    auto* paging = Show(new TFormTeePage(&window, chart));
    TUserInput::TypeAndTab(paging->SEPointsPerPage, "1");
    EXPECT_EQ(chart->Pages()->MaxPointsPerPage(), 1);
    EXPECT_EQ(paging->LabelPages->Caption(), "Page 1 of 12");
    Click(paging->ChartPageNavigator1->Button(nbLast));
    EXPECT_EQ(paging->LabelPages->Caption(), "Page 12 of 12");
    TUserInput::TypeAndTab(paging->SEPointsPerPage, "0");
    EXPECT_EQ(paging->LabelPages->Caption(), "Page 1 of 1");
    EXPECT_TRUE(paging->CBNoPages->Checked());
    for (TTeeNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
        EXPECT_FALSE(paging->ChartPageNavigator1->Button(b)->Enabled()) << int(b);
    TUserInput::TypeAndTab(paging->SEPointsPerPage, "3");
    EXPECT_EQ(paging->LabelPages->Caption(), "Page 1 of 4");
    EXPECT_TRUE(paging->ChartPageNavigator1->Button(nbNext)->Enabled());
}

}  // namespace

// The titles page's custom place on a chart as large as a screen: the place shown is the one the
// title is drawn at, and the arrows move the title from there.
namespace {

struct CustomTitlePlace : ChartPageFixture<> {
    CustomTitlePlace() : ChartPageFixture(1990) {
        window.SetBounds(0, 0, 1990, 1250);
        chart->SetBounds(0, 0, 1480, 1200);
        AddParabola("Series1");
        window.Show();
    }
    QImage Shot() {
        chart->Repaint();
        return chart->Widget()->grab().toImage();
    }
};

// A right-aligned title's left edge and the foot's top lie past 1000 pixels on such a chart, past
// the range the custom edits offer for typing: checking "Custom" shows where the title stands, and
// Down in the edit moves it five pixels from there.
TEST_F(CustomTitlePlace, CheckingCustomShowsWhereTheTitleIsAndAnArrowMovesItFive) {
    const struct {
        const char* what;
        bool top;  // the foot, whose top lies past 1000; else the title, whose left does
    } cases[] = {{"title at the right", false}, {"foot", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TChartTitle* title = c.top ? static_cast<TChartTitle*>(chart->Foot()) : chart->Title();
        title->Text()->SetText("A title of some length");
        title->SetAlignment(taRightJustify);
        title->SetVisible(true);
        Shot();  // drawn once: the title's place is where it was drawn
        const int left = title->Left(), top = title->Top();
        ASSERT_GT(c.top ? top : left, 1000) << "the title is drawn past 1000 pixels";

        auto* page = ShowBeside(new TFormTeeTitle(&window, title, chart), 400, 320);
        page->SetLeft(1490);
        ClickPage(page->TabPosition);
        Click(page->CBCustPos);
        ASSERT_TRUE(title->CustomPosition());
        EXPECT_EQ(page->ECustLeft->Text(), std::to_string(left));
        EXPECT_EQ(page->ECustTop->Text(), std::to_string(top));

        // Down in the edit of the place past 1000: five pixels less.
        TEdit* edit = c.top ? page->ECustTop : page->ECustLeft;
        TUserInput().Click(edit, QPoint(8, edit->Height() / 2));
        ASSERT_TRUE(TUserInput::FocusIn(edit));
        TUserInput::Key(edit, Qt::Key_Down);
        TUserInput::Tab(edit);
        EXPECT_EQ(c.top ? title->Top() : title->Left(), (c.top ? top : left) - 5);
        EXPECT_EQ(c.top ? title->Left() : title->Top(), c.top ? left : top);
        delete page;
        title->SetCustomPosition(false);
    }
}

// A custom place at the ends of what a file can hold, shown as held: an arrow outward stops at
// the held place, as at any end of the range, and never wraps round to the other end; drawn
// again, it stays there. A centred title placed left of the chart's corner stays where the arrow
// puts it, drawing after drawing.
TEST_F(CustomTitlePlace, AnArrowOutwardAtAPlaceNearTheIntsEndStopsThere) {
    const struct {
        bool top;
        int held;
        Qt::Key key;
        int expected;
    } cases[] = {{false, INT_MAX - 2, Qt::Key_Up, INT_MAX - 2},
                 {true, INT_MIN + 2, Qt::Key_Down, INT_MIN + 2},
                 {true, INT_MAX - 2, Qt::Key_Up, INT_MAX - 2},
                 {false, INT_MIN + 2, Qt::Key_Down, INT_MIN + 2},
                 {false, -40, Qt::Key_Down, -45}};
    TChartTitle* title = chart->Title();
    title->Text()->SetText("Title");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top ? "top " : "left ") + std::to_string(c.held));
        title->SetLeft(c.top ? 10 : c.held);
        title->SetTop(c.top ? c.held : 10);
        auto* page = ShowBeside(new TFormTeeTitle(&window, title, chart), 400, 320);
        page->SetLeft(1490);
        ClickPage(page->TabPosition);
        ASSERT_TRUE(page->CBCustPos->Checked());
        TEdit* edit = c.top ? page->ECustTop : page->ECustLeft;
        EXPECT_EQ(edit->Text(), std::to_string(c.held));
        TUserInput().Click(edit, QPoint(8, edit->Height() / 2));
        ASSERT_TRUE(TUserInput::FocusIn(edit));
        TUserInput::Key(edit, c.key);
        TUserInput::Tab(edit);
        for (int drawn = 0; drawn < 3; ++drawn) {
            Shot();
            EXPECT_EQ(c.top ? title->Top() : title->Left(), c.expected);
            EXPECT_EQ(c.top ? title->Left() : title->Top(), 10);
        }
        delete page;
    }
}

// A custom title or foot, framed to its text or not, at each alignment, saved and read into a
// new chart as a file is opened: it draws where it drew, at the Left and Top stored. Only Left and
// Top are stored: a box not framed to its text that kept its right edge from the last drawing ran,
// read from a file, from Left back to 0, and a centred or right-aligned title drew elsewhere.
TEST_F(CustomTitlePlace, ReadFromItsSavedChartACustomTitleDrawsWhereItDrew) {
    // The yellow of the title's box: where it is drawn.
    const auto yellowBox = [](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) box |= QRect(x, y, 1, 1);
        return box;
    };
    // Only the title is looked at: the series, of a class this program does not register for
    // reading, go.
    while (chart->SeriesCount() > 0) delete chart->GetSeries(0);
    TForm other{nullptr};
    other.SetBounds(0, 0, 1480, 1200);
    for (bool foot : {false, true})
        for (bool adjust : {true, false})
            for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
                SCOPED_TRACE(std::string(foot ? "foot, " : "title, ") +
                             (adjust ? "framed to its text, " : "not framed, ") +
                             std::to_string(int(alignment)));
                TChartTitle* title =
                    foot ? static_cast<TChartTitle*>(chart->Foot()) : chart->Title();
                chart->Title()->SetVisible(!foot);
                title->SetCustomPosition(false);
                title->Text()->SetText("A title of some length");
                title->SetAlignment(alignment);
                title->SetAdjustFrame(adjust);
                title->SetTransparent(false);
                title->SetColor(clYellow);
                Shot();  // laid out once, as the user sees it before placing it
                title->SetLeft(300);
                title->SetTop(100);
                const QRect drawn = yellowBox(Shot().convertToFormat(QImage::Format_RGB32));
                ASSERT_FALSE(drawn.isEmpty());
                EXPECT_NEAR(drawn.left(), 300, 2);  // within its frame
                auto* copy = new TChart(&other);
                copy->SetParent(&other);
                copy->SetBounds(0, 0, 1480, 1200);
                other.Show();
                TMemoryStream s;
                WriteComponentToStream(s, chart);
                s.SetPosition(0);
                ReadComponentFromStream(s, copy);
                copy->Repaint();
                const QRect read = yellowBox(
                    copy->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
                EXPECT_EQ(read, drawn);
                delete copy;
            }
}

// Numbers an object holds past the range its page's edit offers for typing, as code or a stored
// chart sets them on a chart of this size: the page shows each as held, showing it changes
// nothing, and Down in the edit steps one increment down from it.
TEST_F(CustomTitlePlace, EveryPageShowsANumberPastItsEditsRangeAsHeldAndStepsFromIt) {
    struct TShown {
        TWinControl* Page;
        TTabSheet* Tab;  // the page's tab holding the edit; none for a page of one tab
        TEdit* Edit;
    };
    TChartAxis* bottom = chart->BottomAxis();
    TChartAxis* left = chart->LeftAxis();
    auto* bar = new TBarSeries(&window);
    chart->AddSeries(bar);
    for (int i = 0; i < 3; ++i) bar->AddValue(i + 1);
    const struct {
        const char* what;
        std::function<void()> set;
        std::function<int()> held;
        std::function<TShown()> open;
        int step;
    } cases[] = {
        {"a wall's size", [this] { chart->Walls()->Left()->SetSize(120); },
         [this] { return chart->Walls()->Left()->Size(); },
         [this] {
             auto* page = new TFormTeeWall(&window, chart->Walls()->Left());
             return TShown{page, nullptr, page->SEWallSize};
         },
         1},
        {"the walls' common size", [this] { chart->Walls()->Back()->SetSize(130); },
         [this] { return chart->Walls()->Back()->Size(); },
         [this] {
             auto* page = new TFormTeeWall(&window, chart->Walls()->Back());
             return TShown{page, nullptr, page->EAllSize};
         },
         1},
        {"a left axis placed in pixels",
         [left] {
             left->SetPositionUnits(muPixels);
             left->SetPositionPercent(1100);
         },
         [left] { return int(left->PositionPercent()); },
         [this, left] {
             auto* page = new TFormTeeAxis(&window, left);
             return TShown{page, page->TabPosition, page->EPos};
         },
         1},
        {"a bottom axis placed in pixels, inverted",
         [bottom] {
             bottom->SetInverted(true);
             bottom->SetPositionUnits(muPixels);
             bottom->SetPositionPercent(1050);
         },
         [bottom] { return int(bottom->PositionPercent()); },
         [this, bottom] {
             auto* page = new TFormTeeAxis(&window, bottom);
             return TShown{page, page->TabPosition, page->EPos};
         },
         1},
        // Wider than its place: the bars overlap their neighbours.
        {"a bar's width in percent", [bar] { bar->SetBarWidthPercent(150); },
         [bar] { return bar->BarWidthPercent(); },
         [this, bar] {
             auto* editor = new TBarSeriesEditor(&window);
             editor->SetBorderStyle(bsNone);
             editor->SetTagObject(bar);
             return TShown{editor, editor->TabSize, editor->SEBarwidth};
         },
         5},
        {"the points on a page", [this] { chart->Pages()->SetMaxPointsPerPage(50000); },
         [this] { return chart->Pages()->MaxPointsPerPage(); },
         [this] {
             auto* page = new TFormTeePage(&window, chart);
             return TShown{page, nullptr, page->SEPointsPerPage};
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        Shot();
        const int held = c.held();
        const std::string before = Bytes(chart);
        const TShown shown = c.open();
        ShowBeside(shown.Page, 480, 360)->SetLeft(1490);
        if (shown.Tab) ClickPage(shown.Tab);
        EXPECT_EQ(shown.Edit->Text(), std::to_string(held));
        TUserInput().Click(shown.Edit, QPoint(8, shown.Edit->Height() / 2));
        ASSERT_TRUE(TUserInput::FocusIn(shown.Edit));
        EXPECT_EQ(Bytes(chart), before) << "showing the page changed the chart";
        TUserInput::Key(shown.Edit, Qt::Key_Down);
        TUserInput::Tab(shown.Edit);
        EXPECT_EQ(c.held(), held - c.step);
        EXPECT_EQ(shown.Edit->Text(), std::to_string(held - c.step));
        delete shown.Page;
    }
}

// The left axis stands 1100 pixels in, past the -1000..1000 its position edit offers for typing,
// and the page shows that as held. The user then picks the bottom axis in the page's list and
// types 1050 there: the bottom axis takes the end of the range, 1000, as it does on a page opened
// on it alone. The left axis's held number widened the up-down for good (UpDown.cpp:143-149 only
// widens; AxisPageTicks.cpp:147 shows each axis's position in the same up-down), so the bottom
// axis stored 1050.
TEST_F(CustomTitlePlace, ANumberHeldByOneAxisWidensNoOtherAxissRange) {
    TChartAxis* left = chart->LeftAxis();
    TChartAxis* bottom = chart->BottomAxis();
    left->SetPositionUnits(muPixels);
    left->SetPositionPercent(1100);
    bottom->SetPositionUnits(muPixels);
    Shot();
    auto* page = new TFormTeeAxis(&window, left);
    ShowBeside(page, 480, 360)->SetLeft(1490);
    ClickPage(page->TabPosition);
    EXPECT_EQ(page->EPos->Text(), "1100");
    auto* list = static_cast<QListWidget*>(page->LBAxes->Widget());
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (AxisOfListIndex(*chart, i) == bottom) item = list->item(i);
    ASSERT_NE(item, nullptr);
    const QRect r = list->visualItemRect(item);
    TUserInput().Click(page->LBAxes, list->viewport()->mapTo(list, r.center()));
    ASSERT_EQ(page->EPos->Text(), "0");
    TUserInput().Click(page->EPos, QPoint(8, page->EPos->Height() / 2));
    page->EPos->SelectAll();
    TUserInput::Type(page->EPos, "1050");
    TUserInput::Tab(page->EPos);
    EXPECT_EQ(bottom->PositionPercent(), 1000);
    EXPECT_EQ(page->EPos->Text(), "1000");
    EXPECT_EQ(left->PositionPercent(), 1100);
    delete page;
}

}  // namespace

namespace {

// A legend placed in pixels near an int's end (as a file can hold it) lies past the chart's
// edges: nothing of it is drawn on the chart, and drawing leaves its place as stored. At a Left
// of INT_MAX - 2 its box was drawn across the whole chart's width (0 to 1480 here): its right
// edge, Left + width, wrapped round.
TEST_F(CustomTitlePlace, ALegendPlacedNearTheIntsEndDrawsNothingOnTheChart) {
    TChartLegend* legend = chart->Legend();
    legend->SetPositionUnits(muPixels);
    legend->SetColor(clYellow);
    const struct {
        int left, top;
        bool shown;
    } cases[] = {{100, 100, true},
                 {INT_MAX - 2, 100, false},
                 {100, INT_MAX - 2, false},
                 {INT_MIN + 2, 100, false},
                 {100, INT_MIN + 2, false}};
    // Upright beside the chart and lying above or below it, the box is sized its own way.
    for (TLegendAlignment alignment : {laLeft, laRight, laTop, laBottom}) {
        legend->SetAlignment(alignment);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(int(alignment)) + ": " + std::to_string(c.left) + ", " +
                         std::to_string(c.top));
            legend->SetLeft(c.left);
            legend->SetTop(c.top);
            const QImage image = Shot().convertToFormat(QImage::Format_RGB32);
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) box |= QRect(x, y, 1, 1);
            EXPECT_EQ(!box.isEmpty(), c.shown) << box.left() << " to " << box.right();
            if (c.shown) {
                EXPECT_NEAR(box.left(), c.left, 2);
                EXPECT_NEAR(box.top(), c.top, 2);
            }
            EXPECT_EQ(legend->Left(), c.left);
            EXPECT_EQ(legend->Top(), c.top);
        }
    }
}

}  // namespace
