/*
 * Builds the annotation editor's pages in code and ties each control to a getter and setter of the
 * edited tool or of its callout, so every change is written at once. The Build methods run once,
 * from the constructor. SetTool then fills the controls under a load guard, and the change
 * handlers test that guard so loading writes nothing back. The shape editor's pages are embedded
 * on the first SetTool and dropped again when the edited tool is freed, so the next SetTool embeds
 * them anew. DoShow reloads from the edited tool each time the form shows.
 */
#include "chart/tools/annotation/AnnotationToolEditor.h"

#include "chart/editors/dialogs/MarginsEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/AlignmentItems.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/MemoText.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// Index of "Percent" in the units combo. The combo's item index is cast to and from TTeeUnits, so
// its items must follow that enum's order.
constexpr int PercentItem = 0;
// Outer bound of the position, size and callout up-down edits. SetPositionRange lowers the upper
// bound of Left and Top to 100 when the units are percent.
constexpr int CustomLimit = 32000;

}  // namespace

// The pages appear in build order: Options, Position, Size, Callout, Margins. The shape editor's
// pages follow later, on the first SetTool.
TAnnotationToolEdit::TAnnotationToolEdit(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 420, 250);
    PageControl1 = MakeControl<TPageControl>(this, 0, 0, 420, 250);
    PageControl1->SetAlign(alClient);
    BuildOptions();
    BuildPosition();
    BuildSize();
    BuildCallout();
    TabMargins = MakeTabSheet(this, PageControl1, "Margins");
    MarginsEditor = new TMarginsEditor(this);
    EmbedTaggedEditorForm(*MarginsEditor, *TabMargins, nullptr);
    PageControl1->SetActivePage(TabOptions);
    DoCreate();
    SetAlign(alClient);
}

TAnnotationToolEdit::~TAnnotationToolEdit() = default;

TAnnotationTool* TAnnotationToolEdit::Tool() const { return EditedAs<TAnnotationTool>(); }

void TAnnotationToolEdit::BuildOptions() {
    const auto tool = [this] { return Tool(); };
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    MakeLabel(TabOptions, 8, 8, "&Text:")
        ->SetFocusControl(MemoText = MakeControl<TMemo>(TabOptions, 8, 26, 200, 90));
    // Loading() is true while SetTool fills the memo, so loading the text does not write it back
    // to the tool.
    MemoText->OnChange = [this](TObject*) {
        if (!Loading() && Tool()) Tool()->SetText(TextOfMemo(MemoText->Text()));
    };
    // The right-hand column ends inside the tools page's editor place.
    BEdit = MakePushButton(TabOptions, 214, 26, 75, "&Edit...");
    // The strings editor works on a copy of the memo's lines, so the memo changes only when the
    // dialog returns true.
    BEdit->OnClick = [this](TObject*) {
        TStringList lines;
        lines.Assign(*MemoText->Lines());
        if (ShowStringsEditor(this, lines, false)) MemoText->Lines()->Assign(lines);
    };
    MakeLabel(TabOptions, 8, 126, "Text &alignment:");
    CBTextAlign = MakeComboBox(TabOptions, 110, 122, 100, {"Left", "Center", "Right"});
    BindComboBox(
        *this, CBTextAlign, tool,
        [](const TAnnotationTool& t) { return ItemOfAlignment(t.TextAlignment()); },
        [](TAnnotationTool& t, int item) {
            // An item outside 0..2, such as -1 when nothing is selected, leaves the alignment as
            // it is.
            if (item >= 0 && item < 3) t.SetTextAlignment(AlignmentOfItem[item]);
        });
    MakeLabel(TabOptions, 8, 156, "&Cursor:");
    CBCursor = MakeComboBox(TabOptions, 110, 152, 100, {});
    CBCursor->OnChange = [this](TObject*) {
        if (!Loading() && Tool())
            Tool()->SetCursor(TCursor(NameToCursor(Tool()->Cursor(), CBCursor->Text())));
    };
    CBVisible = MakeCheckBox(TabOptions, 214, 126, 76, "&Visible");
    // Visible shows and sets the tool's Active state.
    BindCheckBox(*this, CBVisible, tool, &TAnnotationTool::Active, &TAnnotationTool::SetActive);
    CBClipText = MakeCheckBox(TabOptions, 214, 150, 76, "C&lip Text");
    BindCheckBox(*this, CBClipText, tool, &TAnnotationTool::ClipText,
                 &TAnnotationTool::SetClipText);
}

void TAnnotationToolEdit::BuildPosition() {
    const auto tool = [this] { return Tool(); };
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    MakeLabel(TabPosition, 8, 12, "&Auto:");
    // The items follow TAnnotationPosition's order, so the item index is cast straight to the
    // enum.
    CBPosition = MakeComboBox(TabPosition, 60, 8, 110,
                              {"Left top", "Left bottom", "Right top", "Right bottom", "Center"});
    CBPosition->OnChange = [this](TObject*) {
        if (Loading() || !Tool() || CBPosition->ItemIndex() < 0) return;
        Tool()->SetPosition(TAnnotationPosition(CBPosition->ItemIndex()));
        // SetPosition puts the box back in its automatic place. The check box is read back from
        // the shape so it shows the state SetPosition left.
        CBCustPos->SetChecked(Tool()->Shape()->CustomPosition());
    };
    CBCustPos = MakeCheckBox(TabPosition, 8, 40, 100, "&Custom");
    // Its after-change callback enables Left and Top only while the box has a custom position.
    BindCheckBox(
        *this, CBCustPos, tool,
        [](const TAnnotationTool& t) { return t.Shape()->CustomPosition(); },
        [](TAnnotationTool& t, bool on) { t.Shape()->SetCustomPosition(on); },
        [this] { EnablePosition(); });
    MakeLabel(TabPosition, 24, 68, "L&eft:");
    // Only the upper bound of Left and Top is later replaced by SetPositionRange to suit the
    // units; the lower one stays -CustomLimit.
    LeftEdit = MakeUpDownEdit(TabPosition, 70, 64, 60, -CustomLimit, CustomLimit, 5);
    BindUpDownEdit(*this, LeftEdit, tool, &TAnnotationTool::Left, &TAnnotationTool::SetLeft);
    MakeLabel(TabPosition, 24, 96, "T&op:");
    TopEdit = MakeUpDownEdit(TabPosition, 70, 92, 60, -CustomLimit, CustomLimit, 5);
    BindUpDownEdit(*this, TopEdit, tool, &TAnnotationTool::Top, &TAnnotationTool::SetTop);
    MakeLabel(TabPosition, 150, 68, "&Units:");
    CBUnits = MakeComboBox(TabPosition, 200, 64, 90, {"Percent", "Pixels"});
    CBUnits->OnChange = [this](TObject*) {
        // The range is set before the loading check, so it follows the combo whether the user or a
        // load changed it.
        SetPositionRange();
        if (!Loading() && Tool() && CBUnits->ItemIndex() >= 0)
            Tool()->SetPositionUnits(TTeeUnits(CBUnits->ItemIndex()));
    };
}

void TAnnotationToolEdit::BuildSize() {
    const auto tool = [this] { return Tool(); };
    TabSize = MakeTabSheet(this, PageControl1, "Size");
    CBAutoSize = MakeCheckBox(TabSize, 8, 10, 120, "&Automatic");
    MakeLabel(TabSize, 8, 40, "&Width:");
    // Width and height start at 0. While Automatic is checked they are disabled and show the size
    // the text gives, as TAnnotationTool::Width returns it.
    WidthEdit = MakeUpDownEdit(TabSize, 70, 36, 60, 0, CustomLimit);
    MakeLabel(TabSize, 8, 68, "&Height:");
    HeightEdit = MakeUpDownEdit(TabSize, 70, 64, 60, 0, CustomLimit);
    const auto enableSizes = [this] {
        for (const TUpDownEdit* e : {&WidthEdit, &HeightEdit}) {
            e->Edit->SetEnabled(!CBAutoSize->Checked());
            e->UpDown->SetEnabled(!CBAutoSize->Checked());
        }
    };
    BindCheckBox(*this, CBAutoSize, tool, &TAnnotationTool::AutoSize, &TAnnotationTool::SetAutoSize,
                 enableSizes);
    BindUpDownEdit(*this, WidthEdit, tool, &TAnnotationTool::Width, &TAnnotationTool::SetWidth);
    BindUpDownEdit(*this, HeightEdit, tool, &TAnnotationTool::Height, &TAnnotationTool::SetHeight);
}

void TAnnotationToolEdit::BuildCallout() {
    // Yields null when no tool is edited, and the callout bindings get that null.
    const auto callout = [this] { return Tool() ? Tool()->Callout() : nullptr; };
    TabCallout = MakeTabSheet(this, PageControl1, "Callout");
    BCalloutPen = MakeControl<TButtonPen>(TabCallout, 8, 8, 90, 25);
    BCalloutPen->SetCaption("&Border...");
    BCalloutPointer = MakePushButton(TabCallout, 106, 8, 90, "&Pointer...");
    BCalloutPointer->OnClick = [this](TObject*) {
        if (Tool()) ShowPointerEditor(this, Tool()->Callout());
    };
    TLabel* positionLabel = MakeLabel(TabCallout, 8, 44, "P&osition:");
    MakeLabel(TabCallout, 8, 66, "&X:");
    XPosEdit = MakeUpDownEdit(TabCallout, 26, 62, 50, -CustomLimit, CustomLimit);
    positionLabel->SetFocusControl(XPosEdit.Edit);
    MakeLabel(TabCallout, 84, 66, "&Y:");
    YPosEdit = MakeUpDownEdit(TabCallout, 102, 62, 50, -CustomLimit, CustomLimit);
    MakeLabel(TabCallout, 160, 66, "&Z:");
    ZPosEdit = MakeUpDownEdit(TabCallout, 178, 62, 50, -CustomLimit, CustomLimit);
    EXPos = XPosEdit.Edit;
    EYPos = YPosEdit.Edit;
    EZPos = ZPosEdit.Edit;
    BindUpDownEdit(*this, XPosEdit, callout, &TAnnotationCallout::XPosition,
                   &TAnnotationCallout::SetXPosition);
    BindUpDownEdit(*this, YPosEdit, callout, &TAnnotationCallout::YPosition,
                   &TAnnotationCallout::SetYPosition);
    BindUpDownEdit(*this, ZPosEdit, callout, &TAnnotationCallout::ZPosition,
                   &TAnnotationCallout::SetZPosition);
    // Runs with the other bindings when a tool loads, so the pen button edits the current tool's
    // callout arrow and not one left from an earlier tool.
    AddBinding([this] {
        if (!Tool()) return;
        BCalloutPen->LinkPen(Tool()->Callout()->Arrow());
    });
    MakeLabel(TabCallout, 8, 100, "&Distance:");
    DistanceEdit = MakeUpDownEdit(TabCallout, 90, 96, 60, -CustomLimit, CustomLimit);
    BindUpDownEdit(*this, DistanceEdit, callout, &TAnnotationCallout::Distance,
                   &TAnnotationCallout::SetDistance);
    MakeLabel(TabCallout, 8, 130, "&Arrow head:");
    CBHead = MakeComboBox(TabCallout, 90, 126, 80, {"None", "Line", "Solid"});
    // The arrow-head combo's item index is what the binding passes to and from ArrowHead, so its
    // items follow that order.
    BindComboBox(*this, CBHead, callout, &TAnnotationCallout::ArrowHead,
                 &TAnnotationCallout::SetArrowHead);
    MakeLabel(TabCallout, 180, 130, "&Size:");
    // The head size has its own range of -10000 to 10000, not CustomLimit.
    HeadSizeEdit = MakeUpDownEdit(TabCallout, 220, 126, 60, -10000, 10000);
    BindUpDownEdit(*this, HeadSizeEdit, callout, &TAnnotationCallout::ArrowHeadSize,
                   &TAnnotationCallout::SetArrowHeadSize);
}

void TAnnotationToolEdit::EnablePosition() {
    // This reads the check box, not the tool, so it must run after LoadBindings has loaded
    // CBCustPos; SetTool calls it at that point.
    const bool custom = CBCustPos->Checked();
    for (TUpDownEdit* e : {&LeftEdit, &TopEdit}) {
        e->Edit->SetEnabled(custom);
        e->UpDown->SetEnabled(custom);
    }
}

// The range of the units chosen. Set before a tool's place is shown: a place stored past it (a
// file, code) shows as stored, and is kept until the user changes it or the units.
void TAnnotationToolEdit::SetPositionRange() {
    // With Percent, Left and Top go up to 100; with Pixels, they go up to 32000.
    const int limit = CBUnits->ItemIndex() == PercentItem ? 100 : CustomLimit;
    for (TUpDownEdit* e : {&LeftEdit, &TopEdit}) e->UpDown->SetMax(limit);
}

void TAnnotationToolEdit::SetTool(TAnnotationTool* tool) {
    SetEdited(tool);
    // A null tool only clears what is edited; the controls keep their contents.
    if (!tool) return;
    if (!FShapeEditor) {
        // The shape's pages join after the editor's own; the page shown stays.
        TTabSheet* active = PageControl1->ActivePage();
        // The pages are embedded once, with the first tool's shape. Later tools are loaded into
        // the same pages by LoadShape.
        FShapeEditor.reset(EmbedShapeEditorPages(PageControl1, tool->Shape()));
        PageControl1->SetActivePage(active);
    }
    // The guard keeps Loading() true until SetTool returns, so the change handlers set off by
    // filling the controls write nothing back.
    auto loading = LoadGuard();
    MemoText->SetText(tool->Text());
    FillCursorCombo(*CBCursor, tool->Cursor());
    CBPosition->SetItemIndex(int(tool->Position()));
    CBUnits->SetItemIndex(int(tool->PositionUnits()));
    // The units are set and the range fitted before LoadBindings puts Left and Top into the edits.
    SetPositionRange();
    LoadBindings();
    EnablePosition();
    MarginsEditor->LoadMargins(tool->Shape()->Margins());
    FShapeEditor->LoadShape(tool->Shape());
}

// The shape's pages and the margins edited parts of the freed tool: they let go of them too.
void TAnnotationToolEdit::EditedFreed() {
    // With FShapeEditor empty, the next SetTool embeds the shape pages again.
    MarginsEditor->LoadMargins(nullptr);
    FShapeEditor.reset();
}

void TAnnotationToolEdit::DoShow() {
    // Loads the tool found by Tool() each time the form shows, before the form hook and the base
    // class run.
    if (TAnnotationTool* tool = Tool()) SetTool(tool);
    ApplyFormHook(this);
    TEditorForm::DoShow();
}
