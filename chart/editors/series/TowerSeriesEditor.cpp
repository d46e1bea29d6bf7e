/*
 * Edits a tower series in place: border pen, pattern brush, dark 3-D, origin, tower style, and the
 * depth, width and transparency percents. Most controls go through bindings loaded in DoShow under
 * a load guard; the origin edit is wired by hand and the pattern button opens the brush dialog on
 * the series' brush. After loading, DoShow loads the grid 3-D page slot with the series even when
 * there is none, then applies the form hook before showing. Notification passes each removed
 * component to that slot.
 */
#include "chart/editors/series/TowerSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/UpDown.h"

TTowerSeriesEditor::TTowerSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 330, 170);
    BuildControls();
    BindProperties();
    Button1->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(Button1, Series()->Brush());
    };
    // The rule of typed numbers: an incomplete number (or none) keeps the origin as it is.
    WireFloatEdit(
        EOrigin,
        [this]() -> std::optional<double> {
            // With no series the getter gives no value, and the setter below then writes nothing.
            if (auto* series = Series()) return series->Origin();
            return std::nullopt;
        },
        [this](double origin) {
            if (auto* series = Series()) series->SetOrigin(origin);
        },
        [this] { return Loading(); });
    DoCreate();
}

TTowerSeriesEditor::~TTowerSeriesEditor() = default;

TTowerSeries* TTowerSeriesEditor::Series() const { return EditedAs<TTowerSeries>(); }

void TTowerSeriesEditor::BuildControls() {
    ButtonPen1 = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Border...");
    Button1 = MakePushButton(this, 8, 40, 90, "&Pattern...");
    CBDark3D = MakeCheckBox(this, 8, 74, 90, "&Dark 3D");
    // This checked state holds only until a load: DoShow's bindings replace it with the series'
    // value when there is a series.
    CBDark3D->SetChecked(true);
    GroupBox1 = MakeControl<TGroupBox>(this, 110, 4, 100, 70);
    GroupBox1->SetCaption("Origin:");
    CBOrigin = MakeCheckBox(GroupBox1, 8, 16, 85, "&Use Origin");
    EOrigin = MakeControl<TEdit>(GroupBox1, 8, 40, 80, 23);
    MakeLabel(this, 110, 86, "&Style:");
    CBStyle = MakeControl<TComboFlat>(this, 150, 82, 90, 23);
    for (const char* style :
         {"Cube", "Rectangle", "Cover", "Cylinder", "Arrow", "Cone", "Pyramid", "Slant Cube"})
        CBStyle->AppendItem(style);
    GroupBox2 = MakeControl<TGroupBox>(this, 220, 4, 104, 74);
    GroupBox2->SetCaption("&Percent:");
    MakeLabel(GroupBox2, 6, 20, "&Depth:");
    // Depth and width, like transparency below, run from 0 to 100.
    TUpDownEdit depth = MakeUpDownEdit(GroupBox2, 50, 16, 40, 0, 100, 5);
    Edit1 = depth.Edit;
    UDDepth = depth.UpDown;
    MakeLabel(GroupBox2, 6, 48, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(GroupBox2, 50, 44, 40, 0, 100, 5);
    Edit2 = width.Edit;
    UDWidth = width.UpDown;
    MakeLabel(this, 8, 120, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(this, 90, 116, 45, 0, 100, 5);
    Edit3 = transparency.Edit;
    UDTransp = transparency.UpDown;
}

void TTowerSeriesEditor::BindProperties() {
    using T = TTowerSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBDark3D, series, &T::Dark3D, &T::SetDark3D);
    BindCheckBox(*this, CBOrigin, series, &T::UseOrigin, &T::SetUseOrigin);
    BindComboBox(*this, CBStyle, series, &T::TowerStyle, &T::SetTowerStyle);
    // The percents write only once the editor shows: building it gives them their first texts.
    const TNumberEditRule shown{.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {Edit1, UDDepth}, series, &T::PercentDepth, &T::SetPercentDepth, shown);
    BindUpDownEdit(*this, {Edit2, UDWidth}, series, &T::PercentWidth, &T::SetPercentWidth, shown);
    BindUpDownEdit(*this, {Edit3, UDTransp}, series, &T::Transparency, &T::SetTransparency, shown);
}

void TTowerSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // Every removal is passed to the slot so that it can drop a reference to the removed
    // component.
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TTowerSeriesEditor::DoShow() {
    {
        auto loading = LoadGuard();
        // Bindings, pen and origin load only with a series; otherwise the controls keep what
        // building gave them.
        if (TTowerSeries* series = Series()) {
            LoadBindings();
            ButtonPen1->LinkPen(series->Pen());
            // The origin text is set inside the guard, so the wiring's Loading test keeps this
            // write from being taken as a typed change.
            EOrigin->SetText(FloatToStr(series->Origin()));
        }
    }
    // This sits outside the guard and the series check, so the slot is loaded even when Series()
    // is null.
    FGrid3D.Load(Parent(), Series());
    // The form hook is applied after loading and before the base DoShow.
    ApplyFormHook(this);
    TForm::DoShow();
}
