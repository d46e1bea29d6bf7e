#pragma once
// The pie: one slice per point, sized by the point's absolute value, within AngleSize degrees.
// Small values may be gathered into one "other" slice (a point added before each drawing and
// removed again before the points are stored); slices may be moved out from the centre
// (exploded) and given heights in 3-D; several pies in one chart share it in a grid; in 3-D
// the slices are drawn from the far side of the pie to the near one, so that it looks solid.
//
// Point markers kept in the X values: -1 for a point gathered into the other slice (it has no
// slice and no mark), OtherSliceX for the other slice itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/standard/CircledSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"

enum TMultiPie { mpAutomatic, mpDisabled };
const TEnumInfo& MultiPieNames();

class TPieSeries : public TCircledSeries {
    KV_DECLARE_CLASS(TPieSeries, TCircledSeries)
public:
    static constexpr double OtherSliceX = 2147483647;
    static constexpr double GroupedX = -1;

    explicit TPieSeries(TComponent* owner);
    ~TPieSeries() override;

    static std::string EditorClassName() { return "TPieSeriesEditor"; }

    // --- Settings.
    int AngleSize() const { return FAngleSize; }
    void SetAngleSize(int value) { ChangeField(FAngleSize, value); }
    bool AutoMarkPosition() const { return FAutoMarkPosition; }
    void SetAutoMarkPosition(bool value) { ChangeField(FAutoMarkPosition, value); }
    bool Dark3D() const { return FDark3D; }
    void SetDark3D(bool value) { ChangeField(FDark3D, value); }
    int DarkPen() const { return FDarkPen; }
    void SetDarkPen(int value) { ChangeField(FDarkPen, value); }
    int DonutPercent() const { return FDonutPercent; }
    // The hole in percent of the radius, 0..100.
    void SetDonutPercent(int value) { ChangeBoundedField(FDonutPercent, value, 0, 100); }
    TSliceValueList& ExplodedSlice() { return FExploded; }
    TSliceValueList& SliceHeights() { return FHeights; }
    // The biggest slice moves out by this percent of the radius.
    int ExplodeBiggest() const { return FExplodeBiggest; }
    void SetExplodeBiggest(int value);
    int GradientBright() const { return FGradientBright; }
    void SetGradientBright(int value);
    TMultiPie MultiPie() const { return FMultiPie; }
    void SetMultiPie(TMultiPie value) { ChangeField(FMultiPie, value); }
    TPieOtherSlice* OtherSlice() const { return FOtherSlice.get(); }
    void SetOtherSlice(const TPieOtherSlice* value) { FOtherSlice->Assign(value); }
    TPieMarks* PieMarks() const { return FPieMarks.get(); }
    void SetPieMarks(const TPieMarks* value) { FPieMarks->Assign(value); }
    bool UsePatterns() const { return FUsePatterns; }
    void SetUsePatterns(bool value) { ChangeField(FUsePatterns, value); }

    // --- Angles of the current drawing (radians, before the rotation).
    struct TSliceAngles {
        double Start = 0;
        double Middle = 0;
        double End = 0;
    };
    // Computed when empty; one entry per point from the first visible one.
    const std::vector<TSliceAngles>& Angles();
    void ClearAngles() { FAngles.clear(); }
    bool IsGrouped(int valueIndex) const { return XValues()[valueIndex] == GroupedX; }
    // The index of the other slice's point, -1 when there is none.
    int OtherSliceIndex() const;
    // How far the slice moves out, as a screen offset (0, 0 for a slice that stays).
    void ExplodeOffset(int valueIndex, int& dx, int& dy);
    // The slice under the point, -1 when none; exploded false looks at every slice in its place
    // in the pie, as if none were moved out.
    int SliceAtPoint(int x, int y, bool exploded = true);
    bool HasExplodedSlice = false;
    // Set while the other slice's own legend is drawn: the legend then lists the grouped points.
    bool DrawingOtherLegend = false;

    virtual void DrawSlice(int valueIndex);

    // --- The chart's protocol.
    void SetParentChart(TCustomAxisPanel* value) override;
    void SetChart3DView(TView3DOptions& view) override;
    void ShareCircleRect() override {}
    void PrepareForChartDraw() override;
    void AssignZOrder() override;
    void ComputeVisibleRange() override;
    void DoBeforeDrawValues() override;
    void DoAfterDrawValues() override;
    void DrawAllValues() override;
    void DrawValue(int valueIndex) override;
    void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) override;
    int PointXPixel(int index) const override;
    void ValueScreenPoint(int valueIndex, int& x, int& y) const override;
    bool HasZOrderSiblings() const override { return false; }
    int ValueIndexAt(int x, int y) override;
    double GetMinXValue() override;
    double GetMaxXValue() override;
    double GetMinYValue() override;
    double GetMaxYValue() override;

    int CountLegendItems() const override;
    int LegendToValueIndex(int legendIndex) const override;
    void PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) override;
    void DrawLegendShape(int valueIndex, const TRect& rect) override;

    // --- Points.
    // A point added while the other slice stands at the end of the points would be placed
    // before it: the slice leaves first, keeping the place the user gave its mark, and the next
    // drawing makes it anew after the new point.
    int AddXYPoint(double x, double y, const std::string& label = {},
                   TColor color = clDefault) override;
    int AddPointValuesFrom(const TChartSeries& source, int index) override;
    void Clear() override;
    void Delete(int valueIndex) override;
    void DeleteRange(int start, int quantity, bool removeGap = false) override;
    void ExchangePoints(int indexA, int indexB) override;
    void ApplyValueOrder() override;
    // The other slice leaves first: renumbered with the points it would become an ordinary one.
    void SortByLabels(TChartListOrder order) override;
    // The other slice is never stored.
    void WriteDataStream(TStream& stream) override;
    // The place kept for the other slice while it is away goes with the points' places.
    void MarkPositionsReset() override;

    // --- Gallery.
    int DefaultSampleCount() const override { return 8; }
    void AddRandomValues(int numValues, bool onlyMandatory) override;
    void PrepareForGallery(bool enabled) override;
    void ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) override;
    void ApplyGalleryVariant(TChartSeries* series, int index) override;

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TPieSeries>& p);
    // The first slice of the largest magnitude, among those in view when the chart pages.
    int BiggestSlice() const;

protected:
    void ClearValueStorage() override;
    // The place the user gave the other slice's mark is stored with the chart ("OtherMark"),
    // after the points: the slice is never stored, and a chart saved before has none.
    void DefineProperties(TFiler& filer) override;

private:
    // Gathers the small values into the other slice (a new point at the end).
    void GroupOtherSlice();
    void DeletePoint(int valueIndex);
    // Keeps the place the user gave the standing other slice's mark (if any) for the slice the
    // next drawing makes.
    void HoldOtherMark();
    // Deletes the other slice, if there is one, keeping the place the user gave its mark for the
    // slice the next drawing makes.
    void DropOtherSlice();
    // The same, when the other slice ends the points: a point added would go before it.
    void DropOtherSliceAtEnd();
    // The place the user gave the other slice's mark (the slice's own, or the one kept while it
    // is away); null when the mark keeps its own place.
    const TSeriesMarkPosition* OtherMarkMoved() const;
    void ApplyExplodeBiggest();
    // The depth the slice reaches back to (its height in 3-D).
    int SliceBackDepth(int valueIndex) const;
    // Each slice's brush and pen, then DrawSlice.
    void PrepareSlice(int valueIndex, TColor color);
    // The slice in view moved out furthest; -1 when none is.
    int MostExplodedSlice() const;
    // Whether the slices are drawn one by one in the order of their points (flat, or a whole
    // round pie with no slice moved out), rather than the far side of the pie first.
    bool DrawsSlicesInIndexOrder(bool anyExploded) const;
    struct TSliceInOrder {
        int Index;
        bool Sides;  // its cut sides drawn
    };
    // The slices in view in the order a 3-D drawing paints them.
    std::vector<TSliceInOrder> SlicesInDrawOrder3D(bool anyExploded) const;
    // Far side of the pie first.
    // exploded: some slice in view is moved out of the pie.
    void DrawSlicesFarSideFirst(bool exploded);
    TColor SliceColor(int valueIndex) const;

    int FAngleSize = 360;
    bool FAutoMarkPosition = true;
    bool FDark3D = true;
    int FDarkPen = 0;
    int FDonutPercent = 0;
    TSliceValueList FExploded{this};
    int FExplodeBiggest = 0;
    // The slice ExplodeBiggest moved out (-1: none), what it wrote there and the percent the
    // slice had before: once another slice is the biggest, this one goes back in.
    int FBiggestOut = -1;
    int FBiggestOutPercent = 0;
    int FBiggestOutBefore = 0;
    int FGradientBright = 0;
    TMultiPie FMultiPie = mpAutomatic;
    std::unique_ptr<TPieOtherSlice> FOtherSlice;
    // The other slice's mark as the user moved it, from the slice's deletion (or the points
    // cleared) to the next drawing with points, which gives it to the slice made anew; null when
    // its mark keeps its own place.
    std::unique_ptr<TSeriesMarkPosition> FOtherMark;
    std::unique_ptr<TPieMarks> FPieMarks;
    TSliceValueList FHeights{this};
    bool FUsePatterns = false;
    std::vector<TSliceAngles> FAngles;
    TRect FSavedChartRect;
    bool FChartRectSaved = false;
};
