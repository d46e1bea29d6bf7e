/*
 * Builds the error series' option form in code, binds its controls to the edited
 * TCustomErrorSeries and fills them on each show. DoShow loads the values under a load guard, so
 * click handlers that check Loading() write nothing back. For an error-bar series it also inserts
 * the bar editor page once. FPages tracks that page, and Notification drops it when the page is
 * removed.
 */
#include "chart/series/xy/ErrorSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/series/xy/ErrorBarSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TErrorSeriesEditor::TErrorSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 360, 150);
    MakeLabel(this, 8, 12, "Error &Width:");
    // The error width ranges from 0 to 100.
    TUpDownEdit width = MakeUpDownEdit(this, 80, 8, 45, 0, 100);
    SEBarwidth = width.Edit;
    UDBarWidth = width.UpDown;
    RGWidthUnit = MakeControl<TRadioGroup>(this, 8, 36, 120, 60);
    RGWidthUnit->SetCaption("Width Units:");
    // Item order is the unit index cast to TErrorWidthUnits: 0 is percent, 1 is pixels.
    for (const char* item : {"P&ercent", "P&ixels"}) RGWidthUnit->Items()->Add(item);
    RGStyle = MakeControl<TRadioGroup>(this, 140, 4, 210, 90);
    RGStyle->SetCaption("Style:");
    RGStyle->SetColumns(2);
    // The six items' indexes are cast straight to TErrorSeriesStyle, so their order must match the
    // enum's.
    for (const char* item :
         {"&Left", "&Right", "Left &and Right", "&Top", "&Bottom", "T&op and Bottom"})
        RGStyle->Items()->Add(item);
    CBColorEach = MakeCheckBox(this, 8, 108, 100, "&Color Each");
    BPen = MakeControl<TButtonPen>(this, 140, 104, 90, 25);
    BPen->SetCaption("&Border...");

    using S = TCustomErrorSeries;
    auto series = [this] { return Series(); };
    // The width binding writes only while the form is showing; the colour-each binding below uses
    // the series at any time.
    auto showing = [this] { return Showing() ? Series() : nullptr; };
    BindUpDownEdit(*this, {SEBarwidth, UDBarWidth}, showing, &S::ErrorWidth, &S::SetErrorWidth);
    RGWidthUnit->OnClick = [this](TObject*) {
        // An ItemIndex of -1, meaning nothing is selected, is ignored.
        if (!Loading() && Series() && RGWidthUnit->ItemIndex() >= 0)
            Series()->SetErrorWidthUnits(TErrorWidthUnits(RGWidthUnit->ItemIndex()));
    };
    RGStyle->OnClick = [this](TObject*) {
        // Unlike the unit group, this handler also requires the form to be showing.
        if (!Loading() && Series() && Showing() && RGStyle->ItemIndex() >= 0)
            Series()->SetErrorStyle(TErrorSeriesStyle(RGStyle->ItemIndex()));
    };
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint);
    // The whiskers of a plain error series are its colour.
    BPen->OnClick = [this](TObject*) {
        // Only a plain error series takes the pen's colour as its own; an error-bar series keeps
        // its bar colour.
        if (Series() && !Series()->DrawsBars())
            Series()->SetSeriesColor(Series()->ErrorPen()->Color());
    };
    // Called only after every control and binding exists.
    DoCreate();
}

TErrorSeriesEditor::~TErrorSeriesEditor() = default;

TCustomErrorSeries* TErrorSeriesEditor::Series() const { return EditedAs<TCustomErrorSeries>(); }

void TErrorSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // The removed page is dropped from FPages before the base handling, so the list never holds a
    // freed page.
    if (operation == opRemove) FPages.Forget(component);
    TEditorForm::Notification(component, operation);
}

void TErrorSeriesEditor::DoShow() {
    if (TCustomErrorSeries* series = Series()) {
        auto loading = LoadGuard();
        BPen->LinkPen(series->ErrorPen());
        UDBarWidth->ShowHeldValue(series->ErrorWidth());
        RGWidthUnit->SetItemIndex(int(series->ErrorWidthUnits()));
        RGStyle->SetItemIndex(int(series->ErrorStyle()));
        // The style group is shown only for a plain error series.
        RGStyle->SetVisible(Is<TErrorSeries>(series));
        LoadBindings();
        // The empty check inserts the bar page once per editor, although DoShow runs on every
        // show.
        if (Is<TErrorBarSeries>(series) && FPages.Empty())
            FPages.Add(TFormTeeSeries::InsertEditorPage(this, TBarSeriesEditor::StaticClass(),
                                                        "Bar", series, 1));
    }
    // The hook is applied even when no series is being edited.
    ApplyFormHook(this);
    TForm::DoShow();
}
