/*
 * Implements the pen editor dialog and the button that opens it. The dialog edits ThePen in place:
 * each control handler writes to the pen and sets FModified. DoShow copies the pen into FBackup
 * and loads the controls, and PutBack restores that copy when something changed. Visibility, end
 * style, single dots and dot spacing exist only on a TChartPen, reached through ChartPen, and are
 * hidden or skipped for a plain TPen. TButtonPen creates its dialog on first use and keeps it.
 * When a writer is supplied, the button hands the dialog a copy of the pen and sends that copy's
 * changes through the writer.
 */
#include "chart/editors/dialogs/PenDialog.h"

#include <algorithm>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeCanvas.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

namespace {

// The style list's last entry on a chart pen: single dots.
constexpr int SmallDotsItem = 5;

// The style list's entry of a pen style: none for a style the list does not offer (a clear pen
// is no dash-dot-dot line).
int PenStyleItem(TPenStyle style) { return int(style) <= int(psDashDotDot) ? int(style) : -1; }

}  // namespace

TPenDialog::TPenDialog(TComponent* owner) : TEditorForm(owner) {
    SetCaption("Border Editor");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 280, 190);
    CBVisible = MakeCheckBox(this, 8, 8, 100, "&Visible");
    // The five style names follow TPenStyle order, so an item index converts directly to a style
    // in CBStyleChange and DrawStyleItem.
    CBStyle = MakeComboBox(this, 8, 34, 130, {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"});
    CBStyle->SetStyle(csOwnerDrawFixed);
    CBStyle->SetItemHeight(15);
    CBStyle->OnDrawItem = [this](TWinControl*, int index, const TRect& rect,
                                 TOwnerDrawState state) { DrawStyleItem(index, rect, state); };
    MakeLabel(this, 150, 38, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(this, 200, 34, 40, 1, 100);
    SEWidth = width.Edit;
    UDWidth = width.UpDown;
    BColor = MakeControl<TButtonColor>(this, 8, 66, 100, 25);
    BColor->SetCaption("&Color...");
    CBEndStyle = MakeComboBox(this, 120, 68, 80, {"Round", "Square", "Flat"});
    MakeLabel(this, 8, 104, "Sp&ace:");
    TUpDownEdit space = MakeUpDownEdit(this, 60, 100, 40, 1, 100);
    ESpace = space.Edit;
    UDSpace = space.UpDown;
    // Spacing applies only to single dots, so these start disabled; EnableSmallDots turns them on
    // when the pen uses single dots.
    for (TControl* c : {static_cast<TControl*>(ESpace), static_cast<TControl*>(UDSpace)})
        c->SetEnabled(false);
    BOk = MakePushButton(this, 110, 140, 75, "OK");
    BOk->SetDefault(true);
    BOk->SetModalResult(mrOk);
    BCancel = MakePushButton(this, 192, 140, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);

    CBVisible->OnClick = [this](TObject*) {
        // Loading() ignores the clicks caused while DoShow fills the controls. A plain TPen has no
        // visibility, so for it the click does nothing.
        if (Loading() || !ChartPen()) return;
        ChartPen()->SetVisible(CBVisible->Checked());
        FModified = true;
    };
    CBStyle->OnChange = [this](TObject*) { CBStyleChange(); };
    // Width and space follow the shared rule of typed numbers: what is no whole number leaves
    // the pen as it was, and the edit left shows what the pen holds.
    const auto modified = [this] { FModified = true; };
    // Width is bound through ThePen as a TPen, so it applies to any pen. Space is bound through
    // ChartPen().
    BindUpDownEdit(
        *this, {SEWidth, UDWidth}, [this] { return ThePen; }, &TPen::Width,
        [modified](TPen& pen, int width) {
            pen.SetWidth(width);
            modified();
        });
    BindUpDownEdit(
        *this, {ESpace, UDSpace}, [this] { return ChartPen(); }, &TChartPen::SmallSpace,
        [modified](TChartPen& pen, int space) {
            pen.SetSmallSpace(space);
            modified();
        });
    CBEndStyle->OnChange = [this](TObject*) {
        if (Loading() || !ChartPen()) return;
        // The item index is cast directly, so the order Round, Square, Flat must match
        // TPenEndStyle.
        ChartPen()->SetEndStyle(TPenEndStyle(CBEndStyle->ItemIndex()));
        FModified = true;
    };
    BCancel->OnClick = [this](TObject*) { CancelNow(); };
    BColor->OnClick = [this](TObject*) {
        // The colour button has already written the pen's colour; invalidating the style list
        // redraws its samples in the new colour.
        FModified = true;
        CBStyle->Invalidate();
    };
    DoCreate();
}

TPenDialog::~TPenDialog() = default;

TChartPen* TPenDialog::ChartPen() const { return dynamic_cast<TChartPen*>(ThePen); }

void TPenDialog::DoShow() {
    auto loading = LoadGuard();
    // The backup is created once and reused on later shows, and only the first show applies the
    // form hook.
    const bool firstShow = !FBackup;
    if (firstShow) FBackup = std::make_unique<TChartPen>();
    if (ThePen) {
        // Visible is copied explicitly after Assign, and PutBack restores it the same way.
        FBackup->Assign(ThePen);
        if (TChartPen* pen = ChartPen()) {
            CBVisible->SetChecked(pen->Visible());
            FBackup->SetVisible(pen->Visible());
            // The single-dots entry is added only for a chart pen, and only once: with five items
            // it is missing, with six it is already there.
            if (CBStyle->Items()->Count() == SmallDotsItem) CBStyle->Items()->Add(TxtSmallDots);
            EnableSmallDots(pen->SmallDots());
            // A pen with single dots selects item 5 whatever its style; otherwise its style's own
            // item is selected, or none.
            CBStyle->SetItemIndex(pen->SmallDots() ? SmallDotsItem : PenStyleItem(pen->Style()));
            CBEndStyle->SetItemIndex(int(pen->EndStyle()));
            UDSpace->ShowHeldValue(pen->SmallSpace());
        } else {
            // A plain pen has no visibility or end style, so those controls are hidden, and single
            // dots are not offered.
            CBVisible->Hide();
            CBEndStyle->Hide();
            CBStyle->SetItemIndex(PenStyleItem(ThePen->Style()));
        }
        UDWidth->ShowHeldValue(ThePen->Width());
        BColor->LinkToProperty(ThePen, "Color");
    }
    if (firstShow) ApplyFormHook(this);
    // Cleared after loading, so only the user's changes during this show count for PutBack.
    FModified = false;
    TForm::DoShow();
}

void TPenDialog::EditedFreed() {
    ThePen = nullptr;
    TEditorForm::EditedFreed();
}

void TPenDialog::DrawStyleItem(int index, const TRect& rect, TOwnerDrawState state) {
    TCanvas& canvas = *CBStyle->Canvas();
    canvas.FillRect(rect);
    // A sample in the item's own background colour would not show: it turns black or white.
    const TColor back = ColorToRGB(state.Contains(odSelected) ? clHighlight : CBStyle->Color());
    // With no pen, the samples are drawn in black.
    TColor color = ColorToRGB(ThePen ? ThePen->Color() : clBlack);
    // For example, a selected row whose highlight colour equals the pen colour draws its sample in
    // white, or in black if that colour is white.
    if (color == back) color = color == ColorToRGB(clWhite) ? clBlack : clWhite;
    if (index == SmallDotsItem) {
        // The single-dots item draws its sample with a dotted pen handle instead of a pen style.
        CreateDottedPenHandle(*canvas.Pen(), color, 1);
    } else {
        canvas.Pen()->SetDotted(false);
        canvas.Pen()->SetStyle(TPenStyle(index));
        canvas.Pen()->SetWidth(1);
        canvas.Pen()->SetColor(color);
    }
    canvas.MoveTo(rect.Left + 2, rect.Top + 8);
    canvas.LineTo(rect.Left + 30, rect.Top + 8);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(rect.Left + 34, rect.Top + 2, CBStyle->Items()->Get(index));
}

void TPenDialog::EnableSmallDots(bool smallDots) {
    SEWidth->SetEnabled(!smallDots);
    UDWidth->SetEnabled(!smallDots);
    ESpace->SetEnabled(smallDots);
    UDSpace->SetEnabled(smallDots);
}

void TPenDialog::CBStyleChange() {
    if (Loading() || !ThePen) return;
    TChartPen* pen = ChartPen();
    // Choosing single dots keeps the pen's style. Any other item sets the style and turns single
    // dots off; an index of -1 (nothing selected) becomes 0, Solid.
    if (pen && CBStyle->ItemIndex() == SmallDotsItem) {
        pen->SetSmallDots(true);
        EnableSmallDots(true);
    } else {
        ThePen->SetStyle(TPenStyle(std::max(0, CBStyle->ItemIndex())));
        if (pen) pen->SetSmallDots(false);
        EnableSmallDots(false);
    }
    FModified = true;
}

void TPenDialog::PutBack() {
    // There is nothing to restore when nothing changed or the pen was freed. FModified is cleared
    // first, so a second call does nothing.
    if (!FModified || !ThePen) return;
    FModified = false;
    // The pen as it was shown, with one change notice so that the chart repaints.
    TNotifyEvent notify = ThePen->OnChange;
    // OnChange is detached during Assign and SetVisible, so the chart is told only once, after the
    // pen is whole again, with the dialog as sender.
    ThePen->OnChange = nullptr;
    ThePen->Assign(FBackup.get());
    if (TChartPen* pen = ChartPen()) pen->SetVisible(FBackup->Visible());
    ThePen->OnChange = notify;
    if (notify) notify(this);
}

TPenDialog* CreatePenDialog(TControl* control, TPen* pen, bool hideColor) {
    // Owned by the control's window and centred on it.
    TPenDialog* dialog = CreateEditorDialog<TPenDialog>(control);
    dialog->ThePen = pen;
    // This only hides the button; DoShow still links it to the pen's colour.
    if (hideColor) dialog->BColor->Hide();
    return dialog;
}

TButtonPen::TButtonPen(TComponent* owner) : TTeeButton(owner) {}

TButtonPen::~TButtonPen() {
    // A dialog still open outlives the button: it gets its own handler back.
    if (FDialog) FDialog->OnDestroy = FDialogDestroy;
}

TPenDialog* TButtonPen::GetDialog() {
    if (FDialog) return FDialog;
    // Created once per button and kept. The dialog's own OnDestroy is saved and chained, so the
    // button learns when the dialog is destroyed and can build a new one.
    FDialog = CreatePenDialog(this, Pen(), HideColor);
    FDialogDestroy = FDialog->OnDestroy;
    FDialog->OnDestroy = [this](TObject* sender) { DialogDestroyed(sender); };
    return FDialog;
}

void TButtonPen::DialogDestroyed(TObject* sender) {
    // Runs the saved handler first, then forgets the dialog, so the next GetDialog builds a fresh
    // one.
    if (FDialogDestroy) FDialogDestroy(sender);
    FDialog = nullptr;
    FDialogDestroy = nullptr;
}

void TButtonPen::LinkPen(TPen* pen) {
    // Linked with an empty property name; Pen() reads the pen back through LinkedObject().
    LinkToProperty(pen, "");
    Invalidate();
}

TPen* TButtonPen::Pen() const {
    // PenQuery, when set, takes precedence over the linked object.
    return PenQuery ? PenQuery() : dynamic_cast<TPen*>(LinkedObject());
}

void TButtonPen::Click() {
    TPen* pen = Pen();
    if (!pen) {
        // With no pen, the button only performs its usual click.
        TTeeButton::Click();
        return;
    }
    // The writer and the copy outlive the dialog that edits the copy.
    const TPenWriter write = CopyWriter ? CopyWriter() : nullptr;
    std::unique_ptr<TPen> copy;
    if (write) {
        // The copy has the same kind as the pen, so chart-only settings survive the round trip.
        if (dynamic_cast<TChartPen*>(pen))
            copy = std::make_unique<TChartPen>();
        else
            copy = std::make_unique<TPen>();
        copy->Assign(pen);
        // Every change the user makes to the copy goes to the writer with false, and OK sends the
        // final copy with true. The lambda holds write by reference, which stays valid because
        // write outlives the dialog.
        copy->OnChange = [&write, edited = copy.get()](TObject*) { write(*edited, false); };
    }
    TOwnedForm<TPenDialog> dialog(GetDialog());
    // With a writer, the dialog edits the copy; otherwise it edits the pen itself.
    if (copy) dialog->ThePen = copy.get();
    const bool accepted = dialog->ShowModal() == mrOk;
    dialog.reset();
    // The final write, the repaint and OnClick happen only after OK.
    if (!accepted) return;
    if (copy) write(*copy, true);
    Repaint();
    TTeeButton::Click();
}

void TButtonPen::DrawSymbol(TTeeCanvas3D& Canvas) {
    TPen* pen = Pen();
    if (!Enabled() || !pen) return;
    Canvas.Brush()->SetStyle(bsClear);
    // A wide pen is drawn 6 pixels wide, without telling anyone of the change.
    TNotifyEvent notify = pen->OnChange;
    pen->OnChange = nullptr;
    const int width = pen->Width();
    // A width of 10, for example, is drawn at 6 and set back to 10 right after UsePen; OnChange is
    // detached, so neither write sends a notice.
    if (width > 6) pen->SetWidth(6);
    Canvas.UsePen(pen);
    pen->SetWidth(width);
    pen->OnChange = notify;
    // Draws an 11-pixel horizontal line near the right edge, at half the button's height.
    const int y = Height() / 2;
    Canvas.MovePenTo(Width() - 17, y);
    Canvas.DrawLineTo(Width() - 6, y);
}
