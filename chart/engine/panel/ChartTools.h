#pragma once
// Tools: chart elements that take part in drawing and in mouse and wheel handling without being
// series. The chart passes its drawing steps, mouse and wheel to every active tool in list
// order; a series passes its drawing to the active series tools working on it.
#include <string>

#include "chart/engine/panel/ChartElement.h"
#include "platform/ui/ControlTypes.h"

class TChartAxis;
class TChartSeries;
class TChartTools;

// Kinds of the chart's drawing event.
enum TChartToolEvent {
    cteAfterDraw = 0,
    cteBeforeDrawSeries = 1,
    cteBeforeDraw = 2,
    cteBeforeDrawAxes = 3,
    cteAfterDrawSeries = 4,
    cteMouseLeave = 5
};
enum TChartMouseEvent { cmeDown = 0, cmeMove = 1, cmeUp = 2 };
// Kinds of a series' drawing event.
enum TChartSeriesToolEvent { csteBeforeDrawValues = 1, csteAfterDrawValues = 4 };

// Class-level facts of tools: their short name and description for the tools gallery.
class TToolClass : public TChartElementClass {
public:
    using TChartElementClass::TChartElementClass;
    virtual std::string KindName() const = 0;
    virtual std::string KindDescription() const = 0;
};

template <class T>
class TToolClassOf : public TChartElementClassOf<T, TToolClass> {
public:
    using TChartElementClassOf<T, TToolClass>::TChartElementClassOf;
    std::string KindName() const override { return T::KindName(); }
    std::string KindDescription() const override { return T::KindDescription(); }
};

class TTeeCustomTool : public TCustomChartElement {
public:
    template <class T>
    using TMetaOf = TToolClassOf<T>;
    KV_DECLARE_CLASS(TTeeCustomTool, TCustomChartElement)
public:
    explicit TTeeCustomTool(TComponent* owner);
    // Leaves its chart's tool list.
    ~TTeeCustomTool() override;

    // Leaves the old chart's list (repainting it when the tool goes nowhere) and joins the new
    // one's.
    void SetParentChart(TCustomAxisPanel* value) override;

    virtual void ChartDrawEvent(TChartToolEvent) {}
    // A tool that takes the finished picture (a recorder) is told of the drawing's end after
    // every other tool has drawn over it, wherever it stands in the list.
    virtual bool ReadsFinishedPicture() const { return false; }
    virtual void ChartMouseEvent(TChartMouseEvent, TMouseButton, TShiftState, int /*x*/,
                                 int /*y*/) {}
    // The chart's window lost a press held on it (another window took the input, a modal window
    // opened): its release went elsewhere. A tool ends what the press began as at a release
    // where the mouse was last seen; a tool handing the mouse on to a chart of its own passes
    // the loss on as a loss, so that nothing a release would finish (a zoom) is done.
    virtual void ChartMouseHoldLost(TMouseButton button, int x, int y) {
        ChartMouseEvent(cmeUp, button, TShiftState{}, x, y);
    }
    // Whether what the tool paints at the pixel (x, y), as the chart hears the mouse, covers what
    // lies under it: tools paint after the series, their marks, the titles and the legend, so a
    // point or a mark there is not what the user sees, and a click or a drag does not take it.
    virtual bool HidesWhatLiesUnder(int /*x*/, int /*y*/) { return false; }
    // Whether a press of the button at (x, y) lands on something the tool draws there and acts
    // on (a cursor's line): thin or not, it is what the user aims at. A press of a button the
    // tool ignores there is not its own. A tool answers for what it paints over the finished
    // chart, in its turn, where no tool painted after it hides it or takes the press
    // (PressTakenOverAt).
    virtual bool TakesPressAt(TMouseButton /*button*/, int /*x*/, int /*y*/) { return false; }
    // Whether a press of the button at (x, y) lands on something shown there that the tool
    // moves, though it paints nothing of it (a series point, a mark, a box the selector drags):
    // a tool acting where nothing else is (PressTakenElsewhereAt) leaves the press to it. Not a
    // thing painted over anything, so no tool's press under it is taken.
    virtual bool ActsOnPressAt(TMouseButton /*button*/, int /*x*/, int /*y*/) { return false; }
    // Whether all the tool paints lies under the series (a band behind them): no part of it
    // covers what a tool paints over the finished chart, wherever it is listed.
    virtual bool PaintsBehindSeries() const { return false; }
    // Whether an active tool listed after this one, painted over it, hides (x, y), takes a press
    // of the button there or answers it as a click of its own: a press there is that tool's, not
    // one on this one. A hover asks for the left button, the one a cursor shape promises. Tools
    // painting behind the series lie under this one, listed after it or not.
    bool PressTakenOverAt(TMouseButton button, int x, int y);
    // The same for a part the tool paints before the series (a line or a band behind them, a
    // series point): every other active tool paints over it, wherever it is listed.
    bool PressTakenOverBehindAt(TMouseButton button, int x, int y);
    // Whether another active tool, wherever it is listed, takes a press of the button at (x, y),
    // answers it as a click of its own or moves what shows there: a tool whose press acts where it
    // finds nothing of its own (a line drawn from there, a part of the chart selected, the chart
    // turned) leaves that press to it, as the chart's zoom does.
    bool PressTakenElsewhereAt(TMouseButton button, int x, int y);
    // Whether the tool answers a press of the button at (x, y) as a click of its own (a handler
    // of its user's): the press is then the tool's, and the chart's part under it (the
    // background) does not hear of it nor starts a zoom from there.
    virtual bool ClickAnswerAt(TMouseButton /*button*/, int /*x*/, int /*y*/) { return false; }
    virtual void SeriesDrawEvent(TChartSeriesToolEvent) {}
    virtual void ChartWheelEvent(int /*kind*/, int /*delta*/, int /*x*/, int /*y*/) {}
    // The chart is freeing one of its axes: a tool that keeps it lets go, without repainting.
    virtual void ChartAxisFreed(const TChartAxis& /*axis*/) {}
    // A copy or the chart's writer is about to read one of the chart's series (reading) or has
    // read it: a tool that lends the series other values or colours for a while puts the
    // series' own in meanwhile, so that no copy or saved file keeps the lent ones.
    virtual void SeriesCopyRead(const TChartSeries& /*series*/, bool /*reading*/) {}
    static std::string KindName() { return {}; }
    static std::string KindDescription() { return {}; }
};

// A tool asking the others, while it asks, what they take at a point. A tool asked in turn may ask
// the same of the tools around it (a band behind the series asks a drag-point tool, which asks the
// band), and a question that comes back to a tool already asking it ends there. Each asking keeps
// its link on the stack: nothing is allocated per question. The question is a tag of the asker's
// code, so that tools asking different things do not stop each other.
class TToolAsking {
public:
    TToolAsking(const TTeeCustomTool& tool, const void* question);
    ~TToolAsking();
    TToolAsking(const TToolAsking&) = delete;
    TToolAsking& operator=(const TToolAsking&) = delete;
    // Whether the tool asks the question, in the asking under way or in one that led to it.
    static bool Asks(const TTeeCustomTool& tool, const void* question);

private:
    const TTeeCustomTool* FTool;
    const void* FQuestion;
    const TToolAsking* FOuter;
};

// Whether an active tool of the list, from index first on, hides (x, y) (HidesWhatLiesUnder):
// the tools paint in list order, each over those before it.
bool ToolsHideFrom(TChartTools& tools, int first, int x, int y);

// A tool working on one series; it lets go of the series when the series is freed.
class TTeeCustomToolSeries : public TTeeCustomTool {
    KV_DECLARE_CLASS(TTeeCustomToolSeries, TTeeCustomTool)
public:
    explicit TTeeCustomToolSeries(TComponent* owner);
    ~TTeeCustomToolSeries() override;

    TChartSeries* Series() const { return FSeries; }
    virtual void SetSeries(TChartSeries* value);
    // The series' axes; without a series the top (right) axis only when the active series use
    // it and not the bottom (left) one.
    TChartAxis* GetHorizAxis() const;
    TChartAxis* GetVertAxis() const;

    static std::string EditorClassName() { return "TSeriesToolEditor"; }
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TTeeCustomToolSeries>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TChartSeries* FSeries = nullptr;
};

// A tool working on one axis. The chart clears the reference when it frees the axis.
class TTeeCustomToolAxis : public TTeeCustomTool {
    KV_DECLARE_CLASS(TTeeCustomToolAxis, TTeeCustomTool)
public:
    explicit TTeeCustomToolAxis(TComponent* owner);

    TChartAxis* Axis() const { return FAxis; }
    // Joins the axis' chart (none for no axis) and repaints.
    virtual void SetAxis(TChartAxis* value);
    void ChartAxisFreed(const TChartAxis& axis) override {
        if (FAxis == &axis) FAxis = nullptr;
    }
    // A tool that moves to another chart lets go of its axis, which belongs to the first one.
    void SetParentChart(TCustomAxisPanel* value) override;

    static std::string EditorClassName() { return "TAxisToolEditor"; }
    void Assign(const TPersistent* source) override;

protected:
    // "AxisID": the axis' place in the chart's list of all axes.
    void DefineProperties(TFiler& filer) override;

private:
    TChartAxis* FAxis = nullptr;
};
