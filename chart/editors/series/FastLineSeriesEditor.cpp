/*
 * Builds the fast-line editor on top of the pen dialog: the constructor hides the dialog's OK and
 * Cancel, adds the draw-all, stairs and null-treatment controls, and chains onto the pen colour
 * button so the series colour follows the pen. Each control is bound to a series getter and
 * setter, so a change goes straight to the series. DoShow points the dialog at the series' line
 * pen and reloads the bindings before the base dialog shows.
 */
#include "chart/editors/series/FastLineSeriesEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"

namespace {

// Index of "Ignore" in the nulls combo. It is the item the combo starts on and the only one that
// sets the series' ignore-nulls flag.
constexpr int IgnoreNullsItem = 2;

}  // namespace

TFastLineSeriesEditor::TFastLineSeriesEditor(TComponent* owner) : TPenDialog(owner) {
    SetCaption("");
    BOk->Hide();
    BCancel->Hide();
    SetBounds(0, 0, 420, 140);
    CBDrawAll = MakeCheckBox(this, 290, 8, 110, "Draw &All");
    GBStair = MakeControl<TGroupBox>(this, 290, 32, 110, 64);
    GBStair->SetCaption("Line Mode:");
    CBStairs = MakeCheckBox(GBStair, 8, 18, 95, "&Stairs");
    CBInvStairs = MakeCheckBox(GBStair, 8, 40, 95, "&Inverted");
    LNulls = MakeLabel(this, 150, 104, "&Treat Nulls:");
    CBNulls = MakeFlatCombo(this, 230, 100, 110, {"Dont Paint", "Skip", "Ignore"});
    CBNulls->SetItemIndex(IgnoreNullsItem);

    // The pen dialog's own colour handling first; the series colour follows the pen's, and the
    // style list's samples are drawn in it.
    TNotifyEvent penColorClick = BColor->OnClick;
    // The previous handler is captured by value and runs first, so ThePen already holds the chosen
    // colour when it is copied to the series.
    BColor->OnClick = [this, penColorClick](TObject* sender) {
        if (penColorClick) penColorClick(sender);
        if (Series() && ThePen) Series()->SetSeriesColor(ThePen->Color());
        CBStyle->Invalidate();
    };
    BindProperties();
}

void TFastLineSeriesEditor::BindProperties() {
    using F = TFastLineSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBDrawAll, series, &F::DrawAllPoints, &F::SetDrawAllPoints);
    // Inverted stairs need stairs.
    BindCheckBox(*this, CBStairs, series, &F::Stairs, &F::SetStairs,
                 [this] { CBInvStairs->SetEnabled(CBStairs->Checked()); });
    BindCheckBox(*this, CBInvStairs, series, &F::InvertedStairs, &F::SetInvertedStairs);
    // The fast line keeps the ignoring of nulls as a flag of its own too.
    BindComboBox(*this, CBNulls, series, &F::TreatNulls, [](F& line, int item) {
        // The item index is cast straight to the null-treatment style, so items map by position.
        // For example, item 2 sets the flag and style 2, while items 0 and 1 clear the flag.
        line.SetIgnoreNulls(item == IgnoreNullsItem);
        line.SetTreatNulls(TTreatNullsStyle(item));
    });
}

TFastLineSeriesEditor::~TFastLineSeriesEditor() = default;

TFastLineSeries* TFastLineSeriesEditor::Series() const { return EditedAs<TFastLineSeries>(); }

void TFastLineSeriesEditor::DoShow() {
    if (TFastLineSeries* series = Series()) {
        // Held until the end of the block, while the pen and the bindings are loaded.
        auto loading = LoadGuard();
        // Set before TPenDialog::DoShow, so the base dialog shows the series' own line pen.
        ThePen = series->LinePen();
        LoadBindings();
        // Applies the stairs rule again after loading, so the inverted box's enabled state matches
        // the loaded stairs value.
        CBInvStairs->SetEnabled(CBStairs->Checked());
    }
    TPenDialog::DoShow();
}
