#pragma once
// The legend palette tool's editor: the series (the palette series of the chart), the pen,
// the axis side, transparency, smoothing, orientation and inversion, the border, the position
// and its units, the size, and the small chart's panel and axis pages. The tool comes in Tag.
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/SeriesToolEditor.h"

class TButtonPen;
class TCheckBox;
class TComboBox;
class TEdit;
class TFormTeeAxis;
class TFormTeePanel;
class TLegendPaletteTool;
class TPageControl;
class TRadioGroup;
class TScrollBox;
class TTabSheet;
class TUpDown;

class TLegendPaletteEditor : public TSeriesToolEditor {
    KV_DECLARE_CLASS(TLegendPaletteEditor, TSeriesToolEditor)
public:
    explicit TLegendPaletteEditor(TComponent* owner);
    ~TLegendPaletteEditor() override;

    TLegendPaletteTool* Palette() const;

    TPageControl* PageControl1;
    TTabSheet* TabOptions;
    TTabSheet* TabPosition;
    TTabSheet* TabSize;
    TTabSheet* TabPanel;
    TTabSheet* TabAxes;
    TButtonPen* ButtonPen1;
    TRadioGroup* RGAxis;
    TCheckBox* CBTransp;
    TCheckBox* CBSmooth;
    TCheckBox* CBVertical;
    TCheckBox* CBInverted;
    TButtonPen* BBorder;
    TEdit* ECustLeft;
    TUpDown* UDLeft;
    TEdit* ECustTop;
    TUpDown* UDTop;
    TComboBox* CBUnits;
    TEdit* ECustWidth;
    TUpDown* UDWidth;
    TEdit* ECustHeight;
    TUpDown* UDHeight;
    // The panel and axis pages are laid out for the chart editor's larger place: here each
    // keeps that size in a box that scrolls.
    TScrollBox* ScrollPanel;
    TScrollBox* ScrollAxes;
    // Made on the first visit of their pages.
    TFormTeePanel* PanelPage() const { return FPanelPage; }
    TFormTeeAxis* AxisPage() const { return FAxisPage; }

protected:
    void DoShow() override;
    void EditedFreed() override;

private:
    void BuildControls();
    void BindProperties();
    void PageChanged();
    void UnitsChanged();

    TFormTeePanel* FPanelPage = nullptr;
    TFormTeeAxis* FAxisPage = nullptr;
};
