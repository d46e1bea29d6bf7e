/*
 * Runs the sub-chart tool's editor: a list box whose rows mirror the tool's chart collection index
 * for index, buttons that change collection and list together, and pages with the selected chart's
 * position and an embedded chart editor. SelectEntry is where controls follow the selected row and
 * the embedded editor is rebuilt, so every action that changes rows or selection ends by calling
 * it. The form watches each listed chart, so one freed elsewhere loses its row at once.
 */
#include "chart/tools/parts/SubChartEditor.h"

#include <algorithm>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditorPanel.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"

namespace {

// The button-face system colour an opaque inner chart takes.
constexpr TColor ButtonFace = TColor(0xFF00000F);

}  // namespace

TSubChartEditor::TSubChartEditor(TComponent* owner) : TEditorForm(owner) {
    BuildControls();
    LBCharts->OnClick = [this](TObject*) { SelectEntry(); };
    BAdd->OnClick = [this](TObject*) {
        TSubChartTool* tool = SubChart();
        if (!tool) return;
        // The proposed name counts the entries: with two charts it offers "Chart3"; a cancel
        // changes nothing.
        std::string name = "Chart" + std::to_string(tool->Charts()->Count() + 1);
        if (!InputQuery("New Chart", "Chart Name:", name)) return;
        // The entry is made before it is named; if SetName throws, it is deleted again and the
        // exception goes on, so list and collection keep the same length.
        TSubChart* item = tool->Charts()->AddChart();
        try {
            item->Chart()->SetName(name);
        } catch (...) {
            // A refused name: the collection stays as the list shows it.
            tool->Charts()->Delete(item->Index());
            throw;
        }
        // Watched so that Notification hears when it is freed elsewhere.
        item->Chart()->FreeNotification(this);
        LBCharts->Items()->Add(item->DisplayName());
        LBCharts->SetItemIndex(LBCharts->Items()->Count() - 1);
        SelectEntry();
    };
    BDelete->OnClick = [this](TObject*) {
        TSubChartTool* tool = SubChart();
        const int index = LBCharts->ItemIndex();
        if (!tool || index < 0) return;
        if (!ConfirmDelete(LBCharts->Items()->Strings(index), this)) return;
        // The entry goes from the collection before its row, keeping the indexes of both equal.
        tool->Charts()->Delete(index);
        tool->Repaint();
        LBCharts->Items()->Delete(index);
        // Example: deleting index 2 of three rows leaves two, so min(2, 1) selects row 1; an
        // emptied list gets -1.
        LBCharts->SetItemIndex(std::min(index, LBCharts->Items()->Count() - 1));
        SelectEntry();
    };
    BRename->OnClick = [this](TObject*) {
        TInnerChart* chart = SelectedChart();
        if (!chart) return;
        const int index = LBCharts->ItemIndex();
        std::string name = LBCharts->Items()->Strings(index);
        if (!InputQuery("Rename Chart", "New name:", name)) return;
        // If SetName throws, the next line is skipped and the row keeps its old text.
        chart->SetName(name);
        LBCharts->Items()->SetStrings(index, name);
    };
    BUp->OnClick = [this](TObject*) { MoveEntry(-1); };
    BDown->OnClick = [this](TObject*) { MoveEntry(1); };
    // The position edits act only while the form shows, on the chart chosen in the list; they
    // follow the shared rule of typed numbers.
    const auto entry = [this]() -> TSubChart* {
        TSubChartTool* tool = SubChart();
        const int index = LBCharts->ItemIndex();
        // Checked against the collection as well as the list, so a row the collection no longer
        // has gives no entry.
        if (!Showing() || !tool || index < 0 || index >= tool->Charts()->Count()) return nullptr;
        return tool->Charts()->Item(index);
    };
    using S = TSubChart;
    BindUpDownEdit(*this, {Edit1, UDLeft}, entry, &S::Left, &S::SetLeft);
    BindUpDownEdit(*this, {Edit2, UDTop}, entry, &S::Top, &S::SetTop);
    BindUpDownEdit(*this, {Edit3, UDWidth}, entry, &S::Width, &S::SetWidth);
    BindUpDownEdit(*this, {Edit4, UDHeight}, entry, &S::Height, &S::SetHeight);
    CBTransp->OnClick = [this](TObject*) {
        TInnerChart* chart = SelectedChart();
        // Ignored while loading, so SelectEntry ticking the box to match the chart does not
        // recolour it.
        if (!chart || Loading()) return;
        if (CBTransp->Checked()) {
            chart->SetColor(clNone);
            // A visible gradient paints over the chart as a filled background does, so a
            // transparent chart must hide it too; unticking does not show it again.
            if (TTeeGradient* gradient = chart->GradientIfAny()) gradient->SetVisible(false);
        } else {
            chart->SetColor(ButtonFace);
        }
        chart->Invalidate();
    };
    PageControl1->OnChange = [this](TObject*) {
        // The embedded editor is shown only when its tab becomes the active page.
        if (PageControl1->ActivePage() == TabChart && FChartEditor) FChartEditor->Show();
    };
}

TSubChartEditor::~TSubChartEditor() = default;

TSubChartTool* TSubChartEditor::SubChart() const { return EditedAs<TSubChartTool>(); }

TInnerChart* TSubChartEditor::SelectedChart() const {
    TSubChartTool* tool = SubChart();
    const int index = LBCharts->ItemIndex();
    if (!tool || index < 0 || index >= tool->Charts()->Count()) return nullptr;
    return tool->Charts()->Item(index)->Chart();
}

void TSubChartEditor::BuildControls() {
    // Laid out for the place the tools page gives a tool editor; the page control takes whatever
    // room more the form is given.
    SetBounds(0, 0, 297, 252);
    LBCharts = MakeControl<TListBox>(this, 8, 8, 100, 132);
    BAdd = MakePushButton(this, 8, 146, 70, "&Add...");
    BDelete = MakePushButton(this, 8, 176, 70, "&Delete");
    BRename = MakePushButton(this, 8, 206, 70, "&Rename...");
    BUp = MakeControl<TSpeedButton>(this, 83, 146, 25, 25);
    BDown = MakeControl<TSpeedButton>(this, 83, 176, 25, 25);
    TBitmap up, down;
    LoadArrowBitmaps(up, down);
    BUp->SetGlyph(&up);
    BDown->SetGlyph(&down);

    PageControl1 = MakeControl<TPageControl>(this, 116, 8, 173, 236);
    PageControl1->SetAnchors({akLeft, akTop, akRight, akBottom});
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    TabChart = MakeTabSheet(this, PageControl1, "Chart");
    // Left and top range from -32767, width and height from 0, all up to 32767.
    const auto field = [this](int top, const char* caption, int min, TEdit*& edit, TUpDown*& ud) {
        MakeLabel(TabPosition, 8, top + 4, caption);
        TUpDownEdit e = MakeUpDownEdit(TabPosition, 60, top, 60, min, 32767);
        edit = e.Edit;
        ud = e.UpDown;
    };
    field(8, "&Left:", -32767, Edit1, UDLeft);
    field(36, "&Top:", -32767, Edit2, UDTop);
    field(64, "&Width:", 0, Edit3, UDWidth);
    field(92, "&Height:", 0, Edit4, UDHeight);
    CBTransp = MakeCheckBox(TabPosition, 8, 124, 120, "Tr&ansparent");
}

void TSubChartEditor::SelectEntry() {
    TSubChartTool* tool = SubChart();
    const int count = LBCharts->Items()->Count();
    const int index = LBCharts->ItemIndex();
    // Tabs and edits depend on whether there are rows at all, the buttons on the selection: Up is
    // off on the first row, Down on the last.
    TabPosition->SetTabVisible(count > 0);
    TabChart->SetTabVisible(count > 0);
    for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit2, Edit3, Edit4, UDLeft, UDTop,
                                                        UDWidth, UDHeight, CBTransp})
        c->SetEnabled(count > 0);
    BUp->SetEnabled(index > 0);
    BDown->SetEnabled(index >= 0 && index < count - 1);
    BDelete->SetEnabled(index >= 0);
    BRename->SetEnabled(index >= 0);
    // The embedded editor is freed and built again for each selection, so none exists while no
    // chart is selected.
    if (FChartEditor) {
        TObject::Free(FChartEditor);
        FChartEditor = nullptr;
    }
    TInnerChart* chart = SelectedChart();
    if (!tool || !chart) return;
    FChartEditor = new TChartEditorPanel(this);
    FChartEditor->Editor()->TreeVisible = false;
    FChartEditor->SetParent(TabChart);
    FChartEditor->SetAlign(alClient);
    FChartEditor->SetChart(chart);
    // Guarded so CBTransp's handler ignores the tick set below.
    auto loading = LoadGuard();
    UDLeft->ShowHeldValue(chart->Left());
    UDTop->ShowHeldValue(chart->Top());
    UDWidth->ShowHeldValue(chart->Width());
    UDHeight->ShowHeldValue(chart->Height());
    // Ticked only when the colour is clNone; a gradient is not looked at.
    CBTransp->SetChecked(chart->Color() == clNone);
}

void TSubChartEditor::MoveEntry(int delta) {
    TSubChartTool* tool = SubChart();
    const int index = LBCharts->ItemIndex();
    const int other = index + delta;
    // Only a move to another row within the list acts: Up on row 0 or Down on the last row
    // returns.
    if (!tool || index < 0 || other < 0 || other >= LBCharts->Items()->Count()) return;
    const std::string name = LBCharts->Items()->Strings(index);
    LBCharts->Items()->SetStrings(index, LBCharts->Items()->Strings(other));
    LBCharts->Items()->SetStrings(other, name);
    // With delta ±1, moving the item is a swap, matching the two row texts swapped above; example:
    // index 2 with delta -1 becomes item 1.
    tool->Charts()->Item(index)->SetIndex(other);
    // The order is the drawing order, where later charts are drawn over earlier ones, so the outer
    // chart repaints.
    tool->Repaint();
    LBCharts->SetItemIndex(other);
    SelectEntry();
}

void TSubChartEditor::DoShow() {
    TEditorForm::DoShow();
    if (!SubChart()) return;
    {
        // The rows and first selection are set under the guard; SelectEntry then runs once, after
        // it ends.
        auto loading = LoadGuard();
        ListCharts();
        if (LBCharts->Items()->Count() > 0) LBCharts->SetItemIndex(0);
    }
    SelectEntry();
}

void TSubChartEditor::ListCharts() {
    TSubChartTool* tool = SubChart();
    LBCharts->Items()->Clear();
    if (!tool) return;
    for (int i = 0; i < tool->Charts()->Count(); ++i) {
        TSubChart* entry = tool->Charts()->Item(i);
        LBCharts->Items()->Add(entry->DisplayName());
        // ChartIfAny keeps an entry without a chart from getting one just to be watched; its row
        // still shows DisplayName.
        if (TInnerChart* chart = entry->ChartIfAny()) chart->FreeNotification(this);
    }
}

void TSubChartEditor::Notification(TComponent* component, TOperation operation) {
    // The embedded chart editor lets go of a freed chart first.
    TEditorForm::Notification(component, operation);
    // A freed edited tool, or this form being destroyed, needs no row work.
    if (operation != opRemove || !component || component == Edited() ||
        ComponentState().Contains(csDestroying))
        return;
    TSubChartTool* tool = SubChart();
    if (!tool) return;
    // A chart freed while its entry still holds it (one an entry frees itself, deleted here or
    // with the tool, it has let go of already): the tool, maybe told after this form, drops the
    // entry now, so that the rows and the selection follow the collection as it stays.
    const int selected = LBCharts->ItemIndex();
    // DropFreedChart gives the lowest index it removed, -1 when the chart was no entry's.
    const int gone = tool->DropFreedChart(component);
    if (gone < 0) return;
    {
        auto loading = LoadGuard();
        ListCharts();
        const int count = LBCharts->Items()->Count();
        // Example: selected 3 with gone 1 gives 2, the same chart; selected 2 with gone 2 and two
        // rows left gives min(2, 1) = 1; an emptied list gives -1.
        LBCharts->SetItemIndex(selected > gone ? selected - 1 : std::min(selected, count - 1));
    }
    SelectEntry();
}
