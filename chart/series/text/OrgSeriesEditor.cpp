/*
 * Builds the organisation chart editor as two pages. Options binds the line style, the spacing
 * scroll bars and the lines pen to the series. Nodes lists the boxes as an indented tree, with
 * pages for the selected box's text, size, margins and shape. FNodeIndexes maps each list line to
 * a point index, so SelectedNode and SelectedFormat turn the list selection into a box format, and
 * every format binding reads through them. Adding, deleting or retyping a node changes the series,
 * refills the list and reselects a line. Handlers that check Loading() ignore the control changes
 * made while loading under LoadGuard.
 */
#include "chart/series/text/OrgSeriesEditor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/MarginsEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/AlignmentItems.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/MemoText.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/series/text/OrgSeries.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"

namespace {

// The largest width or height the size up-downs allow.
constexpr int SizeLimit = 32000;
constexpr int SpacingLimit = 100;
// The deepest indent of the nodes list, in spaces: far wider than the list shows.
constexpr int MaxNodeIndent = 256;

}  // namespace

TOrgSeriesEditor::TOrgSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 440, 260);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this, 0, 0, 440, 260);
    PageControl1->SetAlign(alClient);
    BuildOptions();
    BuildNodes();
    PageControl1->SetActivePage(TabOptions);
    // The list is rebuilt on switching to Nodes only when its line count differs from the item
    // count, so a series that has gained or lost items is listed again.
    PageControl1->OnChange = [this](TObject*) {
        if (PageControl1->ActivePage() == TabNodes && Series() &&
            LBNodes->Count() != Series()->Items()->Count())
            FillNodeList();
    };
    DoCreate();
}

TOrgSeriesEditor::~TOrgSeriesEditor() = default;

TOrgSeries* TOrgSeriesEditor::Series() const { return EditedAs<TOrgSeries>(); }

void TOrgSeriesEditor::BuildOptions() {
    const auto series = [this] { return Series(); };
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    MakeLabel(TabOptions, 8, 12, "&Line style:");
    CBLineStyle = MakeComboBox(TabOptions, 90, 8, 100, {"Squared", "Diagonal"});
    BindComboBox(*this, CBLineStyle, series, &TOrgSeries::LineStyle, &TOrgSeries::SetLineStyle);
    auto* group = MakeControl<TGroupBox>(TabOptions, 8, 40, 220, 72);
    group->SetCaption("Spacing:");
    MakeLabel(group, 8, 22, "&Horiz:");
    SBHoriz = MakeControl<TScrollBar>(group, 60, 20, 150, 17);
    MakeLabel(group, 8, 46, "&Vert:");
    SBVert = MakeControl<TScrollBar>(group, 60, 44, 150, 17);
    for (TScrollBar* bar : {SBHoriz, SBVert}) bar->SetParams(0, 0, SpacingLimit);
    SBHoriz->OnChange = [this](TObject*) {
        // Writes are skipped while loading, so setting the positions in the binding below does not
        // send them back to the series.
        if (!Loading() && Series()) Series()->Spacing()->SetHorizontal(SBHoriz->Position());
    };
    SBVert->OnChange = [this](TObject*) {
        if (!Loading() && Series()) Series()->Spacing()->SetVertical(SBVert->Position());
    };
    // Loads both spacing values into the scroll bars; it does nothing when no series is edited.
    AddBinding([this] {
        if (!Series()) return;
        SBHoriz->SetPosition(Series()->Spacing()->Horizontal());
        SBVert->SetPosition(Series()->Spacing()->Vertical());
    });
    BLines = MakeControl<TButtonPen>(TabOptions, 8, 122, 90, 25);
    BLines->SetCaption("&Lines...");
}

void TOrgSeriesEditor::BuildNodes() {
    TabNodes = MakeTabSheet(this, PageControl1, "Nodes");
    LBNodes = MakeControl<TListBox>(TabNodes, 4, 4, 140, 190);
    LBNodes->OnClick = [this](TObject*) { LoadNode(); };
    BAdd = MakePushButton(TabNodes, 4, 200, 30, "+");
    BAdd->OnClick = [this](TObject*) { AddNode(); };
    BDelete = MakePushButton(TabNodes, 40, 200, 30, "-");
    BDelete->OnClick = [this](TObject*) { DeleteNode(); };
    PageNode = MakeControl<TPageControl>(TabNodes, 150, 4, 280, 220);
    BuildNodeText();
    BuildNodeSize();
    TabMargins = MakeTabSheet(this, PageNode, "Margins");
    // The margins editor is created with this form as its owner and embedded in the Margins tab.
    MarginsEditor = new TMarginsEditor(this);
    EmbedTaggedEditorForm(*MarginsEditor, *TabMargins, nullptr);
    PageNode->SetActivePage(TabText);
    // The box pages stay hidden until LoadNode finds a selected format.
    PageNode->Hide();
}

void TOrgSeriesEditor::BuildNodeText() {
    // The format bindings ask for the selected box's format each time they run, so they follow the
    // list selection and get null with none selected.
    const auto format = [this] { return SelectedFormat(); };
    TabText = MakeTabSheet(this, PageNode, "Text");
    MakeLabel(TabText, 8, 8, "&Text:")
        ->SetFocusControl(MemoText = MakeControl<TMemo>(TabText, 8, 26, 170, 70));
    MemoText->OnChange = [this](TObject*) {
        const int node = SelectedNode();
        if (Loading() || !Series() || node < 0) return;
        const std::string text = TextOfMemo(MemoText->Text());
        // The point's label is set as well, since the node list and each drawing take a box's text
        // from its label.
        Series()->Items()->Item(node)->Format()->SetText(text);
        Series()->SetPointLabel(node, text);
        // The list shows the text's first line.
        const int line = LBNodes->ItemIndex();
        // The selected line is saved before the refill and set again after it, so the same line
        // stays selected.
        FillNodeList();
        LBNodes->SetItemIndex(line);
    };
    BEdit = MakePushButton(TabText, 186, 26, 75, "&Edit...");
    BEdit->OnClick = [this](TObject*) {
        TStringList lines;
        lines.Assign(*MemoText->Lines());
        // The memo is changed only when the strings editor returns true.
        if (ShowStringsEditor(this, lines, false)) MemoText->Lines()->Assign(lines);
    };
    MakeLabel(TabText, 8, 106, "Text &alignment:");
    CBTextAlign = MakeComboBox(TabText, 110, 102, 100, {"Left", "Center", "Right"});
    BindComboBox(
        *this, CBTextAlign, format,
        [](const TOrgShape& f) { return ItemOfAlignment(f.TextAlignment()); },
        [](TOrgShape& f, int item) {
            // Only the combo's three items map to an alignment; any other index, such as -1,
            // leaves the format unchanged.
            if (item >= 0 && item < 3) f.SetTextAlignment(AlignmentOfItem[item]);
        });
    MakeLabel(TabText, 8, 136, "&Cursor:");
    CBCursor = MakeComboBox(TabText, 110, 132, 120, {});
    CBCursor->OnChange = [this](TObject*) {
        if (TOrgShape* f = SelectedFormat(); f && !Loading())
            f->SetCursor(TCursor(NameToCursor(f->Cursor(), CBCursor->Text())));
    };
    CBVisible = MakeCheckBox(TabText, 8, 162, 120, "&Visible");
    BindCheckBox(*this, CBVisible, format, &TOrgShape::Visible, &TOrgShape::SetVisible);
}

void TOrgSeriesEditor::BuildNodeSize() {
    const auto format = [this] { return SelectedFormat(); };
    TabSize = MakeTabSheet(this, PageNode, "Size");
    CBAutoSize = MakeCheckBox(TabSize, 8, 10, 120, "&Automatic");
    MakeLabel(TabSize, 8, 40, "&Width:");
    WidthEdit = MakeUpDownEdit(TabSize, 70, 36, 60, 0, SizeLimit);
    MakeLabel(TabSize, 8, 68, "&Height:");
    HeightEdit = MakeUpDownEdit(TabSize, 70, 64, 60, 0, SizeLimit);
    CBClipText = MakeCheckBox(TabSize, 8, 96, 120, "C&lip Text");
    BindCheckBox(*this, CBAutoSize, format, &TOrgShape::AutoSize, &TOrgShape::SetAutoSize);
    BindUpDownEdit(*this, WidthEdit, format, &TOrgShape::Width,
                   [this](TOrgShape&, int value) { SizeChanged(value, true); });
    BindUpDownEdit(*this, HeightEdit, format, &TOrgShape::Height,
                   [this](TOrgShape&, int value) { SizeChanged(value, false); });
    BindCheckBox(*this, CBClipText, format, &TOrgShape::ClipText, &TOrgShape::SetClipText);
}

void TOrgSeriesEditor::SizeChanged(int value, bool width) {
    TOrgShape* f = SelectedFormat();
    // Nothing happens without a selected format, or when the value equals the current width or
    // height.
    if (!f || value == (width ? f->Width() : f->Height())) return;
    if (width)
        f->SetFixedWidth(value);
    else
        f->SetFixedHeight(value);
    // The Automatic box is unticked while the form counts as loading, and the series is then
    // repainted to show the fixed size.
    auto loading = LoadGuard();
    CBAutoSize->SetChecked(false);
    Series()->Repaint();
}

int TOrgSeriesEditor::SelectedNode() const {
    const int line = LBNodes->ItemIndex();
    // Lines outside the map, including -1 for no selection, give -1.
    return line >= 0 && size_t(line) < FNodeIndexes.size() ? FNodeIndexes[size_t(line)] : -1;
}

TOrgShape* TOrgSeriesEditor::SelectedFormat() const {
    const int node = SelectedNode();
    // A node at or past the item count has no format, so null is returned.
    if (!Series() || node < 0 || node >= Series()->Items()->Count()) return nullptr;
    return Series()->Items()->Item(node)->Format();
}

void TOrgSeriesEditor::FillNodeList() {
    LBNodes->Clear();
    FNodeIndexes.clear();
    if (!Series()) return;
    // Only points that also have an item are listed.
    const int n = std::min(Series()->Count(), Series()->Items()->Count());
    // Each box's children, gathered in one pass; the tree is walked with a stack of its own
    // rather than one call per level, so that a tree as deep as a file makes it lists without
    // exhausting the program's stack.
    std::vector<std::vector<int>> children(size_t(n) + 1);  // slot 0: the top boxes
    // A box whose parent lies outside -1 to n - 1 joins no child list; the final pass below still
    // lists it.
    for (int i = 0; i < n; ++i)
        if (const int parent = Series()->ParentOf(i); parent >= -1 && parent < n)
            children[size_t(parent + 1)].push_back(i);
    std::vector<bool> listed(size_t(n), false);
    std::vector<std::pair<int, int>> pending;  // a box and its level
    const auto list = [&](int root) {
        pending.assign(1, {root, 0});
        while (!pending.empty()) {
            const auto [index, level] = pending.back();
            pending.pop_back();
            // A box already listed is skipped, so a parent loop cannot list a box twice or keep
            // the walk going.
            if (listed[size_t(index)]) continue;
            listed[size_t(index)] = true;
            std::string text = Series()->Labels().Label(index);
            // The indent stops growing past a list box's width: a deep tree would otherwise
            // fill the memory with spaces.
            text = std::string(size_t(std::min(level, MaxNodeIndent)), ' ') +
                   text.substr(0, text.find(LineSeparator));
            LBNodes->Items()->Add(text);
            FNodeIndexes.push_back(index);
            const std::vector<int>& below = children[size_t(index) + 1];
            // Children are pushed last to first, so the first child is popped first and siblings
            // appear in index order.
            for (auto it = below.rbegin(); it != below.rend(); ++it)
                if (!listed[size_t(*it)]) pending.emplace_back(*it, level + 1);
        }
    };
    // One update of the shown list, not one per line.
    LBNodes->Items()->BeginUpdate();
    // The top boxes and their trees come first. The pass over every index then lists, as roots,
    // any boxes left over, such as those in a cycle or under an out-of-range parent.
    for (int index : children[0]) list(index);
    for (int index = 0; index < n; ++index) list(index);
    LBNodes->Items()->EndUpdate();
    // Delete is enabled only while there is a box to delete.
    BDelete->SetEnabled(n > 0);
}

void TOrgSeriesEditor::SelectNode(int index) {
    int line = -1;
    for (size_t i = 0; i < FNodeIndexes.size(); ++i)
        if (FNodeIndexes[i] == index) line = int(i);
    LBNodes->SetItemIndex(line);
    LoadNode();
}

void TOrgSeriesEditor::LoadNode() {
    TOrgShape* f = SelectedFormat();
    // The box pages show only while a format is selected.
    PageNode->SetVisible(f != nullptr);
    if (!f) return;
    // The shape pages are embedded once, on the first selection, and reused for every later box.
    if (!FShapeEditor) {
        // The shape's pages join after the box's own; the page shown stays.
        TTabSheet* active = PageNode->ActivePage();
        FShapeEditor.reset(EmbedShapeEditorPages(PageNode, f));
        PageNode->SetActivePage(active);
    }
    auto loading = LoadGuard();
    MemoText->SetText(f->Text());
    FillCursorCombo(*CBCursor, f->Cursor());
    LoadBindings();
    MarginsEditor->LoadMargins(f->Margins());
    FShapeEditor->LoadShape(f);
}

void TOrgSeriesEditor::AddNode() {
    if (!Series()) return;
    // The first box goes at the top. Later boxes go under the selected one, or at the top when
    // nothing is selected, because SelectedNode then gives -1. The text is "#" plus the count
    // before adding, so the fourth box is "#3".
    const int parent = Series()->Count() == 0 ? -1 : SelectedNode();
    const int index = Series()->Add("#" + std::to_string(Series()->Count()), parent);
    FillNodeList();
    SelectNode(index);
}

void TOrgSeriesEditor::DeleteNode() {
    const int node = SelectedNode();
    if (!Series() || node < 0) return;
    Series()->Delete(node);
    FillNodeList();
    // The point before the deleted one, by index, is selected, kept within 0 to Count - 1. With no
    // points left this is -1, which clears the selection and hides the box pages.
    SelectNode(std::min(std::max(node - 1, 0), Series()->Count() - 1));
}

void TOrgSeriesEditor::EditedFreed() {
    // The boxes' formats went with the series: the list and the box's pages let go of them.
    FillNodeList();
    PageNode->Hide();
    TEditorForm::EditedFreed();
}

void TOrgSeriesEditor::DoShow() {
    if (TOrgSeries* series = Series()) {
        auto loading = LoadGuard();
        BLines->LinkPen(series->Pen());
        LoadBindings();
        FillNodeList();
        // After the refill, LoadNode shows or hides the box pages for whichever line is now
        // selected.
        LoadNode();
    }
    ApplyFormHook(this);
    TEditorForm::DoShow();
}
