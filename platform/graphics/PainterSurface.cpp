/*
 * Draws a canvas's lines, shapes, text, images and paths through a QPainter. UsePen and UseBrush
 * translate the canvas's pen, brush, raster mode and background mode into painter settings; each
 * drawing method calls them first and leaves those settings on the painter. Strokes run through
 * pixel centres, offset by half a pixel, while fills follow the pixel grid. Outlines of
 * rectangles, shapes and arcs are pulled inward by half the pen width so the stroke stays inside
 * the box. ClipChanged makes the painter's clip follow the canvas region.
 */
#include "platform/graphics/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasPainter.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/PenDashes.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/graphics/ToolkitColor.h"

namespace {

// The colour a pen or brush of mode rop leaves on white paper; false when the mode inverts what
// is there or leaves it (nothing to put on paper).
bool InkOf(TPenMode rop, TColor color, QColor& ink) {
    // pmNop leaves the paper as it is, and pmNot, pmXor and pmNotXor depend on what is already
    // there, so none of them has an ink of its own. Every mode not listed paints the colour
    // itself.
    switch (rop) {
        case pmNop:
        case pmNot:
        case pmXor:
        case pmNotXor:
            return false;
        case pmBlack:
            ink = Qt::black;
            return true;
        case pmWhite:
            ink = Qt::white;
            return true;
        case pmNotCopy: {
            const QColor c = ToolkitColor(color);
            // Each channel is inverted: a colour of (200, 100, 0) gives the ink (55, 155, 255).
            ink = QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
            return true;
        }
        default:
            ink = ToolkitColor(color);
            return true;
    }
}

// Strokes run through the pixels' centres, as the pixels of a rasterized line do.
QPointF Centre(TPoint p) { return QPointF(p.X + 0.5, p.Y + 0.5); }

QPolygonF Centres(std::span<const TPoint> points) {
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    // A point at (3, 4) becomes (3.5, 4.5), the middle of that pixel.
    for (const TPoint& p : points) polygon << Centre(p);
    return polygon;
}

// The box an outline w wide is stroked along so that it stays inside box.
QRectF OutlineBox(const TRect& box, int w) {
    // For a box from 0 to 10 with w = 2, half is 1 and the rectangle runs from 1 to 9, so a stroke
    // 2 wide covers 0 to 10 exactly. The size is clamped at 0 when the pen is wider than the box.
    const double half = w / 2.0;
    return QRectF(box.Left + half, box.Top + half, std::max(0.0, box.Width() - 2 * half),
                  std::max(0.0, box.Height() - 2 * half));
}

// The toolkit's arc angle (degrees counter-clockwise, on the ellipse's own parameter) of the
// radial from the centre of box through p.
double ArcAngle(const TRect& box, TPoint p) {
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    // A box without width or height has no ellipse to measure on, so it gives 0 instead of
    // dividing by zero.
    if (rx <= 0 || ry <= 0) return 0;
    const double cx = box.Left + rx, cy = box.Top + ry;
    // The y difference is negated because y grows downwards. Dividing by the radii gives the
    // parameter angle: in a box 200 by 100 the point (200, 0) gives atan2(1, 1) = 45 degrees, not
    // the geometric 26.6.
    return std::atan2(-(p.Y - cy) / ry, (p.X - cx) / rx) * 180 / std::numbers::pi;
}

// Counter-clockwise from start to end; equal radials go all the way round.
double Sweep(double start, double end) {
    // In one step whatever the angles' size; no sweep at all for a non-finite one.
    const double sweep = std::fmod(end - start, 360.0);
    // The fmod result keeps the sign of end - start. From 350 to 10, fmod(-340, 360) = -340, and
    // adding 360 gives a sweep of 20.
    if (!std::isfinite(sweep)) return 0;
    return sweep <= 0 ? sweep + 360 : sweep;
}

}  // namespace

TPainterSurface::TPainterSurface(QPainter& painter, TSize size) : FPainter(painter), FSize(size) {
    // The hints stay set on the painter for every later call through this surface.
    FPainter.setRenderHint(QPainter::Antialiasing, true);
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

TPainterSurface::~TPainterSurface() = default;

bool TPainterSurface::UsePen(TCanvas& c) {
    const TPen& pen = *c.Pen();
    QColor ink;
    // A clear pen, or a mode with no ink, removes the painter's pen and returns false, so callers
    // skip stroking.
    if (pen.Style() == psClear || !InkOf(pen.Mode(), pen.Color(), ink)) {
        FPainter.setPen(Qt::NoPen);
        return false;
    }
    // A device width of 0 or less is drawn as one pixel.
    const int width = std::max(1, c.DevicePenWidth());
    QPen q(ink);
    q.setWidth(width);
    if (width == 1) {
        // One-pixel pens keep their dash patterns in device pixels; wider pens are solid.
        q.setCapStyle(Qt::FlatCap);
        if (pen.Dotted()) {
            // Qt measures dash patterns in pen widths, which here are pixels: one pixel on and
            // DotSpace off. A non-positive space is treated as 1.
            q.setDashPattern({1.0, double(pen.DotSpace() <= 0 ? 1 : pen.DotSpace())});
        } else if (const TDashes* dashes = DashesOf(pen.Style())) {
            QList<qreal> pattern;
            // The style's fixed on/off lengths from DashesOf are copied into the pattern; a style
            // without a table stays solid.
            for (int k = 0; k < dashes->Count; ++k) pattern << dashes->Lengths[k];
            q.setDashPattern(pattern);
        }
    } else {
        // Caps and joins map one to one; any other value falls back to flat caps or mitre joins.
        q.setCapStyle(pen.EndCap() == pecRound    ? Qt::RoundCap
                      : pen.EndCap() == pecSquare ? Qt::SquareCap
                                                  : Qt::FlatCap);
        q.setJoinStyle(pen.Join() == pjRound   ? Qt::RoundJoin
                       : pen.Join() == pjBevel ? Qt::BevelJoin
                                               : Qt::MiterJoin);
    }
    FPainter.setPen(q);
    // Dash gaps and hatch gaps take the background colour in opaque mode.
    FPainter.setBackgroundMode(c.BkMode() == OPAQUE && !pen.Dotted() ? Qt::OpaqueMode
                                                                     : Qt::TransparentMode);
    // The background colour is set even in transparent mode; it only shows when the mode is
    // opaque.
    FPainter.setBackground(ToolkitColor(c.BkColor()));
    return true;
}

bool TPainterSurface::UseBrush(TCanvas& c, TPenMode rop) {
    const TBrush& brush = *c.Brush();
    QColor ink;
    // The raster mode passed in decides the ink. Inverting and no-op modes clear the brush and
    // report nothing to fill.
    if (!InkOf(rop, brush.Color(), ink)) {
        FPainter.setBrush(Qt::NoBrush);
        return false;
    }
    // The background mode is set before the brush so that the gaps of hatch patterns follow the
    // canvas's opaque or transparent mode.
    FPainter.setBackgroundMode(c.BkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    FPainter.setBackground(ToolkitColor(c.BkColor()));
    // A brush bitmap takes precedence over the style and colour, even over bsClear. The image is
    // tiled and the ink is unused.
    if (brush.Bitmap() && !brush.Bitmap()->Empty()) {
        FPainter.setBrush(QBrush(brush.Bitmap()->Image()));
        return true;
    }
    if (brush.Style() == bsClear) {
        FPainter.setBrush(Qt::NoBrush);
        return false;
    }
    // The toolkit's patterns in the order of TBrushStyle.
    static constexpr Qt::BrushStyle patterns[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // The style is clamped so that any value picks one of the eight table entries.
    FPainter.setBrush(QBrush(ink, patterns[std::clamp(int(brush.Style()), 0, int(bsDiagCross))]));
    return true;
}

void TPainterSurface::Lines(TCanvas& c, std::span<const TPoint> points, bool closed) {
    // Fewer than two points draw nothing, and so does a pen that leaves no ink.
    if (points.size() < 2 || !UsePen(c)) return;
    // The brush is removed so that a closed outline is not filled as well.
    FPainter.setBrush(Qt::NoBrush);
    const QPolygonF line = Centres(points);
    if (closed)
        FPainter.drawPolygon(line);
    else
        FPainter.drawPolyline(line);
}

void TPainterSurface::Polygon(TCanvas& c, std::span<const TPoint> points) {
    if (points.size() < 2) return;
    // A fill needs at least three points and uses the pen's raster mode. The outline is drawn
    // afterwards through Lines, on pixel centres.
    if (points.size() >= 3 && UseBrush(c, c.Pen()->Mode())) {
        // The pixels whose centres lie inside: the polygon itself on the pixel grid.
        QPolygonF area;
        // Unlike the outline's centres, the fill's corners sit on whole pixel coordinates, with
        // alternate fill.
        for (const TPoint& p : points) area << QPointF(p.X, p.Y);
        FPainter.setPen(Qt::NoPen);
        FPainter.drawPolygon(area, Qt::OddEvenFill);
    }
    Lines(c, points, true);
}

void TPainterSurface::Rectangle(TCanvas& c, const TRect& box) {
    const bool penVisible = c.Pen()->Style() != psClear;
    // w is 0 for a clear pen, so the fill then reaches the box edges.
    const int w = penVisible ? std::max(1, c.DevicePenWidth()) : 0;
    if (UseBrush(c, c.Pen()->Mode())) {
        // The fill is inset by the whole pen width. For a box of 0 to 10 with w = 1, the fill is 1
        // to 9 and the outline of OutlineBox (0.5 to 9.5) covers 0 to 10, so the two never
        // overlap.
        const TRect inner = Rect(box.Left + w, box.Top + w, box.Right - w, box.Bottom - w);
        FPainter.setPen(Qt::NoPen);
        if (!inner.IsEmpty())
            FPainter.drawRect(QRectF(inner.Left, inner.Top, inner.Width(), inner.Height()));
    }
    // The pen's style is checked first so that a clear pen never reaches UsePen.
    if (!penVisible || !UsePen(c)) return;
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(OutlineBox(box, w));
}

void TPainterSurface::Shape(TCanvas& c, int kind, const TRect& box, int ew, int eh, TPoint start,
                            TPoint end) {
    const bool penVisible = c.Pen()->Style() != psClear;
    const int w = penVisible ? std::max(1, c.DevicePenWidth()) : 0;
    // The brush fills up to the outline's centre line and the pen covers half its width on each
    // side of it: together they cover the box and no more.
    const QRectF r = OutlineBox(box, w);
    // The angles are computed for every kind, although only pies and chords use them. Qt's arcTo
    // also takes degrees counter-clockwise, so the sweep passes through unchanged.
    const double t0 = ArcAngle(box, start), sweep = Sweep(t0, ArcAngle(box, end));
    QPainterPath path;
    switch (kind) {
        case TCanvas::skEllipse:
            path.addEllipse(r);
            break;
        case TCanvas::skRoundRect:
            // ew and eh are the full sizes of the corner ellipses, and Qt takes radii, so each is
            // halved.
            path.addRoundedRect(r, ew / 2.0, eh / 2.0);
            break;
        case TCanvas::skPie:
            // A pie runs from the centre out along the arc, and closing the subpath draws the
            // second radius back.
            path.moveTo(r.center());
            path.arcTo(r, t0, sweep);
            path.closeSubpath();
            break;
        case TCanvas::skChord:
            // A chord starts on the arc itself, and the close draws the straight line between the
            // arc's ends.
            path.arcMoveTo(r, t0);
            path.arcTo(r, t0, sweep);
            path.closeSubpath();
            break;
    }
    // Both settings are decided before anything is drawn, so one drawPath can do the fill and the
    // outline together.
    const bool filled = UseBrush(c, c.Pen()->Mode());
    const bool stroked = penVisible && UsePen(c);
    if (!filled) FPainter.setBrush(Qt::NoBrush);
    // When the pen style is clear, UsePen is never called, so the pen left by an earlier call must
    // be removed here.
    if (!stroked) FPainter.setPen(Qt::NoPen);
    if (filled || stroked) FPainter.drawPath(path);
}

void TPainterSurface::Arc(TCanvas& c, const TRect& box, TPoint start, TPoint end) {
    if (!UsePen(c)) return;
    // The arc runs on the same inward box as the outline in Shape. Its angles are still taken from
    // the radials of the original box.
    const QRectF r = OutlineBox(box, std::max(1, c.DevicePenWidth()));
    const double t0 = ArcAngle(box, start);
    QPainterPath path;
    path.arcMoveTo(r, t0);
    path.arcTo(r, t0, Sweep(t0, ArcAngle(box, end)));
    // The brush is removed so the open arc is not filled between its ends.
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(path);
}

void TPainterSurface::FillRect(TCanvas& c, const TRect& box) {
    // The fill always uses copy mode, whatever the pen's mode.
    if (!UseBrush(c, pmCopy)) return;
    FPainter.setPen(Qt::NoPen);
    FPainter.drawRect(QRectF(box.Left, box.Top, box.Width(), box.Height()));
}

void TPainterSurface::FrameRect(TCanvas& c, const TRect& box) {
    // Only the brush colour is used: the brush style and the pen play no part.
    const QColor color = ToolkitColor(c.Brush()->Color());
    const int w = box.Width(), h = box.Height();
    // The four bands are one pixel wide along the inner edges, with Right and Bottom outside the
    // box. For a box of 0,0 to 4,3, the rows are 0 and 2 and the columns are 0 and 3.
    FPainter.fillRect(QRectF(box.Left, box.Top, w, 1), color);
    FPainter.fillRect(QRectF(box.Left, box.Bottom - 1, w, 1), color);
    FPainter.fillRect(QRectF(box.Left, box.Top, 1, h), color);
    FPainter.fillRect(QRectF(box.Right - 1, box.Top, 1, h), color);
}

void TPainterSurface::SetPixel(int x, int y, TColor color) {
    // A 1 by 1 rectangle at whole coordinates covers exactly that pixel.
    FPainter.fillRect(QRectF(x, y, 1, 1), ToolkitColor(color));
}

void TPainterSurface::Text(TCanvas& c, int x, int y, std::string_view text, const TRect* cellRect) {
    // Placed as on a bitmap: the measurer's sizes, the alignment flags, the font's escapement.
    TTextMeasurer& measurer = c.Measurer();
    const TFont& font = c.DeviceFont();
    const TTextMetrics metrics = measurer.Metrics(font);
    const int width = measurer.TextWidth(font, text);
    // The offset moves the text cell from the reference point (x, y) according to the canvas's
    // alignment flags.
    const TPoint offset = TextCellOffset(c.TextAlign(), width, metrics);
    const bool opaque = c.BkMode() == OPAQUE;
    const QColor back = ToolkitColor(c.BkColor());
    // Saving and restoring keep the clip, transform, pen and font from leaking into later drawing.
    FPainter.save();
    // The cell is filled here or not at all: the toolkit's own opaque text would fill it again.
    FPainter.setBackgroundMode(Qt::TransparentMode);
    if (cellRect) {
        // The rectangle is normalized, so a cell given with reversed edges still fills and clips
        // the same area.
        const TRect r = NormalizedRect(*cellRect);
        const QRectF cell(r.Left, r.Top, r.Width(), r.Height());
        if (opaque) FPainter.fillRect(cell, back);
        // The cell is filled and clipped before the translation and rotation, so it stays an
        // upright rectangle. The clip narrows any clip already set.
        FPainter.setClipRect(cell, Qt::IntersectClip);
    }
    FPainter.translate(x, y);
    // The orientation is in tenths of a degree counter-clockwise, and Qt turns clockwise on a
    // y-down surface. A value of 900 becomes rotate(-90), and the text runs upward.
    FPainter.rotate(-c.Font()->Orientation() / 10.0);
    if (opaque && !cellRect)
        FPainter.fillRect(QRectF(offset.X, offset.Y, width, metrics.Height()), back);
    // Empty text still gets its background; only the drawing of glyphs is skipped.
    if (!text.empty()) {
        FPainter.setPen(ToolkitColor(c.TextColor()));
        FPainter.setFont(ToolkitFont(font));
        // drawText places the baseline, so the ascent is added to the top of the cell.
        FPainter.drawText(QPointF(offset.X, offset.Y + metrics.Ascent),
                          QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    FPainter.restore();
}

void TPainterSurface::Image(const TRect& dest, const QImage& src, const TRect& srcRect,
                            TPenMode rop, bool keyed, TColor key) {
    QColor ink;
    // clBlack is only used to ask whether the mode paints anything; the ink itself is discarded.
    if (!InkOf(rop, clBlack, ink)) return;
    QImage part = src.copy(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height());
    if (keyed) {
        // The image is converted to ARGB32 so that each pixel can be made transparent.
        part = part.convertToFormat(QImage::Format_ARGB32);
        // The alpha bits are forced on both sides of the comparison, so only the colour decides a
        // match. A matching pixel becomes 0, which is fully transparent.
        const QRgb keyColor = ToolkitColor(key).rgb() | 0xFF000000u;
        for (int y = 0; y < part.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                if ((row[x] | 0xFF000000u) == keyColor) row[x] = 0;
        }
    }
    if (rop == pmNotCopy) part.invertPixels();
    // pmBlack and pmWhite replace every pixel of the part with that colour.
    if (rop == pmBlack || rop == pmWhite) part.fill(rop == pmBlack ? Qt::black : Qt::white);
    const bool flipX = dest.Right < dest.Left, flipY = dest.Bottom < dest.Top;
    // Reversed edges in dest mirror the image: a dest with Left 10 and Right 0 draws mirrored into
    // 0 to 10.
    if (flipX || flipY) part = part.mirrored(flipX, flipY);
    const TRect box = NormalizedRect(dest);
    // The part is scaled to fill the normalized destination box.
    FPainter.drawImage(QRectF(box.Left, box.Top, box.Width(), box.Height()), part);
}

void TPainterSurface::Path(TCanvas& c, const TPath& path, bool stroke, bool fill) {
    const std::vector<TPoint>& points = path.Points();
    const std::vector<uint8_t>& types = path.Types();
    QPainterPath outline;
    // The loop stops at the shorter of the two vectors.
    for (size_t i = 0; i < points.size() && i < types.size(); ++i) {
        const QPointF p(points[i].X, points[i].Y);
        switch (types[i] & ~PT_CLOSEFIGURE) {
            case PT_MOVETO:
                outline.moveTo(p);
                break;
            case PT_BEZIERTO:
                // A Bezier consumes three points and advances i by 2, so the close flag is read
                // from the curve's end point. With fewer than three points left, the point is
                // skipped.
                if (i + 2 < points.size()) {
                    outline.cubicTo(p, QPointF(points[i + 1].X, points[i + 1].Y),
                                    QPointF(points[i + 2].X, points[i + 2].Y));
                    i += 2;
                }
                break;
            // Any type other than a move or a Bezier is drawn as a line.
            default:
                outline.lineTo(p);
                break;
        }
        if (i < types.size() && (types[i] & PT_CLOSEFIGURE)) outline.closeSubpath();
    }
    // The alternate fill rule matches TPath::Area.
    outline.setFillRule(Qt::OddEvenFill);
    if (fill && UseBrush(c, c.Pen()->Mode())) {
        FPainter.setPen(Qt::NoPen);
        FPainter.drawPath(outline);
    }
    if (stroke && UsePen(c)) {
        FPainter.setBrush(Qt::NoBrush);
        // The fill uses whole coordinates, and the stroke is shifted half a pixel onto pixel
        // centres, as Polygon does.
        FPainter.drawPath(outline.translated(0.5, 0.5));
    }
}

void TPainterSurface::ClipChanged(bool hasClip, const TRegion& clip) {
    if (!hasClip) {
        FPainter.setClipping(false);
        return;
    }
    std::vector<QRect> rects;
    // The region is built from the canvas region's rectangles one to one.
    for (const TRect& r : clip.Rects()) rects.emplace_back(r.Left, r.Top, r.Width(), r.Height());
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    // setClipRegion replaces any earlier clip rather than narrowing it.
    FPainter.setClipRegion(region);
}
