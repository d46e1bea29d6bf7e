/*
 * Holds two chart editor pages. TSymbolEditor edits the legend symbol held in FSymbol and is
 * embedded in the legend page's Symbols tab. TFormTeeLegend edits a TChartLegend across Style,
 * Position, Symbols and Title tabs, and its Title tab has its own page control. CreateForLegend
 * also moves the shape editor's pages into both page controls. Simple properties go through
 * bindings. The check box style, custom position, position units, title text and alignment are
 * hand-wired, and each of those handlers returns while Loading() is set. FQuiet is held while the
 * page sets position controls itself, so those changes are not written back.
 */
#include "chart/editors/pages/LegendPage.h"

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/foundation/ChartPen.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

// This form never calls SetEdited; its element arrives only through LoadSymbol.
TSymbolEditor::TSymbolEditor(TComponent* owner) : TChartPageForm(owner) {
    SetCaption("Legend Symbol Editor");
    SetBounds(0, 0, 300, 170);
    BuildControls();
    BindProperties();
    // The shadow editor opens over the parent form, and only once a symbol is loaded.
    Button1->OnClick = [this](TObject*) {
        if (FSymbol) ShowShadowEditor(ParentForm(), FSymbol->Shadow());
    };
    DoCreate();
}

void TSymbolEditor::BuildControls() {
    CBContinuous = MakeCheckBox(this, 8, 8, 140, "&Continuous");
    CBVisible = MakeCheckBox(this, 8, 32, 140, "&Visible");
    CBSquared = MakeCheckBox(this, 8, 56, 140, "&Squared");
    MakeLabel(this, 160, 8, "&Position:");
    CBSymbolPos = MakeComboBox(this, 160, 26, 100, {"Left", "Right"});
    MakeLabel(this, 160, 58, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(this, 210, 54, 45, 0, 100, 5);
    SEColWi = width.Edit;
    UDColWi = width.UpDown;
    MakeLabel(this, 160, 86, "Width &Units:");
    CBColWUnits = MakeComboBox(this, 160, 104, 100, {"Percent", "Pixels"});
    CBSymPen = MakeCheckBox(this, 8, 80, 140, "&Default border");
    BSymPen = MakeControl<TButtonPen>(this, 8, 104, 100, 25);
    BSymPen->SetCaption("&Border...");
    BSymGradient = MakeControl<TButtonGradient>(this, 8, 134, 100, 25);
    BSymGradient->SetCaption("&Gradient...");
    BSymGradient->HideEndColor = true;
    Button1 = MakePushButton(this, 116, 134, 100, "S&hadow...");
}

void TSymbolEditor::BindProperties() {
    using S = TLegendSymbol;
    // The getter is null until LoadSymbol gives it a symbol, and again after EditedFreed.
    auto symbol = [this] { return FSymbol; };
    BindCheckBox(*this, CBContinuous, symbol, &S::Continuous, &S::SetContinuous);
    BindCheckBox(*this, CBVisible, symbol, &S::Visible, &S::SetVisible);
    // A squared symbol takes no width of its own.
    BindCheckBox(*this, CBSquared, symbol, &S::Squared, &S::SetSquared, [this] {
        SEColWi->SetEnabled(!CBSquared->Checked());
        UDColWi->SetEnabled(!CBSquared->Checked());
    });
    BindComboBox(*this, CBSymbolPos, symbol, &S::Position, &S::SetPosition);
    BindUpDownEdit(*this, {SEColWi, UDColWi}, symbol, &S::Width, &S::SetWidth);
    BindComboBox(*this, CBColWUnits, symbol, &S::WidthUnits, &S::SetWidthUnits);
    // The border button is enabled only while the default border is not used.
    BindCheckBox(*this, CBSymPen, symbol, &S::DefaultPen, &S::SetDefaultPen,
                 [this] { BSymPen->SetEnabled(!CBSymPen->Checked()); });
}

TSymbolEditor::~TSymbolEditor() = default;

// The symbol is set before Reload, so the bindings and LoadControls read the new one.
// LoadSymbol(nullptr) reloads with no symbol, and LoadControls then does nothing.
void TSymbolEditor::LoadSymbol(TLegendSymbol* symbol) {
    FSymbol = symbol;
    Reload();
}

// The symbol is dropped before the base class handles the freeing.
void TSymbolEditor::EditedFreed() {
    FSymbol = nullptr;
    TChartPageForm::EditedFreed();
}

// The pen and gradient buttons are linked again on each load, because FSymbol can change between
// loads.
void TSymbolEditor::LoadControls() {
    if (!FSymbol) return;
    BSymPen->LinkPen(FSymbol->Pen());
    BSymGradient->LinkGradient(FSymbol->Gradient());
}

// FLegend is set in the initializer so that the bindings made in the body can reach it.
TFormTeeLegend::TFormTeeLegend(TComponent* owner, TChartLegend* legend)
    : TChartPageForm(owner), FLegend(legend) {
    SetBounds(0, 0, 400, 260);
    // The legend goes with its chart; a tool's legend, with the tool, whose form lets this
    // page go too.
    if (legend) SetEdited(legend->Chart());
    BuildControls();
    BindProperties();
    WireRuledEdits();
    // Each of these handlers returns while Loading() is set, so filling the controls never writes
    // to the legend.
    CBCheckBoxes->OnChange = [this](TObject*) { CheckBoxesChanged(); };
    CBCustPos->OnClick = [this](TObject*) { CustomPositionClicked(); };
    CBPosPercent->OnClick = [this](TObject*) { PositionUnitsClicked(); };
    MemoText->OnChange = [this](TObject*) { TitleTextChanged(); };
    Button1->OnClick = [this](TObject*) { EditTitleText(); };
    CBTextAlign->OnChange = [this](TObject*) { TitleAlignmentChanged(); };
    // The Style tab is in front when the page first opens.
    PageControl1->SetActivePage(TabStyle);
    DoCreate();
}

void TFormTeeLegend::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabStyle = MakeTabSheet(this, PageControl1, "Style");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    TabSymbols = MakeTabSheet(this, PageControl1, "Symbols");
    TabTitle = MakeTabSheet(this, PageControl1, "Title");
    CBShow = MakeCheckBox(TabStyle, 8, 8, 120, "&Visible");
    CBInverted = MakeCheckBox(TabStyle, 8, 32, 120, "&Inverted");
    MakeLabel(TabStyle, 8, 60, "Legend &Style:");
    CBLegendStyle = MakeComboBox(
        TabStyle, 8, 78, 150,
        {"Automatic", "Series Names", "Series Values", "Last Values", "Series Groups"});
    MakeLabel(TabStyle, 8, 108, "Text St&yle:");
    CBLegStyle =
        MakeComboBox(TabStyle, 8, 126, 150,
                     {"Plain", "Left Value", "Right Value", "Left Percent", "Right Percent",
                      "X Value", "Value", "Percent", "X and Value", "X and Percent"});
    // Eleven rows for ten items, so the whole list shows without scrolling.
    CBLegStyle->SetDropDownCount(11);
    CBFontColor = MakeCheckBox(TabStyle, 166, 40, 120, "&Font Series Color");
    CBCheckBoxes =
        MakeComboBox(TabStyle, 166, 70, 120, {"No check boxes", "Check boxes", "Radio buttons"});
    MakeLabel(TabStyle, 8, 160, "V&ert. Spacing:");
    TUpDownEdit spacing = MakeUpDownEdit(TabStyle, 96, 156, 45, -10, 100);
    EVertSpacing = spacing.Edit;
    UDVertSpacing = spacing.UpDown;
    BDivLines = MakeControl<TButtonPen>(TabStyle, 166, 8, 120, 25);
    BDivLines->SetCaption("&Dividing Lines...");
    BuildPositionTab();
    BuildTitleTab();
    // The symbol page is a form of its own, owned by this page and filling the Symbols tab.
    SymbolEditor = new TSymbolEditor(this);
    SymbolEditor->SetParent(TabSymbols);
    SymbolEditor->SetAlign(alClient);
}

void TFormTeeLegend::BuildPositionTab() {
    CBResizeChart = MakeCheckBox(TabPosition, 140, 8, 140, "Resi&ze Chart");
    MakeLabel(TabPosition, 140, 36, "&Position Offset %:");
    TUpDownEdit topPos = MakeUpDownEdit(TabPosition, 236, 32, 38, -100, 100);
    SETopPos = topPos.Edit;
    UDTopPos = topPos.UpDown;
    MakeLabel(TabPosition, 140, 66, "&Margin:");
    TUpDownEdit margin = MakeUpDownEdit(TabPosition, 236, 62, 38, -1000, 1000);
    SEMargin = margin.Edit;
    UDMargin = margin.UpDown;
    CBCustPos = MakeCheckBox(TabPosition, 140, 96, 70, "&Custom:");
    MakeLabel(TabPosition, 140, 126, "L&eft:");
    TUpDownEdit left = MakeUpDownEdit(TabPosition, 180, 122, 50, -100, 9000, 5);
    ECustLeft = left.Edit;
    UDLeft = left.UpDown;
    MakeLabel(TabPosition, 140, 156, "T&op:");
    TUpDownEdit top = MakeUpDownEdit(TabPosition, 180, 152, 50, -100, 9000, 5);
    ECustTop = top.Edit;
    UDTop = top.UpDown;
    CBPosPercent = MakeCheckBox(TabPosition, 214, 96, 70, "Percent");
    RGPosition = MakeControl<TRadioGroup>(TabPosition, 8, 8, 120, 120);
    RGPosition->SetCaption("Position");
    for (const char* item : {"&Left", "&Right", "&Top", "&Bottom"}) RGPosition->Items()->Add(item);
}

void TFormTeeLegend::BuildTitleTab() {
    // The title's own tabs: its options, then the pages of its shape editor.
    PageControl2 = MakeControl<TPageControl>(TabTitle);
    PageControl2->SetAlign(alClient);
    TabTitleOptions = new TTabSheet(this);
    TabTitleOptions->SetPageControl(PageControl2);
    TabTitleOptions->SetCaption("Options");
    MakeLabel(TabTitleOptions, 8, 8, "&Text:");
    MemoText = MakeControl<TMemo>(TabTitleOptions, 8, 26, 160, 90);
    CBTitleVisible = MakeCheckBox(TabTitleOptions, 176, 26, 100, "&Visible");
    MakeLabel(TabTitleOptions, 176, 56, "Text &alignment:");
    CBTextAlign = MakeComboBox(TabTitleOptions, 176, 74, 100, {"Left", "Center", "Right"});
    Button1 = MakePushButton(TabTitleOptions, 176, 108, 75, "&Edit...");
}

void TFormTeeLegend::BindProperties() {
    using L = TChartLegend;
    auto legend = [this] { return FLegend; };
    BindCheckBox(*this, CBShow, legend, &L::Visible, &L::SetVisible);
    BindCheckBox(*this, CBInverted, legend, &L::Inverted, &L::SetInverted);
    BindComboBox(*this, CBLegendStyle, legend, &L::LegendStyle, &L::SetLegendStyle);
    BindComboBox(*this, CBLegStyle, legend, &L::TextStyle, &L::SetTextStyle);
    BindCheckBox(*this, CBFontColor, legend, &L::FontSeriesColor, &L::SetFontSeriesColor);
    BindUpDownEdit(*this, {EVertSpacing, UDVertSpacing}, legend, &L::VertSpacing,
                   &L::SetVertSpacing);
    BindCheckBox(*this, CBResizeChart, legend, &L::ResizeChart, &L::SetResizeChart);
    BindUpDownEdit(*this, {SETopPos, UDTopPos}, legend, &L::TopPos, &L::SetTopPos);
    // The getter returns null when there is no legend, so the binding skips the title.
    BindCheckBox(
        *this, CBTitleVisible, [this] { return FLegend ? FLegend->Title() : nullptr; },
        &TLegendTitle::Visible, &TLegendTitle::SetVisible);
    // The margin box holds the margin across the legend: a new side shows that side's margin,
    // which the box's arrows and keys then change.
    BindRadioGroup(*this, RGPosition, legend, &L::Alignment, &L::SetAlignment,
                   [this] { LoadMargin(); });
}

TFormTeeLegend::~TFormTeeLegend() = default;

// Pages built only through the constructor have no shape editors, and LoadControls then skips
// them.
TFormTeeLegend* TFormTeeLegend::CreateForLegend(TComponent* owner, TChartLegend* legend) {
    TFormTeeLegend* page = new TFormTeeLegend(owner, legend);
    page->EmbedShapeEditors(legend);
    return page;
}

void TFormTeeLegend::EmbedShapeEditors(TChartLegend* legend) {
    FLegend = legend;
    // The shape editor's pages move into the legend's page control, and the returned editor is
    // owned here.
    FShapeEditor.reset(EmbedShapeEditorPages(PageControl1, legend));
    // The title's shape pages go after its Options tab.
    FTitleShapeEditor.reset(EmbedShapeEditorPages(PageControl2, legend->Title()));
    // The moved pages build their editors on their first visit.
    PageControl1->OnChange = [this](TObject* sender) {
        if (FShapeEditor) FShapeEditor->PC1Change(sender);
    };
    PageControl2->OnChange = [this](TObject* sender) {
        if (FTitleShapeEditor) FTitleShapeEditor->PC1Change(sender);
    };
}

// The legend, the symbol and the shape editors are all let go before the base class handles the
// freeing.
void TFormTeeLegend::EditedFreed() {
    FLegend = nullptr;
    SymbolEditor->LoadSymbol(nullptr);
    FShapeEditor.reset();
    FTitleShapeEditor.reset();
    TChartPageForm::EditedFreed();
}

void TFormTeeLegend::LoadControls() {
    if (!FLegend) return;
    BDivLines->LinkPen(FLegend->DividingLines());
    // Check boxes off gives index 0, on with cbsRadio gives 2, and on with any other style gives
    // 1, matching the combo's items.
    CBCheckBoxes->SetItemIndex(!FLegend->CheckBoxes()                   ? 0
                               : FLegend->CheckBoxesStyle() == cbsRadio ? 2
                                                                        : 1);
    // LoadMargin takes its own guard inside the load guard that Reload already holds.
    LoadMargin();
    // Setting the box fires its click, which CustomPositionClicked ignores while loading.
    CBCustPos->SetChecked(FLegend->CustomPosition());
    RefreshCustomPosition();
    // Assigning the lines fires the memo's change, which TitleTextChanged ignores while loading.
    MemoText->Lines()->Assign(FLegend->Title()->Text());
    const TAlignment a = FLegend->Title()->TextAlignment();
    // Any alignment other than left or center shows as Right.
    CBTextAlign->SetItemIndex(a == taLeftJustify ? 0 : a == taCenter ? 1 : 2);
    SymbolEditor->Show();
    SymbolEditor->LoadSymbol(FLegend->Symbol());
    // These are set only when the page was made by CreateForLegend.
    if (FShapeEditor) FShapeEditor->LoadShape(FLegend);
    if (FTitleShapeEditor) FTitleShapeEditor->LoadShape(FLegend->Title());
}

// Index 0 turns check boxes off and leaves the style alone, 1 turns on plain check boxes, and 2
// turns on radio buttons. No choice (-1) turns them off.
void TFormTeeLegend::CheckBoxesChanged() {
    if (Loading()) return;
    const int index = CBCheckBoxes->ItemIndex();
    FLegend->SetCheckBoxes(index > 0);
    if (index > 0) FLegend->SetCheckBoxesStyle(index == 2 ? cbsRadio : cbsCheck);
}

// The guard keeps the shown value from being written back. It runs on load and each time the
// position changes, so for Left or Right the box shows the horizontal margin.
void TFormTeeLegend::LoadMargin() {
    auto loading = LoadGuard();
    UDMargin->ShowHeldValue(Vertical() ? FLegend->HorizMargin() : FLegend->VertMargin());
}

// Each getter returns nullopt without a legend. The last argument tells when a typed value is not
// written.
void TFormTeeLegend::WireRuledEdits() {
    // The margin is the one across the legend: horizontal beside the chart, vertical above it.
    WireUpDownEdit(
        {SEMargin, UDMargin},
        [this]() -> std::optional<int> {
            if (!FLegend) return std::nullopt;
            return Vertical() ? FLegend->HorizMargin() : FLegend->VertMargin();
        },
        [this](int v) {
            if (Vertical())
                FLegend->SetHorizMargin(v);
            else
                FLegend->SetVertMargin(v);
        },
        TTypedNumber::Any, [this] { return Loading() || !FLegend; });
    // The custom left and top, in the legend's position units, written only while the position
    // is custom.
    const auto wireCustom = [this](const TUpDownEdit& edit, int (TChartLegend::*pixels)() const,
                                   void (TChartLegend::*setPixels)(int),
                                   int (TChartLegend::*percent)() const,
                                   void (TChartLegend::*setPercent)(int)) {
        // The units are read at each call, so a switch of units needs no rewiring.
        const auto inPercent = [this] { return FLegend->PositionUnits() == muPercent; };
        WireUpDownEdit(
            edit,
            [this, inPercent, pixels, percent]() -> std::optional<int> {
                if (!FLegend) return std::nullopt;
                // In percent units the Left edit reads LeftPercent, and in pixels it reads Left.
                // The setter picks its member in the same way.
                return (FLegend->*(inPercent() ? percent : pixels))();
            },
            [this, inPercent, setPixels, setPercent](int v) {
                (FLegend->*(inPercent() ? setPercent : setPixels))(v);
            },
            TTypedNumber::Any,
            [this] { return Loading() || FQuiet || !FLegend || !FLegend->CustomPosition(); });
    };
    wireCustom({ECustLeft, UDLeft}, &TChartLegend::Left, &TChartLegend::SetLeft,
               &TChartLegend::LeftPercent, &TChartLegend::SetLeftPercent);
    wireCustom({ECustTop, UDTop}, &TChartLegend::Top, &TChartLegend::SetTop,
               &TChartLegend::TopPercent, &TChartLegend::SetTopPercent);
}

void TFormTeeLegend::CustomPositionClicked() {
    if (Loading()) return;
    // The branch below reads the legend's value back rather than the box's.
    FLegend->SetCustomPosition(CBCustPos->Checked());
    // A legend placed by hand leaves the chart's size alone.
    if (FLegend->CustomPosition()) {
        FLegend->SetResizeChart(false);
        // FQuiet is held while the page unchecks the box itself.
        TValueGuard<bool> quiet(FQuiet, true);
        CBResizeChart->SetChecked(false);
    }
    // Refreshing shows the current values and switches which position controls are enabled.
    RefreshCustomPosition();
}

void TFormTeeLegend::PositionUnitsClicked() {
    // FQuiet covers the click that RefreshCustomPosition fires when it sets this box itself.
    if (Loading() || FQuiet) return;
    FLegend->SetPositionUnits(CBPosPercent->Checked() ? muPercent : muPixels);
    // After a switch to Percent, the boxes show LeftPercent and TopPercent.
    RefreshCustomPosition();
}

void TFormTeeLegend::TitleTextChanged() {
    if (Loading()) return;
    TStringList lines;
    lines.Assign(*MemoText->Lines());
    // The memo's lines are copied into a list of their own, whose address the title takes.
    FLegend->Title()->SetText(&lines);
}

void TFormTeeLegend::EditTitleText() {
    // The memo's change hands the edited lines on to the title.
    TStringList lines;
    lines.Assign(*MemoText->Lines());
    // Only a confirmed edit reaches the memo, and the memo's change then writes the title.
    if (ShowStringsEditor(this, lines, false)) MemoText->Lines()->Assign(lines);
}

void TFormTeeLegend::TitleAlignmentChanged() {
    if (Loading()) return;
    const int i = CBTextAlign->ItemIndex();
    // Index 0 gives left, 1 gives center, and any other index, -1 included, gives right.
    FLegend->Title()->SetTextAlignment(i == 0 ? taLeftJustify : i == 1 ? taCenter : taRightJustify);
}

// The legend must be set, since this dereferences FLegend.
bool TFormTeeLegend::Vertical() const {
    return FLegend->Alignment() == laLeft || FLegend->Alignment() == laRight;
}

// Runs under FQuiet and shows both values in the legend's current units. The custom boxes are
// enabled only for a custom position. Resize, margin and offset are enabled only without one.
void TFormTeeLegend::RefreshCustomPosition() {
    TValueGuard<bool> quiet(FQuiet, true);
    const bool percent = FLegend->PositionUnits() == muPercent;
    UDLeft->ShowHeldValue(percent ? FLegend->LeftPercent() : FLegend->Left());
    UDTop->ShowHeldValue(percent ? FLegend->TopPercent() : FLegend->Top());
    CBPosPercent->SetChecked(percent);
    const bool custom = FLegend->CustomPosition();
    for (TControl* c :
         std::initializer_list<TControl*>{ECustLeft, UDLeft, ECustTop, UDTop, CBPosPercent})
        c->SetEnabled(custom);
    for (TControl* c :
         std::initializer_list<TControl*>{CBResizeChart, SEMargin, UDMargin, SETopPos, UDTopPos})
        c->SetEnabled(!custom);
}
