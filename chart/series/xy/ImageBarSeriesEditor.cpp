/*
 * Builds the image bar series' editor dialog and ties its controls to the series that EditedAs
 * returns, null when no such series is edited. The tiling and transparency boxes are bound to the
 * series' getters and setters. The browse and filters buttons change the series' picture directly
 * and then call RefreshPicture, which sets the caption, the tiling box's state and the preview to
 * match. DoShow fills the controls under a load guard, refreshes the picture, and adds the bar
 * editor page while FPages holds none; Notification forgets pages whose components are removed.
 */
#include "chart/series/xy/ImageBarSeriesEditor.h"

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/series/xy/ImageBarSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

TImageBarSeriesEditor::TImageBarSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 260, 150);
    GroupImage = MakeControl<TGroupBox>(this, 4, 4, 250, 140);
    GroupImage->SetCaption("Image:");
    Image1 = MakeControl<TImage>(GroupImage, 8, 20, 90, 90);
    Image1->SetStretch(true);
    BBrowse = MakePushButton(GroupImage, 110, 20, 90, "B&rowse...");
    CBTiled = MakeCheckBox(GroupImage, 110, 52, 90, "&Tiled");
    Button1 = MakePushButton(GroupImage, 110, 76, 90, "&Filters...");
    CBTransp = MakeCheckBox(GroupImage, 110, 108, 110, "Tr&ansparent");

    using S = TImageBarSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBTiled, series, &S::ImageTiled, &S::SetImageTiled);
    BindCheckBox(*this, CBTransp, series, &S::ImageTransparent, &S::SetImageTransparent);
    BBrowse->OnClick = [this](TObject*) {
        // With no series edited the click does nothing; otherwise the caption set by
        // RefreshPicture tells which of picking or clearing the click does.
        if (!Series()) return;
        ChooseOrClearPicture(this, *Series()->Image());
        RefreshPicture();
    };
    Button1->OnClick = [this](TObject*) {
        // The preview is refreshed only when the filters editor returns true.
        if (Series() && ShowPictureFiltersEditor(this, Series()->Image())) RefreshPicture();
    };
    DoCreate();
}

TImageBarSeriesEditor::~TImageBarSeriesEditor() = default;

TImageBarSeries* TImageBarSeriesEditor::Series() const { return EditedAs<TImageBarSeries>(); }

void TImageBarSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // A removed component is dropped from FPages, so a later DoShow does not count it as an added
    // page.
    if (operation == opRemove) FPages.Forget(component);
    TEditorForm::Notification(component, operation);
}

void TImageBarSeriesEditor::RefreshPicture() {
    // A picture counts only when the series exists and its picture holds a graphic. Without a
    // series the caption reads Browse, tiling is disabled, and the preview keeps what it last
    // showed.
    const bool has = Series() && Series()->Image()->Graphic();
    BBrowse->SetCaption(has ? "Clea&r" : "B&rowse...");
    CBTiled->SetEnabled(has);
    if (Series()) Image1->Picture()->Assign(Series()->Image());
}

void TImageBarSeriesEditor::DoShow() {
    if (TImageBarSeries* series = Series()) {
        // The guard is held while LoadBindings and RefreshPicture fill the controls from the
        // series.
        auto loading = LoadGuard();
        LoadBindings();
        RefreshPicture();
        // The dynamic_cast gives null when the inserted page is not a bar editor, and then nothing
        // is hidden.
        if (FPages.Empty())
            if (auto* bar =
                    dynamic_cast<TBarSeriesEditor*>(FPages.Add(TFormTeeSeries::InsertEditorPage(
                        this, TBarSeriesEditor::StaticClass(), "Bar", series, 1)))) {
                bar->LStyle->Hide();
                bar->CBBarStyle->Hide();
            }
    }
    // The form hook runs on every show, with or without a series.
    ApplyFormHook(this);
    TForm::DoShow();
}
