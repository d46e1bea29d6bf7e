/*
 * Builds the transpose tool's editor form, which holds a single button. A click transposes the
 * edited tool's series. It does nothing when Tool() yields no transpose tool.
 */
#include "chart/tools/data/TransposeSeriesToolEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/tools/data/TransposeSeriesTool.h"
#include "platform/ui/Button.h"

TTransposeSeriesToolEdit::TTransposeSeriesToolEdit(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 80);
    BTranspose = MakePushButton(this, 8, 8, 110, "&Transpose now");
    BTranspose->OnClick = [this](TObject*) {
        if (TTransposeSeriesTool* tool = Tool()) tool->Transpose();
    };
    DoCreate();
}

TTransposeSeriesToolEdit::~TTransposeSeriesToolEdit() = default;

TTransposeSeriesTool* TTransposeSeriesToolEdit::Tool() const {
    return EditedAs<TTransposeSeriesTool>();
}
