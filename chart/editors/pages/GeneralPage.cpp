/*
 * Builds the chart editor's general page with Zoom, Scroll, Cursor and Fonts tabs on one page
 * control. The zoom controls are bound to the chart's zoom object, and the scroll controls to the
 * chart itself. Each binding getter asks Chart() again on every call. Each show reloads the
 * bindings and then runs LoadControls, which sets which controls are enabled, links the zoom pen,
 * and refills the cursor and font lists. The destructor gives the edited font back its own change
 * handler.
 */
#include "chart/editors/pages/GeneralPage.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/ZoomPanning.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TFormTeeGeneral::TFormTeeGeneral(TComponent* owner, TCustomChart* chart) : TChartPageForm(owner) {
    SetCaption("General");
    SetBounds(0, 0, 400, 260);
    // The chart is set as the edited element before any control is built or bound, because the
    // binding getters reach it only through Chart().
    SetEdited(chart);
    BuildControls();
    BindProperties();
    // Chart() is asked again at each click, and no dialog opens when it returns null.
    BZoomColor->OnClick = [this](TObject*) {
        if (TCustomChart* shown = Chart()) ShowBrushDialog(this, shown->Zoom()->Brush());
    };
    DoCreate();
}

TCustomChart* TFormTeeGeneral::Chart() const { return EditedAs<TCustomChart>(); }

void TFormTeeGeneral::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabZoom = MakeTabSheet(this, PageControl1, "Zoom");
    TabScroll = MakeTabSheet(this, PageControl1, "Scroll");

    TWinControl* zoom = TabZoom;
    CBAllowZoom = MakeCheckBox(zoom, 8, 8, 100, "&Allow");
    CBAnimatedZoom = MakeCheckBox(zoom, 8, 32, 100, "An&imated");
    MakeLabel(zoom, 8, 62, "&Steps:");
    TUpDownEdit steps = MakeUpDownEdit(zoom, 100, 58, 40, 0, 100);
    SEAniZoomSteps = steps.Edit;
    UDAniZoomSteps = steps.UpDown;
    MakeLabel(zoom, 8, 92, "&Minimum pixels:");
    TUpDownEdit pixels = MakeUpDownEdit(zoom, 100, 88, 40, 0, 100);
    EMinPix = pixels.Edit;
    UDMinPix = pixels.UpDown;
    BZoomPen = MakeControl<TButtonPen>(zoom, 200, 8, 90, 25);
    BZoomPen->SetCaption("P&en...");
    BZoomColor = MakePushButton(zoom, 200, 38, 90, "P&attern...");
    MakeLabel(zoom, 200, 74, "&Direction:");
    CBDir = MakeComboBox(zoom, 280, 70, 90, {"Horizontal", "Vertical", "Both"});
    MakeLabel(zoom, 200, 104, "M&ouse Button:");
    CBZoomMouse = MakeComboBox(zoom, 280, 100, 90, {"Left", "Right", "Middle"});
    CBUpLeft = MakeCheckBox(zoom, 8, 130, 200, "Zoom on &Up Left drag");

    TWinControl* scroll = TabScroll;
    RGPanning = MakeControl<TRadioGroup>(scroll, 8, 8, 140, 120);
    RGPanning->SetCaption("Allow Scroll:");
    // The items list None first, and EnableScroll relies on that order.
    for (const char* item : {"&None", "&Horizontal", "&Vertical", "&Both"})
        RGPanning->Items()->Add(item);
    MakeLabel(scroll, 160, 16, "&Mouse Button:");
    CBScrollMouse = MakeComboBox(scroll, 250, 12, 90, {"Left", "Right", "Middle"});
    // These run after the Zoom and Scroll tabs exist, so the tabs stand in the order Zoom, Scroll,
    // Cursor, Fonts. BuildFonts also takes the page control's OnChange.
    BuildCursor();
    BuildFonts();
}

void TFormTeeGeneral::BindProperties() {
    // The zoom settings and the panning mode are read when the user next drags: they are
    // stored without a repaint.
    using Z = TTeeZoom;
    // Returns null whenever Chart() does, so no binding touches the zoom of a chart that is not
    // there.
    auto zoom = [this] { return Chart() ? Chart()->Zoom() : nullptr; };
    // EnableZoom is passed so the other zoom controls follow this box.
    BindCheckBox(*this, CBAllowZoom, zoom, &Z::Allow, &Z::SetAllow, [this] { EnableZoom(); });
    BindCheckBox(*this, CBAnimatedZoom, zoom, &Z::Animated, &Z::SetAnimated);
    // Numbers typed into these two edits use the InRange rule, while the legend page's margin and
    // custom position edits take Any.
    const TNumberEditRule inRange{.Typed = TTypedNumber::InRange};
    BindUpDownEdit(*this, {SEAniZoomSteps, UDAniZoomSteps}, zoom, &Z::AnimatedSteps,
                   &Z::SetAnimatedSteps, inRange);
    BindUpDownEdit(*this, {EMinPix, UDMinPix}, zoom, &Z::MinimumPixels, &Z::SetMinimumPixels,
                   inRange);
    BindComboBox(*this, CBDir, zoom, &Z::Direction, &Z::SetDirection);
    BindComboBox(*this, CBZoomMouse, zoom, &Z::MouseButton, &Z::SetMouseButton);
    BindCheckBox(*this, CBUpLeft, zoom, &Z::UpLeftZooms, &Z::SetUpLeftZooms);
    auto chart = [this] { return Chart(); };
    BindRadioGroup(*this, RGPanning, chart, &TCustomChart::AllowPanning,
                   &TCustomChart::SetAllowPanning, [this] { EnableScroll(); });
    BindComboBox(*this, CBScrollMouse, chart, &TCustomChart::ScrollMouseButton,
                 &TCustomChart::SetScrollMouseButton);
}

// Without this, the edited font would keep a handler that captures this page after the page is
// gone.
TFormTeeGeneral::~TFormTeeGeneral() { StopListening(); }

// EnableZoom reads CBAllowZoom's check, which is correct here because Reload loads the bindings
// before it calls LoadControls.
void TFormTeeGeneral::LoadControls() {
    TCustomChart* chart = Chart();
    if (!chart) return;
    EnableZoom();
    // The pen is linked again on every load, since the chart's zoom pen is read afresh each time.
    BZoomPen->LinkPen(chart->Zoom()->Pen());
    EnableScroll();
    LoadCursorList();
    // FillFonts first stops listening to the previously edited font, then rebuilds the list and
    // selects the chart title's font.
    FillFonts();
}

void TFormTeeGeneral::EnableZoom() {
    const bool on = CBAllowZoom->Checked();
    // Every zoom control except the Allow box itself.
    for (TControl* c : std::initializer_list<TControl*>{
             CBAnimatedZoom, SEAniZoomSteps, UDAniZoomSteps, BZoomPen, BZoomColor, EMinPix,
             UDMinPix, CBDir, CBZoomMouse, CBUpLeft})
        c->SetEnabled(on);
}

void TFormTeeGeneral::EnableScroll() {
    // When None is at index 0 and pmNone is 0, choosing Horizontal (1), Vertical (2) or Both (3)
    // enables the box. Choosing None (0), or having no choice (-1), disables it.
    CBScrollMouse->SetEnabled(RGPanning->ItemIndex() > int(pmNone));
}
