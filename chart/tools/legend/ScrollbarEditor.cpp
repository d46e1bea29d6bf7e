/*
 * Builds a three-tab editor for the scroll bar found in the edited object and binds its controls
 * to the bar's and the thumb's properties. The constructor creates the controls, binds them, wires
 * the dialog buttons and then calls DoCreate, in that order. Every handler first checks Bar(), so
 * a form that has no bar does nothing. Each time the form is shown, DoShow reloads the bound
 * values and relinks the pen, colour and gradient buttons to the current bar. EnableFilters keeps
 * the Filters button usable only while the thumb's picture holds a graphic.
 */
#include "chart/tools/legend/ScrollbarEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/legend/ScrollBarThumb.h"
#include "chart/tools/legend/TeeScrollBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"

TScrollbarEditor::TScrollbarEditor(TComponent* owner) : TEditorForm(owner) {
    BuildControls();
    // Binding passes the control pointers that BuildControls has just set, so these two calls must
    // stay in this order.
    BindProperties();
    Button2->OnClick = [this](TObject*) {
        if (Bar()) ShowBrushDialog(Button2, Bar()->Brush());
    };
    Button3->OnClick = [this](TObject*) {
        if (Bar()) ShowBrushDialog(Button3, Bar()->ArrowBrush());
    };
    Button1->OnClick = [this](TObject*) {
        // The Pattern button on the Thumb tab edits the thumb's own brush, not the bar's.
        if (Bar()) ShowBrushDialog(Button1, Bar()->ThumbBrush());
    };
    BBrowse->OnClick = [this](TObject*) {
        if (!Bar()) return;
        ChooseOrClearPicture(this, *Bar()->Thumb()->Image());
        // Choosing or clearing a picture changes whether there is a graphic to filter, so the
        // Filters button is checked again.
        EnableFilters();
    };
    BFilters->OnClick = [this](TObject*) {
        if (Bar()) ShowPictureFiltersEditor(this, Bar()->Thumb()->Image());
    };
    DoCreate();
}

TScrollbarEditor::~TScrollbarEditor() = default;

TTeeScrollBar* TScrollbarEditor::Bar() const { return EditedAs<TTeeScrollBar>(); }

void TScrollbarEditor::BuildControls() {
    SetBounds(0, 0, 320, 190);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabFormat = MakeTabSheet(this, PageControl1, "Format");
    TabThumb = MakeTabSheet(this, PageControl1, "Thumb");

    CBAuto = MakeCheckBox(TabOptions, 8, 8, 150, "A&uto-repeat");
    MakeLabel(TabOptions, 8, 38, "&Size:");
    const TUpDownEdit size = MakeUpDownEdit(TabOptions, 90, 34, 45, 1, 300);
    Edit1 = size.Edit;
    UDSize = size.UpDown;
    MakeLabel(TabOptions, 8, 68, "&Initial delay:");
    const TUpDownEdit delay = MakeUpDownEdit(TabOptions, 90, 64, 55, 0, 5000, 25);
    Edit2 = delay.Edit;
    UDDelay = delay.UpDown;

    ButtonPen1 = MakeControl<TButtonPen>(TabFormat, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Border...");
    Button2 = MakePushButton(TabFormat, 8, 38, 90, "B&ack...");
    Button3 = MakePushButton(TabFormat, 8, 68, 90, "A&rrows...");
    ButtonColor1 = MakeControl<TButtonColor>(TabFormat, 110, 8, 100, 25);
    ButtonColor1->SetCaption("Back &Color...");
    BGradient = MakeControl<TButtonGradient>(TabFormat, 110, 38, 100, 25);
    BGradient->SetCaption("&Gradient...");

    MakeLabel(TabThumb, 8, 10, "&Size:");
    // The lower bound is 0 because a thumb size of 0 means the length follows the page.
    const TUpDownEdit thumbSize = MakeUpDownEdit(TabThumb, 60, 6, 55, 0, 30000);
    Edit3 = thumbSize.Edit;
    UDThumbSize = thumbSize.UpDown;
    MakeLabel(TabThumb, 8, 40, "B&evel:");
    ComboBox1 = MakeComboBox(TabThumb, 60, 36, 90, {"None", "Lowered", "Raised"});
    Button1 = MakePushButton(TabThumb, 160, 6, 90, "&Pattern...");
    BThumbGrad = MakeControl<TButtonGradient>(TabThumb, 160, 36, 90, 25);
    BThumbGrad->SetCaption("&Gradient...");
    // The items are listed in the order of TScrollThumbStyle, from stsCustom to stsThumb4.
    CBStyle =
        MakeComboBox(TabThumb, 8, 70, 100, {"Custom", "Thumb 1", "Thumb 2", "Thumb 3", "Thumb 4"});
    // Inside the tools page's editor place.
    GroupImage = MakeControl<TGroupBox>(TabThumb, 120, 66, 170, 56);
    GroupImage->SetCaption("&Image:");
    BBrowse = MakePushButton(GroupImage, 8, 20, 75, "&Browse...");
    BFilters = MakePushButton(GroupImage, 90, 20, 75, "&Filters...");
}

void TScrollbarEditor::BindProperties() {
    using B = TTeeScrollBar;
    const auto bar = [this] { return Bar(); };
    BindCheckBox(*this, CBAuto, bar, &B::AutoRepeat, &B::SetAutoRepeat);
    // The numbers are written only while the form shows.
    const TNumberEditRule whileShowing{TTypedNumber::Any, true};
    BindUpDownEdit(*this, TUpDownEdit{Edit1, UDSize}, bar, &B::Size, &B::SetSize, whileShowing);
    BindUpDownEdit(*this, TUpDownEdit{Edit2, UDDelay}, bar, &B::InitialDelay, &B::SetInitialDelay,
                   whileShowing);
    BindUpDownEdit(*this, TUpDownEdit{Edit3, UDThumbSize}, bar, &B::ThumbSize, &B::SetThumbSize,
                   whileShowing);
    BindComboBox(*this, ComboBox1, bar, &B::Bevel, &B::SetBevel);
    // This combo box edits the thumb rather than the bar, and its getter gives null when there is
    // no bar.
    BindComboBox(
        *this, CBStyle, [this] { return Bar() ? Bar()->Thumb() : nullptr; },
        &TScrollBarThumb::Style, &TScrollBarThumb::SetStyle,
        [this] {
            // A preset loads a picture and Custom clears it, so the Filters button follows the
            // change.
            EnableFilters();
            LoadBindings();  // a preset changes the sizes shown
        });
}

void TScrollbarEditor::EnableFilters() {
    // The button is disabled both with no bar and with a picture that holds no graphic.
    BFilters->SetEnabled(Bar() && Bar()->Thumb()->Image()->Graphic());
}

void TScrollbarEditor::DoShow() {
    if (TTeeScrollBar* bar = Bar()) {
        LoadBindings();
        // The links are made on each show, so the buttons edit whichever bar the form holds at
        // that moment.
        ButtonPen1->LinkPen(bar->Pen());
        ButtonColor1->LinkToProperty(bar, "BackColor");
        BGradient->LinkGradient(bar->Gradient());
        BThumbGrad->LinkGradient(bar->Thumb()->Gradient());
        EnableFilters();
    }
    // The hook runs after the controls are filled, and only then does the base class show the
    // form.
    ApplyFormHook(this);
    TEditorForm::DoShow();
}
