/*
 * Builds and runs the filters dialog over a filter list and the graphic it filters. The check list
 * mirrors the filter list line for line, by index, with each check being a filter's Enabled;
 * adding, deleting and moving change both together. Selecting a line rebuilds the options page
 * through the option-form builder and loads the region page, all under a load guard so that
 * loading writes nothing back. Each change re-runs the whole list on the original graphic for the
 * preview. ShowFiltersEditor snapshots the list as a stream and reads it back unless the user
 * pressed OK.
 */
#include "chart/editors/dialogs/FiltersEditor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/Draw3D.h"
#include "chart/editors/dialogs/OptionFormCreator.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/FilterRegion.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UpDown.h"

namespace {

// The caption a filter class shows in the menu and the list; its name when it has none.
std::string FilterClassCaption(TTeeFilterClass Class) {
    // The caption is read from a throwaway filter of the class, made in a scratch list with no
    // owner.
    TFilterItems scratch(nullptr);
    const std::string caption = scratch.AddFilterOfClass(Class)->GetCaption();
    return caption.empty() ? std::string(Class->ClassName()) : caption;
}

TSpeedButton* MakeSpeedButton(TWinControl* parent, int left, int top, const char* caption) {
    TSpeedButton* button = MakeControl<TSpeedButton>(parent, left, top, 25, 25);
    button->SetFlat(true);
    button->SetCaption(caption);
    return button;
}

void WriteList(TMemoryStream& Stream, const TFilterItems& Filters) {
    TWriter writer(Stream);
    WriteFilterItems(writer, Filters);
}

// The list's stream as bytes, compared with the snapshot to tell whether anything changed.
std::string StreamBytes(const TFilterItems& Filters) {
    TMemoryStream stream;
    WriteList(stream, Filters);
    return std::string(stream.Memory(), size_t(stream.Size()));
}

}  // namespace

TFiltersEditor::TFiltersEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetCaption("Filters");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 520, 400);
    BuildControls();
    ConnectHandlers();
    // The builder makes its controls on the Properties sheet; any change through them refreshes
    // the preview.
    FCreator = std::make_unique<TOptionFormCreator>(Properties);
    FCreator->OnChange = [this] { RefreshPreview(); };
    DoCreate();
}

void TFiltersEditor::BuildControls() {
    Filters = MakeControl<TCheckListBox>(this, 8, 8, 200, 140);
    BAdd = MakeSpeedButton(this, 8, 152, "+");
    BDelete = MakeSpeedButton(this, 36, 152, "-");
    BMoveUp = MakeSpeedButton(this, 64, 152, "");
    BMoveDown = MakeSpeedButton(this, 92, 152, "");
    TBitmap up, down;
    LoadArrowBitmaps(up, down);
    BMoveUp->SetGlyph(&up);
    BMoveDown->SetGlyph(&down);
    // Nothing is selected yet, so only adding is possible.
    for (TSpeedButton* b : {BDelete, BMoveUp, BMoveDown}) b->SetEnabled(false);
    MenuFilters = new TPopupMenu(this);

    PageProps = MakeControl<TPageControl>(this, 8, 182, 200, 176);
    Properties = MakeTabSheet(this, PageProps, "Options");
    TabRegion = MakeTabSheet(this, PageProps, "Region");
    BuildRegionPage();

    // The preview is a drawing panel that shows the filtered picture as its back image, placed
    // at the panel's corner.
    PagePreview = MakeControl<TPageControl>(this, 216, 8, 290, 310);
    Image = MakeControl<TDraw3D>(MakeTabSheet(this, PagePreview, "Preview"));
    Image->SetAlign(alClient);
    Image->SetBackImageMode(pbmCustom);
    PopupMenu1 = new TPopupMenu(this);
    // The menu item and CBScaled mirror one state; both go through SetScaled.
    Scaled1 = new TMenuItem(this);
    Scaled1->SetCaption("&Scaled");
    Scaled1->SetChecked(true);
    PopupMenu1->Items()->Add(Scaled1);
    Image->SetPopupMenu(PopupMenu1);

    CBPreview = MakeCheckBox(this, 216, 326, 90, "&Preview");
    CBPreview->SetChecked(true);
    CBScaled = MakeCheckBox(this, 310, 326, 90, "&Scaled");
    CBScaled->SetChecked(true);

    BOK = MakePushButton(this, 350, 362, 75, "OK");
    BOK->SetDefault(true);
    BOK->SetModalResult(mrOk);
    BCancel = MakePushButton(this, 431, 362, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);

    Timer1 = new TTimer(this);
    // Enabled only at the end of Edit; a 1 ms interval makes it fire once the dialog's message
    // loop runs.
    Timer1->SetInterval(1);
}

void TFiltersEditor::ConnectHandlers() {
    Filters->OnClick = [this](TObject*) { FiltersClick(); };
    // A box may be clicked on a line other than the selected one: every line's mark is taken.
    Filters->OnClickCheck = [this](TObject*) {
        // Bounded by both counts, so a list and lines of different lengths never index past
        // either.
        for (int i = 0; FFilterList && i < FFilterList->Count() && i < Filters->Count(); ++i)
            FFilterList->GetFilter(i)->SetEnabled(Filters->Checked(i));
        RefreshPreview();
    };
    BAdd->OnClick = [this](TObject*) {
        // The menu opens at the button's lower right corner, in screen coordinates.
        const TPoint corner = BAdd->ClientToScreen(TPoint{BAdd->Width(), BAdd->Height()});
        MenuFilters->Popup(corner.X, corner.Y);
    };
    BDelete->OnClick = [this](TObject*) { BDeleteClick(); };
    BMoveUp->OnClick = [this](TObject*) { MoveSelected(-1); };
    BMoveDown->OnClick = [this](TObject*) { MoveSelected(1); };
    Image->OnResize = [this](TObject*) { RefreshPreview(); };
    // The click passes the opposite of the item's current check, toggling it.
    Scaled1->OnClick = [this](TObject*) { SetScaled(!Scaled1->Checked()); };
    CBPreview->OnClick = [this](TObject*) { PreviewClick(); };
    CBScaled->OnClick = [this](TObject*) { SetScaled(CBScaled->Checked()); };
    // The first option page is built once the dialog is up.
    Timer1->OnTimer = [this](TObject*) {
        // Disabled first, so it fires only once.
        Timer1->SetEnabled(false);
        FiltersClick();
    };
}

TFiltersEditor::~TFiltersEditor() {
    // The option controls go first: their handlers refer to the builder's records.
    ClearOptions();
    FCreator.reset();
}

void TFiltersEditor::BuildRegionPage() {
    struct TRegionField {
        const char* caption;
        TEdit** edit;
        TUpDown** upDown;
        void (*set)(TTeeFilter&, int);
    };
    const TRegionField fields[] = {
        {"&Left:", &ELeft, &UDLeft, [](TTeeFilter& f, int v) { f.Region()->SetLeft(v); }},
        {"&Top:", &ETop, &UDTop, [](TTeeFilter& f, int v) { f.Region()->SetTop(v); }},
        {"&Width:", &EWidth, &UDWidth, [](TTeeFilter& f, int v) { f.Region()->SetWidth(v); }},
        {"&Height:", &EHeight, &UDHeight, [](TTeeFilter& f, int v) { f.Region()->SetHeight(v); }},
    };
    int top = 8;
    for (const TRegionField& field : fields) {
        TLabel* label = MakeLabel(TabRegion, 8, top + 4, field.caption);
        // Each edit accepts 0 to 11100.
        TUpDownEdit pair = MakeUpDownEdit(TabRegion, 60, top, 60, 0, 11100);
        label->SetFocusControl(pair.Edit);
        *field.edit = pair.Edit;
        *field.upDown = pair.UpDown;
        TUpDown* upDown = pair.UpDown;
        auto set = field.set;
        // Each edit's handler captures its own up-down and setter, so one RegionChanged serves all
        // four fields.
        pair.Edit->OnChange = [this, upDown, set](TObject*) { RegionChanged(upDown, set); };
        top += 30;
    }
}

void TFiltersEditor::RegionChanged(const TUpDown* upDown, void (*Set)(TTeeFilter&, int)) {
    // Ignored while loading, so the values BuildOptions shows are never written to a filter, which
    // would give it a region.
    if (Loading()) return;
    TTeeFilter* filter = Selected();
    // Empty when the edit's text is not a number; the filter is then left unchanged.
    const auto value = TypedUpDownNumber(*upDown);
    if (!filter || !value) return;
    Set(*filter, *value);
    RefreshPreview();
}

TTeeFilter* TFiltersEditor::Selected() const {
    const int index = Filters->ItemIndex();
    // Null with no list, no selected line, or a line past the end of the list.
    if (!FFilterList || index < 0 || index >= FFilterList->Count()) return nullptr;
    return FFilterList->GetFilter(index);
}

void TFiltersEditor::Edit(const TGraphic* Graphic, TFilterItems* FilterList) {
    FGraphic = Graphic;
    FFilterList = FilterList;
    Filters->Items()->Clear();
    // Precondition: FilterList is not null; each filter gives a line with its caption and its
    // Enabled as the check.
    for (int i = 0; i < FFilterList->Count(); ++i) {
        TTeeFilter* filter = FFilterList->GetFilter(i);
        Filters->Items()->Add(filter->GetCaption());
        Filters->SetChecked(i, filter->Enabled());
    }
    PageProps->SetActivePage(Properties);
    if (FFilterList->Count() > 0) {
        // Selects and builds the first filter now; the timer builds the options page again once
        // the dialog is up.
        Filters->SetItemIndex(0);
        FiltersClick();
        RefreshPreview();
    }
    PageProps->SetVisible(FFilterList->Count() > 0);
    FillFilterMenu();
    ApplyFormHook(this);
    Timer1->SetEnabled(true);
}

void TFiltersEditor::FillFilterMenu() {
    MenuFilters->Items()->Clear();
    const std::vector<TTeeFilterClass>& classes = FilterClassList();
    std::vector<std::pair<std::string, int>> entries;
    // Each caption keeps its index into the class list, so after sorting a menu item still adds
    // its own class.
    for (size_t i = 0; i < classes.size(); ++i)
        entries.emplace_back(FilterClassCaption(classes[i]), int(i));
    // Ordinal comparison: capitals before small letters, whatever the locale.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [caption, index] : entries) {
        TMenuItem* item = new TMenuItem(this);
        item->SetCaption(caption);
        // A structured binding cannot be captured directly, so index is copied into the lambda.
        item->OnClick = [this, index = index](TObject*) { AddFilterClick(index); };
        MenuFilters->Items()->Add(item);
    }
}

void TFiltersEditor::UpdateButtons() {
    const int index = Filters->ItemIndex();
    const bool selected = index >= 0 && index < Filters->Count();
    BDelete->SetEnabled(selected);
    // With no selection the index is -1, so both moves are disabled; up also needs a line above,
    // down one below.
    BMoveUp->SetEnabled(index > 0);
    BMoveDown->SetEnabled(selected && index < Filters->Count() - 1);
}

void TFiltersEditor::ClearOptions() {
    while (Properties->ControlCount() > 0) TObject::Free(Properties->Controls(0));
}

void TFiltersEditor::FiltersClick() {
    // Quiet from creation until the end of the first build, and during each build.
    {
        auto loading = LoadGuard();
        BuildOptions();
    }
    LoadingDone();
}

void TFiltersEditor::BuildOptions() {
    UpdateButtons();
    // The old filter's controls are freed before the builder starts on the new one.
    ClearOptions();
    TTeeFilter* filter = Selected();
    if (filter) {
        FCreator->Start(filter);
        FCreator->SetBuilding(true);
        // The building flag is cleared whether the filter's editor builds or throws; the exception
        // then goes on.
        try {
            filter->BuildEditor(*FCreator, [this](TObject*) { RefreshPreview(); });
        } catch (...) {
            FCreator->SetBuilding(false);
            throw;
        }
        FCreator->SetBuilding(false);
        // The options tab shows only when the filter added controls to it, the region tab only
        // when it uses a region.
        const bool options = Properties->ControlCount() > 0;
        const bool region = filter->RegionEnabled();
        Properties->SetTabVisible(options);
        TabRegion->SetTabVisible(region);
        if (options || region) {
            ApplyFormHook(Properties);
            PageProps->SetVisible(true);
            if (region) {
                // Only read: looking at a filter gives it no region of its own.
                const bool has = filter->HasRegion();
                UDLeft->ShowHeldValue(has ? filter->Region()->Left() : 0);
                UDTop->ShowHeldValue(has ? filter->Region()->Top() : 0);
                UDWidth->ShowHeldValue(has ? filter->Region()->Width() : 0);
                UDHeight->ShowHeldValue(has ? filter->Region()->Height() : 0);
            }
            TTabSheet* active = PageProps->ActivePage();
            // The active tab stays while it is still visible; otherwise options comes first, then
            // region.
            if (!active || !active->TabVisible())
                PageProps->SetActivePage(options ? Properties : TabRegion);
        } else {
            PageProps->SetVisible(false);
        }
    }
    // Whatever the branches did, no selection hides the pages.
    PageProps->SetVisible(filter != nullptr && PageProps->Visible());
}

void TFiltersEditor::AddFilterClick(int ClassIndex) {
    // at() throws on an index outside the class list.
    const TTeeFilterClass cls = FilterClassList().at(size_t(ClassIndex));
    TTeeFilter* filter = FFilterList->AddFilterOfClass(cls);
    Filters->Items()->Add(filter->GetCaption());
    // The new filter is appended, so its line is the last and is selected and checked.
    const int line = Filters->Count() - 1;
    Filters->SetChecked(line, true);
    Filters->SetItemIndex(line);
    FiltersClick();
    RefreshPreview();
    ApplyFormHook(this);
}

void TFiltersEditor::BDeleteClick() {
    const int index = Filters->ItemIndex();
    TTeeFilter* filter = Selected();
    if (!filter) return;
    // The line at the same index is deleted too, so lines keep matching filters by index.
    TObject::Free(filter);
    Filters->Items()->Delete(index);
    if (Filters->Count() == 0) {
        // With the last filter gone the builder is restarted on no filter before its controls are
        // freed.
        FCreator->Start(nullptr);
        ClearOptions();
    } else {
        // The selection keeps its index or moves to the new last line: deleting index 2 of three
        // lines leaves two and selects min(2, 1) = 1.
        Filters->SetItemIndex(std::min(index, Filters->Count() - 1));
        FiltersClick();
    }
    UpdateButtons();
    PageProps->SetVisible(Selected() != nullptr);
    RefreshPreview();
}

void TFiltersEditor::MoveSelected(int Delta) {
    const int index = Filters->ItemIndex();
    const int other = index + Delta;
    if (!Selected() || other < 0 || other >= Filters->Count()) return;
    {
        // Captions and checks of the two lines are swapped under the guard, so no click handler
        // runs midway.
        auto loading = LoadGuard();
        const bool checked = Filters->Checked(index);
        const bool otherChecked = Filters->Checked(other);
        TStrings* lines = Filters->Items();
        const std::string caption = lines->Get(index);
        lines->Put(index, lines->Get(other));
        lines->Put(other, caption);
        Filters->SetChecked(index, otherChecked);
        Filters->SetChecked(other, checked);
        // The filter moves with its line: with Delta -1 at index 3, filter 3 becomes filter 2.
        FFilterList->GetFilter(index)->SetIndex(other);
        Filters->SetItemIndex(other);
    }
    UpdateButtons();
    RefreshPreview();
}

void TFiltersEditor::PreviewClick() {
    CBScaled->SetEnabled(CBPreview->Checked());
    // The scaled option matters only with a preview; turning the preview off removes the shown
    // image.
    if (CBPreview->Checked())
        RefreshPreview();
    else
        Image->BackImage()->SetGraphic(nullptr);
}

void TFiltersEditor::SetScaled(bool value) {
    Scaled1->SetChecked(value);
    if (CBScaled->Checked() != value) CBScaled->SetChecked(value);  // its click comes back here
    RefreshPreview();
}

void TFiltersEditor::RefreshPreview() {
    // Nothing is drawn with the preview off or once the list has gone.
    if (!CBPreview->Checked() || !FFilterList) return;
    Image->SetBackImageMode(pbmCustom);
    if (!FFiltered) FFiltered = std::make_unique<TTeePicture>();
    // Reset to the original graphic each time, so the filters are applied once to the source and
    // never on top of an earlier result.
    FFiltered->SetGraphic(FGraphic);
    // A graphic of another class is drawn into a bitmap first.
    TBitmap* filtered = FFiltered->Bitmap();
    // The whole list runs over the bitmap in place, in list order.
    FFilterList->ApplyAll(*filtered);
    if (Scaled1->Checked()) {
        TBitmap scaled;
        // Scaled to the panel's full size, with no regard to the picture's proportions.
        scaled.SetSize(Image->Width(), Image->Height());
        ResampleBitmapBest(*filtered, scaled);
        Image->BackImage()->SetBitmap(&scaled);
    } else {
        Image->BackImage()->SetBitmap(filtered);
    }
}

void TFiltersEditor::EditedFreed() {
    FGraphic = nullptr;
    FFilterList = nullptr;
    TEditorForm::EditedFreed();
}

bool ShowFiltersEditor(TComponent* Owner, const TGraphic* Graphic, TFilterItems* Filters) {
    // The list as it was before the dialog, kept both as a stream to read back and as bytes to
    // compare.
    TMemoryStream backup;
    WriteList(backup, *Filters);
    const std::string before(backup.Memory(), size_t(backup.Size()));
    // Freed on every path below, including when Edit or ShowModal throws.
    TFiltersEditor* editor = new TFiltersEditor(Owner);
    bool ok = false;
    try {
        editor->Edit(Graphic, Filters);
        ok = editor->ShowModal() == mrOk;
    } catch (...) {
        TObject::Free(editor);
        throw;
    }
    // What holds the list may have gone while the dialog showed: nothing is put back then.
    const bool kept = editor->EditedFilters() != nullptr;
    TObject::Free(editor);
    if (!kept) return false;
    // Without OK the list takes back its stream; unchanged lists keep their very filters. The
    // list is edited in place, so a dialog with OK alone would keep every trial the user made,
    // and closing the window would keep them too: the Cancel button and the window's close take
    // them back, as in every other editor dialog.
    if (!ok && StreamBytes(*Filters) != before) {
        // The stream is rewound to its start before the list is read back from it.
        backup.Seek(0, soBeginning);
        TReader reader(backup);
        ReadFilterItems(reader, *Filters);
    }
    return ok;
}

bool ShowPictureFiltersEditor(TComponent* Owner, TTeePicture* Picture) {
    const bool ok = ShowFiltersEditor(Owner, Picture->Graphic(), Picture->Filters());
    // The picture is told of the change only when the user accepted.
    if (ok) Picture->NotifyChanged();
    return ok;
}
