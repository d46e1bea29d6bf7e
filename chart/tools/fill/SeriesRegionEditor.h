/*
 * Declares the region tool's editor form. Its controls are public members, the gradient editor is
 * made on the first show, and private helpers bind a number edit to a getter and setter pair and
 * set which bound edits take input.
 */
#pragma once
// The series region tool's editor: the bounds and the base, the fill and its order, and the
// gradient.
#include <memory>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/SeriesToolEditor.h"

class TButton;
class TButtonColor;
class TButtonPen;
class TCheckBox;
class TEdit;
class TGroupBox;
class TPageControl;
class TSeriesRegionTool;
class TTabSheet;
class TTeeGradientEditor;
class TUpDown;

class TSeriesRegionEditor : public TSeriesToolEditor {
    KV_DECLARE_CLASS(TSeriesRegionEditor, TSeriesToolEditor)
public:
    explicit TSeriesRegionEditor(TComponent* owner);
    ~TSeriesRegionEditor() override;

    TSeriesRegionTool* RegionTool() const;

    TPageControl* PageControl1;
    TTabSheet* TabOptions;
    TGroupBox* GroupBounds;
    TCheckBox* CBAutoBounds;
    TEdit* ELower;
    TEdit* EUpper;
    TGroupBox* GroupOrigin;
    TCheckBox* CBUseOrigin;
    TEdit* EOrigin;
    TTabSheet* TabFormat;
    TButtonPen* ButtonPen1;
    TButtonColor* ButtonColor1;
    TButton* Button1;
    TCheckBox* CBBehind;
    TEdit* ETransp;
    TUpDown* UDTransp;
    TTabSheet* TabGradient;
    // Null until the first DoShow. DoShow and EditedFreed both test it before use.
    TTeeGradientEditor* GradientEditor = nullptr;

protected:
    void DoShow() override;
    void EditedFreed() override;

private:
    // The getter and setter are member pointers of the region tool, called on whichever tool is
    // being edited.
    void BindNumber(TEdit* edit, double (TSeriesRegionTool::*get)() const,
                    void (TSeriesRegionTool::*set)(double));
    // Enables Lower and Upper only while Automatic is unchecked.
    void EnableBounds();
};
