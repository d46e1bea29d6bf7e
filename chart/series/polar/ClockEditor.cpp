/*
 * Extends the polar series editor for clocks. The constructor adds a Roman box to the options tab
 * and a Hands tab holding four pen buttons, and binds the box to the clock's style. Each time the
 * form is shown, DoShow links the buttons to the current series' pens.
 */
#include "chart/series/polar/ClockEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/series/polar/ClockSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"

TClockEditor::TClockEditor(TComponent* owner) : TPolarSeriesEditor(owner) {
    CBRoman = MakeCheckBox(TabOptions, 130, 130, 100, "&Roman");
    TTabSheet* hands = MakeTabSheet(this, PageControl1, "Hands");
    auto penButton = [hands](int top, const char* caption) {
        auto* button = MakeControl<TButtonPen>(hands, 8, top, 90, 25);
        button->SetCaption(caption);
        return button;
    };
    BHours = penButton(8, "&Hours...");
    BMinutes = penButton(38, "&Minutes...");
    BSeconds = penButton(68, "&Seconds...");
    BRadius = penButton(98, "R&adius...");
    // The box reads and writes the style only through a clock series, ticked for cssRoman and
    // giving cssDecimal when cleared.
    BindCheckBox(
        *this, CBRoman, [this] { return dynamic_cast<TClockSeries*>(Series()); },
        [](const TClockSeries& s) { return s.Style() == cssRoman; },
        [](TClockSeries& s, bool roman) { s.SetStyle(roman ? cssRoman : cssDecimal); });
}

TClockEditor::~TClockEditor() = default;

void TClockEditor::DoShow() {
    TPolarSeriesEditor::DoShow();
    // The pens are linked after the base DoShow, against whatever Series() is at that moment; a
    // series that is not a clock leaves all four buttons unlinked.
    if (auto* clock = dynamic_cast<TClockSeries*>(Series())) {
        BHours->LinkPen(clock->PenHours());
        BMinutes->LinkPen(clock->PenMinutes());
        BSeconds->LinkPen(clock->PenSeconds());
        // Radius edits the grid pen of the resolved horizontal axis, and is left unlinked when the
        // clock has no such axis.
        if (TChartAxis* axis = clock->ResolvedHorizAxis()) BRadius->LinkPen(axis->Grid());
    }
}
