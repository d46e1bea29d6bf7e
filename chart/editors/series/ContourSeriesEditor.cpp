#include "chart/editors/series/ContourSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorEditing.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

TContourSeriesEditor::TContourSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 340, 210);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabLevels = MakeTabSheet(this, PageControl1, "Levels");
    TabMarks = MakeTabSheet(this, PageControl1, "Marks");
    TabPointer = MakeTabSheet(this, PageControl1, "Pointer");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    BuildOptionsPage();
    BuildLevelsPage();
    BuildMarksPage();
    BuildPositionPage();
    BindProperties();
    ConnectHandlers();
    DoCreate();
}

TContourSeriesEditor::~TContourSeriesEditor() {
    if (FPointerEditor) TObject::Free(FPointerEditor);
}

TContourSeries* TContourSeriesEditor::Series() const { return EditedAs<TContourSeries>(); }

void TContourSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation == opRemove) FGrid3D.Forget(component);
}

// --- Building.

void TContourSeriesEditor::BuildOptionsPage() {
    Button2 = MakeControl<TButtonPen>(TabOptions, 8, 8, 90, 25);
    Button2->SetCaption("&Pen...");
    BFrame = MakeControl<TButtonPen>(TabOptions, 8, 40, 90, 25);
    BFrame->SetCaption("&Frame...");
    CBColorEach = MakeCheckBox(TabOptions, 120, 10, 110, "&Color Each");
    CBSmooth = MakeCheckBox(TabOptions, 120, 36, 110, "&Smooth");
    CBInterpolate = MakeCheckBox(TabOptions, 136, 60, 110, "&Interpolate");
    CBInterpolate->SetEnabled(false);
    CBFill = MakeCheckBox(TabOptions, 120, 86, 110, "&Filled");
    MakeLabel(TabOptions, 8, 122, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(TabOptions, 100, 118, 40, 0, 100);
    Edit3 = transparency.Edit;
    UDTransp = transparency.UpDown;
}

void TContourSeriesEditor::BuildLevelsPage() {
    CBAutoLevels = MakeCheckBox(TabLevels, 8, 8, 100, "&Automatic");
    MakeLabel(TabLevels, 120, 10, "&Number:");
    TUpDownEdit number = MakeUpDownEdit(TabLevels, 180, 6, 45, 1, 150);
    SENum = number.Edit;
    UDNum = number.UpDown;
    GBLevel = MakeControl<TGroupBox>(TabLevels, 8, 36, 320, 140);
    GBLevel->SetCaption("Level:");
    MakeLabel(GBLevel, 8, 24, "&Index:");
    TUpDownEdit index = MakeUpDownEdit(GBLevel, 60, 20, 45, 0, 0);
    ELevel = index.Edit;
    UDLevel = index.UpDown;
    SBLevel = MakeControl<TScrollBar>(GBLevel, 130, 22, 180, 17);
    SBLevel->SetMax(0);
    SHColor = MakeControl<TPanel>(GBLevel, 8, 54, 40, 25);
    SHColor->SetBevelOuter(bvNone);
    SHColor->SetCursor(crTeeHand);
    MakeLabel(GBLevel, 60, 58, "&Up to Value:");
    EValue = MakeControl<TEdit>(GBLevel, 140, 54, 80, 23);
    BLevelPen = MakeControl<TButtonPen>(GBLevel, 8, 90, 90, 25);
    BLevelPen->SetCaption("P&en...");
    // The current level's own pen, asked for at each use: a level drops its pen (Default, new
    // automatic levels, another level count) while the button shows it.
    BLevelPen->PenQuery = [this]() -> TPen* {
        TContourLevel* level = CurrentLevel();
        return level && !level->UsesDefaultPen() ? level->Pen() : nullptr;
    };
    BLevelPen->CopyWriter = [this] { return LevelPenWriter(); };
    cbDefaultPen = MakeCheckBox(GBLevel, 110, 94, 80, "&Default");
    CBEmpty = MakeCheckBox(GBLevel, 200, 94, 80, "&Empty");
}

void TContourSeriesEditor::BuildMarksPage() {
    CBMarks = MakeCheckBox(TabMarks, 8, 8, 100, "&Visible");
    CBMarksSegments = MakeCheckBox(TabMarks, 8, 32, 120, "At &segments");
    CBMarksColor = MakeCheckBox(TabMarks, 8, 56, 130, "&Font Color level");
    BMarksColor = MakeControl<TButtonColor>(TabMarks, 150, 52, 90, 25);
    BMarksColor->SetCaption("&Color...");
    MakeLabel(TabMarks, 8, 92, "&Density:");
    TUpDownEdit density = MakeUpDownEdit(TabMarks, 70, 88, 50, 1, 1000);
    Edit1 = density.Edit;
    UDDensity = density.UpDown;
    MakeLabel(TabMarks, 8, 122, "&Margin:");
    TUpDownEdit margin = MakeUpDownEdit(TabMarks, 70, 118, 50, -100, 10000);
    Edit2 = margin.Edit;
    UDMargin = margin.UpDown;
    CBOverlap = MakeCheckBox(TabMarks, 150, 90, 120, "Anti overlap");
}

void TContourSeriesEditor::BuildPositionPage() {
    MakeLabel(TabPosition, 8, 12, "&Vertical Position:");
    SEYPos = MakeControl<TEdit>(TabPosition, 120, 8, 80, 23);
    CBYPosLevel = MakeCheckBox(TabPosition, 8, 40, 130, "Levels p&osition");
    CBBottom = MakeCheckBox(TabPosition, 210, 10, 90, "At Bottom");
}

void TContourSeriesEditor::BindProperties() {
    using C = TContourSeries;
    auto series = [this] { return Series(); };
    auto smoothing = [this] { return Series() ? Series()->Smoothing() : nullptr; };
    // Interpolating is a way of smoothing.
    BindCheckBox(*this, CBSmooth, smoothing, &TSmoothPoints::Active, &TSmoothPoints::SetActive,
                 [this] { CBInterpolate->SetEnabled(CBSmooth->Checked()); });
    BindCheckBox(*this, CBInterpolate, smoothing, &TSmoothPoints::Interpolate,
                 &TSmoothPoints::SetInterpolate);
    // Filled levels are drawn with a solid brush without a picture.
    BindCheckBox(
        *this, CBFill, series, [](const C& s) { return s.Brush()->Style() != bsClear; },
        [](C& s, bool fill) {
            s.Brush()->SetStyle(fill ? bsSolid : bsClear);
            s.Brush()->SetImage(nullptr);
        });
    // Transparency writes only once the editor shows: building it gives the edit its first text.
    BindUpDownEdit(*this, {Edit3, UDTransp}, series, &C::Transparency, &C::SetTransparency,
                   {.OnlyWhileShowing = true});

    auto marks = [this] { return Series() ? Series()->ContourMarks() : nullptr; };
    using M = TContourMarks;
    BindCheckBox(
        *this, CBMarks, [this] { return Series() ? Series()->Marks() : nullptr; },
        &TSeriesMarks::Visible, &TSeriesMarks::SetVisible);
    BindCheckBox(*this, CBMarksSegments, marks, &M::AtSegments, &M::SetAtSegments);
    // Marks in their level's colour have no colour of their own.
    BindCheckBox(*this, CBMarksColor, marks, &M::ColorLevel, &M::SetColorLevel,
                 [this] { BMarksColor->SetEnabled(!CBMarksColor->Checked()); });
    // Loading writes nothing back here either: a stored density or margin outside the up-downs'
    // ranges would otherwise be clamped merely by opening the editor.
    BindUpDownEdit(*this, {Edit1, UDDensity}, marks, &M::Density, &M::SetDensity);
    BindUpDownEdit(*this, {Edit2, UDMargin}, marks, &M::Margin, &M::SetMargin);
    BindCheckBox(*this, CBOverlap, marks, &M::AntiOverlap, &M::SetAntiOverlap);

    // A position taken from the levels has no value of its own.
    BindCheckBox(*this, CBYPosLevel, series, &C::YPositionLevel, &C::SetYPositionLevel,
                 [this] { SEYPos->SetEnabled(!CBYPosLevel->Checked()); });
}

void TContourSeriesEditor::ConnectHandlers() {
    CBColorEach->OnClick = [this](TObject*) {
        if (Loading() || !Series()) return;
        Series()->SetColorEachPoint(CBColorEach->Checked());
        if (Series()->AutomaticLevels()) Series()->CreateAutoLevels();
        LoadLevel();
    };
    ConnectLevelHandlers();
    WireFloatEdit(
        SEYPos,
        [this]() -> std::optional<double> {
            if (!Series()) return std::nullopt;
            return Series()->YPosition();
        },
        [this](double value) {
            Series()->SetYPosition(value);
            LoadBottom();
        },
        [this] { return Loading() || !Series(); });
    CBBottom->OnClick = [this](TObject*) {
        if (Loading() || !Series() || !CBBottom->Checked()) return;
        Series()->SetYPosition(Series()->GetMinYValue());
        auto loading = LoadGuard();
        SEYPos->SetText(FloatToStr(Series()->YPosition()));
        CBBottom->SetEnabled(false);
    };
}

void TContourSeriesEditor::ConnectLevelHandlers() {
    SENum->OnChange = [this](TObject*) { NumberChanged(); };
    CBAutoLevels->OnClick = [this](TObject*) {
        if (Loading() || !Series()) return;
        Series()->SetAutomaticLevels(CBAutoLevels->Checked());
        if (CBAutoLevels->Checked()) Series()->CreateAutoLevels();
        EnableLevelCount();
        LoadLevel();
    };
    ELevel->OnChange = [this](TObject*) {
        int value = 0;
        if (TryStrToInt(ELevel->Text(), value)) IndexChanged(value);
    };
    SBLevel->OnChange = [this](TObject*) {
        if (Loading()) return;
        UDLevel->SetPosition(SBLevel->Position());
    };
    // The rule of typed numbers: each finite number is the level's value as it is typed; text
    // that is none (a number past a double's range too) leaves the level as it was, and once the
    // edit is left no number on the way to it is kept and the edit shows the level's value.
    WireFloatEdit(
        EValue,
        [this]() -> std::optional<double> {
            if (const TContourLevel* level = CurrentLevel()) return level->UpToValue();
            return std::nullopt;
        },
        [this](double value) {
            CurrentLevel()->SetUpToValue(value);
            ReadAutomatic();
        },
        [this] { return Loading() || !CurrentLevel() || !EValue->Enabled(); },
        [](double value) { return FormatFloat("0.###", value); });
    SHColor->OnClick = [this](TObject*) { SwatchClicked(); };
    CBEmpty->OnClick = [this](TObject*) { EmptyClicked(); };
    // The pen was written as it changed (LevelPenWriter); the levels may have changed while
    // the dialog showed, and are shown as they are now.
    BLevelPen->OnClick = [this](TObject*) {
        if (Series()) LoadSeries();
    };
    cbDefaultPen->OnClick = [this](TObject*) { DefaultPenClicked(); };
}

// --- Loading.

void TContourSeriesEditor::DoShow() {
    if (Series()) LoadSeries();
    LoadingDone();
    TForm::DoShow();
}

void TContourSeriesEditor::LoadSeries() {
    auto loading = LoadGuard();
    // Automatic levels exist once the series has been prepared for drawing; they are not
    // stored, so making them here changes nothing the chart keeps.
    Series()->EnsureAutoLevels();
    LoadBindings();
    CBColorEach->SetChecked(Series()->ColorEachPoint());
    SEYPos->SetEnabled(!Series()->YPositionLevel());
    SEYPos->SetText(FloatToStr(Series()->YPosition()));
    LoadBottom();
    CBAutoLevels->SetChecked(Series()->AutomaticLevels());
    UDNum->ShowHeldValue(Series()->NumLevels());
    UDLevel->SetMax(std::max(0, Series()->NumLevels() - 1));
    SBLevel->SetMax(std::max(0, Series()->NumLevels() - 1));
    CBInterpolate->SetEnabled(Series()->Smoothing()->Active());
    Button2->LinkPen(Series()->Pen());
    BFrame->LinkPen(Series()->Frame());
    BMarksColor->LinkToProperty(Series()->Marks()->Font(), "Color");
    BMarksColor->SetEnabled(!Series()->ContourMarks()->ColorLevel());
    EnableLevelCount();
    if (!FPointerEditor) {
        FPointerEditor = new TSeriesPointerEditor(nullptr);
        EmbedTaggedEditorForm(*FPointerEditor, *TabPointer, Series()->Pointer());
    }
    FGrid3D.Load(Parent(), Series());
    LoadLevel();
}

TContourLevel* TContourSeriesEditor::CurrentLevel() const {
    const int index = UDLevel->Position();
    if (!Series() || index < 0 || index >= Series()->Levels()->Count()) return nullptr;
    return Series()->Levels()->GetLevel(index);
}

TColor TContourSeriesEditor::DisplayedColor(const TContourLevel& level) const {
    if (level.Color() != clDefault) return level.Color();
    return Series()->ParentChart() ? Series()->ParentChart()->PaletteColor(level.Index()) : clWhite;
}

void TContourSeriesEditor::ShowSwatch(TColor color) { SHColor->SetColor(color); }

void TContourSeriesEditor::LoadLevel() {
    auto loading = LoadGuard();
    TContourLevel* level = CurrentLevel();
    SetControlsEnabled(level != nullptr,
                       {ELevel, UDLevel, EValue, BLevelPen, cbDefaultPen, SHColor, SBLevel});
    if (!level) {
        BLevelPen->Invalidate();
        return;
    }
    const TColor color = DisplayedColor(*level);
    ShowSwatch(color);
    CBEmpty->SetChecked(color == clNone);
    EValue->SetText(FormatFloat("0.###", level->UpToValue()));
    cbDefaultPen->SetChecked(level->UsesDefaultPen());
    BLevelPen->SetEnabled(!level->UsesDefaultPen());
    BLevelPen->Invalidate();
    SBLevel->SetPosition(UDLevel->Position());
}

void TContourSeriesEditor::ReadAutomatic() {
    auto loading = LoadGuard();
    CBAutoLevels->SetChecked(Series()->AutomaticLevels());
    EnableLevelCount();
}

void TContourSeriesEditor::EnableLevelCount() {
    SetControlsEnabled(Series()->AutomaticLevels(), {SENum, UDNum, CBColorEach});
}

void TContourSeriesEditor::LoadBottom() {
    auto loading = LoadGuard();
    CBBottom->SetChecked(Series()->YPosition() == Series()->GetMinYValue());
    CBBottom->SetEnabled(!CBBottom->Checked());
}

// --- Levels.

void TContourSeriesEditor::NumberChanged() {
    int number = 0;
    if (Loading() || !Series() || !TryStrToInt(SENum->Text(), number)) return;
    Series()->SetNumLevels(WithinUpDownRange(*UDNum, number));
    if (Series()->AutomaticLevels()) Series()->CreateAutoLevels();
    {
        auto loading = LoadGuard();
        const int last = std::max(0, Series()->NumLevels() - 1);
        UDLevel->SetMax(last);
        SBLevel->SetMax(last);
        UDLevel->SetPosition(std::min(UDLevel->Position(), last));
        ELevel->SetText(IntToStr(UDLevel->Position()));
    }
    LoadLevel();
}

void TContourSeriesEditor::IndexChanged(int index) {
    if (Loading() || !Series() || Series()->Levels()->Count() == 0) return;
    {
        // A typed index moves the up-down, whose position names the current level.
        auto loading = LoadGuard();
        UDLevel->SetPosition(index);
    }
    LoadLevel();
}

void TContourSeriesEditor::SwatchClicked() {
    TContourLevel* level = CurrentLevel();
    if (!level || !SHColor->Enabled()) return;
    TColor color = level->Color();
    // While the dialog shows, the program may free the series, make its automatic levels anew or
    // delete a level: the colour goes to the level asked about if it is left, to no other.
    const int asked = level->ID();
    const bool chosen = EditColorVar(this, color);
    if (!Series()) return;
    level = static_cast<TContourLevel*>(Series()->Levels()->FindItemID(asked));
    if (!level) {
        LoadSeries();  // the levels as they are now
        return;
    }
    // The level's own pen, when it has one, takes the colour with it.
    if (chosen && color != level->Color()) level->SetColor(color);
    LoadLevel();
    BLevelPen->Repaint();
    ReadAutomatic();
}

TButtonPen::TPenWriter TContourSeriesEditor::LevelPenWriter() {
    TContourLevel* level = CurrentLevel();
    if (!level) return nullptr;
    // While the dialog shows, the program may free the series, make its automatic levels anew or
    // delete a level: the pen goes to the level asked about if it is left, to no other. A colour
    // chosen becomes the level's own once it is accepted (which ends automatic levels), so that
    // Cancel leaves the level as it was.
    const int asked = level->ID();
    const TColor shown = level->Pen()->Color();
    return [this, asked, shown](const TPen& edited, bool accepted) {
        if (!Series()) return;
        auto* found = static_cast<TContourLevel*>(Series()->Levels()->FindItemID(asked));
        if (!found) return;
        found->Pen()->Assign(&edited);
        if (accepted && edited.Color() != shown) found->SetColor(edited.Color());
    };
}

void TContourSeriesEditor::EmptyClicked() {
    TContourLevel* level = CurrentLevel();
    if (Loading() || !level) return;
    if (CBEmpty->Checked())
        level->SetColor(clNone);
    else if (level->Color() == clNone)
        level->SetColor(clDefault);
    ShowSwatch(DisplayedColor(*level));
    BLevelPen->Repaint();
    ReadAutomatic();
}

void TContourSeriesEditor::DefaultPenClicked() {
    TContourLevel* level = CurrentLevel();
    if (Loading() || !level) return;
    if (cbDefaultPen->Checked())
        level->SetPen(nullptr);
    else
        level->Pen();  // the level's own pen, in its colour
    BLevelPen->SetEnabled(!level->UsesDefaultPen());
    BLevelPen->Invalidate();
}
