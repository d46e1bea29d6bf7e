#pragma once
// The numeric gauge's editor for one gauge, borderless inside a shown window of the given size.
#include "chart/series/gauge/NumericGaugeEditor.h"
#include "platform/ui/Form.h"

struct TNumericGaugeEditorWindow {
    TForm window{nullptr};
    TNumericGaugeEditor* form = nullptr;

    TNumericGaugeEditorWindow(TObject* gauge, int width, int height) {
        window.SetBounds(0, 0, width, height);
        form = new TNumericGaugeEditor(&window);
        form->SetBorderStyle(bsNone);
        form->SetTagObject(gauge);
        form->SetParent(&window);
        window.Show();
        form->Show();
    }
};
