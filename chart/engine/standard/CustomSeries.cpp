// The settings of the line family's base, its stacking, the extremes and margins it gives the
// axes and the range of points it draws.
#include "chart/engine/standard/CustomSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"

const TEnumInfo& CustomSeriesStackNames() {
    static const TEnumInfo names{"cssNone", "cssOverlap", "cssStack", "cssStack100"};
    return names;
}

// The area brush and the outline pen report changes through StyleChangedEvent, while the shadow
// and the gradient call Repaint directly; the pointer is built with this series as its own.
TCustomSeries::TCustomSeries(TComponent* owner)
    : TCustomLineSeries(owner),
      FAreaBrush(std::make_unique<TChartBrush>(StyleChangedEvent())),
      FAreaLinesPen(CreateLinkedPen()),
      FOutLine(std::make_unique<TChartHiddenPen>(StyleChangedEvent())),
      FPointer(std::make_unique<TSeriesPointer>(this)),
      FShadow(std::make_unique<TTeeShadow>([this](TObject*) { Repaint(); })),
      FGradient(std::make_unique<TTeeGradient>([this](TObject*) { Repaint(); })) {}

TCustomSeries::~TCustomSeries() = default;

// --- Settings.

void TCustomSeries::SetAreaChartBrush(const TChartBrush* value) { FAreaBrush->Assign(value); }
// AreaBrush is the style of the separate area brush, while LineBrush below reads and writes the
// inherited series Brush.
TBrushStyle TCustomSeries::AreaBrush() const { return FAreaBrush->Style(); }
void TCustomSeries::SetAreaBrush(TBrushStyle value) { FAreaBrush->SetStyle(value); }
void TCustomSeries::SetAreaLinesPen(const TChartPen* value) { FAreaLinesPen->Assign(value); }
TBrushStyle TCustomSeries::LineBrush() const { return Brush()->Style(); }
void TCustomSeries::SetLineBrush(TBrushStyle value) { Brush()->SetStyle(value); }
void TCustomSeries::SetOutLine(const TChartHiddenPen* value) { FOutLine->Assign(value); }
void TCustomSeries::SetPointer(const TSeriesPointer* value) { FPointer->Assign(value); }
void TCustomSeries::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }
void TCustomSeries::SetGradient(const TTeeGradient* value) { GetGradient()->Assign(value); }

void TCustomSeries::SetStacked(TCustomSeriesStack value) {
    // An unchanged value returns before any other series is touched and before the repaint.
    if (value == FStacked) return;
    FStacked = value;
    // Every series of the chart that this one is an instance of stacks the same way.
    if (FParentChart)
        for (TChartSeries* s : FParentChart->SeriesList())
            if (auto* c = dynamic_cast<TCustomSeries*>(s); c && InheritsFrom(c->ClassType()))
                c->FStacked = value;
    // The other series get their field written directly rather than through SetStacked, so they
    // run no second propagation and no repaint of their own; only this series calls Repaint.
    Repaint();
}

void TCustomSeries::SetParentChart(TCustomAxisPanel* value) {
    TCustomLineSeries::SetParentChart(value);
    // The pointer keeps its own link to the chart, so it follows the series to a new parent.
    FPointer->SetParentChart(value);
}

void TCustomSeries::Assign(const TPersistent* source) {
    // Every setting of this class is copied only when the source is a TCustomSeries;
    // TCustomLineSeries::Assign runs afterwards in every case.
    if (auto* other = dynamic_cast<const TCustomSeries*>(source)) {
        FClickableLine = other->FClickableLine;
        FAreaBrush->Assign(other->FAreaBrush.get());
        FAreaColor = other->FAreaColor;
        FAreaLinesPen->Assign(other->FAreaLinesPen.get());
        FColorEachLine = other->FColorEachLine;
        FDark3D = other->FDark3D;
        FDrawArea = other->FDrawArea;
        FDrawLine = other->FDrawLine;
        FInvertedStairs = other->FInvertedStairs;
        FLineHeight = other->FLineHeight;
        FPointer->Assign(other->FPointer.get());
        FStacked = other->FStacked;
        FStairs = other->FStairs;
        FOutLine->Assign(other->FOutLine.get());
        FShadow->Assign(other->FShadow.get());
        // Transparency goes through its accessors, so whatever the setter does on a change happens
        // here too.
        SetTransparency(other->GetTransparency());
        GetGradient()->Assign(other->GetGradient());
    }
    TCustomLineSeries::Assign(source);
}

// --- Pointer.

TColor TCustomSeries::AreaColorOf(TColor color) const {
    // The area takes the point's colour when each point is coloured or no area colour is set; for
    // example, with FAreaColor clRed and ColorEachPoint false, every area is red whatever colour
    // is passed.
    return ColorEachPoint() || FAreaColor == clDefault ? color : FAreaColor;
}

TSeriesPointerStyle TCustomSeries::GetPointerStyle(int valueIndex) {
    // An OnGetPointerStyle handler, when set, decides the style for each point instead of the
    // pointer's own Style.
    return OnGetPointerStyle ? OnGetPointerStyle(*this, valueIndex) : FPointer->Style();
}

void TCustomSeries::DrawPointer(int x, int y, TColor color, int valueIndex) {
    // Needs a parent chart: its 3D canvas is dereferenced with no check.
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The pointer is prepared for this point first, so the canvas takes that point's settings.
    PreparePointer(valueIndex);
    FPointer->PrepareCanvas(canvas, color);
    TSeriesPointerStyle style = FPointer->Style();
    if (OnGetPointerStyle) {
        // The event may have changed the pointer itself.
        style = OnGetPointerStyle(*this, valueIndex);
        // The canvas is prepared a second time because the handler may have changed the pointer,
        // and the sizes below are read from the pointer after that handler.
        FPointer->PrepareCanvas(canvas, color);
    }
    FPointer->DrawOnCanvas(canvas, FParentChart->View3D(), x, y, FPointer->HorizSize(),
                           FPointer->VertSize(), color, style);
}

bool TCustomSeries::PointerContains(int valueIndex, int x, int y, int mouseX, int mouseY,
                                    TPoint screen) {
    PreparePointer(valueIndex);
    const TSeriesPointerStyle style = GetPointerStyle(valueIndex);
    // A point whose style is psNothing can never be hit.
    if (style == psNothing) return false;
    const int h = FPointer->HorizSize(), v = FPointer->VertSize();
    // The box test is strict: with x at 100 and a horizontal size of 4, mouse X from 97 to 103
    // hits, 96 and 104 do not; a miss falls back to the box as drawn on screen.
    return (std::abs(mouseX - x) < h && std::abs(mouseY - y) < v) ||
           ShownPointerBoxContains(x - h, y - v, x + h, y + v, style, screen);
}

bool TCustomSeries::ShownPointerBoxContains(int x0, int y0, int x1, int y1,
                                            TSeriesPointerStyle style, TPoint screen) {
    // Without a chart or outside 3D view nothing more is tested, so a 2D hit rests on the plain
    // box above.
    if (!FParentChart || !FParentChart->View3D()) return false;
    return FPointer->ShownBoxContains(*FParentChart->Canvas3D(), TRect{x0, y0, x1, y1}, style,
                                      screen);
}

bool TCustomSeries::HasClickHandler() const {
    // The series reacts to clicks when its base does, or when the pointer is visible and an
    // OnClickPointer handler is set.
    return TCustomLineSeries::HasClickHandler() || (FPointer->Visible() && OnClickPointer);
}

// --- Stacking.

bool TCustomSeries::StacksWith(const TChartSeries& series) const { return IsSameKindAs(series); }

double TCustomSeries::PreviousStackSum(int valueIndex, bool all) const {
    // Without a parent chart every stack sum is zero, so points sit at their own values.
    double sum = 0;
    if (!FParentChart) return sum;
    // With all false, signed values of the stacking series ahead of this one in the list are
    // summed; with all true, the absolute values of every stacking series, this one included, give
    // the total. Inactive series, series that do not stack with this one and series too short for
    // valueIndex are skipped. Series values 3, -2, then this one 5 give 1 before and 10 in all.
    for (TChartSeries* s : FParentChart->SeriesList()) {
        if (!all && s == this) break;
        if (!s->Active() || !StacksWith(*s) || s->Count() <= valueIndex) continue;
        const double v = s->ValueForStacking(valueIndex);
        // A value that is no number has no height: the series above stack on the others.
        if (std::isfinite(v)) sum += all ? std::fabs(v) : v;
    }
    return sum;
}

int TCustomSeries::StackedPosition(int valueIndex, double value) const {
    const TChartAxis& axis = *MandatoryAxis();
    // For cssStack100 the top of this point is its share of the total in percent: 3 before, value
    // 2 and total 10 give 50; a zero total puts the point at the axis end.
    if (FStacked == cssStack100) {
        const double total = PreviousStackSum(valueIndex, true);
        if (total == 0) return axis.EndPos();
        return ValueToMandatoryPixel((PreviousStackSum(valueIndex, false) + value) * 100 / total);
    }
    // For cssStack the pixel is capped at the axis end position.
    return std::min(ValueToMandatoryPixel(PreviousStackSum(valueIndex, false) + value),
                    axis.EndPos());
}

static bool IsStacking(TCustomSeriesStack stacked) {
    // cssOverlap is left out: its series share a depth row but keep their own values.
    return stacked == cssStack || stacked == cssStack100;
}

int TCustomSeries::PointXPixel(int index) const {
    // Stacking moves only the coordinate along the mandatory axis; the other coordinate comes from
    // the base.
    if (!YMandatory() && IsStacking(FStacked)) return StackedPosition(index, XValues()[index]);
    return TCustomLineSeries::PointXPixel(index);
}

int TCustomSeries::PointYPixel(int index) const {
    if (YMandatory() && IsStacking(FStacked)) return StackedPosition(index, YValues()[index]);
    return TCustomLineSeries::PointYPixel(index);
}

int TCustomSeries::OriginPosition(int valueIndex) const {
    // A stacked point's area starts where the series before it end, its own value taken as zero;
    // an unstacked one starts at the low end of the value axis, swapped when the axis is inverted.
    if (IsStacking(FStacked)) return StackedPosition(valueIndex, 0);
    if (YMandatory()) {
        const TChartAxis& axis = *ResolvedVertAxis();
        return axis.Inverted() ? axis.StartPos() : axis.EndPos();
    }
    const TChartAxis& axis = *ResolvedHorizAxis();
    return axis.Inverted() ? axis.EndPos() : axis.StartPos();
}

void TCustomSeries::AssignZOrder() {
    // Each stacking style except cssNone, cssOverlap included, gives every such series the same
    // depth row.
    if (FStacked == cssNone || !FParentChart) {
        TCustomLineSeries::AssignZOrder();
        return;
    }
    // Every stacked series shares one depth row.
    int& rows = FParentChart->DepthRowCount;
    // A negative row count is reset to zero; the count itself is not raised here.
    if (rows < 0) rows = 0;
    DrawDepthIndex = rows;
}

// --- Extremes.

double TCustomSeries::MandatoryMinMax(bool isMin) const {
    const TChartValueList& values = MandatoryValueList();
    bool found = false;
    double result = 0;
    for (int i = 0; i < Count(); ++i) {
        // Null points count toward the extremes only under tnIgnore.
        if (TreatNulls() != tnIgnore && IsNullValue(i)) continue;
        const double v = values[i];
        if (!std::isfinite(v)) continue;  // no place on an axis, whatever TreatNulls says
        if (!found || (isMin ? v < result : v > result)) result = v;
        found = true;
    }
    // When no point qualifies the result is 0; values 4, NaN and -1 give a minimum of -1 and a
    // maximum of 4.
    return result;
}

double TCustomSeries::ValueMaximum() {
    // A 100 percent stack always ends at 100.
    if (FStacked == cssStack100) return 100;
    double result = MandatoryMinMax(false);
    // For cssStack the maximum is the highest of the series' own values and each stacked top, so
    // with a previous sum of 6 and a value of 3 it is at least 9.
    if (FStacked == cssStack)
        for (int i = 0; i < Count(); ++i)
            if (std::isfinite(MandatoryValue(i)))
                result = std::max(result, PreviousStackSum(i, false) + MandatoryValue(i));
    return result;
}

double TCustomSeries::ValueMinimum(bool verticalRule) {
    // verticalRule is true only when called for Y, so a horizontal 100 percent stack starts at 0
    // and a horizontal cssStack keeps its own minimum.
    if (FStacked == cssStack100) {
        if (!verticalRule) return 0;
        // Starting from 0, the result of a 100 percent stack is never above 0; only negative
        // shares pull it down.
        double result = 0;
        for (int i = 0; i < Count(); ++i) {
            const double total = PreviousStackSum(i, true);
            if (total != 0 && std::isfinite(MandatoryValue(i)))
                result = std::min(result,
                                  (PreviousStackSum(i, false) + MandatoryValue(i)) * 100 / total);
        }
        return result;
    }
    double result = MandatoryMinMax(true);
    if (FStacked == cssStack && verticalRule)
        for (int i = 0; i < Count(); ++i)
            if (std::isfinite(MandatoryValue(i)))
                result = std::min(result, PreviousStackSum(i, false) + MandatoryValue(i));
    return result;
}

double TCustomSeries::GetMaxXValue() {
    // Stacking changes only the extremes of the mandatory axis; the other axis keeps those of the
    // base.
    return YMandatory() ? TCustomLineSeries::GetMaxXValue() : ValueMaximum();
}
double TCustomSeries::GetMaxYValue() {
    return YMandatory() ? ValueMaximum() : TCustomLineSeries::GetMaxYValue();
}
double TCustomSeries::GetMinXValue() {
    return YMandatory() ? TCustomLineSeries::GetMinXValue() : ValueMinimum(false);
}
double TCustomSeries::GetMinYValue() {
    return YMandatory() ? ValueMinimum(true) : TCustomLineSeries::GetMinYValue();
}

// --- Margins.

int TCustomSeries::MarksMargin() const {
    // The room a mark's callout takes away from its point: its length plus its distance.
    return Marks()->CalloutLength() + Marks()->CalloutDistance();
}

void TCustomSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustomLineSeries::HorizontalMarginsNeeded(left, right);
    FPointer->HorizontalMargins(left, right);
    // Stair steps and a visible outline can reach past the end points by their pen width, so their
    // widths become the least margin.
    if (FDrawLine) {
        if (FStairs) {
            left = std::max(left, LinePen()->Width());
            right = std::max(right, LinePen()->Width());
        }
        if (FOutLine->Visible()) {
            left = std::max(left, FOutLine->Width());
            right = std::max(right, FOutLine->Width());
        }
    }
    if (!Marks()->Visible()) return;
    if (YMandatory()) {
        // The marks centred above the points: the first and the last show whole.
        left = std::max(left, MarksRoomAcross(rsLeft));
        right = std::max(right, MarksRoomAcross(rsRight));
    } else {
        // Marks of a series along X go through HorizontalMarksRoom, where a class that places them
        // elsewhere can change the room.
        HorizontalMarksRoom(left, right);
    }
}

void TCustomSeries::HorizontalMarksRoom(int& left, int& right) {
    // Centred on the points as placed, unless a class moves them beside.
    left = std::max(left, MarksRoomAcross(rsLeft));
    // The right also keeps the callout room, as the marks stand beyond the point on that side.
    right = std::max({right, MarksMargin(), MarksRoomAcross(rsRight)});
}

void TCustomSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustomLineSeries::VerticalMarginsNeeded(top, bottom);
    FPointer->VerticalMargins(top, bottom);
    if (FDrawLine) {
        if (FStairs) {
            top = std::max(top, LinePen()->Width());
            bottom = std::max(bottom, LinePen()->Width());
        }
        if (FOutLine->Visible()) {
            top = std::max(top, FOutLine->Width());
            bottom = std::max(bottom, FOutLine->Width());
        }
    }
    // The marks stand above their points whichever way the axis runs: the top keeps the room of
    // the callout and the whole box, so that the mark of the point at the top end shows, and the
    // bottom what a turned box swings back below the point at the bottom end.
    if (YMandatory() && Marks()->Visible()) {
        top = std::max({top, MarksMargin(), MarksRoom(rsTop)});
        bottom = std::max(bottom, MarksRoomBehind(rsBottom, MarksMargin()));
    }
    // The marks of a series along X centred beside the points: the first and the last show whole.
    if (!YMandatory() && Marks()->Visible()) {
        top = std::max(top, MarksRoomAcross(rsTop));
        bottom = std::max(bottom, MarksRoomAcross(rsBottom));
    }
    // In 3D a line drawn with a height and no area reaches below its points by that height.
    if (FLineHeight > 0 && !FDrawArea && FParentChart && FParentChart->View3D())
        bottom = std::max(bottom, FLineHeight);
}

// --- Visible range.

bool TCustomSeries::IsValueInChartRect(int valueIndex) const {
    if (!FParentChart) return false;
    const int x = PointXPixel(valueIndex), y = PointYPixel(valueIndex);
    const int h = FPointer->HorizSize(), v = FPointer->VertSize();
    const TRect& r = FParentChart->ChartRect();
    // A point counts as inside when any part of its pointer box touches the chart rectangle, edges
    // included: x at 95 with a horizontal size of 6 and a left edge of 100 still counts.
    return x + h >= r.Left && x - h <= r.Right && y + v >= r.Top && y - v <= r.Bottom;
}

void TCustomSeries::ComputeVisibleRange() {
    TCustomLineSeries::ComputeVisibleRange();
    // A negative FirstInView means no point is in view, so there is nothing to widen.
    if (FirstInView < 0 || !FParentChart) return;
    // Points whose pointer still shows stay, and so do points of the same position as the end
    // point: points of equal X are never split at the ends of the range.
    const TChartValueList& positions = NotMandatoryValueList();
    // Each end grows first by points whose pointer still shows and then by points of equal
    // position; the pointer test does not run again after the second step.
    const int last = Count() - 1;
    while (LastInView < last && IsValueInChartRect(LastInView + 1)) ++LastInView;
    while (LastInView < last && positions[LastInView + 1] == positions[LastInView]) ++LastInView;
    while (FirstInView > 0 && IsValueInChartRect(FirstInView - 1)) --FirstInView;
    while (FirstInView > 0 && positions[FirstInView - 1] == positions[FirstInView]) --FirstInView;
}

// --- Marks.

void TCustomSeries::DrawMark(int valueIndex, const std::string& text,
                             TSeriesMarkPosition& position) {
    // Marks are drawn at the front depth, and only a series along Y shifts them by the callout
    // before the base draws them.
    Marks()->ZPosition = FrontDepth;
    if (YMandatory()) Marks()->OffsetByCalloutOrNew(position);
    TCustomLineSeries::DrawMark(valueIndex, text, position);
}
