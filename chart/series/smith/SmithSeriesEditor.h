#pragma once
// The Smith series editor (its class keeps the shorter name the series gives).
// The Smith series' options: the reactance and resistance labels and grid pens (kept on the
// axes), the circle and line pens, a colour per point, the two label fonts and the imaginary
// symbol, with the circled-series page beside them. The series comes in Tag; each change is
// written at once.
#include <functional>

#include "chart/editors/forms/EditorForm.h"

class TButton;
class TButtonPen;
class TCheckBox;
class TEdit;
class TPen;
class TSmithSeries;

class TSmithSeriesEdit : public TEditorForm {
    KV_DECLARE_CLASS(TSmithSeriesEdit, TEditorForm)
public:
    explicit TSmithSeriesEdit(TComponent* owner);
    ~TSmithSeriesEdit() override;

    TCheckBox* CBCLabels;
    TCheckBox* CBRLabels;
    TButtonPen* BCPen;
    TButtonPen* BRPen;
    TButtonPen* BCircle;
    TButtonPen* BBorder;
    TCheckBox* CBColorEach;
    TButton* BCFont;
    TButton* BRFont;
    TEdit* EImag;

protected:
    void DoShow() override;

private:
    TSmithSeries* Series() const;
    // What the dialog of a circle pen writes each change of its copy with (none: it edits the
    // series' own pen in place).
    std::function<void(const TPen&, bool)> CirclePenWriter(bool reactance);

    bool FCircledEmbedded = false;
};
