#include "chart/series/variant/LinePointEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/variant/LinePointSeries.h"

// Adds a "Lines..." pen button to the pointer editor, ten pixels right of the gradient button and
// in its row. On each show the button is linked to the edited series' LinesPen, so its dialog
// edits that pen.
TLinePointEditor::TLinePointEditor(TComponent* owner) : TSeriesPointerEditor(owner) {
    // Beside the gradient button, in the row below the pointer's group.
    BLines = MakeControl<TButtonPen>(this, BGradient->Left() + BGradient->Width() + 10,
                                     BGradient->Top(), 90, 25);
    BLines->SetCaption("&Lines...");
}

TLinePointEditor::~TLinePointEditor() = default;

void TLinePointEditor::DoShow() {
    TSeriesPointerEditor::DoShow();
    // The link is renewed at every showing, since the edited series can change between showings.
    if (auto* series = EditedAs<TMyPointSeries>()) BLines->LinkPen(series->LinesPen());
}
