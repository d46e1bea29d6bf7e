#pragma once
// The margins editor: units and the four margins of a framed box, edited in place. The margins
// edited are the form's tag: embedded, it finds them there when it is shown, or is given them by
// LoadMargins.
#include "chart/editors/forms/EditorForm.h"

class TEdit;
class TMargins;
class TRadioGroup;
class TUpDown;

class TMarginsEditor : public TEditorForm {
    KV_DECLARE_CLASS(TMarginsEditor, TEditorForm)
public:
    explicit TMarginsEditor(TComponent* owner);

    // Edits margins (none: nothing) and loads the controls from them.
    void LoadMargins(TMargins* margins);
    TMargins* Margins() const;

    TRadioGroup* RGUnits;
    TEdit* ELeft;
    TUpDown* UDLeft;
    TEdit* ETop;
    TUpDown* UDTop;
    TEdit* ERight;
    TUpDown* UDRight;
    TEdit* EBottom;
    TUpDown* UDBottom;

protected:
    void DoShow() override;
    // The margins went with the box of the host's freed element.
    void EditedFreed() override;
};
