#pragma once
// The pen dialog ("Border Editor") and the pen button. The dialog edits its pen in place, so the
// chart repaints while the user works; ended any way but OK, it puts back the pen it was shown
// with. A chart pen also offers Visible, the small-dots style, its dot spacing and its end
// style. The pen button paints a sample of its pen and opens the dialog on it.
#include <functional>
#include <memory>

#include "chart/editors/forms/EditorForm.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/ui/OwnerDraw.h"

class TButton;
class TButtonColor;
class TChartPen;
class TCheckBox;
class TComboBox;
class TEdit;
class TPen;
class TUpDown;

class TPenDialog : public TEditorForm {
    KV_DECLARE_CLASS(TPenDialog, TEditorForm)
public:
    explicit TPenDialog(TComponent* owner);
    ~TPenDialog() override;

    TPen* ThePen = nullptr;
    bool Modified() const { return FModified; }

    TCheckBox* CBVisible;
    TComboBox* CBStyle;
    TEdit* SEWidth;
    TUpDown* UDWidth;
    TButtonColor* BColor;
    TComboBox* CBEndStyle;
    TEdit* ESpace;
    TUpDown* UDSpace;
    TButton* BOk;
    TButton* BCancel;

protected:
    void DoShow() override;
    // Embedded in a form whose element is freed: the pen went with it, and the style list no
    // longer draws its samples in its colour.
    void EditedFreed() override;
    // The pen as the dialog was shown with, when it was changed since.
    void PutBack() override;

private:
    TChartPen* ChartPen() const;
    void CBStyleChange();
    // Each style item shows a line drawn in its style with the pen's colour, then its name.
    void DrawStyleItem(int index, const TRect& rect, TOwnerDrawState state);
    void EnableSmallDots(bool smallDots);

    std::unique_ptr<TChartPen> FBackup;
    bool FModified = false;
};

// The dialog for pen, owned by control's form, unshown; its colour button hidden when asked.
TPenDialog* CreatePenDialog(TControl* control, TPen* pen, bool hideColor = false);

class TButtonPen : public TTeeButton {
    KV_DECLARE_CLASS(TButtonPen, TTeeButton)
public:
    explicit TButtonPen(TComponent* owner);
    ~TButtonPen() override;

    void LinkPen(TPen* pen);
    // PenQuery's answer when set, else the linked pen.
    TPen* Pen() const;
    bool HideColor = false;
    // When set, the pen shown and edited is asked for at each use: a pen its owner may trade
    // for another while the form shows (an axis' grid pen, gone with its axis).
    std::function<TPen*()> PenQuery;
    // For a pen its owner may free while the dialog shows (a level made anew): when set, the
    // dialog edits a copy of the pen. Each change of the copy, Cancel's putting back too, goes
    // to the writer this returns as the dialog opens (accepted false), and OK hands it the copy
    // once more (accepted true); the writer finds the pen's owner again and writes to it only
    // while it is left.
    using TPenWriter = std::function<void(const TPen& edited, bool accepted)>;
    std::function<TPenWriter()> CopyWriter;
    // Opens the dialog on the pen (or its copy); OnClick follows an accepted change only.
    void Click() override;
    // The dialog open on the pen, or a new one for it (unshown); the button forgets it when it
    // is freed, after the dialog's own OnDestroy has run.
    TPenDialog* GetDialog();

protected:
    void DrawSymbol(TTeeCanvas3D& Canvas) override;

private:
    void DialogDestroyed(TObject* sender);
    TPenDialog* FDialog = nullptr;
    TNotifyEvent FDialogDestroy;
};
