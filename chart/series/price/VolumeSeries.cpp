#include "chart/series/price/VolumeSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TVolumeSeries::TVolumeSeries(TComponent* owner) : TCustomSeries(owner) {
    SetDrawArea(false);
    ReachesRangeEdge = false;
    SetClickableLine(false);
    Pointer()->SetVisible(false);
}
TVolumeSeries::~TVolumeSeries() = default;

void TVolumeSeries::SetSeriesColor(TColor value) {
    TCustomSeries::SetSeriesColor(value);
    LinePen()->SetColor(value);
}

void TVolumeSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustomSeries::HorizontalMarginsNeeded(left, right);
    left += LinePen()->Width();
    right += LinePen()->Width();
}

int TVolumeSeries::BaseLinePixel() const {
    if (FUseYOrigin) return YValueToPixel(FYOrigin);
    const TChartAxis& axis = *ResolvedVertAxis();
    return axis.Inverted() ? axis.StartPos() : axis.EndPos();
}

bool TVolumeSeries::Hangs(int valueIndex) const {
    const bool inverted = ResolvedVertAxis() && ResolvedVertAxis()->Inverted();
    // Without an origin every line runs from the axis' lower end; a line of no length hangs
    // where larger values lie downwards, as a bar of no length does.
    const double value = YValues()[valueIndex];
    if (!FUseYOrigin || value == FYOrigin) return inverted;
    return (value < FYOrigin) != inverted;
}

void TVolumeSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustomSeries::VerticalMarginsNeeded(top, bottom);
    // The marks of lines hanging from their base stand below their tips: the bottom keeps the
    // room the top keeps for the marks above.
    if (!Marks()->Visible()) return;
    for (int i = 0; i < Count(); ++i)
        if (!IsNullValue(i) && Hangs(i)) {
            bottom = std::max({bottom, MarksMargin(), MarksRoom(rsBottom)});
            return;
        }
}

void TVolumeSeries::DoBeforeDrawValues() {
    // In a 3-D view the series sharing a depth row are drawn point by point in turn, each
    // selecting its own pen in between.
    FDrawsAlone = !DrawsInTurnWithDepthRow();
    TCustomSeries::DoBeforeDrawValues();
}

// Runs of points of one colour select the pen once when the series draws alone.
void TVolumeSeries::PrepareLinePen(TColor color, bool forced) {
    if (!forced && FDrawsAlone && color == FLastPenColor) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePenWithColor(LinePen(), color);
    canvas.SetBackgroundMode(TRANSPARENT);
    FLastPenColor = color;
}

void TVolumeSeries::DrawValue(int valueIndex) {
    // The pen selected in an earlier pass is gone, whether or not the first point is drawn.
    if (valueIndex == FirstDrawnIndex()) FLastPenColor = clNone;
    // A point without value (an undefined or infinite volume is one) has no line.
    const TColor color = ValueColor(valueIndex);
    if (color == clNone) return;
    PrepareLinePen(color, false);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const int x = PointXPixel(valueIndex), y = PointYPixel(valueIndex);
    if (FParentChart->View3D())
        canvas.DrawVerticalLineAtZ(x, y, BaseLinePixel(), MidDepth);
    else
        canvas.DrawVerticalLine(x, y, BaseLinePixel());
}

void TVolumeSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect) {
    FParentChart->Canvas3D()->DrawHorizontalLine(rect.Left, rect.Right,
                                                 (rect.Top + rect.Bottom) / 2);
}

void TVolumeSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/,
                                        TBrushStyle& /*style*/) {
    PrepareLinePen(SeriesColor(), true);
}

int TVolumeSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0 || !FParentChart) return -1;
    // In 3-D the line is compared where it shows: its ends projected from the middle of the
    // series' depth. (The click taken back to that depth would miss a line of a plane seen
    // nearly edge-on, where one pixel across spans several of the plane.)
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool view3D = FParentChart->View3D();
    const TPoint click{x, y};
    const int base = BaseLinePixel();
    for (int i = FirstInView; i <= LastInView; ++i) {
        if (IsNullValue(i)) continue;  // not drawn
        const int px = PointXPixel(i);
        TPoint from{px, base}, to{px, PointYPixel(i)};
        if (view3D) {
            from = canvas.ProjectPointAtZ(from, MidDepth);
            to = canvas.ProjectPointAtZ(to, MidDepth);
        }
        if (IsPointNearLinePoints(click, from, to, LinePen()->Width() - 1)) return i;
    }
    return -1;
}

void TVolumeSeries::DrawMark(int valueIndex, const std::string& text,
                             TSeriesMarkPosition& position) {
    if (!Hangs(valueIndex)) {
        TCustomSeries::DrawMark(valueIndex, text, position);
        return;
    }
    // The callout's move mirrored: down from the tip, the box below the arrow's end.
    Marks()->ZPosition = FrontDepth;
    const int length = Marks()->CalloutLength(), distance = Marks()->CalloutDistance();
    position.LeftTop.Y += length + distance + position.Height;
    position.ArrowTo.Y += length + distance;
    position.ArrowFrom.Y += distance;
    TCustomLineSeries::DrawMark(valueIndex, text, position);
}

void TVolumeSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        AddXYPoint(x, RandomBelow(RoundToInt(b.SpreadY) / 15));
        x += b.StepX;
    }
}

void TVolumeSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustomSeries::ListGalleryVariants(addVariant);
    addVariant(TxtDotted);
    addVariant(TxtColors);
    addVariant(TxtExtOrigin);
}

void TVolumeSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TVolumeSeries*>(series);
    if (!s) return;
    switch (index) {
        case 1:
            s->LinePen()->SetSmallDots(true);
            break;
        case 2:
            s->SetColorEachPoint(true);
            break;
        case 3:
            s->SetUseYOrigin(true);
            break;
        default:
            TCustomSeries::ApplyGalleryVariant(series, index);
    }
}

void TVolumeSeries::PrepareForGallery(bool enabled) {
    TCustomSeries::PrepareForGallery(enabled);
    FillSampleValues(26);
    Pointer()->SetInflateMargins(true);
}

void TVolumeSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TVolumeSeries*>(source)) {
        FUseYOrigin = other->FUseYOrigin;
        FYOrigin = other->FYOrigin;
    }
    TCustomSeries::Assign(source);
}

void TVolumeSeries::Publish(TPublisher<TVolumeSeries>& p) {
    using S = TVolumeSeries;
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Boolean("UseYOrigin", &S::UseYOrigin, &S::SetUseYOrigin).Default(false);
    p.Object(
        "VolumeValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
        [](S& s, const TChartValueList* v) { s.SetVolumeValues(v); });
    p.Float("YOrigin", &S::YOrigin, &S::SetYOrigin).Default(0.0);
}
