#pragma once
// The base of every series: its points in value lists (X first, then Y, then the type's own),
// per-point labels, per-point colours kept only once some point has a colour of its own, the
// binding to two axes of its chart, its depth row, and the protocol by which the chart measures
// and lists it.
//
// A point is one index across all lists. The X list decides where a new point goes (it is kept
// in ascending order by default); every other list inserts at that index. A null point is one
// whose colour is clNone: its values stay, line series skip or bridge it.
//
// Lifetime: a series joins and leaves its chart through SetParentChart (the chart's AddSeries
// and RemoveSeries lead there too). Freeing a series takes it out of its chart first, while it
// is whole; freeing the chart frees its series.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/legend/LegendTextStyle.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/CustomChartSeries.h"
#include "chart/engine/series/LabelsList.h"
#include "chart/engine/series/PointRanges.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlTypes.h"

KV_EXCEPTION_CLASS(ChartException, Exception)

class TChartAxis;
class TChartSeries;
class TSeriesFreedCheck;
class TSeriesMarks;
class TTeeCustomShape;
struct TSeriesMarkPosition;
class TCustomSeriesList;
class TDataSourcesList;
class TStream;
class TTeeFunction;

enum THorizAxis { aTopAxis, aBottomAxis, aBothHorizAxis, aCustomHorizAxis };
enum TVertAxis { aLeftAxis, aRightAxis, aBothVertAxis, aCustomVertAxis };
const TEnumInfo& HorizAxisNames();
const TEnumInfo& VertAxisNames();

// Which changes of a source the series follows (a set of these bits; all four by default).
enum TSourceFollowOption {
    sfoDeletions = 1,
    sfoModifications = 2,
    sfoInsertions = 4,
    sfoClear = 8
};

using TSeriesNotifyEvent = std::function<void(TChartSeries& sender)>;
using TSeriesOnBeforeAdd = std::function<bool(TChartSeries& sender)>;
using TSeriesOnAfterAdd = std::function<void(TChartSeries& sender, int valueIndex)>;
using TSeriesClick = std::function<void(TChartSeries& sender, int valueIndex, TMouseButton button,
                                        TShiftState shift, int x, int y)>;
using TSeriesOnGetMarkText =
    std::function<void(TChartSeries& sender, int valueIndex, std::string& markText)>;

// The figures sample values are drawn from.
struct TSampleValueBounds {
    double FirstX = 0;
    double StepX = 0;
    double StartY = 0;
    double MinY = 0;
    double SpreadY = 0;
};

class TChartSeries : public TCustomChartSeries, public TValueListOwner {
    KV_DECLARE_CLASS(TChartSeries, TCustomChartSeries)
public:
    explicit TChartSeries(TComponent* owner);
    ~TChartSeries() override;
    // Leaves the chart while the whole series is still there (see the .cpp).
    void BeforeDestruction() override;

    TChartValueList& XValues() { return *FX; }
    TChartValueList& YValues() { return *FY; }
    const TChartValueList& XValues() const { return *FX; }
    const TChartValueList& YValues() const { return *FY; }
    void SetXValues(const TChartValueList* value) { AssignValueList(*FX, value); }
    void SetYValues(const TChartValueList* value) { AssignValueList(*FY, value); }
    TLabelsList& Labels() { return FLabels; }
    const TLabelsList& Labels() const { return FLabels; }
    TChartValueLists& ValueLists() override { return FValueLists; }
    int Count() const { return FX->Count(); }
    // The point marks; their positions and items follow deleted and cleared points.
    TSeriesMarks* Marks() const { return FMarks.get(); }
    void SetMarks(const TSeriesMarks* value);

    // --- Published settings.
    void SetActive(bool value) override;
    // Explicit colour; clDefault while none was chosen (SeriesColor then reads the colour the
    // chart gave the series).
    TColor Color() const { return FColor; }
    TColor SeriesColor() const { return FColor == clDefault ? FDefaultSeriesColor : FColor; }
    virtual void SetSeriesColor(TColor value);
    TColor DefaultSeriesColor() const { return FDefaultSeriesColor; }
    void SetDefaultSeriesColor(TColor value) { FDefaultSeriesColor = value; }
    bool ColorEachPoint() const { return FColorEachPoint; }
    virtual void SetColorEachPoint(bool value) { ChangeField(FColorEachPoint, value); }
    const std::string& ColorSource() const { return FColorSource; }
    void SetColorSource(const std::string& value);
    const std::string& XLabelsSource() const { return FXLabelsSource; }
    void SetXLabelsSource(const std::string& value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    // In depth-axis pixels; -1: the chart's depth row size.
    int Depth() const { return FDepth; }
    void SetDepth(int value) { ChangeField(FDepth, value); }
    // -1: the row is given at each pass.
    int DepthIndex() const { return FDepthIndex; }
    void SetDepthIndex(int value) { ChangeField(FDepthIndex, value); }
    const std::string& PercentFormat() const { return FPercentFormat; }
    void SetPercentFormat(const std::string& value) { ChangeField(FPercentFormat, value); }
    const std::string& ValueFormat() const { return FValueFormat; }
    virtual void SetValueFormat(const std::string& value) { ChangeField(FValueFormat, value); }
    int SourceFollowOptions() const { return FSourceFollowOptions; }
    void SetSourceFollowOptions(int value) { FSourceFollowOptions = value & 15; }
    double DefaultNullValue = 0;

    // --- Axis binding.
    THorizAxis HorizAxis() const { return FHorizAxis; }
    void SetHorizAxis(THorizAxis value);
    TVertAxis VertAxis() const { return FVertAxis; }
    void SetVertAxis(TVertAxis value);
    TChartAxis* CustomHorizAxis() const { return FCustomHorizAxis; }
    void SetCustomHorizAxis(TChartAxis* axis);
    TChartAxis* CustomVertAxis() const { return FCustomVertAxis; }
    void SetCustomVertAxis(TChartAxis* axis);
    // The axes the series is drawn against; none without a chart.
    TChartAxis* ResolvedHorizAxis() const { return FResolvedHorizAxis; }
    TChartAxis* ResolvedVertAxis() const { return FResolvedVertAxis; }
    void ResolveAxes();
    TChartAxis* MandatoryAxis() const;
    // The axis the points' positions lie along: the horizontal one of a vertical series, the
    // vertical one of a horizontal series.
    TChartAxis* PositionAxis() const;
    // The chart is freeing axis: every binding to it returns to the standard axes.
    void AxisFreed(const TChartAxis* axis);
    // One of its axes now maps its values otherwise, or the series was moved to other axes: the
    // series fed from it whose functions compute along their sources' axes compute again.
    void AxesScaleChanged();
    // Whether the series is drawn against any axis / against this one.
    virtual bool UsesAxes() const { return true; }
    virtual bool UsesAxis(const TChartAxis* axis) const;
    // XValues for a horizontal axis the series uses, YValues for a vertical one, else none.
    virtual TChartValueList* ValueListOfAxis(const TChartAxis* axis);
    // The margins at the two value ends of the series' vertical (horizontal) axis, for room
    // asked by what is drawn at the lowest or the highest values: bottom and top (left and
    // right), the other way round when the axis is inverted and shows its highest values at
    // the bottom (left).
    struct TValueEndMargins {
        int& AtLowest;
        int& AtHighest;
    };
    TValueEndMargins VerticalValueEnds(int& top, int& bottom) const;
    TValueEndMargins HorizontalValueEnds(int& left, int& right) const;

    // --- Orientation. A horizontal series: X holds the values and Y the positions.
    bool YMandatory() const { return FYMandatory; }
    void MakeXMandatory() { FYMandatory = false; }
    TChartValueList& MandatoryValueList() { return FYMandatory ? *FY : *FX; }
    const TChartValueList& MandatoryValueList() const { return FYMandatory ? *FY : *FX; }
    TChartValueList& NotMandatoryValueList() { return FYMandatory ? *FX : *FY; }
    const TChartValueList& NotMandatoryValueList() const { return FYMandatory ? *FX : *FY; }

    // --- Depth rows.
    int DrawDepthIndex = 0;
    int GetDepthIndex() const { return FDepthIndex != -1 ? FDepthIndex : DrawDepthIndex; }
    virtual void AssignZOrder();
    virtual void ComputeDepthRange();
    int FrontDepth = 0;
    int MidDepth = 0;
    int BackDepth = 0;
    // Series with depth values of their own.
    bool HasOwnDepth = false;

    // --- Adding; each returns the new point's index, -1 when OnBeforeAdd refused it.
    virtual int AddXYPoint(double x, double y, const std::string& label = {},
                           TColor color = clDefault);
    virtual int AddValue(double value, const std::string& label = {}, TColor color = clDefault);
    int AddX(double value, const std::string& label = {}, TColor color = clDefault);
    int AddY(double value, const std::string& label = {}, TColor color = clDefault);
    virtual int AddNullPoint(const std::string& label = {});
    virtual int AddNullXYPoint(double x, double y, const std::string& label = {});
    int AddNullValue(double value);

    // --- Reading and changing.
    virtual double XValueAt(int index) const { return (*FX)[index]; }
    virtual double YValueAt(int index) const { return (*FY)[index]; }
    double MandatoryValue(int index) { return MandatoryValueList()[index]; }
    virtual double ValueForStacking(int index) { return MandatoryValue(index); }
    void SetXValueAt(int index, double value);
    void SetYValueAt(int index, double value);
    // clDefault when the point has no colour of its own.
    TColor StoredPointColor(int index) const;
    // The point's own colour, else the series colour, else (ColorEachPoint) a palette colour.
    virtual TColor ValueColor(int index) const;
    // Creates the colour list only for a colour other than clDefault.
    void SetPointColor(int index, TColor color);
    bool HasPointColors() const { return FColors != nullptr; }
    bool IsNullValue(int index) const { return ValueColor(index) == clNone; }
    // False when one of the point's values is infinite or undefined: such a point is left out
    // of the drawing, as its value is left out of the ranges.
    bool HasFiniteValues(int index) const;
    std::string PointLabel(int index) const { return FLabels.Label(index); }
    void SetPointLabel(int index, const std::string& text);
    // The first extra list (from index 2) of that name, letter case aside; else the mandatory one.
    TChartValueList& ValueListByName(const std::string& name);

    // Extremes for axis scaling.
    virtual double GetMinXValue() { return FX->Minimum(); }
    virtual double GetMaxXValue() { return FX->Maximum(); }
    virtual double GetMinYValue() { return FY->Minimum(); }
    virtual double GetMaxYValue() { return FY->Maximum(); }
    // The row the series is drawn in: a row of its own is renumbered by the drawing like the
    // automatic ones, so both are counted the one way the depth axis shows them.
    virtual double GetMinZValue() { return DrawDepthIndex; }
    virtual double GetMaxZValue() { return DrawDepthIndex; }

    // --- Deleting and clearing.
    // Raises for an index outside 0 .. Count-1.
    virtual void Delete(int valueIndex);
    // Up to quantity points from start on (never past the end); with removeGap the positions are
    // renumbered 0, 1, 2 ...
    virtual void DeleteRange(int start, int quantity, bool removeGap = false);
    virtual void Clear();

    // --- Ordering.
    void ExchangePoints(int indexA, int indexB) override;
    // Virtual for a series with a point of its own making (a pie's other slice), which must not
    // be renumbered with the user's points.
    virtual void SortByLabels(TChartListOrder order);
    // Sorts the points by the mandatory list when it has an order.
    virtual void ApplyValueOrder();

    // --- Pixels, through the resolved axes (the series must have a chart).
    int XValueToPixel(double value) const;
    int YValueToPixel(double value) const;
    int ValueToMandatoryPixel(double value) const;
    double PixelToXValue(int pixel) const;
    double PixelToYValue(int pixel) const;
    int XSizeToPixels(double value) const;
    int YSizeToPixels(double value) const;
    // A point's place on screen; series that stack their values or lay points out themselves
    // (bars) answer it.
    virtual int PointXPixel(int index) const { return XValueToPixel((*FX)[index]); }
    virtual int PointYPixel(int index) const { return YValueToPixel((*FY)[index]); }

    // --- Ranges.
    // Points inside the axis range, -1 when none; set by ComputeVisibleRange.
    int FirstInView = -1;
    int LastInView = -1;
    // The visible range comes from the axis range (else it is every point).
    bool ClipsToAxisRange = true;
    // One point beyond the end of the range stays, so lines reach the edge.
    bool ReachesRangeEdge = false;
    virtual void ComputeVisibleRange();
    // The points of the chart's current page.
    TPointRange CalcPageRange() const;

    // --- Sample values.
    int NumSampleValues = 0;
    virtual int DefaultSampleCount() const { return 25; }
    // Raises for a negative count; 0 takes the series type's count.
    TChartSeries& FillSampleValues(int numValues = 0);
    TSampleValueBounds SampleValueBounds(int numValues);
    virtual void AddRandomValues(int numValues, bool onlyMandatory);

    // --- Drawing seam: the drawing pass calls this for every visible point.
    virtual void DrawValue(int /*valueIndex*/) {}

    // --- Marks (ChartSeriesMarks.cpp).
    // The point's own mark text when its item has one, else the text of the marks' style;
    // OnGetMarkText has the last word.
    virtual std::string ValueMarkText(int valueIndex);
    // The point's share of the absolute sum, "p of total" with ofTotal.
    std::string PercentText(int valueIndex, bool ofTotal);
    // The point's position as the axis it lies along writes it: the horizontal axis of a vertical
    // series, the vertical axis of a horizontal one; by ValueFormat without that axis.
    std::string PositionText(int valueIndex);
    // The box for text in mark's font and margins, placed at (x, y).
    void MarkTextSize(TTeeCustomShape& mark, const std::string& text, int x, int y,
                      TSeriesMarkPosition& position);
    virtual void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position);
    // The marks of the visible points (every DrawEvery-th, no null points, no empty texts).
    virtual void DrawMarks();
    // The user reset the marks' places: a series that keeps a place aside for a point it makes
    // later (a pie's other slice while away) forgets that one too.
    virtual void MarkPositionsReset() {}
    // The widest mark text of the points whose mark is visible; 0 when none.
    int MaxMarkWidth();
    // The widest and the tallest mark texts of the points whose mark is visible; 0 when none.
    TSize MaxMarkSize();
    // Where a mark box stands along an axis: off its anchor (its near side on it), centred on
    // it, or, for the part of a box standing off its anchor that turns back past it, behind it.
    enum TMarkStand { msBeyond, msCentred, msBehind };
    // The reach of point valueIndex's mark box from its anchor, along Y (vertical) or X, turned
    // with the marks' angle, showing text or else the point's own mark text; 0 for a hidden
    // mark, a null point or an empty text. A box centred on its anchor along that axis reaches
    // half as far; a box turned about its centre reaches back past its anchor by half its
    // turned reach less half its own (less than 0 when it does not).
    int MarkBoxReach(int valueIndex, bool vertical, const std::string* text = nullptr,
                     TMarkStand stand = msBeyond);
    // What a mark's frame adds around its box: the pen on both sides and the shadow.
    int MarkFrameRoom() const;
    // The sides of the chart rectangle a series keeps the room of its marks at.
    enum TRoomSide { rsLeft, rsTop, rsRight, rsBottom };
    // The room the marks of the points (every DrawEvery-th) need at a side of the chart
    // rectangle beyond the points they stand off from: the callout and its distance, the frame
    // and the largest box; 0 with the marks hidden.
    int MarksRoom(TRoomSide side);
    // The room the marks centred on their points need at a side on either side of them: the
    // frame and half the largest box, and beside pixels more where the boxes are centred that
    // far off the points towards the side (fewer when less than 0); 0 with the marks hidden.
    int MarksRoomAcross(TRoomSide side, int beside = 0);
    // The room the marks standing standoff pixels off their points need at the side behind
    // the points: a box turned about its centre swings back past its anchor; its frame, and the
    // pixel a box placed on its anchor reaches past it. 0 with the marks hidden or clear.
    int MarksRoomBehind(TRoomSide side, int standoff);

    // --- Drawing protocol (ChartSeriesDraw.cpp).
    // Points go from the first to the last unless the axis across the values is inverted; a
    // view turned round reverses that again.
    virtual bool DrawsValuesForward() const;
    virtual bool DrawsSeriesForward(int valueIndex) const;
    // The order in which series first .. count-1 of a depth row draw point valueIndex.
    virtual void ListSeriesOrder(int first, int count, int valueIndex,
                                 std::vector<int>& order) const;
    // The order of the points first .. last of a depth row.
    virtual void ListValueOrder(int first, int last, std::vector<int>& order) const;
    // DrawValue of every visible point in drawing order, each in a part named by its index.
    virtual void DrawAllValues();
    // Whether DrawAllValues draws nothing but DrawValue of each point. In a 3-D view the series
    // of a depth row are drawn point by point in turn; a series that draws more (a curve through
    // all its points, columns or boxes computed from them, a frame) is drawn whole there.
    virtual bool DrawsValueByValue() const { return true; }
    // Another active series without depth values of its own shares this one's depth row.
    virtual bool HasZOrderSiblings() const;
    // In a 3-D view with siblings: drawn point by point in turn with the other series of its
    // depth row, so that what it set on the canvas for one point may be gone at the next.
    bool DrawsInTurnWithDepthRow() const;
    // The series tools' draw events, then BeforeDrawValues / AfterDrawValues.
    virtual void DoBeforeDrawValues();
    virtual void DoAfterDrawValues();
    virtual void ValueScreenPoint(int valueIndex, int& x, int& y) const;
    virtual bool IsValueInChartRect(int valueIndex) const;
    // The point a drawing pass starts with and the one it ends with.
    int FirstDrawnIndex() const { return DrawsValuesForward() ? FirstInView : LastInView; }
    int LastDrawnIndex() const { return DrawsValuesForward() ? LastInView : FirstInView; }

    // --- Legend protocol (ChartSeriesLegend.cpp): one entry per point in the base.
    virtual int CountLegendItems() const { return Count(); }
    virtual int LegendToValueIndex(int legendIndex) const { return legendIndex; }
    virtual TColor LegendItemColor(int legendIndex) const { return ValueColor(legendIndex); }
    virtual std::string LegendItemText(int legendIndex, TLegendTextStyle style);
    // The symbol of point valueIndex, or of the whole series for -1.
    void DrawLegendSymbol(int valueIndex, const TRect& rect);
    virtual void DrawLegendShape(int valueIndex, const TRect& rect);
    virtual void PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/,
                                     TBrushStyle& /*style*/) {}

    // --- Gallery previews (ChartSeriesGallery.cpp).
    // The names of the looks the gallery offers for the type; "Normal" in the base.
    virtual void ListGalleryVariants(const std::function<void(const std::string&)>& addVariant);
    virtual void ApplyGalleryVariant(TChartSeries* /*series*/, int /*index*/) {}
    // The gallery entry of the type that shows the series as it stands, among the type's
    // registered entries (their variant numbers): the one a change to its own type keeps.
    // The plain entry, 0, in the base.
    virtual int GalleryEntryVariant() const { return 0; }
    virtual void Apply3DFromGallery(bool enabled);
    // Four sample points, small hidden marks and a palette colour (grey when disabled).
    virtual void PrepareForGallery(bool enabled);
    // The palette colours of gallery previews: the chart's first series, the others.
    static inline int GalleryFirstColorIndex = 0;
    static inline int GalleryColorIndex = 3;

    // --- Mouse (ChartSeriesLegend.cpp).
    virtual bool HasClickHandler() const { return bool(OnClick) || bool(OnDblClick); }
    // The point whose drawing covers (x, y), -1 for none; series types answer it, the plot's
    // clip aside.
    virtual int ValueIndexAt(int /*x*/, int /*y*/) { return -1; }
    // The point the user's mouse at (x, y) is over: ValueIndexAt where the series shows. A
    // shape cut off at the plot's edge is drawn clipped to the plot, and its hidden part, under
    // the axis labels or the margin, takes no click.
    int ShownValueIndexAt(int x, int y);
    // The point (an index into the series' values) under (x, y), -1 for none. It is the click's
    // answer unless a series' click names something else, as a contour's names a level: tools
    // that show, mark or move a point ask this.
    virtual int PointIndexAt(int x, int y) { return ValueIndexAt(x, y); }
    // PointIndexAt where the series shows, as ShownValueIndexAt.
    int ShownPointIndexAt(int x, int y);
    // When the last drawing painted what shows of point valueIndex at (x, y), on the chart's
    // count of painted shapes (what is painted later covers what was painted before); 0 when
    // the series keeps no count. In 3-D, of the series a click finds, the chart takes the one
    // painted over the others.
    virtual int64_t PaintedAt(int /*valueIndex*/, int /*x*/, int /*y*/) { return 0; }
    // Enter and leave events and the series' cursor; true while a point is under the mouse.
    virtual bool CheckMouse(int x, int y);

    // --- Updates. While updating, added points are not announced and linked series not told;
    // the last EndUpdate tells them all at once (and the chart's listeners, series event 6).
    void BeginUpdate() { ++FUpdateCount; }
    // Undoes one BeginUpdate; the last one signals the change.
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    void SignalDataChanged();

    // Told of every change passed on to the dependent series, before they follow it; kinds as
    // TLinkedSeriesChange.
    std::function<void(TChartSeries& sender, TLinkedSeriesChange kind, int index)> OnLinkedChange;
    void NotifyLinkedSeries(TLinkedSeriesChange kind, int index) override;
    // Refills the series through its chart (nothing without a chart); asked while updating,
    // the refill waits for the last EndUpdate.
    void RefreshFromSource() override;
    void RepaintChart() override { Repaint(); }

    // --- Chart membership.
    void SetParentChart(TCustomAxisPanel* value) override;
    void AttachedToChart() override;
    void DetachedFromChart() override;
    // Either series is an instance of the other's class.
    bool IsSameKindAs(const TChartSeries& other) const;

    // --- Flags of the series type and of the point-data stream.
    bool CentresSingleValue = true;
    bool UseSeriesColor = true;
    bool UsesPositionList = true;
    bool NeverStoreData = false;
    bool AlwaysStoreData = false;
    bool DataEnteredByHand = false;
    bool MouseInside = false;

    // --- Events.
    TNotifyEvent AfterDrawValues;
    TNotifyEvent BeforeDrawValues;
    TSeriesOnBeforeAdd OnBeforeAdd;
    TSeriesOnAfterAdd OnAfterAdd;
    TSeriesNotifyEvent OnClearValues;
    TSeriesClick OnClick;
    TSeriesClick OnDblClick;
    TSeriesOnGetMarkText OnGetMarkText;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // --- Points from another series, X and Y exchanged when one series is vertical and the
    // other horizontal.
    virtual int AddPointValuesFrom(const TChartSeries& source, int index);
    // With the point's colour and label.
    int AddPointFrom(const TChartSeries& source, int index);
    // Replaces every point with those of source.
    virtual void LoadFromSeries(const TChartSeries& source);
    // Refills from the source when the function waits for the chart's layout or says the layout
    // moved since it last computed (the chart calls it in its drawing, the axes placed and the
    // projection prepared).
    void ComputeWhatWaitedForLayout();
    virtual bool CanCopyFrom(const TChartSeries&) const { return true; }

    // --- Data sources and the function. A series source lists its dependents and a dependent
    // its source, while the dependent is in a chart.
    TDataSourcesList& DataSources() { return *FDataSources; }
    const TDataSourcesList& DataSources() const { return *FDataSources; }
    TCustomSeriesList& DependentSeries() { return *FDependentSeries; }
    // The first data source; none when there is none.
    TComponent* DataSource() const;
    // Replaces every source by this one; none unlinks the first.
    void SetDataSource(TComponent* value);
    // Raises for a source the chart does not accept (or, without a chart, one the series does
    // not) and for a circular chain; -1 when the source is listed already.
    int ValidateAndAddSource(TComponent* component, bool clearOthers);
    int LinkDataSource(TComponent* component);
    void UnlinkDataSource(TComponent* component);
    // Another series that the function (if any) accepts.
    virtual bool AcceptsAsSource(TComponent* component) const;
    bool FunctionAcceptsSource(TComponent* component) const;
    // Raises when this series feeds source, directly or through any chain of sources.
    void CheckSourceNotCircular(const TChartSeries* source) const;
    // A point of the source was deleted (-1: a range; the series then reloads).
    virtual void SourceValueDeleted(const TChartSeries& source, int valueIndex);
    TTeeFunction* Function() const { return FFunction; }
    // Frees the former function; the series owns the new one's link and refills.
    void SetFunction(TTeeFunction* value);

    // --- The stored points ("Data"). Reading replaces every point and marks them as entered
    // by hand; a block cut short keeps the points before the cut and raises.
    virtual void WriteDataStream(TStream& stream);
    void ReadDataStream(TStream& stream);

    // Copies another series: its settings (crosswise between a vertical and a horizontal one),
    // the points when they were entered by hand, and the data-entry flag.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TChartSeries>& p);

protected:
    // The room to keep at a side of the chart rectangle for marks reaching reach pixels on the
    // screen beyond their points (see ChartSeriesMarks.cpp).
    int RoomOnScreen(TRoomSide side, int reach);
    // Set while MarksRoom sizes the marks: the text handler, which may take the series out of
    // its chart or free it, runs only as the marks are drawn.
    bool FSizingMarks = false;
    // The point's event, the linked series, then a repaint.
    virtual void NotifyValueAdded(int valueIndex);
    // The point's event, then the linked series; false when a handler freed the series on the
    // way (the caller then leaves it alone).
    bool AnnounceValueAdded(int valueIndex);
    // Inserts a colour at index, creating the list first when the colour needs one.
    void InsertPointColor(int index, TColor color);
    virtual void ClearValueStorage();
    void CopySettingsFrom(const TChartSeries& source);
    // Points, colours, labels and the marks the user placed of source, replacing this series'
    // points.
    void CopyValuesFrom(const TChartSeries& source);
    // "CustomHorizAxis" and "CustomVertAxis" (and the base's "Identifier" and "Style").
    void DefineProperties(TFiler& filer) override;
    void AssignValueList(TChartValueList& list, const TChartValueList* value);
    // The explicit colour field alone: no repaint, no notice, DefaultSeriesColor untouched.
    void StoreColorQuietly(TColor value) { FColor = value; }
    // The axes of other (a series of this series' chart) alone: no repaint.
    void TakeAxesOf(const TChartSeries& other);
    void Notification(TComponent* component, TOperation operation) override;
    // Resolves the source names read from "DataSources", then refills.
    void Loaded() override;

public:
    // The series' own components, then its function.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

private:
    friend class TDataSourcesList;
    friend class TTeeFunction;
    friend class TSeriesFreedCheck;
    // False where the plot's clip hides the series, or a box placed over the plot takes (x, y).
    bool ShowsAt(int x, int y);
    // Raises for an axis that is not one of the series' chart.
    void CheckAxisOfChart(const TChartAxis* axis) const;
    // Resolves the axes after a change of binding, computes again along other axes, repaints.
    void RebindAxes();
    // The largest reach of the marks of every DrawEvery-th point, -1 when none shows (behind
    // the anchors, less than 0 when no box swings back past its anchor).
    int LargestMarkReach(bool vertical, TMarkStand stand);
    // "DataSources": the names of the sources when there are several.
    void DefineSourceProperties(TFiler& filer);
    void DefineDataProperty(TFiler& filer);
    // Joins (or leaves) the dependents of every source series.
    void LinkToSourceSeries(bool join);
    // Each dependent series follows the change as its options say.
    void NotifyDependents(TLinkedSeriesChange kind, int index);
    // The sources ahead of the destructor's other steps.
    void ReleaseSourcesAndFunction();

    double VisibleRangeBound(bool startCorner) const;
    bool IsPercentFormatStored() const;
    bool IsValueFormatStored() const;

    TChartValueLists FValueLists;
    TChartValueList* FX;
    TChartValueList* FY;
    TLabelsList FLabels;
    std::unique_ptr<TSeriesMarks> FMarks;
    std::unique_ptr<std::vector<TColor>> FColors;
    TColor FColor = clDefault;
    TColor FDefaultSeriesColor = clDefault;
    bool FColorEachPoint = false;
    std::string FColorSource;
    std::string FXLabelsSource;
    TCursor FCursor = 0;
    int FDepth = -1;
    int FDepthIndex = -1;
    std::string FPercentFormat;
    std::string FValueFormat;
    int FSourceFollowOptions = 15;
    THorizAxis FHorizAxis = aBottomAxis;
    TVertAxis FVertAxis = aLeftAxis;
    TChartAxis* FCustomHorizAxis = nullptr;
    TChartAxis* FCustomVertAxis = nullptr;
    TChartAxis* FResolvedHorizAxis = nullptr;
    TChartAxis* FResolvedVertAxis = nullptr;
    bool FYMandatory = true;
    int FUpdateCount = 0;
    std::unique_ptr<TDataSourcesList> FDataSources;
    std::unique_ptr<TCustomSeriesList> FDependentSeries;
    TTeeFunction* FFunction = nullptr;
    std::vector<std::string> FPendingSourceNames;
    TSeriesFreedCheck* FFreedChecks = nullptr;  // the innermost; each links to the one outside
};

// Tells whether the series was freed by a handler run while the check lives (its own event, a
// dependent's, the chart's): made on the stack before the handler, asked after it; once freed,
// nothing of the series is read. Allocates nothing, for it runs with each point added.
class TSeriesFreedCheck {
public:
// The series holds the check's address only while the check lives (its destructor takes it
// back), which the compiler cannot see.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    explicit TSeriesFreedCheck(TChartSeries& series)
        : FSeries(series), FOuter(series.FFreedChecks) {
        series.FFreedChecks = this;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    ~TSeriesFreedCheck() {
        if (!FFreed) FSeries.FFreedChecks = FOuter;
    }
    TSeriesFreedCheck(const TSeriesFreedCheck&) = delete;
    TSeriesFreedCheck& operator=(const TSeriesFreedCheck&) = delete;
    bool Freed() const { return FFreed; }

private:
    friend class TChartSeries;
    TChartSeries& FSeries;
    TSeriesFreedCheck* FOuter;
    bool FFreed = false;
};

// BeginUpdate now, EndUpdate on every path out of the scope.
class TSeriesUpdate {
public:
    explicit TSeriesUpdate(TChartSeries& series) : FSeries(series) { series.BeginUpdate(); }
    ~TSeriesUpdate() { FSeries.EndUpdate(); }
    TSeriesUpdate(const TSeriesUpdate&) = delete;
    TSeriesUpdate& operator=(const TSeriesUpdate&) = delete;

private:
    TChartSeries& FSeries;
};
