#pragma once
// The map's options. Page "Global": the map's brush, border, transparency, transparent fill and
// point size; page "Shadow": the shadow editor; the palette editor of 3-D palette series beside
// the form on the series page. Page "Shapes": the list of polygons with "+" and "-", and for the
// chosen polygon the pages "Values" (text, value), "Format" (pen, brush, gradient, colour,
// closing, visibility, transparency) and "Points" (its outline in a data grid). The series comes
// in Tag; each change is written at once.
#include "chart/editors/forms/EditorForm.h"
#include "chart/editors/series/Grid3DPageSlot.h"

class TButton;
class TButtonColor;
class TButtonPen;
class TChartGrid;
class TChartListBox;
class TCheckBox;
class TEdit;
class TLabel;
class TMapSeries;
class TPageControl;
class TTabSheet;
class TTeePolygon;
class TTeeShadowEditor;
class TUpDown;

class TMapSeriesEditor : public TEditorForm {
    KV_DECLARE_CLASS(TMapSeriesEditor, TEditorForm)
public:
    explicit TMapSeriesEditor(TComponent* owner);
    ~TMapSeriesEditor() override;

    // The polygon of the list's chosen row, or none.
    TTeePolygon* SelectedPolygon() const;
    // Fills the list from the polygons and chooses row index (the first when out of range, none
    // without polygons).
    void FillShapes(int index);

    TPageControl* PageControl1;
    TTabSheet* TabGlobal;
    TTabSheet* TabShadow;
    TTabSheet* TabShapes;
    TButtonPen* BBorder;
    TButton* BBrush;
    TEdit* ETransp;
    TUpDown* UDTransp;
    TCheckBox* CBTransparent;
    TEdit* EPointSize;
    TUpDown* UDPointSize;
    // One row per polygon, bound to its point series: the row's box is the polygon's Visible.
    TChartListBox* LBShapes = nullptr;
    TButton* BAdd;
    TButton* BDelete;
    TPageControl* PageShape;
    TTabSheet* TabValues;
    TTabSheet* TabFormat;
    TTabSheet* TabPoints;
    TLabel* LIndex;
    TEdit* EText;
    TEdit* EZ;
    TButtonPen* BShapeBorder;
    TCheckBox* CBParentPen;
    TButton* BShapeBrush;
    TCheckBox* CBParentBrush;
    TButton* BGradient;
    TButtonColor* BColor;
    TCheckBox* CBDefaultColor;
    TCheckBox* CBClosed;
    TCheckBox* CBVisible;
    TEdit* EShapeTransp;
    TUpDown* UDShapeTransp;
    TChartGrid* Grid;

protected:
    void DoShow() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void BuildGlobalPages();
    void BuildShapePages();
    void BindProperties();
    void ConnectShapeHandlers();
    void LoadPolygon();
    void AddClicked();
    void DeleteClicked();
    TMapSeries* Series() const;

    // The row of the polygon last chosen: the list opens on it again.
    int FRememberedRow = 0;
    TTeeShadowEditor* FShadowEditor = nullptr;
    TGrid3DPageSlot FGrid3D{this};
};
