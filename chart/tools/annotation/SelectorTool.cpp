#include "chart/tools/annotation/SelectorTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/panel/TeeShapePosition.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/tools/DrawnPlace.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "platform/classes/Publisher.h"

namespace {

// The corners of a rectangle, in the order their handles are drawn.
void AddCorners(std::vector<TPoint>& centres, std::vector<int>* depths, const TRect& r, int depth) {
    if (r.Right - r.Left <= 0) return;  // no handles for an empty box
    for (const TPoint p : {TPoint{r.Left, r.Top}, TPoint{r.Left, r.Bottom}, TPoint{r.Right, r.Top},
                           TPoint{r.Right, r.Bottom}}) {
        centres.push_back(p);
        if (depths) depths->push_back(depth);
    }
}

// The box around a rectangle turned by angle degrees about its centre.
TRect RotatedBounds(const TRect& r, int angle) {
    const double t = angle * M_PI / 180;
    const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
    const double hw = (w * c + h * s) / 2, hh = (w * s + h * c) / 2;
    return TRect{int(std::lround(cx - hw)), int(std::lround(cy - hh)), int(std::lround(cx + hw)),
                 int(std::lround(cy + hh))};
}

}  // namespace

TSelectorTool::TSelectorTool(TComponent* owner) : TTeeCustomTool(owner) {}

TSelectorTool::~TSelectorTool() {
    FDestroying = true;
    SetSelectedSeries(nullptr);
    if (ParentChart()) ParentChart()->Listeners().Remove(this);
}

void TSelectorTool::Publish(TPublisher<TSelectorTool>& p) {
    using T = TSelectorTool;
    p.Boolean("AllowDrag", &T::AllowDrag, &T::SetAllowDrag).Default(true);
    p.Boolean("AllowResizeChart", &T::AllowResizeChart, &T::SetAllowResizeChart).Default(false);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor)
        .Default(crHandPoint)
        .Idents(CursorIdentConverter());
    p.Integer("HandleSize", &T::HandleSize, &T::SetHandleSize).Default(3);
    p.Object("Pen", &T::Pen, &T::SetPen);
}

void TSelectorTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSelectorTool*>(source)) {
        FAllowDrag = other->FAllowDrag;
        FAllowResizeChart = other->FAllowResizeChart;
        FCursor = other->FCursor;
        FHandleSize = other->FHandleSize;
    }
    TTeeCustomTool::Assign(source);
}

void TSelectorTool::SetParentChart(TCustomAxisPanel* value) {
    const bool oldGoing = ParentChart() && ParentChart()->ComponentState().Contains(csDestroying);
    if (ParentChart() && !oldGoing) ParentChart()->Listeners().Remove(this);
    // What is selected is a part of the chart being left, which tells only its own tools when it
    // frees one (an axis, a series): drawn on the next chart, its handles would read it.
    if (value != ParentChart()) {
        if (oldGoing)
            ClearQuietly();
        else
            ClearSelection();
    }
    TTeeCustomTool::SetParentChart(value);
    if (ParentChart()) ParentChart()->Listeners().Add(this);
}

void TSelectorTool::Notification(TComponent* component, TOperation operation) {
    TTeeCustomTool::Notification(component, operation);
    if (operation != opRemove || !component) return;
    if (component == FPart.Series) {
        FPart.Series = nullptr;
        EndSelection();
    } else if (component == FSelectedAnnotation) {
        // Its shape goes with it: no handles are drawn from a freed annotation.
        FSelectedAnnotation = nullptr;
        FSelectedShape = nullptr;
        EndSelection();
    }
}

void TSelectorTool::ChartAxisFreed(const TChartAxis& axis) {
    if (FPart.Axis != &axis) return;
    FPart.Axis = nullptr;
    EndSelection();
}

// What was selected is gone (freed, or taken out of the chart): nothing stays selected, and a
// drag of it ends.
void TSelectorTool::EndSelection() {
    FDragging = false;
    ClearQuietly();
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !chart->ComponentState().Contains(csDestroying)) DoSelected();
}

// A series or an annotation taken out of the chart without being freed, or an annotation
// switched off: it is no longer shown.
bool TSelectorTool::SelectionLeftChart() const {
    return (FPart.Series && FPart.Series->ParentChart() != ParentChart()) ||
           (FSelectedAnnotation && (FSelectedAnnotation->ParentChart() != ParentChart() ||
                                    !FSelectedAnnotation->Active()));
}

void TSelectorTool::DoSelected() {
    if (FDestroying) return;
    Repaint();
    if (OnSelected) OnSelected(this);
}

void TSelectorTool::ClearQuietly() {
    if (FPart.Series) FPart.Series->RemoveFreeNotification(this);
    if (FSelectedAnnotation) FSelectedAnnotation->RemoveFreeNotification(this);
    FPart = TChartPartHit{};
    FSelectedAnnotation = nullptr;
    FSelectedShape = nullptr;
    FSelectedWall = nullptr;
}

void TSelectorTool::ClearSelection() {
    if (FPart.Part == ckNone && !FSelectedAnnotation && !FSelectedShape && !FSelectedWall) return;
    ClearQuietly();
    DoSelected();
}

void TSelectorTool::SetSelectedSeries(TChartSeries* series) {
    if (series && FPart.Part == ckSeries && FPart.Series == series) return;
    if (!series && FPart.Part != ckSeries) return;
    ClearQuietly();
    if (series) {
        // The series' chart first: moving there leaves nothing of this one selected.
        if (series->ParentChart() && series->ParentChart() != ParentChart())
            SetParentChart(series->ParentChart());
        series->FreeNotification(this);
        FPart.Part = ckSeries;
        FPart.Series = series;
        FPart.PointIndex = -1;
    }
    DoSelected();
}

void TSelectorTool::HandleTeeEvent(TTeeEvent* event) {
    auto* seriesEvent = dynamic_cast<TTeeSeriesEvent*>(event);
    if (!seriesEvent || FDestroying) return;
    if (seriesEvent->Event != seChangeActive && seriesEvent->Event != seRemove) return;
    // Its marks as well as the series itself.
    if (FPart.Series && static_cast<TCustomChartSeries*>(FPart.Series) == seriesEvent->Series)
        ClearSelection();
}

TAnnotationTool* TSelectorTool::AnnotationAt(int x, int y) const {
    TCustomAxisPanel* chart = ParentChart();
    // The tools paint in list order: the last box painted there is the one seen, unless a tool
    // painted after it hides it (an opaque band). One switched off is not on the chart.
    for (int i = chart->Tools().Count() - 1; i >= 0; --i) {
        TTeeCustomTool* tool = chart->Tools()[i];
        if (!tool->Active()) continue;
        if (auto* a = dynamic_cast<TAnnotationTool*>(tool); a && a->ShownAt(x, y)) return a;
        if (tool->HidesWhatLiesUnder(x, y)) return nullptr;
    }
    return nullptr;
}

bool TSelectorTool::ResizeCornerTakenAt(int x, int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (!FAllowResizeChart || !chart) return false;
    // The chart's corner where it is drawn (a chart inside another hears the mouse at its place
    // in that one).
    const TPoint own = InOwnPixels(*chart, x, y);
    const TSize drawn = DrawnSize(*chart);
    return std::abs(own.X - drawn.cx) <= ResizeZone && std::abs(own.Y - drawn.cy) <= ResizeZone &&
           !PressTakenOverAt(mbLeft, x, y);
}

// Only the left button resizes the chart.
bool TSelectorTool::TakesPressAt(TMouseButton button, int x, int y) {
    return button == mbLeft && ResizeCornerTakenAt(x, y);
}

bool TSelectorTool::ActsOnPressAt(TMouseButton button, int x, int y) {
    return button == mbLeft && ParentChart() && AnnotationAt(x, y) &&
           !PressTakenElsewhereAt(button, x, y);
}

void TSelectorTool::SetActive(bool value) {
    if (!value) FDragging = FDragged = FResizing = FResized = false;
    TTeeCustomTool::SetActive(value);
}

void TSelectorTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || shift.Contains(ssDouble)) return;
    if (SelectionLeftChart()) EndSelection();
    switch (kind) {
        case cmeDown: {
            if (button != mbLeft) return;
            if (ResizeCornerTakenAt(x, y)) {
                FResizing = true;
                FResized = false;
                // Claimed: the drag past the chart's edge stays with it.
                chart->SetCancelMouse(true);
                return;
            }
            // A press another tool takes there (a line dragged, a handle), or answers as a
            // click of its own (a box that hears clicks), is that tool's: nothing is selected
            // from there.
            if (!PressTakenElsewhereAt(button, x, y)) Select(x, y);
            return;
        }
        case cmeMove:
            if (FDragging && FSelectedShape) {
                Drag(x, y);
            } else if (FResizing) {
                chart->SetCancelMouse(true);
                if (chart->Align() != alNone) chart->SetAlign(alNone);
                // A mouse past the top-left corner leaves a chart that can still be taken again.
                const TPoint own = InOwnPixels(*chart, x, y);
                const int width = std::max(own.X, MinResizedSize);
                const int height = std::max(own.Y, MinResizedSize);
                if (chart->Width() != width) chart->SetWidth(width);
                if (chart->Height() != height) chart->SetHeight(height);
                FResized = true;
                if (OnResizing) OnResizing(this);
            } else if (FCursor != crDefault) {
                Hover(x, y);
            }
            return;
        case cmeUp:
            // Only the left button drags or resizes: another let go on the way ends nothing.
            if (button != mbLeft) return;
            if (FDragged && OnDragged) OnDragged(this);
            if (FResized && OnResized) OnResized(this);
            FDragging = FDragged = FResizing = FResized = false;
            return;
    }
}

void TSelectorTool::Select(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    FResizing = false;
    ClearQuietly();
    if (TAnnotationTool* annotation = AnnotationAt(x, y)) {
        FSelectedAnnotation = annotation;
        FSelectedShape = annotation->Shape();
        annotation->FreeNotification(this);
    } else if (auto* full = dynamic_cast<TCustomChart*>(&chart)) {
        FPart = full->PartAtPoint(x, y);
        if (FPart.Series) FPart.Series->FreeNotification(this);
        switch (FPart.Part) {
            case ckLegend:
                FSelectedShape = full->Legend();
                break;
            case ckTitle:
                FSelectedShape = full->Title();
                break;
            case ckFoot:
                FSelectedShape = full->Foot();
                break;
            case ckSubTitle:
                FSelectedShape = full->SubTitle();
                break;
            case ckSubFoot:
                FSelectedShape = full->SubFoot();
                break;
            case ckChartRect:
                FSelectedWall = full->BackWall();
                break;
            default:
                break;
        }
    }
    DoSelected();
    FDragging = FAllowDrag && FSelectedShape;
    if (FDragging) {
        const TPoint place = SelectedBoxPlace();
        FDragOffset = TPoint{place.X - x, place.Y - y};
        FDragged = false;
        chart.SetCancelMouse(true);
    }
}

TPoint TSelectorTool::SelectedBoxPlace() const {
    // An annotation may keep its place in percent: where it is drawn is its layout's.
    if (FSelectedAnnotation) {
        const TRect box = FSelectedAnnotation->ShapeBounds();
        return TPoint{box.Left, box.Top};
    }
    return TPoint{FSelectedShape->Left(), FSelectedShape->Top()};
}

void TSelectorTool::MoveSelectedBox(TPoint place) {
    if (FSelectedAnnotation) {
        FSelectedAnnotation->MoveBoxTo(place);
        return;
    }
    // A place is kept in the chart's own pixels, from the corner of the picture it is drawn as;
    // a legend placed in percent is laid out from its percentages of that picture's size.
    if (auto* legend = dynamic_cast<TChartLegend*>(FSelectedShape);
        legend && legend->PositionUnits() == muPercent) {
        const TSize drawn = DrawnSize(*ParentChart());
        const auto percent = [](int pixel, int extent) {
            return extent > 0
                       ? int(std::clamp(std::lround(pixel * 100.0 / extent), -100000L, 100000L))
                       : 0;
        };
        legend->SetCustomPosition(true);
        legend->SetLeftPercent(percent(place.X, drawn.cx));
        legend->SetTopPercent(percent(place.Y, drawn.cy));
        return;
    }
    FSelectedShape->SetLeft(place.X);
    FSelectedShape->SetTop(place.Y);
}

void TSelectorTool::Drag(int x, int y) {
    ParentChart()->SetCancelMouse(true);
    // The box moves only once the mouse went past the threshold; from then on every pixel.
    const TPoint at = SelectedBoxPlace();
    TPoint to{x + FDragOffset.X, y + FDragOffset.Y};
    const auto moves = [](int from, int to, bool started) {
        return to != from && (started || std::abs(to - from) > DragThreshold);
    };
    const bool moveX = moves(at.X, to.X, FDragged);
    const bool moveY = moves(at.Y, to.Y, FDragged || moveX);
    if (moveX || moveY) {
        if (!moveX) to.X = at.X;
        if (!moveY) to.Y = at.Y;
        MoveSelectedBox(to);
        FDragged = true;
    }
    if (OnDragging) OnDragging(this);
}

void TSelectorTool::Hover(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    if (PressTakenElsewhereAt(mbLeft, x, y)) return;  // that tool offers its own cursor
    bool over = AnnotationAt(x, y) != nullptr;
    if (!over)
        if (auto* full = dynamic_cast<TCustomChart*>(&chart)) {
            const TChartClickPart part = full->PartAtPoint(x, y).Part;
            over = part != ckNone && part != ckChartRect;
        }
    if (!over) return;
    chart.SetCursor(FCursor);
    chart.SetCancelMouse(true);
}

std::vector<TPoint> TSelectorTool::HandleCentres(std::vector<int>* depths) {
    std::vector<TPoint> centres;
    if (depths) depths->clear();
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || SelectionLeftChart()) return centres;
    const int flat = -1;
    // An annotation's box and the whole chart are places in the chart's own pixels: their
    // handles go where they are drawn.
    if (FSelectedAnnotation) {
        AddCorners(centres, depths, PlacedWhereDrawn(*chart, FSelectedAnnotation->ShapeBounds()),
                   flat);
        return centres;
    }
    if (FSelectedShape) {
        AddCorners(centres, depths, FSelectedShape->ShapeBounds(), flat);
        return centres;
    }
    auto* full = dynamic_cast<TCustomChart*>(chart);
    switch (FPart.Part) {
        case ckNone: {
            // Round the picture the chart is drawn as, which may be smaller or bigger than the
            // chart (an export of another size): the bottom-right one is the resize corner.
            TRect r = DrawnBounds(*chart);
            r = TRect{r.Left + FHandleSize, r.Top + FHandleSize, r.Right - FHandleSize,
                      r.Bottom - FHandleSize};
            AddCorners(centres, depths, PlacedWhereDrawn(*chart, r), flat);
            break;
        }
        case ckLegend:
            if (full && full->Legend()->Visible())
                AddCorners(centres, depths, full->Legend()->ShapeBounds(), flat);
            break;
        case ckAxis:
            // Round the axis where it shows: a depth axis runs along the depth.
            if (FPart.Axis) AddCorners(centres, depths, FPart.Axis->ShownBounds(), flat);
            break;
        case ckSeries:
        case ckSeriesMark: {
            TChartSeries* s = FPart.Series;
            if (!s || s->Count() == 0) break;
            const int first = s->FirstInView == -1 ? 0 : s->FirstInView;
            const int last = s->LastInView == -1 ? s->Count() - 1 : s->LastInView;
            int n = last - first;
            if (n == 0) n = s->Count();
            const int k = n <= 20 ? 1 : n / 20;
            for (int i = first; i <= last; i += k) {
                if (FPart.Part == ckSeries) {
                    centres.push_back(TPoint{s->PointXPixel(i), s->PointYPixel(i)});
                    if (depths) depths->push_back(s->MidDepth);
                } else if (const TSeriesMarkPosition* m = s->Marks()->Positions().Position(i);
                           m && m->Shown) {
                    AddCorners(centres, depths, m->Bounds(), s->Marks()->ZPosition);
                }
            }
            break;
        }
        case ckTitle:
        case ckFoot:
        case ckSubTitle:
        case ckSubFoot:
            if (full) {
                TChartTitle* t = FPart.Part == ckTitle      ? full->Title()
                                 : FPart.Part == ckFoot     ? full->Foot()
                                 : FPart.Part == ckSubTitle ? full->SubTitle()
                                                            : full->SubFoot();
                AddCorners(centres, depths, t->GetTitleRect(), flat);
            }
            break;
        case ckChartRect: {
            const TRect r = chart->ChartRect();
            const int z = chart->Width3D();
            for (const TPoint p : {TPoint{r.Left, r.Top}, TPoint{r.Left, r.Bottom},
                                   TPoint{r.Right, r.Top}, TPoint{r.Right, r.Bottom}}) {
                centres.push_back(p);
                if (depths) depths->push_back(z);
            }
            break;
        }
        case ckAxisTitle:
            if (FPart.Axis) {
                TChartAxisTitle& title = *FPart.Axis->Title();
                const TRect r = title.ShapeBounds();
                AddCorners(centres, depths,
                           title.Angle() == 0 ? r : RotatedBounds(r, title.Angle()), flat);
            }
            break;
    }
    return centres;
}

void TSelectorTool::ChartDrawEvent(TChartToolEvent event) {
    TCustomAxisPanel* chart = ParentChart();
    if (event != cteAfterDraw || !chart || chart->Printing() || !FDrawHandles) return;
    std::vector<int> depths;
    const std::vector<TPoint> centres = HandleCentres(&depths);
    if (centres.empty()) return;
    TCanvas3D& canvas = *chart->Canvas3D();
    canvas.UsePen(Pen());
    canvas.UseBrushColored(Brush(), Brush()->Color());
    const int h = FHandleSize;
    for (size_t i = 0; i < centres.size(); ++i) {
        const TRect r{centres[i].X - h, centres[i].Y - h, centres[i].X + h, centres[i].Y + h};
        if (depths[i] >= 0)
            canvas.DrawRectangleAtZ(r, depths[i]);
        else
            canvas.DrawRectangleFromRect(r);
    }
}
