#pragma once
// The annotation editor: the text and its options, the automatic or custom position, the size,
// the callout and the margins, with the shape editor's pages for the box itself. The tool comes
// in Tag (or through SetTool); every change is written at once.
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorForm.h"
#include "chart/editors/forms/OwnedForm.h"

class TAnnotationCallout;
class TAnnotationTool;
class TButton;
class TButtonPen;
class TCheckBox;
class TComboBox;
class TEdit;
class TFormTeeShape;
class TLabel;
class TMarginsEditor;
class TMemo;
class TPageControl;
class TTabSheet;
class TUpDown;

class TAnnotationToolEdit : public TEditorForm {
    KV_DECLARE_CLASS(TAnnotationToolEdit, TEditorForm)
public:
    explicit TAnnotationToolEdit(TComponent* owner);
    ~TAnnotationToolEdit() override;

    TAnnotationTool* Tool() const;
    // Edits tool: every control loads from it.
    void SetTool(TAnnotationTool* tool);

    TPageControl* PageControl1;
    TTabSheet* TabOptions;
    TMemo* MemoText;
    TButton* BEdit;
    TComboBox* CBTextAlign;
    TComboBox* CBCursor;
    TCheckBox* CBVisible;
    TCheckBox* CBClipText;
    TTabSheet* TabPosition;
    TComboBox* CBPosition;
    TCheckBox* CBCustPos;
    TUpDownEdit LeftEdit;
    TUpDownEdit TopEdit;
    TComboBox* CBUnits;
    TTabSheet* TabSize;
    TCheckBox* CBAutoSize;
    TUpDownEdit WidthEdit;
    TUpDownEdit HeightEdit;
    TTabSheet* TabCallout;
    TButtonPen* BCalloutPen;
    TButton* BCalloutPointer;
    TUpDownEdit XPosEdit, YPosEdit, ZPosEdit;
    TEdit* EXPos;
    TEdit* EYPos;
    TEdit* EZPos;
    TUpDownEdit DistanceEdit;
    TComboBox* CBHead;
    TUpDownEdit HeadSizeEdit;
    TTabSheet* TabMargins;
    TMarginsEditor* MarginsEditor;

protected:
    void DoShow() override;
    void EditedFreed() override;

private:
    void BuildOptions();
    void BuildPosition();
    void BuildSize();
    void BuildCallout();
    void EnablePosition();
    void SetPositionRange();
    void PositionChanged(TUpDownEdit& edit, void (TAnnotationTool::*set)(int));

    TOwnedForm<TFormTeeShape> FShapeEditor;
};
