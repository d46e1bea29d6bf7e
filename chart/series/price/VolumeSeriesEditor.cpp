/*
 * Builds the volume series editor on the pen dialog, hiding its OK and Cancel and adding controls
 * for a colour per point and an origin beside the pen controls. Each handler writes its change to
 * the edited series at once, but skips the write while Loading(), so filling the controls in
 * DoShow does not echo back into the series. DoShow points the dialog's pen at the series' line
 * pen, loads the controls, then enables them to match.
 */
#include "chart/series/price/VolumeSeriesEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/price/VolumeSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"

TVolumeSeriesEditor::TVolumeSeriesEditor(TComponent* owner) : TPenDialog(owner) {
    SetCaption("");
    BOk->Hide();
    BCancel->Hide();
    SetBounds(0, 0, 420, 140);
    // "Color Each" takes the pen dialog's free row, beside the end style.
    CBColorEach = MakeCheckBox(this, 210, 70, 100, "Color &Each");
    CBUseOrigin = MakeCheckBox(this, 290, 8, 110, "&Use Origin");
    LOrigin = MakeLabel(this, 290, 38, "&Origin:");
    EOrigin = MakeControl<TEdit>(this, 340, 34, 60, 21);
    LOrigin->SetFocusControl(EOrigin);

    // The pen dialog's own colour handler is kept and runs first, so the pen holds the new colour
    // before the series colour is copied from it.
    TNotifyEvent penColorClick = BColor->OnClick;
    BColor->OnClick = [this, penColorClick](TObject* sender) {
        if (penColorClick) penColorClick(sender);
        if (Series() && ThePen) Series()->SetSeriesColor(ThePen->Color());
    };
    CBColorEach->OnClick = [this](TObject*) {
        if (!Loading() && Series()) Series()->SetColorEachPoint(CBColorEach->Checked());
        EnableControls();
    };
    CBUseOrigin->OnClick = [this](TObject*) {
        if (!Loading() && Series()) Series()->SetUseYOrigin(CBUseOrigin->Checked());
        EnableControls();
    };
    // The rule of typed numbers: a text that is no number keeps the origin.
    WireFloatEdit(
        EOrigin,
        [this]() -> std::optional<double> {
            // Without an edited series there is no origin to show.
            if (auto* series = Series()) return series->YOrigin();
            return std::nullopt;
        },
        [this](double origin) {
            // The setter applies only when a series is being edited; otherwise a parsed number is
            // dropped.
            if (auto* series = Series()) series->SetYOrigin(origin);
        },
        [this] { return Loading() || !Showing(); });
}

TVolumeSeriesEditor::~TVolumeSeriesEditor() = default;

TVolumeSeries* TVolumeSeriesEditor::Series() const { return EditedAs<TVolumeSeries>(); }

void TVolumeSeriesEditor::EnableControls() {
    // The pen colour button is disabled while each point has its own colour. The origin edit and
    // its label are enabled only with UseYOrigin.
    BColor->SetEnabled(!CBColorEach->Checked());
    EOrigin->SetEnabled(CBUseOrigin->Checked());
    LOrigin->SetEnabled(CBUseOrigin->Checked());
}

void TVolumeSeriesEditor::DoShow() {
    if (TVolumeSeries* series = Series()) {
        // Loading() holds while this guard lives, so the SetChecked calls below do not write back
        // into the series through the click handlers.
        auto loading = LoadGuard();
        ThePen = series->LinePen();
        CBColorEach->SetChecked(series->ColorEachPoint());
        CBUseOrigin->SetChecked(series->UseYOrigin());
        EOrigin->SetText(FloatToStr(series->YOrigin()));
        EnableControls();
    }
    TPenDialog::DoShow();
}
