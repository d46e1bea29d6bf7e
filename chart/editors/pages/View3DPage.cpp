/*
 * Edits a chart's 3D settings on one "Options" tab. Check boxes and up-down edits are bound to the
 * chart or its View3DOptions, and six track bars write view settings from their change handlers.
 * LoadControls sets the rotation and elevation bars for whether the canvas supports free rotation,
 * widens the offset bars to fit their values, and positions every bar before EnableControls runs.
 * EnableControls decides which controls can be used from the 3D flag, the orthogonal flag, free
 * rotation and whether the first active series is a pie.
 */
#include "chart/editors/pages/View3DPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

TFormTee3D::TFormTee3D(TComponent* owner, TCustomChart* chart) : TChartPageForm(owner) {
    SetEdited(chart);
    SetCaption("3D");
    SetBounds(0, 0, 400, 300);
    BuildControls();
    // Bindings come after the controls exist; ConnectBars then gives the bars their handlers.
    BindProperties();
    ConnectBars();
    DoCreate();
}

void TFormTee3D::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = new TTabSheet(this);
    TabOptions->SetPageControl(PageControl1);
    TabOptions->SetCaption("Options");
    TWinControl* tab = TabOptions;

    CBView3d = MakeCheckBox(tab, 8, 8, 110, "&3 Dimensions");
    MakeLabel(tab, 8, 36, "3&D %:");
    TUpDownEdit depth = MakeUpDownEdit(tab, 60, 32, 40, 1, 100, 5);
    SE3d = depth.Edit;
    UD3D = depth.UpDown;
    CBOrthogonal = MakeCheckBox(tab, 8, 64, 110, "&Orthogonal");
    MakeLabel(tab, 8, 92, "&Angle:");
    TUpDownEdit angle = MakeUpDownEdit(tab, 60, 88, 40, 0, 180, 5);
    EOrthoAngle = angle.Edit;
    UDOrthoAngle = angle.UpDown;
    CBZoomText = MakeCheckBox(tab, 8, 124, 110, "Zoom &Text");
    TUpDownEdit text = MakeUpDownEdit(tab, 8, 150, 45, 1, 2000, 5);
    ETextSize = text.Edit;
    UDTextSize = text.UpDown;
    LTextSize = MakeLabel(tab, 74, 154, "%");
    CBClipPoints = MakeCheckBox(tab, 8, 184, 110, "&Clip Points");

    SBZoom = MakeBar(8, "&Zoom:", 1, 500, LZoom);
    SBRotation = MakeBar(42, "&Rotation:", 0, 360, LRotation);
    // Elevation starts at 270..360; LoadControls lowers its minimum to 0 when the canvas supports
    // free rotation.
    SBElevation = MakeBar(76, "E&levation:", 270, 360, LElevation);
    SBHOffset = MakeBar(110, "&Horiz. Offset:", -1500, 1500, LHOffset);
    SBVOffset = MakeBar(144, "&Vert. Offset:", -1500, 1500, LVOffset);
    SBPerspec = MakeBar(178, "&Perspective:", 0, 100, LPerspec);
    BuildViews();
}

void TFormTee3D::BindProperties() {
    using V = TView3DOptions;
    auto chart = [this] { return Chart(); };
    // Both getters ask for the chart at each call; the view is null when no chart is edited.
    auto view = [this] { return Chart() ? Chart()->View3DOptions() : nullptr; };
    // Switching 3D or orthogonal runs EnableControls again, since both decide what can be used.
    BindCheckBox(*this, CBView3d, chart, &TCustomChart::View3D, &TCustomChart::SetView3D,
                 [this] { EnableControls(); });
    BindCheckBox(*this, CBOrthogonal, view, &V::Orthogonal, &V::SetOrthogonal,
                 [this] { EnableControls(); });
    const TNumberEditRule inRange{.Typed = TTypedNumber::InRange};
    BindUpDownEdit(*this, {SE3d, UD3D}, chart, &TCustomChart::Chart3DPercent,
                   &TCustomChart::SetChart3DPercent, inRange);
    BindUpDownEdit(*this, {EOrthoAngle, UDOrthoAngle}, view, &V::OrthoAngle, &V::SetOrthoAngle,
                   inRange);
    BindUpDownEdit(*this, {ETextSize, UDTextSize}, view, &V::FontZoom, &V::SetFontZoom, inRange);
    BindCheckBox(*this, CBZoomText, view, &V::ZoomText, &V::SetZoomText);
    BindCheckBox(*this, CBClipPoints, chart, &TCustomChart::ClipPoints,
                 &TCustomChart::SetClipPoints);
}

void TFormTee3D::ConnectBars() {
    // The value labels follow their bars even while loading; the settings are written only by
    // the user's moves, so that a setting beyond its bar is not clamped by showing the page.
    // The view is asked for at each move: the chart may have gone.
    auto bar = [this](TTrackBar* b, TLabel* value, const char* suffix,
                      void (TView3DOptions::*write)(int)) {
        b->OnChange = [=, this](TObject*) {
            // The zoom bar at 150, for example, shows "150%"; the other bars show the bare number.
            value->SetCaption(IntToStr(b->Position()) + suffix);
            if (TCustomChart* chart = Chart(); chart && !Loading())
                (chart->View3DOptions()->*write)(b->Position());
        };
    };
    bar(SBZoom, LZoom, "%", &TView3DOptions::SetZoom);
    bar(SBRotation, LRotation, "", &TView3DOptions::SetRotation);
    bar(SBElevation, LElevation, "", &TView3DOptions::SetElevation);
    bar(SBHOffset, LHOffset, "", &TView3DOptions::SetHorizOffset);
    bar(SBVOffset, LVOffset, "", &TView3DOptions::SetVertOffset);
    bar(SBPerspec, LPerspec, "", &TView3DOptions::SetPerspective);
}

TFormTee3D::~TFormTee3D() = default;

TCustomChart* TFormTee3D::Chart() const { return EditedAs<TCustomChart>(); }

TTrackBar* TFormTee3D::MakeBar(int top, const char* caption, int min, int max, TLabel*& value) {
    TWinControl* tab = TabOptions;
    MakeLabel(tab, 140, top + 4, caption);
    TTrackBar* b = MakeControl<TTrackBar>(tab, 230, top, 120, 28);
    b->SetMin(min);
    b->SetMax(max);
    // The value label is handed back through the reference for the bar's handler to write.
    value = MakeLabel(tab, 354, top + 4, "");
    return b;
}

void TFormTee3D::FitOffset(TTrackBar& bar, int offset) {
    // An offset within the bar's range leaves it alone; the range only ever widens, never narrows
    // back.
    if (offset >= bar.Min() && offset <= bar.Max()) return;
    // Counted wide: the offset's size and its widened range may not fit an int, and the range
    // stops at the ends of one (the lowest of which has no opposite).
    const long long size = std::llabs(static_cast<long long>(offset));
    // Offset 2000 on -1500..1500 gives size 2000, widened 3000 and range -3000..3000. For INT_MIN,
    // size 2147483648 widens past INT_MAX, is cut to INT_MAX, and the minimum becomes INT_MIN.
    const long long widened = std::min<long long>(std::llround(double(size) * 1.5), INT_MAX);
    bar.SetMax(int(widened));
    bar.SetMin(int(std::max<long long>(-std::max(widened, size), INT_MIN)));
}

void TFormTee3D::LoadControls() {
    if (!Chart()) return;
    const TView3DOptions& view = *Chart()->View3DOptions();
    const bool free = Chart()->Canvas3D()->SupportsFreeRotation();
    SBRotation->SetMin(0);
    SBRotation->SetFrequency(free ? 20 : 45);
    // Free rotation opens elevation to 0..360 with ticks every 20; otherwise it is 270..360 with
    // ticks every 10.
    SBElevation->SetMin(free ? 0 : 270);
    SBElevation->SetFrequency(free ? 20 : 10);
    SBZoom->SetPosition(view.Zoom());
    SBRotation->SetPosition(view.Rotation());
    SBElevation->SetPosition(view.Elevation());
    // Widened before the position is set, so the bar does not cut the offset to its old range.
    FitOffset(*SBHOffset, view.HorizOffset());
    SBHOffset->SetPosition(view.HorizOffset());
    FitOffset(*SBVOffset, view.VertOffset());
    SBVOffset->SetPosition(view.VertOffset());
    SBPerspec->SetPosition(view.Perspective());
    // A bar already at its value has not moved: its label is written here all the same (the
    // handler writes no setting while the page loads).
    for (TTrackBar* bar : {SBZoom, SBRotation, SBElevation, SBHOffset, SBVOffset, SBPerspec})
        bar->OnChange(bar);
    EnableControls();
}

void TFormTee3D::EnableControls() {
    if (!Chart()) return;
    const bool free = Chart()->Canvas3D()->SupportsFreeRotation();
    // Rotation is allowed with free rotation, or when the first active series is not a pie, which
    // includes a null result.
    FAllowRotation = free || !dynamic_cast<TPieSeries*>(FirstActiveSeries(*Chart()));
    // The Options tab is brought to the front each time.
    if (PageControl1->ActivePage() != TabOptions) PageControl1->SetActivePage(TabOptions);
    const bool threeD = Chart()->View3D();
    CBOrthogonal->SetEnabled(threeD && FAllowRotation);
    SBElevation->SetEnabled(threeD && (free || !Chart()->View3DOptions()->Orthogonal()));
    // With 3D on, no free rotation and orthogonal on, elevation is off, so rotation is off too,
    // while the orthogonal box and angle stay on when rotation is allowed.
    SBRotation->SetEnabled(SBElevation->Enabled() && CBOrthogonal->Enabled());
    EOrthoAngle->SetEnabled(CBOrthogonal->Enabled());
    UDOrthoAngle->SetEnabled(CBOrthogonal->Enabled());
}
