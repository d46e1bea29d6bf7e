// The bar base: settings shared with the chart's other bars, copying, the legend symbol and the
// gallery previews.
#include "chart/engine/standard/CustomBarSeries.h"

#include <algorithm>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/GalleryPreviews.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/CylinderSidesScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Picture.h"

const TEnumInfo& MultiBarNames() {
    static const TEnumInfo names{"mbNone",       "mbSide",    "mbStacked",
                                 "mbStacked100", "mbSideAll", "mbSelfStack"};
    return names;
}

const TEnumInfo& BarStyleNames() {
    static const TEnumInfo names{"bsRectangle", "bsPyramid",   "bsInvPyramid",   "bsCilinder",
                                 "bsEllipse",   "bsArrow",     "bsRectGradient", "bsCone",
                                 "bsBevel",     "bsSlantCube", "bsDiamond",      "bsInvArrow",
                                 "bsInvCone"};
    return names;
}

TCustomBarSeries::TCustomBarSeries(TComponent* owner)
    : TChartSeries(owner),
      FGradient(std::make_unique<TBarSeriesGradient>(StyleChangedEvent())),
      FShadow(std::make_unique<TTeeShadow>(StyleChangedEvent())),
      FTickLines(std::make_unique<TChartHiddenPen>(StyleChangedEvent())) {
    FShadow->SetDefaults(0x808080, 0);
    Marks()->SetVisible(true);
    // A bar's marks stand 20 pixels off, and a stream leaves out that length, not another.
    Marks()->Callout()->SetLength(20);
    Marks()->Callout()->DefaultLength = 20;
    ReachesRangeEdge = false;
}

TCustomBarSeries::~TCustomBarSeries() = default;

void TCustomBarSeries::Publish(TPublisher<TCustomBarSeries>& p) {
    using S = TCustomBarSeries;
    p.Boolean("AutoBarSize", &S::AutoBarSize, &S::SetAutoBarSize).Default(false);
    p.Boolean("AutoMarkPosition", &S::AutoMarkPosition, &S::SetAutoMarkPosition).Default(true);
    p.Object(
        "BarBrush", [](const S& s) { return s.Brush(); },
        [](S& s, const TChartBrush* b) { s.SetBrush(b); });
    p.Object(
        "BarPen", [](const S& s) { return s.Pen(); },
        [](S& s, const TChartPen* v) { s.SetPen(v); });
    p.Enumeration("BarStyle", BarStyleNames(), &S::BarStyle, &S::SetBarStyle).Default(bsRectangle);
    p.Integer("BarWidthPercent", &S::BarWidthPercent, &S::SetBarWidthPercent).Default(70);
    p.Integer("BevelSize", &S::BevelSize, &S::SetBevelSize).Default(1);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Integer("DarkPen", &S::DarkPen, &S::SetDarkPen).Default(0);
    p.Integer("DepthPercent", &S::DepthPercent, &S::SetDepthPercent).Default(100);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Enumeration("MultiBar", MultiBarNames(), &S::MultiBar, &S::SetMultiBar).Default(mbSide);
    p.Integer("OffsetPercent", &S::OffsetPercent, &S::SetOffsetPercent).Default(0);
    p.Object("Shadow", &S::Shadow, &S::SetShadow);
    p.Boolean("SideMargins", &S::SideMargins, &S::SetSideMargins).Default(true);
    p.Integer("StackGroup", &S::StackGroup, &S::SetStackGroup).Default(0);
    p.Object("TickLines", &S::TickLines, &S::SetTickLines);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Boolean("UseYOrigin", &S::UseYOrigin, &S::SetUseYOrigin).Default(true);
    p.Float("YOrigin", &S::YOrigin, &S::SetYOrigin).Default(0);
}

void TCustomBarSeries::SetBarWidthPercent(int value) {
    // Above 100 a bar is wider than its place and overlaps its neighbours, as asked. Below 0 a
    // bar would end before it starts: drawn on the other side of its place, with an empty
    // range for its click test.
    ChangeField(FBarWidthPercent, std::max(0, value));
}
void TCustomBarSeries::SetCustomBarWidth(int value) {
    ChangeBoundedField(FCustomBarWidth, value, 0, AxisPixelLimit);
}
void TCustomBarSeries::SetGradient(const TBarSeriesGradient* value) { FGradient->Assign(value); }
void TCustomBarSeries::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }
void TCustomBarSeries::SetTickLines(const TChartHiddenPen* value) { FTickLines->Assign(value); }

// --- Settings shared by the chart's bars of one class.

void TCustomBarSeries::ShareLayoutSettings() {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) {
        ClipsToAxisRange = FMultiBar != mbSelfStack;
        return;
    }
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        auto* s = dynamic_cast<TCustomBarSeries*>(chart->GetSeries(i));
        if (!s || !s->InheritsFrom(ClassType())) continue;
        s->FMultiBar = FMultiBar;
        s->FSideMargins = FSideMargins;
        s->ClipsToAxisRange = FMultiBar != mbSelfStack;
    }
}

void TCustomBarSeries::SetMultiBar(TMultiBar value) {
    if (value == FMultiBar) return;
    FMultiBar = value;
    ShareLayoutSettings();
    Repaint();
}

void TCustomBarSeries::SetSideMargins(bool value) {
    if (value == FSideMargins) return;
    FSideMargins = value;
    ShareLayoutSettings();
    Repaint();
}

void TCustomBarSeries::SetParentChart(TCustomAxisPanel* value) {
    TChartSeries::SetParentChart(value);
    if (!value) return;
    // A bar joining a chart takes the layout of the bars of its class already there.
    for (int i = 0; i < value->SeriesCount(); ++i) {
        auto* s = dynamic_cast<TCustomBarSeries*>(value->GetSeries(i));
        if (!s || !s->InheritsFrom(ClassType())) continue;
        FMultiBar = s->FMultiBar;
        FSideMargins = s->FSideMargins;
        ClipsToAxisRange = FMultiBar != mbSelfStack;
        break;
    }
}

int TCustomBarSeries::IndexInChart() const {
    return ParentChart() ? ParentChart()->SeriesList().IndexOf(this) : 0;
}

void TCustomBarSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TCustomBarSeries*>(source)) {
        FAutoBarSize = other->FAutoBarSize;
        FAutoMarkPosition = other->FAutoMarkPosition;
        FBarWidthPercent = other->FBarWidthPercent;
        FBarStyle = other->FBarStyle;
        FBevelSize = other->FBevelSize;
        FCustomBarWidth = other->FCustomBarWidth;
        FDark3D = other->FDark3D;
        FDarkPen = other->FDarkPen;
        FDepthPercent = other->FDepthPercent;
        FGradient->Assign(other->FGradient.get());
        FMultiBar = other->FMultiBar;
        FOffsetPercent = other->FOffsetPercent;
        FYOrigin = other->FYOrigin;
        FShadow->Assign(other->FShadow.get());
        FSideMargins = other->FSideMargins;
        FStackGroup = other->FStackGroup;
        FTickLines->Assign(other->FTickLines.get());
        FTransparency = other->FTransparency;
        FUseYOrigin = other->FUseYOrigin;
        ClipsToAxisRange = FMultiBar != mbSelfStack;
    }
    TChartSeries::Assign(source);
}

// --- Legend.

void TCustomBarSeries::PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    // The item's own colour darkens its pen, not the colour of the bar drawn last: the first
    // paint draws the symbol as every later one does.
    if (valueIndex >= 0) CurrentBarColor = ValueColor(valueIndex);
    UseBarPen(canvas, valueIndex);
    style = Brush()->Style();
    backColor = Brush()->Color() == clDefault ? ParentChart()->Color() : Brush()->Color();
}

void TCustomBarSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    const TPicture* image = Brush()->ImageIfAny();
    if (image) ParentChart()->Canvas3D()->UseBrush(Brush());
    TChartSeries::DrawLegendShape(valueIndex, rect);
}

// --- Gallery.

int TCustomBarSeries::DefaultSampleCount() const {
    if (TCustomAxisPanel* chart = ParentChart())
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            const TChartSeries* s = chart->GetSeries(i);
            if (s != this && dynamic_cast<const TCustomBarSeries*>(s) && s->Count() > 0)
                return s->Count();
        }
    return 6;
}

void TCustomBarSeries::AddRandomValues(int numValues, bool onlyMandatory) {
    // Bars at positions of their own only beside a series that has such positions.
    bool ownPositions = false;
    if (TCustomAxisPanel* chart = ParentChart())
        for (int i = 0; i < chart->SeriesCount() && !ownPositions; ++i) {
            const TChartSeries* s = chart->GetSeries(i);
            if (s == this || !IsSameKindAs(*s)) continue;
            const TChartValueList& x = s->XValues();
            for (int j = 0; j < x.Count(); ++j)
                if (x[j] != j) {
                    ownPositions = true;
                    break;
                }
        }
    TChartSeries::AddRandomValues(numValues, ownPositions ? onlyMandatory : true);
}

void TCustomBarSeries::PrepareForGallery(bool enabled) {
    TChartSeries::PrepareForGallery(enabled);
    FBarWidthPercent = 85;
    FBarStyle = bsRectGradient;
    FGradient->SetVisible(true);
    SetMultiBar(mbNone);
    FDarkPen = 130;
}

void TCustomBarSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    for (const std::string* name :
         {&TxtNormal, &TxtColors, &TxtPyramid, &TxtEllipse, &TxtInvPyramid, &TxtGradient})
        addVariant(*name);
    if (OffersStackVariants())
        for (const std::string* name : {&TxtStack, &TxtStack100, &TxtSelfStacked})
            addVariant(*name);
    addVariant(TxtSides);
    addVariant(TxtSideAll);
}

void TCustomBarSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* bar = dynamic_cast<TCustomBarSeries*>(series);
    if (!bar) return;
    switch (index) {
        case 1:
            bar->SetColorEachPoint(true);
            return;
        case 2:
            bar->SetBarStyle(bsPyramid);
            return;
        case 3:
            bar->SetBarStyle(bsEllipse);
            return;
        case 4:
            bar->SetBarStyle(bsInvPyramid);
            return;
        case 5:
            bar->SetBarStyle(bsRectGradient);
            return;
        default:
            break;
    }
    static constexpr TMultiBar withStacks[] = {mbStacked, mbStacked100, mbSelfStack, mbSide,
                                               mbSideAll};
    static constexpr TMultiBar withoutStacks[] = {mbSide, mbSideAll};
    const int k = index - 6;
    const bool stacks = bar->OffersStackVariants();
    if (k < 0 || k >= (stacks ? 5 : 2)) return;
    const TMultiBar mode = stacks ? withStacks[k] : withoutStacks[k];
    TCustomAxisPanel* chart = bar->ParentChart();
    // A layout of several series needs a second series to show: the preview makes one. A chart
    // of the user's keeps its series as they are.
    if (chart && chart->SeriesCount() == 1 && IsGalleryPreview(chart)) {
        bar->FillSampleValues(2);
        auto* second = static_cast<TCustomBarSeries*>(
            CreateChartSeries(bar->Owner(), chart, &bar->ClassType()));
        second->SetTitle({});
        second->FillSampleValues(2);
        second->Marks()->SetVisible(false);
        second->SetBarWidthPercent(bar->BarWidthPercent());
        bar->Marks()->SetVisible(false);
        second->SetMultiBar(mode);
    }
    bar->SetMultiBar(mode);
}

int64_t TCustomBarSeries::PaintedAt(int valueIndex, int x, int y) {
    if (valueIndex < 0 || size_t(valueIndex) >= FPaintedAt.size()) return 0;
    const int64_t painted = FPaintedAt[size_t(valueIndex)];
    TCustomAxisPanel* chart = ParentChart();
    if (painted == 0 || !chart || !chart->View3D()) return painted;
    TRect box;
    CalcBarRect(valueIndex, box);
    if (box.Left > box.Right) std::swap(box.Left, box.Right);
    if (box.Top > box.Bottom) std::swap(box.Top, box.Bottom);
    // The click test takes a pixel round the box; there the bar beside or behind shows.
    const TPoint click{x, y};
    return TProjectedHitTest(*chart->Canvas3D(), true, click)
                   .CuboidInside(box, FrontDepth, BackDepth)
               ? painted
               : 1;
}

bool TCustomBarSeries::ShownBoxContains(int valueIndex, TBarStyle style, const TPoint& screen) {
    // A click taken back to the front depth misses most of a solid seen nearly edge-on: its
    // sides and top span many of their own pixels in one pixel across, and a pyramid or a cone
    // shows faces beyond its front triangle. Each is tested where it shows, a round bar on the
    // faces its drawing paints, laid out from the same box.
    const bool box = style == bsRectangle || style == bsRectGradient || style == bsBevel;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !chart->View3D()) return false;
    // The box as drawn.
    TRect r;
    CalcBarRect(valueIndex, r);
    TRoundBar round;
    TCanvas3D& canvas = *chart->Canvas3D();
    if (RoundBarIn(style, r, canvas.CylinderSides(), round)) {
        const TCylinderSidesScope sides(canvas, round.Sides);
        return TProjectedHitTest(canvas, true, screen)
            .Cone(YMandatory(), round.Box, FrontDepth, BackDepth, round.Percent);
    }
    if (!box && style != bsPyramid && style != bsInvPyramid) return false;
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    TProjectedHitTest shown(canvas, true, screen);
    if (box) return shown.Cuboid(r, FrontDepth, BackDepth);
    // The tip lies at the value end, the top of a vertical bar and the right of a lying one;
    // turned round, the box is given the other way along, as the drawing gives it.
    const bool vertical = YMandatory();
    if (style == bsInvPyramid)
        r = vertical ? TRect{r.Left, r.Bottom, r.Right, r.Top}
                     : TRect{r.Right, r.Top, r.Left, r.Bottom};
    return shown.Pyramid(vertical, r, FrontDepth, BackDepth);
}
