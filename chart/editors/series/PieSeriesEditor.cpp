/*
 * Builds the pie editor's four tabs, binds the plain properties through the binding helpers and
 * wires the rest (dark 3-D, brightness, the other slice's value and label, the palette, the leg
 * size) by hand, each handler writing only when not loading. DoShow loads everything inside a load
 * guard, reopens the Options tab and applies the form hook. The circled-series page is embedded on
 * the first load and tracked by a free notification so either side may be freed first.
 */
#include "chart/editors/series/PieSeriesEditor.h"

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

// Tabs are created before the pages that fill them, and the bindings and handlers after the
// controls they use.
TPieSeriesEditor::TPieSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 330, 200);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabGroup = MakeTabSheet(this, PageControl1, "Group Slices");
    TabColors = MakeTabSheet(this, PageControl1, "Colors");
    TabMarks = MakeTabSheet(this, PageControl1, "Marks");
    BuildOptionsPage();
    BuildOtherPages();
    BindProperties();
    ConnectHandlers();
    DoCreate();
}

// The free notice is removed first so freeing the page does not call back into this editor while
// it is being destroyed.
TPieSeriesEditor::~TPieSeriesEditor() {
    if (FCircledPage) {
        FCircledPage->RemoveFreeNotification(this);
        TObject::Free(FCircledPage);
    }
}

TPieSeries* TPieSeriesEditor::Series() const { return EditedAs<TPieSeries>(); }

void TPieSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // Drops a circled page freed elsewhere so the destructor does not free it again.
    if (operation == opRemove && component == FCircledPage) FCircledPage = nullptr;
    TEditorForm::Notification(component, operation);
}

void TPieSeriesEditor::BuildOptionsPage() {
    TWinControl* tab = TabOptions;
    CBDark3d = MakeCheckBox(tab, 8, 6, 100, "&Dark 3D");
    MakeLabel(tab, 8, 32, "&Explode biggest:");
    // Explosion 0..100 in steps of 5; the total angle below spans 1..360 and starts at 360, a full
    // circle.
    TUpDownEdit explode = MakeUpDownEdit(tab, 100, 28, 40, 0, 100, 5);
    SEExpBig = explode.Edit;
    UDExpBig = explode.UpDown;
    CBPatterns = MakeCheckBox(tab, 8, 58, 100, "Pa&tterns");
    BPen = MakeControl<TButtonPen>(tab, 8, 82, 90, 25);
    BPen->SetCaption("&Border...");
    MakeLabel(tab, 8, 116, "Total angle:");
    TUpDownEdit angle = MakeUpDownEdit(tab, 100, 112, 45, 1, 360, 5);
    Edit1 = angle.Edit;
    UDAngleSize = angle.UpDown;
    UDAngleSize->SetPosition(360);
    BGradient = MakeControl<TButtonGradient>(tab, 170, 4, 110, 25);
    BGradient->SetCaption("3D &Gradient...");
    // The 3-D gradient runs from each slice's own colour: only its other colour is chosen.
    BGradient->HideEndColor = true;
    MakeLabel(tab, 170, 36, "Dar&k Border:");
    // Dark border 0..255 in steps of 5, starting at 255.
    TUpDownEdit dark = MakeUpDownEdit(tab, 250, 32, 45, 0, 255, 5);
    Edit2 = dark.Edit;
    UpDown1 = dark.UpDown;
    UpDown1->SetPosition(255);
    MakeLabel(tab, 170, 64, "&Multiple Pies:");
    // Wide enough for "Automatic" whole, clear of its label.
    CBMultiple = MakeFlatCombo(tab, 240, 60, 80, {"Automatic", "Disable"});
    MakeLabel(tab, 170, 96, "Grad&ient Bright:");
    TBBright = MakeControl<TTrackBar>(tab, 170, 112, 120, 28);
    // Brightness runs from -255 to 255; the label at its right shows the value.
    TBBright->SetMin(-255);
    TBBright->SetMax(255);
    TBBright->SetLineSize(5);
    TBBright->SetFrequency(32);
    LBright = MakeLabel(tab, 295, 118, "0");
}

void TPieSeriesEditor::BuildOtherPages() {
    TWinControl* group = TabGroup;
    MakeLabel(group, 8, 12, "&Style:");
    // The item order is read as the other slice's style: EnableOtherSlice compares the index with
    // poNone.
    CBOther = MakeFlatCombo(group, 60, 8, 110, {"None", "Below %", "Below Value"});
    MakeLabel(group, 8, 44, "&Value:");
    EOtherValue = MakeControl<TEdit>(group, 60, 40, 110, 23);
    EOtherValue->SetText("0");
    MakeLabel(group, 8, 76, "&Label:");
    EOtherLabel = MakeControl<TEdit>(group, 60, 72, 110, 23);
    EOtherLabel->SetText("Other");
    Button2 = MakePushButton(group, 190, 8, 90, "Le&gend...");

    TWinControl* colors = TabColors;
    CBColorEach = MakeCheckBox(colors, 8, 8, 120, "Color &Each slice");
    BColor = MakeControl<TButtonColor>(colors, 140, 6, 90, 25);
    BColor->SetCaption("&Color...");
    MakeLabel(colors, 8, 44, "C&olor palette:");
    CBPalette = MakeFlatCombo(colors, 100, 40, 130, {});

    TWinControl* marks = TabMarks;
    CBMarksAutoPosition = MakeCheckBox(marks, 8, 8, 160, "&Auto Mark Position");
    CBMarksAutoPosition->SetChecked(true);
    CBVertCenter = MakeCheckBox(marks, 8, 32, 180, "&Vertical center callout");
    MakeLabel(marks, 8, 64, "Callout Leg &size:");
    SBLegSize = MakeControl<TScrollBar>(marks, 110, 62, 150, 17);
}

void TPieSeriesEditor::BindProperties() {
    using P = TPieSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBPatterns, series, &P::UsePatterns, &P::SetUsePatterns);
    // The edits write only once the editor shows: building it gives them their first texts.
    const TNumberEditRule shown{.Typed = TTypedNumber::Clamped, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {SEExpBig, UDExpBig}, series, &P::ExplodeBiggest, &P::SetExplodeBiggest,
                   shown);
    BindUpDownEdit(*this, {Edit1, UDAngleSize}, series, &P::AngleSize, &P::SetAngleSize, shown);
    BindUpDownEdit(*this, {Edit2, UpDown1}, series, &P::DarkPen, &P::SetDarkPen, shown);
    BindComboBox(*this, CBMultiple, series, &P::MultiPie, &P::SetMultiPie);
    // Grouping the small slices gives the other slice its value and label.
    BindComboBox(
        *this, CBOther, [this] { return Series() ? Series()->OtherSlice() : nullptr; },
        &TPieOtherSlice::Style, &TPieOtherSlice::SetStyle, [this] { EnableOtherSlice(); });
    // After each change the colour button and the palette combo swap their enabled state.
    BindCheckBox(*this, CBColorEach, series, &P::ColorEachPoint, &P::SetColorEachPoint,
                 [this] { EnableColors(); });
    BindCheckBox(*this, CBMarksAutoPosition, series, &P::AutoMarkPosition, &P::SetAutoMarkPosition);
    BindCheckBox(
        *this, CBVertCenter, [this] { return Series() ? Series()->PieMarks() : nullptr; },
        &TPieMarks::VertCenter, &TPieMarks::SetVertCenter);
}

void TPieSeriesEditor::ConnectHandlers() {
    CBDark3d->OnClick = [this](TObject*) {
        // Written only once the editor shows and not while loading, so setting the box in
        // LoadSeries changes nothing on the pie.
        if (!Loading() && Series() && Showing()) Series()->SetDark3D(CBDark3d->Checked());
    };
    TBBright->OnChange = [this](TObject*) {
        if (!Series()) return;
        // The caption is read back from the series rather than the bar, so it shows what the pie
        // kept; during loading it is refreshed without writing.
        if (!Loading()) Series()->SetGradientBright(TBBright->Position());
        LBright->SetCaption(IntToStr(Series()->GradientBright()));
    };
    // The rule of typed numbers: each finite number is taken as it is typed; text that is none
    // (a number past a double's range too) leaves the value as it was, and once the edit is left
    // no number on the way to it is kept and the edit shows the value.
    WireFloatEdit(
        EOtherValue,
        [this]() -> std::optional<double> {
            if (Series()) return Series()->OtherSlice()->Value();
            return std::nullopt;
        },
        [this](double value) { Series()->OtherSlice()->SetValue(value); },
        [this] { return Loading(); });
    EOtherLabel->OnChange = [this](TObject*) {
        // The label is written on each keystroke, empty text included.
        if (!Loading() && Series()) Series()->OtherSlice()->SetText(EOtherLabel->Text());
    };
    Button2->OnClick = [this](TObject*) { EditOtherLegend(); };
    CBPalette->OnChange = [this](TObject*) {
        auto* chart = Series() ? dynamic_cast<TCustomChart*>(Series()->ParentChart()) : nullptr;
        // Item 0 stands before the first palette: item 3 sets palette index 2 and item 0 sets -1;
        // LoadSeries adds the 1 back.
        if (!Loading() && chart && CBPalette->ItemIndex() >= 0)
            chart->SetColorPaletteIndex(CBPalette->ItemIndex() - 1);
    };
    SBLegSize->OnChange = [this](TObject*) {
        if (!Loading() && Series()) Series()->PieMarks()->SetLegSize(SBLegSize->Position());
    };
}

void TPieSeriesEditor::EnableOtherSlice() {
    // Any style after poNone's position in the list enables the value and label; at poNone, or
    // with nothing chosen (-1), both are disabled.
    const bool grouping = CBOther->ItemIndex() > int(poNone);
    EOtherValue->SetEnabled(grouping);
    EOtherLabel->SetEnabled(grouping);
}

void TPieSeriesEditor::EnableColors() {
    // The two are exclusive: one colour for the whole pie, or a colour per slice from the palette.
    BColor->SetEnabled(!CBColorEach->Checked());
    CBPalette->SetEnabled(CBColorEach->Checked());
}

void TPieSeriesEditor::EditOtherLegend() {
    if (!Series()) return;
    // The legend page edits the other slice's own legend and is shown modally as a dialog.
    TOwnedForm<TFormTeeLegend> page(new TFormTeeLegend(this, Series()->OtherSlice()->Legend()));
    page->SetBorderStyle(bsDialog);
    page->SetCaption("Legend");
    CenterEditorForm(*page);
    page->ShowModal();
}

void TPieSeriesEditor::LoadSeries() {
    // The caller checks Series() first; the chart may still be null.
    TPieSeries& pie = *Series();
    TCustomAxisPanel* chart = pie.ParentChart();
    LoadBindings();
    BColor->LinkToProperty(&pie, "SeriesColor");
    CBDark3d->SetChecked(pie.Dark3D());
    // Dark 3-D has a use only when the chart is drawn in 3-D; with no chart it is disabled.
    CBDark3d->SetEnabled(chart && chart->View3D());
    BColor->SetEnabled(!pie.ColorEachPoint());

    // Cleared first so each load lists the palettes once instead of adding to earlier lists.
    CBPalette->Items()->Clear();
    TColorPalettes::AddNamesTo(*CBPalette->Items(), true);
    auto* custom = dynamic_cast<TCustomChart*>(chart);
    CBPalette->SetEnabled(chart != nullptr);
    // A chart that is not a TCustomChart shows item 0.
    CBPalette->SetItemIndex(custom ? custom->ColorPaletteIndex() + 1 : 0);

    EOtherLabel->SetText(pie.OtherSlice()->Text());
    EOtherValue->SetText(FloatToStr(pie.OtherSlice()->Value()));
    // Enables the value and label from the style the binding just loaded.
    EnableOtherSlice();

    BPen->LinkPen(pie.Pen());
    SBLegSize->SetPosition(pie.PieMarks()->LegSize());
    BGradient->LinkGradient(pie.Gradient());
    TBBright->SetPosition(pie.GradientBright());
    LBright->SetCaption(IntToStr(pie.GradientBright()));
    // Embedded once; later shows reuse it.
    if (!FCircledPage) {
        FCircledPage = EmbedCircledSeriesEditor(this, &pie);
        // Lets Notification learn if the page is freed first.
        FCircledPage->FreeNotification(this);
        // The pie's circle has no background of its own to edit here.
        SetControlsVisible(false,
                           {FCircledPage->BBack, FCircledPage->CBTransp, FCircledPage->BGradient});
    }
}

void TPieSeriesEditor::DoShow() {
    {
        auto loading = LoadGuard();
        // The guard covers only the load: the page switch, the hook and the show run outside it.
        if (Series()) LoadSeries();
    }
    // Each show reopens on the Options tab.
    PageControl1->SetActivePage(TabOptions);
    ApplyFormHook(this);
    TForm::DoShow();
}
