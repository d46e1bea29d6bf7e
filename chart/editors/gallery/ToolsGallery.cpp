/*
 * Lets the user pick a registered tool class from three tabs. FillTools keeps the tool classes
 * whose tab matches the current tab, sorts them by kind name, and fills LBTool and FClasses in
 * step. Because of that, an item's index is also its class's index, which SelectedClass and the
 * owner-draw handler rely on. Clicking an item enables Add and shows the class's description, and
 * a double-click on an item closes the form with OK. DoShow sets up the tabs, fills the first one
 * and hides the label, the demos panel and the 3-D box.
 */
#include "chart/editors/gallery/ToolsGallery.h"

#include <algorithm>
#include <utility>

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ResourceRoutines.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabControl.h"

// The enumeration's order matches the tab order set in DoShow (Series, Axis, Other), which
// FillTools depends on when it casts a tab index.
TToolsGalleryTab ToolsGalleryTabOf(TClass toolClass) {
    if (toolClass->InheritsFrom(TTeeCustomToolSeries::StaticClass())) return tgtSeries;
    if (toolClass->InheritsFrom(TTeeCustomToolAxis::StaticClass())) return tgtAxis;
    return tgtOther;
}

std::string ToolKindName(TClass toolClass) {
    auto* info = dynamic_cast<const TToolClass*>(toolClass);
    return info ? info->KindName() : std::string();
}

void DrawToolItem(TCanvas& canvas, const TRect& rect, TClass toolClass, const std::string& text) {
    // The background takes the canvas's current brush. The picture is drawn only when a bitmap
    // loads for the class, and the clear brush keeps the text from painting over it.
    canvas.FillRect(rect);
    TBitmap picture;
    if (toolClass && LoadSeriesClassBitmap(*toolClass, picture))
        canvas.Draw(rect.Left + 2, rect.Top + 1, &picture);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(rect.Left + 22, rect.Top + 2, text);
}

TTeeToolsGallery::TTeeToolsGallery(TComponent* owner) : TForm(owner) {
    SetCaption("Chart Tools Gallery");
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 460, 330);
    BuildControls();
    ConnectHandlers();
    DoCreate();
}

TTeeToolsGallery::~TTeeToolsGallery() = default;

void TTeeToolsGallery::BuildControls() {
    P1 = MakeControl<TPanel>(this);
    P1->SetAlign(alBottom);
    P1->SetBevelOuter(bvNone);
    P1->SetHeight(36);
    LabelClass = MakeLabel(P1, 8, 10, "?");
    CBView3D = MakeCheckBox(P1, 8, 10, 80, "&View 3D");
    BOk = MakePushButton(P1, 60, 6, 75, "&Add");
    BOk->SetDefault(true);
    // Add stays disabled until LBToolClick finds a class under the selection.
    BOk->SetEnabled(false);
    BOk->SetModalResult(mrOk);
    BCan = MakePushButton(P1, 140, 6, 75, "Cancel");
    BCan->SetCancel(true);
    BCan->SetModalResult(mrCancel);

    PanelDemos = MakeControl<TPanel>(this);
    PanelDemos->SetAlign(alRight);
    PanelDemos->SetWidth(160);
    PanelDemos->SetColor(clWhite);

    TabControl1 = MakeControl<TTabControl>(this);
    TabControl1->SetAlign(alLeft);
    // This width holds only until DoShow, which hides the demos panel, gives the tab control the
    // whole client area and narrows the form to 300.
    TabControl1->SetWidth(290);
    MemoDesc = MakeControl<TMemo>(TabControl1);
    MemoDesc->SetAlign(alBottom);
    MemoDesc->SetHeight(64);
    MemoDesc->SetReadOnly(true);
    MemoDesc->SetColor(clInfoBk);
    LBTool = MakeControl<TListBox>(TabControl1);
    LBTool->SetAlign(alClient);
    LBTool->SetStyle(lbOwnerDrawFixed);
    LBTool->SetItemHeight(20);
}

void TTeeToolsGallery::ConnectHandlers() {
    TabControl1->OnChange = [this](TObject*) { FillTools(); };
    LBTool->OnClick = [this](TObject*) { LBToolClick(); };
    LBTool->OnDblClick = [this](TObject*) {
        // A double-click that selects nothing leaves the form open.
        if (SelectedClass()) SetModalResult(mrOk);
    };
    LBTool->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState) {
        // The index is valid here because FillTools adds to FClasses and the list items together.
        DrawToolItem(*LBTool->Canvas(), rect, FClasses.at(size_t(index)),
                     LBTool->Items()->Get(index));
    };
}

void TTeeToolsGallery::DoShow() {
    TStringList tabs;
    tabs.Add(TxtSeries);
    tabs.Add("Axis");
    tabs.Add(TxtExtOther);
    TabControl1->SetTabs(tabs);
    TabControl1->SetTabIndex(0);
    FillTools();
    LabelClass->SetVisible(false);  // the class name is for designers only
    LabelClass->SetCaption("");
    PanelDemos->SetVisible(false);
    CBView3D->SetVisible(false);
    TabControl1->SetAlign(alClient);
    SetWidth(300);
    MemoDesc->SetFlatBorder(true);
    // The first key moves in the list of tools.
    FocusOnShow(*LBTool);
    ApplyFormHook(this);
    TForm::DoShow();
}

TClass TTeeToolsGallery::SelectedClass() const {
    const int index = LBTool->ItemIndex();
    return index >= 0 && index < int(FClasses.size()) ? FClasses[size_t(index)] : nullptr;
}

void TTeeToolsGallery::FillTools() {
    // A TabIndex of -1 (no tab) is treated as the first tab.
    const TToolsGalleryTab tab = TToolsGalleryTab(std::max(TabControl1->TabIndex(), 0));
    std::vector<std::pair<std::string, TClass>> listed;
    const TTeeToolTypes& types = ToolTypeList();
    for (int i = 0; i < types.Count(); ++i)
        if (ToolsGalleryTabOf(types.GetItem(i)) == tab)
            listed.emplace_back(ToolKindName(types.GetItem(i)), types.GetItem(i));
    // Sorted by kind name, as a sorted list compares: without regard to case.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return AnsiCompareText(a.first, b.first) < 0;
    });
    LBTool->Items()->BeginUpdate();
    LBTool->Clear();
    // FClasses is cleared together with the items so the two never drift apart.
    FClasses.clear();
    for (const auto& [name, toolClass] : listed) {
        LBTool->Items()->Add(name);
        FClasses.push_back(toolClass);
    }
    LBTool->Items()->EndUpdate();
    // The refill loses the selection, so the description is cleared and Add is disabled until the
    // next click.
    MemoDesc->Clear();
    BOk->SetEnabled(false);
}

void TTeeToolsGallery::LBToolClick() {
    const TClass toolClass = SelectedClass();
    // A click below the last item selects nothing: Add goes off and the description is cleared.
    BOk->SetEnabled(toolClass != nullptr);
    if (!toolClass) {
        LabelClass->SetCaption("");
        MemoDesc->Clear();
        return;
    }
    auto* info = dynamic_cast<const TToolClass*>(toolClass);
    MemoDesc->Lines()->SetText(info ? info->KindDescription() : std::string());
    ApplyFormHook(MemoDesc);
}
