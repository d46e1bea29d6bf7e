/*
 * Gives the point series its look and its gallery page. The constructor, and Assign from a series
 * that is not a point series, call SetPointLook, which shows the pointer and turns off the area,
 * the line and line clicks. Colour per point and transparency work through the pointer.
 * ListGalleryVariants offers five variants for every point series, plus eight pointer styles when
 * OffersPointerStyles is true. ApplyGalleryVariant handles indices 1 to 5 in every case and 6 to
 * 13 only for those styles.
 */
#include "chart/engine/standard/PointSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/Publisher.h"

TPointSeries::TPointSeries(TComponent* owner) : TCustomSeries(owner) {
    SetPointLook();
    // With no callout length, a mark sits right against its pointer. DefaultLength is set to 0 as
    // well, so zero counts as this series' default length.
    Marks()->Callout()->SetLength(0);
    Marks()->Callout()->DefaultLength = 0;
}
TPointSeries::~TPointSeries() = default;

void TPointSeries::SetPointLook() {
    Pointer()->SetVisible(true);
    SetDrawArea(false);
    SetDrawLine(false);
    SetClickableLine(false);
}

void TPointSeries::Assign(const TPersistent* source) {
    TCustomSeries::Assign(source);
    // A series of another kind (a line's hidden pointer) becomes a point series; another point
    // series keeps its own look.
    if (!dynamic_cast<const TPointSeries*>(source)) SetPointLook();
}

void TPointSeries::SetColorEachPoint(bool value) {
    TCustomSeries::SetColorEachPoint(value);
    // A pointer brush colour set earlier is reset here. Turning the option off leaves the brush
    // colour as it is.
    if (value) Pointer()->SetBrushColor(clDefault);
}

int TPointSeries::GetTransparency() const { return Pointer()->Transparency(); }
void TPointSeries::SetTransparency(int value) { Pointer()->SetTransparency(value); }

void TPointSeries::PrepareForGallery(bool enabled) {
    TCustomSeries::PrepareForGallery(enabled);
    // A preview narrower than 50 pixels gets size-4 pointers, for example a 40-pixel-wide chart.
    // Any wider chart, or one with no parent chart, gets size 6.
    const bool narrow = FParentChart && FParentChart->Width() < 50;
    Pointer()->SetSize(narrow ? 4 : 6);
    // Triangles on the second series of a preview tell it apart from the first series.
    if (FParentChart && FParentChart->SeriesCount() > 1 && FParentChart->GetSeries(1) == this)
        Pointer()->SetStyle(psTriangle);
}

void TPointSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustomSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtColors, &TxtMarks, &TxtHollow, &TxtNoBorder, &TxtGradient})
        addVariant(*t);
    // A descendant that returns false lists only the five variants above and the base ones.
    if (!OffersPointerStyles()) return;
    for (const std::string* t : {&TxtPoint2D, &TxtTriangle, &TxtStar, &TxtCircle, &TxtDownTri,
                                 &TxtCross, &TxtDiamond, &TxtHexagon})
        addVariant(*t);
}

void TPointSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TPointSeries*>(series);
    if (!s) return;
    TSeriesPointer& p = *s->Pointer();
    switch (index) {
        case 1:
            s->SetColorEachPoint(true);
            return;
        case 2:
            s->Marks()->SetVisible(true);
            return;
        case 3:
            p.Brush()->SetStyle(bsClear);
            return;
        case 4:
            p.Pen()->SetVisible(false);
            return;
        case 5:
            p.Gradient()->SetVisible(true);
            return;
        default:
            break;
    }
    // Indices above 5 reach the pointer styles only when the series offers them. Otherwise the
    // call ends here without passing the index to the base class.
    if (!OffersPointerStyles()) return;
    switch (index) {
        case 6:
            p.SetDraw3D(false);
            break;
        case 7:
            p.SetStyle(psTriangle);
            break;
        case 8:
            p.SetStyle(psStar);
            break;
        case 9:
            p.SetStyle(psCircle);
            // Circles get size 8, larger than the preview size of 4 or 6.
            p.SetSize(8);
            break;
        case 10:
            p.SetStyle(psDownTriangle);
            break;
        case 11:
            p.SetStyle(psCross);
            break;
        case 12:
            p.SetStyle(psDiamond);
            break;
        case 13:
            p.SetStyle(psHexagon);
            break;
        default:
            TCustomSeries::ApplyGalleryVariant(series, index);
    }
}

void TPointSeries::Publish(TPublisher<TPointSeries>& p) {
    using S = TPointSeries;
    // The false default matches what SetPointLook sets.
    p.Boolean("ClickableLine", &S::ClickableLine, &S::SetClickableLine).Default(false);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    p.Enumeration("Stacked", CustomSeriesStackNames(), &S::Stacked, &S::SetStacked)
        .Default(cssNone);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
}
