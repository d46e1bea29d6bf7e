#pragma once
// The few lines every editor page repeats when it builds its controls in code.
#include <string>
#include <type_traits>

#include "platform/ui/Control.h"

class TLabel;
class TEdit;
class TUpDown;
class TCheckBox;
class TButton;
class TComboBox;
class TPageControl;
class TTabSheet;

// Makes control the focus target of the label with an access key (MakeLabel) that came into
// parent last, when no control that takes one came in between; control takes it when it is one
// a label names (an edit, a list, a combo box, a slider, a grid, a button).
void TakeWaitingLabel(TWinControl* parent, TWinControl* control);

// A control owned by and shown in parent, at (left, top) with the given size. A control that
// follows a label made with MakeLabel is the label's focus target, so that Alt and the label's
// key focus it.
template <class T>
T* MakeControl(TWinControl* parent, int left = 0, int top = 0, int width = 0, int height = 0) {
    T* control = new T(parent);
    control->SetParent(parent);
    if (width > 0 && height > 0) control->SetBounds(left, top, width, height);
    if constexpr (std::is_base_of_v<TWinControl, T>) TakeWaitingLabel(parent, control);
    return control;
}

// A new last page of pages with the caption, owned (and so freed) by owner.
TTabSheet* MakeTabSheet(TComponent* owner, TPageControl* pages, const std::string& caption);

// A label at (left, top); with an access key in caption, the next control made in parent with
// MakeControl becomes its focus target.
TLabel* MakeLabel(TWinControl* parent, int left, int top, const std::string& caption);
TCheckBox* MakeCheckBox(TWinControl* parent, int left, int top, int width,
                        const std::string& caption);
TButton* MakePushButton(TWinControl* parent, int left, int top, int width,
                        const std::string& caption);
// A drop-down list (or, editable, an edit with a list) of the items.
TComboBox* MakeComboBox(TWinControl* parent, int left, int top, int width,
                        std::initializer_list<const char*> items, bool editable = false);
// An edit with an up-down at its right, limited to min..max.
struct TUpDownEdit {
    TEdit* Edit;
    TUpDown* UpDown;
};
TUpDownEdit MakeUpDownEdit(TWinControl* parent, int left, int top, int width, int min, int max,
                           int increment = 1);
// Enter in edit counts as leaving it and coming back: its OnExit runs, then its OnEnter (both as
// they are set when Enter is pressed). For an edit whose number is settled once the user is done
// with it (a number past the range shown as the end stored, a refused number taken back).
void EnterKeyFinishesEdit(TWinControl* edit);
