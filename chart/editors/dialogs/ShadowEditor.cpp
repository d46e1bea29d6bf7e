/*
 * Builds the shadow editor, binds its boxes, edits and blur bar to the shadow, and handles the
 * colour button and luminance bar by hand. FShadow is set by LoadShadow, called either from DoShow
 * with the tagged object or by whoever embeds the editor. The luminance bar works from FHue, FLum
 * and FSat, which ReadColor takes from the shadow's colour, so moving the bar rewrites the colour
 * with the same hue and saturation.
 */
#include "chart/editors/dialogs/ShadowEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

namespace {

// Bars are 25 pixels high with no ticks drawn.
TTrackBar* MakeTrackBar(TWinControl* parent, int left, int top, int width, int min, int max) {
    TTrackBar* bar = MakeControl<TTrackBar>(parent, left, top, width, 25);
    bar->SetMin(min);
    bar->SetMax(max);
    bar->SetTickStyle(tsNone);
    return bar;
}

}  // namespace

TTeeShadowEditor::TTeeShadowEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetCaption("Shadow editor");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 250, 205);
    BuildControls();
    BindProperties();
    // After the colour dialog, hue, luminance and saturation are re-read, so later moves of the
    // bar keep the newly chosen hue.
    BShadowColor->OnClick = [this](TObject*) {
        if (FShadow) ReadColor();
    };
    // The bar moves the colour's lightness, keeping its hue and saturation.
    TBColor->OnChange = [this](TObject*) {
        if (Loading() || !FShadow) return;
        FShadow->SetColor(HueLumSatToColor(FHue, TBColor->Position(), FSat));
        BShadowColor->Repaint();
    };
    // OK also carries mrOk, so closing through it ends a modal dialog with that result.
    BOK->OnClick = [this](TObject*) { Close(); };
    DoCreate();
}

// Laid out to fit the smallest sheet it is embedded in: four rows of at most 240 pixels.
void TTeeShadowEditor::BuildControls() {
    CBVisible = MakeCheckBox(this, 8, 4, 90, "&Visible");
    LTransp = MakeLabel(this, 110, 6, "&Transparency:");
    // Transparency runs from 0 to 100, while sizes run from -1000 to 1000, so a shadow may fall to
    // the left or above.
    TUpDownEdit transp = MakeUpDownEdit(this, 190, 2, 45, 0, 100);
    EShadowTransp = transp.Edit;
    UDShadowTransp = transp.UpDown;
    GroupBox1 = MakeControl<TGroupBox>(this, 8, 26, 232, 48);
    GroupBox1->SetCaption("Size:");
    MakeLabel(GroupBox1, 8, 20, "&Horiz:");
    TUpDownEdit horiz = MakeUpDownEdit(GroupBox1, 46, 16, 50, -1000, 1000);
    Edit1 = horiz.Edit;
    UDShadowSize = horiz.UpDown;
    MakeLabel(GroupBox1, 120, 20, "V&ert:");
    TUpDownEdit vert = MakeUpDownEdit(GroupBox1, 156, 16, 50, -1000, 1000);
    EVertSize = vert.Edit;
    UDShaVert = vert.UpDown;
    BShadowColor = MakeControl<TButtonColor>(this, 8, 77, 100, 25);
    BShadowColor->SetCaption("&Color...");
    // The bar spans the 0 to 240 luminance scale that ReadColor fills, stepping by 5 with the
    // arrows and by 20 a page.
    TBColor = MakeTrackBar(this, 112, 77, 128, 0, 240);
    TBColor->SetLineSize(5);
    TBColor->SetPageSize(20);
    CBSmooth = MakeCheckBox(this, 8, 107, 66, "&Smooth");
    CBSmooth->SetChecked(true);
    MakeLabel(this, 76, 109, "&Blur:");
    // Blur is allowed from -75 to 75.
    TBBlur = MakeTrackBar(this, 104, 104, 84, -75, 75);
    TBBlur->SetPageSize(10);
    CBClip = MakeCheckBox(this, 192, 107, 48, "Cl&ip");
    BOK = MakePushButton(this, 165, 140, 75, "OK");
    BOK->SetDefault(true);
    BOK->SetModalResult(mrOk);
}

void TTeeShadowEditor::BindProperties() {
    using S = TTeeShadow;
    auto shadow = [this] { return FShadow; };
    // The callbacks run after a change, so the sizes, blur and clip follow the boxes as the user
    // toggles them.
    BindCheckBox(*this, CBVisible, shadow, &S::Visible, &S::SetVisible, [this] { EnableSizes(); });
    BindUpDownEdit(*this, {Edit1, UDShadowSize}, shadow, &S::HorizSize, &S::SetHorizSize);
    BindUpDownEdit(*this, {EVertSize, UDShaVert}, shadow, &S::VertSize, &S::SetVertSize);
    BindUpDownEdit(*this, {EShadowTransp, UDShadowTransp}, shadow, &S::Transparency,
                   &S::SetTransparency);
    BindCheckBox(*this, CBSmooth, shadow, &S::Smooth, &S::SetSmooth, [this] { EnableSmoothing(); });
    BindTrackBar(*this, TBBlur, shadow, &S::SmoothBlur, &S::SetSmoothBlur);
    BindCheckBox(*this, CBClip, shadow, &S::Clip, &S::SetClip);
}

TTeeShadowEditor::~TTeeShadowEditor() = default;

// This reads the box rather than the shadow, so it gives the same answer during a load, once
// LoadBindings has set the box.
void TTeeShadowEditor::EnableSizes() {
    const bool visible = CBVisible->Checked();
    for (TControl* c : {static_cast<TControl*>(Edit1), static_cast<TControl*>(UDShadowSize),
                        static_cast<TControl*>(EVertSize), static_cast<TControl*>(UDShaVert)})
        c->SetEnabled(visible);
}

void TTeeShadowEditor::EnableSmoothing() {
    const bool smooth = CBSmooth->Checked();
    TBBlur->SetEnabled(smooth);
    CBClip->SetEnabled(smooth);
}

void TTeeShadowEditor::ReadColor() {
    // For example, a grey with red 128 gives (128 * 480 + 255) / 510 = 61695 / 510 = 120, the
    // nearest step to 128 * 240 / 255 = 120.47.
    ColorToHueLumSat(FShadow->Color(), FHue, FLum, FSat);
    // A grey takes the bar position whose own grey it is (the nearest, halves up): the general
    // conversion rounds the luminance of a grey up by half a step, so a position written and
    // read again would creep up by one.
    if (FSat == 0) FLum = (GetRValue(ColorToRGB(FShadow->Color())) * 480 + 255) / 510;
}

void TTeeShadowEditor::LoadShadow(TTeeShadow* shadow) {
    FShadow = shadow;
    // A null shadow leaves every control as it was.
    if (!FShadow) return;
    // Loading writes nothing back: a size beyond the edits' range stays as it is.
    auto loading = LoadGuard();
    LoadBindings();
    EnableSizes();
    ReadColor();
    TBColor->SetPosition(FLum);
    EnableSmoothing();
    // The colour button is linked last, after the bar has its position from the same colour.
    BShadowColor->LinkToProperty(FShadow, "Color");
}

void TTeeShadowEditor::EditedFreed() {
    FShadow = nullptr;
    TEditorForm::EditedFreed();
}

void TTeeShadowEditor::DoShow() {
    // A tag that is not a shadow loads null, which clears FShadow.
    if (TObject* tagged = TagObject()) LoadShadow(dynamic_cast<TTeeShadow*>(tagged));
    ApplyFormHook(this);
    TForm::DoShow();
    // Loading is declared done only after the base show, so nothing the first show sets off writes
    // to the shadow.
    LoadingDone();
}

void ShowShadowEditor(TForm* form, TTeeShadow* shadow) {
    TOwnedForm<TTeeShadowEditor> editor(CreateEditorDialog<TTeeShadowEditor>(form));
    editor->SetTagObject(shadow);
    editor->BOK->Show();
    editor->ShowModal();
}

// The OK button is hidden because a page has no dialog to close.
TTeeShadowEditor* EmbedShadowEditor(TTabSheet* sheet) {
    TTeeShadowEditor* editor = new TTeeShadowEditor(nullptr);
    editor->BOK->Hide();
    EmbedEditorForm(*editor, *sheet);
    return editor;
}
