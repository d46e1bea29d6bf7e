// The fast line: its settings, its drawing walk and the single segment of an added point.
#include "chart/engine/standard/FastLineSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"

TFastLineSeries::TFastLineSeries(TComponent* owner) : TCustomLineSeries(owner) {
    SetTreatNulls(tnIgnore);
    CentresSingleValue = false;
    ReachesRangeEdge = true;
}

TFastLineSeries::~TFastLineSeries() = default;

void TFastLineSeries::Publish(TPublisher<TFastLineSeries>& p) {
    using S = TFastLineSeries;
    p.Boolean(
         "AutoRepaint", [](const S& s) { return s.AutoRepaint; },
         [](S& s, bool v) { s.AutoRepaint = v; })
        .Default(true);
    p.Boolean("DrawAllPoints", &S::DrawAllPoints, &S::SetDrawAllPoints).Default(true);
    p.Boolean("IgnoreNulls", &S::IgnoreNulls, &S::SetIgnoreNulls).Default(true);
    p.Boolean("InvertedStairs", &S::InvertedStairs, &S::SetInvertedStairs).Default(false);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Boolean("Stairs", &S::Stairs, &S::SetStairs).Default(false);
    p.Enumeration("TreatNulls", TreatNullsStyleNames(), &S::TreatNulls, &S::SetTreatNulls)
        .Default(tnIgnore);
}

void TFastLineSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TFastLineSeries*>(source)) {
        AutoRepaint = other->AutoRepaint;
        FDrawAllPoints = other->FDrawAllPoints;
        FastPen = other->FastPen;
        FIgnoreNulls = other->FIgnoreNulls;
        FInvertedStairs = other->FInvertedStairs;
        FStairs = other->FStairs;
    }
    TCustomLineSeries::Assign(source);
}

// The pen decides the colour: whoever sets one sets the other.
void TFastLineSeries::SetPen(const TChartPen* value) {
    TCustomLineSeries::SetPen(value);
    SetSeriesColor(Pen()->Color());
}

void TFastLineSeries::SetSeriesColor(TColor value) {
    TCustomLineSeries::SetSeriesColor(value);
    Pen()->SetColor(SeriesColor());
}

// --- Drawing.

void TFastLineSeries::PointPixel(int index, int& x, int& y) const {
    x = ResolvedHorizAxis()->PixelOfValue(XValues()[index]);
    y = ResolvedVertAxis()->PixelOfValue(YValues()[index]);
}

bool TFastLineSeries::MayDrawRuns(const TCanvas3D& canvas, bool view3D) const {
    const TChartPen& pen = *Pen();
    return !view3D && pen.Width() <= 1 && pen.Style() == psSolid && pen.Mode() == pmCopy &&
           canvas.PolylineDrawsAsSegments();
}

void TFastLineSeries::FlushRun(TCanvas3D& canvas) {
    if (FRun.size() >= 2) canvas.DrawPolyline(FRun, int(FRun.size()) - 1);
    if (!FRun.empty()) canvas.MovePenTo(FRun.back().X, FRun.back().Y);
    FRun.clear();  // keeps its storage for the next run
}

void TFastLineSeries::GatherPlainWalk(TCanvas3D& canvas, int from) {
    // The walk of DrawPointOn without nulls and stairs, straight over the value arrays: the
    // pixel-skip rule is all that is left of it.
    const double* xs = XValues().Data();
    const double* ys = YValues().Data();
    const TChartAxis& h = *ResolvedHorizAxis();
    const TChartAxis& v = *ResolvedVertAxis();
    for (int i = from; i <= LastInView; ++i) {
        const int x = h.PixelOfValue(xs[i]);
        const int y = v.PixelOfValue(ys[i]);
        if (x == PrevX && (!FDrawAllPoints || y == PrevY)) continue;
        LineTo(canvas, false, x, y);
        PrevX = x;
        PrevY = y;
    }
}

void TFastLineSeries::MovePen(TCanvas3D& canvas, bool view3D, int x, int y) {
    if (FDrawingRuns) {
        FlushRun(canvas);
        FRun.push_back(TPoint{x, y});
        return;
    }
    if (view3D)
        canvas.MovePenTo3D(x, y, MidDepth);
    else
        canvas.MovePenTo(x, y);
}

void TFastLineSeries::LineTo(TCanvas3D& canvas, bool view3D, int x, int y) {
    if (FDrawingRuns) {
        if (FRun.size() == RunLength) {
            // A full run is drawn, and the next one goes on from its last point.
            const TPoint last = FRun.back();
            FlushRun(canvas);
            FRun.push_back(last);
        }
        FRun.push_back(TPoint{x, y});
        return;
    }
    if (view3D)
        canvas.DrawLineTo3D(x, y, MidDepth);
    else
        canvas.DrawLineTo(x, y);
}

void TFastLineSeries::DrawPointOn(TCanvas3D& canvas, int valueIndex, bool view3D,
                                  bool mayHaveNulls) {
    int x, y;
    PointPixel(valueIndex, x, y);
    // Same column: with DrawAllPoints only an exact repeat is dropped, without it any point.
    if (x == PrevX && (!FDrawAllPoints || y == PrevY)) return;
    bool draw = true;
    if (mayHaveNulls && TreatNullsAt(valueIndex) != tnIgnore) {
        if (IsNullValue(valueIndex)) {
            draw = false;
            if (TreatNullsAt(valueIndex) == tnSkip) {
                x = PrevX;  // the pen stays where the last drawn point left it
                y = PrevY;
            }
        } else if (TreatNulls() == tnDontPaint && valueIndex > 0 && IsNullValue(valueIndex - 1)) {
            draw = false;
        }
    }
    if (draw) {
        if (FStairs) {
            if (FInvertedStairs)
                LineTo(canvas, view3D, PrevX, y);
            else
                LineTo(canvas, view3D, x, PrevY);
        }
        LineTo(canvas, view3D, x, y);
    } else {
        MovePen(canvas, view3D, x, y);
    }
    PrevX = x;
    PrevY = y;
}

void TFastLineSeries::DoBeforeDrawValues() {
    FDrawsAlone = !DrawsInTurnWithDepthRow();
    FLineStarted = false;
    TCustomLineSeries::DoBeforeDrawValues();
}

void TFastLineSeries::DrawValue(int valueIndex) {
    if (!ParentChart()) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const bool view3D = ParentChart()->View3D();
    if (FDrawsAlone) {
        DrawPointOn(canvas, valueIndex, view3D, true);
        return;
    }
    // Drawn in turn with the other series of the row: the line walks its own points, from the
    // point before the first one in view, in its own pen, from where it left off.
    if (valueIndex < FirstInView - 1 || valueIndex > LastInView) return;
    if (!FLineStarted) {
        if (!HasFiniteValues(valueIndex)) return;
        PointPixel(valueIndex, PrevX, PrevY);
        FLineStarted = true;
        return;
    }
    canvas.UsePen(Pen());
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    MovePen(canvas, view3D, PrevX, PrevY);
    DrawPointOn(canvas, valueIndex, view3D, true);
}

void TFastLineSeries::DrawAllValues() {
    if (FirstInView < 0 || !ParentChart()) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const bool view3D = ParentChart()->View3D();
    canvas.UsePen(Pen());
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    // One polyline call per run of segments rather than one call per segment: the same pixels
    // where the pen and the canvas allow it, at a fraction of the cost for a million points.
    FDrawingRuns = MayDrawRuns(canvas, view3D);
    if (FDrawingRuns) FRun.reserve(RunLength);
    // Null points exist only where a point has a colour of its own (or the series has none),
    // or a value that is no number.
    const bool mayHaveNulls = HasPointColors() || SeriesColor() == clNone ||
                              XValues().HasNonFiniteValues() || YValues().HasNonFiniteValues();
    // The pen starts at the point before the first one in view, or at the first one that has a
    // position.
    int start = FirstInView > 0 ? FirstInView - 1 : 0;
    if (mayHaveNulls)
        while (start < LastInView && !HasFiniteValues(start)) ++start;
    PointPixel(start, PrevX, PrevY);
    MovePen(canvas, view3D, PrevX, PrevY);
    // Always first to last: the pen walks forward along the points.
    if (FDrawingRuns && !mayHaveNulls && !FStairs)
        GatherPlainWalk(canvas, start + 1);
    else
        for (int i = start + 1; i <= LastInView; ++i) DrawPointOn(canvas, i, view3D, mayHaveNulls);
    if (FDrawingRuns) FlushRun(canvas);
    FDrawingRuns = false;
}

void TFastLineSeries::NotifyValueAdded(int valueIndex) {
    if (AutoRepaint || !ParentChart() || !Active()) {
        TCustomLineSeries::NotifyValueAdded(valueIndex);
        return;
    }
    // The point's event and the dependent series still follow; only the repaint is replaced.
    // A handler may have freed the series or taken it out of the chart.
    if (!AnnounceValueAdded(valueIndex) || !ParentChart()) return;
    TCustomAxisPanel& chart = *ParentChart();
    if (!ResolvedHorizAxis() || !ResolvedVertAxis()) return;
    TCanvas3D& canvas = *chart.Canvas3D();
    const bool view3D = chart.View3D();
    // A point before that is no number gives no place to draw from.
    const int from =
        valueIndex > 0 && HasFiniteValues(valueIndex - 1) ? valueIndex - 1 : valueIndex;
    PointPixel(from, PrevX, PrevY);
    // The fast pen only takes the line pen's colour; the style and width stay those of the
    // pen selected last, as the held platform pen would.
    if (FastPen)
        canvas.Pen()->SetColor(Pen()->Color());
    else
        canvas.UsePen(Pen());
    MovePen(canvas, view3D, PrevX, PrevY);
    DrawPointOn(canvas, valueIndex, view3D, true);
    // The segment went into the chart's picture; show it without drawing the chart again.
    canvas.RepaintFromBuffer();
}

// --- Room, clicks, marks and legend.

namespace {
// Half the pen beyond the point, rounded up: 1 for a pen of 1, 3 for a pen of 4.
int PenMargin(int width) { return width - (width - 2) / 2; }
}  // namespace

void TFastLineSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustomLineSeries::HorizontalMarginsNeeded(left, right);
    const int m = PenMargin(Pen()->Width());
    left += m;
    right += m;
    // The marks centred above the points: the first and the last show whole.
    if (Marks()->Visible()) {
        left = std::max(left, MarksRoomAcross(rsLeft));
        right = std::max(right, MarksRoomAcross(rsRight));
    }
}

void TFastLineSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustomLineSeries::VerticalMarginsNeeded(top, bottom);
    const int m = PenMargin(Pen()->Width());
    top += m;
    bottom += m;
    // The marks stand above their points: the top keeps the room of the callout and the box,
    // the bottom what a turned box swings back below its point (the callout lifts it, when
    // there is one).
    if (Marks()->Visible()) {
        top = std::max(top, MarksRoom(rsTop));
        const TSeriesMarks& marks = *Marks();
        const int standoff =
            marks.CalloutIfAny() ? marks.CalloutLength() + marks.CalloutDistance() : 0;
        bottom = std::max(bottom, MarksRoomBehind(rsBottom, standoff));
    }
}

int TFastLineSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0 || !ParentChart() || !ResolvedHorizAxis() || !ResolvedVertAxis()) return -1;
    ParentChart()->Canvas3D()->UnprojectPoint(x, y, MidDepth);
    const TPoint p{x, y};
    int oldX = 0, oldY = 0;
    // The walk of the drawing: it starts at the first point with a position, and a null point
    // (an infinite or undefined value is one) and the segments not drawn around it take no
    // click.
    int start = FirstInView;
    while (start < LastInView && !HasFiniteValues(start)) ++start;
    for (int i = start; i <= LastInView; ++i) {
        int px, py;
        PointPixel(i, px, py);
        bool drawn = true, shown = true;
        if (i > start && TreatNullsAt(i) != tnIgnore) {
            if (IsNullValue(i)) {
                drawn = shown = false;
                if (TreatNullsAt(i) == tnSkip) {
                    px = oldX;
                    py = oldY;
                }
            } else if (TreatNulls() == tnDontPaint && IsNullValue(i - 1)) {
                drawn = false;
            }
        }
        if (shown && px == x && py == y) return i;
        if (i > start && drawn) {
            bool on;
            // The steps as drawn: inverted ones rise at the previous point and run after.
            if (FStairs && FInvertedStairs)
                on = IsPointOnLine(p, oldX, oldY, oldX, py) || IsPointOnLine(p, oldX, py, px, py);
            else if (FStairs)
                on = IsPointOnLine(p, px, py, px, oldY) || IsPointOnLine(p, oldX, oldY, px, oldY);
            else
                on = IsPointOnLine(p, oldX, oldY, px, py);
            if (on) return i - 1;
        }
        oldX = px;
        oldY = py;
    }
    return -1;
}

void TFastLineSeries::DrawMark(int valueIndex, const std::string& text,
                               TSeriesMarkPosition& position) {
    Marks()->OffsetByCallout(position);
    TCustomLineSeries::DrawMark(valueIndex, text, position);
}

void TFastLineSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/,
                                          TBrushStyle& style) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.UsePen(Pen());
    canvas.SetBackgroundMode(TRANSPARENT);
    style = bsClear;
}

void TFastLineSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const int middle = (rect.Top + rect.Bottom) / 2;
    canvas.DrawHorizontalLine(rect.Left, rect.Right, middle);
}

void TFastLineSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    addVariant(TxtNormal);
    addVariant(TxtMarks);
    addVariant(TxtDotted);
    addVariant(TxtStairs);
}

void TFastLineSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TFastLineSeries*>(series);
    if (!s) return;
    switch (index) {
        case 1:
            s->Marks()->SetVisible(true);
            break;
        case 2:
            s->Pen()->SetSmallDots(true);
            break;
        case 3:
            s->SetStairs(true);
            break;
        default:
            break;
    }
}
