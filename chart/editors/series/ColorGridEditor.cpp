/*
 * Builds the colour grid editor's three tabs and binds the check boxes, the plane combo and the
 * number edits to the series. Handlers are needed only for the picture load; the two pen buttons
 * are linked on each show. DoShow loads under a guard and ends loading. It then has the grid 3-D
 * page slot load its page on this editor's parent. The slot keeps its page across shows and hears
 * through Notification when a component is removed.
 */
#include "chart/editors/series/ColorGridEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/series/SeriesDataStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

TColorGridEditor::TColorGridEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 300, 150);
    BuildControls();
    BindProperties();
    Button2->OnClick = [this](TObject*) { LoadPicture(); };
    DoCreate();
    // Client alignment is set after DoCreate, so the form fills the parent it is placed on.
    SetAlign(alClient);
}

void TColorGridEditor::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabFormat = MakeTabSheet(this, PageControl1, "Format");
    TabGrid = MakeTabSheet(this, PageControl1, "Grid");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");

    CBSmooth = MakeCheckBox(TabFormat, 8, 8, 100, "Sm&ooth");
    ButtonPen1 = MakeControl<TButtonPen>(TabFormat, 150, 6, 90, 25);
    ButtonPen1->SetCaption("&Frame...");
    Button2 = MakePushButton(TabFormat, 150, 38, 90, "&Load...");
    MakeLabel(TabFormat, 8, 44, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(TabFormat, 90, 40, 45, 0, 100, 5);
    Edit3 = transparency.Edit;
    UDTransp = transparency.UpDown;

    BGrid = MakeControl<TButtonPen>(TabGrid, 8, 6, 90, 25);
    BGrid->SetCaption("&Grid...");
    MakeLabel(TabGrid, 8, 44, "Grid Every:");
    MakeLabel(TabGrid, 80, 44, "&X:");
    // Grid line spacing runs from 1 to 100, with no step given.
    TUpDownEdit xEvery = MakeUpDownEdit(TabGrid, 100, 40, 45, 1, 100);
    Edit2 = xEvery.Edit;
    UDX = xEvery.UpDown;
    MakeLabel(TabGrid, 170, 44, "&Z:");
    TUpDownEdit zEvery = MakeUpDownEdit(TabGrid, 190, 40, 45, 1, 100);
    Edit1 = zEvery.Edit;
    UDZ = zEvery.UpDown;

    MakeLabel(TabPosition, 8, 12, "&Position:");
    // The position may be negative, from -10000 to 10000.
    TUpDownEdit position = MakeUpDownEdit(TabPosition, 70, 8, 60, -10000, 10000);
    Edit4 = position.Edit;
    UDPosition = position.UpDown;
    MakeLabel(TabPosition, 8, 44, "Pl&ane:");
    CBPlane = MakeControl<TComboFlat>(TabPosition, 70, 40, 60, 23);
    for (const char* plane : {"X", "Y", "Z"}) CBPlane->AppendItem(plane);
    // Z is preselected until the binding loads the series' plane.
    CBPlane->SetItemIndex(2);
    CBCentered = MakeCheckBox(TabPosition, 8, 72, 100, "&Centered");
}

void TColorGridEditor::BindProperties() {
    using G = TColorGridSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBSmooth, series, &G::SmoothBitmap, &G::SetSmoothBitmap);
    BindCheckBox(*this, CBCentered, series, &G::CenteredPoints, &G::SetCenteredPoints);
    BindComboBox(*this, CBPlane, series, &G::DrawPlane3D, &G::SetDrawPlane3D);
    const TNumberEditRule inRange{.Typed = TTypedNumber::InRange};
    // Grid spacings are written as soon as they change, even before the editor shows, unlike the
    // two edits below.
    BindUpDownEdit(*this, {Edit2, UDX}, series, &G::XGridEvery, &G::SetXGridEvery, inRange);
    BindUpDownEdit(*this, {Edit1, UDZ}, series, &G::ZGridEvery, &G::SetZGridEvery, inRange);
    // Transparency and position write only once the editor shows.
    const TNumberEditRule shown{.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {Edit3, UDTransp}, series, &G::Transparency, &G::SetTransparency, shown);
    BindUpDownEdit(*this, {Edit4, UDPosition}, series, &G::DrawPosition, &G::SetDrawPosition,
                   shown);
}

TColorGridEditor::~TColorGridEditor() = default;

TColorGridSeries* TColorGridEditor::Series() const { return EditedAs<TColorGridSeries>(); }

void TColorGridEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // Only removals matter. The slot forgets the removed component, so it keeps no pointer to a
    // grid page being freed.
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TColorGridEditor::LoadPicture() {
    // Without a series, no file is asked for.
    if (!Series()) return;
    const std::string fileName = AskPictureFileName(this);
    // An empty file name leaves the series as it was.
    if (fileName.empty()) return;
    TPicture picture;
    // A point for every pixel: a picture of more is refused before it is decoded.
    picture.LoadFromFile(fileName, MaxPicturePoints);
    Series()->LoadBitmap(picture.Graphic());
    // A picture gives every cell its own colour, which the page's remove button takes away.
    if (TGrid3DSeriesEditor* page = FGrid3D.Page())
        page->BRemove->SetEnabled(SeriesHasPointColors(*Series()));
}

void TColorGridEditor::DoShow() {
    {
        auto loading = LoadGuard();
        if (TColorGridSeries* series = Series()) {
            LoadBindings();
            BGrid->LinkPen(series->Pen());
            ButtonPen1->LinkPen(series->Frame());
        }
    }
    LoadingDone();
    FGrid3D.Load(Parent(), Series());
    ApplyFormHook(this);
    TForm::DoShow();
}
