/*
 * Builds and runs the picture editor: the controls are laid out in three columns, the style radio
 * group and position edits are bound to the back image, and UpdateControls keeps enabling, size
 * labels, preview and the browse caption in step with the picture. LoadImageSettings takes the
 * picture and loads the bindings under a load guard, so handlers that check Loading() write
 * nothing back, and DoShow repeats that load each time the form shows. The editor is either
 * embedded in a sheet by CreateBackImageEditorPage or run modally by ShowPictureDialog with its OK
 * panel shown.
 */
#include "chart/editors/dialogs/BackImageEditor.h"

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TBackImageEditor::TBackImageEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 250, 136);
    BuildControls();
    BindProperties();
    // The caption tells the user whether this click browses or clears; afterwards UpdateControls
    // refreshes the preview, labels and that caption.
    BBrowse->OnClick = [this](TObject*) {
        if (!FPicture) return;
        ChooseOrClearPicture(this, *FPicture);
        UpdateControls();
    };
    CBTransp->OnClick = [this](TObject*) {
        // Returns early while loading, so setting Checked from LoadImageSettings or UpdateControls
        // never writes back to the graphic; without a graphic there is nothing to make
        // transparent.
        if (Loading() || !FPicture || !FPicture->Graphic() || !CBTransp->Enabled()) return;
        FPicture->Graphic()->SetTransparent(CBTransp->Checked());
    };
    Button1->OnClick = [this](TObject*) {
        // Only an accepted filters dialog refreshes the preview; a cancelled one leaves the
        // controls as they were.
        if (!FPicture || !ShowPictureFiltersEditor(this, FPicture)) return;
        FPicture->NotifyChanged();
        UpdateControls();
    };
    DoCreate();
}

TBackImageEditor::~TBackImageEditor() = default;

void TBackImageEditor::BuildControls() {
    // Three columns of at most 240 pixels and 130 high, so that it fits the small sheets it is
    // embedded in.
    Image1 = MakeControl<TImage>(this, 8, 4, 64, 64);
    Image1->SetStretch(true);
    LabelSize = MakeLabel(this, 8, 72, "");
    LabelExt = MakeLabel(this, 8, 88, "");
    BBrowse = MakePushButton(this, 8, 104, 70, "B&rowse...");
    RGBitmap = MakeControl<TRadioGroup>(this, 84, 0, 76, 100);
    RGBitmap->SetCaption("St&yle");
    for (const char* item : {"Stretch", "Tile", "Center", "C&ustom"}) RGBitmap->Items()->Add(item);
    Button1 = MakePushButton(this, 84, 104, 76, "&Filters...");
    GBPosition = MakeControl<TGroupBox>(this, 166, 0, 74, 100);
    GBPosition->SetCaption("Position:");
    MakeLabel(GBPosition, 6, 18, "&Left:");
    TUpDownEdit left = MakeUpDownEdit(GBPosition, 6, 32, 45, 0, 100);
    ELeft = left.Edit;
    UDLeft = left.UpDown;
    MakeLabel(GBPosition, 6, 58, "T&op:");
    TUpDownEdit top = MakeUpDownEdit(GBPosition, 6, 72, 45, 0, 100);
    ETop = top.Edit;
    UDTop = top.UpDown;
    CBTransp = MakeCheckBox(this, 166, 107, 80, "&Transparent");
    // Hidden by default; only ShowPictureDialog shows it, and then the form grows by the panel's
    // height.
    PanelButtons = MakeControl<TPanel>(this, 0, 0, 250, 34);
    PanelButtons->SetAlign(alBottom);
    PanelButtons->SetBevelOuter(bvNone);
    PanelButtons->Hide();
    BOk = MakePushButton(PanelButtons, 84, 4, 75, "OK");
    BOk->SetDefault(true);
    BOk->SetModalResult(mrOk);
    BCancel = MakePushButton(PanelButtons, 166, 4, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);
}

void TBackImageEditor::BindProperties() {
    // Only a back image has a mode and a position: a plain picture fills what it is drawn in.
    using B = TBackImage;
    // Yields null when the edited picture is a plain TTeePicture and not a back image.
    auto image = [this] { return dynamic_cast<B*>(FPicture); };
    BindRadioGroup(*this, RGBitmap, image, &B::Mode, [this](B& backImage, int mode) {
        // The radio index is cast straight to TTeeBackImageMode, so the items Stretch, Tile,
        // Center, Custom must stay in the enum's order; UpdateControls then enables the position
        // edits only for Custom.
        backImage.SetMode(TTeeBackImageMode(mode));
        UpdateControls();
    });
    // The position writes only once the editor shows: building it gives the edits their texts.
    const TNumberEditRule shown{.OnlyWhileShowing = true};
    BindUpDownEdit(*this, {ELeft, UDLeft}, image, &B::Left, &B::SetLeft, shown);
    BindUpDownEdit(*this, {ETop, UDTop}, image, &B::Top, &B::SetTop, shown);
}

void TBackImageEditor::LoadImageSettings(TTeePicture* picture) {
    FPicture = picture;
    if (!FPicture) return;
    // The guard lasts through UpdateControls and the check box settings below, so CBTransp's
    // OnClick returns early.
    auto loading = LoadGuard();
    LoadBindings();
    UpdateControls();
    const TGraphic* graphic = FPicture->Graphic();
    CBTransp->SetEnabled(graphic != nullptr);
    CBTransp->SetChecked(graphic && graphic->Transparent());
}

void TBackImageEditor::UpdateControls() {
    auto loading = LoadGuard();
    // Dereferences FPicture unchecked: every caller reaches this only with a picture set.
    TGraphic* graphic = FPicture->Graphic();
    RGBitmap->SetEnabled(graphic != nullptr);
    // While the check box shows, it is enabled exactly when the style group is, that is, only with
    // a graphic.
    if (CBTransp->Visible()) {
        CBTransp->SetEnabled(RGBitmap->Enabled());
        CBTransp->SetChecked(graphic && graphic->Transparent());
    }
    if (auto* image = dynamic_cast<TBackImage*>(FPicture)) {
        const bool custom = image->Mode() == pbmCustom;
        for (TControl* c : {static_cast<TControl*>(ELeft), static_cast<TControl*>(UDLeft),
                            static_cast<TControl*>(ETop), static_cast<TControl*>(UDTop)})
            c->SetEnabled(custom);
    } else {
        // A plain picture has no mode or position; nothing in this method shows these again.
        RGBitmap->Hide();
        GBPosition->Hide();
    }
    LabelSize->SetVisible(RGBitmap->Enabled());
    LabelExt->SetVisible(RGBitmap->Enabled());
    if (graphic) {
        LabelSize->SetCaption(IntToStr(graphic->Width()) + "x" + IntToStr(graphic->Height()));
        LabelExt->SetCaption(GraphicExtension(&graphic->ClassType()));
    }
    // The preview shows the picture as filtered, not its raw graphic.
    Image1->Picture()->SetGraphic(graphic ? FPicture->FilteredGraphic() : nullptr);
    BBrowse->SetCaption(graphic ? "Clea&r" : "B&rowse...");
}

void TBackImageEditor::EditedFreed() {
    // Forgotten so that later shows and handlers, which all test FPicture, leave the freed picture
    // alone.
    FPicture = nullptr;
    TEditorForm::EditedFreed();
}

void TBackImageEditor::DoShow() {
    // Reloads on every show so the controls match the picture as it is now.
    if (FPicture) LoadImageSettings(FPicture);
    ApplyFormHook(this);
    TForm::DoShow();
}

TBackImageEditor* CreateBackImageEditorPage(TWinControl* sheet) {
    // Made without an owner: the caller frees it.
    TBackImageEditor* editor = new TBackImageEditor(nullptr);
    EmbedEditorForm(*editor, *sheet);
    return editor;
}

void ShowPictureDialog(TControl* control, TTeePicture* picture) {
    TOwnedForm<TBackImageEditor> editor(CreateEditorDialog<TBackImageEditor>(control));
    editor->RGBitmap->Hide();
    editor->GBPosition->Hide();
    // Changes are made in place: there is nothing for a Cancel to undo.
    editor->BCancel->Hide();
    editor->PanelButtons->Show();
    // The bottom-aligned panel takes its 34 pixels from below, so the form grows by as much to
    // keep the columns' room.
    editor->SetHeight(editor->Height() + editor->PanelButtons->Height());
    editor->LoadImageSettings(picture);
    editor->ShowModal();
}
