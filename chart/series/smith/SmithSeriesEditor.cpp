#include "chart/series/smith/SmithSeriesEditor.h"

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/smith/SmithSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"

TSmithSeriesEdit::TSmithSeriesEdit(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 320, 170);
    auto penButton = [this](int left, int top, const char* caption) {
        auto* button = MakeControl<TButtonPen>(this, left, top, 90, 25);
        button->SetCaption(caption);
        return button;
    };
    CBCLabels = MakeCheckBox(this, 8, 8, 100, "&C Labels");
    CBRLabels = MakeCheckBox(this, 8, 32, 100, "&R Labels");
    BCPen = penButton(110, 6, "C &Pen...");
    BRPen = penButton(110, 36, "R P&en...");
    BCircle = penButton(8, 66, "&Circle...");
    BBorder = penButton(110, 66, "&Border...");
    CBColorEach = MakeCheckBox(this, 210, 70, 100, "C&olor Each");
    BCFont = MakePushButton(this, 210, 6, 90, "&Font...");
    BRFont = MakePushButton(this, 210, 36, 90, "Fo&nt...");
    MakeLabel(this, 8, 104, "&Imag. Symbol:");
    EImag = MakeControl<TEdit>(this, 100, 100, 60, 21);

    using S = TSmithSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBCLabels, series, &S::CLabels, &S::SetCLabels);
    BindCheckBox(*this, CBRLabels, series, &S::RLabels, &S::SetRLabels);
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint);
    BCFont->OnClick = [this](TObject*) {
        if (Series()) ShowFontEditor(this, Series()->CLabelsFont());
    };
    BRFont->OnClick = [this](TObject*) {
        if (Series()) ShowFontEditor(this, Series()->RLabelsFont());
    };
    // The circle pens are the axes' grid pens: asked for at each use, so that a custom axis
    // freed while the form shows leaves the buttons on the axis the series moved back to; its
    // dialog edits a copy, written to the axis it was opened on while that axis is left.
    BCPen->PenQuery = [this]() -> TPen* { return Series() ? Series()->CCirclePen() : nullptr; };
    BRPen->PenQuery = [this]() -> TPen* { return Series() ? Series()->RCirclePen() : nullptr; };
    BCPen->CopyWriter = [this] { return CirclePenWriter(true); };
    BRPen->CopyWriter = [this] { return CirclePenWriter(false); };
    EImag->OnChange = [this](TObject*) {
        if (!Loading() && Series()) Series()->SetImagSymbol(EImag->Text());
    };
    DoCreate();
}

TSmithSeriesEdit::~TSmithSeriesEdit() = default;

TSmithSeries* TSmithSeriesEdit::Series() const { return EditedAs<TSmithSeries>(); }

namespace {

// The axis whose grid pen draws the reactance circles (the vertical one) or the resistance
// circles; none outside a chart, where the series' own pen stands in.
TChartAxis* CircleAxis(const TSmithSeries& series, bool reactance) {
    if (!series.ParentChart()) return nullptr;
    return reactance ? series.ResolvedVertAxis() : series.ResolvedHorizAxis();
}

}  // namespace

std::function<void(const TPen&, bool)> TSmithSeriesEdit::CirclePenWriter(bool reactance) {
    TSmithSeries* series = Series();
    TChartAxis* asked = series ? CircleAxis(*series, reactance) : nullptr;
    if (!asked) return nullptr;
    // While the dialog shows, the program may free the custom axis the series is on (the series
    // moves back to the chart's own) or the series: the pen goes to the axis asked about while
    // the series is still on it, to no other. A custom axis is found again by its ID, as a freed
    // one's place may be taken by another.
    TChartCustomAxes* custom = series->ParentChart()->CustomAxes();
    const int customID = asked->Collection() == custom ? asked->ID() : -1;
    return [this, reactance, asked, customID](const TPen& edited, bool) {
        TSmithSeries* now = Series();
        TChartAxis* axis = now ? CircleAxis(*now, reactance) : nullptr;
        if (!axis) return;
        const bool same = customID >= 0
                              ? now->ParentChart()->CustomAxes()->FindItemID(customID) == axis
                              : axis == asked;
        if (same) axis->Grid()->Assign(&edited);
    };
}

void TSmithSeriesEdit::DoShow() {
    if (TSmithSeries* series = Series()) {
        auto loading = LoadGuard();
        LoadBindings();
        BCPen->Invalidate();
        BRPen->Invalidate();
        BCircle->LinkPen(series->CirclePen());
        BBorder->LinkPen(series->Pen());
        EImag->SetText(series->ImagSymbol());
        if (!FCircledEmbedded) {
            FCircledEmbedded = true;
            EmbedCircledSeriesEditor(this, series);
        }
    }
    LoadingDone();
    TEditorForm::DoShow();
}
