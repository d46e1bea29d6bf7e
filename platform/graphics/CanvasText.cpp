// Text output of the canvas: placement by the alignment flags, turning by the font's
// escapement, the opaque cell and clipping. Sizes come from the canvas's measurer; glyphs from
// the toolkit's font.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <numbers>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasPainter.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/PainterSurface.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/graphics/RegionImpl.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/graphics/ToolkitColor.h"

// In MM_TEXT the logical font is used as it is. Otherwise a copy kept in FDeviceFont is refreshed
// from FFont on each call, and its height is scaled by |ViewportExt.cy / WindowExt.cy| with the
// sign kept and zero left as zero. For example, height -12 with viewport 2 over window 1 gives
// -24. A non-zero height never falls below 1 pixel. The returned reference is to that shared copy.
const TFont& TCanvas::DeviceFont() {
    if (FMapping.Mode == MM_TEXT) return *FFont;
    if (!FDeviceFont) FDeviceFont = std::make_unique<TFont>();
    FDeviceFont->Assign(FFont.get());
    const int h = FFont->Height();
    const double sy = std::abs(double(FMapping.ViewportExt.cy) / FMapping.WindowExt.cy);
    // In doubles and kept within an int: a height from a file may be any.
    const int scaled =
        int(std::clamp(std::round(std::abs(double(h)) * sy), 1.0, double(INT32_MAX)));
    FDeviceFont->SetHeight(h < 0 ? -scaled : h > 0 ? scaled : 0);
    return *FDeviceFont;
}

// In logical units: the pixels of the scaled font mapped back.
TSize TCanvas::TextExtent(std::string_view text) {
    // The measurer works in device pixels on the scaled font. Both ends of the extent are mapped
    // back through DPtoLP, and the absolute difference is taken, so a flipped axis still gives a
    // positive size. For example, 24 pixels at a scale of 2 gives 12 logical units.
    TTextMeasurer& measurer = Measurer();
    const TFont& font = DeviceFont();
    const TSize pixels{measurer.TextWidth(font, text), measurer.Metrics(font).Height()};
    if (FMapping.Mode == MM_TEXT) return pixels;
    const TPoint origin = FMapping.DPtoLP(Point(0, 0));
    const TPoint end = FMapping.DPtoLP(Point(pixels.cx, pixels.cy));
    return TSize{std::abs(end.X - origin.X), std::abs(end.Y - origin.Y)};
}

// The text goes to one of three places: the recorder, the open path, or the pixels. Whichever it
// is, the pen position then moves right by the text's width while y stays the same. For example, x
// = INT32_MAX - 5 with a width of 100 stops at INT32_MAX.
void TCanvas::TextOut(int x, int y, std::string_view text) {
    const int args[] = {x, y};
    if (FRecorder)
        FRecorder->Record(*this, TMetaOp::TextOut, args, text);
    else if (InPath())
        TextToPath(x, y, text);
    else {
        // DrawText works in device pixels, so only the reference point is mapped here.
        const TPoint p = LPtoDP(Point(x, y));
        DrawText(p.X, p.Y, text, nullptr);
    }
    // Kept in range: a text in a file's logical units may be as wide as the integers go.
    FPenPos =
        Point(int(std::clamp<int64_t>(int64_t(x) + TextWidth(text), INT32_MIN, INT32_MAX)), y);
}

// Unlike TextOut, this never goes into a path and leaves the pen position where it is. The
// rectangle is mapped to device pixels and used as both the opaque cell and the clip.
void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
    const int args[] = {rect.Left, rect.Top, rect.Right, rect.Bottom, x, y};
    if (FRecorder) return FRecorder->Record(*this, TMetaOp::TextRect, args, text);
    const TPoint p = LPtoDP(Point(x, y));
    const TRect cell = MapRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    DrawText(p.X, p.Y, text, &cell);
}

// This returns the step from the reference point to the top-left of the text cell. Centre is
// tested first and only when all of its bits are set; otherwise any right bit puts the cell's
// right edge at the point. For example, width 101 centred gives -50. Baseline lifts the cell by
// the ascent, bottom by the full height, and top leaves it at 0.
TPoint TextCellOffset(unsigned align, int width, const TTextMetrics& metrics) {
    TPoint offset;
    if ((align & TA_CENTER) == TA_CENTER)
        offset.X = -(width / 2);
    else if (align & TA_RIGHT)
        offset.X = -width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        offset.Y = -metrics.Ascent;
    else if (align & TA_BOTTOM)
        offset.Y = -metrics.Height();
    return offset;
}

// When a surface is attached it does all the work. A painter that fails to begin draws nothing.
// The sizes below are in pixels of the scaled device font.
void TCanvas::DrawText(int x, int y, std::string_view text, const TRect* cellRect) {
    if (FSurface) return FSurface->Text(*this, x, y, text, cellRect);
    if (!FPainter->Begin(*this)) return;
    TTextMeasurer& measurer = Measurer();
    const TFont& font = DeviceFont();
    const TTextMetrics metrics = measurer.Metrics(font);
    const int width = measurer.TextWidth(font, text);
    const int height = metrics.Height();

    const TPoint offset = TextCellOffset(FTextAlign, width, metrics);
    const int dx = offset.X, dy = offset.Y;

    // Orientation is in tenths of a degree, so 450 gives 45 degrees.
    const double angle = FFont->Orientation() / 10.0;
    const double radians = angle * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // Counter-clockwise on screen, where y points down.
    auto turned = [&](int u, int v) {
        return Point(x + int(std::lround(u * c + v * s)), y + int(std::lround(-u * s + v * c)));
    };

    // Changing and Changed bracket every pixel write, both the background and the glyphs.
    Changing();
    // With a cell, the whole normalized cell is filled, limited to the painter's rows. With no
    // cell, any whole turn (a multiple of 3600, 0 included) fills the upright box. Otherwise the
    // four turned corners are filled as a polygon.
    if (FBkMode == OPAQUE) {
        TPaint back;
        back.Color = ToDevice(FBkColor);
        if (cellRect) {
            const TRect r = NormalizedRect(*cellRect);
            for (int row = FPainter->FirstRow(r.Top); row < FPainter->EndRow(r.Bottom); ++row)
                FPainter->Run(row, r.Left, r.Right, back);
        } else if (FFont->Orientation() % 3600 == 0) {
            for (int row = y + dy; row < y + dy + height; ++row)
                FPainter->Run(row, x + dx, x + dx + width, back);
        } else {
            const TPoint corners[4] = {turned(dx, dy), turned(dx + width, dy),
                                       turned(dx + width, dy + height), turned(dx, dy + height)};
            TShapeMask& mask = FPainter->Mask();
            // The mask is kept to the part of the corners' bounds that lies on the surface, so no
            // runs are made off it.
            mask.Reset(IntersectRect(BoundsOfPoints(corners), FPainter->Surface(0)));
            mask.AddPolygon(corners);
            mask.ForEachRun(
                [&](int row, int x0, int x1, uint8_t) { FPainter->Run(row, x0, x1, back); });
        }
    }

    // Empty text still gets its background above; only the glyph pass is skipped.
    if (!text.empty()) {
        QPainter painter(FPainter->Image());
        QRegion clip;
        bool clipped = false;
        // The canvas clip and the cell are intersected when both exist. With neither, no clip is
        // set.
        if (FHasClip) {
            clip = FClip.FImpl->Region;
            clipped = true;
        }
        if (cellRect) {
            // Only the part on the surface: a cell from a file may span the whole integer
            // range, whose extent does not fit an int.
            const TRect r = IntersectRect(NormalizedRect(*cellRect), FPainter->Surface(0));
            const QRegion cell(r.Left, r.Top, r.Width(), r.Height());
            clip = clipped ? clip.intersected(cell) : cell;
            clipped = true;
        }
        if (clipped) painter.setClipRegion(clip);
        painter.setPen(ToolkitColor(FTextColor));
        painter.setFont(ToolkitFont(font));
        // Translating and then rotating turns the glyphs about (x, y), as turned does. The angle
        // is negated because Qt's positive rotation is clockwise on a y-down surface. Qt places
        // text by its baseline, which is why the ascent is added to dy.
        painter.translate(x, y);
        if (angle != 0) painter.rotate(-angle);
        painter.drawText(QPoint(dx, dy + metrics.Ascent),
                         QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    Changed();
}
