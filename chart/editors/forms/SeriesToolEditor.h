#pragma once
// The base form of the editors of tools that work on one series: a top panel with the series
// chooser. The tool editors built on it add their own controls below and use its routines to
// fill their other series lists. Tag holds the tool.
#include <functional>
#include <vector>

#include "chart/editors/forms/EditorForm.h"
#include "platform/classes/Object.h"

class TComboFlat;
class TChartSeries;
class TCustomAxisPanel;
class TLabel;
class TPanel;
class TTeeCustomToolSeries;

class TSeriesToolEditor : public TEditorForm {
    KV_DECLARE_CLASS(TSeriesToolEditor, TEditorForm)
public:
    explicit TSeriesToolEditor(TComponent* owner);
    ~TSeriesToolEditor() override;

    TTeeCustomToolSeries* Tool() const;

    // Appends the series the editors list of chart, by title (when a chart is given; the combo
    // is then enabled exactly when the chart has series), puts "(none)" first and selects
    // series ("(none)" for none). The combo is not cleared first.
    static void FillSeriesCombo(TComboFlat& combo, TChartSeries* series, TCustomAxisPanel* chart);
    // Lists, after clearing the combo when asked, the series of the tool's chart that are of
    // seriesClass or derive from it, by title; enables the combo exactly when it lists some and
    // selects the tool's series (nothing when it is not listed).
    void FillSeriesComboOfClass(TComboFlat& combo, TClass seriesClass, bool clearFirst);
    // Asks to be told when a series combo lists is freed: its item then leaves the combo, so
    // that picking never reaches a freed series. The combos filled here are watched already.
    void WatchSeriesOf(TComboFlat& combo);

    TPanel* PanelTop;
    TLabel* Label1;
    TComboFlat* CBSeries;

protected:
    void DoShow() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Runs follow after the chooser's own handler (which sets the tool's series) each time a
    // series is chosen, for the controls of a derived editor that depend on the choice.
    void FollowSeriesChoice(std::function<void()> follow);

private:
    std::vector<TComboFlat*> FSeriesCombos;
};
