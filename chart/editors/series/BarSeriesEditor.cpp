/*
 * Edits a bar-like series on Format, Size, Shadow and Border tabs. The constructor builds the
 * controls, binds them to getters and setters of the series that Series() returns (possibly null),
 * wires the pattern and gradient buttons and opens on Format. On show, DoShow loads the bindings
 * under a load guard, then LoadSeries links the pen and colour buttons and applies the style
 * rules. It also embeds a shadow editor in the Shadow tab and inserts a stack editor page into the
 * series page, each once. The style combo's item index is read directly as a TBarStyle.
 */
#include "chart/editors/series/BarSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/editors/series/StackBarSeriesEditor.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

TBarSeriesEditor::TBarSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 330, 200);
    BuildControls();
    BindProperties();
    BBarBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(BBarBrush, Series()->Brush());
    };
    BGradient->OnClick = [this](TObject*) { BGradientClick(); };
    PageControl1->SetActivePage(TabFormat);
    DoCreate();
    SetAlign(alClient);
}

void TBarSeriesEditor::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this, 0, 0, 330, 200);
    PageControl1->SetAlign(alClient);
    TabFormat = MakeTabSheet(PageControl1, PageControl1, "Format");
    TabSize = MakeTabSheet(PageControl1, PageControl1, "Size");
    TabShadow = MakeTabSheet(PageControl1, PageControl1, "Shadow");
    TabBorder = MakeTabSheet(PageControl1, PageControl1, "Border");

    LStyle = MakeLabel(TabFormat, 8, 12, "St&yle:");
    // ApplyStyleRules reads item i as TBarStyle(i), and BGradientClick writes int(bsRectGradient)
    // back, so the list must keep the order of the style values.
    CBBarStyle = MakeFlatCombo(TabFormat, 50, 8, 120,
                               {"Rectangle", "Pyramid", "Invert. Pyramid", "Cylinder", "Ellipse",
                                "Arrow", "Rect. Gradient", "Cone", "Bevel", "Slant Cube", "Diamond",
                                "Invert. Arrow", "Invert. Cone"});
    // Nine of the thirteen styles show before the list scrolls.
    CBBarStyle->SetDropDownCount(9);
    BBarBrush = MakePushButton(TabFormat, 185, 8, 95, "&Pattern...");
    CBColorEach = MakeCheckBox(TabFormat, 8, 42, 100, "Color &Each");
    BBarColor = MakeControl<TButtonColor>(TabFormat, 185, 38, 95, 25);
    BBarColor->SetCaption("&Color...");
    BGradient = MakePushButton(TabFormat, 185, 68, 95, "&Gradient...");
    BTickLines = MakeControl<TButtonPen>(TabFormat, 185, 98, 95, 25);
    BTickLines->SetCaption("&Tick lines...");
    CBDarkBar = MakeCheckBox(TabFormat, 8, 70, 150, "&Dark Bar 3D Sides");
    LTransp = MakeLabel(TabFormat, 8, 104, "&Transparency:");
    TBTransp = MakeTransparencyBar(TabFormat, 8, 122, 150);

    MakeLabel(TabSize, 8, 12, "% Bar &Width:");
    TUpDownEdit width = MakeUpDownEdit(TabSize, 100, 8, 50, 1, 100, 5);
    SEBarwidth = width.Edit;
    UDBarWidth = width.UpDown;
    MakeLabel(TabSize, 8, 42, "% Bar O&ffset:");
    // Only the offset may be negative, down to -100; width and depth start at 1.
    TUpDownEdit offset = MakeUpDownEdit(TabSize, 100, 38, 50, -100, 100, 5);
    SEBarOffset = offset.Edit;
    UDBarOffset = offset.UpDown;
    MakeLabel(TabSize, 8, 72, "% Bar &Depth:");
    TUpDownEdit depth = MakeUpDownEdit(TabSize, 100, 68, 50, 1, 100, 5);
    Edit1 = depth.Edit;
    UDDepth = depth.UpDown;
    CBBarSideMargins = MakeCheckBox(TabSize, 170, 10, 140, "Bar S&ide Margins");
    CBMarksAutoPosition = MakeCheckBox(TabSize, 170, 34, 140, "&Auto Mark Position");

    BBarPen = MakeControl<TButtonPen>(TabBorder, 8, 8, 95, 25);
    BBarPen->SetCaption("&Border...");
    LBevel = MakeLabel(TabBorder, 8, 46, "Be&vel size:");
    TUpDownEdit bevel = MakeUpDownEdit(TabBorder, 90, 42, 45, 0, 100);
    EBevel = bevel.Edit;
    UDBevel = bevel.UpDown;
    // These starting positions, bevel 1 and dark border 255, stay until the bindings load a
    // series.
    UDBevel->SetPosition(1);
    MakeLabel(TabBorder, 8, 76, "Dark Border:");
    TUpDownEdit darkPen = MakeUpDownEdit(TabBorder, 90, 72, 45, 0, 255, 5);
    Edit2 = darkPen.Edit;
    UDDarkPen = darkPen.UpDown;
    UDDarkPen->SetPosition(255);
}

void TBarSeriesEditor::BindProperties() {
    using B = TCustomBarSeries;
    auto series = [this] { return Series(); };
    // Changing the style re-runs the rules that enable the gradient and bevel controls.
    BindComboBox(*this, CBBarStyle, series, &B::BarStyle, &B::SetBarStyle,
                 [this] { ApplyStyleRules(); });
    const TNumberEditRule position{.Typed = TTypedNumber::Clamped};
    BindUpDownEdit(*this, {SEBarwidth, UDBarWidth}, series, &B::BarWidthPercent,
                   &B::SetBarWidthPercent, position);
    BindUpDownEdit(*this, {SEBarOffset, UDBarOffset}, series, &B::OffsetPercent,
                   &B::SetOffsetPercent, position);
    BindUpDownEdit(*this, {Edit1, UDDepth}, series, &B::DepthPercent, &B::SetDepthPercent,
                   position);
    BindUpDownEdit(*this, {EBevel, UDBevel}, series, &B::BevelSize, &B::SetBevelSize, position);
    BindUpDownEdit(*this, {Edit2, UDDarkPen}, series, &B::DarkPen, &B::SetDarkPen, position);
    BindCheckBox(*this, CBColorEach, series, &B::ColorEachPoint, &B::SetColorEachPoint,
                 [this] { EnableColorButton(); });
    BindCheckBox(*this, CBDarkBar, series, &B::Dark3D, &B::SetDark3D);
    BindCheckBox(*this, CBBarSideMargins, series, &B::SideMargins, &B::SetSideMargins);
    BindCheckBox(*this, CBMarksAutoPosition, series, &B::AutoMarkPosition, &B::SetAutoMarkPosition);
    BindTrackBar(*this, TBTransp, series, &B::Transparency, &B::SetTransparency);
}

// The embedded shadow editor goes first. The stack page is freed next, unless Notification has
// already cleared it.
TBarSeriesEditor::~TBarSeriesEditor() {
    FShadowEditor.reset();
    FreeSubPage(FStackPage);
}

TCustomBarSeries* TBarSeriesEditor::Series() const { return EditedAs<TCustomBarSeries>(); }

// Clearing FStackPage lets the next LoadSeries insert the stack page again.
void TBarSeriesEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FStackPage) FStackPage = nullptr;
    TEditorForm::Notification(component, operation);
}

// Unlike the loads, LoadingDone runs even when there is no series.
void TBarSeriesEditor::DoShow() {
    if (TCustomBarSeries* series = Series()) {
        auto loading = LoadGuard();
        LoadBindings();
        LoadSeries(*series);
    }
    LoadingDone();
    TForm::DoShow();
}

void TBarSeriesEditor::LoadSeries(TCustomBarSeries& series) {
    BBarPen->LinkPen(series.Pen());
    BTickLines->LinkPen(series.TickLines());
    // The shadow editor is made on the first show only; later shows just point it at the current
    // series' shadow.
    if (!FShadowEditor) FShadowEditor.reset(EmbedShadowEditor(TabShadow));
    FShadowEditor->LoadShadow(series.Shadow());
    ApplyStyleRules();
    BBarColor->LinkToProperty(&series, "SeriesColor");
    EnableColorButton();
    // Inserted once into the series page under "Stack", editing this same series.
    if (!FStackPage)
        FStackPage = WatchSubPage(
            this, TFormTeeSeries::InsertEditorPage(this, TStackBarSeriesEditor::StaticClass(),
                                                   "Stack", &series, 1));
}

// For example, Cylinder disables both the gradient button and the bevel controls, while Bevel
// enables only the bevel controls.
void TBarSeriesEditor::ApplyStyleRules() {
    // The combo shows the series' style, also before there is a series.
    const TBarStyle style = TBarStyle(CBBarStyle->ItemIndex());
    BGradient->SetEnabled(style == bsRectangle || style == bsRectGradient);
    const bool bevel = style == bsBevel;
    LBevel->SetEnabled(bevel);
    EBevel->SetEnabled(bevel);
    UDBevel->SetEnabled(bevel);
}

// The button is enabled only when points are not coloured each, and it is repainted then so it
// shows the series colour it is linked to.
void TBarSeriesEditor::EnableColorButton() {
    BBarColor->SetEnabled(!CBColorEach->Checked());
    if (BBarColor->Enabled()) BBarColor->Repaint();
}

void TBarSeriesEditor::BGradientClick() {
    if (!Series()) return;
    // The gradient shows only on rectangle-gradient bars, so the style comes first; it stays
    // whatever the dialog's answer.
    Series()->SetBarStyle(bsRectGradient);
    // The combo is set to match, since the style was written to the series directly and not
    // through the combo.
    CBBarStyle->SetItemIndex(int(bsRectGradient));
    ShowGradientEditor(this, Series()->Gradient(), true, true);
}
