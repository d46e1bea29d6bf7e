/*
 * Builds a three-page editor for the map series held in Tag and keeps each control tied to either
 * the series or the polygon chosen in the shape list. The constructor builds the controls first,
 * then binds them, then wires the handlers; the later steps refer to controls the earlier ones
 * made, so that order must hold. SelectedPolygon turns the list's row into a Shapes index, and
 * LoadPolygon refreshes every per-polygon control from it. DoShow loads the series settings and
 * refills the list on the remembered row. Notification removes rows whose point series is freed
 * elsewhere.
 */
#include "chart/series/map/MapSeriesEditor.h"

#include <algorithm>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/map/MapSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

TMapSeriesEditor::TMapSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 420, 260);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabGlobal = MakeTabSheet(this, PageControl1, "Global");
    TabShadow = MakeTabSheet(this, PageControl1, "Shadow");
    TabShapes = MakeTabSheet(this, PageControl1, "Shapes");
    // BindProperties and ConnectShapeHandlers below use the controls made here, so these two calls
    // must come first.
    BuildGlobalPages();
    BuildShapePages();
    BindProperties();
    ConnectShapeHandlers();
    DoCreate();
}

TMapSeriesEditor::~TMapSeriesEditor() {
    // The shadow editor is made with no owner at 170, so this form has to free it itself.
    if (FShadowEditor) TObject::Free(FShadowEditor);
}

TMapSeries* TMapSeriesEditor::Series() const { return EditedAs<TMapSeries>(); }

void TMapSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation != opRemove) return;
    // The 3-D palette slot drops any reference it holds to the removed component.
    FGrid3D.Forget(component);
    // Once the list itself is gone its pointer is cleared, and the early return below then skips
    // the row search.
    if (component == LBShapes) LBShapes = nullptr;
    // A polygon freed from elsewhere (its map point deleted) leaves the list at once.
    if (!LBShapes || ComponentState().Contains(csDestroying)) return;
    // The search walks backwards because Delete moves later rows up. Each row's object is the
    // polygon's point series, stored at 314, so a freed point series matches its own row.
    for (int i = LBShapes->Count() - 1; i >= 0; --i)
        if (LBShapes->Items()->Objects(i) == component) {
            // The guard keeps the OnClick handler from taking this removal as a user choice and
            // moving FRememberedRow.
            auto loading = LoadGuard();
            LBShapes->Items()->Delete(i);
        }
}

// --- Building.

void TMapSeriesEditor::BuildGlobalPages() {
    BBrush = MakePushButton(TabGlobal, 8, 8, 90, "B&rush...");
    BBorder = MakeControl<TButtonPen>(TabGlobal, 8, 40, 90, 25);
    BBorder->SetCaption("&Border...");
    MakeLabel(TabGlobal, 120, 12, "&Transparency:");
    // Transparency is a percentage from 0 to 100.
    TUpDownEdit transparency = MakeUpDownEdit(TabGlobal, 210, 8, 45, 0, 100);
    ETransp = transparency.Edit;
    UDTransp = transparency.UpDown;
    CBTransparent = MakeCheckBox(TabGlobal, 120, 40, 120, "Tr&ansparent");
    MakeLabel(TabGlobal, 120, 72, "&Point size:");
    // Point size runs from 1 to 100.
    TUpDownEdit size = MakeUpDownEdit(TabGlobal, 210, 68, 45, 1, 100);
    EPointSize = size.Edit;
    UDPointSize = size.UpDown;
    FShadowEditor = new TTeeShadowEditor(nullptr);
    // The shadow editor is embedded as the content of the Shadow page.
    EmbedTaggedEditorForm(*FShadowEditor, *TabShadow, nullptr);
}

void TMapSeriesEditor::BuildShapePages() {
    LBShapes = MakeControl<TChartListBox>(TabShapes, 8, 8, 110, 180);
    // The polygons' series are on no chart and in no gallery: a row shows the Visible box and
    // the caption, one row is chosen at a time, and the list adds, deletes, retypes, recolours
    // and reorders nothing of its own ("+" and "-" do that).
    LBShapes->SetMultiSelect(false);
    // The icon and colour sections are hidden; only the Visible box and the caption stay.
    LBShapes->SetShowSection(clsIcon, false);
    LBShapes->SetShowSection(clsColor, false);
    LBShapes->AllowAddSeries = false;
    LBShapes->AllowDeleteSeries = false;
    LBShapes->EnableChangeType = false;
    LBShapes->EnableChangeColor = false;
    LBShapes->EnableDragSeries = false;
    BAdd = MakePushButton(TabShapes, 8, 194, 50, "+");
    BDelete = MakePushButton(TabShapes, 68, 194, 50, "-");
    PageShape = MakeControl<TPageControl>(TabShapes, 126, 4, 280, 220);
    TabValues = MakeTabSheet(this, PageShape, "Values");
    TabFormat = MakeTabSheet(this, PageShape, "Format");
    TabPoints = MakeTabSheet(this, PageShape, "Points");
    LIndex = MakeLabel(TabValues, 8, 8, "Shape Index: ");
    MakeLabel(TabValues, 8, 38, "&Text:");
    EText = MakeControl<TEdit>(TabValues, 60, 34, 150, 21);
    MakeLabel(TabValues, 8, 68, "&Z:");
    EZ = MakeControl<TEdit>(TabValues, 60, 64, 80, 21);
    BShapeBorder = MakeControl<TButtonPen>(TabFormat, 8, 8, 90, 25);
    BShapeBorder->SetCaption("Bord&er...");
    CBParentPen = MakeCheckBox(TabFormat, 110, 12, 80, "&Global");
    BShapeBrush = MakePushButton(TabFormat, 8, 40, 90, "Br&ush...");
    CBParentBrush = MakeCheckBox(TabFormat, 110, 44, 80, "Gl&obal");
    BGradient = MakePushButton(TabFormat, 8, 72, 90, "&Gradient...");
    BColor = MakeControl<TButtonColor>(TabFormat, 8, 104, 90, 25);
    BColor->SetCaption("&Color...");
    CBDefaultColor = MakeCheckBox(TabFormat, 110, 108, 80, "&Default");
    CBClosed = MakeCheckBox(TabFormat, 190, 12, 80, "Closed");
    CBVisible = MakeCheckBox(TabFormat, 190, 44, 80, "&Visible");
    MakeLabel(TabFormat, 8, 142, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(TabFormat, 100, 138, 45, 0, 100);
    EShapeTransp = transparency.Edit;
    UDShapeTransp = transparency.UpDown;
    Grid = MakeControl<TChartGrid>(TabPoints);
    Grid->SetAlign(alClient);
}

void TMapSeriesEditor::BindProperties() {
    using M = TMapSeries;
    // The series is fetched again at each use rather than kept, so the bindings follow whatever
    // series Tag holds at that moment.
    auto series = [this] { return Series(); };
    BindUpDownEdit(*this, {ETransp, UDTransp}, series, &M::Transparency, &M::SetTransparency,
                   {.OnlyWhileShowing = true});
    BindCheckBox(*this, CBTransparent, series, &M::Transparent, &M::SetTransparent);
    BindUpDownEdit(*this, {EPointSize, UDPointSize}, series, &M::PointSize, &M::SetPointSize,
                   {.Typed = TTypedNumber::Positive, .OnlyWhileShowing = true});
    BBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(this, Series()->Brush());
    };

    using P = TTeePolygon;
    // The per-polygon bindings act on the row chosen at the time of the change, and on nothing
    // when no row is chosen.
    auto polygon = [this] { return SelectedPolygon(); };
    BindCheckBox(*this, CBParentPen, polygon, &P::ParentPen, &P::SetParentPen);
    BindCheckBox(*this, CBParentBrush, polygon, &P::ParentBrush, &P::SetParentBrush);
    BindCheckBox(*this, CBClosed, polygon, &P::Closed, &P::SetClosed);
    // The Visible box edits the point series' Active flag, which is also the row's box. The list
    // is then repainted so the row shows the same state.
    BindCheckBox(
        *this, CBVisible, polygon, [](const P& p) { return p.Points()->Active(); },
        [](P& p, bool visible) { p.Points()->SetActive(visible); },
        [this] { LBShapes->Invalidate(); });
    BindUpDownEdit(*this, {EShapeTransp, UDShapeTransp}, polygon, &P::Transparency,
                   &P::SetTransparency, {.OnlyWhileShowing = true});
}

void TMapSeriesEditor::ConnectShapeHandlers() {
    LBShapes->OnClick = [this](TObject*) {
        // Only real user clicks are remembered. Rows set while loading update FRememberedRow in
        // FillShapes instead.
        if (!Loading() && LBShapes->ItemIndex() >= 0) FRememberedRow = LBShapes->ItemIndex();
        LoadPolygon();
    };
    // Ticking a row's box reloads the controls, so CBVisible shows the new state.
    LBShapes->OnChangeActive = [this](TChartListBox*, TCustomChartSeries*) { LoadPolygon(); };
    BAdd->OnClick = [this](TObject*) { AddClicked(); };
    BDelete->OnClick = [this](TObject*) { DeleteClicked(); };
    EText->OnChange = [this](TObject*) {
        TTeePolygon* p = SelectedPolygon();
        if (Loading() || !p) return;
        p->SetText(EText->Text());
        auto loading = LoadGuard();
        // Rows follow collection order, so the polygon's Index is its row. DisplayName falls back
        // to that index when the text is empty.
        LBShapes->Items()->SetStrings(p->Index(), p->DisplayName());
    };
    // A text that is no number keeps the value.
    WireFloatEdit(
        EZ,
        [this]() -> std::optional<double> {
            if (TTeePolygon* p = SelectedPolygon()) return p->Z();
            return std::nullopt;
        },
        [this](double value) {
            TTeePolygon* p = SelectedPolygon();
            // An unchanged value writes nothing, so it causes no repaint. SetZ itself ignores
            // values that are not finite.
            if (p && value != p->Z()) p->SetZ(value);
        },
        [this] { return Loading() || !SelectedPolygon(); });
    // Choosing a pen or brush of the polygon's own leaves the map's.
    BShapeBorder->OnClick = [this](TObject*) {
        // The polygon stops using the map's pen on any click. The box is unchecked even when no
        // polygon is chosen.
        if (TTeePolygon* p = SelectedPolygon()) p->SetParentPen(false);
        CBParentPen->SetChecked(false);
    };
    BShapeBrush->OnClick = [this](TObject*) {
        TTeePolygon* p = SelectedPolygon();
        if (!p) return;
        // ParentBrush is cleared only when the dialog reports a change. The box is then updated
        // under the guard so its binding does not write the value back.
        if (ShowBrushDialog(this, p->Brush())) p->SetParentBrush(false);
        auto loading = LoadGuard();
        CBParentBrush->SetChecked(p->ParentBrush());
    };
    BGradient->OnClick = [this](TObject*) {
        if (TTeePolygon* p = SelectedPolygon()) ShowGradientEditor(this, p->Gradient());
    };
    BColor->OnClick = [this](TObject*) {
        TTeePolygon* p = SelectedPolygon();
        if (!p) return;
        p->SetColor(BColor->StoredColor());
        // Reloading brings the Default box and the colour button in line with the colour just
        // stored.
        LoadPolygon();
    };
    CBDefaultColor->OnClick = [this](TObject*) {
        TTeePolygon* p = SelectedPolygon();
        // Only ticking the box acts. It is disabled while the colour is already the default (341),
        // so it cannot be unticked there.
        if (Loading() || !p || !CBDefaultColor->Checked()) return;
        // With clDefault stored, the polygon takes its colour from the palette again.
        p->SetColor(clDefault);
        LoadPolygon();
    };
}

// --- Polygons.

TTeePolygon* TMapSeriesEditor::SelectedPolygon() const {
    if (!Series()) return nullptr;
    const int row = LBShapes->ItemIndex();
    // The range check covers a row index that has fallen out of step with the collection.
    return row >= 0 && row < Series()->Shapes()->Count() ? Series()->Shapes()->GetPolygon(row)
                                                         : nullptr;
}

void TMapSeriesEditor::FillShapes(int index) {
    // The whole refill runs under the guard, so setting the row here does not count as a user
    // click.
    auto loading = LoadGuard();
    LBShapes->Clear();
    if (Series())
        for (int i = 0; i < Series()->Shapes()->Count(); ++i) {
            TTeePolygon* p = Series()->Shapes()->GetPolygon(i);
            // This registers the form for the free notice, so Notification can remove the row if
            // the polygon goes away elsewhere.
            p->Points()->FreeNotification(this);
            LBShapes->Items()->AddObject(p->DisplayName(), p->Points());
        }
    // An index out of range falls back to the first row, or to -1 when the list is empty. For
    // example, index 5 with 3 polygons chooses row 0.
    if (index < 0 || index >= LBShapes->Count()) index = LBShapes->Count() > 0 ? 0 : -1;
    LBShapes->SetItemIndex(index);
    if (index >= 0) FRememberedRow = index;
    LoadPolygon();
}

void TMapSeriesEditor::LoadPolygon() {
    TTeePolygon* p = SelectedPolygon();
    // The pages are enabled whenever there are polygons, even with no row chosen. Delete is
    // enabled only when a polygon is chosen.
    const bool any = Series() && Series()->Shapes()->Count() > 0;
    TabValues->SetEnabled(any);
    TabFormat->SetEnabled(any);
    TabPoints->SetEnabled(any);
    BDelete->SetEnabled(p != nullptr);
    auto loading = LoadGuard();
    // LoadBindings fills the bound controls from the series and the chosen polygon.
    LoadBindings();
    if (!p) {
        Grid->SetSeries(nullptr);
        return;
    }
    LIndex->SetCaption("Shape Index: " + IntToStr(p->Index()));
    EText->SetText(p->Text());
    EZ->SetText(FloatToStr(p->Z()));
    BShapeBorder->LinkPen(p->Pen());
    // The stored colour is read, not Color(), because Color() returns the colour actually shown,
    // palette included.
    const bool defaultColor = Series()->StoredPointColor(p->Index()) == clDefault;
    CBDefaultColor->SetChecked(defaultColor);
    CBDefaultColor->SetEnabled(!defaultColor);
    BColor->SetStoredColor(p->Color());
    // The grid edits the polygon's point series directly.
    Grid->SetSeries(p->Points());
}

void TMapSeriesEditor::AddClicked() {
    if (!Series()) return;
    const int before = Series()->Count();
    // The polygon's constructor adds its map point, and SetText then labels that point. The text
    // is the map's point count before the add; with 4 points the new polygon is labelled "4".
    Series()->Shapes()->AddPolygon()->SetText(IntToStr(before));
    // The new polygon is the last one, so its row is chosen.
    FillShapes(Series()->Shapes()->Count() - 1);
}

void TMapSeriesEditor::DeleteClicked() {
    TTeePolygon* p = SelectedPolygon();
    if (!p) return;
    const int row = p->Index();
    // Deleting the map point frees the polygon, which also removes its row through Notification.
    // The list is then refilled in any case.
    Series()->Delete(row);
    const int count = Series()->Shapes()->Count();
    // The next row, or the last one, is chosen. Deleting row 2 of 3 leaves 2 polygons and chooses
    // row 1; deleting the only polygon chooses nothing.
    FillShapes(count == 0 ? -1 : std::min(row, count - 1));
}

// --- Loading.

void TMapSeriesEditor::DoShow() {
    if (TMapSeries* series = Series()) {
        // All series settings are loaded under the guard, so no control writes back while it is
        // being filled.
        auto loading = LoadGuard();
        LoadBindings();
        BBorder->LinkPen(series->Pen());
        FShadowEditor->LoadShadow(series->Shadow());
        FGrid3D.Load(Parent(), series);
        PageControl1->SetActivePage(TabGlobal);
        PageShape->SetActivePage(TabValues);
    }
    // The list is refilled even without a series, which leaves it empty and disables the polygon
    // pages.
    FillShapes(FRememberedRow);
    // From here on, control changes count as user edits and are written to the series.
    LoadingDone();
    TEditorForm::DoShow();
}
