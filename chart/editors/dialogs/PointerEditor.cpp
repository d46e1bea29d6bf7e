/*
 * Builds the point-marker editor, binds most of its controls to the pointer or its series through
 * the binding helpers, and wires the rest by hand. The pointer is taken from Tag each time the
 * form shows. A pointer given alone hides the two series-only boxes, while a custom series
 * supplies its own pointer. Hand-wired handlers check Loading() and FPointer, so filling the
 * controls writes nothing back and a freed series leaves nothing to write to. Visible, the style
 * and the 3-D box decide which other controls are enabled, and the style list is owner-drawn with
 * samples painted by the pointer itself.
 */
#include "chart/editors/dialogs/PointerEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/CustomLineSeries.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeePanel.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

namespace {

// The markers drawn with lines only, which show nothing with a hidden pen.
bool LineOnlyStyle(TSeriesPointerStyle style) {
    // DrawStyleItem gives these four styles a one-pixel solid pen in the sample colour when the
    // pointer's pen is hidden, so that their sample still shows something.
    return style == psCross || style == psDiagCross || style == psStar || style == psSmallDot;
}

}  // namespace

// The order matters: the controls must exist before BindProperties binds them and before
// ConnectHandlers attaches to them, and DoCreate runs only once all are in place. Client alignment
// lets the form fill a page when it is embedded.
TSeriesPointerEditor::TSeriesPointerEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 330, 290);
    BuildControls();
    BindProperties();
    ConnectHandlers();
    DoCreate();
    SetAlign(alClient);
}

void TSeriesPointerEditor::BuildControls() {
    // Rows close enough that "Color Each" and "Gradient..." show below the group in the series
    // page's Point sheet.
    GPPoint = MakeControl<TGroupBox>(this, 4, 4, 320, 180);
    CBDrawPoint = MakeCheckBox(GPPoint, 8, 16, 90, "&Visible");
    MakeLabel(GPPoint, 8, 42, "&Style:");
    // The change handler and DrawStyleItem cast the item index straight to TSeriesPointerStyle, so
    // these names must keep the enum's order.
    CBStyle = MakeComboBox(
        GPPoint, 50, 38, 130,
        {"Square", "Circle", "Triangle", "Down Triangle", "Cross", "Diagonal Cross", "Star",
         "Diamond", "Small Dot", "Nothing", "Left Triangle", "Right Triangle", "Hexagon"});
    // Owner-drawn items let OnDrawItem paint a marker sample beside each name. The height of 16
    // fits a sample drawn at Top + 8.
    CBStyle->SetStyle(csOwnerDrawFixed);
    CBStyle->SetItemHeight(16);
    CBStyle->SetDropDownCount(12);
    LWidth = MakeLabel(GPPoint, 8, 70, "&Width:");
    // Sizes range from 1 to 1000. The rule below also types them as positive numbers.
    TUpDownEdit width = MakeUpDownEdit(GPPoint, 60, 66, 45, 1, 1000);
    SEPointHorizSize = width.Edit;
    UDPointHorizSize = width.UpDown;
    LHeight = MakeLabel(GPPoint, 8, 96, "&Height:");
    TUpDownEdit height = MakeUpDownEdit(GPPoint, 60, 92, 45, 1, 1000);
    SEPointVertSize = height.Edit;
    UDPointVertSize = height.UpDown;
    CB3dPoint = MakeCheckBox(GPPoint, 130, 68, 80, "&3D");
    CBPoDark = MakeCheckBox(GPPoint, 130, 94, 90, "Dar&k 3D");
    CBInflate = MakeCheckBox(GPPoint, 200, 16, 115, "Inflate &Margins");
    BPointFillColor = MakePushButton(GPPoint, 220, 38, 90, "&Pattern...");
    CBDefBrushColor = MakeCheckBox(GPPoint, 220, 68, 90, "&Default");
    BPoinPenCol = MakeControl<TButtonPen>(GPPoint, 220, 92, 90, 25);
    BPoinPenCol->SetCaption("B&order...");
    MakeLabel(GPPoint, 8, 126, "&Transparency:");
    TBTransp = MakeControl<TTrackBar>(GPPoint, 90, 120, 120, 28);
    TBTransp->SetMax(100);
    Button2 = MakePushButton(GPPoint, 220, 120, 90, "Sh&adow...");
    CBIgnoreNulls = MakeCheckBox(GPPoint, 8, 152, 120, "&Ignore nulls");
    CBColorEach = MakeCheckBox(this, 8, 192, 100, "&Color Each ");
    BGradient = MakePushButton(this, 120, 188, 90, "&Gradient...");
    // The panel with its Close button stays hidden on a page. Only ShowPointerEditor shows it, and
    // Close ends the modal dialog with mrOk.
    PanelBottom = MakeControl<TPanel>(this, 0, 0, 330, 34);
    PanelBottom->SetAlign(alBottom);
    PanelBottom->SetBevelOuter(bvNone);
    PanelBottom->Hide();
    Button1 = MakePushButton(PanelBottom, 240, 4, 80, "Close");
    Button1->SetModalResult(mrOk);
}

void TSeriesPointerEditor::BindProperties() {
    using P = TSeriesPointer;
    // The binding calls this lambda at each use, so it sees the FPointer that DoShow set later
    // rather than the null present at bind time.
    auto pointer = [this] { return FPointer; };
    BindCheckBox(*this, CBPoDark, pointer, &P::Dark3D, &P::SetDark3D);
    BindCheckBox(*this, CBInflate, pointer, &P::InflateMargins, &P::SetInflateMargins);
    // Series() is null for a pointer given alone. In that case DoShow disables and hides both
    // boxes bound through it.
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBColorEach, series, &TCustomLineSeries::ColorEachPoint,
                 &TCustomLineSeries::SetColorEachPoint);
    // The box is checked only for tnIgnore. Unchecking writes tnDontPaint, so any other null
    // treatment shows unchecked and becomes tnDontPaint once the box is toggled off.
    BindCheckBox(
        *this, CBIgnoreNulls, series,
        [](const TCustomLineSeries& s) { return s.TreatNulls() == tnIgnore; },
        [](TCustomLineSeries& s, bool ignore) {
            s.SetTreatNulls(ignore ? tnIgnore : tnDontPaint);
        });
    // Sizes are written only once the editor shows: building it sets the edits' texts.
    const TNumberEditRule size{.Typed = TTypedNumber::Positive, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {SEPointHorizSize, UDPointHorizSize}, pointer, &P::HorizSize,
                   &P::SetHorizSize, size);
    BindUpDownEdit(*this, {SEPointVertSize, UDPointVertSize}, pointer, &P::VertSize,
                   &P::SetVertSize, size);
    BindTrackBar(*this, TBTransp, pointer, &P::Transparency, &P::SetTransparency);
}

void TSeriesPointerEditor::ConnectHandlers() {
    // Visible is wired by hand because it also enables or disables most other controls through
    // ApplyVisible.
    CBDrawPoint->OnClick = [this](TObject*) {
        if (!Loading() && FPointer) ApplyVisible(CBDrawPoint->Checked());
    };
    CBStyle->OnChange = [this](TObject*) {
        // An index below zero means no item is chosen. After a style change, Enable3D runs because
        // whether 3-D is allowed depends on the style.
        if (Loading() || !FPointer || CBStyle->ItemIndex() < 0) return;
        FPointer->SetStyle(TSeriesPointerStyle(CBStyle->ItemIndex()));
        Enable3D();
    };
    CBStyle->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState) {
        DrawStyleItem(index, rect);
    };
    CB3dPoint->OnClick = [this](TObject*) {
        if (Loading() || !FPointer) return;
        FPointer->SetDraw3D(CB3dPoint->Checked());
        // Dark 3D only means something for a 3-D marker, so it follows both the enabled state and
        // the check of the 3D box.
        CBPoDark->SetEnabled(CB3dPoint->Enabled() && CB3dPoint->Checked());
    };
    CBDefBrushColor->OnClick = [this](TObject*) { DefaultColorsClick(); };
    // The pen button fires OnClick only after an accepted pen change. The default-colour box is
    // re-read because the pen may no longer be clDefault.
    BPoinPenCol->OnClick = [this](TObject*) { ReadDefaultColors(); };
    BPointFillColor->OnClick = [this](TObject*) {
        if (!FPointer) return;
        // The brush dialog may change the brush colour, which is half of what the default-colour
        // box reflects.
        ShowBrushDialog(this, FPointer->Brush());
        ReadDefaultColors();
    };
    Button2->OnClick = [this](TObject*) {
        if (FPointer) ShowShadowEditor(ParentForm(), FPointer->Shadow());
    };
    BGradient->OnClick = [this](TObject*) {
        // Without its full gradient the pointer ends the gradient in the point's colour.
        if (FPointer)
            ShowGradientEditor(ParentForm(), FPointer->Gradient(), !FPointer->FullGradient);
    };
}

// Checking sets both brush and pen to clDefault. Unchecking touches only a default pen, turning it
// black, and leaves the brush as it is. The box then reads unchecked, because DefaultColors needs
// both to be clDefault. The pen button and the style samples are repainted to show the change.
void TSeriesPointerEditor::DefaultColorsClick() {
    if (Loading() || !FPointer) return;
    if (CBDefBrushColor->Checked()) {
        FPointer->SetBrushColor(clDefault);
        FPointer->Pen()->SetColor(clDefault);
    } else if (FPointer->Pen()->Color() == clDefault) {
        FPointer->Pen()->SetColor(clBlack);
    }
    BPoinPenCol->Repaint();
    CBStyle->Invalidate();
}

void TSeriesPointerEditor::HideSizeControls() {
    SetControlsVisible(false, {LWidth, SEPointHorizSize, UDPointHorizSize, LHeight, SEPointVertSize,
                               UDPointVertSize});
}

// The load guard keeps setting the box from firing DefaultColorsClick back into the pointer.
void TSeriesPointerEditor::ReadDefaultColors() {
    auto loading = LoadGuard();
    CBDefBrushColor->SetChecked(DefaultColors());
    CBStyle->Invalidate();
}

bool TSeriesPointerEditor::DefaultColors() const {
    return FPointer->Brush()->Color() == clDefault && FPointer->Pen()->Color() == clDefault;
}

// Hiding the pointer disables the 3-D boxes outright. Showing it lets Enable3D decide them from
// the style and view. Color Each, Ignore nulls, transparency, shadow and gradient stay enabled
// either way.
void TSeriesPointerEditor::ApplyVisible(bool visible) {
    FPointer->SetVisible(visible);
    if (visible) {
        Enable3D();
    } else {
        CB3dPoint->SetEnabled(false);
        CBPoDark->SetEnabled(false);
    }
    for (TControl* c :
         {static_cast<TControl*>(CBInflate), static_cast<TControl*>(SEPointHorizSize),
          static_cast<TControl*>(UDPointHorizSize), static_cast<TControl*>(SEPointVertSize),
          static_cast<TControl*>(UDPointVertSize), static_cast<TControl*>(CBStyle),
          static_cast<TControl*>(BPointFillColor), static_cast<TControl*>(BPoinPenCol),
          static_cast<TControl*>(CBDefBrushColor)})
        c->SetEnabled(visible);
}

// In a 3-D view, Square, Triangle and Down Triangle allow 3-D. Circle allows it only when the 3-D
// canvas supports free rotation, so a circle on a canvas without it leaves both boxes disabled.
// Without a chart, or in 2-D, every style disables them.
void TSeriesPointerEditor::Enable3D() {
    const TCustomTeePanel* chart = FPointer->Chart();
    const TSeriesPointerStyle style = FPointer->Style();
    bool solid = false;
    if (chart && chart->View3D()) {
        solid =
            style == psRectangle || style == psTriangle || style == psDownTriangle ||
            (style == psCircle && chart->Canvas3D() && chart->Canvas3D()->SupportsFreeRotation());
    }
    CB3dPoint->SetEnabled(solid);
    CBPoDark->SetEnabled(solid && CB3dPoint->Checked());
}

TCustomLineSeries* TSeriesPointerEditor::Series() const {
    return FPointerAlone ? nullptr : EditedAs<TCustomLineSeries>();
}

// Under the load guard, the checks and item index set below fire no handlers back into the
// pointer. A tag that is neither a pointer nor a custom series leaves FPointer as it was.
void TSeriesPointerEditor::DoShow() {
    if (TObject* tag = TagObject()) {
        auto loading = LoadGuard();
        if (auto* pointer = dynamic_cast<TSeriesPointer*>(tag)) {
            FPointer = pointer;
            FPointerAlone = true;
            for (TCheckBox* c : {CBColorEach, CBIgnoreNulls}) {
                c->SetEnabled(false);
                c->Hide();
            }
        } else if (auto* series = dynamic_cast<TCustomSeries*>(tag)) {
            FPointer = series->Pointer();
            FPointerAlone = false;
            CBColorEach->Show();
            CBIgnoreNulls->Show();
        }
        if (FPointer) {
            // A page given the pointer alone watches the series that owns it.
            if (FPointerAlone) SetEdited(FPointer->Series());
            // The boxes are checked before ApplyVisible, because Enable3D reads CB3dPoint's check
            // to enable Dark 3D.
            CBDrawPoint->SetChecked(FPointer->Visible());
            CB3dPoint->SetChecked(FPointer->Draw3D());
            ApplyVisible(FPointer->Visible());
            CBStyle->SetItemIndex(int(FPointer->Style()));
            LoadBindings();
            CBDefBrushColor->SetChecked(DefaultColors());
            // The pen is linked again at each show, since the pointer may differ from the last
            // show.
            BPoinPenCol->LinkPen(FPointer->Pen());
            if (!FPointer->AllowChangeSize) HideSizeControls();
        }
    }
    // The hook is applied before the base show, so the controls already carry it when the form
    // first appears.
    ApplyFormHook(this);
    TForm::DoShow();
}

// Clearing FPointer first makes every handler and the style drawing stop touching the freed
// pointer before the base class reacts.
void TSeriesPointerEditor::EditedFreed() {
    FPointer = nullptr;
    TEditorForm::EditedFreed();
}

// The item background is cleared even with no pointer, so an empty list still paints. A clDefault
// brush takes the series' colour for the sample. The text brush colour is saved because
// PrepareCanvas, working on the bound canvas, may change it; it is restored with a clear brush
// before the name is written at Left + 14, beside the sample.
void TSeriesPointerEditor::DrawStyleItem(int index, const TRect& rect) {
    TCanvas* canvas = CBStyle->Canvas();
    canvas->FillRect(rect);
    if (!FPointer) return;
    const TColor textBrush = canvas->Brush()->Color();
    TColor color = FPointer->Brush()->Color();
    if (color == clDefault && FPointer->Series()) color = FPointer->Series()->Color();
    {
        TTeeCanvas3D sample;
        sample.BindCanvas(canvas);
        FPointer->PrepareCanvas(sample, color);
        const auto style = TSeriesPointerStyle(index);
        if (LineOnlyStyle(style) && !FPointer->Pen()->Visible()) {
            sample.Pen()->SetStyle(psSolid);
            sample.Pen()->SetWidth(1);
            sample.Pen()->SetColor(color);
        }
        FPointer->DrawOnCanvas(sample, false, rect.Left + 6, rect.Top + 8, 4, 4, color, style);
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Brush()->SetColor(textBrush);
    canvas->TextOut(rect.Left + 14, rect.Top + 2, CBStyle->Items()->Strings(index));
}

// The dialog drops Inflate Margins and Color Each and shows the Close panel. TOwnedForm frees the
// form when this returns. The result is true whatever way the dialog ends.
bool ShowPointerEditor(TForm* form, TSeriesPointer* pointer) {
    TOwnedForm<TSeriesPointerEditor> editor(CreateEditorDialog<TSeriesPointerEditor>(form));
    editor->SetCaption("Pointer");
    editor->SetTagObject(pointer);
    editor->CBInflate->Hide();
    editor->CBColorEach->Hide();
    editor->PanelBottom->Show();
    ApplyFormHook(editor.get());
    editor->ShowModal();
    return true;
}

TSeriesPointerEditor* EmbedPointerEditor(TControl* control, TObject* edited,
                                         const std::string& caption) {
    return static_cast<TSeriesPointerEditor*>(TFormTeeSeries::InsertEditorPage(
        control, TSeriesPointerEditor::StaticClass(), caption, edited, 1));
}
