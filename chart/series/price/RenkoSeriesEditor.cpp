/*
 * Lays out the renko options page and wires each control to the series that DoShow takes from Tag.
 * The box size uses a float edit whose reader and writer go through FSeries. The transparency and
 * the 3-D box use the generic bindings. The colour and border buttons are linked to the series
 * each time the page shows. Writes are skipped while the page loads.
 */
#include "chart/series/price/RenkoSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/price/RenkoSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"

TRenkoSeriesEditor::TRenkoSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 260, 140);
    SetAlign(alClient);
    MakeLabel(this, 8, 12, "&Box size:");
    EBoxSize = MakeControl<TEdit>(this, 100, 8, 70, 21);
    MakeLabel(this, 8, 40, "&Transparency:");
    const TUpDownEdit transparency = MakeUpDownEdit(this, 100, 36, 45, 0, 100, 5);
    ETransparency = transparency.Edit;
    UDTransparency = transparency.UpDown;
    CB3D = MakeCheckBox(this, 8, 66, 100, "Draw &3D");
    BUp = MakeControl<TButtonColor>(this, 8, 90, 90, 25);
    BUp->SetCaption("&Up...");
    BDown = MakeControl<TButtonColor>(this, 110, 90, 90, 25);
    BDown->SetCaption("&Down...");
    BBorder = MakeControl<TButtonPen>(this, 8, 118, 90, 25);
    BBorder->SetCaption("B&order...");
    BBrush = MakePushButton(this, 110, 118, 90, "Bru&sh...");

    using S = TRenkoSeries;
    // The lambda returns FSeries at call time, so bindings made here see the series that DoShow
    // sets later.
    auto series = [this] { return FSeries; };
    WireFloatEdit(
        EBoxSize,
        [this]() -> std::optional<double> {
            if (!FSeries) return std::nullopt;
            return FSeries->BoxSize();
        },
        [this](double value) { FSeries->SetBoxSize(value); },
        [this] { return !FSeries || !Showing() || Loading(); });
    BindUpDownEdit(*this, transparency, series, &S::Transparency, &S::SetTransparency,
                   TNumberEditRule{TTypedNumber::InRange, true});
    BindCheckBox(*this, CB3D, series, &S::Draw3D, &S::SetDraw3D);
    BBrush->OnClick = [this](TObject*) {
        // The series repaints only when the dialog reports a change.
        if (FSeries && ShowBrushDialog(this, FSeries->Brush())) FSeries->Repaint();
    };
    DoCreate();
}

TRenkoSeriesEditor::~TRenkoSeriesEditor() = default;

void TRenkoSeriesEditor::DoShow() {
    // A Tag that is not a renko series keeps the series already held.
    if (auto* series = dynamic_cast<TRenkoSeries*>(TagObject())) FSeries = series;
    if (FSeries) {
        // The guard marks the page as loading until it goes out of scope.
        auto loading = LoadGuard();
        EBoxSize->SetText(FloatToStr(FSeries->BoxSize()));
        BUp->LinkToProperty(FSeries, "UpSwingColor");
        BDown->LinkToProperty(FSeries, "DownSwingColor");
        BBorder->LinkPen(FSeries->Pen());
        LoadBindings();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
