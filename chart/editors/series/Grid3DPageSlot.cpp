/*
 * Keeps the embedded grid 3-D page. Load makes it once and afterwards only reloads it. The
 * editor's free notification lets Forget clear a page freed elsewhere, and the destructor frees a
 * page that is still alive.
 */
#include "chart/editors/series/Grid3DPageSlot.h"

#include "chart/editors/series/Grid3DSeriesEditor.h"

TGrid3DPageSlot::~TGrid3DPageSlot() {
    if (FPage) {
        FPage->RemoveFreeNotification(FEditor);
        TObject::Free(FPage);
    }
}

void TGrid3DPageSlot::Load(TWinControl* parent, TCustom3DPaletteSeries* series) {
    if (!series) return;
    if (FPage) {
        FPage->LoadSeries(series);
    } else if (parent) {
        FPage = EmbedGrid3DEditor(parent, series);
        FPage->FreeNotification(FEditor);
    }
}

void TGrid3DPageSlot::Forget(const TComponent* component) {
    if (component == FPage) FPage = nullptr;
}
