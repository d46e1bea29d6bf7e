#pragma once
// The two bases of the data-source and function pages. TBaseSourceEditor is the page a series'
// data source is chosen on: a combo of sources and an Apply button; leaving it with changes not
// applied asks whether to apply them. TBaseFunctionEditor is the options form of one function
// class, embedded by the function page with the function in its Tag (none while the series does
// not yet have a function of that class: applying then creates one).
#include "chart/editors/forms/EditorForm.h"

class TButton;
class TChartSeries;
class TComboBox;
class TCustomAxisPanel;
class TEdit;
class TLabel;
class TPanel;
class TStrings;
class TTeeFunction;
class TUpDown;

class TBaseSourceEditor : public TEditorForm {
    KV_DECLARE_CLASS(TBaseSourceEditor, TEditorForm)
public:
    explicit TBaseSourceEditor(TComponent* owner);
    ~TBaseSourceEditor() override;

    TPanel* Pan;
    TLabel* LLabel;
    TComboBox* CBSources;
    TPanel* PanelApply;
    TButton* BApply;

    // The edited series (the one in the tag, or the one added to the chart in the tag), and the
    // chart in the tag or the edited series' chart.
    TCustomAxisPanel* TheChart() const;
    TChartSeries* TheSeries() const;
    virtual bool OptionalQuery() { return false; }
    // Makes component the series' data source (adding a series to the chart first when the
    // page was opened on a chart that has none).
    void ConnectSource(TComponent* component);
    // With changes not applied: "Apply Changes ?" Yes applies (and closes only when that
    // succeeded), No drops them, Cancel stays.
    bool CloseQuery() override;
    // What Apply does; the base has nothing to apply.
    virtual void BApplyClick() {}

protected:
    void DoShow() override;
};

class TBaseFunctionEditor : public TEditorForm {
    KV_DECLARE_CLASS(TBaseFunctionEditor, TEditorForm)
public:
    explicit TBaseFunctionEditor(TComponent* owner);

    // The edited function: the Tag when shown, or the one applying created.
    TTeeFunction* EditedFunction() const;

    virtual void ApplyFunction() {}
    virtual void LoadFunction() {}
    // Shown before there is a function (applying makes one of the class chosen on the owning
    // page): the controls show what a new function of that class has, so that applying them
    // untouched stores the class's own settings.
    virtual void LoadNewFunction(TClass functionClass);
    // Enables Apply of the source page that embeds this form.
    void EnableApply();
    // The series the function computes into: its parent, or, for a function not made yet, the
    // series of the source page that will take it.
    TChartSeries* EditedSeries() const;
    // The series of the chart holding the edited series, by title, each with its series.
    void ListChartSeries(TStrings& list) const;
    // Creates the function when there is none yet (of the class chosen on the owning page, for
    // its series), then writes the controls into it under one recalculation.
    bool CloseQuery() override;

protected:
    void DoShow() override;
    TBaseSourceEditor* SourcePage() const;
};

// The number an options form's edit holds for Apply. Text that is no finite number (past the
// double's range, or "1.5" for a whole one) is refused: the edit shows held, the number the
// function keeps, again, and the Apply stops silently (EAbort) with nothing taken, so that no
// conversion error reaches the user and no prefix or infinity is stored. The form's own checks
// of range stay with the function's setters and their messages.
double AppliedFloat(TEdit& edit, double held);
int AppliedInteger(TEdit& edit, int held);
// The number typed in the up-down's edit, within its range, becomes its position, and the edit
// shows it; returns it, or held, the number the function keeps, while the up-down stands at what
// the form showed for held (brought into the range, rounded), so that an untouched up-down
// rewrites nothing. Text that is no whole number is refused as AppliedFloat refuses it: the
// up-down goes back to held and the Apply stops silently (the position may have followed the
// digits typed on the way).
double EditedPosition(TUpDown& upDown, double held);
int EditedPosition(TUpDown& upDown, int held);
