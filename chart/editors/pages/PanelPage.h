#pragma once
// The panel page: the chart panel's colour, bevels, borders, margins, gradient and shadow.
#include <optional>

#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/pages/ChartPageForm.h"
#include "chart/foundation/TeePanel.h"

class TBackImageEditor;
class TButtonColor;
class TButtonPen;
class TCheckBox;
class TComboBox;
class TCustomTeePanelExtended;
class TEdit;
class TPageControl;
class TTabSheet;
class TWinControl;
class TTeeGradientEditor;
class TTeeShadowEditor;
class TUpDown;

// Whether a margin may take value beside its opposite margin: always in pixels; in percent only
// while the two together stay below 100.
bool PanelMarginAccepted(TTeeUnits units, int value, int opposite);

class TFormTeePanel : public TChartPageForm {
    KV_DECLARE_CLASS(TFormTeePanel, TChartPageForm)
public:
    TFormTeePanel(TComponent* owner, TCustomTeePanelExtended* panel);
    ~TFormTeePanel() override;

    // The page for panel, owned by owner, embedded to fill sheet (tool editors of panels of
    // their own show it so).
    static TFormTeePanel* EmbedForPanel(TComponent* owner, TWinControl& sheet,
                                        TCustomTeePanelExtended* panel);

    TPageControl* PageControl1;
    TTabSheet* TabColor;
    TTabSheet* TabBorders;
    TTabSheet* TabMargins;
    TTabSheet* TabGradient;
    TTabSheet* TabShadow;
    TTabSheet* TabImage;
    TButtonColor* BPanelColor;
    TCheckBox* CBColorDef;
    TCheckBox* CBImageInside;
    TEdit* SEPanelWi;
    TUpDown* UDPanelWi;
    TEdit* SEPanelBor;
    TUpDown* UDPanelBor;
    TEdit* ERound;
    TUpDown* UDRound;
    TComboBox* CBInner;
    TComboBox* CBOuter;
    TEdit* SETopMa;
    TUpDown* UDTopMa;
    TEdit* SELeftMa;
    TUpDown* UDLeftMa;
    TEdit* SEBotMa;
    TUpDown* UDBotMa;
    TEdit* SERightMa;
    TUpDown* UDRightMa;
    TComboBox* CBMarUnits;
    TButtonPen* BBorder;

protected:
    void LoadControls() override;
    // The panel freed: the pages that edited its shadow and picture go.
    void EditedFreed() override;

private:
    void RefreshColorDefault();
    // Builds the gradient, shadow or picture editor on the first visit of its tab.
    void PageChanged();
    void SetMarginRanges();
    void ShowMargins();
    void FitMarginsToRanges();
    // A margin edit: index as the panel counts margins (left, top, right, bottom).
    void MarginChanged(int index, TUpDown* upDown);

    TCustomTeePanelExtended* Panel() const;
    bool FRefreshingColor = false;
    // The margin edits: showing the stored margins, the margin when the user entered one, and
    // whether the last number typed there was refused.
    bool FShowingMargins = false;
    std::optional<int> FMarginOnEnter;
    bool FMarginRefused = false;
    TTeeGradientEditor* FGradientEditor = nullptr;
    // Unowned: freed with the page.
    TOwnedForm<TTeeShadowEditor> FShadowEditor;
    TOwnedForm<TBackImageEditor> FImageEditor;
};
