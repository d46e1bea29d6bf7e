/*
 * Builds the chart font editor as a form of pages, binds its controls to the font it is given, and
 * writes each change straight into that font. LoadFont points the editor at a font and reloads the
 * controls under a load guard, so their change handlers do not write back. The shadow, gradient
 * and picture pages build their sub-editors on their first visit and are reloaded with each later
 * font. FFontChanges counts font swaps and losses, so the platform font dialog applies its result
 * only to the font it was opened on. As a dialog, DoShow keeps a backup that PutBack copies back.
 */
#include "chart/editors/dialogs/FontEditor.h"

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UpDown.h"

// Defined here and empty unless some unit assigns it; BuildControls calls it on the sorted list,
// so any names it adds land in sorted order.
std::function<void(TStrings& names)> FontListHook;

TTeeFontEditor::TTeeFontEditor(TComponent* owner) : TEditorForm(owner) {
    SetCaption("TeeFont Editor");
    SetBounds(0, 0, 330, 230);
    BuildControls();
    BindProperties();
    // The shadow, gradient and picture pages build their editors when first visited.
    PageControl1->OnChange = [this](TObject*) { PageChanged(); };
    CBName->OnChange = [this](TObject*) {
        // Skips while controls are being loaded, with no font, and with no list item chosen
        // (ItemIndex -1), so loading a name missing from the list never writes to the font.
        if (!Loading() && FFont && CBName->ItemIndex() >= 0) FFont->SetName(CBName->Text());
    };
    Button3->OnClick = [this](TObject*) { EditWithFontDialog(); };
    Button2->OnClick = [this](TObject*) { CancelNow(); };
    DoCreate();
}

void TTeeFontEditor::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabFont = MakeTabSheet(this, PageControl1, "Font");
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabShadow = MakeTabSheet(this, PageControl1, "Shadow");
    TabGradient = MakeTabSheet(this, PageControl1, "Gradient");
    TabPicture = MakeTabSheet(this, PageControl1, "Picture");

    // The font page keeps within 240 by 120 pixels, the smallest sheet it is embedded in.
    MakeLabel(TabFont, 8, 6, "&Name:");
    // The width and the rest of this page's layout keep to the 240 by 120 limit above.
    CBName = MakeComboBox(TabFont, 8, 22, 150, {});
    CBName->SetStyle(csDropDownList);
    CBName->SetDropDownCount(15);
    // Sorted list: screen fonts and hook names are merged alphabetically before the combo takes
    // them in one Assign.
    TStringList names;
    names.SetSorted(true);
    for (const std::string& name : Screen()->Fonts()) names.Add(name);
    if (FontListHook) FontListHook(names);
    CBName->Items()->Assign(names);
    MakeLabel(TabFont, 166, 6, "&Size:");
    TUpDownEdit size = MakeUpDownEdit(TabFont, 166, 22, 45, 1, 1500);
    ESize = size.Edit;
    UDSize = size.UpDown;
    GBStyle = MakeControl<TGroupBox>(TabFont, 8, 50, 150, 70);
    GBStyle->SetCaption("Style:");
    CBBold = MakeCheckBox(GBStyle, 6, 20, 70, "&Bold");
    CBItalic = MakeCheckBox(GBStyle, 78, 20, 68, "&Italic");
    CBUnder = MakeCheckBox(GBStyle, 6, 44, 70, "&Underline");
    CBStrike = MakeCheckBox(GBStyle, 78, 44, 68, "Strikeout");
    BColor = MakeControl<TButtonColor>(TabFont, 166, 56, 76, 25);
    BColor->SetCaption("&Color...");
    Button3 = MakePushButton(TabFont, 166, 88, 76, "&Edit...");

    MakeLabel(TabOptions, 8, 12, "&Inter-char spacing:");
    TUpDownEdit inter = MakeUpDownEdit(TabOptions, 130, 8, 45, -100, 100);
    EInter = inter.Edit;
    UDInter = inter.UpDown;
    BOutline = MakeControl<TButtonPen>(TabOptions, 8, 42, 100, 25);
    BOutline->SetCaption("&Outline...");
    CBOutGrad = MakeCheckBox(TabOptions, 8, 76, 150, "O&utline gradient");

    // Hidden while embedded; ShowFontEditor shows it and grows the form by its height, and DoShow
    // takes its visibility to mean the editor is a dialog.
    PanelButtons = MakeControl<TPanel>(this, 0, 0, 330, 34);
    PanelButtons->SetAlign(alBottom);
    PanelButtons->SetBevelOuter(bvNone);
    PanelButtons->Hide();
    Button1 = MakePushButton(PanelButtons, 160, 4, 75, "OK");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button2 = MakePushButton(PanelButtons, 245, 4, 75, "Cancel");
    Button2->SetCancel(true);
    Button2->SetModalResult(mrCancel);
}

void TTeeFontEditor::BindProperties() {
    using F = TTeeFont;
    auto font = [this] { return FFont; };
    // The edits write only once the editor shows: building it gives them their first texts.
    BindUpDownEdit(*this, {ESize, UDSize}, font, &F::Size, &F::SetSize,
                   {.Typed = TTypedNumber::Positive, .OnlyWhileShowing = true});
    BindStyleBox(CBBold, fsBold);
    BindStyleBox(CBItalic, fsItalic);
    BindStyleBox(CBUnder, fsUnderline);
    BindStyleBox(CBStrike, fsStrikeOut);
    BindUpDownEdit(*this, {EInter, UDInter}, font, &F::InterCharSize, &F::SetInterCharSize,
                   {.OnlyWhileShowing = true});
    // Reading the outline makes no gradient; writing it does.
    BindCheckBox(
        *this, CBOutGrad, font,
        [](const F& f) { return f.GradientIfAny() && f.GradientIfAny()->Outline(); },
        [](F& f, bool outline) { f.Gradient()->SetOutline(outline); });
}

// The style arrives as an int and is cast back to TFontStyle, so any value passed must be a
// TFontStyle member.
void TTeeFontEditor::BindStyleBox(TCheckBox* box, int fontStyle) {
    const TFontStyle style = TFontStyle(fontStyle);
    BindCheckBox(
        *this, box, [this] { return FFont; },
        [style](const TTeeFont& f) { return f.Style().Contains(style); },
        [style](TTeeFont& f, bool on) {
            // Reads the whole style set, changes one member and writes the set back, so the other
            // styles stay: {fsBold} with Italic ticked becomes {fsBold, fsItalic}.
            TFontStyles styles = f.Style();
            if (on)
                styles.Include(style);
            else
                styles.Exclude(style);
            f.SetStyle(styles);
        });
}

void TTeeFontEditor::EditWithFontDialog() {
    if (!FFont) return;
    // The dialog works on a copy: while it shows, the program may free the font with what holds
    // it, and the host then gives this editor another font or frees it. What was chosen goes to
    // the font asked about only, while this editor still edits it.
    TFont choice;
    choice.Assign(FFont);
    // Taken before the dialog; any LoadFont with another font or an EditedFreed while it shows
    // raises the count.
    const unsigned asked = FFontChanges;
    TTeeFontEditor* self = this;
    const bool chosen =
        WhileWatched(self, [&choice] { return DialogService().ExecuteFontDialog(choice); });
    // Each check must pass: the editor still exists, the dialog was accepted, a font is loaded,
    // and the count is unchanged. Opened on font A at count 3, a host that loads font B makes it
    // 4, and the choice is dropped.
    if (!self || !chosen || !FFont || FFontChanges != asked) return;
    FFont->Assign(&choice);
    // The colour button is linked to the font's Color property, which Assign just changed under
    // it.
    BColor->Repaint();
    LoadFace();
}

TTeeFontEditor::~TTeeFontEditor() = default;

void TTeeFontEditor::PageChanged() {
    TTabSheet* page = PageControl1->ActivePage();
    // The shadow and picture pages can be built with no font and load one later. The gradient page
    // is built only once a font exists, because CreateEmbedded takes the font's gradient. Visited
    // without a font, it stays empty until a later visit.
    if (page == TabShadow && !FShadowEditor) {
        FShadowEditor.reset(EmbedShadowEditor(TabShadow));
        if (FFont) FShadowEditor->LoadShadow(FFont->Shadow());
    } else if (page == TabGradient && !FGradientEditor && FFont) {
        FGradientEditor = TTeeGradientEditor::CreateEmbedded(this, FFont->Gradient());
        EmbedEditorForm(*FGradientEditor, *TabGradient);
    } else if (page == TabPicture && !FPictureEditor) {
        // A font's picture fills the letters: it has no placement of its own.
        FPictureEditor.reset(CreateBackImageEditorPage(TabPicture));
        FPictureEditor->RGBitmap->Hide();
        FPictureEditor->GBPosition->Hide();
        if (FFont) FPictureEditor->LoadImageSettings(FFont->Picture());
    }
}

// Dereferences FFont, so callers must have a font loaded. The guard stops the name combo's handler
// from writing the name back.
void TTeeFontEditor::LoadFace() {
    auto loading = LoadGuard();
    LoadBindings();
    // A name missing from the list gives IndexOf -1, which leaves no item selected.
    CBName->SetItemIndex(CBName->Items()->IndexOf(FFont->Name()));
}

void TTeeFontEditor::LoadFont(TTeeFont* font) {
    // Reloading the same font, as PutBack does, leaves the count alone, so a font dialog still
    // open on it keeps its result.
    if (font != FFont) ++FFontChanges;
    FFont = font;
    // With no font, the controls keep showing the previous font's values.
    if (!FFont) return;
    auto loading = LoadGuard();
    BColor->LinkToProperty(FFont, "Color");
    LoadFace();
    BOutline->LinkPen(FFont->OutLine());
    // Sub-editors not built yet load the font when PageChanged builds them.
    if (FShadowEditor) FShadowEditor->LoadShadow(FFont->Shadow());
    if (FGradientEditor) FGradientEditor->LoadGradient(FFont->Gradient());
    if (FPictureEditor) FPictureEditor->LoadImageSettings(FFont->Picture());
}

void TTeeFontEditor::EditedFreed() {
    ++FFontChanges;
    FFont = nullptr;
    // Freed with the font; PageChanged tests these pointers, so the next visit to their pages
    // builds them anew.
    FShadowEditor.reset();
    FPictureEditor.reset();
    TEditorForm::EditedFreed();
}

void TTeeFontEditor::DoShow() {
    // Only the dialog, with its buttons, can be cancelled: it keeps the font it was shown with.
    if (PanelButtons->Visible() && FFont && !FBackup) {
        FBackup = std::make_unique<TTeeFont>();
        FBackup->Assign(FFont);
    }
    TForm::DoShow();
}

void TTeeFontEditor::PutBack() {
    if (FBackup && FFont) {
        // Copies every part of the kept font back into the same object, so holders of the pointer
        // see the restored values.
        FFont->Assign(FBackup.get());
        // Putting the font back may have freed the shadow or gradient the pages were showing:
        // they load the font's own again.
        LoadFont(FFont);
    }
}

TTeeFontEditor* EmbedFontEditor(TTabSheet* sheet) {
    // No owner: the caller frees it.
    TTeeFontEditor* editor = new TTeeFontEditor(nullptr);
    editor->SetAlign(alClient);
    EmbedEditorForm(*editor, *sheet);
    return editor;
}

bool ShowFontEditor(TForm* form, TTeeFont* font) {
    TTeeFontEditor* editor = new TTeeFontEditor(form);
    bool accepted = false;
    try {
        editor->SetBorderStyle(bsDialog);
        CenterEditorForm(*editor);
        editor->LoadFont(font);
        editor->PanelButtons->Show();
        // The form was sized without the hidden panel, so it grows by the panel's height: 230 plus
        // 34 gives 264.
        editor->SetHeight(editor->Height() + editor->PanelButtons->Height());
        ApplyFormHook(editor);
        // DoShow runs inside ShowModal with the panel already visible, so the backup is taken
        // here, after LoadFont set the font.
        accepted = editor->ShowModal() == mrOk;
    } catch (...) {
        // Freed on both paths; an exception is passed on after the form goes.
        TObject::Free(editor);
        throw;
    }
    TObject::Free(editor);
    return accepted;
}
