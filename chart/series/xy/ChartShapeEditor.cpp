/*
 * Builds the option form for a chart shape series and keeps its controls in step with the shape.
 * The constructor lays out four tab pages, embeds a font editor on the last one, then wires every
 * control to the shape. Shape() fetches the edited series on each call, so each handler checks it
 * for null first. DoShow copies the shape's values into the controls while a load guard holds, and
 * the handlers that check Loading() skip writing those values back to the shape.
 */
#include "chart/series/xy/ChartShapeEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/xy/ChartShape.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TChartShapeEditor::TChartShapeEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 360, 200);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabStyle = MakeTabSheet(this, PageControl1, "Style");
    TabText = MakeTabSheet(this, PageControl1, "Text");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    TabFont = MakeTabSheet(this, PageControl1, "Font");
    BuildStylePage();
    BuildTextPage();
    BuildPositionPage();
    // FFontEditor owns the embedded font editor, which DoShow later fills from the shape's font.
    FFontEditor.reset(EmbedFontEditor(TabFont));
    // The text page shows the text in the series' font, as changed on the font page too.
    PageControl1->OnChange = [this](TObject*) { ShowTextInSeriesFont(); };
    // Wiring runs only after all pages exist, because the handlers use controls from every page.
    BindProperties();
    DoCreate();
}

TChartShapeEditor::~TChartShapeEditor() = default;

TChartShape* TChartShapeEditor::Shape() const { return EditedAs<TChartShape>(); }

void TChartShapeEditor::BuildStylePage() {
    MakeLabel(TabStyle, 8, 10, "&Style:");
    CBStyle = MakeComboBox(TabStyle, 60, 6, 130,
                           {"Rectangle", "Circle", "Vertical Line", "Horiz. Line", "Triangle",
                            "Invert. Triangle", "Line", "Diamond", "Cube", "Cross",
                            "Diagonal Cross", "Star", "Pyramid", "Invert. Pyramid"});
    BShapeColor = MakeControl<TButtonColor>(TabStyle, 8, 36, 90, 25);
    BShapeColor->SetCaption("&Color...");
    BShapePen = MakeControl<TButtonPen>(TabStyle, 106, 36, 90, 25);
    BShapePen->SetCaption("Bor&der...");
    BShapeBrush = MakePushButton(TabStyle, 204, 36, 90, "&Pattern...");
    BGradient = MakeControl<TButtonGradient>(TabStyle, 204, 68, 90, 25);
    BGradient->SetCaption("&Gradient...");
    CBTrans = MakeCheckBox(TabStyle, 8, 72, 100, "Tra&nsparent");
    CBRound = MakeCheckBox(TabStyle, 8, 96, 130, "&Round Rectangle");
    MakeLabel(TabStyle, 8, 128, "&Transparency:");
    // The up-down limits the transparency to 0 through 100.
    TUpDownEdit transparency = MakeUpDownEdit(TabStyle, 100, 124, 45, 0, 100);
    Edit1 = transparency.Edit;
    UDTransp = transparency.UpDown;
}

void TChartShapeEditor::BuildTextPage() {
    MakeLabel(TabText, 8, 8, "&Text:");
    MemoText = MakeControl<TMemo>(TabText, 8, 24, 180, 90);
    Button1 = MakePushButton(TabText, 8, 120, 80, "&Edit...");
    RGVertAlign = MakeControl<TRadioGroup>(TabText, 200, 4, 140, 70);
    RGVertAlign->SetCaption("&Alignment");
    for (const char* item : {"Top", "Center", "Bottom"}) RGVertAlign->Items()->Add(item);
    RGAlign = MakeControl<TRadioGroup>(TabText, 200, 80, 140, 70);
    RGAlign->SetCaption("&Horiz. Alignment");
    for (const char* item : {"Left", "Center", "Right"}) RGAlign->Items()->Add(item);
}

void TChartShapeEditor::BuildPositionPage() {
    MakeLabel(TabPosition, 8, 10, "&Left:");
    SEX0 = MakeControl<TEdit>(TabPosition, 60, 6, 70, 21);
    MakeLabel(TabPosition, 150, 10, "&Right");
    SEX1 = MakeControl<TEdit>(TabPosition, 200, 6, 70, 21);
    MakeLabel(TabPosition, 8, 40, "&Top:");
    SEY0 = MakeControl<TEdit>(TabPosition, 60, 36, 70, 21);
    MakeLabel(TabPosition, 150, 40, "&Bottom:");
    SEY1 = MakeControl<TEdit>(TabPosition, 200, 36, 70, 21);
    MakeLabel(TabPosition, 8, 72, "&Units:");
    CBUnits = MakeComboBox(TabPosition, 60, 68, 110, {"Pixels", "Axis", "Axis Origin"});
}

void TChartShapeEditor::BindProperties() {
    using S = TChartShape;
    auto shape = [this] { return Shape(); };
    BindComboBox(*this, CBUnits, shape, &S::XYStyle, &S::SetXYStyle);
    BindCheckBox(*this, CBTrans, shape, &S::Transparent, &S::SetTransparent);
    BindCheckBox(*this, CBRound, shape, &S::RoundRectangle, &S::SetRoundRectangle);
    BindUpDownEdit(
        *this, {Edit1, UDTransp}, [this] { return Showing() ? Shape() : nullptr; },
        &S::Transparency, &S::SetTransparency);
    CBStyle->OnChange = [this](TObject*) { StyleChanged(); };
    BShapeBrush->OnClick = [this](TObject*) {
        // The colour button is repainted only when the brush dialog returns true.
        if (Shape() && ShowBrushDialog(BShapeBrush, Shape()->Brush())) BShapeColor->Repaint();
    };
    MemoText->OnChange = [this](TObject*) {
        // The loading check keeps DoShow's copy of the shape's text into the memo from being
        // written straight back.
        if (!Loading() && Shape()) Shape()->SetText(MemoText->Lines());
    };
    Button1->OnClick = [this](TObject*) {
        // The strings editor edits the memo's lines in place, and the text goes to the shape only
        // when it returns true.
        if (ShowStringsEditor(this, *MemoText->Lines(), false) && Shape())
            Shape()->SetText(MemoText->Lines());
    };
    RGVertAlign->OnClick = [this](TObject*) {
        if (!Loading() && Shape() && RGVertAlign->ItemIndex() >= 0)
            Shape()->SetVertAlign(TTeeVertAlign(RGVertAlign->ItemIndex()));
    };
    // The items run Left, Center, Right; the alignment's values Left, Right, Center.
    RGAlign->OnClick = [this](TObject*) {
        // An item index maps to an alignment, so item 1 (Center) gives taCenter, not the alignment
        // whose value is 1.
        static const TAlignment alignments[] = {taLeftJustify, taCenter, taRightJustify};
        if (!Loading() && Shape() && RGAlign->ItemIndex() >= 0)
            Shape()->SetAlignment(alignments[RGAlign->ItemIndex()]);
    };
    // Each corner edit reads and writes one coordinate through the member pointers it is given.
    WireCorner(SEX0, &S::X0, &S::SetX0);
    WireCorner(SEX1, &S::X1, &S::SetX1);
    WireCorner(SEY0, &S::Y0, &S::SetY0);
    WireCorner(SEY1, &S::Y1, &S::SetY1);
}

void TChartShapeEditor::StyleChanged() {
    if (!Loading() && Shape() && CBStyle->ItemIndex() >= 0)
        Shape()->SetStyle(TChartShapeStyle(CBStyle->ItemIndex()));
    // Round corners are enabled only for the rectangle style, and this runs even while loading.
    CBRound->SetEnabled(CBStyle->ItemIndex() == chasRectangle);
}

void TChartShapeEditor::WireCorner(TEdit* edit, double (TChartShape::*get)(),
                                   void (TChartShape::*set)(double)) {
    WireFloatEdit(
        edit,
        [this, get]() -> std::optional<double> {
            // Without a shape the edit has no value to show.
            if (!Shape()) return std::nullopt;
            return (Shape()->*get)();
        },
        [this, set](double value) { (Shape()->*set)(value); },
        [this] { return Loading() || !Shape(); });
}

void TChartShapeEditor::ShowTextInSeriesFont() {
    // This copies the shape's font onto the memo, so the text is shown as the series draws it.
    if (Shape()) MemoText->Font()->Assign(Shape()->Font());
}

void TChartShapeEditor::DoShow() {
    if (TChartShape* shape = Shape()) {
        // The guard lasts until the end of this block, and LoadingDone below runs whether or not
        // there was a shape.
        auto loading = LoadGuard();
        CBStyle->SetItemIndex(int(shape->Style()));
        // A chart shown in 3D rules out round corners, while a shape without a parent chart counts
        // as flat.
        const bool flat = !shape->ParentChart() || !shape->ParentChart()->View3D();
        CBRound->SetEnabled(shape->Style() == chasRectangle && flat);
        // The colour button is tied to the shape by the property name "SeriesColor".
        BShapeColor->LinkToProperty(shape, "SeriesColor");
        BShapePen->LinkPen(shape->Pen());
        BGradient->LinkGradient(shape->Gradient());
        UDTransp->ShowHeldValue(shape->Transparency());
        MemoText->Lines()->Assign(*shape->Text());
        ShowTextInSeriesFont();
        RGVertAlign->SetItemIndex(int(shape->VertAlign()));
        // This is the inverse of the click handler's table: taRightJustify (value 1) selects item
        // 2, Right.
        static const int alignItems[] = {0, 2, 1};  // by alignment value
        RGAlign->SetItemIndex(alignItems[int(shape->Alignment())]);
        // The corner edits are filled only when the shape has exactly two points; otherwise they
        // keep their earlier text.
        if (shape->Count() == 2) {
            SEX0->SetText(FloatToStr(shape->X0()));
            SEX1->SetText(FloatToStr(shape->X1()));
            SEY0->SetText(FloatToStr(shape->Y0()));
            SEY1->SetText(FloatToStr(shape->Y1()));
        }
        FFontEditor->LoadFont(shape->Font());
        // The bound controls are loaded while the guard still holds, so their change handlers do
        // not write back.
        LoadBindings();
    }
    LoadingDone();
    // The form hook is applied after the controls are filled and before the base class shows the
    // form.
    ApplyFormHook(this);
    TForm::DoShow();
}
