/*
 * Lists the edited chart's tools that are marked to show in the editor, each list item holding its
 * tool object. Beside the list it embeds an editor form for the selected tool, built from the
 * editor class name tied to the tool's class. Add, Clone, Delete and the move buttons change the
 * chart's tools and then the list, and additions and deletions are reported through OnToolAdded
 * and OnToolDeleted. Every listed tool is watched with FreeNotification, so Notification drops an
 * item whose tool is freed elsewhere. The list is filled on the first show or by Reload, and
 * FShownOnce keeps a later show from filling it again.
 */
#include "chart/editors/pages/ToolsPage.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/gallery/ToolsGallery.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"

// Controls are built before handlers are connected, and DoCreate runs once both exist.
TFormTeeTools::TFormTeeTools(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 420, 260);
    BuildControls();
    ConnectHandlers();
    DoCreate();
}

void TFormTeeTools::BuildControls() {
    PTop = MakeControl<TPanel>(this);
    PTop->SetAlign(alTop);
    PTop->SetBevelOuter(bvNone);
    PTop->SetHeight(33);
    BAdd = MakePushButton(PTop, 6, 4, 75, "&Add...");
    BAdd->SetHint("Add");
    BDelete = MakePushButton(PTop, 86, 4, 75, "&Delete");
    BDelete->SetHint("Remove");
    // Delete and Clone stay off until FillTools finds a tool.
    BDelete->SetEnabled(false);
    BClone = MakeControl<TSpeedButton>(PTop, 166, 4, 25, 25);
    BClone->SetCaption("C");
    BClone->SetHint("Clone");
    BClone->SetEnabled(false);
    CBActive = MakeCheckBox(PTop, 200, 3, 70, "A&ctive");
    CBShowInEditor = MakeCheckBox(PTop, 200, 17, 140, "Show in this editor");
    // Hidden; FillTools enables it only while it is visible.
    CBShowInEditor->SetVisible(false);
    BMoveUp = MakeControl<TSpeedButton>(PTop, 360, 4, 25, 25);
    BMoveDown = MakeControl<TSpeedButton>(PTop, 388, 4, 25, 25);
    for (TControl* c : {static_cast<TControl*>(BMoveUp), static_cast<TControl*>(BMoveDown)})
        c->SetAnchors({akTop, akRight});
    TBitmap up, down;
    LoadArrowBitmaps(up, down);
    BMoveUp->SetGlyph(&up);
    BMoveDown->SetGlyph(&down);

    PBottom = MakeControl<TPanel>(this);
    PBottom->SetAlign(alBottom);
    PBottom->SetHeight(22);
    // Hidden, so LBToolsClick writes no name and class into its caption.
    PBottom->SetVisible(false);

    LBTools = MakeControl<TListBox>(this);
    LBTools->SetAlign(alLeft);
    // Narrow enough to leave the tool editors the width they are laid out for.
    LBTools->SetWidth(110);
    // Items are drawn by the OnDrawItem handler, 20 pixels high each.
    LBTools->SetStyle(lbOwnerDrawFixed);
    LBTools->SetItemHeight(20);
    Splitter1 = MakeControl<TSplitter>(this);
    Splitter1->SetAlign(alLeft);
    PanelToolEditor = MakeControl<TPanel>(this);
    PanelToolEditor->SetAlign(alClient);
    PanelToolEditor->SetBevelOuter(bvNone);
}

void TFormTeeTools::ConnectHandlers() {
    LBTools->OnClick = [this](TObject*) { LBToolsClick(); };
    LBTools->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState) {
        // The item's object is a tool or null; for null no class is passed to DrawToolItem.
        auto* tool = static_cast<TTeeCustomTool*>(LBTools->Items()->Objects(index));
        DrawToolItem(*LBTools->Canvas(), rect, tool ? &tool->ClassType() : nullptr,
                     LBTools->Items()->Get(index));
    };
    BAdd->OnClick = [this](TObject*) { BAddClick(); };
    BDelete->OnClick = [this](TObject*) { BDeleteClick(); };
    BClone->OnClick = [this](TObject*) { BCloneClick(); };
    BMoveUp->OnClick = [this](TObject*) { BMoveClick(true); };
    BMoveDown->OnClick = [this](TObject*) { BMoveClick(false); };
    CBActive->OnClick = [this](TObject*) {
        TTeeCustomTool* tool = SelectedTool();
        // Skipped while loading, since LBToolsClick sets the check from the tool under a
        // LoadGuard.
        if (!tool || Loading()) return;
        tool->SetActive(CBActive->Checked());
        // Active may change other settings of the tool (smoothing follows it): its editor
        // beside the list shows them.
        if (auto* editor = dynamic_cast<TEditorForm*>(FToolEditor)) editor->LoadBindings();
    };
    CBShowInEditor->OnClick = [this](TObject*) {
        if (TTeeCustomTool* tool = SelectedTool(); tool && !Loading())
            tool->SetShowInEditor(CBShowInEditor->Checked());
    };
}

TFormTeeTools::~TFormTeeTools() = default;

TTeeCustomTool* TFormTeeTools::SelectedTool() const {
    const int index = LBTools->ItemIndex();
    // No selection (-1) gives null; otherwise the object stored with the item.
    return index < 0 ? nullptr : static_cast<TTeeCustomTool*>(LBTools->Items()->Objects(index));
}

TChartTools* TFormTeeTools::Tools() const {
    auto* chart = EditedAs<TCustomAxisPanel>();
    // Null when nothing is edited or the edited object is not an axis panel.
    return chart ? &chart->Tools() : nullptr;
}

void TFormTeeTools::SetChart(TCustomAxisPanel* chart) { SetEdited(chart); }

void TFormTeeTools::DoShow() {
    // Centres the check box on the Add button: a 25-high button at 4 and a 17-high box put the box
    // at 4 + (25 - 17) / 2 = 8.
    CBActive->SetTop(BAdd->Top() + (BAdd->Height() - CBActive->Height()) / 2);
    // Filled on the first show; the host asks for Reload when its tab comes back.
    if (Tools() && !FShownOnce) {
        FShownOnce = true;
        PBottom->SetVisible(false);  // the tool's name and class are for designers only
        FillTools();
        // The first tool is selected and its editor built; with an empty list only the buttons are
        // set.
        if (LBTools->Count() > 0)
            SelectAndLoad(0);
        else
            UpdateButtons();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}

void TFormTeeTools::ShowingChanged() {
    TEditorForm::ShowingChanged();
    if (Parent()) Parent()->UpdateControlState();
}

void TFormTeeTools::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // Only removals count, and none while this page is itself being destroyed.
    if (operation != opRemove || ComponentState().Contains(csDestroying)) return;
    const int index = IndexOfItemObject(*LBTools->Items(), component);
    if (index < 0) return;
    if (index == LBTools->ItemIndex()) {
        // The freed tool's editor goes first, and the selection is cleared before its item is
        // deleted.
        FreeToolEditor();
        LBTools->SetItemIndex(-1);
    }
    LBTools->Items()->Delete(index);
    UpdateButtons();
    CBActive->SetEnabled(LBTools->Count() > 0);
}

void TFormTeeTools::FillTools() {
    // Loading stays on until the function returns, so handlers that check Loading() write nothing
    // while the list is rebuilt.
    auto loading = LoadGuard();
    PBottom->SetCaption("");
    LBTools->Items()->BeginUpdate();
    LBTools->Clear();
    if (TChartTools* tools = Tools())
        for (TTeeCustomTool* tool : *tools)
            if (tool->ShowInEditor())
                LBTools->Items()->AddObject(ToolKindName(&tool->ClassType()), tool);
    LBTools->Items()->EndUpdate();
    // Watched while listed; one no longer listed is left watched, its news finds no entry.
    for (int i = 0; i < LBTools->Count(); ++i)
        FreeNotification(static_cast<TTeeCustomTool*>(LBTools->Items()->Objects(i)));
    // These buttons follow whether any tool is listed, not the selection; UpdateButtons sets them
    // from the selection.
    const bool any = LBTools->Count() > 0;
    CBActive->SetEnabled(any);
    if (CBShowInEditor->Visible()) CBShowInEditor->SetEnabled(any);
    BDelete->SetEnabled(any);
    BClone->SetEnabled(any);
}

void TFormTeeTools::UpdateButtons() {
    const int index = LBTools->ItemIndex();
    // With 3 items, for example, index 0 enables Down only, index 2 enables Up only, and -1
    // disables Up, Down, Delete and Clone.
    BMoveUp->SetEnabled(index > 0);
    BMoveDown->SetEnabled(index >= 0 && index < LBTools->Count() - 1);
    BDelete->SetEnabled(index >= 0);
    BClone->SetEnabled(BDelete->Enabled());
}

void TFormTeeTools::FreeToolEditor() {
    TForm* editor = FToolEditor;
    // The field is cleared before the form is freed, so code run while it is destroyed finds no
    // editor.
    FToolEditor = nullptr;
    TObject::Free(editor);
}

void TFormTeeTools::SelectAndLoad(int index) {
    LBTools->SetItemIndex(index);
    LBToolsClick();
}

void TFormTeeTools::LBToolsClick() {
    TTeeCustomTool* tool = SelectedTool();
    if (!tool) return;
    if (FToolEditor && !FToolEditor->CloseQuery()) {
        // The editor keeps its tool: the list goes back to it.
        auto* edited = static_cast<TTeeCustomTool*>(FToolEditor->TagObject());
        const int back = IndexOfItemObject(*LBTools->Items(), edited);
        if (back >= 0) LBTools->SetItemIndex(back);
        // The steps below rebuild the editor for the kept tool, not the clicked one.
        tool = edited;
    }
    {
        // Under a LoadGuard so CBActive's handler does not write the value back.
        auto loading = LoadGuard();
        CBActive->SetChecked(tool->Active());
    }
    FreeToolEditor();
    // The editor class is looked up by name in the class registry; with none, or one that is not a
    // form, the panel stays empty.
    const TClass editorClass = GetClass(TCustomChartElement::EditorClassNameOf(&tool->ClassType()));
    if (editorClass && editorClass->InheritsFrom(TForm::StaticClass())) {
        FToolEditor = CreateAs<TForm>(editorClass, this);
        ApplyFormHook(FToolEditor);
        FToolEditor->SetAlign(alClient);
        // The tool is stored as the editor's tag object, which the CloseQuery branch above reads
        // back.
        EmbedTaggedEditorForm(*FToolEditor, *PanelToolEditor, tool);
    }
    UpdateButtons();
    if (PBottom->Visible()) PBottom->SetCaption(tool->Name() + " (" + tool->ClassName() + ")");
}

void TFormTeeTools::SelectTool(TTeeCustomTool* tool) {
    const int index = IndexOfItemObject(*LBTools->Items(), tool);
    if (index >= 0) SelectAndLoad(index);
}

void TFormTeeTools::Reload() {
    TChartTools* tools = Tools();
    if (!tools || !tools->Chart()) return;
    FShownOnce = true;  // filled here, the list is not filled again when the page shows
    // Only ShowInEditor tools are listed, so with any hidden tool the counts differ and the list
    // is filled again each time: 3 tools with 1 hidden give 2 against 3.
    if (LBTools->Count() != tools->Count()) {
        TTeeCustomTool* kept = SelectedTool();
        FillTools();
        const int index = IndexOfItemObject(*LBTools->Items(), kept);
        // The previous tool keeps its selection when still listed; otherwise the first item is
        // selected, or none when the list is empty.
        LBTools->SetItemIndex(index >= 0 ? index : LBTools->Count() > 0 ? 0 : -1);
        if (LBTools->ItemIndex() < 0) {
            FreeToolEditor();
            UpdateButtons();
        }
    }
    if (LBTools->ItemIndex() >= 0) LBToolsClick();
}

TTeeCustomTool* TFormTeeTools::CreateToolFromGallery() {
    TOwnedForm<TTeeToolsGallery> gallery(new TTeeToolsGallery(Owner()));
    CenterEditorForm(*gallery);
    // Cancelling, or closing with no kind chosen, creates nothing.
    if (gallery->ShowModal() != mrOk || !gallery->SelectedClass()) return nullptr;
    // The chart may have gone while the gallery showed.
    TChartTools* tools = Tools();
    TCustomAxisPanel* chart = tools ? tools->Chart() : nullptr;
    if (!chart) return nullptr;
    // The new tool is owned as the chart's tools are: by the chart when it owns one of them,
    // else by the chart's owner.
    TComponent* owner = chart->Owner();
    // With no tools the chart's owner is kept; one tool owned by the chart is enough to make the
    // chart the owner.
    for (TTeeCustomTool* tool : *tools)
        if (tool->Owner() == chart) owner = chart;
    auto* tool = CreateAs<TTeeCustomTool>(gallery->SelectedClass(), owner);
    tool->SetParentChart(chart);
    // The name is made unique within the owner from the base "ChartTool".
    tool->SetName(UniqueComponentName(owner, "ChartTool"));
    return tool;
}

TTeeCustomTool* TFormTeeTools::CloneTool(TTeeCustomTool* tool) {
    TTeeCustomTool* copy = CloneChartTool(tool, tool->Owner());
    copy->SetParentChart(tool->ParentChart());
    return copy;
}

void TFormTeeTools::BAddClick() {
    TTeeCustomTool* tool = CreateToolFromGallery();
    if (!tool) return;
    // The host hears of the tool before the list is filled again.
    if (OnToolAdded) OnToolAdded(tool);
    FillTools();
    if (LBTools->CanFocus()) LBTools->SetFocus();
    // Selected only when listed; a tool not shown in the editor leaves the selection as FillTools
    // left it.
    SelectTool(tool);
}

void TFormTeeTools::BDeleteClick() {
    TTeeCustomTool* tool = SelectedTool();
    if (!tool) return;
    // Kept before the question, since the list is filled again before a new item is chosen.
    const int deleted = LBTools->ItemIndex();
    // The program may free the tool while the question is open: Yes then frees nothing.
    if (!WhileWatched(tool, [&] { return ConfirmDelete(LBTools->Items()->Get(deleted), LBTools); }))
        return;
    // Null here when the tool was freed while the question was open.
    if (tool) {
        if (OnToolDeleted) OnToolDeleted(tool);
        FreeToolEditor();  // it edits the tool: it goes first
        TObject::Free(tool);
    }
    FillTools();
    // The item before the deleted one, except near the top, where the last one is taken.
    const int count = LBTools->Count();
    // Deleting item 3 selects 2; deleting item 1 with 4 left selects 3, the last; deleting the
    // only item leaves -1.
    LBTools->SetItemIndex(deleted >= 2 ? deleted - 1 : count - 1);
    BDelete->SetEnabled(LBTools->ItemIndex() >= 0);
    BClone->SetEnabled(BDelete->Enabled());
    if (LBTools->ItemIndex() >= 0) LBToolsClick();
}

void TFormTeeTools::BCloneClick() {
    TTeeCustomTool* tool = SelectedTool();
    if (!tool) return;
    TTeeCustomTool* copy = CloneTool(tool);
    if (OnToolAdded) OnToolAdded(copy);
    // Added at the end without filling the list again, and watched like the filled items.
    LBTools->Items()->AddObject(ToolKindName(&copy->ClassType()), copy);
    FreeNotification(copy);
    SelectAndLoad(LBTools->Count() - 1);
}

void TFormTeeTools::BMoveClick(bool up) {
    const int index = LBTools->ItemIndex();
    const int other = up ? index - 1 : index + 1;
    TChartTools* tools = Tools();
    // Nothing happens without a selection, past either end of the list, or without tools.
    if (index < 0 || other < 0 || other >= LBTools->Count() || !tools) return;
    TStrings& items = *LBTools->Items();
    auto* a = static_cast<TTeeCustomTool*>(items.Objects(index));
    auto* b = static_cast<TTeeCustomTool*>(items.Objects(other));
    items.BeginUpdate();
    items.Put(index, ToolKindName(&b->ClassType()));
    items.SetObjects(index, b);
    items.Put(other, ToolKindName(&a->ClassType()));
    items.SetObjects(other, a);
    items.EndUpdate();
    LBTools->SetItemIndex(other);
    // The chart's own indices are used, since hidden tools make them differ from the list's.
    tools->Exchange(tools->IndexOf(a), tools->IndexOf(b));
    // The stored order follows the list's.
    if (a->Owner() && a->Owner() == b->Owner()) {
        const int indexA = a->ComponentIndex();
        const int indexB = b->ComponentIndex();
        a->SetComponentIndex(indexB);
        b->SetComponentIndex(indexA);
    }
    // Redrawn so the new order shows in the chart.
    if (tools->Chart()) tools->Chart()->Invalidate();
    UpdateButtons();
}
