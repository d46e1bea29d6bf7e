#include "chart/tools/axis/ColorBandTool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/StrokePen.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/ZoomPanning.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/HatchPattern.h"
#include "platform/graphics/PaintedPixels.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/RtlMath.h"

TColorBandTool::TColorBandTool(TComponent* owner)
    : TTeeCustomToolAxis(owner),
      FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())),
      FStartLine(std::make_unique<TColorLineTool>(nullptr)),
      FEndLine(std::make_unique<TColorLineTool>(nullptr)) {
    for (TColorLineTool* line : {FStartLine.get(), FEndLine.get()}) {
        line->SetActive(false);
        line->SetDragRepaint(true);
        // Painted in the band's turn: what the tools after the band paint lies over them.
        line->SetHostTool(this);
        line->OnDragLine = [this](TColorLineTool* l) { LineDragged(l); };
        line->OnEndDragInternal = [this](TColorLineTool* l) { LineDropped(l); };
        // A line's pen is the band's look: its changes repaint the band.
        line->Pen()->OnChange = [this](TObject*) { Repaint(); };
    }
}

TColorBandTool::~TColorBandTool() = default;

void TColorBandTool::Publish(TPublisher<TColorBandTool>& p) {
    using B = TColorBandTool;
    p.Object("Brush", &B::Brush, &B::SetBrush);
    p.Color("Color", &B::Color, &B::SetColor).Default(clWhite);
    p.Integer("Cursor", &B::Cursor, &B::SetCursor)
        .Default(crDefault)
        .Idents(CursorIdentConverter());
    p.Boolean("DrawBehind", &B::DrawBehind, &B::SetDrawBehind).Default(true);
    p.Boolean("DrawBehindAxes", &B::DrawBehindAxes, &B::SetDrawBehindAxes).Default(false);
    p.Object("EndLinePen", &B::EndLinePen, &B::SetEndLinePen);
    p.Float("EndValue", &B::EndValue, &B::SetEndValue).Default(0.0);
    p.Object("Gradient", &B::Gradient, &B::SetGradient);
    p.Object("Pen", &B::Pen, &B::SetPen);
    // Written only when it holds a graphic: reading the property would make an empty one.
    p.Object("Picture", &B::Picture, &B::SetPicture).Stored([](const B& b) {
        return b.HasPicture() && b.Picture()->Graphic();
    });
    p.Boolean("ResizeEnd", &B::ResizeEnd, &B::SetResizeEnd).Default(false);
    p.Boolean("ResizeStart", &B::ResizeStart, &B::SetResizeStart).Default(false);
    p.Object("StartLinePen", &B::StartLinePen, &B::SetStartLinePen);
    p.Float("StartValue", &B::StartValue, &B::SetStartValue).Default(0.0);
    p.Integer("Transparency", &B::Transparency, &B::SetTransparency).Default(0);
}

void TColorBandTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TColorBandTool*>(source)) {
        FColor = other->FColor;
        FCursor = other->FCursor;
        FDrawBehind = other->FDrawBehind;
        FDrawBehindAxes = other->FDrawBehindAxes;
        FEndValue = other->FEndValue;
        FGradient->Assign(other->FGradient.get());
        FStartValue = other->FStartValue;
        FTransparency = other->FTransparency;
        FStartLine->Assign(other->FStartLine.get());
        FEndLine->Assign(other->FEndLine.get());
        SetPicture(other->FPicture.get());
    }
    TTeeCustomToolAxis::Assign(source);
}

// --- Settings.

TChartPen* TColorBandTool::EndLinePen() const { return FEndLine->Pen(); }
void TColorBandTool::SetEndLinePen(const TChartPen* value) { FEndLine->Pen()->Assign(value); }
TChartPen* TColorBandTool::StartLinePen() const { return FStartLine->Pen(); }
void TColorBandTool::SetStartLinePen(const TChartPen* value) { FStartLine->Pen()->Assign(value); }

void TColorBandTool::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

TTeePicture* TColorBandTool::Picture() const {
    if (!FPicture) {
        FPicture = std::make_unique<TTeePicture>();
        FPicture->OnChange = [this](TObject*) { const_cast<TColorBandTool*>(this)->Repaint(); };
    }
    return FPicture.get();
}

void TColorBandTool::SetPicture(const TTeePicture* value) {
    if (!value) {
        if (FPicture) {
            FPicture.reset();
            Repaint();
        }
        return;
    }
    Picture()->Assign(value);
}

bool TColorBandTool::ResizeEnd() const { return FEndLine->Active(); }
bool TColorBandTool::ResizeStart() const { return FStartLine->Active(); }

void TColorBandTool::SetResizeEnd(bool value) {
    if (value == FEndLine->Active()) return;
    FEndLine->SetActive(value);
    Repaint();
}

void TColorBandTool::SetResizeStart(bool value) {
    if (value == FStartLine->Active()) return;
    FStartLine->SetActive(value);
    Repaint();
}

void TColorBandTool::SetStartValue(double value) {
    ChangeFiniteField(FStartValue, value);
    SyncLines();
}

void TColorBandTool::SetEndValue(double value) {
    ChangeFiniteField(FEndValue, value);
    SyncLines();
}

void TColorBandTool::SetAxis(TChartAxis* value) {
    TTeeCustomToolAxis::SetAxis(value);
    SyncLines();
}

void TColorBandTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomToolAxis::SetParentChart(value);
    SyncLines();
}

void TColorBandTool::Loaded() {
    TTeeCustomToolAxis::Loaded();
    SyncLines();
}

void TColorBandTool::SyncLines() {
    // The band draws its lines in its own phase, as its part behind or in front.
    const TColorLineParts drawn = FDrawBehind ? TColorLineParts::Behind : TColorLineParts::Front;
    for (TColorLineTool* line : {FStartLine.get(), FEndLine.get()}) {
        line->SetHostAxis(Axis());
        line->SetHostChart(ParentChart());
        line->SetDrawnParts(drawn);
    }
    // Not through SetValue: during a drag of their own the lines keep what they show.
    if (!FStartLine->Dragging()) FStartLine->SetValue(FStartValue);
    if (!FEndLine->Dragging()) FEndLine->SetValue(FEndValue);
}

void TColorBandTool::LineDragged(TColorLineTool* line) {
    if (!line->DragRepaint()) return;
    if (line == FStartLine.get())
        SetStartValue(line->Value());
    else
        SetEndValue(line->Value());
}

void TColorBandTool::LineDropped(TColorLineTool* line) {
    if (!line->DragRepaint()) {
        if (line == FStartLine.get())
            SetStartValue(line->Value());
        else
            SetEndValue(line->Value());
    }
    if (OnResized) OnResized(this);
}

// --- Geometry.

TRect TColorBandTool::BandRect() const {
    const TChartAxis* axis = Axis();
    const TCustomAxisPanel* chart = ParentChart();
    if (!axis || !chart) return TRect{};
    double first = FStartValue, second = FEndValue;
    // The value drawn first along the axis comes first.
    if (axis->Inverted() ? first < second : first > second) std::swap(first, second);
    const double low = std::min(first, second), high = std::max(first, second);
    if (low > axis->Maximum() || high < axis->Minimum()) return TRect{};
    TRect r = chart->ChartRect();
    const bool pen = Pen()->Visible();
    if (axis->Horizontal()) {
        r.Left = std::max(axis->StartPos(), axis->PixelOfValue(first));
        r.Right = std::min(axis->EndPos(), axis->PixelOfValue(second));
        if (pen) ++r.Right;
    } else {
        r.Top = std::max(axis->StartPos(), axis->PixelOfValue(second));
        r.Bottom = std::min(axis->EndPos(), axis->PixelOfValue(first));
        ++r.Left;
        ++r.Bottom;
        if (!pen) {
            ++r.Bottom;
            ++r.Right;
        }
    }
    return r;
}

int TColorBandTool::BandDepth() const {
    return FDrawBehind && ParentChart() ? ParentChart()->Width3D() : 0;
}

namespace {

// The gradient is painted a pixel short of the band's right and bottom edges: its border, if any,
// is stroked over them.
TRect GradientRect(const TRect& band) {
    return {band.Left, band.Top, band.Right - 1, band.Bottom - 1};
}

// Whether a see-through bitmap leaves its pixel (column, row) undrawn.
bool ClearPixel(const TBitmap& bitmap, int column, int row) {
    const int bytes = bitmap.PixelFormat() == pf24bit ? 3 : 4;
    const uint8_t* bgr = bitmap.ScanLine(row) + bytes * column;
    return RGB(bgr[2], bgr[1], bgr[0]) == bitmap.TransparentColor();
}

// Whether the picture stretched over dest paints pixel p: each pixel takes the source pixel
// nearest its centre, as the canvas stretches it.
bool StretchedPicturePaints(const TBitmap& bitmap, const TRect& dest, TPoint p) {
    const TRect box = NormalizedRect(dest);
    if (!box.Contains(p.X, p.Y)) return false;
    const int64_t w = int64_t(box.Right) - box.Left, h = int64_t(box.Bottom) - box.Top;
    const int64_t i = int64_t(p.X) - box.Left, j = int64_t(p.Y) - box.Top;
    const int64_t across = dest.Right < dest.Left ? w - 1 - i : i;
    const int64_t down = dest.Bottom < dest.Top ? h - 1 - j : j;
    const int column = int((across * 2 + 1) * bitmap.Width() / (2 * w));
    const int row = int((down * 2 + 1) * bitmap.Height() / (2 * h));
    return !ClearPixel(bitmap, column, row);
}

// Whether the picture laid cell by cell on the band's plane at depth z paints pixel p: a cell of
// its see-through colour is not drawn, and the chart shows there.
bool PictureOnPlanePaints(TCanvas3D& c, const TBitmap& bitmap, const TRect& r, int z, TPoint p) {
    const int w = bitmap.Width(), h = bitmap.Height();
    const double sx = double(r.Right - r.Left) / w;
    const double sy = double(r.Bottom - r.Top) / h;
    const auto column = [&](int k) { return RoundToInt(k * sx) + r.Left; };
    const auto row = [&](int k) { return RoundToInt(k * sy) + r.Top; };
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            if (ClearPixel(bitmap, u, v)) continue;
            const std::array<TPoint, 4> cell{c.ProjectPoint(column(u), row(v), z),
                                             c.ProjectPoint(column(u + 1), row(v), z),
                                             c.ProjectPoint(column(u + 1), row(v + 1), z),
                                             c.ProjectPoint(column(u), row(v + 1), z)};
            if (PolygonPaints(cell, p)) return true;
        }
    return false;
}

}  // namespace

bool TColorBandTool::BrushFills() const {
    // A pattern paints whatever the style says.
    const TChartBrush& brush = *Brush();
    return brush.Style() != bsClear || brush.ImageIfAny() || brush.Bitmap();
}

bool TColorBandTool::HatchPaintsAt(int x, int y) const {
    // A hatch without a background colour paints its lines only: between them the chart shows.
    const TChartBrush& brush = *Brush();
    const bool gapsShow =
        IsHatch(brush.Style()) && brush.Color() == clNone && !brush.ImageIfAny() && !brush.Bitmap();
    return !gapsShow || HatchPaints(brush.Style(), x, y);
}

bool TColorBandTool::Contains(int x, int y) const {
    const TRect r = BandRect();
    if (r.Width() < 1 || r.Height() < 1) return false;
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& c = *chart.Canvas3D();
    const bool is3D = chart.View3D();
    // A flat chart projects nothing, so it counts as orthogonal.
    const bool ortho = !is3D || c.OrthoProjection();
    const int z = BandDepth();
    const TPoint p{x, y};
    // A picture covers the whole band, the gradient under it too, and no border is drawn (an
    // empty one paints nothing at all).
    if (FPicture && FPicture->Graphic()) {
        const TGraphic* graphic = FPicture->FilteredGraphic();
        if (graphic->Empty()) return false;
        // A see-through bitmap leaves its clear pixels to the chart.
        const auto* bitmap = dynamic_cast<const TBitmap*>(graphic);
        const bool keyed = bitmap && bitmap->Transparent();
        if (ortho) {
            const TRect dest = is3D ? c.ProjectRect(r, z) : r;
            return keyed ? StretchedPicturePaints(*bitmap, dest, p)
                         : NormalizedRect(dest).Contains(x, y);
        }
        const TPointArray outline =
            c.PictureOnPlaneOutline(r, graphic->Width(), graphic->Height(), cpZ, z);
        if (outline.size() < 3 || !PolygonPaints(outline, p)) return false;
        return !keyed || PictureOnPlanePaints(c, *bitmap, r, z, p);
    }
    const bool pen = Pen()->Visible();
    const bool gradient = FGradient->Visible() && ortho;
    if (gradient) {
        const TRect less = GradientRect(r);
        if (NormalizedRect(is3D ? c.ProjectRect(less, z) : less).Contains(x, y)) return true;
    } else if (BrushFills() && HatchPaintsAt(x, y)) {
        // Flat, without a border the fill stops a pixel short of the right and bottom edges,
        // where what lies under the band shows (with one, the border covers them).
        if (!is3D && GradientRect(r).Contains(x, y)) return true;
        // In 3-D the fill takes the pixels whose centres lie inside: tested at twice the scale,
        // where the centre of pixel x lies at 2x + 1 (a slanted edge seen turned passes between
        // them).
        if (is3D) {
            auto corners = c.ProjectRectCorners(r, z);
            for (TPoint& corner : corners) corner = TPoint{2 * corner.X, 2 * corner.Y};
            if (PointInPolygon(TPoint{2 * x + 1, 2 * y + 1}, corners, 3)) return true;
        }
    }
    if (!pen) return false;
    TPen stroke;
    StrokePenOf(*Pen(), stroke);
    if (!is3D) {
        // Flat, the border is a solid frame of the pen's width inside the band's rectangle.
        if (stroke.Style() == psClear) return false;
        const int w = std::max(1, stroke.Width());
        const TRect inner{r.Left + w, r.Top + w, r.Right - w, r.Bottom - w};
        return r.Contains(x, y) && !inner.Contains(x, y);
    }
    // In 3-D the border is stroked along the edges as the canvas strokes the pen (an even width
    // paints one pixel more on one side than on the other). A dashed border's gaps take the
    // background colour where it is opaque: the band's brush, taken with its own colour as the
    // background, leaves it so unless that colour is none (a picture always does); a gradient
    // clears the brush, and the background, before the border.
    const bool opaque = !gradient && (Brush()->ImageIfAny() || Brush()->Color() != clNone);
    return StrokePaints(stroke, c.ProjectRectCorners(r, z), true, opaque, p);
}

// --- Drawing.

void TColorBandTool::DrawBand() {
    TCustomAxisPanel* chart = ParentChart();
    if (!Axis() || !chart) return;
    SyncLines();
    const TRect r = BandRect();
    if (r.Width() < 1 || r.Height() < 1) return;
    TCanvas3D& c = *chart->Canvas3D();
    const bool is3D = chart->View3D();
    // A flat chart projects nothing, so it counts as orthogonal.
    const bool ortho = !is3D || c.OrthoProjection();
    const int z = BandDepth();
    c.UseBrushColored(Brush(), FColor);
    c.UsePen(Pen());
    {
        const TBlendScope blend(c, is3D ? c.ProjectedRectBounds(r, z) : r, FTransparency);
        if (FGradient->Visible() && ortho) {
            const TRect less = GradientRect(r);
            FGradient->DrawInRect(c, is3D ? c.ProjectRect(less, z) : less);
            c.Brush()->SetStyle(bsClear);
        }
        TGraphic* graphic = FPicture ? FPicture->FilteredGraphic() : nullptr;
        if (graphic) {
            if (ortho)
                c.StretchDrawGraphic(is3D ? c.ProjectRect(r, z) : r, graphic);
            else
                c.DrawPictureOnPlane(r, graphic, cpZ, z);
        } else if (is3D) {
            c.DrawRectangleAtZ(r, z);
        } else {
            c.DrawRectangleFromRect(r);
        }
    }
    for (TColorLineTool* line : {FEndLine.get(), FStartLine.get()}) {
        if (!line->Active()) continue;
        c.UsePen(line->Pen());
        line->DrawColorLine(FDrawBehind);
    }
}

void TColorBandTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolAxis::ChartDrawEvent(event);
    const TChartToolEvent phase = FDrawBehindAxes ? cteBeforeDrawAxes
                                  : FDrawBehind   ? cteBeforeDrawSeries
                                                  : cteAfterDraw;
    if (event == phase) DrawBand();
}

void TColorBandTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                     int x, int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !Axis()) return;
    SyncLines();
    // The lines are drawn with the band: a band out of sight offers none to take, but a line held
    // follows the mouse to the end of its drag.
    const TRect band = BandRect();
    const bool shown = band.Width() >= 1 && band.Height() >= 1;
    auto takes = [&](const TColorLineTool& line) {
        return line.Active() && (shown || line.Dragging());
    };
    if (takes(*FStartLine)) FStartLine->ChartMouseEvent(kind, button, shift, x, y);
    if (takes(*FEndLine) && !chart->CancelMouse())
        FEndLine->ChartMouseEvent(kind, button, shift, x, y);
    // A hover shows what a left press would do.
    const TMouseButton pressed = kind == cmeDown ? button : mbLeft;
    if (kind == cmeUp || !Contains(x, y) || CoveredAt(pressed, x, y)) return;
    if (kind == cmeMove && FCursor != crDefault && !chart->CancelMouse()) {
        chart->SetCursor(FCursor);
        chart->SetCancelMouse(!(chart->Panning()->Active || chart->Zoom()->Active));
    }
    if (kind == cmeDown && OnClick) OnClick(this, button, shift, x, y);
}

bool TColorBandTool::DrawnOverChart() const { return !FDrawBehind && !FDrawBehindAxes; }

bool TColorBandTool::CoveredAt(TMouseButton button, int x, int y) {
    if (DrawnOverChart()) return PressTakenOverAt(button, x, y);
    // Behind the series, the points, their marks, the titles placed over the plot and every
    // tool's filled box lie over it (a box asking whether the band takes its press is not asked
    // back, but its fill still hides the band).
    TCustomAxisPanel& chart = *ParentChart();
    return PressTakenOverBehindAt(button, x, y) || chart.PlacedBoxTakes(x, y) ||
           chart.PartOverBackAt(x, y);
}

bool TColorBandTool::ClickAnswerAt(TMouseButton button, int x, int y) {
    if (!OnClick || !ParentChart() || !Axis()) return false;
    SyncLines();
    return Contains(x, y) && !CoveredAt(button, x, y);
}

bool TColorBandTool::TakesPressAt(TMouseButton button, int x, int y) {
    // Behind the series, the band and its lines lie under whatever the other tools paint.
    if (!ParentChart() || !Axis() || !DrawnOverChart()) return false;
    SyncLines();
    const TRect band = BandRect();
    if (band.Width() < 1 || band.Height() < 1) return false;
    for (TColorLineTool* line : {FStartLine.get(), FEndLine.get()})
        if (line->Active() && line->TakesPressAt(button, x, y)) return true;
    return OnClick && Contains(x, y) && !PressTakenOverAt(button, x, y);
}

bool TColorBandTool::HidesWhatLiesUnder(int x, int y) {
    // Behind the series, or blended, the band lets what lies under it show.
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !Axis() || !DrawnOverChart() || FTransparency > 0) return false;
    // The gradient is drawn on a square-on view only; elsewhere the brush fills the band.
    const bool ortho = !chart->View3D() || chart->Canvas3D()->OrthoProjection();
    const bool filled = BrushFills() || (FGradient->Visible() && ortho) ||
                        (FPicture && FPicture->FilteredGraphic());
    if (!filled) return false;
    SyncLines();
    return Contains(x, y);
}
