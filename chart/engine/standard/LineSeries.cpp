/*
 * Sets up the line series and its horizontal form, whose values run along X and positions along Y.
 * The base class does the drawing. The line series sets defaults, copies settings, sets the legend
 * pen and offers gallery variants. ListGalleryVariants adds eight names after the base's names,
 * and ApplyGalleryVariant handles indices 1 to 8 in the same order, passing any other index to the
 * base. The horizontal form reserves margin on the side its marks stand on (HorizontalMarksRoom)
 * and moves each mark along X to that side before the base draws it (DrawMark).
 */
#include "chart/engine/standard/LineSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Publisher.h"

TLineSeries::TLineSeries(TComponent* owner) : TCustomSeries(owner) {
    SetDrawLine(true);
    CentresSingleValue = false;
    // A plain line has no point markers; the "Points" gallery variant turns them back on.
    Pointer()->SetVisible(false);
    ReachesRangeEdge = true;
}
TLineSeries::~TLineSeries() = default;

void TLineSeries::Assign(const TPersistent* source) {
    TCustomSeries::Assign(source);
    auto* other = dynamic_cast<const TChartSeries*>(source);
    // The pointer is hidden only when the source is a chart series that neither inherits from this
    // class nor is a line series. A source that is not a chart series leaves it as the base copy
    // set it.
    if (other && !other->InheritsFrom(ClassType()) && !Is<TLineSeries>(other))
        Pointer()->SetVisible(false);
    // Area and line are set after the base copy so that copying from, for example, an area series
    // still gives a bare line here.
    SetDrawArea(false);
    SetDrawLine(true);
}

void TLineSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/,
                                      TBrushStyle& style) {
    // Without a parent chart no pen is set, but the brush style is still returned.
    if (FParentChart) FParentChart->Canvas3D()->UsePen(LinePen());
    style = LineBrush();
}

void TLineSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustomSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtStairs, &TxtPoints, &TxtHeight, &TxtHollow, &TxtColors,
                                 &TxtMarks, &TxtNoBorder, &TxtOutline})
        addVariant(*t);
}

void TLineSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    // A series of another class is left untouched.
    auto* s = dynamic_cast<TLineSeries*>(series);
    if (!s) return;
    switch (index) {
        case 1:
            s->SetStairs(true);
            break;
        case 2:
            s->Pointer()->SetVisible(true);
            break;
        case 3:
            s->SetLineHeight(5);
            break;
        case 4:
            s->SetLineBrush(bsClear);
            break;
        case 5:
            s->SetColorEachPoint(true);
            break;
        case 6:
            s->Marks()->SetVisible(true);
            break;
        case 7:
            s->LinePen()->SetVisible(false);
            break;
        case 8:
            s->OutLine()->SetVisible(true);
            break;
        default:
            // Index 0 and any index outside 1 to 8 go to the base's variants.
            TCustomSeries::ApplyGalleryVariant(series, index);
    }
}

// A property equal to its Default value is not stored.
void TLineSeries::Publish(TPublisher<TLineSeries>& p) {
    using S = TLineSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Boolean("ClickableLine", &S::ClickableLine, &S::SetClickableLine).Default(true);
    p.Boolean("ColorEachLine", &S::ColorEachLine, &S::SetColorEachLine).Default(true);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Boolean("InvertedStairs", &S::InvertedStairs, &S::SetInvertedStairs).Default(false);
    p.Enumeration("LineBrush", BrushStyleNames(), &S::LineBrush, &S::SetLineBrush).Default(bsSolid);
    p.Integer("LineHeight", &S::LineHeight, &S::SetLineHeight).Default(0);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Object("OutLine", &S::OutLine, &S::SetOutLine);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    p.Object("Shadow", &S::Shadow, &S::SetShadow);
    p.Enumeration("Stacked", CustomSeriesStackNames(), &S::Stacked, &S::SetStacked)
        .Default(cssNone);
    p.Boolean("Stairs", &S::Stairs, &S::SetStairs).Default(false);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Enumeration("TreatNulls", TreatNullsStyleNames(), &S::TreatNulls, &S::SetTreatNulls)
        .Default(tnDontPaint);
}

// --- Horizontal.

THorizLineSeries::THorizLineSeries(TComponent* owner) : TLineSeries(owner) {
    // X holds the values here, so X is the mandatory list.
    MakeXMandatory();
    ClipsToAxisRange = false;
    // Positions run along Y in ascending order, and the values along X keep the order they were
    // added in.
    XValues().SetOrder(loNone);
    YValues().SetOrder(loAscending);
}
THorizLineSeries::~THorizLineSeries() = default;

int THorizLineSeries::MarksMargin() const {
    // MaxMarkWidth is not const, hence the cast; it returns the widest visible mark.
    return const_cast<THorizLineSeries*>(this)->MaxMarkWidth();
}

// The side of its point a mark stands on: that of the value from its origin, and for a point at
// its origin the side the values grow towards (the left on an inverted axis, where the origin is
// the right end and a mark to its right would leave the chart).
bool THorizLineSeries::MarkOnTheLeft(int x, int valueIndex) const {
    const int origin = OriginPosition(valueIndex);
    // With the origin at 100, a point at x = 100 puts its mark on the right on a normal axis and
    // on the left on an inverted one; a point at x = 80 puts its mark on the left on either axis.
    return ResolvedHorizAxis()->Inverted() ? x <= origin : x < origin;
}

void THorizLineSeries::HorizontalMarksRoom(int& left, int& right) {
    const bool inverted = ResolvedHorizAxis() && ResolvedHorizAxis()->Inverted();
    // The side the marks stand on keeps the box; the other what a turned box swings back.
    const TRoomSide beyond = inverted ? rsLeft : rsRight, behind = inverted ? rsRight : rsLeft;
    int& beyondRoom = inverted ? left : right;
    int& behindRoom = inverted ? right : left;
    // The marks' side gets at least the widest mark or the room MarksRoom asks for, whichever is
    // larger. Left and right only ever grow here, never shrink.
    const int room = std::max(MarksMargin(), MarksRoom(beyond));
    beyondRoom = std::max(beyondRoom, room);
    // The opposite side gets room for a callout: its length plus its distance.
    behindRoom = std::max(
        behindRoom, MarksRoomBehind(behind, Marks()->CalloutLength() + Marks()->CalloutDistance()));
    // A stacked point below its stack's base has its mark on the other side.
    const bool stacked = Stacked() == cssStack || Stacked() == cssStack100;
    // Checked only when there are points, so an empty series never reads the minimum of an empty
    // list.
    if (stacked && Count() > 0 && XValues().Minimum() < 0)
        behindRoom = std::max({behindRoom, MarksMargin(), MarksRoom(behind)});
}

void THorizLineSeries::DrawMark(int valueIndex, const std::string& text,
                                TSeriesMarkPosition& position) {
    const int distance = Marks()->CalloutDistance();
    const int room = Marks()->CalloutLength() + distance;
    // Beside the point along X: to the right, or to the left (see MarkOnTheLeft).
    const bool left = MarkOnTheLeft(position.ArrowFrom.X, valueIndex);
    const int dx = left ? -(room + position.Width) : room;
    // With length 8, distance 4 and width 30, room is 12. On the left, dx is -42, so LeftTop.X
    // moves by -27, ArrowTo.X by -12 and ArrowFrom.X by -4. On the right, LeftTop.X moves by 27.
    position.LeftTop.X += dx + position.Width / 2;
    position.LeftTop.Y += position.Height / 2;
    position.ArrowTo.X += left ? -room : room;
    position.ArrowFrom.X += left ? -distance : distance;
    TLineSeries::DrawMark(valueIndex, text, position);
}
