/*
 * Small helpers shared by series editors: flat combos and transparency bars, up-down range checks
 * and reads, and the making, watching and freeing of sub-pages.
 */
#include "chart/editors/series/SeriesEditorControls.h"

#include <algorithm>

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ComboFlat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

TComboFlat* MakeFlatCombo(TWinControl* parent, int left, int top, int width,
                          std::initializer_list<const char*> items) {
    TComboFlat* combo = MakeControl<TComboFlat>(parent, left, top, width, 21);
    for (const char* item : items) combo->AppendItem(item);
    return combo;
}

TTrackBar* MakeTransparencyBar(TWinControl* parent, int left, int top, int width) {
    TTrackBar* bar = MakeControl<TTrackBar>(parent, left, top, width, 28);
    bar->SetMax(100);
    bar->SetFrequency(10);
    return bar;
}

// Min and Max may be either way round: with Min 10 and Max 0, a value of 15 becomes 10.
int WithinUpDownRange(const TUpDown& upDown, int value) {
    return std::clamp(value, std::min(upDown.Min(), upDown.Max()),
                      std::max(upDown.Min(), upDown.Max()));
}

int UpDownPosition(const TUpDown& upDown) { return upDown.Position(); }

int UpDownPositionKeeping(const TUpDown& upDown, int held) {
    const int position = UpDownPosition(upDown);
    // Keeps a held value the up-down could not show: with range 0..100 and held 150, position 100
    // gives 150; position 40 gives 40.
    return position == WithinUpDownRange(upDown, held) ? held : position;
}

TForm* AddPointPage(TForm* editor, TObject* pointer) {
    return WatchSubPage(editor, EmbedPointerEditor(editor, pointer, "Point"));
}

TForm* WatchSubPage(TForm* editor, TForm* page) {
    // A null page is passed through unwatched.
    if (page) page->FreeNotification(editor);
    return page;
}

void FreeSubPage(TForm* page) { TObject::Free(page); }

bool UpDownValue(const TUpDown& upDown, int& value) {
    const TWinControl* edit = upDown.Associate();
    int typed = 0;
    // False with no associated edit, non-integer text or a number outside the range; value changes
    // only on success.
    if (!edit || !TryStrToInt(edit->Text(), typed)) return false;
    if (typed < std::min(upDown.Min(), upDown.Max()) ||
        typed > std::max(upDown.Min(), upDown.Max()))
        return false;
    value = typed;
    return true;
}
