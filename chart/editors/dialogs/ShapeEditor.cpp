/*
 * Builds the shape editor as a page control. Format and Border are built with the form, while
 * Text, Gradient, Shadow and Picture receive an embedded editor the first time each page is
 * opened. LoadShape loads the bound controls plus whichever embedded editors exist, and
 * EditedFreed drops them all with the shape. The shape editor is used in three ways: on an
 * optional sheet through CreateForShape, with its pages moved into a host's page control through
 * EmbedShapeEditorPages, or as a modal dialog with an added OK panel through ShowShapeEditor.
 */
#include "chart/editors/dialogs/ShapeEditor.h"

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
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
#include "chart/foundation/TeeShape.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UpDown.h"

TFormTeeShape::TFormTeeShape(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 330, 190);
    BuildControls();
    BindProperties();
    // The brush dialog is shown for Button6 and edits the shape's brush in place.
    Button6->OnClick = [this](TObject*) {
        if (FShape) ShowBrushDialog(Button6, FShape->Brush());
    };
    PC1->OnChange = [this](TObject* sender) { PC1Change(sender); };
    CenterEditorForm(*this);
    DoCreate();
}

void TFormTeeShape::BuildControls() {
    PC1 = MakeControl<TPageControl>(this);
    PC1->SetAlign(alClient);
    TabFormat = MakeTabSheet(this, PC1, "Format");
    TabBorder = MakeTabSheet(this, PC1, "Border");
    TabText = MakeTabSheet(this, PC1, "Text");
    TabGradient = MakeTabSheet(this, PC1, "Gradient");
    TabShadow = MakeTabSheet(this, PC1, "Shadow");
    TabImage = MakeTabSheet(this, PC1, "Picture");

    BBackColor = MakeControl<TButtonColor>(TabFormat, 8, 8, 100, 25);
    BBackColor->SetCaption("&Color...");
    Button6 = MakePushButton(TabFormat, 8, 40, 100, "&Pattern...");
    CBTransparent = MakeCheckBox(TabFormat, 130, 12, 120, "&Transparent");
    MakeLabel(TabFormat, 130, 44, "&Transparency:");
    // Transparency runs from 0 to 100, bevel size from 1 to 100 and round size from 0 to 500.
    TUpDownEdit transparency = MakeUpDownEdit(TabFormat, 220, 40, 40, 0, 100);
    EShadowTransp = transparency.Edit;
    UDShadowTransp = transparency.UpDown;

    MakeLabel(TabBorder, 8, 12, "&Bevel:");
    CBBevel = MakeComboBox(TabBorder, 60, 8, 90, {"None", "Lowered", "Raised"});
    MakeLabel(TabBorder, 165, 12, "Siz&e:");
    TUpDownEdit bevel = MakeUpDownEdit(TabBorder, 200, 8, 40, 1, 100);
    EBevWidth = bevel.Edit;
    UDBevW = bevel.UpDown;
    CBRound = MakeCheckBox(TabBorder, 8, 44, 120, "&Round Frame");
    MakeLabel(TabBorder, 165, 46, "Siz&e:");
    TUpDownEdit round = MakeUpDownEdit(TabBorder, 200, 42, 40, 0, 500);
    ERoundSize = round.Edit;
    UDRoundSize = round.UpDown;
    Button4 = MakeControl<TButtonPen>(TabBorder, 8, 76, 100, 25);
    Button4->SetCaption("&Frame...");
}

void TFormTeeShape::BindProperties() {
    using S = TTeeCustomShape;
    auto shape = [this] { return FShape; };
    BindCheckBox(*this, CBTransparent, shape, &S::Transparent, &S::SetTransparent);
    BindUpDownEdit(*this, {EShadowTransp, UDShadowTransp}, shape, &S::Transparency,
                   &S::SetTransparency);
    // The bevel's size serves a bevel, the round size a round frame.
    BindComboBox(*this, CBBevel, shape, &S::Bevel, &S::SetBevel, [this] { EnableSizes(); });
    BindUpDownEdit(*this, {EBevWidth, UDBevW}, shape, &S::BevelWidth, &S::SetBevelWidth);
    // Checked means a round rectangle. Unchecking always writes fosRectangle, whatever style the
    // shape held before.
    BindCheckBox(
        *this, CBRound, shape, [](const S& s) { return s.ShapeStyle() == fosRoundRectangle; },
        [](S& s, bool round) { s.SetShapeStyle(round ? fosRoundRectangle : fosRectangle); },
        [this] { EnableSizes(); });
    BindUpDownEdit(*this, {ERoundSize, UDRoundSize}, shape, &S::RoundSize, &S::SetRoundSize);
}

TFormTeeShape::~TFormTeeShape() = default;

// Only the shape is stored here; the controls are loaded by DoShow or by the caller through
// LoadShape. Given a sheet, the form fills it without a border and is shown there at once.
TFormTeeShape* TFormTeeShape::CreateForShape(TComponent* owner, TTeeCustomShape* shape,
                                             TTabSheet* sheet) {
    TFormTeeShape* editor = new TFormTeeShape(owner);
    editor->FShape = shape;
    if (sheet) {
        editor->SetBorderStyle(bsNone);
        editor->SetParent(sheet);
        ApplyFormHook(editor);
        editor->SetAlign(alClient);
        editor->Show();
    }
    return editor;
}

void TFormTeeShape::EnableSizes() {
    // Index 0 is None, so only Lowered or Raised enable the bevel size; no selection (-1) disables
    // it too.
    const bool bevel = CBBevel->ItemIndex() > 0;
    EBevWidth->SetEnabled(bevel);
    UDBevW->SetEnabled(bevel);
    ERoundSize->SetEnabled(CBRound->Checked());
    UDRoundSize->SetEnabled(CBRound->Checked());
}

void TFormTeeShape::LoadShape(TTeeCustomShape* shape) {
    FShape = shape;
    if (!FShape) return;
    // The constructor's quiet ends with the first load.
    {
        auto loading = LoadGuard();
        LoadBindings();
        // Editors for pages not yet opened are skipped; PC1Change loads each one when it builds
        // it.
        if (FGradientEditor) FGradientEditor->LoadGradient(FShape->Gradient());
        if (FFontEditor) FFontEditor->LoadFont(FShape->Font());
        if (FShadowEditor) FShadowEditor->LoadShadow(FShape->Shadow());
        Button4->LinkPen(FShape->Pen());
        if (FImageEditor) FImageEditor->LoadImageSettings(FShape->Picture());
        BBackColor->LinkToProperty(FShape, "Color");
        EnableSizes();
    }
    LoadingDone();
}

void TFormTeeShape::PC1Change(TObject* sender) {
    auto* pages = dynamic_cast<TPageControl*>(sender);
    TTabSheet* page = pages ? pages->ActivePage() : nullptr;
    // A page that already holds controls was built before, so each embedded editor is made only
    // once.
    if (!page || page->ControlCount() > 0) return;
    if (page == TabText) {
        FFontEditor.reset(EmbedFontEditor(TabText));
        FFontEditor->LoadFont(FShape ? FShape->Font() : nullptr);
    } else if (page == TabGradient) {
        // The gradient editor is created only for an existing shape. The other editors are built
        // even without one and load null.
        if (!FShape) return;
        FGradientEditor.reset(TTeeGradientEditor::CreateEmbedded(nullptr, FShape->Gradient()));
        EmbedEditorForm(*FGradientEditor, *TabGradient);
    } else if (page == TabShadow) {
        FShadowEditor.reset(EmbedShadowEditor(TabShadow));
        FShadowEditor->LoadShadow(FShape ? FShape->Shadow() : nullptr);
    } else if (page == TabImage) {
        FImageEditor.reset(CreateBackImageEditorPage(TabImage));
        FImageEditor->LoadImageSettings(FShape ? FShape->Picture() : nullptr);
    }
}

void TFormTeeShape::CBVisibleChecked(TObject* sender) {
    if (auto* box = dynamic_cast<TCheckBox*>(sender); box && FShape)
        FShape->SetVisible(box->Checked());
}

void TFormTeeShape::EditedFreed() {
    FShape = nullptr;
    FFontEditor.reset();
    FGradientEditor.reset();
    FShadowEditor.reset();
    FImageEditor.reset();
    TEditorForm::EditedFreed();
}

void TFormTeeShape::DoShow() {
    // Each show starts on Format and reloads the shape, so the controls match any change made
    // since the last show.
    PC1->SetActivePage(TabFormat);
    if (FShape) LoadShape(FShape);
    ApplyFormHook(this);
    TForm::DoShow();
}

TFormTeeShape* EmbedShapeEditorPages(TPageControl* pages, TTeeCustomShape* shape) {
    // The form itself is never shown, so the shape is loaded explicitly at the end rather than by
    // DoShow.
    TFormTeeShape* editor = TFormTeeShape::CreateForShape(nullptr, shape, nullptr);
    editor->SetBorderStyle(bsNone);
    // The form itself stays hidden in the host: only its pages are seen there.
    editor->SetParent(pages);
    editor->SetAlign(alClient);
    ScaleToParentForm(*editor);
    while (editor->PC1->PageCount() > 0) editor->PC1->Pages(0)->SetPageControl(pages);
    if (pages->PageCount() > 0) pages->SetActivePageIndex(0);
    ApplyFormHook(editor);
    if (shape) editor->LoadShape(shape);
    return editor;
}

// The form grows by 30 pixels to make room for the bottom OK panel. OK ends the modal dialog with
// mrOk, and TOwnedForm frees the form afterwards. With hideTextAndShadow set, the Text and Shadow
// tabs are hidden, not removed.
void ShowShapeEditor(TComponent* owner, TTeeCustomShape* shape, bool hideTextAndShadow) {
    TOwnedForm<TFormTeeShape> editor(TFormTeeShape::CreateForShape(owner, shape, nullptr));
    editor->SetBorderStyle(bsDialog);
    editor->SetHeight(editor->Height() + 30);
    TPanel* panel = MakeControl<TPanel>(editor.get(), 0, 0, editor->Width(), 34);
    panel->SetAlign(alBottom);
    panel->SetBevelOuter(bvNone);
    TButton* ok = MakePushButton(panel, editor->Width() - 98, 4, 75, "OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    if (hideTextAndShadow)
        for (TTabSheet* page : {editor->TabText, editor->TabShadow}) page->SetTabVisible(false);
    editor->ShowModal();
}
