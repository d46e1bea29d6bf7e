/*
 * Implements the area series, a custom line series with area drawing on and its pointer hidden,
 * and its horizontal form. MultiArea is only a view of the base's Stacked setting; StacksWith
 * narrows stacking to area series with the same StackGroup, and AssignZOrder uses that to give
 * every stacked member of a group the depth row of the first active one. With UseYOrigin the
 * origin pixel and the value-axis extremes take YOrigin in, so the fill ends at it and it stays
 * inside the axis range. The rest sets legend, gallery and streaming behaviour; THorizAreaSeries
 * makes X the value axis and places marks to the right of the points.
 */
#include "chart/engine/standard/AreaSeries.h"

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
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& MultiAreaNames() {
    static const TEnumInfo names{"maNone", "maStacked", "maStacked100"};
    return names;
}

TAreaSeries::TAreaSeries(TComponent* owner) : TCustomSeries(owner) {
    SetDrawArea(true);
    CentresSingleValue = false;
    Pointer()->SetVisible(false);
    ReachesRangeEdge = true;
}
TAreaSeries::~TAreaSeries() = default;

TMultiArea TAreaSeries::MultiArea() const {
    switch (Stacked()) {
        case cssStack:
            return maStacked;
        case cssStack100:
            return maStacked100;
        default:
            return maNone;
    }
}

// Compared as Stacked: maNone turns an overlapping series (which reads maNone) into cssNone.
void TAreaSeries::SetMultiArea(TMultiArea value) {
    SetStacked(value == maStacked ? cssStack : value == maStacked100 ? cssStack100 : cssNone);
}

bool TAreaSeries::StacksWith(const TChartSeries& series) const {
    auto* area = dynamic_cast<const TAreaSeries*>(&series);
    // Both the base rule and the group must hold: areas in groups 0 and 1 never stack, and a
    // series of a non-area class never does, because the cast gives null.
    return TCustomSeries::StacksWith(series) && area && area->FStackGroup == FStackGroup;
}

void TAreaSeries::AssignZOrder() {
    // An unstacked series, or one not on a chart, takes its depth row from the base.
    if (MultiArea() == maNone || !FParentChart) {
        TCustomSeries::AssignZOrder();
        return;
    }
    // The row of the first active series before this one that stacks with it.
    for (TChartSeries* s : FParentChart->SeriesList()) {
        // Only series listed before this one are searched, so the first member of a group sets the
        // row that the later ones copy.
        if (s == this) break;
        if (s->Active() && StacksWith(*s)) {
            DrawDepthIndex = s->DrawDepthIndex;
            return;
        }
    }
    // The first of its group takes a row of its own.
    const TCustomSeriesStack stacked = Stacked();
    // While it reads as unstacked the base gives it a row of its own; the saved stack mode is put
    // back afterwards, so cssStack100 stays cssStack100.
    SetStackedQuietly(cssNone);
    TCustomSeries::AssignZOrder();
    SetStackedQuietly(stacked);
}

bool TAreaSeries::DrawsSeriesForward(int valueIndex) const {
    if (MultiArea() == maNone) return TCustomSeries::DrawsSeriesForward(valueIndex);
    // The value axis is the vertical one when Y is mandatory, otherwise the horizontal one; a
    // missing axis counts as not inverted.
    const TChartAxis* axis = YMandatory() ? ResolvedVertAxis() : ResolvedHorizAxis();
    return !(axis && axis->Inverted());
}

int TAreaSeries::OriginPosition(int valueIndex) const {
    // With UseYOrigin the fill ends at the pixel of YOrigin on the value axis rather than at the
    // base's origin.
    return FUseYOrigin ? ValueToMandatoryPixel(FYOrigin)
                       : TCustomSeries::OriginPosition(valueIndex);
}

double TAreaSeries::WithOrigin(double extreme, bool isMax) const {
    if (!FUseYOrigin) return extreme;
    // Widens an extreme to include the origin: values from 10 to 50 with YOrigin 0 give a minimum
    // of 0 and an unchanged maximum of 50.
    return isMax ? std::max(extreme, FYOrigin) : std::min(extreme, FYOrigin);
}

double TAreaSeries::GetMaxXValue() {
    const double v = TCustomSeries::GetMaxXValue();
    // Only the value axis is widened: X for the horizontal form, where Y is not mandatory, Y
    // otherwise.
    return YMandatory() ? v : WithOrigin(v, true);
}
double TAreaSeries::GetMinXValue() {
    const double v = TCustomSeries::GetMinXValue();
    return YMandatory() ? v : WithOrigin(v, false);
}
double TAreaSeries::GetMaxYValue() {
    const double v = TCustomSeries::GetMaxYValue();
    return YMandatory() ? WithOrigin(v, true) : v;
}
double TAreaSeries::GetMinYValue() {
    const double v = TCustomSeries::GetMinYValue();
    return YMandatory() ? WithOrigin(v, false) : v;
}

void TAreaSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& backColor, TBrushStyle& style) {
    // Without a chart backColor and style are left as the caller passed them.
    if (!FParentChart) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The swatch colour is derived from the canvas brush colour, and lines and brush style are
    // those of the area.
    backColor = AreaColorOf(canvas.Brush()->Color());
    canvas.UsePen(AreaLinesPen());
    style = AreaBrush();
}

void TAreaSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // A visible gradient fills the swatch instead of the base drawing.
    if (Gradient()->Visible()) {
        Gradient()->DrawInRect(canvas, rect);
        return;
    }
    if (AreaChartBrush()->ImageIfAny()) {
        // Index -1 stands for the series as a whole and takes the series colour.
        const TColor itemColor = valueIndex == -1 ? SeriesColor() : LegendItemColor(valueIndex);
        TColor color = AreaChartBrush()->Color();
        if (color == clDefault) color = itemColor;
        const TColor areaColor = AreaColorOf(itemColor);
        // A brush colour of clDefault follows the item; when it equals the area colour the second
        // colour becomes white, so the two colours of the image brush differ.
        canvas.UseBrushColors(AreaChartBrush(), color, color == areaColor ? clWhite : areaColor);
    }
    TCustomSeries::DrawLegendShape(valueIndex, rect);
}

void TAreaSeries::SetGalleryLook() {
    Gradient()->SetVisible(true);
    if (!FParentChart) return;
    // The gradient runs from the series colour, a palette entry, to another palette entry; without
    // a chart only the gradient's visibility changes.
    SetSeriesColor(FParentChart->PaletteColor(GalleryColorIndex));
    Gradient()->SetStartColor(SeriesColor());
    Gradient()->SetEndColor(FParentChart->PaletteColor(GalleryFirstColorIndex));
}

void TAreaSeries::Apply3DFromGallery(bool enabled) {
    // Both gallery entry points apply the base first, then the area's gallery look over it.
    TCustomSeries::Apply3DFromGallery(enabled);
    SetGalleryLook();
}

void TAreaSeries::PrepareForGallery(bool enabled) {
    TCustomSeries::PrepareForGallery(enabled);
    SetGalleryLook();
}

void TAreaSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustomSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtStairs, &TxtMarks, &TxtColors, &TxtHollow, &TxtNoLines,
                                 &TxtStack, &TxtStack100, &TxtPoints, &TxtGradient})
        addVariant(*t);
}

void TAreaSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TAreaSeries*>(series);
    // A series that is not an area is left unchanged.
    if (!s) return;
    // Indices 1 to 9 each set one option, in the order the names are listed in
    // ListGalleryVariants; any other index goes to the base.
    switch (index) {
        case 1:
            s->SetStairs(true);
            break;
        case 2:
            s->Marks()->SetVisible(true);
            break;
        case 3:
            s->SetColorEachPoint(true);
            break;
        case 4:
            s->SetAreaBrush(bsClear);
            break;
        case 5:
            s->AreaLinesPen()->SetVisible(false);
            break;
        case 6:
            s->SetMultiArea(maStacked);
            break;
        case 7:
            s->SetMultiArea(maStacked100);
            break;
        case 8:
            s->Pointer()->SetVisible(true);
            break;
        case 9:
            s->Gradient()->SetVisible(true);
            break;
        default:
            TCustomSeries::ApplyGalleryVariant(series, index);
    }
}

void TAreaSeries::Assign(const TPersistent* source) {
    TCustomSeries::Assign(source);
    auto* other = dynamic_cast<const TAreaSeries*>(source);
    const bool related =
        other && (other->InheritsFrom(ClassType()) || InheritsFrom(other->ClassType()));
    if (related) {
        FYOrigin = other->FYOrigin;
        FStackGroup = other->FStackGroup;
        FUseYOrigin = other->FUseYOrigin;
    } else {
        // Another class' series becomes an area drawn with its line and no pointer; an area
        // keeps its own choices (copied with the settings above).
        SetDrawArea(true);
        SetDrawLine(true);
        Pointer()->SetVisible(false);
    }
}

void TAreaSeries::Publish(TPublisher<TAreaSeries>& p) {
    using S = TAreaSeries;
    // Defaults given here match the constructors, so unchanged settings are not written.
    p.Enumeration("AreaBrush", BrushStyleNames(), &S::AreaBrush, &S::SetAreaBrush).Default(bsSolid);
    p.Object("AreaChartBrush", &S::AreaChartBrush, &S::SetAreaChartBrush);
    p.Color("AreaColor", &S::AreaColor, &S::SetAreaColor).Default(clDefault);
    p.Object("AreaLinesPen", &S::AreaLinesPen, &S::SetAreaLinesPen);
    p.Boolean("ClickableLine", &S::ClickableLine, &S::SetClickableLine).Default(true);
    p.Boolean("ColorEachLine", &S::ColorEachLine, &S::SetColorEachLine).Default(true);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Boolean("DrawArea", &S::DrawArea, &S::SetDrawArea).Default(true);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Boolean("InvertedStairs", &S::InvertedStairs, &S::SetInvertedStairs).Default(false);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Enumeration("MultiArea", MultiAreaNames(), &S::MultiArea, &S::SetMultiArea).Default(maNone);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    p.Integer("StackGroup", &S::StackGroup, &S::SetStackGroup).Default(0);
    p.Boolean("Stairs", &S::Stairs, &S::SetStairs).Default(false);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Enumeration("TreatNulls", TreatNullsStyleNames(), &S::TreatNulls, &S::SetTreatNulls)
        .Default(tnDontPaint);
    p.Boolean("UseYOrigin", &S::UseYOrigin, &S::SetUseYOrigin).Default(false);
    p.Float("YOrigin", &S::YOrigin, &S::SetYOrigin).Default(0.0);
}

// --- Horizontal.

THorizAreaSeries::THorizAreaSeries(TComponent* owner) : TAreaSeries(owner) {
    // The horizontal form makes X the value axis, orders its points by Y instead of X and turns
    // the gradient to run right to left.
    MakeXMandatory();
    XValues().SetOrder(loNone);
    YValues().SetOrder(loAscending);
    Gradient()->SetDirection(gdRightLeft);
}
THorizAreaSeries::~THorizAreaSeries() = default;

void THorizAreaSeries::Publish(TPublisher<THorizAreaSeries>& p) {
    // Declares gdRightLeft as the default of the nested gradient's Direction for this class,
    // matching the constructor, so that value is not stored.
    NestedDefault(p, "Gradient", "Direction", gdRightLeft);
}

void THorizAreaSeries::HorizontalMarksRoom(int& left, int& right) {
    // Beside the points on their right, a turned box swinging back to their left.
    right = std::max({right, MarksMargin(), MarksRoom(rsRight)});
    left = std::max(left, MarksRoomBehind(rsLeft, MarksMargin()));
}

void THorizAreaSeries::DrawMark(int valueIndex, const std::string& text,
                                TSeriesMarkPosition& position) {
    const int distance = Marks()->CalloutDistance();
    const int room = Marks()->CalloutLength() + distance;
    // The box is centred vertically on the point and moved right by the callout room plus half its
    // width: length 10, distance 5 and width 40 move the box 35 pixels, the arrow tip 15 and the
    // arrow start 5.
    position.LeftTop.Y += position.Height / 2;
    position.LeftTop.X += room + position.Width / 2;
    position.ArrowTo.X += room;
    position.ArrowFrom.X += distance;
    TAreaSeries::DrawMark(valueIndex, text, position);
}
