/*
 * Keeps one figure between two corners, the series' first two points. XYStyle reads them as
 * pixels, as axis values, or as a first corner on the axes plus a size in pixels. The X0..Y1
 * accessors go through Corner and SetCorner, which add any missing points; GetShapeRect turns the
 * corners into pixels by XYStyle, and NormalizedShapeRect, ValueIndexAt and the drawing code all
 * work from it. Hit testing follows the figure as drawn, projected for solids in a 3D view.
 * Gallery variants map to styles, and Publish streams the options, while the corners themselves
 * are not stored under their own names.
 */
#include "chart/series/xy/ChartShape.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StringList.h"

const TEnumInfo& ChartShapeStyleNames() {
    // Listed in the enum's order.
    static const TEnumInfo names{
        "chasRectangle",      "chasCircle", "chasVertLine", "chasHorizLine",    "chasTriangle",
        "chasInvertTriangle", "chasLine",   "chasDiamond",  "chasCube",         "chasCross",
        "chasDiagCross",      "chasStar",   "chasPyramid",  "chasInvertPyramid"};
    return names;
}
const TEnumInfo& ChartShapeXYStyleNames() {
    static const TEnumInfo names{"xysPixels", "xysAxis", "xysAxisOrigin"};
    return names;
}
const TEnumInfo& TeeVertAlignNames() {
    static const TEnumInfo names{"vaTop", "vaCenter", "vaBottom"};
    return names;
}

TChartShape::TChartShape(TComponent* owner) : TChartSeries(owner) {
    ClipsToAxisRange = false;
    Brush()->SetColor(clWhite);
    FFont = std::make_unique<TTeeFont>(StyleChangedEvent());
    FGradient = std::make_unique<TTeeGradient>(StyleChangedEvent());
    FText = std::make_unique<TStringList>();
    // Any change to the lines repaints the chart.
    FText->OnChange = [this](TStrings*) { Repaint(); };
    // The base setter is called because the brush was already made white above.
    TChartSeries::SetSeriesColor(clWhite);
    // Two starting corners, from (0, 0) to (100, 100); DataEnteredByHand is then cleared, so they
    // count as not entered by hand.
    AddXYPoint(0, 0);
    AddXYPoint(100, 100);
    DataEnteredByHand = false;
}
TChartShape::~TChartShape() = default;

TStrings* TChartShape::Text() const { return FText.get(); }

void TChartShape::SetText(const TStrings* value) {
    if (value) FText->Assign(*value);
    Repaint();
}

void TChartShape::SetFont(const TTeeFont* value) { FFont->Assign(value); }
void TChartShape::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

void TChartShape::SetSeriesColor(TColor value) {
    TChartSeries::SetSeriesColor(value);
    Brush()->SetColor(value);
}

void TChartShape::EnsurePoints(int count) {
    while (Count() < count) AddXYPoint(0, 0);
}

double TChartShape::Corner(int index, bool isX) {
    // Example: reading X1 on an empty series adds two points (0, 0) and returns 0.
    EnsurePoints(index + 1);
    return isX ? XValues()[index] : YValues()[index];
}

void TChartShape::SetCorner(int index, bool isX, double value) {
    EnsurePoints(index + 1);
    (isX ? XValues() : YValues()).SetValue(index, value);
    // A write marks the data as entered by hand, unlike the constructor's starting points.
    DataEnteredByHand = true;
    Repaint();
}

namespace {

// A pixel value truncated toward zero for drawing. A file or code may give any double: beyond an
// int the plain conversion is undefined (and gives the most negative int here, which drew the
// figure mirrored to the far left), so the value saturates as rounded coordinates do, and NaN
// gives 0.
int TruncatedPixel(double value) {
    if (std::isnan(value)) return 0;
    // Example: 1e12 becomes RoundToIntLimit and -1e12 its negative.
    return int(std::clamp(value, -double(RoundToIntLimit), double(RoundToIntLimit)));
}

}  // namespace

TRect TChartShape::GetShapeRect() const {
    switch (FXYStyle) {
        case xysPixels:
            // In pixels, the stored values are the corners themselves.
            return TRect{TruncatedPixel(XValues()[0]), TruncatedPixel(YValues()[0]),
                         TruncatedPixel(XValues()[1]), TruncatedPixel(YValues()[1])};
        case xysAxis:
            return TRect{PointXPixel(0), PointYPixel(0), PointXPixel(1), PointYPixel(1)};
        case xysAxisOrigin: {
            // The first corner is placed on the axes and the second corner's values are its width
            // and height in pixels: a first corner at (100, 50) with X1 = 30 and Y1 = 20 gives
            // (100, 50, 130, 70).
            const int left = PointXPixel(0), top = PointYPixel(0);
            return TRect{left, top, left + TruncatedPixel(XValues()[1]),
                         top + TruncatedPixel(YValues()[1])};
        }
    }
    // Reached only with an XYStyle outside the enum.
    return {};
}

TRect TChartShape::NormalizedShapeRect() const {
    TRect r = NormalizedRect(GetShapeRect());
    // Example: corners (10, 20) and (40, 20) give a height of 0, which becomes 1 so the figure has
    // area.
    if (r.Bottom == r.Top) r.Bottom = r.Top + 1;
    if (r.Right == r.Left) r.Right = r.Left + 1;
    return r;
}

void TChartShape::AssignZOrder() {
    // A shape in pixels is not on the axes and takes no Z order of its own.
    if (UsesAxes()) TChartSeries::AssignZOrder();
}

int TChartShape::ValueIndexAt(int x, int y) {
    // The figure needs exactly its two corners, and any other count hits nothing; 0 is the only
    // index returned.
    if (Count() != 2) return -1;
    // The figure as drawn: the line runs between the corners as given, every other figure in
    // the normalised rectangle (a triangle's apex stays at the top whichever corner is higher).
    const TRect given = GetShapeRect();
    const TRect r = FStyle == chasLine ? given : NormalizedRect(given);
    // A figure placed in pixels is drawn flat on the screen, and taken there.
    const bool placed = FParentChart && FXYStyle != xysPixels;
    // A solid shows its top or sides as well as its front: its faces are compared where they
    // show on the screen.
    if (placed && FParentChart->View3D() &&
        (FStyle == chasCube || FStyle == chasPyramid || FStyle == chasInvertPyramid)) {
        TProjectedHitTest shown(*FParentChart->Canvas3D(), true, TPoint{x, y});
        // The cube's front and back depths bound the box tested.
        if (FStyle == chasCube) return shown.Cuboid(r, FrontDepth, BackDepth) ? 0 : -1;
        // Swapping top and bottom turns the pyramid upside down.
        const TRect pyramid = FStyle == chasPyramid ? r : TRect{r.Left, r.Bottom, r.Right, r.Top};
        return shown.Pyramid(true, pyramid, FrontDepth, BackDepth) ? 0 : -1;
    }
    // A flat figure is drawn at the middle of the series' depth: the click is taken back there.
    if (placed) FParentChart->Canvas3D()->UnprojectPoint(x, y, MidDepth);
    int cx = 0, cy = 0;
    RectCenter(r, cx, cy);
    const TPoint m{x, y};
    switch (FStyle) {
        case chasCircle:
            return PointInEllipseRect(m, r) ? 0 : -1;
        case chasVertLine:
            // The vertical line runs through the centre, as it is drawn.
            return IsPointOnLine(m, cx, r.Top, cx, r.Bottom) ? 0 : -1;
        case chasHorizLine:
            return IsPointOnLine(m, r.Left, cy, r.Right, cy) ? 0 : -1;
        case chasTriangle:
        case chasPyramid:
            return PointInTriangleVertical(m, r.Left, r.Right, r.Bottom, r.Top) ? 0 : -1;
        case chasInvertTriangle:
        case chasInvertPyramid:
            return PointInTriangleVertical(m, r.Left, r.Right, r.Top, r.Bottom) ? 0 : -1;
        case chasLine:
            return IsPointOnLinePoints(m, TPoint{r.Left, r.Top}, TPoint{r.Right, r.Bottom}) ? 0
                                                                                            : -1;
        case chasDiamond: {
            const TPoint diamond[4] = {{cx, r.Top}, {r.Right, cy}, {cx, r.Bottom}, {r.Left, cy}};
            return PointInPolygon(m, diamond, 3) ? 0 : -1;
        }
        default:
            // Rectangle, cube, crosses and star are all taken as their whole rectangle.
            return PointInRectXY(NormalizedRect(r), x, y) ? 0 : -1;
    }
}

void TChartShape::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TChartSeries::ListGalleryVariants(addVariant);
    // The order here follows ApplyGalleryVariant's styles, with the hollow toggle last.
    for (const std::string* t : {&TxtRectangle, &TxtVertLine, &TxtHorizLine, &TxtEllipse,
                                 &TxtDownTri, &TxtLine2, &TxtDiamond, &TxtCube, &TxtCross,
                                 &TxtDiagCross, &TxtStar, &TxtPyramid, &TxtInvPyramid, &TxtHollow})
        addVariant(*t);
}

void TChartShape::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TChartShape*>(series);
    if (!s) return;
    static const TChartShapeStyle styles[] = {
        chasRectangle, chasVertLine, chasHorizLine,    chasCircle, chasInvertTriangle,
        chasLine,      chasDiamond,  chasCube,         chasCross,  chasDiagCross,
        chasStar,      chasPyramid,  chasInvertPyramid};
    // Example: index 4 is chasCircle (the ellipse), 14 toggles Transparent, and any other index
    // changes nothing.
    if (index >= 1 && index <= 13)
        s->SetStyle(styles[index - 1]);
    else if (index == 14)
        s->SetTransparent(!s->Transparent());
}

bool TChartShape::CanCopyFrom(const TChartSeries& source) const { return Is<TChartShape>(&source); }

void TChartShape::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    (void)numValues;
    const TSampleValueBounds b = SampleValueBounds(1);
    // With no step in the sample bounds, the constructor's corners are used.
    if (b.StepX == 0) {
        AddXYPoint(0, 0);
        AddXYPoint(100, 100);
        return;
    }
    // Example: FirstX 0 and StepX 80 put the corners at x 10 and 70.
    AddXYPoint(b.FirstX + b.StepX / 8, b.StartY / 2);
    AddXYPoint(b.FirstX + b.StepX - b.StepX / 8, b.StartY + RandomBelow(RoundToInt(b.SpreadY)));
}

void TChartShape::PrepareForGallery(bool enabled) {
    TChartSeries::PrepareForGallery(enabled);
    FFont->SetColor(enabled ? clYellow : clGray);
    TFontStyles styles = FFont->Style();
    styles.Include(fsBold);
    FFont->SetStyle(styles);
    FFont->SetSize(12);
    FText->Clear();
    // The chart's second series shows a circle with one text, and any other series a triangle with
    // the other text.
    const bool second =
        FParentChart && FParentChart->SeriesCount() > 1 && FParentChart->GetSeries(1) == this;
    SetStyle(second ? chasCircle : chasTriangle);
    FText->Add(second ? TxtAbc : Txt123);
    // When enabled, the brush takes the automatic colour, which SelectFigureCanvas fills from the
    // palette.
    Brush()->SetColor(enabled ? clDefault : clSilver);
}

void TChartShape::SetTransparency(int value) {
    // Example: a stored 150 is held to 100.
    ChangeField(FTransparency, ClampTransparency(value));
}

void TChartShape::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TChartShape*>(source)) {
        // The shape's own fields are copied before the inherited ones.
        FAlignment = other->FAlignment;
        FFont->Assign(other->FFont.get());
        FGradient->Assign(other->FGradient.get());
        FRoundRectangle = other->FRoundRectangle;
        FStyle = other->FStyle;
        FText->Assign(*other->FText);
        FTransparency = other->FTransparency;
        FTransparent = other->FTransparent;
        FVertAlign = other->FVertAlign;
        FXYStyle = other->FXYStyle;
    }
    TChartSeries::Assign(source);
}

void TChartShape::DefineProperties(TFiler& filer) {
    TChartSeries::DefineProperties(filer);
    // Written only when the brush is in the automatic colour; on reading, the entry sets that
    // colour back.
    DefineOwnDefaultEntry(filer, "BrushDefaultColor", Brush()->Color() == clDefault,
                          [this] { Brush()->SetColor(clDefault); });
}

void TChartShape::Publish(TPublisher<TChartShape>& p) {
    using S = TChartShape;
    p.Enumeration("Alignment", AlignmentNames(), &S::Alignment, &S::SetAlignment).Default(taCenter);
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Object("Font", &S::Font, &S::SetFont);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Boolean("RoundRectangle", &S::RoundRectangle, &S::SetRoundRectangle).Default(false);
    // The default chasCircle matches the field's starting style.
    p.Enumeration("Style", ChartShapeStyleNames(), &S::Style, &S::SetStyle).Default(chasCircle);
    p.Strings("Text", &S::Text);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Boolean("Transparent", &S::Transparent, &S::SetTransparent).Default(false);
    p.Enumeration("VertAlign", TeeVertAlignNames(), &S::VertAlign, &S::SetVertAlign)
        .Default(vaCenter);
    p.Float(
         "X0", [](const S& s) { return const_cast<S&>(s).X0(); }, &S::SetX0)
        .Stored(false);
    p.Float(
         "X1", [](const S& s) { return const_cast<S&>(s).X1(); }, &S::SetX1)
        .Stored(false);
    p.Enumeration("XYStyle", ChartShapeXYStyleNames(), &S::XYStyle, &S::SetXYStyle)
        .Default(xysAxis);
    p.Float(
         "Y0", [](const S& s) { return const_cast<S&>(s).Y0(); }, &S::SetY0)
        .Stored(false);
    p.Float(
         "Y1", [](const S& s) { return const_cast<S&>(s).Y1(); }, &S::SetY1)
        .Stored(false);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Color", clWhite);
}
