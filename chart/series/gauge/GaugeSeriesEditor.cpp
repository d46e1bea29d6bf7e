/*
 * Builds and runs the gauge series' options form: the constructor lays out three tab pages of
 * controls, ties each control to a getter and setter of the series or of its scale axis, and hooks
 * up the buttons and the format edit. Each show with a series present reloads every control from
 * it under a load guard, so the reloading is not written back. The minimum and maximum up-downs
 * cap each other through LimitRange. FKeptValue and FLeftValue carry the gauge's value across
 * limit changes, so typing a limit digit by digit does not leave the value pulled in by a partial
 * number.
 */
#include "chart/series/gauge/GaugeSeriesEditor.h"

#include <algorithm>
#include <initializer_list>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// Up-downs write only while the form shows (building it gives them their first texts) and only
// numbers within their range.
constexpr TNumberEditRule WhileShowing{.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true};

// A label and an up-down edit after it on one row.
TUpDownEdit LabelledUpDown(TWinControl* parent, int top, const char* caption, int min, int max) {
    // The label sits 4 pixels below the row top. Every up-down edit starts at x 110 with width 55,
    // so a page's edits form one column.
    MakeLabel(parent, 8, top + 4, caption);
    return MakeUpDownEdit(parent, 110, top, 55, min, max);
}

TButtonPen* PenButton(TWinControl* parent, int left, int top, const char* caption) {
    auto* button = MakeControl<TButtonPen>(parent, left, top, 90, 25);
    button->SetCaption(caption);
    return button;
}

}  // namespace

// The order matters: the pages must exist before controls are built on them, and the controls
// before they are bound and given handlers. DoCreate runs last, on the finished form.
TGaugeSeriesEditor::TGaugeSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 380, 210);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabLabels = MakeTabSheet(this, PageControl1, "Labels");
    TabTicks = MakeTabSheet(this, PageControl1, "Ticks");
    PageControl1->SetActivePage(TabOptions);
    BuildOptionsPage();
    BuildLabelsPage();
    BuildTicksPage();
    BindSeries();
    BindAxis();
    ConnectHandlers();
    DoCreate();
}

TGaugeSeriesEditor::~TGaugeSeriesEditor() = default;

TGaugeSeries* TGaugeSeriesEditor::Series() const { return EditedAs<TGaugeSeries>(); }

// --- Building.

void TGaugeSeriesEditor::BuildOptionsPage() {
    // Rows step down by 28 pixels from top 8, and the pen and push buttons form a second column at
    // x 190.
    TUpDownEdit total = LabelledUpDown(TabOptions, 8, "Total angle:", 0, 360);
    SETotalAngle = total.Edit;
    UDTotalAngle = total.UpDown;
    TUpDownEdit distance = LabelledUpDown(TabOptions, 36, "Distance:", -500, 500);
    SEDistance = distance.Edit;
    UDDistance = distance.UpDown;
    TUpDownEdit value = LabelledUpDown(TabOptions, 64, "&Value:", -32767, 32767);
    SEValue = value.Edit;
    UDValue = value.UpDown;
    CBHandStyle = MakeComboBox(TabOptions, 8, 96, 100, {"Line", "Triangle"});
    CBFullRepaint = MakeCheckBox(TabOptions, 8, 126, 120, "Full Repaint");
    BLine = PenButton(TabOptions, 190, 6, "&Line...");
    BAxis = PenButton(TabOptions, 190, 36, "&Axis...");
    BCenter = MakePushButton(TabOptions, 190, 66, 90, "&Center...");
    BEndPoint = MakePushButton(TabOptions, 190, 96, 90, "End Point...");
}

void TGaugeSeriesEditor::BuildLabelsPage() {
    MakeLabel(TabLabels, 8, 12, "Format:");
    EFormat = MakeControl<TEdit>(TabLabels, 110, 8, 100, 21);
    TUpDownEdit increment = LabelledUpDown(TabLabels, 36, "&Increment:", 0, 32767);
    SEIncrement = increment.Edit;
    UDIncrement = increment.UpDown;
    CBShowLabels = MakeCheckBox(TabLabels, 8, 68, 120, "Show labels");
    CBInside = MakeCheckBox(TabLabels, 8, 92, 120, "&Inside");
    BFont = MakePushButton(TabLabels, 190, 64, 90, "&Font...");
}

void TGaugeSeriesEditor::BuildTicksPage() {
    TUpDownEdit minimum = LabelledUpDown(TabTicks, 8, "&Minimum:", -32767, 32767);
    SEMinimum = minimum.Edit;
    UDMinimum = minimum.UpDown;
    TUpDownEdit maximum = LabelledUpDown(TabTicks, 36, "Ma&ximum:", -32767, 32767);
    SEMaximum = maximum.Edit;
    UDMaximum = maximum.UpDown;
    TUpDownEdit count = LabelledUpDown(TabTicks, 64, "Minor count:", 0, 100);
    SEMinorCount = count.Edit;
    UDMinorCount = count.UpDown;
    TUpDownEdit length = LabelledUpDown(TabTicks, 92, "Tick length:", 0, 1000);
    SETickLength = length.Edit;
    UDTickLength = length.UpDown;
    TUpDownEdit minorLength = LabelledUpDown(TabTicks, 120, "Minor length:", 0, 1000);
    SEMinorLength = minorLength.Edit;
    UDMinorLength = minorLength.UpDown;
    TUpDownEdit minorDistance = LabelledUpDown(TabTicks, 148, "Minor distance:", -1000, 1000);
    SEMinorDistance = minorDistance.Edit;
    UDMinorDistance = minorDistance.UpDown;
    BTicks = PenButton(TabTicks, 190, 6, "&Ticks");
    BMinor = PenButton(TabTicks, 190, 36, "&Minor");
}

// --- Bindings.

void TGaugeSeriesEditor::BindSeries() {
    using S = TGaugeSeries;
    auto series = [this] { return Series(); };
    // The series holds the angle as a double, and the up-down shows it rounded to whole degrees; a
    // typed int goes back unchanged.
    BindUpDownEdit(
        *this, {SETotalAngle, UDTotalAngle}, series,
        [](const S& s) { return RoundToInt(s.TotalAngle()); },
        [](S& s, int angle) { s.SetTotalAngle(angle); }, WhileShowing);
    BindUpDownEdit(*this, {SEDistance, UDDistance}, series, &S::HandDistance, &S::SetHandDistance,
                   WhileShowing);
    // Read without the point the series' own reading would add to an empty series.
    BindUpDownEdit(
        *this, {SEValue, UDValue}, series,
        [](const S& s) { return s.Count() > 0 ? RoundToInt(s.YValues()[0]) : 0; },
        [this](S& s, int value) {
            s.SetValue(value);
            // Both fields take the value as the series holds it after SetValue. A later limit
            // change then starts from the user's value and sees no outside change.
            FKeptValue = FLeftValue = s.Value();
        },
        WhileShowing);
    BindComboBox(*this, CBHandStyle, series, &S::HandStyle, &S::SetHandStyle);
    BindCheckBox(*this, CBFullRepaint, series, &S::FullRepaint, &S::SetFullRepaint);
    BindCheckBox(*this, CBInside, series, &S::LabelsInside, &S::SetLabelsInside);
    BindUpDownEdit(
        *this, {SEMinimum, UDMinimum}, series, [](const S& s) { return RoundToInt(s.Minimum()); },
        [this](S& s, int value) {
            // The order is needed: the note must compare the value before SetMinimum can pull it
            // in, and the clamp must run after the new limit is in place. The typed number goes to
            // LimitRange because UDMinimum's Position does not hold it yet.
            NoteValueBeforeLimit(s);
            s.SetMinimum(value);
            KeepValueWithinRange(s);
            LimitRange(value, UDMaximum->Position());
        },
        WhileShowing);
    BindUpDownEdit(
        *this, {SEMaximum, UDMaximum}, series, [](const S& s) { return RoundToInt(s.Maximum()); },
        [this](S& s, int value) {
            // Same order as for the minimum, with the typed maximum standing in for UDMaximum's
            // position.
            NoteValueBeforeLimit(s);
            s.SetMaximum(value);
            KeepValueWithinRange(s);
            LimitRange(UDMinimum->Position(), value);
        },
        WhileShowing);
    BindUpDownEdit(*this, {SEMinorDistance, UDMinorDistance}, series, &S::MinorTickDistance,
                   &S::SetMinorTickDistance, WhileShowing);
}

void TGaugeSeriesEditor::BindAxis() {
    using A = TChartAxis;
    // The getter calls Axis() each time, so the bindings follow whatever axis the series has at
    // that moment, or none.
    auto axis = [this] { return Axis(); };
    BindUpDownEdit(
        *this, {SEIncrement, UDIncrement}, axis,
        [](const A& a) { return RoundToInt(a.Increment()); },
        [](A& a, int increment) { a.SetIncrement(increment); }, WhileShowing);
    BindCheckBox(*this, CBShowLabels, axis, &A::Labels, &A::SetLabels);
    BindUpDownEdit(*this, {SEMinorCount, UDMinorCount}, axis, &A::MinorTickCount,
                   &A::SetMinorTickCount, WhileShowing);
    BindUpDownEdit(*this, {SETickLength, UDTickLength}, axis, &A::TickLength, &A::SetTickLength,
                   WhileShowing);
    BindUpDownEdit(*this, {SEMinorLength, UDMinorLength}, axis, &A::MinorTickLength,
                   &A::SetMinorTickLength, WhileShowing);
}

void TGaugeSeriesEditor::ConnectHandlers() {
    BCenter->OnClick = [this](TObject*) {
        // Each button first checks for a series or an axis, since the form can exist with neither.
        if (Series()) ShowPointerEditor(this, Series()->Center());
    };
    BEndPoint->OnClick = [this](TObject*) {
        if (Series()) ShowPointerEditor(this, Series()->EndPoint());
    };
    BFont->OnClick = [this](TObject*) {
        if (TChartAxis* axis = Axis()) ShowFontEditor(this, axis->LabelsFont());
    };
    EFormat->OnChange = [this](TObject*) {
        // LoadSeries sets this edit's text, which fires OnChange, and the Loading check keeps that
        // text from being written back to the series.
        if (!Loading() && Series()) Series()->SetValueFormat(EFormat->Text());
    };
}

// FLeftValue is what the last limit change left. If the series now holds 30 where 8 was left, 30
// was set elsewhere and becomes the value to keep.
void TGaugeSeriesEditor::NoteValueBeforeLimit(TGaugeSeries& series) {
    // A value set elsewhere since (a gauge fed while its form is open) is the one to keep.
    if (series.Value() != FLeftValue) FKeptValue = series.Value();
}

void TGaugeSeriesEditor::KeepValueWithinRange(TGaugeSeries& series) {
    // A limit is typed digit by digit: on the way to a maximum of 80 the series is given 8, which
    // pulls its value down to 8. The value the user gave (or the form opened on) is brought
    // within the limits now shown instead, so that the value ends as one setting of the limit
    // typed would leave it.
    if (series.Minimum() <= series.Maximum()) {
        // std::clamp needs low <= high, which the check above ensures; while the limits are
        // crossed, the value is left alone. With minimum 0 and kept value 50, typing a maximum of
        // 8 then 80 goes like this: first clamp(50, 0, 8) gives 8 and FLeftValue becomes 8. At 80
        // the note finds 8 unchanged, so clamp(50, 0, 80) gives 50 and restores the value.
        const double kept = std::clamp(FKeptValue, series.Minimum(), series.Maximum());
        if (series.Value() != kept) series.SetValue(kept);
    }
    // This is recorded even when the limits are crossed, so the next NoteValueBeforeLimit compares
    // against what the series holds now.
    FLeftValue = series.Value();
}

// Null when there is no series, and also when the series has no scale axis; callers check for
// both.
TChartAxis* TGaugeSeriesEditor::Axis() const { return Series() ? Series()->ScaleAxis() : nullptr; }

void TGaugeSeriesEditor::LimitRange(int minimum, int maximum) {
    // A new limit shows the up-down's position again: that is no change of the user's, and the
    // up-down being typed in has not taken its new number yet.
    auto quiet = LoadGuard();
    // Each limit is set only when it differs. For example, minimum 0 and maximum 100 give the
    // maximum up-down a floor of 0 and the minimum up-down a ceiling of 100.
    if (UDMaximum->Min() != minimum) UDMaximum->SetMin(minimum);
    if (UDMinimum->Max() != maximum) UDMinimum->SetMax(maximum);
}

// --- Loading.

void TGaugeSeriesEditor::DoShow() {
    if (Series()) LoadSeries();
    // Loading ends whether or not a series was loaded, and before the base show runs.
    LoadingDone();
    TEditorForm::DoShow();
}

void TGaugeSeriesEditor::LoadSeries() {
    auto loading = LoadGuard();
    // This reads the first Y value directly, as the value binding does, so an empty series gives 0
    // and no point is added.
    FKeptValue = FLeftValue = Series()->Count() > 0 ? Series()->YValues()[0] : 0;
    // The full range first, so that neither end is held by the other's old limit.
    UDMinimum->SetMax(32767);
    UDMaximum->SetMin(-32767);
    // The positions are loaded before LimitRange runs. Without the widening above, a new minimum
    // of 200, after a series limited to a maximum of 100, would be capped at 100 when the binding
    // set it.
    LoadBindings();
    LimitRange(UDMinimum->Position(), UDMaximum->Position());
    EFormat->SetText(Series()->ValueFormat());
    BLine->LinkPen(Series()->Pen());
    TChartAxis* axis = Axis();
    // The axis pens are linked only when an axis exists. Otherwise the loop below disables these
    // and the other scale controls, while the series' own controls stay enabled.
    if (axis) {
        BAxis->LinkPen(axis->Axis());
        BTicks->LinkPen(axis->Ticks());
        BMinor->LinkPen(axis->MinorTicks());
    }
    for (TControl* control : std::initializer_list<TControl*>{
             BAxis, BTicks, BMinor, BFont, CBShowLabels, SEIncrement, UDIncrement, SEMinorCount,
             UDMinorCount, SETickLength, UDTickLength, SEMinorLength, UDMinorLength})
        control->SetEnabled(axis != nullptr);
    // The circled-series editor is embedded on the first load only, and later shows reuse it.
    if (!FCircledEditor) {
        FCircledEditor = EmbedCircledSeriesEditor(this, Series());
        // The gauge paints no circle colour of its own: only its gradient.
        FCircledEditor->BBack->SetVisible(false);
        FCircledEditor->CBTransp->SetVisible(false);
    }
}
