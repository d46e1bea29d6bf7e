/*
 * A gradient editor that works as a modal dialog or embedded in another editor's page. It builds
 * its controls once, and on show loads a gradient into them under LoadGuard so that the handlers
 * ignore the control changes this makes. Each user change is written straight into the live
 * gradient and then passed to Changed(). FBackup holds a copy taken at load, and PutBack restores
 * it when FModified is set. The combo, the preview and the sample charts are kept in step by
 * UpdatePreview and SelectDirectionSample. TButtonGradient links to a gradient, draws it as its
 * symbol and opens a nested editor on it.
 */
#include "chart/editors/dialogs/GradientEditor.h"

#include <algorithm>
#include <string>

#include "chart/editors/dialogs/GradientPresets.h"
#include "chart/editors/dialogs/PreviewGradient.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

namespace {

// The order is the direction order: the name at index i is shown for TGradientDirection(i). The
// combo's item index and the position of each sample chart rely on this.
const char* const DirectionNames[] = {
    "Top Bottom",    "Bottom Top",       "Left Right", "Right Left",  "From Center",
    "From Top Left", "From Bottom Left", "Radial",     "Diagonal Up", "Diagonal Down"};
// Must equal the number of names above. ChangeDirection rejects any value from this count upward.
constexpr int DirectionCount = 10;

// Top-bottom to right-left: the only directions that keep the preset list's selection.
bool IsLinear(int direction) { return direction <= gdRightLeft; }
// From the centre or a corner, and radial: no middle colour in this editor.
bool HasNoMiddle(int direction) { return direction >= gdFromCenter && direction <= gdRadial; }

// The gallery list is sorted, so an item's position is not its preset's position. Each item
// instead carries its index into GradientPresets() as its object pointer, and ObjectIndex reads it
// back.
TObject* IndexObject(int index) { return reinterpret_cast<TObject*>(intptr_t(index)); }
int ObjectIndex(TObject* object) { return int(reinterpret_cast<intptr_t>(object)); }

// Horizontal and vertical radial offsets run from -300 to 300.
TTrackBar* MakeOffsetBar(TWinControl* parent, int left, int top) {
    TTrackBar* bar = MakeControl<TTrackBar>(parent, left, top, 92, 24);
    bar->SetMin(-300);
    bar->SetMax(300);
    bar->SetTickStyle(tsNone);
    return bar;
}

// Shared by the balance and transparency bars.
TScrollBar* MakeScrollBar(TWinControl* parent, int left, int top, int width) {
    TScrollBar* bar = MakeControl<TScrollBar>(parent, left, top, width, 17);
    bar->SetParams(0, 0, 100);
    return bar;
}

}  // namespace

// --- Building.

TTeeGradientEditor::TTeeGradientEditor(TComponent* owner) : TEditorForm(owner) {
    // The panels are made before the page control, so the client-aligned pages fill what the top
    // and bottom panels leave.
    SetCaption("Gradient Editor");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 390, 290);
    // Made before any load, because LoadGradient copies the edited gradient into it.
    FBackup = std::make_unique<TTeeGradient>();
    BuildPanels();
    BuildPages();
    BuildDirectionSamples();
    PageControl1->SetActivePage(TabColors);
    // Handlers are connected only after every control exists. Selecting the Colors page beforehand
    // raises no handler of this editor.
    ConnectHandlers();
    DoCreate();
    // Client alignment lets the form fill a host when it is embedded.
    SetAlign(alClient);
}

void TTeeGradientEditor::BuildPanels() {
    PanelTop = MakeControl<TPanel>(this, 0, 0, 390, 34);
    PanelTop->SetAlign(alTop);
    PanelTop->SetBevelOuter(bvNone);
    CBVisible = MakeCheckBox(PanelTop, 8, 8, 64, "&Visible");
    MakeLabel(PanelTop, 76, 10, "&Direction:");
    CBDirection = MakeControl<TComboFlat>(PanelTop, 130, 6, 120, 23);
    CBDirection->SetDropDownCount(10);
    // Items are added in DirectionNames order, so ItemIndex equals the direction.
    for (const char* name : DirectionNames) CBDirection->AppendItem(name);

    Panel1 = MakeControl<TPanel>(this, 0, 0, 390, 36);
    Panel1->SetAlign(alBottom);
    Panel1->SetBevelOuter(bvNone);
    BOk = MakePushButton(Panel1, 220, 6, 75, "OK");
    BOk->SetDefault(true);
    BOk->SetModalResult(mrOk);
    BCancel = MakePushButton(Panel1, 304, 6, 75, "Cancel");
    BCancel->SetModalResult(mrCancel);
    BCancel->SetCancel(true);
}

void TTeeGradientEditor::BuildPages() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabDefault = MakeTabSheet(this, PageControl1, "Default");
    TabColors = MakeTabSheet(this, PageControl1, "Colors");
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabDirections = MakeTabSheet(this, PageControl1, "Directions");
    TabSubGradient = MakeTabSheet(this, PageControl1, "SubGradient");

    Gallery = MakeControl<TListBox>(TabDefault, 0, 0, 130, 180);
    Gallery->SetAlign(alLeft);
    Gallery->SetSorted(true);
    // Presets are taken by value here. Their index, not their name, identifies them when clicked.
    const auto presets = GradientPresets();
    for (int i = 0; i < int(presets.size()); ++i)
        Gallery->Items()->AddObject(presets[size_t(i)].Name, IndexObject(i));
    FPreview = MakeControl<TPreviewGradient>(TabDefault);
    FPreview->SetAlign(alClient);

    // Two rows, so that the colours show in the short sheets the editor is embedded in.
    BStart = MakeControl<TButtonColor>(TabColors, 10, 6, 80, 25);
    BStart->SetCaption("&Start...");
    BEnd = MakeControl<TButtonColor>(TabColors, 96, 6, 80, 25);
    BEnd->SetCaption("&End...");
    BSwap = MakePushButton(TabColors, 182, 6, 60, "S&wap");
    BMid = MakeControl<TButtonColor>(TabColors, 10, 36, 80, 25);
    BMid->SetCaption("&Middle...");
    CBMid = MakeCheckBox(TabColors, 96, 39, 100, "&No Middle");

    BuildOptionsTab();

    Directions = MakeControl<TChartGalleryPanel>(TabDirections);
    Directions->SetAlign(alClient);
    Directions->DisplaySub = false;
    Directions->FocusRotation = false;
    Directions->SetView3D(false);
    // A 2 by 5 grid holds the ten direction samples.
    Directions->SetNumRows(2);
    Directions->SetNumCols(5);

    BSubEdit = MakeControl<TButtonGradient>(TabSubGradient, 10, 12, 100, 25);
    BSubEdit->SetCaption("&Edit...");
    CBSubVisible = MakeCheckBox(TabSubGradient, 120, 16, 100, "&Visible");
    MakeLabel(TabSubGradient, 10, 52, "&Transparency:");
    SBTransp = MakeScrollBar(TabSubGradient, 100, 50, 150);
}

void TTeeGradientEditor::BuildOptionsTab() {
    LBalance = MakeLabel(TabOptions, 8, 8, "&Balance:");
    SBBalance = MakeScrollBar(TabOptions, 60, 6, 120);
    LabelBalance = MakeLabel(TabOptions, 186, 8, "");
    GroupBox1 = MakeControl<TGroupBox>(TabOptions, 8, 28, 164, 66);
    GroupBox1->SetCaption("Radial offset:");
    MakeLabel(GroupBox1, 8, 20, "&Horiz:");
    TrackBar1 = MakeOffsetBar(GroupBox1, 40, 16);
    LRadialX = MakeLabel(GroupBox1, 136, 20, "");
    MakeLabel(GroupBox1, 8, 44, "&Vert:");
    TrackBar2 = MakeOffsetBar(GroupBox1, 40, 40);
    LRadialY = MakeLabel(GroupBox1, 136, 44, "");
    LAngle = MakeLabel(TabOptions, 8, 108, "&Angle:");
    // The angle is limited to 0..360.
    TUpDownEdit angle = MakeUpDownEdit(TabOptions, 44, 104, 45, 0, 360);
    EAngle = angle.Edit;
    UDAngle = angle.UpDown;
    // The layout depends on the sheet size, so it is redone on every resize.
    TabOptions->OnResize = [this](TObject*) { PlaceOptions(); };
}

// The sheet is as short as 70 pixels where the editor is nested in other editors' pages. Tall
// enough, the balance runs above the radial offsets and the angle goes beside them (below them
// in a narrow sheet); shorter, the offsets start at the top and the balance and the angle stand
// in a column beside them.
void TTeeGradientEditor::PlaceOptions() {
    // Example with the built sizes: the group box starts at left 8 and is 164 wide, so the side
    // column starts at 180. balanceRow is 17 + 11 = 28, so the sheet counts as tall from a client
    // height of 28 + 66 + 4 = 98. A 70-pixel sheet takes the short layout.
    const int column = GroupBox1->Left() + GroupBox1->Width() + 8;
    const int angleWidth = 36 + EAngle->Width() + UDAngle->Width();
    const int balanceRow = SBBalance->Height() + 11;
    const bool tall = TabOptions->ClientHeight() >= balanceRow + GroupBox1->Height() + 4;
    int angleLeft = column, angleTop = 0;
    if (tall) {
        LBalance->SetBounds(8, 8, LBalance->Width(), LBalance->Height());
        SBBalance->SetBounds(60, 6, 120, SBBalance->Height());
        LabelBalance->SetLeft(SBBalance->Left() + SBBalance->Width() + 6);
        LabelBalance->SetTop(8);
        GroupBox1->SetTop(balanceRow);
        // The angle goes beside the offsets only when 180 plus the angle's width fits; otherwise
        // it goes under the group box.
        const bool beside = TabOptions->ClientWidth() >= column + angleWidth;
        angleLeft = beside ? column : GroupBox1->Left();
        angleTop = beside ? GroupBox1->Top() + 8 : GroupBox1->Top() + GroupBox1->Height() + 6;
    } else {
        GroupBox1->SetTop(2);
        LBalance->SetBounds(column, 6, LBalance->Width(), LBalance->Height());
        LabelBalance->SetLeft(column + LBalance->Width() + 6);
        LabelBalance->SetTop(6);
        // Example: a client width of 250 gives 250 - 180 - 4 = 66. The bar never narrows below 40
        // or widens past 120.
        const int barWidth = std::clamp(TabOptions->ClientWidth() - column - 4, 40, 120);
        SBBalance->SetBounds(column, 22, barWidth, SBBalance->Height());
        angleTop = SBBalance->Top() + SBBalance->Height() + 6;
    }
    LAngle->SetBounds(angleLeft, angleTop + 4, LAngle->Width(), LAngle->Height());
    EAngle->SetLeft(angleLeft + 36);
    EAngle->SetTop(angleTop);
    UDAngle->SetLeft(EAngle->Left() + EAngle->Width());
    UDAngle->SetTop(angleTop);
}

void TTeeGradientEditor::ConnectHandlers() {
    CBVisible->OnClick = [this](TObject*) { VisibleClick(); };
    CBDirection->OnChange = [this](TObject*) { ChangeDirection(CBDirection->ItemIndex()); };
    Gallery->OnClick = [this](TObject*) { PresetClick(); };
    // The colour buttons set their linked colour themselves. ColorClick only records the change
    // and refreshes, so one handler serves all three buttons.
    for (TButtonColor* button : {BStart, BMid, BEnd})
        button->OnClick = [this, button](TObject*) { ColorClick(button); };
    CBMid->OnClick = [this](TObject*) { CBMidClick(); };
    BSwap->OnClick = [this](TObject*) { SwapClick(); };
    // The label is refreshed even while loading. Only the write to the gradient is skipped by
    // ChangeGradient's guard.
    SBBalance->OnChange = [this](TObject*) {
        ShowBalance();
        ChangeGradient([this] { FGradient->SetBalance(SBBalance->Position()); });
    };
    TrackBar1->OnChange = [this](TObject*) {
        ShowRadial();
        ChangeGradient([this] { FGradient->SetRadialX(TrackBar1->Position()); });
    };
    TrackBar2->OnChange = [this](TObject*) {
        ShowRadial();
        ChangeGradient([this] { FGradient->SetRadialY(TrackBar2->Position()); });
    };
    EAngle->OnChange = [this](TObject*) { AngleChanged(); };
    BSubEdit->OnClick = [this](TObject*) { SubEditClick(); };
    SBTransp->OnChange = [this](TObject*) {
        ChangeGradient([this] { SubGradient().SetTransparency(SBTransp->Position()); });
    };
    CBSubVisible->OnClick = [this](TObject*) {
        ChangeGradient([this] { SubGradient().SetVisible(CBSubVisible->Checked()); });
    };
    // Cancel is handled on click, in addition to the button's modal result.
    BCancel->OnClick = [this](TObject*) { CancelNow(); };
}

TTeeGradientEditor::~TTeeGradientEditor() = default;

// Chart i shows direction i, so a chart's index in Directions->Charts() is the direction it stands
// for. Only the sample colours are updated later, never their directions.
void TTeeGradientEditor::BuildDirectionSamples() {
    for (int i = 0; i < DirectionCount; ++i) {
        auto* chart = new TGalleryChart(Directions);
        // Repainting stays off while each chart is set up, and is turned on once it is complete.
        chart->SetAutoRepaint(false);
        chart->SetParent(Directions);
        chart->SetHint(DirectionNames[i]);
        chart->SetShowHint(true);
        chart->Title()->Text()->Clear();
        chart->SetView3D(false);
        chart->SetAxisVisible(false);
        TChartBackWall* wall = chart->BackWall();
        wall->SetTransparent(false);
        wall->Gradient()->SetDirection(TGradientDirection(i));
        wall->Gradient()->SetVisible(true);
        chart->SetMarginLeft(16);
        chart->SetMarginTop(22);
        chart->SetMarginRight(16);
        chart->SetMarginBottom(22);
        chart->OnClick = [this, chart](TObject*) { Directions->SelectChart(chart); };
        chart->SetAutoRepaint(true);
        Directions->Charts().Add(chart);
    }
    Directions->LayoutCharts();
    Directions->OnChangeChart = [this](TObject*) {
        const int index = Directions->Charts().IndexOf(Directions->SelectedChart());
        // A programmatic selection made under LoadGuard is ignored here, which keeps
        // SelectDirectionSample from calling back into ChangeDirection. Choosing the current
        // direction again does nothing.
        if (!Loading() && FGradient && index >= 0 && index != FGradient->Direction())
            ChangeDirection(index);
    };
    ApplyFormHook(Directions);
}

// --- Loading.

void TTeeGradientEditor::SetSingleColor(bool value) {
    // With a single colour, the end colour and Swap are hidden. EnableControls then keeps the
    // colour controls usable even while the gradient is invisible.
    FSingleColor = value;
    BEnd->SetVisible(!value);
    BSwap->SetVisible(!value);
}

// An embedded editor gets its gradient directly, so DoShow loads it without a tag lookup. The
// bottom panel and its buttons are hidden, and the height shrinks by one button's height.
TTeeGradientEditor* TTeeGradientEditor::CreateEmbedded(TComponent* owner,
                                                       TCustomTeeGradient* gradient) {
    auto* editor = new TTeeGradientEditor(owner);
    editor->FGradient = gradient;
    editor->SetTagObject(gradient);
    editor->Panel1->Hide();
    editor->BOk->Hide();
    editor->BCancel->Hide();
    editor->SetHeight(editor->Height() - editor->BOk->Height());
    return editor;
}

void TTeeGradientEditor::LoadGradient(TCustomTeeGradient* gradient) {
    // The guard is held through all loading steps, so control setters such as the direction
    // combo's change do not write back into the gradient.
    auto loading = LoadGuard();
    FGradient = gradient;
    SetTagObject(gradient);
    // A null gradient leaves the controls as they were. The tag is still cleared first.
    if (!FGradient) return;
    // This snapshot is what PutBack restores on Cancel.
    FBackup->Assign(FGradient);
    // The colour buttons edit these named properties of the gradient directly.
    BStart->LinkToProperty(FGradient, "StartColor");
    BMid->LinkToProperty(FGradient, "MidColor");
    BEnd->LinkToProperty(FGradient, "EndColor");
    LoadControls();
    EnableControls();
    UpdatePreview();
    SelectDirectionSample();
}

void TTeeGradientEditor::LoadControls() {
    if (!FGradient) return;
    auto loading = LoadGuard();
    SBBalance->SetPosition(FGradient->Balance());
    ShowBalance();
    CBVisible->SetChecked(FGradient->Visible());
    CBDirection->SetItemIndex(FGradient->Direction());
    // No Middle is checked exactly when the middle colour is clNone.
    CBMid->SetChecked(FGradient->MidColor() == clNone);
    TrackBar1->SetPosition(FGradient->RadialX());
    TrackBar2->SetPosition(FGradient->RadialY());
    ShowRadial();
    UDAngle->ShowHeldValue(FGradient->Angle());
    // The sub-gradient is made only when the user changes it: loading must leave the gradient
    // as it was, and an unused sub-gradient would be stored with it.
    TSubGradient* sub = FGradient->SubGradientIfAny();
    BSubEdit->LinkGradient(sub);
    // Without a sub-gradient, the bar shows the transparency a new TSubGradient would have. No
    // sub-gradient is created for this.
    SBTransp->SetPosition(sub ? sub->Transparency() : TSubGradient().Transparency());
    CBSubVisible->SetChecked(sub && sub->Visible());
    for (TButtonColor* button : {BStart, BMid, BEnd}) button->Repaint();
    UpdatePreview();
}

// Example: an invisible gradient that is not single-colour disables direction, colours, swap and
// presets. It also disables the middle colour. The radial offsets depend only on the direction
// being gdRadial, whether or not the gradient is visible.
void TTeeGradientEditor::EnableControls() {
    const bool visible = FGradient && FGradient->Visible();
    const bool colours = FSingleColor || visible;
    for (TControl* c : {static_cast<TControl*>(CBDirection), static_cast<TControl*>(BStart),
                        static_cast<TControl*>(BEnd), static_cast<TControl*>(BSwap),
                        static_cast<TControl*>(Gallery)})
        c->SetEnabled(colours);
    const int direction = FGradient ? FGradient->Direction() : 0;
    // From Center, the corner directions and Radial never enable the middle colour unless the
    // editor is single-colour.
    const bool middle = FSingleColor || (visible && !HasNoMiddle(direction));
    CBMid->SetEnabled(middle);
    BMid->SetEnabled(middle);
    const bool radial = direction == gdRadial;
    for (TControl* c : {static_cast<TControl*>(TrackBar1), static_cast<TControl*>(TrackBar2),
                        static_cast<TControl*>(LRadialX), static_cast<TControl*>(LRadialY)})
        c->SetEnabled(radial);
}

void TTeeGradientEditor::UpdatePreview() {
    if (!FGradient) return;
    // The preview copies visibility, direction and the three colours.
    TTeeGradient* shown = FPreview->Gradient();
    shown->SetVisible(FGradient->Visible());
    shown->SetDirection(FGradient->Direction());
    shown->SetStartColor(FGradient->StartColor());
    shown->SetMidColor(FGradient->MidColor());
    shown->SetEndColor(FGradient->EndColor());
    TChartList& samples = Directions->Charts();
    for (int i = 0; i < samples.Count(); ++i) {
        // The samples take the colours only; each keeps its own direction.
        TTeeGradient* sample = samples[i]->BackWall()->Gradient();
        sample->SetStartColor(FGradient->StartColor());
        sample->SetMidColor(FGradient->MidColor());
        sample->SetEndColor(FGradient->EndColor());
    }
}

void TTeeGradientEditor::SelectDirectionSample() {
    // -1 stands for no gradient and, like an out-of-range direction, selects nothing.
    const int direction = FGradient ? FGradient->Direction() : -1;
    if (direction < 0 || direction >= Directions->Charts().Count()) return;
    // Guarded so the gallery's change handler does not treat this selection as the user's choice.
    auto loading = LoadGuard();
    Directions->SelectChart(Directions->Charts()[direction]);
}

void TTeeGradientEditor::ShowBalance() {
    LabelBalance->SetCaption(FormatFloat("##0.## %", SBBalance->Position()));
}

void TTeeGradientEditor::ShowRadial() {
    LRadialX->SetCaption(std::to_string(TrackBar1->Position()));
    LRadialY->SetCaption(std::to_string(TrackBar2->Position()));
}

// Called when the edited gradient is freed elsewhere. Clearing the pointer makes every handler
// that checks FGradient do nothing.
void TTeeGradientEditor::EditedFreed() {
    FGradient = nullptr;
    TEditorForm::EditedFreed();
}

void TTeeGradientEditor::DoShow() {
    // An embedded editor already holds its gradient; a dialog finds it in the tag set by
    // CreateGradientEditorDialog.
    LoadGradient(FGradient ? FGradient : dynamic_cast<TCustomTeeGradient*>(TagObject()));
    // Cleared after loading, so PutBack restores only what changes after this show.
    FModified = false;
    ApplyFormHook(this);
    TForm::DoShow();
}

// --- The user's changes.

void TTeeGradientEditor::ChangeDirection(int value) {
    // Reached from both the combo and the sample gallery. Values outside 0..9 are dropped.
    if (Loading() || !FGradient || value < 0 || value >= DirectionCount) return;
    FGradient->SetDirection(TGradientDirection(value));
    Changed();
    {
        // The combo's item is set under the guard so that its OnChange does not re-enter. The
        // preset selection is cleared for non-linear directions, since presets are kept only for
        // linear ones.
        auto loading = LoadGuard();
        CBDirection->SetItemIndex(value);
        if (!IsLinear(value)) Gallery->SetItemIndex(-1);
    }
    EnableControls();
    UpdatePreview();
    SelectDirectionSample();
}

void TTeeGradientEditor::PresetClick() {
    const int item = Gallery->ItemIndex();
    if (Loading() || !FGradient || item < 0) return;
    // The preset comes from the item's stored index, not from its place in the sorted list.
    const int index = ObjectIndex(Gallery->Items()->Objects(item));
    ApplyGradientPreset(*FGradient, GradientPresets()[size_t(index)]);
    // Cancel takes a preset back like any other change.
    Changed();
    // A preset can change every property, so all controls are reloaded from the gradient.
    LoadControls();
    EnableControls();
    UpdatePreview();
    SelectDirectionSample();
}

// Every change marks the gradient modified, the angle's and the sub-gradient's too: Cancel takes
// back whatever the user did, as the pen and brush dialogs do.
void TTeeGradientEditor::ChangeGradient(const std::function<void()>& change) {
    if (Loading() || !FGradient) return;
    change();
    Changed();
}

void TTeeGradientEditor::VisibleClick() {
    if (Loading() || !FGradient) return;
    FGradient->SetVisible(CBVisible->Checked());
    Changed();
    EnableControls();
    UpdatePreview();
}

// No loading check is made: this runs only from a button click after the button has already set
// its colour.
void TTeeGradientEditor::ColorClick(TButtonColor* button) {
    if (!FGradient) return;
    Changed();
    if (button == BMid) {
        auto loading = LoadGuard();
        // The middle button can set or clear the middle colour, so No Middle is resynced under the
        // guard.
        CBMid->SetChecked(FGradient->MidColor() == clNone);
    }
    UpdatePreview();
}

void TTeeGradientEditor::AngleChanged() {
    // An empty result, such as text that is not a number, leaves the angle unchanged. So does any
    // change made while the editor is not showing.
    const auto value = TypedUpDownNumber(*UDAngle);
    if (Loading() || !FGradient || !Showing() || !value) return;
    FGradient->SetAngle(*value);
    Changed();
}

void TTeeGradientEditor::SubEditClick() {
    if (!FGradient) return;
    // The change is recorded before editing. A sub-gradient made here is removed again by
    // PutBack's Assign.
    Changed();
    // A gradient without a sub-gradient gets one when the user first asks to edit it.
    if (!BSubEdit->Gradient()) {
        // Creates the sub-gradient and links the button. The second Click then finds a gradient
        // and opens its editor.
        SubGradient();
        BSubEdit->Click();
    }
}

void TTeeGradientEditor::CBMidClick() {
    if (Loading() || !FGradient) return;
    if (CBMid->Checked()) {
        FGradient->SetMidColor(clNone);
    } else {
        // When the gradient still has no middle colour after UseMidColor, white is used, so
        // unchecking always gives a visible middle.
        FGradient->UseMidColor();
        if (FGradient->MidColor() == clNone) FGradient->SetMidColor(clWhite);
    }
    Changed();
    BMid->Repaint();
    UpdatePreview();
}

void TTeeGradientEditor::SwapClick() {
    if (!FGradient) return;
    const TColor start = FGradient->StartColor();
    FGradient->SetStartColor(FGradient->EndColor());
    FGradient->SetEndColor(start);
    Changed();
    BStart->Repaint();
    BEnd->Repaint();
    UpdatePreview();
}

// Requires FGradient. The sub-gradient is created on first use, and the button is relinked only at
// that moment.
TSubGradient& TTeeGradientEditor::SubGradient() {
    if (!FGradient->SubGradientIfAny()) BSubEdit->LinkGradient(FGradient->SubGradient());
    return *FGradient->SubGradient();
}

void TTeeGradientEditor::PutBack() {
    if (FModified && FGradient) {
        // The gradient as it was loaded, with one change notice so that its owner repaints.
        TNotifyEvent notify = FGradient->OnChange;
        // Change notices are muted during Assign so that restoring many properties raises no
        // flurry of notices. One notice is sent afterwards.
        FGradient->OnChange = nullptr;
        FGradient->Assign(FBackup.get());
        FGradient->OnChange = notify;
        // A sub-gradient made meanwhile is gone again.
        BSubEdit->LinkGradient(FGradient->SubGradientIfAny());
        if (notify) notify(this);
    }
}

// --- Dialogs.

TTeeGradientEditor* CreateGradientEditorDialog(TControl* control, TCustomTeeGradient* gradient,
                                               bool singleColor, bool hideVisible) {
    // The tag is what DoShow loads when the dialog opens.
    auto* editor = CreateEditorDialog<TTeeGradientEditor>(control);
    editor->SetTagObject(gradient);
    editor->SetSingleColor(singleColor);
    if (hideVisible) editor->CBVisible->Hide();
    return editor;
}

bool ShowGradientEditor(TForm* form, TCustomTeeGradient* gradient, bool singleColor,
                        bool hideVisible) {
    // TOwnedForm frees the dialog when this function returns.
    TOwnedForm<TTeeGradientEditor> editor(
        CreateGradientEditorDialog(form, gradient, singleColor, hideVisible));
    return editor->ShowModal() == mrOk;
}

// --- TButtonGradient.

TButtonGradient::TButtonGradient(TComponent* owner) : TTeeButton(owner) {}

TButtonGradient::~TButtonGradient() = default;

void TButtonGradient::LinkGradient(TCustomTeeGradient* gradient) {
    LinkToProperty(gradient, "");
    Invalidate();
}

TCustomTeeGradient* TButtonGradient::Gradient() const {
    return dynamic_cast<TCustomTeeGradient*>(LinkedObject());
}

// Without a linked gradient, this is a plain button click. Otherwise the base click runs only
// after OK.
void TButtonGradient::Click() {
    if (!Gradient()) {
        TTeeButton::Click();
        return;
    }
    TOwnedForm<TTeeGradientEditor> editor(
        CreateGradientEditorDialog(this, Gradient(), HideEndColor, false));
    const bool accepted = editor->ShowModal() == mrOk;
    // The nested editor is freed before the repaint and the base click that follow it.
    editor.reset();
    if (!accepted) return;
    Repaint();
    TTeeButton::Click();
}

void TButtonGradient::DrawSymbol(TTeeCanvas3D& Canvas) {
    const TCustomTeeGradient* gradient = Gradient();
    // A disabled button or an unlinked one draws no symbol.
    if (!Enabled() || !gradient) return;
    const TRect r = SymbolRect();
    gradient->DrawInRect(Canvas, r);
    Canvas.Brush()->SetStyle(bsClear);
    TPen* pen = Canvas.Pen();
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    // The frame is black for a visible gradient and grey for a hidden one.
    pen->SetColor(gradient->Visible() ? clBlack : RGB(128, 128, 128));
    Canvas.DrawRectangleFromRect(r);
}
