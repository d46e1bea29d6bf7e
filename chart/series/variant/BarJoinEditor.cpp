#include "chart/series/variant/BarJoinEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "platform/ui/PageControl.h"

TBarJoinEditor::TBarJoinEditor(TComponent* owner) : TBarSeriesEditor(owner) {
    // Under the bar's own buttons on the Format sheet: the pages fill the whole form.
    BJoin = MakeControl<TButtonPen>(TabFormat, 185, 128, 95, 25);
    BJoin->SetCaption("&Join...");
}

TBarJoinEditor::~TBarJoinEditor() = default;

void TBarJoinEditor::DoShow() {
    TBarSeriesEditor::DoShow();
    if (auto* series = EditedAs<TBarJoinSeries>()) BJoin->LinkPen(series->JoinPen());
}
