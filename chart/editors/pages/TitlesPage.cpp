/*
 * Edits one chart title at a time. A "Style" tab holds which title is edited, its text,
 * visibility, frame adjustment and alignment, and a "Position" tab holds its custom place and
 * vertical margin. Each control's handler writes straight to FTitle and skips while Loading(), so
 * LoadControls filling the controls writes nothing back. Picking another title in CBTitles swaps
 * FTitle and reloads the page. CreateForTitle moves a shape editor's pages into the same page
 * control, and EditedFreed drops both the title and those pages when the chart goes; FQuiet holds
 * off the left and top writes while RefreshCustom shows them.
 */
#include "chart/editors/pages/TitlesPage.h"

#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// The alignment list's order: "Left", "Center", "Right".
int AlignmentIndex(TAlignment a) { return a == taLeftJustify ? 0 : a == taCenter ? 1 : 2; }
// Any index but 0 or 1, including -1 for no selection, gives right alignment.
TAlignment IndexAlignment(int i) {
    return i == 0 ? taLeftJustify : i == 1 ? taCenter : taRightJustify;
}

}  // namespace

TFormTeeTitle::TFormTeeTitle(TComponent* owner, TChartTitle* title, TCustomChart* chart)
    : TChartPageForm(owner), FTitle(title) {
    SetBounds(0, 0, 400, 260);
    // The chart is the edited object that Chart() reads back; the title is kept apart in FTitle.
    SetEdited(chart);
    // The page's own tab, then the pages of the title's shape editor.
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabStyle = new TTabSheet(this);
    TabStyle->SetPageControl(PageControl1);
    TabStyle->SetCaption("Style");
    // The item order must match the titles arrays in LoadControls and CBTitlesChange: index 0 is
    // Title, 1 SubTitle, 2 SubFoot and 3 Foot.
    CBTitles = MakeComboBox(TabStyle, 8, 8, 120, {"Title", "SubTitle", "SubFoot", "Foot"});
    MakeLabel(TabStyle, 8, 40, "&Text:");
    MText = MakeControl<TMemo>(TabStyle, 8, 58, 250, 90);
    // A title's lines are shown as they are drawn: one line each, long ones scrolled.
    MText->SetWordWrap(false);
    CBVisible = MakeCheckBox(TabStyle, 270, 58, 120, "&Visible");
    CBAdjust = MakeCheckBox(TabStyle, 270, 82, 120, "&Adjust Frame");
    MakeLabel(TabStyle, 270, 110, "Alig&nment:");
    CBAlign = MakeComboBox(TabStyle, 270, 128, 110, {"Left", "Center", "Right"});
    Button1 = MakePushButton(TabStyle, 183, 154, 75, "&Edit...");
    // Where the title stands: its custom place and its vertical margin.
    TabPosition = new TTabSheet(this);
    TabPosition->SetPageControl(PageControl1);
    TabPosition->SetCaption("Position");
    CBCustPos = MakeCheckBox(TabPosition, 8, 8, 100, "&Custom:");
    MakeLabel(TabPosition, 8, 40, "L&eft:");
    TUpDownEdit left = MakeUpDownEdit(TabPosition, 50, 36, 50, -1000, 1000, 5);
    ECustLeft = left.Edit;
    UDLeft = left.UpDown;
    MakeLabel(TabPosition, 120, 40, "T&op:");
    TUpDownEdit top = MakeUpDownEdit(TabPosition, 160, 36, 50, -1000, 1000, 5);
    ECustTop = top.Edit;
    UDTop = top.UpDown;
    MakeLabel(TabPosition, 8, 76, "&Vert. Margin:");
    TUpDownEdit margin = MakeUpDownEdit(TabPosition, 100, 72, 45, -500, 500);
    Edit1 = margin.Edit;
    UDMargin = margin.UpDown;
    CBCustPos->OnClick = [this](TObject*) {
        if (Loading()) return;
        // The flag is written first, since RefreshCustom reads it back to enable the left and top
        // controls and show the title's values.
        FTitle->SetCustomPosition(CBCustPos->Checked());
        RefreshCustom();
    };
    // Custom left and top are written only while the position is custom, and only when they
    // differ from the title's.
    const auto wireCustom = [this](const TUpDownEdit& edit, int (TChartTitle::*get)() const,
                                   void (TChartTitle::*set)(int)) {
        // The last function tells when a change is not written: while loading, while RefreshCustom
        // shows values (FQuiet), with no title, or when the position is not custom.
        WireUpDownEdit(
            edit,
            [this, get]() -> std::optional<int> {
                if (!FTitle) return std::nullopt;
                return (FTitle->*get)();
            },
            [this, get, set](int v) {
                if (v != (FTitle->*get)()) (FTitle->*set)(v);
            },
            TTypedNumber::Any,
            [this] { return Loading() || FQuiet || !FTitle || !FTitle->CustomPosition(); });
    };
    wireCustom({ECustLeft, UDLeft}, &TChartTitle::Left, &TChartTitle::SetLeft);
    wireCustom({ECustTop, UDTop}, &TChartTitle::Top, &TChartTitle::SetTop);
    // The margin, unlike left and top, is written whatever the custom flag, but not while the page
    // is hidden.
    WireUpDownEdit(
        {Edit1, UDMargin},
        [this]() -> std::optional<int> {
            if (!FTitle) return std::nullopt;
            return FTitle->VertMargin();
        },
        [this](int v) { FTitle->SetVertMargin(v); }, TTypedNumber::Any,
        [this] { return Loading() || !Showing() || !FTitle; });
    CBTitles->OnChange = [this](TObject*) { CBTitlesChange(); };
    MText->OnChange = [this](TObject*) { MTextChange(); };
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    CBVisible->OnClick = [this](TObject*) {
        if (!Loading()) FTitle->SetVisible(CBVisible->Checked());
    };
    CBAdjust->OnClick = [this](TObject*) {
        if (!Loading()) FTitle->SetAdjustFrame(CBAdjust->Checked());
    };
    CBAlign->OnChange = [this](TObject*) {
        if (!Loading()) FTitle->SetAlignment(IndexAlignment(CBAlign->ItemIndex()));
    };
    // Called last, once every control and handler exists.
    DoCreate();
}

TFormTeeTitle::~TFormTeeTitle() = default;

TCustomChart* TFormTeeTitle::Chart() const { return EditedAs<TCustomChart>(); }

TFormTeeTitle* TFormTeeTitle::CreateForTitle(TComponent* owner, TChartTitle* title,
                                             TCustomChart* chart) {
    TFormTeeTitle* page = new TFormTeeTitle(owner, title, chart);
    page->FShapeEditor.reset(EmbedShapeEditorPages(page->PageControl1, title));
    // The moved pages build their editors on their first visit.
    page->PageControl1->OnChange = [page](TObject* sender) {
        if (page->FShapeEditor) page->FShapeEditor->PC1Change(sender);
    };
    return page;
}

void TFormTeeTitle::EditedFreed() {
    // The title pointer and the shape editor go before the base class is told, so nothing after it
    // reaches the freed title through them.
    FTitle = nullptr;
    FShapeEditor.reset();
    TChartPageForm::EditedFreed();
}

void TFormTeeTitle::LoadControls() {
    TCustomChart* chart = Chart();
    if (!FTitle || !chart) return;
    TChartTitle* titles[] = {chart->Title(), chart->SubTitle(), chart->SubFoot(), chart->Foot()};
    // Foot (3) is the default. Only the first three are compared, so a title matching none of them
    // also shows as Foot; for example, FTitle == SubFoot() gives index 2.
    int index = 3;
    for (int i = 0; i < 3; ++i)
        if (titles[i] == FTitle) index = i;
    CBTitles->SetItemIndex(index);
    MText->Lines()->Assign(*FTitle->Text());
    CBVisible->SetChecked(FTitle->Visible());
    CBAdjust->SetChecked(FTitle->AdjustFrame());
    CBAlign->SetItemIndex(AlignmentIndex(FTitle->Alignment()));
    CBCustPos->SetChecked(FTitle->CustomPosition());
    UDMargin->ShowHeldValue(FTitle->VertMargin());
    // Runs after CBCustPos is set, so left and top are enabled from the title's own flag.
    RefreshCustom();
    if (FShapeEditor) FShapeEditor->LoadShape(FTitle);
}

void TFormTeeTitle::RefreshCustom() {
    // FQuiet stays true until this method returns (the guard restores it), so the left and top
    // handlers write nothing while their values are shown; FTitle must be set.
    TValueGuard<bool> quiet(FQuiet, true);
    const bool custom = FTitle->CustomPosition();
    for (TControl* c : std::initializer_list<TControl*>{ECustLeft, UDLeft, ECustTop, UDTop})
        c->SetEnabled(custom);
    UDLeft->ShowHeldValue(FTitle->Left());
    UDTop->ShowHeldValue(FTitle->Top());
}

void TFormTeeTitle::CBTitlesChange() {
    TCustomChart* chart = Chart();
    if (!chart) return;
    TChartTitle* titles[] = {chart->Title(), chart->SubTitle(), chart->SubFoot(), chart->Foot()};
    int index = CBTitles->ItemIndex();
    // An index outside 0..3, such as -1 with nothing selected, keeps the current title.
    if (index < 0 || index > 3) return;
    FTitle = titles[index];
    Reload();
}

void TFormTeeTitle::MTextChange() {
    if (Loading() || !FTitle) return;
    // An unchanged text is not written again.
    if (MText->Lines()->Text() == FTitle->Text()->Text()) return;
    TStringList lines;
    lines.Assign(*MText->Lines());
    FTitle->SetText(&lines);
}

void TFormTeeTitle::Button1Click() {
    // The editor works on the memo's lines; the memo passes the change on to the title.
    TStringList lines;
    lines.Assign(*MText->Lines());
    // Cancelling the editor leaves the memo and the title as they were.
    if (!ShowStringsEditor(this, lines, false)) return;
    MText->Lines()->Assign(lines);
    // Called directly so the title gets the text whether or not Assign raises the memo's change
    // event; a second call finds equal text and writes nothing.
    MTextChange();
}
