/*
 * Builds the 3-D point editor, binds colour-each and depth to the series, and on show links the
 * line, base-line and colour buttons and embeds the pointer editor as a "Point" page once. The
 * page is watched through a free notification and freed with the editor unless it went first.
 */
#include "chart/editors/series/Point3DSeriesEditor.h"

#include <cmath>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/UpDown.h"

TPoint3DSeriesEditor::TPoint3DSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 130);
    GPLine = MakeControl<TGroupBox>(this, 4, 4, 130, 80);
    BColor = MakeControl<TButtonColor>(GPLine, 10, 16, 100, 25);
    BColor->SetCaption("&Color...");
    CBColorEach = MakeCheckBox(GPLine, 10, 50, 100, "Color &Each");
    Button1 = MakeControl<TButtonPen>(this, 150, 8, 100, 25);
    Button1->SetCaption("&Line...");
    BBasePen = MakeControl<TButtonPen>(this, 150, 40, 100, 25);
    BBasePen->SetCaption("&Base line...");
    MakeLabel(this, 150, 76, "Depth:");
    // The up-down limits the depth to 0..100.
    TUpDownEdit depth = MakeUpDownEdit(this, 200, 72, 45, 0, 100);
    SEPointDepth = depth.Edit;
    UDPointDepth = depth.UpDown;

    using P = TPoint3DSeries;
    // The depth shows rounded by nearbyint, which in the default rounding mode sends ties to even:
    // a depth of 12.6 shows 13, 2.5 shows 2.
    auto series = [this] { return Series(); };
    // The colour button serves a series of one colour.
    BindCheckBox(*this, CBColorEach, series, &P::ColorEachPoint, &P::SetColorEachPoint,
                 [this] { BColor->SetEnabled(!CBColorEach->Checked()); });
    // Shown rounded; the depth itself changes only when the user changes the number, once the
    // editor shows.
    BindUpDownEdit(*this, {SEPointDepth, UDPointDepth}, series,
                   [](const P& s) { return int(std::nearbyint(s.DepthSize())); }, &P::SetDepthSize,
                   {.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true});
    DoCreate();
    SetAlign(alClient);
}

TPoint3DSeriesEditor::~TPoint3DSeriesEditor() {
    if (FPointPage) {
        // The notice is removed first so freeing the page does not call back into this editor
        // while it is being destroyed.
        FPointPage->RemoveFreeNotification(this);
        TObject::Free(FPointPage);
    }
}

TPoint3DSeries* TPoint3DSeriesEditor::Series() const { return EditedAs<TPoint3DSeries>(); }

void TPoint3DSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // Forgets a page freed elsewhere so it is not freed twice.
    if (operation == opRemove && component == FPointPage) FPointPage = nullptr;
    TEditorForm::Notification(component, operation);
}

void TPoint3DSeriesEditor::DoShow() {
    {
        auto loading = LoadGuard();
        if (TPoint3DSeries* series = Series()) {
            LoadBindings();
            Button1->LinkPen(series->LinePen());
            BBasePen->LinkPen(series->BaseLine());
            BColor->LinkToProperty(series, "SeriesColor");
            // Applies the colour-each rule of the binding to the loaded value.
            BColor->SetEnabled(!series->ColorEachPoint());
            // Embedded only on the first show with a series.
            if (!FPointPage) {
                FPointPage = EmbedPointerEditor(this, series->Pointer(), "Point");
                FPointPage->FreeNotification(this);
            }
        }
    }
    // The hook and the show run after the guard ends.
    ApplyFormHook(this);
    TForm::DoShow();
}
