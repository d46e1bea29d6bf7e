// The chart under the mouse: what a point hits, clicks told to the tools and then to the part's
// handlers, and the zoom rectangle and the pan that an unclaimed click starts.
//
// Claiming: a handler is called with CancelMouse set; leaving it set claims the click, clearing
// it leaves the click to what follows (the zoom or pan, OnClickBackground). The series' own
// OnClick and OnDblClick are called with the flag clear, so they claim only by setting it.
#include <cstdlib>
#include <iterator>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPaintingOrder.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/SeriesPaintingOrder.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ShapeCovers.h"
#include "chart/foundation/TeeZoom.h"
#include "platform/graphics/Pen.h"

namespace {

// The keys that must be held to pan; none, so the scroll button alone pans.
constexpr TShiftState PanningKeys{};

bool HoldsAll(TShiftState shift, TShiftState keys) { return (shift * keys) == keys; }

// A legend none of whose items fit draws no box: it keeps the box of its last drawing (a held
// scroll button goes on from there), but nothing of it is seen there. The first item laid out, not
// the one set: a legend scrolled past the items left shows its last page, and its box.
bool LegendBoxDrawn(const TChartLegend& legend) {
    return legend.LastValue() >= legend.ShownFirstValue();
}

// Whether the filled box of the chart's legend or of a title, placed by hand or in its room, or
// its solid shadow, hides what lies under (x, y).
bool BoxHidesAt(const TCustomChart& chart, int x, int y, bool placedByHand) {
    const TPoint p{x, y};
    const TChartLegend& legend = *chart.Legend();
    if (legend.Visible() && legend.CustomPosition() == placedByHand && LegendBoxDrawn(legend) &&
        BoxHides(legend, legend.ShapeBounds(), p))
        return true;
    const TChartTitle* titles[] = {chart.Title(), chart.SubTitle(), chart.Foot(), chart.SubFoot()};
    for (const TChartTitle* title : titles)
        if (title->Visible() && title->CustomPosition() == placedByHand &&
            title->Text()->Count() > 0 && BoxHides(*title, title->ShapeBounds(), p))
            return true;
    return false;
}

}  // namespace

TChartPartHit TCustomChart::TitleOrLegendAt(int x, int y, bool placedByHand) {
    TChartPartHit hit;
    const struct {
        TChartTitle* Title;
        TChartClickPart Part;
    } titles[] = {{FTitle.get(), ckTitle},
                  {FSubTitle.get(), ckSubTitle},
                  {FFoot.get(), ckFoot},
                  {FSubFoot.get(), ckSubFoot}};
    // A title whose lines were removed keeps the box it was last drawn in, but shows nothing.
    auto titleAt = [&](const auto& t) {
        if (t.Title->CustomPosition() != placedByHand || t.Title->Text()->Count() == 0 ||
            !t.Title->ContainsPoint(x, y))
            return false;
        hit.Part = t.Part;
        return true;
    };
    // In its room the legend answers for its items only. Placed by hand it is painted over the
    // plot, and its whole box is what the user sees there (its title row and margins, through a
    // see-through box too, as a title's): a click on its margin takes the legend, with no item.
    auto legendItem = [&] {
        if (!FLegend->Visible() || FLegend->CustomPosition() != placedByHand) return false;
        int index = FLegend->ItemAtPoint(x, y);
        // The round corners cut off its box show what lies under them, an item's margin too.
        const bool onBox = FigureCovers(*FLegend, FLegend->ShapeBounds(), TPoint{x, y});
        if (!FLegend->Transparent() && !onBox) index = -1;
        if (index == -1 && !(placedByHand && LegendBoxDrawn(*FLegend) && onBox)) return false;
        hit.Part = ckLegend;
        hit.PointIndex = index;
        return true;
    };
    if (placedByHand) {
        // Placed by hand they may lie over the plot, and are painted after everything in it: the
        // legend, then the titles in their order, so the last title painted is asked first.
        for (auto t = std::rbegin(titles); t != std::rend(titles); ++t)
            if (titleAt(*t)) return hit;
        legendItem();
        return hit;
    }
    // In their rooms they lie beside each other.
    if (legendItem()) return hit;
    for (const auto& t : titles)
        if (titleAt(t)) return hit;
    return hit;
}

bool TCustomChart::ToolHides(int x, int y) { return ToolsHideFrom(Tools(), 0, x, y); }

bool TCustomChart::PlacedBoxTakes(int x, int y) {
    // The tools paint last, over the titles and legend too (an annotation's filled box).
    return ToolHides(x, y) || TitleOrLegendAt(x, y, true).Part != ckNone ||
           BoxHidesAt(*this, x, y, true);
}

bool TCustomChart::OwnBoxDrawnAt(int x, int y) {
    // In its room the legend answers for its items only, but its filled box is drawn round them;
    // a solid shadow hides what lies under it as the box does.
    return PlacedBoxTakes(x, y) || TitleOrLegendAt(x, y, false).Part != ckNone ||
           BoxHidesAt(*this, x, y, false);
}

bool TCustomChart::PartOverBackAt(int x, int y) {
    switch (FindPart(x, y, false).Part) {
        case ckSeries:
        case ckSeriesMark:
        case ckLegend:
        case ckTitle:
        case ckSubTitle:
        case ckFoot:
        case ckSubFoot:
            return true;
        default:
            return false;
    }
}

TChartPartHit TCustomChart::FindPart(int x, int y, bool clickableOnly) {
    TChartPartHit hit;
    // Nothing else there: the plot's background, while a series shows.
    const auto background = [&] {
        const TRect& r = ChartRect();
        if (ActiveSeriesCount() > 0 && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom)
            hit.Part = ckChartRect;
        return hit;
    };
    // A tool's box painted last over the click hides every part under it (a title, the legend,
    // an axis' labels, a point): the click falls on the chart's background there.
    if (ToolHides(x, y)) return background();
    hit = TitleOrLegendAt(x, y, true);
    if (hit.Part != ckNone) return hit;
    // The solid shadow of a box placed by hand is painted over what lies under it too.
    if (BoxHidesAt(*this, x, y, true)) return background();

    // What shows under the click is what was painted there last: the series are asked in the
    // reverse of their painting order. In 3-D shapes of several series may cover the click (a
    // row in front of another, a bar beside or on top of its neighbour): the one painted over
    // the others is what shows.
    const bool view3D = View3D();
    TChartPartHit nearest;
    int64_t nearestPainted = 0;
    auto asked = [&](TChartSeries& s) {
        return s.Active() && (!clickableOnly || s.HasClickHandler() || OnClickSeries);
    };
    // Marks are painted after the shapes of their step: once a shape was found, the marks of the
    // steps painted before it lie under it.
    auto markOf = [&](TChartSeries& s) {
        if (nearest.Part == ckSeries || !asked(s) || !s.Marks()->Visible()) return false;
        const int index = s.Marks()->MarkAtPoint(x, y);
        if (index == -1) return false;
        hit.Series = &s;
        hit.Part = ckSeriesMark;
        hit.PointIndex = index;
        return true;
    };
    // True once the shape found is the answer (flat, where each series covers those before it).
    auto shapeOf = [&](TChartSeries& s) {
        if (!asked(s)) return false;
        const int index = s.ShownValueIndexAt(x, y);
        if (index == -1) return false;
        TChartPartHit found;
        found.Series = &s;
        found.Part = ckSeries;
        found.PointIndex = index;
        if (!view3D) {
            hit = found;
            return true;
        }
        // Without counts to compare, the series painted last.
        const int64_t painted = s.PaintedAt(index, x, y);
        if (nearest.Part != ckSeries || (nearestPainted > 0 && painted > nearestPainted)) {
            nearest = found;
            nearestPainted = painted;
        }
        return false;
    };
    const bool lastToFirst = PaintsSeriesLastToFirst(*this);
    std::vector<TChartSeries*> step;
    for (int k = 0; k < SeriesCount(); ++k) {
        const int i = lastToFirst ? k : SeriesCount() - 1 - k;
        TChartSeries* s = GetSeries(i);
        if (!s->Active()) continue;
        // Each step painted: a series and its marks, or a whole depth row, painted where its first
        // series comes, and then the marks of each of its series.
        step.clear();
        if (!s->DrawsInTurnWithDepthRow())
            step.push_back(s);
        else if (IsFirstOfDepthRow(*s))
            for (int j = i; j < SeriesCount(); ++j) {
                if (PaintedInDepthRow(*GetSeries(j), s->DrawDepthIndex))
                    step.push_back(GetSeries(j));
            }
        else
            continue;
        // The marks are painted over the step's shapes (a colour grid's over its cell, a bar's
        // over the next bar of its row): where one shows, it is what the click takes.
        for (auto t = step.rbegin(); t != step.rend(); ++t)
            if (markOf(**t)) return hit;
        for (auto t = step.rbegin(); t != step.rend(); ++t)
            if (shapeOf(**t)) return hit;
    }
    if (nearest.Part == ckSeries) return nearest;

    // The axes' texts in the reverse of their painting order: an axis painted later (the depth
    // axes after the others, an axis painted again in front of a wall facing the viewer) paints
    // its texts over those of the axes before it. The titles first: a title's box is its text's
    // own turned rectangle, a label's the upright one about it, wider than its glyphs where it
    // is slanted or meets its title. The title is drawn with its axis: a hidden axis' title
    // keeps only the box it had.
    const std::vector<TChartAxis*> painted = AxesInPaintingOrder(*this);
    for (const bool labels : {false, true})
        for (auto a = painted.rbegin(); a != painted.rend(); ++a) {
            TChartAxis* axis = *a;
            if (labels ? !axis->LabelContainsPoint(x, y) : !axis->Title()->ContainsPoint(x, y))
                continue;
            hit.Part = labels ? ckAxis : ckAxisTitle;
            hit.ByLabel = labels;
            hit.Axis = axis;
            return hit;
        }

    // The legend and titles in their rooms are painted before the axes, but beside them.
    hit = TitleOrLegendAt(x, y, false);
    if (hit.Part != ckNone) return hit;

    // Last, the band from an axis' labels to its line, which holds its line and ticks and the
    // room between its labels: no text is painted there, but a click beside the line takes it.
    for (TChartAxis* axis : Axes().List())
        if (axis->ContainsPoint(x, y)) {
            hit.Part = ckAxis;
            hit.Axis = axis;
            return hit;
        }

    return background();
}

void TCustomChart::NotifyToolsMouse(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    // A tool that answers the press as a click of its own makes it the tools': the chart's part
    // under it hears nothing. Asked before the tool hears the press, which may free it.
    bool answered = false;
    // Another button pressed or let go while a tool drags leaves the drag with that tool: it
    // goes on hearing the moves until its own button is let go, and hears nothing of the other
    // button (a tool that ended its drag at any release, or began one at any press, would lose
    // it).
    const bool dragHeld =
        kind != cmeMove && FPressTool && button != FPressButton && Holds(FPressButton);
    if (kind == cmeDown && !dragHeld) FPressTool = nullptr;
    // A move while a tool holds the press is that tool's drag: it hears it first, and a tool it
    // passes over (a box with a cursor of its own) claims no move from it.
    int held = FHeldButtons != 0 && FPressTool ? Tools().IndexOf(FPressTool) : -1;
    if (kind == cmeMove && held >= 0 && Tools()[held]->Active()) {
        Tools()[held]->ChartMouseEvent(kind, button, shift, x, y);
        if (CancelMouse()) return;
        held = Tools().IndexOf(FPressTool);
    }
    // By index: a tool may leave the chart while it handles the event.
    for (int i = 0; i < Tools().Count(); ++i) {
        TTeeCustomTool* tool = Tools()[i];
        if (!tool->Active() || (kind == cmeMove && i == held) || (dragHeld && tool == FPressTool))
            continue;
        if (kind == cmeDown && tool->ClickAnswerAt(button, x, y)) answered = true;
        tool->ChartMouseEvent(kind, button, shift, x, y);
        if (CancelMouse()) {
            if (kind == cmeDown && !dragHeld) {
                FPressTool = tool;
                FPressButton = button;
            }
            break;
        }
        // A tool's handler that opened a modal window took the press with it (MouseHoldLost,
        // which also clears the claim): a tool after it that began a drag now would follow the
        // free mouse back in the chart.
        if (kind == cmeDown && !Holds(button)) break;
    }
    if (answered) SetCancelMouse(true);
    if (kind == cmeUp && !dragHeld) FPressTool = nullptr;
}

void TCustomChart::NotifyToolsWheel(int kind, int delta, int x, int y) {
    for (int i = 0; i < Tools().Count(); ++i) {
        TTeeCustomTool* tool = Tools()[i];
        if (!tool->Active()) continue;
        tool->ChartWheelEvent(kind, delta, x, y);
        if (CancelMouse()) break;
    }
}

template <class F>
bool TCustomChart::FireClaiming(F&& handler) {
    SetCancelMouse(true);
    handler();
    return CancelMouse();
}

bool TCustomChart::DispatchClick(const TChartPartHit& hit, TMouseButton button, TShiftState shift,
                                 int x, int y) {
    bool claimed = false;
    auto orZoom = [&] {
        if (!claimed) StartZoomOrPan(button, shift, x, y);
    };
    switch (hit.Part) {
        case ckLegend:
            claimed = FLegend->ClickItem(hit.PointIndex);
            if (OnClickLegend)
                claimed = FireClaiming([&] { OnClickLegend(*this, button, shift, x, y); });
            break;
        case ckAxis:
            if (OnClickAxis)
                claimed = FireClaiming([&] { OnClickAxis(*this, hit.Axis, button, shift, x, y); });
            // The labels lie beside the plot: a drag from them draws no zoom rectangle from
            // there, as a press elsewhere beside the plot does not.
            if (!hit.ByLabel) orZoom();
            break;
        case ckSeries: {
            SetCancelMouse(false);
            TChartSeries& s = *hit.Series;
            const TSeriesClick& own = shift.Contains(ssDouble) ? s.OnDblClick : s.OnClick;
            if (own) own(s, hit.PointIndex, button, shift, x, y);
            claimed = CancelMouse();
            // Its own handler may have freed it or taken it out: the chart hears of it no more.
            if (OnClickSeries && ListsSeries(hit.Series))
                claimed = FireClaiming(
                    [&] { OnClickSeries(*this, hit.Series, hit.PointIndex, button, shift, x, y); });
            orZoom();
            break;
        }
        case ckTitle:
        case ckSubTitle:
        case ckFoot:
        case ckSubFoot: {
            TChartTitle* title = hit.Part == ckTitle      ? FTitle.get()
                                 : hit.Part == ckSubTitle ? FSubTitle.get()
                                 : hit.Part == ckFoot     ? static_cast<TChartTitle*>(FFoot.get())
                                                          : FSubFoot.get();
            if (OnClickTitle)
                claimed = FireClaiming([&] { OnClickTitle(*this, title, button, shift, x, y); });
            orZoom();
            break;
        }
        case ckChartRect:
            if (OnClickBackground)
                claimed = FireClaiming([&] { OnClickBackground(*this, button, shift, x, y); });
            orZoom();
            // Told once: the fallback below is for the other parts.
            return true;
        case ckSeriesMark:
        case ckAxisTitle:
        case ckNone:
            break;
    }
    return claimed;
}

void TCustomChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FHeldButtons |= 1u << button;
    FLastMouse = TPoint{x, y};
    TCustomAxisPanel::MouseDown(button, shift, x, y);
    FToolTookPress = false;
    // A listener of the panel took the click, or a drag is already under way.
    if (CancelMouse() || Zoom()->Active || Panning()->Active) return;
    SetCancelMouse(false);
    // Held by a tool's drag the press is not the chart's either, as under its own zoom or pan:
    // a zoom begun now would zoom where this button is let go, in the middle of the drag.
    const bool dragHeld = FPressTool && button != FPressButton && Holds(FPressButton);
    // A handler that opened a modal window took the press with it (MouseHoldLost): its release
    // went there, and a drag a tool began now would follow the free mouse back in the chart.
    // The click handlers still hear of the click.
    if (Holds(button)) NotifyToolsMouse(cmeDown, button, shift, x, y);
    FToolTookPress = CancelMouse();
    if (!FToolTookPress && !dragHeld) {
        const TChartPartHit hit = FindPart(x, y, true);
        if (!DispatchClick(hit, button, shift, x, y) && OnClickBackground)
            FireClaiming([&] { OnClickBackground(*this, button, shift, x, y); });
    }
    SetCancelMouse(false);
}

void TCustomChart::StartZoomOrPan(TMouseButton button, TShiftState shift, int x, int y) {
    // A click handler that opened a modal window lost the press (MouseHoldLost).
    if (!NeedsAxes() || !Holds(button)) return;
    bool started = false;
    TTeeZoom& zoom = *Zoom();
    if (zoom.Allow() && button == zoom.MouseButton() && HoldsAll(shift, zoom.KeyShift())) {
        const TRect& r = ChartRect();
        const TTeeZoomDirection direction = zoom.Direction();
        zoom.Start(direction == tzdVertical ? r.Left : x, direction == tzdHorizontal ? r.Top : y);
        if (direction == tzdVertical) zoom.X1 = r.Right;
        if (direction == tzdHorizontal) zoom.Y1 = r.Bottom;
        DrawZoomRectangle();
        started = true;
    }
    if (AllowPanning() != pmNone && button == FScrollMouseButton && HoldsAll(shift, PanningKeys)) {
        Panning()->Start(x, y);
        started = true;
    }
    if (started) SetCursor(SavedCursor());
}

void TCustomChart::MouseMove(TShiftState shift, int x, int y) {
    FLastMouse = TPoint{x, y};
    TCustomAxisPanel::MouseMove(shift, x, y);
    NotifyToolsMouse(cmeMove, mbLeft, shift, x, y);
    if (CancelMouse()) return;
    TTeeZoom& zoom = *Zoom();
    if (zoom.Active) {
        const TRect& r = ChartRect();
        if (zoom.Direction() == tzdVertical) x = r.Right;
        if (zoom.Direction() == tzdHorizontal) y = r.Bottom;
        if (x == zoom.X1 && y == zoom.Y1) return;
        // Drawn in inverting colours: the second drawing takes the old rectangle away.
        DrawZoomRectangle();
        zoom.X1 = x;
        zoom.Y1 = y;
        DrawZoomRectangle();
    } else if (Panning()->Active) {
        DragPan(x, y);
    } else if (!CheckMouseOverSeries(x, y)) {
        SetCursor(SavedCursor());
    }
}

void TCustomChart::EndZoomDrag(TMouseButton button, int x, int y) {
    TTeeZoom& zoom = *Zoom();
    if (!zoom.Active || button != zoom.MouseButton()) return;
    zoom.Active = false;
    DrawZoomRectangle();
    Canvas3D()->Pen()->SetMode(pmCopy);
    const TTeeZoomDirection direction = zoom.Direction();
    if (direction != tzdVertical) zoom.X1 = x;
    if (direction != tzdHorizontal) zoom.Y1 = y;
    const int least = zoom.MinimumPixels();
    const bool wide = direction == tzdVertical || std::abs(zoom.X1 - zoom.X0) > least;
    const bool tall = direction == tzdHorizontal || std::abs(zoom.Y1 - zoom.Y0) > least;
    if (!wide || !tall) return;
    // Dragged right (down, for vertical zooms) zooms in; the other way undoes the zoom.
    const bool zoomIn =
        zoom.UpLeftZooms() || (direction == tzdVertical ? zoom.Y0 < zoom.Y1 : zoom.X0 < zoom.X1);
    if (zoomIn)
        ZoomToMouseRect();
    else
        UndoZoom();
    Invalidate();
}

void TCustomChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    FHeldButtons &= ~(1u << button);
    SetCancelMouse(false);
    FToolTookPress = false;
    TCustomAxisPanel::MouseUp(button, shift, x, y);
    EndZoomDrag(button, x, y);
    // Only the button that scrolls ends the scroll: a click of another on the way ends nothing.
    if (button == FScrollMouseButton) Panning()->Active = false;
    NotifyToolsMouse(cmeUp, button, shift, x, y);
}

void TCustomChart::MouseHoldLost() {
    TCustomAxisPanel::MouseHoldLost();
    // A rectangle the user never let go of zooms nothing: drawn in inverting colours, drawn
    // again it goes.
    TTeeZoom& zoom = *Zoom();
    if (zoom.Active) {
        zoom.Active = false;
        DrawZoomRectangle();
        Canvas3D()->Pen()->SetMode(pmCopy);
    }
    Panning()->Active = false;
    FToolTookPress = false;
    FPressTool = nullptr;
    // No handler of the chart's own hears of it: no release came to the chart.
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        if ((FHeldButtons & (1u << button)) == 0) continue;
        FHeldButtons &= ~(1u << button);
        SetCancelMouse(false);
        // By index: a tool may leave the chart while it ends its drag.
        for (int i = 0; i < Tools().Count(); ++i) {
            TTeeCustomTool* tool = Tools()[i];
            if (!tool->Active()) continue;
            tool->ChartMouseHoldLost(button, FLastMouse.X, FLastMouse.Y);
            if (CancelMouse()) break;
        }
    }
    SetCancelMouse(false);
}

bool TCustomChart::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
    // A flag the last mouse event left would keep the turn from every tool after the first.
    SetCancelMouse(false);
    const bool handled = TCustomAxisPanel::MouseWheel(shift, wheelDelta, x, y);
    NotifyToolsWheel(1, wheelDelta, x, y);
    // A tool that took the turn (an inner chart under the pointer that scrolled by it) has it
    // whole: this chart neither scrolls by it nor steps its tools.
    const bool taken = CancelMouse();
    SetCancelMouse(false);
    return handled || taken;
}

bool TCustomChart::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    const bool handled = TCustomAxisPanel::DoMouseWheelDown(shift, mousePos);
    WheelScroll(true);
    NotifyToolsWheel(0, 0, mousePos.X, mousePos.Y);
    return handled;
}

bool TCustomChart::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    const bool handled = TCustomAxisPanel::DoMouseWheelUp(shift, mousePos);
    WheelScroll(false);
    NotifyToolsWheel(2, 0, mousePos.X, mousePos.Y);
    return handled;
}
