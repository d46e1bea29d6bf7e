/*
 * Builds the candle options form in code from two tab sheets of controls at fixed places, then
 * binds them to the edited candle series. DoShow links the pen, colour and gradient buttons to the
 * series' own objects and fills the bound controls under a load guard, so filling them does not
 * write back. RGStyleClick writes the style only outside that guard, then enables the controls the
 * chosen style uses. DoShow and RGStyleClick leave the series alone when EditedAs finds none.
 */
#include "chart/series/price/CandleEditor.h"

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/price/CandleSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TCandleEditor::TCandleEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 330, 170);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabColors = MakeTabSheet(this, PageControl1, "Colors");

    RGStyle = MakeControl<TRadioGroup>(TabOptions, 8, 4, 100, 110);
    RGStyle->SetCaption("Style:");
    for (const char* item : {"&Stick", "&Bar", "Ope&n Close", "&Line"}) RGStyle->Items()->Add(item);
    TLabel* widthLabel = MakeLabel(TabOptions, 120, 10, "Candle &Width:");
    // The edit and its up-down share the range 0 to 100; both halves are kept so the binding and
    // the style logic can reach each.
    TUpDownEdit width = MakeUpDownEdit(TabOptions, 200, 6, 40, 0, 100);
    SEWidth = width.Edit;
    UDWidth = width.UpDown;
    // With the focus control set, the label's accelerator moves focus to the width edit.
    widthLabel->SetFocusControl(SEWidth);
    CBShowOpen = MakeCheckBox(TabOptions, 120, 34, 95, "Show &Open");
    CBShowClose = MakeCheckBox(TabOptions, 220, 34, 95, "Show &Close");
    CBDraw3D = MakeCheckBox(TabOptions, 120, 58, 95, "Draw &3D");
    CBDark3D = MakeCheckBox(TabOptions, 220, 58, 95, "Dar&k 3D");
    Button1 = MakeControl<TButtonPen>(TabOptions, 120, 84, 95, 25);
    Button1->SetCaption("Bo&rder...");
    BHighLow = MakeControl<TButtonPen>(TabOptions, 220, 84, 95, 25);
    BHighLow->SetCaption("&High-Low...");

    BUpColor = MakeControl<TButtonColor>(TabColors, 8, 8, 100, 25);
    BUpColor->SetCaption("&Up Close...");
    BUpGradient = MakeControl<TButtonGradient>(TabColors, 116, 8, 100, 25);
    BUpGradient->SetCaption("&Gradient...");
    BDownColor = MakeControl<TButtonColor>(TabColors, 8, 40, 100, 25);
    BDownColor->SetCaption("&Down Close...");
    BDownGradient = MakeControl<TButtonGradient>(TabColors, 116, 40, 100, 25);
    BDownGradient->SetCaption("G&radient...");
    TLabel* colorStyleLabel = MakeLabel(TabColors, 8, 80, "&Color style:");
    CBColorStyle =
        MakeComboBox(TabColors, 80, 76, 170, {"Relative to Open", "Relative to previous Close"});
    colorStyleLabel->SetFocusControl(CBColorStyle);

    BindProperties();
    // The handler is attached only after every control exists, because RGStyleClick reaches the
    // tick boxes, the width pair and Button1 through EnableStyleControls.
    RGStyle->OnClick = [this](TObject*) { RGStyleClick(); };
    DoCreate();
}

TCandleEditor::~TCandleEditor() = default;

TCandleSeries* TCandleEditor::Series() const { return EditedAs<TCandleSeries>(); }

void TCandleEditor::BindProperties() {
    using S = TCandleSeries;
    // The series is fetched on each read and write rather than captured, so the bindings act on
    // whichever series the form edits at that moment.
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBShowOpen, series, &S::ShowOpenTick, &S::SetShowOpenTick);
    BindCheckBox(*this, CBShowClose, series, &S::ShowCloseTick, &S::SetShowCloseTick);
    BindCheckBox(*this, CBDraw3D, series, &S::Draw3D, &S::SetDraw3D);
    BindCheckBox(*this, CBDark3D, series, &S::Dark3D, &S::SetDark3D);
    BindComboBox(*this, CBColorStyle, series, &S::ColorStyle, &S::SetColorStyle);
    // The width is taken only from a user typing while the form shows, brought into the
    // up-down's range as its arrows would (a width typed past 100 is 100, not its first digits).
    BindUpDownEdit(*this, TUpDownEdit{SEWidth, UDWidth}, series, &S::CandleWidth,
                   &S::SetCandleWidth, TNumberEditRule{TTypedNumber::Any, true});
}

void TCandleEditor::RGStyleClick() {
    // While DoShow fills the group, or with no series or no selected item, the series is left
    // alone, but the controls are still enabled for the current selection.
    if (!Loading() && Series() && RGStyle->ItemIndex() >= 0)
        Series()->SetCandleStyle(TCandleStyle(RGStyle->ItemIndex()));
    EnableStyleControls();
}

void TCandleEditor::EnableStyleControls() {
    const int style = RGStyle->ItemIndex();
    // For Open Close (index 2), body is true and bar false, so the 3-D boxes are enabled and the
    // tick boxes disabled; Line (index 3) also disables the width. With no selection (-1), only
    // the width stays enabled.
    const bool bar = style == csCandleBar, line = style == csLine;
    const bool body = style == csCandleStick || style == csOpenClose;
    CBShowOpen->SetEnabled(bar);
    CBShowClose->SetEnabled(bar);
    CBDraw3D->SetEnabled(body);
    CBDark3D->SetEnabled(body);
    SEWidth->SetEnabled(!line);
    UDWidth->SetEnabled(!line);
    // Those styles draw in the candle colour, whatever the pen's.
    Button1->HideColor = bar || line;
}

void TCandleEditor::DoShow() {
    if (TCandleSeries* series = Series()) {
        // Loading() is true while the guard lives, so selecting the style here does not write it
        // back to the series through RGStyleClick.
        auto loading = LoadGuard();
        RGStyle->SetItemIndex(int(series->CandleStyle()));
        // The buttons hold the series' own pen and gradient objects, so their dialogs change the
        // series directly; the colours are linked by property name.
        Button1->LinkPen(series->CandlePen());
        BHighLow->LinkPen(series->HighLowPen());
        BUpColor->LinkToProperty(series, "UpCloseColor");
        BDownColor->LinkToProperty(series, "DownCloseColor");
        BUpGradient->LinkGradient(series->UpCloseGradient());
        BDownGradient->LinkGradient(series->DownCloseGradient());
        LoadBindings();
        // Called here too, so the enabled states match the style just loaded.
        EnableStyleControls();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
