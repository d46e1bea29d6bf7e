/*
 * The panel editor page, with tabs for the colour, borders, margins, gradient, shadow and image of
 * a TCustomTeePanelExtended. Size and bevel controls write a value only when it differs from the
 * panel's. Margins are checked as typed: in percent, a margin plus its opposite must stay under
 * 100. A refused number is kept in the edit without being written, and the stored margin returns
 * when the edit is left. The gradient, shadow and image editors are made at the first visit to
 * their tab. FRefreshingColor and FShowingMargins mark updates the page makes itself, so that the
 * handlers ignore them.
 */
#include "chart/editors/pages/PanelPage.h"

#include <algorithm>

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanelExtended.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UpDown.h"

// In pixels any value passes. In percent, left 60 with right 39 passes (99), but right 40 is
// refused (100).
bool PanelMarginAccepted(TTeeUnits units, int value, int opposite) {
    return units == muPixels || value + opposite < 100;
}

namespace {

// Indexes are 0 left, 1 top, 2 right, 3 bottom, so (index + 2) % 4 is the opposite margin. Any
// index above 2 reads the bottom.
int PanelMargin(const TCustomTeePanel& p, int index) {
    switch (index) {
        case 0:
            return p.MarginLeft();
        case 1:
            return p.MarginTop();
        case 2:
            return p.MarginRight();
        default:
            return p.MarginBottom();
    }
}

}  // namespace

TFormTeePanel::TFormTeePanel(TComponent* owner, TCustomTeePanelExtended* panel)
    : TChartPageForm(owner) {
    SetCaption("Panel Editor");
    SetBounds(0, 0, 400, 260);
    SetEdited(panel);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabColor = MakeTabSheet(this, PageControl1, "Color");
    TabBorders = MakeTabSheet(this, PageControl1, "Borders");
    TabMargins = MakeTabSheet(this, PageControl1, "Margins");
    TabGradient = MakeTabSheet(this, PageControl1, "Gradient");
    TabShadow = MakeTabSheet(this, PageControl1, "Shadow");
    TabImage = MakeTabSheet(this, PageControl1, "Image");
    PageControl1->SetActivePage(TabColor);
    PageControl1->OnChange = [this](TObject*) { PageChanged(); };
    BPanelColor = MakeControl<TButtonColor>(TabColor, 8, 8, 100, 25);
    BPanelColor->SetCaption("&Color...");
    CBColorDef = MakeCheckBox(TabColor, 116, 10, 90, "&Default");
    CBImageInside = MakeCheckBox(TabColor, 8, 44, 160, "Back Image I&nside");
    MakeLabel(TabBorders, 8, 46, "Widt&h:");
    TUpDownEdit wi = MakeUpDownEdit(TabBorders, 90, 42, 45, 1, 100);
    SEPanelWi = wi.Edit;
    UDPanelWi = wi.UpDown;
    MakeLabel(TabBorders, 8, 76, "&Separation:");
    TUpDownEdit bor = MakeUpDownEdit(TabBorders, 90, 72, 45, 0, 100);
    SEPanelBor = bor.Edit;
    UDPanelBor = bor.UpDown;
    MakeLabel(TabBorders, 8, 106, "&Round border:");
    TUpDownEdit round = MakeUpDownEdit(TabBorders, 90, 102, 45, 0, TCustomTeePanel::MaxBorderRound);
    ERound = round.Edit;
    UDRound = round.UpDown;
    MakeLabel(TabBorders, 8, 136, "Bevel &inner:");
    CBInner = MakeComboBox(TabBorders, 90, 132, 90, {"None", "Lowered", "Raised"});
    MakeLabel(TabBorders, 8, 166, "Bevel &outer:");
    CBOuter = MakeComboBox(TabBorders, 90, 162, 90, {"None", "Lowered", "Raised"});
    // The 0 to 100 range made here is replaced by SetMarginRanges on each load and on each change
    // of units.
    auto margin = [&](int top, const char* label, TEdit*& edit, TUpDown*& upDown) {
        MakeLabel(TabMargins, 220, top + 4, label);
        TUpDownEdit m = MakeUpDownEdit(TabMargins, 290, top, 50, 0, 100, 5);
        edit = m.Edit;
        upDown = m.UpDown;
    };
    margin(42, "Top:", SETopMa, UDTopMa);
    margin(72, "Left:", SELeftMa, UDLeftMa);
    margin(102, "Bottom:", SEBotMa, UDBotMa);
    margin(132, "Right:", SERightMa, UDRightMa);
    BBorder = MakeControl<TButtonPen>(TabBorders, 8, 196, 100, 25);
    BBorder->SetCaption("&Border...");
    MakeLabel(TabMargins, 220, 166, "&Units:");
    CBMarUnits = MakeComboBox(TabMargins, 290, 162, 80, {"Percent", "Pixels"});

    BPanelColor->OnClick = [this](TObject*) {
        // After the colour dialog: the panel may have gone meanwhile.
        if (!Panel()) return;
        Panel()->Invalidate();
        RefreshColorDefault();
    };
    CBColorDef->OnClick = [this](TObject*) {
        // The box is disabled while checked, so only a check reaches here. Clicks raised while
        // RefreshColorDefault sets the box are skipped through FRefreshingColor.
        if (Loading() || FRefreshingColor || !CBColorDef->Checked() || !Panel()) return;
        Panel()->SetColor(clBtnFace);
        RefreshColorDefault();
        BPanelColor->Invalidate();
    };
    CBImageInside->OnClick = [this](TObject*) {
        if (!Loading() && Panel()) Panel()->SetBackImageInside(CBImageInside->Checked());
    };
    // The panel's sizes, each written only when it differs from the panel's.
    const auto wireSize = [this](const TUpDownEdit& edit, int (TCustomTeePanel::*get)() const,
                                 void (TCustomTeePanel::*set)(int)) {
        WireUpDownEdit(
            edit,
            [this, get]() -> std::optional<int> {
                // With no panel, there is no value for the edit to show.
                if (!Panel()) return std::nullopt;
                return (Panel()->*get)();
            },
            [this, get, set](int v) {
                if (v != (Panel()->*get)()) (Panel()->*set)(v);
            },
            TTypedNumber::Any, [this] { return Loading() || !Panel(); });
    };
    wireSize({SEPanelWi, UDPanelWi}, &TCustomTeePanel::BevelWidth, &TCustomTeePanel::SetBevelWidth);
    wireSize({SEPanelBor, UDPanelBor}, &TCustomTeePanel::BorderWidth,
             &TCustomTeePanel::SetBorderWidth);
    wireSize({ERound, UDRound}, &TCustomTeePanel::BorderRound, &TCustomTeePanel::SetBorderRound);
    CBInner->OnChange = [this](TObject*) {
        // The item index is taken directly as the TBevelCut value, so the list order None,
        // Lowered, Raised must match the enum.
        TBevelCut v = TBevelCut(CBInner->ItemIndex());
        if (!Loading() && Panel() && v != Panel()->BevelInner()) Panel()->SetBevelInner(v);
    };
    CBOuter->OnChange = [this](TObject*) {
        TBevelCut v = TBevelCut(CBOuter->ItemIndex());
        if (!Loading() && Panel() && v != Panel()->BevelOuter()) Panel()->SetBevelOuter(v);
    };
    // Left with a margin refused, the edit's margin goes back to what it was when the user came
    // in (the keys typed before may have written a part of the number); then the four edits
    // show the margins stored.
    TUpDown* const margins[4] = {UDLeftMa, UDTopMa, UDRightMa, UDBotMa};
    for (int index = 0; index < 4; ++index) {
        TWinControl* edit = margins[index]->Associate();
        // The focus leaves an edit also when the panel goes (its controls are disabled then).
        edit->OnEnter = [this, index](TObject*) {
            // With no panel, nothing is recorded, and the exit handler then restores nothing.
            if (Panel()) FMarginOnEnter = PanelMargin(*Panel(), index);
            FMarginRefused = false;
        };
        edit->OnExit = [this, index](TObject*) {
            // Restores only when the last number typed was refused and a value was recorded on
            // entry. An accepted keystroke after a refused one clears FMarginRefused.
            if (FMarginRefused && FMarginOnEnter && Panel())
                Panel()->SetMargin(index, *FMarginOnEnter);
            FMarginOnEnter.reset();
            FMarginRefused = false;
            // Rewrites all four edits from the panel, replacing any refused text still shown.
            ShowMargins();
        };
        EnterKeyFinishesEdit(edit);
    }
    SELeftMa->OnChange = [this](TObject*) { MarginChanged(0, UDLeftMa); };
    SETopMa->OnChange = [this](TObject*) { MarginChanged(1, UDTopMa); };
    SERightMa->OnChange = [this](TObject*) { MarginChanged(2, UDRightMa); };
    SEBotMa->OnChange = [this](TObject*) { MarginChanged(3, UDBotMa); };
    // Switching units resets the ranges, clamps the stored margins into them, then shows them. The
    // edits' change handlers are held off by FShowingMargins meanwhile.
    CBMarUnits->OnChange = [this](TObject*) {
        if (Loading() || !Panel()) return;
        Panel()->SetMarginUnits(TTeeUnits(CBMarUnits->ItemIndex()));
        SetMarginRanges();
        FitMarginsToRanges();
        ShowMargins();
    };
    DoCreate();
}

TCustomTeePanelExtended* TFormTeePanel::Panel() const {
    return EditedAs<TCustomTeePanelExtended>();
}

TFormTeePanel::~TFormTeePanel() = default;

TFormTeePanel* TFormTeePanel::EmbedForPanel(TComponent* owner, TWinControl& sheet,
                                            TCustomTeePanelExtended* panel) {
    // The page is owned by owner, fills the sheet, and gets the form hook before it is embedded.
    auto* page = new TFormTeePanel(owner, panel);
    page->SetAlign(alClient);
    ApplyFormHook(page);
    EmbedEditorForm(*page, sheet);
    return page;
}

void TFormTeePanel::PageChanged() {
    TCustomTeePanelExtended* panel = Panel();
    if (!panel) return;
    TTabSheet* page = PageControl1->ActivePage();
    // Each editor is made once, at the first visit to its tab, and later visits keep it. The
    // shadow and image editors read the panel's objects only when they are made.
    if (page == TabGradient && !FGradientEditor) {
        FGradientEditor = TTeeGradientEditor::CreateEmbedded(this, panel->Gradient());
        EmbedTaggedEditorForm(*FGradientEditor, *TabGradient, panel->Gradient());
    } else if (page == TabShadow && !FShadowEditor) {
        FShadowEditor.reset(EmbedShadowEditor(TabShadow));
        FShadowEditor->LoadShadow(panel->Shadow());
    } else if (page == TabImage && !FImageEditor) {
        FImageEditor.reset(CreateBackImageEditorPage(TabImage));
        FImageEditor->LoadImageSettings(panel->BackImage());
    }
}

// The shadow and image editors are freed before the base class handles the freed panel.
void TFormTeePanel::EditedFreed() {
    FShadowEditor.reset();
    FImageEditor.reset();
    TChartPageForm::EditedFreed();
}

void TFormTeePanel::LoadControls() {
    TCustomTeePanelExtended* panel = Panel();
    if (!panel) return;
    // The casts rely on the combos listing items in the enums' order.
    CBInner->SetItemIndex(int(panel->BevelInner()));
    CBOuter->SetItemIndex(int(panel->BevelOuter()));
    UDRound->ShowHeldValue(panel->BorderRound());
    UDPanelWi->ShowHeldValue(panel->BevelWidth());
    UDPanelBor->ShowHeldValue(panel->BorderWidth());
    // The stored setting, picture or not: a picture loaded later is drawn as the box says.
    const TBackImage* image = panel->BackImageIfAny();
    CBImageInside->SetChecked(image && image->Inside());
    CBMarUnits->SetItemIndex(int(panel->MarginUnits()));
    // Ranges are set before the margins are shown, so the values shown fall within the current
    // units' range.
    SetMarginRanges();
    ShowMargins();
    RefreshColorDefault();
    BBorder->LinkPen(panel->Border());
    BPanelColor->LinkToProperty(panel, "Color");
    if (FGradientEditor) FGradientEditor->Show();
    // Each load returns to the Color tab.
    PageControl1->SetActivePage(TabColor);
}

void TFormTeePanel::RefreshColorDefault() {
    if (!Panel()) return;
    // The guard clears FRefreshingColor again when the method returns.
    TValueGuard<bool> guard(FRefreshingColor, true);
    // Default means clBtnFace. While default, the box is checked and disabled.
    const bool isDefault = Panel()->Color() == clBtnFace;
    CBColorDef->SetChecked(isDefault);
    CBColorDef->SetEnabled(!isDefault);
}

void TFormTeePanel::SetMarginRanges() {
    if (!Panel()) return;
    const bool pixels = Panel()->MarginUnits() == muPixels;
    for (TUpDown* u : {UDTopMa, UDLeftMa, UDBotMa, UDRightMa}) {
        // Pixels allow -2000 to 2000, and percent allows 0 to 100.
        u->SetMin(pixels ? -2000 : 0);
        u->SetMax(pixels ? 2000 : 100);
    }
}

void TFormTeePanel::ShowMargins() {
    if (!Panel()) return;
    // Makes MarginChanged ignore the change events from these four writes.
    TValueGuard<bool> showing(FShowingMargins, true);
    UDLeftMa->ShowHeldValue(Panel()->MarginLeft());
    UDTopMa->ShowHeldValue(Panel()->MarginTop());
    UDRightMa->ShowHeldValue(Panel()->MarginRight());
    UDBotMa->ShowHeldValue(Panel()->MarginBottom());
}

// Margins past the ranges of new units stop at the ranges' ends, as typed ones do, so that the
// edits show what is stored; in percent each pair leaves the chart some room, as typing must,
// the right (bottom) margin giving way.
void TFormTeePanel::FitMarginsToRanges() {
    if (!Panel()) return;
    const bool percent = Panel()->MarginUnits() != muPixels;
    const TUpDown* const ranges[4] = {UDLeftMa, UDTopMa, UDRightMa, UDBotMa};
    int fitted[4];
    for (int index = 0; index < 4; ++index) {
        int most = ranges[index]->Max();
        // The left and top come first, so the right and bottom are limited by their fitted
        // opposites. For example, in percent, left 70, top 10, right 50 and bottom 95 become 70,
        // 10, 29 (99 - 70) and 89 (99 - 10).
        if (percent) most = std::min(most, index < 2 ? 99 : 99 - fitted[index - 2]);
        fitted[index] =
            std::clamp(PanelMargin(*Panel(), index), ranges[index]->Min(), std::max(most, 0));
        // Writes only the margins that the clamp changed.
        if (fitted[index] != PanelMargin(*Panel(), index)) Panel()->SetMargin(index, fitted[index]);
    }
}

void TFormTeePanel::MarginChanged(int index, TUpDown* upDown) {
    // Also skips the edits' change events raised by ShowMargins.
    if (Loading() || FShowingMargins || !Panel()) return;
    const auto typed = TypedUpDownNumber(*upDown);
    // Nothing is done when no number is read from the edit or it equals the stored margin.
    if (!typed || *typed == PanelMargin(*Panel(), index)) return;
    const int value = *typed;
    FMarginRefused =
        !PanelMarginAccepted(Panel()->MarginUnits(), value, PanelMargin(*Panel(), (index + 2) % 4));
    if (!FMarginRefused) Panel()->SetMargin(index, value);
    // Refused: not written, and left in the edit while the user types (the "5" of 50 may follow
    // a refused 5); the edit shows the margin stored when left.
}
