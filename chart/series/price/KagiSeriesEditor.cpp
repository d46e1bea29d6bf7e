/*
 * Builds the kagi options form and links it to the series when it is shown. The constructor makes
 * the page control, its three tabs and the two pen buttons. DoShow links the pens to the series
 * and, at the first show, makes and embeds the point-marker editors of the buy and sell symbols.
 * The destructor frees those editors because they are made without an owner.
 */
#include "chart/series/price/KagiSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/price/KagiSeries.h"
#include "platform/ui/PageControl.h"

TKagiSeriesEditor::TKagiSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 200);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabLines = MakeTabSheet(this, PageControl1, "Lines");
    TabBuy = MakeTabSheet(this, PageControl1, "Buy");
    TabSell = MakeTabSheet(this, PageControl1, "Sell");
    // Both pen buttons go on the Lines tab.
    BUp = MakeControl<TButtonPen>(TabLines, 8, 8, 90, 25);
    BUp->SetCaption("&Up...");
    BDown = MakeControl<TButtonPen>(TabLines, 8, 40, 90, 25);
    BDown->SetCaption("&Down...");
    DoCreate();
}

TKagiSeriesEditor::~TKagiSeriesEditor() {
    // Each editor was made with a null owner, so only this form frees it.
    if (BuyEditor) TObject::Free(BuyEditor);
    if (SellEditor) TObject::Free(SellEditor);
}

TKagiSeries* TKagiSeriesEditor::Series() const { return EditedAs<TKagiSeries>(); }

void TKagiSeriesEditor::DoShow() {
    if (TKagiSeries* series = Series()) {
        // The pen buttons are linked inside LoadGuard.
        auto loading = LoadGuard();
        BUp->LinkPen(series->UpSwing());
        BDown->LinkPen(series->DownSwing());
        // Both editors are made together, so testing BuyEditor covers SellEditor. Later shows
        // relink only the pens; the embedded editors keep the symbols they got at the first show.
        if (!BuyEditor) {
            BuyEditor = new TSeriesPointerEditor(nullptr);
            EmbedTaggedEditorForm(*BuyEditor, *TabBuy, series->BuySymbol());
            SellEditor = new TSeriesPointerEditor(nullptr);
            EmbedTaggedEditorForm(*SellEditor, *TabSell, series->SellSymbol());
        }
    }
    // The form hook and the base show run even when there is no series.
    ApplyFormHook(this);
    TForm::DoShow();
}
