/*
 * Ties a row navigator to a chart grid: ChartGridNavigatorEnabled turns a snapshot of the grid's
 * state into each button's enabling, EnableButtonsForRow fills that snapshot from the grid, and
 * BtnClick runs the grid's row and editing commands. SetGrid hooks the grid's state-change and
 * cell-selection events so the buttons follow the grid, and unhooks them from the grid it leaves.
 * Every press ends in the base BtnClick, which enables the buttons again for what the grid has
 * become.
 */
#include "chart/editors/grid/ChartGridNavigator.h"

#include "chart/editors/grid/ChartGrid.h"
#include "chart/engine/panel/AxisPanel.h"
#include "platform/classes/Publisher.h"

// Example: FirstDataRow 2, Row 2 and RowCount 5 give First and Prior off (2 < 2 fails) and Next
// and Last on (2 < 4). Insert and Edit need a writable chart with series and no edit running, or a
// bound series alone; Delete also needs more than one row and some point.
std::array<bool, TeeNavButtonCount> ChartGridNavigatorEnabled(const TChartGridNavigatorState& s) {
    std::array<bool, TeeNavButtonCount> on{};
    on[nbFirst] = on[nbPrior] = s.FirstDataRow < s.Row;
    on[nbNext] = on[nbLast] = s.Row < s.RowCount - 1;
    on[nbInsert] = (!s.ReadOnly && !s.Editing && s.HasChart && s.ChartHasSeries) || s.HasSeries;
    on[nbDelete] = s.RowCount > 1 && on[nbInsert] && s.HasPoints;
    on[nbEdit] = on[nbInsert];
    on[nbPost] = on[nbCancel] = s.Editing;
    return on;
}

void TChartGridNavigator::Publish(TPublisher<TChartGridNavigator>& p) {
    p.Component("Grid", &TChartGridNavigator::Grid, &TChartGridNavigator::SetGrid);
}

TChartGridNavigator::TChartGridNavigator(TComponent* owner) : TCustomTeeNavigator(owner) {}

TChartGridNavigator::~TChartGridNavigator() { SetGrid(nullptr); }

void TChartGridNavigator::SetGrid(TCustomChartGrid* grid) {
    if (grid == FGrid) return;
    if (FGrid) {
        FGrid->RemoveFreeNotification(this);
        FGrid->OnStateChange = nullptr;
        FGrid->OnCellSelected = nullptr;
        // The grid's navigator link is cleared only while it still names this bar, so another
        // navigator bound to the grid since then keeps its link.
        if (FGrid->Navigator() == this) FGrid->SetNavigator(nullptr);
    }
    FGrid = grid;
    if (FGrid) {
        FGrid->FreeNotification(this);
        FGrid->OnStateChange = [this](TObject*) { EnableButtons(); };
        // The selection event passes the row about to become current, so the buttons are computed
        // for that row rather than for the grid's older Row().
        FGrid->OnCellSelected = [this](TObject*, int, int row, bool&) { EnableButtonsForRow(row); };
        FGrid->SetNavigator(this);
    }
    EnableButtons();
}

void TChartGridNavigator::EnableButtons() { EnableButtonsForRow(FGrid ? FGrid->Row() : 0); }

void TChartGridNavigator::EnableButtonsForRow(int row) {
    std::array<bool, TeeNavButtonCount> on{};
    // Without a grid, or with the bar disabled, every button stays off.
    if (FGrid && Enabled()) {
        TChartGridNavigatorState s;
        s.FirstDataRow = FGrid->FirstDataRow();
        s.Row = row;
        s.RowCount = FGrid->RowCount();
        s.ReadOnly = FGrid->IsReadOnly();
        s.Editing = FGrid->Editing();
        s.HasChart = FGrid->Chart() != nullptr;
        s.ChartHasSeries = s.HasChart && FGrid->Chart()->SeriesCount() > 0;
        s.HasSeries = FGrid->Series() != nullptr;
        s.HasPoints = FGrid->HasPoints();
        on = ChartGridNavigatorEnabled(s);
    }
    for (int i = 0; i < TeeNavButtonCount; ++i)
        Button(TTeeNavigateBtn(i))->SetEnabled(on[size_t(i)]);
}

void TChartGridNavigator::BtnClick(TTeeNavigateBtn index) {
    if (FGrid) {
        const int f = FGrid->FirstDataRow();
        const int last = FGrid->RowCount() - 1;
        switch (index) {
            case nbFirst:
                if (FGrid->Row() > f) FGrid->SetRow(f);
                break;
            case nbPrior:
                if (FGrid->Row() > f) FGrid->SetRow(FGrid->Row() - 1);
                break;
            case nbNext:
                if (FGrid->Row() < last) FGrid->SetRow(FGrid->Row() + 1);
                break;
            case nbLast:
                // Last moves without a check; the other moves test the bounds first, so a press at
                // an end does nothing.
                FGrid->SetRow(last);
                break;
            case nbInsert:
                FGrid->InsertRow();
                break;
            case nbDelete:
                FGrid->DeleteRow();
                break;
            case nbEdit:
                if (FGrid->CanFocus()) FGrid->SetFocus();
                FGrid->StartEditing();
                break;
            case nbPost:
                FGrid->StopEditing(false);
                break;
            case nbCancel:
                FGrid->StopEditing(true);
                break;
        }
    }
    TCustomTeeNavigator::BtnClick(index);
}

// Post and Cancel act on the cell being edited. Taking the focus from its editor would end the
// edit first (leaving it stores the text): Cancel would have nothing left to put back. The focus
// stays in the grid, where the ended edit leaves it.
bool TChartGridNavigator::PressTakesFocus(TTeeNavigateBtn index) const {
    return !(FGrid && FGrid->Editing() && (index == nbPost || index == nbCancel));
}

void TChartGridNavigator::Notification(TComponent* component, TOperation operation) {
    TCustomTeeNavigator::Notification(component, operation);
    // Only the pointer is dropped: the grid is going away, so its handlers are not unhooked
    // through it.
    if (operation == opRemove && component == FGrid) FGrid = nullptr;
}
