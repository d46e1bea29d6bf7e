#pragma once
// A surface that writes down each flat primitive it is asked for, with its integer coordinates
// and the pen and brush colours at that moment, instead of drawing it. Algorithms built on the
// primitives (arcs by angle, bevels, pictures on planes, the solids) are checked against it.
// Clipping, pixels and the projection behave as on the drawing surface.
#include <array>
#include <string>
#include <vector>

#include "chart/foundation/TeeCanvas3D.h"

struct TCanvas3DCall {
    std::string Op;
    std::vector<int> Args;
    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;
    std::string Text;
    bool operator==(const TCanvas3DCall&) const = default;
};

// A text as written on the screen: the corners of its glyphs' box, turned with the font (top-left,
// top-right, bottom-right, bottom-left before the turn), the bounds of those, and its colour.
struct TRecordedText {
    struct TCorner {
        double X, Y;
    };
    std::string Text;
    TColor Colour = clBlack;
    std::array<TCorner, 4> Corners{};
    TRect Box;
};

// Whether two texts' turned boxes overlap by more than a pixel: no side of either separates them.
// A pixel's overlap is the measure's own rounding (a box is one past its glyphs' last pixel).
bool RecordedTextsOverlap(const TRecordedText& a, const TRecordedText& b);

class TRecordingCanvas3D : public TTeeCanvas3D {
public:
    TRecordingCanvas3D();
    ~TRecordingCanvas3D() override;

    const std::vector<TCanvas3DCall>& Calls() const { return FCalls; }
    // The texts written, in order, when the surface was drawing onto a canvas.
    const std::vector<TRecordedText>& Texts() const { return FTexts; }
    void ClearCalls() {
        FCalls.clear();
        FTexts.clear();
    }

    void DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void DrawEllipse(int X1, int Y1, int X2, int Y2) override;
    void DrawRectangle(int X0, int Y0, int X1, int Y1) override;
    void DrawRoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) override;
    void FillRectangle(const TRect& Rect) override;
    void MovePenTo(int X, int Y) override;
    void DrawLineTo(int X, int Y) override;
    void DrawPolyline(std::span<const TPoint> Points, int LastIndex) override;
    void DrawPolyBezierTo(std::span<const TPoint> Points) override;
    // The tests read a walk's segments one call each.
    bool PolylineDrawsAsSegments() const override { return false; }
    void DrawPolygon(std::span<const TPoint> Points, int LastIndex) override;
    void DrawTextAt(int X, int Y, std::string_view Text) override;
    void SetPixelColor(int X, int Y, TColor Colour) override;

private:
    void Record(const char* op, std::initializer_list<int> args);
    void RecordPoints(const char* op, std::span<const TPoint> points);

    std::vector<TCanvas3DCall> FCalls;
    std::vector<TRecordedText> FTexts;
};
