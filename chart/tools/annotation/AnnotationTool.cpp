#include "chart/tools/annotation/AnnotationTool.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ShapeCovers.h"
#include "chart/foundation/TeeUnitsNames.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/BeyondHalfAnInt.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/SaturatedInt.h"

const TEnumInfo& AnnotationPositionNames() {
    static const TEnumInfo names{"ppLeftTop", "ppLeftBottom", "ppRightTop", "ppRightBottom",
                                 "ppCenter"};
    return names;
}

TAnnotationTool::TAnnotationTool(TComponent* owner)
    : TTeeCustomTool(owner),
      FShape(std::make_unique<TTextShape>()),
      FCallout(std::make_unique<TAnnotationCallout>()) {}

TAnnotationTool::~TAnnotationTool() {
    // Leaves the chart while the shape and the callout still exist.
    SetParentChart(nullptr);
}

void TAnnotationTool::Refresh() {
    if (FParentChart)
        FParentChart->Invalidate();
    else
        FShape->Repaint();
}

void TAnnotationTool::SetPosition(TAnnotationPosition value) {
    if (value == FPosition) return;
    FPosition = value;
    FShape->SetCustomPosition(false);
    Refresh();
}

void TAnnotationTool::SetPositionUnits(TTeeUnits value) {
    if (value == FPositionUnits) return;
    FPositionUnits = value;
    Refresh();
}

const TTextShape& TAnnotationTool::SizedShape() const {
    // The layout gives an autosized shape its bounds (as a drawing does); a chart being read
    // has no layout to give yet.
    if (FShape->AutoSize() && FParentChart && !ComponentState().Contains(csLoading))
        const_cast<TAnnotationTool*>(this)->CalcShapeBounds();
    return *FShape;
}

int TAnnotationTool::HeldWidth() const {
    const TRect r = SizedShape().HeldBounds();
    return SaturatedInt(int64_t(r.Right) - r.Left + 1);
}

int TAnnotationTool::HeldHeight() const {
    const TRect r = SizedShape().HeldBounds();
    return SaturatedInt(int64_t(r.Bottom) - r.Top + 1);
}

void TAnnotationTool::SetAutoSize(bool value) {
    if (!value) (void)SizedShape();
    FShape->SetAutoSize(value);
}

// A place or a size beyond the largest pixel coordinate (from a file) is held at it: summed
// into the box's far edge it would wrap round to the other side of the chart.
void TAnnotationTool::SetWidth(int value) {
    value = BoundedPixelSize(value);
    if (value == Width()) return;
    FShape->SetAutoSize(false);
    FShape->SetWidth(value);
    Refresh();
}

void TAnnotationTool::SetHeight(int value) {
    value = BoundedPixelSize(value);
    if (value == Height()) return;
    FShape->SetAutoSize(false);
    FShape->SetHeight(value);
    Refresh();
}

void TAnnotationTool::SetLeft(int value) { FShape->MoveLeft(value); }

void TAnnotationTool::SetTop(int value) { FShape->MoveTop(value); }

void TAnnotationTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomTool::SetParentChart(value);
    // The destructor's call comes after the tool left its chart's list; the parts may be gone.
    if (ComponentState().Contains(csDestroying)) return;
    FShape->SetParentChart(value);
    FCallout->SetParentChart(value);
    Refresh();
}

namespace {

// A percentage of an extent in pixels, held at the largest pixel coordinate like a place in
// pixels is.
int BoundedPercentPixel(int percent, int extent) {
    return int(
        std::clamp<int64_t>(Round(percent * extent * 0.01L), -AxisPixelLimit, AxisPixelLimit));
}

// The percentage of an extent that a pixel coordinate is at, to the nearest whole one.
int PixelPercent(int pixel, int extent) {
    if (extent <= 0) return 0;
    return int(std::clamp<int64_t>(Round(pixel * 100.0L / extent), INT_MIN, INT_MAX));
}

// What a place in percent of the chart is of: the size the chart is drawn at (a picture of it in a
// smaller box of a page), as the legend palette's bar's, counted as the panel's rectangle is.
TSize PercentExtent(const TCustomTeePanel& chart) {
    const TSize drawn = DrawnSize(chart);
    return TSize{drawn.cx + 1, drawn.cy + 1};
}

}  // namespace

void TAnnotationTool::MoveBoxTo(TPoint pixel) {
    if (FPositionUnits == muPercent && FParentChart) {
        // The inverse of the layout's place in percent.
        const TSize extent = PercentExtent(*FParentChart);
        pixel = TPoint{PixelPercent(pixel.X, extent.cx), PixelPercent(pixel.Y, extent.cy)};
    }
    SetLeft(pixel.X);
    SetTop(pixel.Y);
}

TAnnotationLayout TAnnotationTool::CalcBoundsInRect(TCustomAxisPanel& chart, const TRect& rect) {
    return CalcBoundsInRect(chart, rect,
                            TSize{rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1});
}

TAnnotationLayout TAnnotationTool::CalcBoundsInRect(TCustomAxisPanel& chart, const TRect& rect,
                                                    TSize percentOf) {
    TAnnotationLayout layout;
    TCanvas3D& canvas = *chart.Canvas3D();
    TTextShape& shape = *FShape;
    canvas.UseFont(shape.Font());
    std::string text = GetText();
    if (text.empty()) text.assign(1, ' ');
    const int lineHeight = canvas.MeasureLineHeight();
    const bool markup = shape.TextFormat() == ttfHtml;
    const int textWidth = MultiLineTextWidth(canvas, text, layout.LineCount, markup);
    const int textHeight = MultiLineTextHeight(canvas, text, markup);

    // The text's extent, and the frame's room around it; a box of its own size at a position of
    // its own needs neither.
    int w = 0, h = 0, half = 0;
    if (!shape.CustomPosition() || shape.AutoSize()) {
        half = HalfFrameWidth(shape);
        w = textWidth + half + ThickFrameInset(shape);
        h = textHeight + half + ThickFrameInset(shape);
    }
    if (!shape.AutoSize()) {
        w = shape.Width();
        h = shape.Height();
    }
    const int rw = rect.Right - rect.Left + 1;
    const int rh = rect.Bottom - rect.Top + 1;
    TMargins& margins = *shape.Margins();
    margins.ComputePixels(w, h, lineHeight);
    const int hm = margins.HorizontalPixels();
    const int vm = margins.VerticalPixels();

    int x = 0, y = 0;
    if (shape.CustomPosition()) {
        if (FPositionUnits == muPixels) {
            x = shape.Left();
            y = shape.Top();
        } else {
            x = BoundedPercentPixel(shape.Left(), percentOf.cx);
            y = BoundedPercentPixel(shape.Top(), percentOf.cy);
        }
    } else {
        const int right = rect.Left + rw - w - hm;
        const int bottom = rect.Top + rh - h - vm;
        switch (FPosition) {
            case ppLeftTop:
                x = rect.Left + 10;
                y = rect.Top + 10;
                break;
            case ppLeftBottom:
                x = rect.Left + 10;
                y = bottom;
                break;
            case ppRightTop:
                x = right;
                y = rect.Top + 10;
                break;
            case ppRightBottom:
                x = right;
                y = bottom;
                break;
            case ppCenter:
                // The text alone is centred, without its margins.
                x = (rect.Left + rect.Right - textWidth) / 2;
                y = (rect.Top + rect.Bottom - textHeight) / 2;
                break;
        }
    }
    // A box of its own size keeps its far edges where they are: stretched by an application from
    // near an int's end to a place on the chart, it is wider than an int counts.
    const TRect& own = shape.ShapeBounds();
    const int64_t bw = shape.AutoSize() ? hm + w : int64_t(own.Right) - own.Left + 1;
    const int64_t bh =
        shape.AutoSize() ? vm + h + MarkupFootRow(shape) : int64_t(own.Bottom) - own.Top + 1;
    // Summed wide and stopped at the int's ends: a box placed by hand may stand anywhere an int
    // does, and its far edges never wrap round to the other end.
    const auto from = [](int at, int64_t by) { return SaturatedInt(int64_t(at) + by); };
    layout.Box = TRect{x, y, from(x, bw - 1), from(y, bh - 1)};
    layout.TextX = from(x, half / 2);
    layout.TextY = from(y, half / 2);
    if (shape.AutoSize()) {
        const TRect& b = shape.ShapeBounds();
        shape.SetShapeBounds(TRect{b.Left, b.Top, from(b.Left, bw - 1), from(b.Top, bh - 1)});
    }
    return layout;
}

TAnnotationLayout TAnnotationTool::CalcShapeBounds() {
    if (!FParentChart) return {};
    // A corner is the corner of the picture drawn (a smaller or larger box of a page), not of the
    // chart's own panel; the box is then moved to where that picture lies.
    return CalcBoundsInRect(*FParentChart, DrawnBounds(*FParentChart),
                            PercentExtent(*FParentChart));
}

bool TAnnotationTool::ShownAt(int x, int y) { return Active() && Clicked(x, y); }

bool TAnnotationTool::Clicked(int x, int y) {
    if (!FParentChart) return false;
    const TRect box = CalcShapeBounds().Box;
    if (BeyondHalfAnInt(box)) return false;
    return FigureCovers(*FShape, PlacedWhereDrawn(*FParentChart, box), TPoint{x, y});
}

bool TAnnotationTool::HidesWhatLiesUnder(int x, int y) {
    if (!FParentChart || !Active()) return false;
    const TAnnotationLayout layout = CalcShapeBounds();
    if (BeyondHalfAnInt(layout.Box)) return false;
    return BoxHides(*FShape, PlacedWhereDrawn(*FParentChart, layout.Box), TPoint{x, y});
}

void TAnnotationTool::DrawAnnotation() {
    if (!FParentChart) return;
    // A descendant's text (a page number) is drawn, not stored: the shape's Text stays the
    // user's.
    const TAnnotationLayout layout = CalcShapeBounds();
    if (BeyondHalfAnInt(layout.Box)) return;
    FShape->DrawShapeAndText(*FParentChart, layout.Box, layout.LineCount, TextHorizOffset(),
                             GetText());
    TAnnotationCallout& callout = *FCallout;
    if (!callout.Visible() && !callout.Arrow()->Visible()) return;
    // The point as typed is kept; drawn, it is held at the largest pixel coordinate, where the
    // arrow's sums cannot wrap round.
    TPoint from{BoundedPixelSize(callout.XPosition()), BoundedPixelSize(callout.YPosition())};
    const TPoint end = CalloutEndPoint(layout.Box, from);
    const int distance = BoundedPixelSize(callout.Distance());
    if (distance != 0) from = PointBeforeEnd(end, from, distance);
    callout.Draw(clNone, from, TPoint{}, end, callout.ZPosition(), false);
}

void TAnnotationTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (event != cteAfterDraw) return;
    if (OnBeforeDraw) OnBeforeDraw(this);
    DrawAnnotation();
    if (OnAfterDraw) OnAfterDraw(this);
}

void TAnnotationTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                      int x, int y) {
    AnnotationMouseEvent(kind, button, shift, x, y);
}

bool TAnnotationTool::AnnotationMouseEvent(TChartMouseEvent kind, TMouseButton button,
                                           TShiftState shift, int x, int y) {
    TTeeCustomTool::ChartMouseEvent(kind, button, shift, x, y);
    if (!FParentChart || kind == cmeUp) return true;
    if (kind == cmeDown) {
        if (!ClickAnswerAt(button, x, y)) return true;
        // A click handler may free the tool (a hint dismissed once read): the handlers run as
        // copies, and nothing of the tool is read once it is gone.
        TAnnotationTool* self = this;
        WhileWatched(self, [&] {
            if (const auto click = OnClick) click(this, button, shift, x, y);
            if (!self || !shift.Contains(ssDouble)) return;
            if (const auto twice = OnDblClick) twice(this, button, shift, x, y);
        });
        return self != nullptr;
    }
    // Where a tool painted over the box hides it or takes the mouse, the user sees that tool:
    // its cursor, or the chart's.
    if (FShape->Cursor() != crDefault && Clicked(x, y) && !PressTakenOverAt(mbLeft, x, y)) {
        FParentChart->SetCursor(FShape->Cursor());
        FParentChart->SetCancelMouse(true);
    }
    return true;
}

bool TAnnotationTool::ClickAnswerAt(TMouseButton button, int x, int y) {
    return FParentChart && (OnClick || OnDblClick) && Clicked(x, y) &&
           !PressTakenOverAt(button, x, y);
}

void TAnnotationTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TAnnotationTool*>(source)) {
        FCallout->Assign(other->FCallout.get());
        FPosition = other->FPosition;
        FPositionUnits = other->FPositionUnits;
        FShape->Assign(other->FShape.get());
    }
    TTeeCustomTool::Assign(source);
}

void TAnnotationTool::Publish(TPublisher<TAnnotationTool>& p) {
    using T = TAnnotationTool;
    const auto sized = [](const T& t) { return !t.AutoSize(); };
    p.Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true);
    p.Object("Callout", &T::Callout, &T::SetCallout);
    p.Boolean("ClipText", &T::ClipText, &T::SetClipText).Default(true);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor)
        .Default(crDefault)
        .Idents(CursorIdentConverter());
    p.Enumeration("Position", AnnotationPositionNames(), &T::Position, &T::SetPosition)
        .Default(ppLeftTop);
    p.Enumeration("PositionUnits", TeeUnitsNames(), &T::PositionUnits, &T::SetPositionUnits)
        .Default(muPixels);
    p.Object("Shape", &T::Shape, &T::SetShape);
    p.String("Text", &T::Text, &T::SetText);
    p.Enumeration("TextAlignment", AlignmentNames(), &T::TextAlignment, &T::SetTextAlignment)
        .Default(taLeftJustify);
    p.Integer("Height", &T::HeldHeight, &T::SetHeight).NoDefault().Stored(sized);
    p.Integer("Left", &T::Left, &T::SetLeft).Stored(false);
    p.Integer("Top", &T::Top, &T::SetTop).Stored(false);
    p.Integer("Width", &T::HeldWidth, &T::SetWidth).NoDefault().Stored(sized);
}
