#pragma once
// `TChartPreview`, the print preview dialog: the preview panel with the printer choice, the
// orientation, the four print margins in percent (a margin whose sum with the opposite one
// reaches 100 is refused), proportional margins, the print detail, bitmap drawing, the margins
// view switch and Print. Its Tag is the chart it previews, which it lets go of when the chart is
// freed under it; it reloads everything each time it is shown.
#include "chart/editors/forms/EditorForm.h"
#include "platform/graphics/Geometry.h"

class TButton;
class TCheckBox;
class TComboBox;
class TCustomTeePanel;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TPrinterSetupDialog;
class TRadioGroup;
class TTeePreviewPanel;
class TTrackBar;
class TUpDown;

// Every showing of the dialog turns the printer to landscape (when there is one).
extern bool PreviewForcesLandscape;

class TChartPreview : public TEditorForm {
    KV_DECLARE_CLASS(TChartPreview, TEditorForm)
public:
    explicit TChartPreview(TComponent* owner);
    ~TChartPreview() override;

    TPanel *Panel1, *Panel2, *PanelClose;
    TComboBox* CBPrinters;
    TButton *BSetupPrinter, *BPrint, *BClose, *BReset;
    TRadioGroup* Orientation;
    TGroupBox *GBMargins, *ChangeDetailGroup;
    TEdit *SETopMa, *SELeftMa, *SEBotMa, *SERightMa;
    TUpDown *UDTopMa, *UDLeftMa, *UDBotMa, *UDRightMa;
    TTrackBar* Resolution;
    TCheckBox *ShowMargins, *CBProp, *CBBitmap;
    TTeePreviewPanel* TeePreviewPanel1;

    // For the embedded use: no Close button.
    void HideCloseButton();
    void LoadMargins();

    // Handlers, public so that the embedding page and tests reach them as a user would.
    void FormShow();
    void ChangeMargins(bool disableProportional, const TRect& margins);
    // The margin typed in upDown's edit: refused (the edit shows the chart's again) when it
    // meets the opposite one.
    void MarginChanged(TUpDown* upDown, int value);
    // The chart's print margin that upDown shows.
    int Margin(const TUpDown* upDown) const;
    void CBPropClick();
    void BResetClick();
    void OrientationClick();
    void CBPrintersChange();
    void BSetupPrinterClick();
    void ResolutionChange();
    void BPrintClick();

protected:
    void DoShow() override;

private:
    TCustomTeePanel* Chart() const;
    void FillPrinters();
    void ShowPrinterOrientation();
    void UpdateResetButton();

    bool FUpdating = true;
    bool FChangingProp = false;
    TRect FOldMargins{};
    TPrinterSetupDialog* FSetupDialog;
};
