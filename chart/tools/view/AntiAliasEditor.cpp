#include "chart/tools/view/AntiAliasEditor.h"

#include <memory>

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/tools/view/AntiAliasTool.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"

TAntiAliasEditor::TAntiAliasEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 220, 90);
    CBAnti = MakeCheckBox(this, 10, 10, 150, "&Anti-alias");
    Button1 = MakePushButton(this, 10, 40, 90, "&Filters...");
    BindCheckBox(
        *this, CBAnti, [this] { return Tool(); }, &TAntiAliasTool::AntiAlias,
        &TAntiAliasTool::SetAntiAlias);
    Button1->OnClick = [this](TObject*) { EditFilters(); };
}

TAntiAliasEditor::~TAntiAliasEditor() = default;

TAntiAliasTool* TAntiAliasEditor::Tool() const { return EditedAs<TAntiAliasTool>(); }

void TAntiAliasEditor::EditFilters() {
    TAntiAliasTool* tool = Tool();
    if (!tool || !tool->ParentChart()) return;
    TCustomAxisPanel* chart = tool->ParentChart();
    bool ok = false;
    {
        const bool autoRepaint = chart->AutoRepaint();
        chart->SetAutoRepaint(false);
        // The program may free the chart, and its tools with it, while the filters editor
        // shows: nothing of it is touched afterwards then.
        const TOnScopeExit restore([&chart, autoRepaint] {
            if (chart) chart->SetAutoRepaint(autoRepaint);
        });
        // Switching the tool on switches smoothing on too: smoothing that was off stays off.
        const bool active = tool->Active(), smoothing = tool->AntiAlias();
        tool->SetActive(false);
        const std::unique_ptr<TBitmap> picture = chart->RenderToBitmap();
        tool->SetActive(active);
        if (active && !smoothing) tool->SetAntiAlias(false);
        if (active) chart->Invalidate();
        ok = WhileWatched(chart,
                          [&] { return ShowFiltersEditor(this, picture.get(), tool->Filters()); });
    }
    // The tool may have gone alone: the form no longer edits it then.
    tool = Tool();
    if (ok && tool) tool->Repaint();
    LoadBindings();  // the check box shows what the tool does now
}

void TAntiAliasEditor::DoShow() {
    LoadBindings();
    TEditorForm::DoShow();
}
