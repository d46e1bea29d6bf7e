/*
 * Builds the band tool's editor: a combo for the second series, brush, pen and gradient buttons, a
 * behind check box and a 0..100 transparency up-down. The check box and up-down are bound to the
 * tool's accessors. The combo and the pen and gradient buttons are filled and linked in DoShow
 * each time the form shows.
 */
#include "chart/tools/fill/SeriesBandToolEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"

TSeriesBandToolEdit::TSeriesBandToolEdit(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 170);
    // The bindings call this each time they are used, so they follow the tool being edited now
    // rather than one found at construction.
    const auto tool = [this] { return BandTool(); };
    MakeLabel(this, 8, 44, "S&eries 2:");
    CBSeries2 = MakeControl<TComboFlat>(this, 70, 40, 160, 23);
    CBSeries2->OnChange = [this](TObject*) {
        // Loading() ignores the changes made while DoShow refills the combo. An entry that is not
        // a series casts to null and clears Series2.
        if (TSeriesBandTool* band = BandTool(); band && !Loading())
            band->SetSeries2(dynamic_cast<TChartSeries*>(CBSeries2->GetSelectedObject()));
    };
    Button1 = MakePushButton(this, 8, 72, 80, "&Brush...");
    Button1->OnClick = [this](TObject*) {
        if (TSeriesBandTool* band = BandTool()) ShowBrushDialog(Button1, band->Brush());
    };
    BPen = MakeControl<TButtonPen>(this, 96, 72, 80, 25);
    BPen->SetCaption("&Pen...");
    BGradient = MakeControl<TButtonGradient>(this, 184, 72, 90, 25);
    BGradient->SetCaption("&Gradient...");
    CBDrawBehindSeries = MakeCheckBox(this, 8, 104, 160, "&Draw Behind Series");
    BindCheckBox(*this, CBDrawBehindSeries, tool, &TSeriesBandTool::DrawBehindSeries,
                 &TSeriesBandTool::SetDrawBehindSeries);
    MakeLabel(this, 8, 134, "&Transparency:");
    const TUpDownEdit transparency = MakeUpDownEdit(this, 96, 130, 45, 0, 100);
    ETransp = transparency.Edit;
    UDTransp = transparency.UpDown;
    // Written only while the form shows.
    BindUpDownEdit(*this, transparency, tool, &TSeriesBandTool::Transparency,
                   &TSeriesBandTool::SetTransparency, TNumberEditRule{TTypedNumber::Any, true});
}

TSeriesBandToolEdit::~TSeriesBandToolEdit() = default;

TSeriesBandTool* TSeriesBandToolEdit::BandTool() const {
    return dynamic_cast<TSeriesBandTool*>(Tool());
}

void TSeriesBandToolEdit::DoShow() {
    TSeriesToolEditor::DoShow();
    TSeriesBandTool* band = BandTool();
    if (!band) return;
    // The guard lasts until DoShow returns, covering both the combo refill and LoadBindings.
    auto loading = LoadGuard();
    CBSeries2->Items()->Clear();
    FillSeriesCombo(*CBSeries2, band->Series2(), band->ParentChart());
    WatchSeriesOf(*CBSeries2);
    LoadBindings();
    BPen->LinkPen(band->Pen());
    BGradient->LinkGradient(band->Gradient());
}
