/*
 * An owner-drawn, multi-select list of a chart's series, or of one series group of it, with four
 * sections per row: active check, colour symbol, gallery icon and title. SetChart makes the list
 * both a free-notification target and a listener of the chart. Chart events then delete, retitle,
 * repaint or refill rows, and FillSeries rebuilds Items (copied into LinkedItems) while keeping a
 * given series selected. Mouse, key and drag handlers turn row sections into commands: toggling
 * activity, changing colour or type, reordering through the chart's SwapSeries, adding through the
 * gallery hook, deleting and renaming. Each command ends by reselecting rows and calling
 * Refreshed.
 */
#include "chart/editors/shell/ChartListBox.h"

#include <algorithm>
#include <vector>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/legend/SeriesLegendPaint.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/foundation/ColorEditing.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"

// AddSeries and ChangeTypeOfSelected do nothing while their hook is empty.
TAddSeriesHook TeeAddGalleryProc;
TChangeTypeHook TeeChangeGalleryProc;

void TChartListBox::Publish(TPublisher<TChartListBox>& p) {
    using L = TChartListBox;
    // Publishes a bool member as a property that defaults to true, reading and writing it through
    // a member pointer.
    auto flag = [&p](const char* name, bool L::*field) {
        p.Boolean(
             name, [field](const L& l) { return l.*field; },
             [field](L& l, bool v) { l.*field = v; })
            .Default(true);
    };
    flag("AllowAddSeries", &L::AllowAddSeries);
    flag("AllowDeleteSeries", &L::AllowDeleteSeries);
    flag("AskDelete", &L::AskDelete);
    p.Component("Chart", &L::Chart, &L::SetChart);
    p.Enumeration("CheckStyle", CheckBoxesStyleNames(), &L::CheckStyle, &L::SetCheckStyle)
        .Default(cbsCheck);
    flag("EnableChangeColor", &L::EnableChangeColor);
    flag("EnableDragSeries", &L::EnableDragSeries);
    flag("EnableChangeType", &L::EnableChangeType);
    p.Boolean("FontSeriesColor", &L::FontSeriesColor, &L::SetFontSeriesColor).Default(false);
    // The four section switches are published as booleans over ShowSection and SetShowSection,
    // each defaulting to true.
    const std::pair<const char*, TChartListSection> sections[] = {{"ShowActiveCheck", clsActive},
                                                                  {"ShowSeriesColor", clsColor},
                                                                  {"ShowSeriesIcon", clsIcon},
                                                                  {"ShowSeriesTitle", clsTitle}};
    // The section is copied into a variable of its own: clang cannot capture a structured binding.
    for (const auto& [name, section] : sections) {
        const TChartListSection s = section;
        p.Boolean(
             name, [s](const L& l) { return l.ShowSection(s); },
             [s](L& l, bool v) { l.SetShowSection(s, v); })
            .Default(true);
    }
}

// Rows are drawn by DrawItem at a fixed height of 24 pixels, kept in chart order rather than
// sorted, and several can be selected at once.
TChartListBox::TChartListBox(TComponent* owner) : TListBox(owner) {
    SetStyle(lbOwnerDrawFixed);
    SetItemHeight(24);
    SetSorted(false);
    SetMultiSelect(true);
}

TChartListBox::~TChartListBox() {
    Destroying();
    // Because Destroying() comes first, SetChart(nullptr) finds the list being destroyed and
    // leaves its items alone.
    SetChart(nullptr);
}

// --- Binding and refilling.

void TChartListBox::SetChart(TCustomAxisPanel* chart) {
    if (chart == FChart) return;
    if (FChart) {
        FChart->RemoveFreeNotification(this);
        // A chart that is itself being destroyed is not asked to drop the listener.
        if (!FChart->ComponentState().Contains(csDestroying)) FChart->RemoveListener(this);
    }
    FChart = chart;
    FSeriesGroupID = -1;  // a group belongs to the chart it was chosen in
    if (FChart) {
        FChart->FreeNotification(this);
        FChart->Listeners().Add(this);
        // Binding fills the rows at once and selects the first series, if there is one.
        FillSeries(nullptr);
    } else if (!ComponentState().Contains(csDestroying)) {
        ClearItems();
    }
}

void TChartListBox::Notification(TComponent* component, TOperation operation) {
    TListBox::Notification(component, operation);
    if (operation != opRemove) return;
    // A series freed while its title is being edited takes the editor down with it: nothing
    // is left to give the text to.
    if (component == FTitleSeries) CloseTitleEdit(false);
    // Freeing the bound chart unbinds it, and the unbinding also clears the rows.
    if (component == FChart) SetChart(nullptr);
}

std::string TChartListBox::DisplayTitle(TChartSeries* series) const {
    // With a chart bound, the title comes from the chart. Otherwise it is the series title, or the
    // series name when the title is empty.
    if (FChart) return FChart->SeriesTitleText(series);
    return series->Title().empty() ? series->Name() : series->Title();
}

void TChartListBox::ClearItems() {
    Items()->Clear();
    if (LinkedItems) LinkedItems->Clear();
}

void TChartListBox::TakeLegendCheckStyle() {
    auto* chart = dynamic_cast<TCustomChart*>(FChart);
    // Only a TCustomChart whose legend shows check boxes imposes its check style; otherwise
    // FCheckStyle keeps its value.
    if (chart && chart->Legend()->CheckBoxes()) FCheckStyle = chart->Legend()->CheckBoxesStyle();
}

// Our lists keep their items without a window, so a list with no parent fills as any other.
void TChartListBox::FillSeries(TCustomChartSeries* keep) {
    Items()->Clear();
    if (LinkedItems) LinkedItems->Clear();
    if (FChart) {
        // With a group chosen, only that group's series are listed; otherwise every series of the
        // chart is listed.
        const TSeriesGroup* group = SeriesGroup();
        const TCustomSeriesList& list = group ? group->Series() : FChart->SeriesList();
        AddSeriesToStrings(*Items(), list, !FShowNames);
        TakeLegendCheckStyle();
    }
    // LinkedItems receives a copy of the refilled rows, so its indices match Items row for row, as
    // HandleTeeEvent and ExchangeRows expect.
    if (LinkedItems) LinkedItems->Assign(*Items());
    int row = -1;
    // The row holding keep is searched for. When keep is null or no longer listed, the first row
    // is selected instead, and an empty list selects nothing.
    for (int i = 0; i < Count(); ++i)
        if (Items()->Objects(i) == keep) row = i;
    if (row < 0 && Count() > 0) row = 0;
    if (row >= 0) SelectSeries(row);
    // Listeners hear of the change only after the selection is settled.
    if (OnOtherItemsChange) OnOtherItemsChange(this);
    Refreshed();
}

// Refilling keeps the currently selected series selected, provided it is still listed.
void TChartListBox::RefreshList() { FillSeries(SelectedSeriesObject()); }

void TChartListBox::SetShowNames(bool value) {
    if (value == FShowNames) return;
    FShowNames = value;
    RefreshList();
}

TSeriesGroup* TChartListBox::SeriesGroup() const {
    if (!FChart || FSeriesGroupID < 0) return nullptr;
    // The group is stored as its ID, not as a pointer, and is looked up in the bound chart's
    // collection on each call; -1 means no group.
    return static_cast<TSeriesGroup*>(FChart->SeriesGroups()->FindItemID(FSeriesGroupID));
}

void TChartListBox::SetSeriesGroup(TSeriesGroup* value) {
    if (value == SeriesGroup()) return;
    // Only a group of the bound chart's groups can be shown.
    const bool ofChart = value && FChart && value->Collection() == FChart->SeriesGroups();
    // A null group, or a group from another chart, resets the ID to -1, so the list shows all of
    // the chart's series.
    FSeriesGroupID = ofChart ? value->ID() : -1;
    RefreshList();
}

void TChartListBox::SetCheckStyle(TCheckBoxesStyle value) {
    if (value == FCheckStyle) return;
    FCheckStyle = value;
    // Radio buttons: only the first active series stays active, once the list is on the screen
    // (a list being set up off the screen leaves the chart's series as they are).
    if (value == cbsRadio && Parent() && Parent()->Showing()) {
        // For example, with rows A (active), B (active) and C (inactive), A stays active and B is
        // switched off.
        bool seen = false;
        for (int i = 0; i < Count(); ++i) {
            TChartSeries* s = SeriesAt(i);
            if (!s || !s->Active()) continue;
            if (seen) s->SetActive(false);
            seen = true;
        }
    }
    Invalidate();
}

void TChartListBox::SetFontSeriesColor(bool value) {
    if (value == FFontSeriesColor) return;
    FFontSeriesColor = value;
    Invalidate();
}

void TChartListBox::SetShowSection(TChartListSection s, bool value) {
    // Only visibility changes here. Widths stay as they are, and the left edges of later sections
    // shift as hidden sections are skipped.
    FSections[size_t(s)].Visible = value;
    Invalidate();
}

int TChartListBox::SectionLeft(TChartListSection s) const {
    // A section's left edge is the sum of the widths of the visible sections before it in enum
    // order. For example, with widths 16, 24 and 24 all visible, the fourth section starts at 64.
    int left = 0;
    for (int i = 0; i < int(s); ++i)
        if (FSections[size_t(i)].Visible) left += FSections[size_t(i)].Width;
    return left;
}

int TChartListBox::SectionAt(int x) const {
    // A hidden section is never hit. A hit needs x strictly inside the section, so an x equal to a
    // section's left or right edge gives -1.
    for (int i = 0; i < 4; ++i) {
        const auto s = TChartListSection(i);
        if (FSections[size_t(i)].Visible && x > SectionLeft(s) &&
            x < SectionLeft(s) + SectionWidth(s))
            return i;
    }
    return -1;
}

TChartSeries* TChartListBox::SeriesAt(int index) const {
    // A row out of range, including -1 for no selection, gives null, and so does a row object that
    // is not a TChartSeries.
    if (index < 0 || index >= Count()) return nullptr;
    return dynamic_cast<TChartSeries*>(Items()->Objects(index));
}

TChartSeries* TChartListBox::SelectedSeriesObject() const { return SeriesAt(ItemIndex()); }

void TChartListBox::SelectSeries(int index) {
    // Only this row: choosing a series (in the chooser, by opening the editor on it, through the
    // tree) never adds it to rows chosen before, which a Delete would remove with it.
    if (MultiSelect())
        for (int i = 0; i < Count(); ++i)
            if (i != index && Selected(i)) SetSelected(i, false);
    AddToSelection(index);
}

void TChartListBox::AddToSelection(int index) {
    // In multi-select mode the row joins the selection and becomes the item index without
    // deselecting other rows. In single-select mode, setting the item index is the whole
    // selection.
    if (MultiSelect()) {
        SetSelected(index, true);
        if (ItemIndex() != index) SetItemIndex(index);
        SetSelected(index, true);
    } else {
        SetItemIndex(index);
    }
}

void TChartListBox::SelectAll() {
    if (!MultiSelect()) return;
    for (int i = 0; i < Count(); ++i) SetSelected(i, true);
}

bool TChartListBox::HasSelection() {
    // In multi-select mode, a current row with no rows selected still counts: it is selected here
    // so that ChosenSeries finds it. The result is false only when neither exists.
    if (!MultiSelect()) return ItemIndex() != -1;
    if (SelCount() > 0) return true;
    if (ItemIndex() == -1) return false;
    SetSelected(ItemIndex(), true);
    return true;
}

void TChartListBox::Refreshed() {
    if (OnRefresh) OnRefresh(this);
}

// --- Chart events.

void TChartListBox::HandleTeeEvent(TTeeEvent* event) {
    // Events that arrive while the list is being destroyed are ignored.
    if (ComponentState().Contains(csDestroying)) return;
    // The symbols in the colour boxes follow the chart's 3-D view.
    if (dynamic_cast<TTeeView3DEvent*>(event)) {
        Invalidate();
        return;
    }
    auto* e = dynamic_cast<TTeeSeriesEvent*>(event);
    // Only series events go on from here; other events are dropped.
    if (!e) return;
    auto* series = dynamic_cast<TChartSeries*>(e->Series);
    // Rows are matched by object pointer, not by title. The result is -1 when the series has no
    // row, for example when it lies outside the shown group.
    auto rowOf = [&] {
        for (int i = 0; i < Count(); ++i)
            if (Items()->Objects(i) == e->Series) return i;
        return -1;
    };
    switch (e->Event) {
        case seRemove: {
            // A title edit on the removed series is ended first, discarding its text, before the
            // row goes.
            if (e->Series == FTitleSeries) CloseTitleEdit(false);
            const int row = rowOf();
            if (row >= 0) {
                Items()->Delete(row);
                // LinkedItems loses the same row, with a guard in case it has fewer rows.
                if (LinkedItems && row < LinkedItems->Count()) LinkedItems->Delete(row);
            }
            // OnRemovedSeries fires even when the series had no row.
            if (OnRemovedSeries) OnRemovedSeries(this, e->Series);
            break;
        }
        case seChangeTitle: {
            const int row = rowOf();
            if (row >= 0 && series) {
                // The row shows the name when FShowNames is set and the display title otherwise;
                // the linked copy gets the same text.
                const std::string text = FShowNames ? series->Name() : DisplayTitle(series);
                Items()->SetStrings(row, text);
                if (LinkedItems && row < LinkedItems->Count()) LinkedItems->SetStrings(row, text);
            }
            break;
        }
        case seChangeColor:
            Invalidate();
            break;
        case seChangeActive:
            // The legend's check style is read again before the check boxes repaint.
            TakeLegendCheckStyle();
            Invalidate();
            break;
        case seAdd:
        case seSwap:
        case seChangeShown:
            // Additions, swaps and changes to what is shown rebuild all rows, keeping the selected
            // series selected while it is still listed.
            FillSeries(SelectedSeriesObject());
            break;
        default:
            break;
    }
}

// --- Drawing.

void TChartListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    TCanvas& c = *Canvas();
    const bool focused = Focused();
    // An unfocused list still marks its item-index row as selected, so the current series stays
    // visible after focus leaves.
    const bool selected = state.Contains(odSelected) || (!focused && index == ItemIndex());
    TColor back = Color();
    // The background is highlight in a focused list. In an unfocused list the current row gets the
    // inactive caption colour and other selected rows get highlight. A row that is only focused
    // also gets the inactive caption colour.
    if (selected && focused)
        back = clHighlight;
    else if (selected)
        back = index == ItemIndex() ? clInactiveCaption : clHighlight;
    else if (state.Contains(odFocused))
        back = clInactiveCaption;
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(back);
    c.FillRect(rect);
    // Only the title section shows the selection.
    const int titleLeft = SectionLeft(clsTitle);
    c.Brush()->SetColor(Color());
    // Everything left of the title, minus 2 pixels, is repainted in the list colour; max keeps the
    // width from going negative when the title starts at 0 or 1.
    c.FillRect(Rect(rect.Left, rect.Top, rect.Left + std::max(0, titleLeft - 2), rect.Bottom));

    TChartSeries* series = SeriesAt(index);
    if (series) {
        if (ShowSection(clsIcon))
            DrawSeriesGalleryBitmap(c, *series, SectionLeft(clsIcon), rect.Top);
        // Series that do not use a series colour get no colour box.
        if (ShowSection(clsColor) && series->UseSeriesColor) {
            const int left = SectionLeft(clsColor) - 2;
            // The box is inset 4 pixels from the row's top and bottom and from the edges of the
            // colour section, whose left edge is taken 2 pixels further left.
            const TRect box =
                Rect(left + 4, rect.Top + 4, left + SectionWidth(clsColor) - 4, rect.Bottom - 4);
            PaintColorSymbol(c, *series, box);
        }
        if (ShowSection(clsActive)) {
            c.Brush()->SetColor(Color());
            // The check box is centred as a 13-pixel-high box, so a 24-pixel row puts its top 5
            // pixels down. The last argument says whether the style is check rather than radio.
            PaintCheckBox(SectionLeft(clsActive) + 2, rect.Top + (rect.Height() - 13) / 2, c,
                          series->Active(), FCheckStyle == cbsCheck);
        }
    }
    if (ShowSection(clsTitle)) {
        c.Brush()->SetStyle(bsClear);
        TColor fontColor = Font()->Color();
        // Selected rows use the highlight text colour. Other rows use the series colour when
        // FontSeriesColor is on, and the list font colour otherwise.
        if (selected)
            fontColor = clHighlightText;
        else if (FFontSeriesColor && series)
            fontColor = series->SeriesColor();
        c.Font()->SetColor(fontColor);
        const int top = rect.Top + (rect.Height() - c.TextHeight("W")) / 2;
        c.TextOut(titleLeft + 1, top, Items()->Strings(index));
    }
}

// --- Mouse and keys.

void TChartListBox::MouseMove(TShiftState shift, int x, int y) {
    FMouse = {x, y};
    TCursor cursor = crDefault;
    // The hand cursor marks the sections a double-click acts on: the icon while type changes are
    // enabled, and the colour box while colour changes are enabled.
    if (ItemAtPos({x, y}, true) != -1) {
        const int section = SectionAt(x);
        if ((section == clsIcon && EnableChangeType) || (section == clsColor && EnableChangeColor))
            cursor = crHandPoint;
    }
    SetCursor(cursor);
    TListBox::MouseMove(shift, x, y);
}

void TChartListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FMouse = {x, y};
    // The inherited handler runs first, so ItemIndex already reflects the click. Any open title
    // edit is accepted before the click is acted on.
    TListBox::MouseDown(button, shift, x, y);
    CloseTitleEdit(true);
    if (ItemIndex() == -1) return;
    const int row = ItemAtPos({x, y}, true);
    const int section = SectionAt(x);
    if (row != -1 && section == clsActive) {
        TChartSeries* pressed = SeriesAt(row);
        // In radio style the clicked series becomes the only active one and every other row is
        // switched off; in check style the clicked series toggles.
        if (FCheckStyle == cbsRadio) {
            for (int i = 0; i < Count(); ++i)
                if (TChartSeries* s = SeriesAt(i)) s->SetActive(i == row);
        } else if (pressed) {
            pressed->SetActive(!pressed->Active());
        }
        // With no parent chart, no chart event reports the change, so the list repaints itself.
        if (pressed && !pressed->ParentChart()) Invalidate();
        if (OnChangeActive) OnChangeActive(this, pressed);
    } else if (EnableDragSeries && section == clsTitle && !FDblClicked &&
               !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && button == mbLeft) {
        // A drag starts only from the title section, on a plain left click that does not follow a
        // double-click, so Shift and Ctrl clicks still change the selection.
        BeginDrag(false);
    }
    // DblClick sets the flag and the next mouse-down clears it, so the flag blocks a drag for just
    // one press.
    FDblClicked = false;
    if (OnOtherItemsChange) OnOtherItemsChange(this);
}

void TChartListBox::DblClick() {
    FDblClicked = true;
    // DblClick receives no coordinates, so it uses the position stored by the last mouse event,
    // and it acts only on a selected or current row.
    const int row = ItemAtPos(FMouse, true);
    if (row == -1 || !(Selected(row) || row == ItemIndex())) return;
    const int section = SectionAt(FMouse.X);
    TChartSeries* series = SeriesAt(row);
    if (section == clsIcon && EnableChangeType) {
        ChangeTypeOfSelected();
    } else if (section == clsColor && EnableChangeColor && series && series->UseSeriesColor) {
        TColor color = series->SeriesColor();
        // The program may free the series while the colour is chosen: it then goes nowhere.
        const bool chosen = WhileWatched(series, [&] { return EditColorVar(this, color); });
        // Nothing changes unless a colour was chosen, the series still exists and the colour
        // differs. Setting the colour also turns off per-point colouring, so the whole series
        // shows it.
        if (chosen && series && color != series->SeriesColor()) {
            series->SetSeriesColor(color);
            series->SetColorEachPoint(false);
            if (OnChangeColor) OnChangeColor(this, series);
        }
    } else if (section == clsTitle) {
        if (OnDblClickSeries) OnDblClickSeries(this, row);
    }
}

void TChartListBox::KeyUp(int& key, TShiftState shift) {
    TListBox::KeyUp(key, shift);
    // Insert adds a series, Delete removes the selection and F2 starts in-place title editing;
    // each works only when its switch allows it or a series is selected.
    if (key == VK_INSERT && AllowAddSeries)
        AddSeries();
    else if (key == VK_DELETE && AllowDeleteSeries)
        DeleteSelected();
    else if (key == VK_F2 && SelectedSeriesObject())
        StartTitleEdit();
}

void TChartListBox::DragOver(TObject* source, int, int, TDragState, bool& accept) {
    // Only rows of this same list can be dropped, and only while dragging is enabled.
    accept = EnableDragSeries && source == this;
}

void TChartListBox::DragDrop(TObject* source, int x, int y) {
    if (source != this) return;
    const int row = ItemAtPos({x, y}, true);
    // Dropping on another row exchanges it with the current row; dropping on the current row or
    // outside any row does nothing.
    if (ItemIndex() != -1 && row != -1 && row != ItemIndex()) ExchangeRows(ItemIndex(), row);
}

// --- Commands.

void TChartListBox::ExchangeRows(int a, int b) {
    auto swapIn = [a, b](TStrings& s) {
        // Swaps the text and object of two rows in one string list. It does nothing when either
        // index is past the list's end, which covers a LinkedItems shorter than Items.
        if (a >= s.Count() || b >= s.Count()) return;
        const std::string text = s.Strings(a);
        TObject* object = s.Objects(a);
        s.SetStrings(a, s.Strings(b));
        s.SetObjects(a, s.Objects(b));
        s.SetStrings(b, text);
        s.SetObjects(b, object);
    };
    // The series are read before the swap, so sa is the series that was at row a.
    TChartSeries* sa = SeriesAt(a);
    TChartSeries* sb = SeriesAt(b);
    swapIn(*Items());
    if (LinkedItems) swapIn(*LinkedItems);
    if (FChart && sa && sb) {
        FChart->SwapSeries(sa, sb);  // the chart's swap event refills the list in the new order
        if (OnChangeOrder) OnChangeOrder(this, sa, sb);
    }
    if (CanFocus()) SetFocus();
    // Rows are deselected and row b is selected, so the moved series stays the current row. For
    // example, moving row 2 up exchanges rows 2 and 1 and selects row 1.
    if (MultiSelect())
        for (int i = 0; i < Count(); ++i) SetSelected(i, false);
    SelectSeries(b);
    Refreshed();
}

namespace {

// A wide legend-symbol shadow would cover the small row box: it is 3 pixels wide meanwhile.
class TNarrowSymbolShadow {
public:
    // The sizes are saved before SetCommonSize and restored one by one in the destructor. Nothing
    // is touched when the parent is not a TCustomChart or the shadow is hidden.
    explicit TNarrowSymbolShadow(const TChartSeries& series) {
        auto* chart = dynamic_cast<TCustomChart*>(series.ParentChart());
        FShadow = chart ? chart->Legend()->Symbol()->Shadow() : nullptr;
        if (!FShadow || !FShadow->Visible()) {
            FShadow = nullptr;
            return;
        }
        FHoriz = FShadow->HorizSize();
        FVert = FShadow->VertSize();
        FShadow->SetCommonSize(3);
    }
    ~TNarrowSymbolShadow() {
        if (!FShadow) return;
        FShadow->SetHorizSize(FHoriz);
        FShadow->SetVertSize(FVert);
    }
    // Copying is deleted so the sizes are restored only once.
    TNarrowSymbolShadow(const TNarrowSymbolShadow&) = delete;
    TNarrowSymbolShadow& operator=(const TNarrowSymbolShadow&) = delete;

private:
    TTeeShadow* FShadow = nullptr;
    int FHoriz = 0;
    int FVert = 0;
};

}  // namespace

void TChartListBox::PaintColorSymbol(TCanvas& canvas, TChartSeries& series, const TRect& box) {
    // The shadow stays narrow for this one legend paint and is restored when narrow leaves scope,
    // even if painting throws.
    const TNarrowSymbolShadow narrow(series);
    PaintSeriesLegend(series, canvas, box);
}

void TChartListBox::MoveUp() {
    if (ItemIndex() > 0) ExchangeRows(ItemIndex(), ItemIndex() - 1);
}

void TChartListBox::MoveDown() {
    // Moving down needs a current row that is not the last row.
    if (ItemIndex() != -1 && ItemIndex() < Count() - 1) ExchangeRows(ItemIndex(), ItemIndex() + 1);
}

std::vector<TChartSeries*> TChartListBox::ChosenSeries() const {
    // In multi-select mode the result is every selected row's series, in row order. Otherwise it
    // is the current row's series. Rows without a series are skipped.
    std::vector<TChartSeries*> chosen;
    if (MultiSelect()) {
        for (int i = 0; i < Count(); ++i)
            if (Selected(i) && SeriesAt(i)) chosen.push_back(SeriesAt(i));
    } else if (SelectedSeriesObject()) {
        chosen.push_back(SelectedSeriesObject());
    }
    return chosen;
}

bool TChartListBox::DeleteSelected() {
    // HasSelection may first select the current row, so a current row that was not selected gets
    // deleted as well.
    if (!HasSelection()) return false;
    // The series asked about are taken before the question: the rows may change meanwhile.
    std::vector<TComponent*> doomed;
    for (TChartSeries* s : ChosenSeries()) doomed.push_back(s);
    if (AskDelete) {
        // With more than one row selected, the question names no single series; otherwise it names
        // the current one.
        const bool several = MultiSelect() && SelCount() > 1;
        TChartSeries* current = SelectedSeriesObject();
        const std::string what =
            several ? "(Selected Series)" : (current ? DisplayTitle(current) : std::string());
        // The program may free some of them while the question is open: Yes frees the others.
        const TComponentWatch watch(doomed, nullptr);
        // Answering no returns false and frees nothing.
        if (!ConfirmDelete(what, this)) return false;
        doomed = watch.Survivors();
    }
    // Freeing a series takes it out of its chart, whose removal event takes its row away.
    for (TComponent* s : doomed) TObject::Free(s);
    // Afterwards the first remaining row is selected, whichever rows were deleted.
    if (Count() > 0) SelectSeries(0);
    Refreshed();
    return true;
}

TChartSeries* TChartListBox::AddSeries() {
    if (!TeeAddGalleryProc) return nullptr;
    // The gallery hook receives the list's owner, the chart and the selected series; a null result
    // means nothing was added.
    TChartSeries* series = TeeAddGalleryProc(Owner(), FChart, SelectedSeriesObject());
    if (!series) return nullptr;
    JoinShownGroup(*series);
    // Every row is deselected and then the new series' row is selected; if the new series has no
    // row, no row stays selected.
    if (MultiSelect())
        for (int i = 0; i < Count(); ++i) SetSelected(i, false);
    for (int i = 0; i < Count(); ++i)
        if (Items()->Objects(i) == series) SelectSeries(i);
    Refreshed();
    if (OnAddedSeries) OnAddedSeries(this, series);
    return series;
}

// Made outside the group shown, a new series would have no row: the list would seem to have
// done nothing.
void TChartListBox::JoinShownGroup(TChartSeries& series) {
    TSeriesGroup* group = SeriesGroup();
    if (!group) return;
    // The series is added only if it is not already in the group, and the list is then refilled
    // with it selected.
    if (group->Series().IndexOf(&series) < 0) group->Add(&series);
    FillSeries(&series);
}

void TChartListBox::ChangeTypeOfSelected() {
    if (!HasSelection() || !FChart || !TeeChangeGalleryProc) return;
    std::vector<TChartSeries*> chosen = ChosenSeries();
    if (chosen.empty()) return;
    TChartSeries* first = chosen.front();
    // The gallery changes the first series itself; the program may free the others while it is
    // open: the type chosen goes to those left.
    const TComponentWatch others(std::vector<TComponent*>(chosen.begin() + 1, chosen.end()),
                                 nullptr);
    const TClass newClass = TeeChangeGalleryProc(Owner(), first);
    // The list is rebuilt from the first series plus the survivors, so any series freed while the
    // gallery was open is dropped.
    chosen = {first};
    for (TComponent* s : others.Survivors()) chosen.push_back(static_cast<TChartSeries*>(s));
    // A null class changes none of the other series; the first series is left to the gallery.
    if (newClass)
        for (size_t i = 1; i < chosen.size(); ++i) ChangeSeriesClass(chosen[i], newClass);
    if (MultiSelect())
        for (int i = 0; i < Count(); ++i) SetSelected(i, false);
    // The same series are selected again afterwards, each found by pointer and added to the
    // selection.
    for (TChartSeries* s : chosen)
        for (int i = 0; i < Count(); ++i)
            if (Items()->Objects(i) == s) AddToSelection(i);
    Refreshed();
}

TChartSeries* TChartListBox::CloneSelected() {
    TChartSeries* series = SelectedSeriesObject();
    // Only the current row's series is cloned, even when several rows are selected; the copy joins
    // the shown group so it gets a row.
    TChartSeries* copy = series ? CloneSeries(series) : nullptr;
    if (copy) JoinShownGroup(*copy);
    return copy;
}

bool TChartListBox::RenameSelected() {
    TChartSeries* series = SelectedSeriesObject();
    if (!series) return false;
    // before is captured in the same form the row shows, so the result reports whether that
    // visible text changed.
    const std::string before = FShowNames ? series->Name() : DisplayTitle(series);
    std::string text = before;
    // The program may free the series while its title is typed: the text then goes nowhere.
    const bool typed = WhileWatched(series, [&text] {
        // Cancelling, or confirming an empty text, leaves typed false.
        return InputQuery("Change Series Title", "New Series Title:", text) && !text.empty();
    });
    if (!series) return false;
    // Other series may have come or gone meanwhile: the row is found again.
    const int row = Items()->IndexOfObject(series);
    if (typed) {
        // With names shown, the series is renamed and its row text and chart are updated directly.
        // Otherwise the title is set, and a text equal to the name clears the title instead.
        if (FShowNames) {
            series->SetName(text);
            if (row >= 0) Items()->SetStrings(row, text);
            series->Repaint();
        } else {
            series->SetTitle(text == series->Name() ? std::string() : text);
        }
    }
    // The row is selected again at the position found after the query, if the series is still
    // listed.
    if (row >= 0) SelectSeries(row);
    const std::string after = FShowNames ? series->Name() : DisplayTitle(series);
    // For example, typing the current text back returns false.
    return after != before;
}

void TChartListBox::StartTitleEdit() {
    TChartSeries* series = SelectedSeriesObject();
    if (!series || !ShowSection(clsTitle)) return;
    // The edit box is created once, owned by the list, and reused for later edits.
    if (!FTitleEditor) {
        FTitleEditor = new TEdit(this);
        FTitleEditor->OnKeyDown = [this](TObject*, int& key, TShiftState) {
            // Enter, Up, Down and F2 accept the text and Escape discards it; each of these keys is
            // swallowed.
            if (key == VK_RETURN || key == VK_ESCAPE || key == VK_UP || key == VK_DOWN ||
                key == VK_F2) {
                CloseTitleEdit(key != VK_ESCAPE);
                key = 0;
            }
        };
        FTitleEditor->OnKeyPress = [](TObject*, char& key) {
            // The Enter and Escape characters are dropped as well.
            if (key == '\r' || key == '\x1b') key = 0;
        };
    }
    // Any series edited before is released before the new one is watched, so at most one free
    // notification is held.
    ForgetTitleSeries();
    FTitleSeries = series;
    FTitleSeries->FreeNotification(this);
    FTitleEditor->SetParent(this);
    FTitleEditor->SetText(DisplayTitle(series));
    // The box covers the title section of the current row and is one pixel taller than the row.
    const TRect row = ItemRect(ItemIndex());
    FTitleEditor->SetBounds(SectionLeft(clsTitle) - 2, row.Top, SectionWidth(clsTitle),
                            row.Height() + 1);
    FTitleEditor->Show();
    FocusToReplaceText(*FTitleEditor);
}

void TChartListBox::CloseTitleEdit(bool accept) {
    TChartSeries* series = FTitleSeries;
    // The series is released first, so the watched series is dropped even when the editor is
    // hidden; a hidden or never-created editor then stops here.
    ForgetTitleSeries();
    if (!FTitleEditor || !FTitleEditor->Visible()) return;
    FTitleEditor->Hide();
    // Only an accepted edit whose series still exists writes the title; Escape or a freed series
    // just hides the box.
    if (accept && series) series->SetTitle(FTitleEditor->Text());
    if (CanFocus()) SetFocus();
    Invalidate();
}

void TChartListBox::ForgetTitleSeries() {
    // Removing the free notification keeps the list from hearing about a series it no longer
    // edits.
    if (FTitleSeries) FTitleSeries->RemoveFreeNotification(this);
    FTitleSeries = nullptr;
}
