/*
 * Stands in for a drawing surface by logging each flat primitive as a TCanvas3DCall, holding its
 * op name, its integer arguments and the pen and brush colours current at the call. Every Draw
 * override goes through Record or RecordPoints, which append to FCalls in call order. Text is
 * logged as a call too; when a canvas is bound, DrawTextAt also keeps a TRecordedText whose glyph
 * box is turned with the font. RecordedTextsOverlap compares two such boxes by projecting them
 * onto their sides' normals.
 */
#include "tests/chart/foundation/RecordingCanvas3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/Canvas.h"

TRecordingCanvas3D::TRecordingCanvas3D() = default;
TRecordingCanvas3D::~TRecordingCanvas3D() = default;

// Colours are read at the moment of the call, so a later pen or brush change leaves earlier
// entries as they were.
void TRecordingCanvas3D::Record(const char* op, std::initializer_list<int> args) {
    FCalls.push_back(TCanvas3DCall{op, args, Pen()->Color(), Brush()->Color(), {}});
}

// Points are flattened into X, Y pairs: {(1,2),(3,4)} gives Args {1,2,3,4}.
void TRecordingCanvas3D::RecordPoints(const char* op, std::span<const TPoint> points) {
    TCanvas3DCall call{op, {}, Pen()->Color(), Brush()->Color(), {}};
    for (const TPoint& p : points) {
        call.Args.push_back(p.X);
        call.Args.push_back(p.Y);
    }
    FCalls.push_back(std::move(call));
}

void TRecordingCanvas3D::DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    Record("Arc", {X1, Y1, X2, Y2, X3, Y3, X4, Y4});
}
void TRecordingCanvas3D::DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    Record("Pie", {X1, Y1, X2, Y2, X3, Y3, X4, Y4});
}
void TRecordingCanvas3D::DrawEllipse(int X1, int Y1, int X2, int Y2) {
    Record("Ellipse", {X1, Y1, X2, Y2});
}
void TRecordingCanvas3D::DrawRectangle(int X0, int Y0, int X1, int Y1) {
    Record("Rectangle", {X0, Y0, X1, Y1});
}
void TRecordingCanvas3D::DrawRoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth,
                                       int CornerHeight) {
    Record("RoundRect", {X1, Y1, X2, Y2, CornerWidth, CornerHeight});
}
void TRecordingCanvas3D::FillRectangle(const TRect& Rect) {
    Record("FillRect", {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom});
}
void TRecordingCanvas3D::MovePenTo(int X, int Y) { Record("MoveTo", {X, Y}); }
void TRecordingCanvas3D::DrawLineTo(int X, int Y) { Record("LineTo", {X, Y}); }
// LastIndex is inclusive: LastIndex 2 records points 0, 1 and 2.
void TRecordingCanvas3D::DrawPolyline(std::span<const TPoint> Points, int LastIndex) {
    RecordPoints("Polyline", Points.first(LastIndex + 1));
}
void TRecordingCanvas3D::DrawPolyBezierTo(std::span<const TPoint> Points) {
    RecordPoints("PolyBezierTo", Points);
}
void TRecordingCanvas3D::DrawPolygon(std::span<const TPoint> Points, int LastIndex) {
    RecordPoints("Polygon", Points.first(LastIndex + 1));
}
void TRecordingCanvas3D::DrawTextAt(int X, int Y, std::string_view Text) {
    Record("Text", {X, Y});
    // Record has just appended, so back() is this call's entry.
    FCalls.back().Text = Text;
    // With no bound canvas there is nothing to measure the text with, so only the call is kept.
    if (!BoundCanvas()) return;
    // The box as the surface measures it, hanging from Y or standing on it by the alignment,
    // then turned about (X, Y) as the device turns the glyphs (counter-clockwise on the screen).
    TRect box = TextBox(X, Y, Text);
    const unsigned flags = GetTextAlignment();
    const int height = box.Bottom - box.Top;
    // TA_BASELINE's bits include TA_BOTTOM's, so the full mask is tested first; otherwise baseline
    // text would be taken as bottom-aligned. Baseline raises only the top by one height; bottom
    // alignment shifts the whole box up by its height.
    if ((flags & TA_BASELINE) == TA_BASELINE) {
        box.Top -= height;
    } else if (flags & TA_BOTTOM) {
        box.Top -= height;
        box.Bottom -= height;
    }
    // Orientation is in tenths of a degree: 900 gives 90 degrees, pi/2 radians.
    const double radians = BoundCanvas()->Font()->Orientation() / 10.0 * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // Turns a point about (X, Y) with y growing downwards: at 90 degrees (c 0, s 1) a point 10 to
    // the right, (X+10, Y), goes to (X, Y-10), 10 above.
    auto turned = [&](int x, int y) {
        const double dx = x - X, dy = y - Y;
        return TRecordedText::TCorner{X + dx * c + dy * s, Y - dx * s + dy * c};
    };
    // Corners keep the order top-left, top-right, bottom-right, bottom-left, which the overlap
    // test relies on; Box is the surface's own unturned screen box.
    FTexts.push_back(TRecordedText{std::string(Text),
                                   Font()->Color(),
                                   {turned(box.Left, box.Top), turned(box.Right, box.Top),
                                    turned(box.Right, box.Bottom), turned(box.Left, box.Bottom)},
                                   ScreenTextBox(X, Y, Text)});
}
void TRecordingCanvas3D::SetPixelColor(int X, int Y, TColor Colour) {
    Record("Pixel", {X, Y, static_cast<int>(Colour)});
}

bool RecordedTextsOverlap(const TRecordedText& a, const TRecordedText& b) {
    using TCorner = TRecordedText::TCorner;
    // True when some side of p has all of q on its outer side, so the boxes cannot overlap.
    auto separated = [](const std::array<TCorner, 4>& p, const std::array<TCorner, 4>& q) {
        for (size_t i = 0; i < 4; ++i) {
            const TCorner from = p[i], to = p[(i + 1) % 4];
            // The side's outward normal; the corners run clockwise on the screen (y down).
            const double nx = to.Y - from.Y, ny = from.X - to.X;
            const double length = std::hypot(nx, ny);
            // A side of zero length, from a degenerate box, has no normal to project on.
            if (length == 0) continue;
            double own = -1e300, other = 1e300;
            for (const TCorner& c : p) own = std::max(own, (c.X * nx + c.Y * ny) / length);
            for (const TCorner& c : q) other = std::min(other, (c.X * nx + c.Y * ny) / length);
            // The 1-pixel tolerance lets boxes that touch or overlap by at most a pixel count as
            // apart: p reaching 10 and q starting at 9.5 along the normal are separated.
            if (other >= own - 1) return true;
        }
        return false;
    };
    return !separated(a.Corners, b.Corners) && !separated(b.Corners, a.Corners);
}
