/*
 * Draws a grid of polar cells, each one sector wide and one track deep, and paints each cell in a
 * colour taken from its own value. A cell is a point whose X is its sector and whose Y is its
 * track, and its value sits in the separate "Values" list at the same index. A palette series,
 * parented to a private chart, supplies the cell colours and the legend items. PrepareForChartDraw
 * refills that palette series from the values' minimum and maximum before each drawing.
 * TGridColorPalette reads and writes the palette settings straight on that series, and hit testing
 * uses the same cell polygon as drawing.
 */
#include "chart/series/polar/PolarGridSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/series/kernels/PolarScale.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/NumberText.h"

// The private chart of the palette series: whatever changes there repaints the polar grid.
class TPolarGridPaletteChart : public TChart {
public:
    // The chart has no owner; the series holds it and frees it in its own destructor.
    explicit TPolarGridPaletteChart(TPolarGridSeries& series) : TChart(nullptr), FSeries(series) {}
    // Any change the palette series reports to its chart ends up as a repaint of the grid series.
    void Invalidate() override { FSeries.Repaint(); }

private:
    // The grid series destroys this chart in its destructor, so the reference is held only while
    // the series exists.
    TPolarGridSeries& FSeries;
};

// --- The palette settings.

void TGridColorPalette::Assign(const TPersistent* source) {
    // The eleven palette settings are copied through the palette series' setters; any other source
    // goes to the base Assign.
    if (auto* other = dynamic_cast<const TGridColorPalette*>(source)) {
        TPolarGridPaletteSeries& s = FSeries;
        const TPolarGridPaletteSeries& o = other->FSeries;
        s.SetEndColor(o.EndColor());
        s.SetMidColor(o.MidColor());
        s.SetLegendEvery(o.LegendEvery());
        s.SetPaletteMin(o.PaletteMin());
        s.SetPaletteStep(o.PaletteStep());
        s.SetPaletteSteps(o.PaletteSteps());
        s.SetPaletteStyle(o.PaletteStyle());
        s.SetStartColor(o.StartColor());
        s.SetUseColorRange(o.UseColorRange());
        s.SetUsePalette(o.UsePalette());
        s.SetUsePaletteMin(o.UsePaletteMin());
        return;
    }
    TPersistent::Assign(source);
}

void TGridColorPalette::Publish(TPublisher<TGridColorPalette>& p) {
    using P = TGridColorPalette;
    using S = TPolarGridPaletteSeries;
    // Turns a getter of the palette series into a getter on the palette object, and "into" does
    // the same for setters, so each published property reads and writes the palette series itself.
    // PaletteMin and PaletteStep are given no default.
    auto through = [](auto get) {
        return [get](const P& palette) { return (palette.Series().*get)(); };
    };
    auto into = [](auto set) {
        return [set](P& palette, auto value) { (palette.Series().*set)(value); };
    };
    p.Color("EndColor", through(&S::EndColor), into(&S::SetEndColor)).Default(TColor(0xFFFFFF));
    p.Color("MidColor", through(&S::MidColor), into(&S::SetMidColor)).Default(clNone);
    p.Integer("LegendEvery", through(&S::LegendEvery), into(&S::SetLegendEvery)).Default(1);
    p.Float("PaletteMin", through(&S::PaletteMin), into(&S::SetPaletteMin));
    p.Float("PaletteStep", through(&S::PaletteStep), into(&S::SetPaletteStep));
    p.Integer("PaletteSteps", through(&S::PaletteSteps), into(&S::SetPaletteSteps)).Default(32);
    p.Enumeration("PaletteStyle", TeePaletteStyleNames(), through(&S::PaletteStyle),
                  into(&S::SetPaletteStyle))
        .Default(int(psPale));
    p.Color("StartColor", through(&S::StartColor), into(&S::SetStartColor))
        .Default(TColor(0x800000));
    p.Boolean("UseColorRange", through(&S::UseColorRange), into(&S::SetUseColorRange))
        .Default(true);
    p.Boolean("UsePalette", through(&S::UsePalette), into(&S::SetUsePalette)).Default(false);
    p.Boolean("UsePaletteMin", through(&S::UsePaletteMin), into(&S::SetUsePaletteMin))
        .Default(false);
}

// --- The series.

TPolarGridSeries::TPolarGridSeries(TComponent* owner)
    : TCustomPolarSeries(owner),
      FCellValues(new TChartValueList(this, "Values")),
      FPaletteChart(new TPolarGridPaletteChart(*this)),
      FPaletteSeries(new TPolarGridPaletteSeries(nullptr)),
      FPalette(std::make_unique<TGridColorPalette>(*FPaletteSeries)) {
    // Sectors go on X and tracks on Y; loNone leaves X unsorted, so adding cells keeps the points
    // in the order they were added, index for index with CellValues.
    XValues().SetName("Sectors");
    XValues().SetOrder(loNone);
    YValues().SetName("Tracks");
    // The rotation and the solid brush match the defaults declared in Publish; the pointer is
    // hidden because cells carry no markers.
    SetRotationAngle(90);
    Pen()->SetColor(clBlack);
    Brush()->SetStyle(bsSolid);
    Pointer()->SetVisible(false);
    // Parenting to the private chart routes the palette series' invalidations to Repaint.
    FPaletteSeries->SetParentChart(FPaletteChart.get());
}

// The palette goes first because it holds a reference to the palette series, and that series goes
// before the chart it is parented to; the explicit resets keep this order whatever the order of
// the member declarations.
TPolarGridSeries::~TPolarGridSeries() {
    FPalette.reset();
    FPaletteSeries.reset();
    FPaletteChart.reset();
}

// The value is staged in TempValue before the point is added, so it must be set first. For
// example, AddCell(3, 2, 0.7) adds a point at X 3, Y 2 with cell value 0.7 and returns the index
// that AddXYPoint gives.
int TPolarGridSeries::AddCell(int sector, int track, double value) {
    FCellValues->TempValue = value;
    return AddXYPoint(sector, track);
}

TColor TPolarGridSeries::CellValueColor(double value) const {
    return FPaletteSeries->ColorForValue(value);
}

double TPolarGridSeries::ScreenAngle(double position) const {
    const double a = position * SectorWidth();
    return ClockWiseLabels() ? 360 - a : a;
}

void TPolarGridSeries::PrepareForChartDraw() {
    {
        // The palette series is cleared, refilled and prepared inside one update scope. Its two
        // points carry the lowest and highest cell value as Y, so the palette spans exactly that
        // range. For example, values from -0.3 to 1.5 give a palette from -0.3 to 1.5.
        TSeriesUpdate update(*FPaletteSeries);
        FPaletteSeries->Clear();
        // Built again over the values' range of this drawing (a colour range's palette is not
        // emptied with the points); a custom palette stays as it is.
        if (FPaletteSeries->PaletteStyle() != psCustom) FPaletteSeries->ClearPalette();
        FPaletteSeries->AddXYZValues(0, FCellValues->Minimum(), 0);
        FPaletteSeries->AddXYZValues(0, FCellValues->Maximum(), 0);
        FPaletteSeries->SetSeriesColor(SeriesColor());
        FPaletteSeries->PrepareForChartDraw();
    }
    // The base drawing then steps its angles one sector at a time.
    FDrawAngleStep = SectorWidth();
    TCustomPolarSeries::PrepareForChartDraw();
}

// Both pixel methods return the same corner that CellPolygon puts first: the start of the cell's
// sector at its track radius.
int TPolarGridSeries::PointXPixel(int index) const {
    int x = 0, y = 0;
    RadiusToPoint(ScreenAngle(XValues()[index] - CentreShift()), YValues()[index], x, y);
    return x;
}

int TPolarGridSeries::PointYPixel(int index) const {
    int x = 0, y = 0;
    RadiusToPoint(ScreenAngle(XValues()[index] - CentreShift()), YValues()[index], x, y);
    return y;
}

// The outer edge runs from the sector's start to its end at radius r, and the inner edge runs back
// at r - 1. For example, sector 2 and track 3 with no centre shift give corners at sector
// positions 2 and 3 on radius 3, then 3 and 2 on radius 2. At r of 0 or below, the inner corners
// go to the centre instead of a negative radius.
std::array<TPoint, 4> TPolarGridSeries::CellPolygon(int valueIndex) const {
    const double sector = XValues()[valueIndex] - CentreShift();
    const double r = YValues()[valueIndex];
    std::array<TPoint, 4> p{};
    RadiusToPoint(ScreenAngle(sector), r, p[0].X, p[0].Y);
    RadiusToPoint(ScreenAngle(sector + 1), r, p[1].X, p[1].Y);
    if (r <= 0) {
        p[2] = p[3] = Centre();
    } else {
        RadiusToPoint(ScreenAngle(sector + 1), r - 1, p[2].X, p[2].Y);
        RadiusToPoint(ScreenAngle(sector), r - 1, p[3].X, p[3].Y);
    }
    return p;
}

void TPolarGridSeries::DrawValue(int valueIndex) {
    if (!HasFinitePlace(valueIndex)) return;
    // The colour stored with the cell, not ValueColor: that one already stands in the series
    // colour for a cell without its own, which would hide the cell's value colour.
    TColor color = StoredPointColor(valueIndex);
    // A stored clNone marks a null cell, which is skipped unless nulls are ignored. A stored
    // clDefault means no own colour: the palette colour of the value is used while the palette or
    // the colour range is on and points are not coloured each, and otherwise ValueColor.
    if (color == clNone && TreatNulls() != tnIgnore) return;
    if (color == clDefault) {
        if (!ColorEachPoint() && (FPaletteSeries->UseColorRange() || FPaletteSeries->UsePalette()))
            color = CellValueColor((*FCellValues)[valueIndex]);
        else
            color = ValueColor(valueIndex);
    }
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(Pen());
    canvas.UseBrushColored(Brush(), color);
    const std::array<TPoint, 4> cell = CellPolygon(valueIndex);
    const bool view3D = FParentChart->View3D();
    // The box around the four corners, projected to the cell depth in 3-D, is widened by one pixel
    // on the right and bottom so the last pixel is included. The blend scope gets this box.
    TRect bounds{cell[0].X, cell[0].Y, cell[0].X, cell[0].Y};
    for (const TPoint& p : cell) {
        const TPoint q = view3D ? canvas.ProjectPoint(p.X, p.Y, MidDepth) : p;
        bounds = TRect{std::min(bounds.Left, q.X), std::min(bounds.Top, q.Y),
                       std::max(bounds.Right, q.X + 1), std::max(bounds.Bottom, q.Y + 1)};
    }
    // The polygon is drawn while this scope exists.
    TBlendScope blend(canvas, bounds, Transparency());
    if (view3D)
        canvas.DrawPolygonAtZ(cell, 3, MidDepth);
    else
        canvas.DrawPolygon(cell, 3);
}

// Draws the outer ring as a polyline with a vertex at each sector boundary, starting at the centre
// shift. The loop runs up to Sectors inclusive, so the last vertex meets the first. For example,
// 10 sectors of 36 degrees with no shift give vertices at 0, 36, …, 360. The vertex count is
// capped by MaxPolarSteps.
void TPolarGridSeries::DrawRing(int xRadius, int yRadius, int z) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const double step = AngleIncrement();
    const double c = CentreShift();
    int x = 0, y = 0;
    AngleToPointDegrees(c * step, xRadius, yRadius, x, y);
    canvas.MovePenTo3D(x, y, z);
    for (int k = 0; k <= Sectors() && k <= MaxPolarSteps; ++k) {
        AngleToPointDegrees((k + c) * step, xRadius, yRadius, x, y);
        canvas.DrawLineTo3D(x, y, z);
    }
}

void TPolarGridSeries::DoAfterDrawValues() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The ring is drawn with a clear brush, so it is outlined and not filled, at the back depth,
    // with half the circle's width and height as its radii.
    canvas.UsePen(CirclePen());
    canvas.Brush()->SetStyle(bsClear);
    DrawRing(CircleWidth / 2, CircleHeight / 2, BackDepth);
    TCustomPolarSeries::DoAfterDrawValues();
}

std::string TPolarGridSeries::AngleLabelText(int index, double /*angle*/) {
    // With clockwise labels, label k above 0 reads Sectors - k and 0 stays 0. For example, with 10
    // sectors the label at index 3 reads 7.
    return IntToStr(ClockWiseLabels() && index > 0 ? Sectors() - index : index);
}

// Returns the first non-null cell in point order whose polygon holds the point, and -1 when there
// are no points, no chart or no hit.
int TPolarGridSeries::ValueIndexAt(int x, int y) {
    if (Count() == 0 || !FParentChart) return -1;
    // Taken back to the depth the cells are painted at (DrawValue).
    if (FParentChart->View3D()) FParentChart->Canvas3D()->UnprojectPoint(x, y, MidDepth);
    for (int i = 0; i < Count(); ++i) {
        if (IsNullValue(i)) continue;
        const std::array<TPoint, 4> cell = CellPolygon(i);
        if (PointInPolygon(TPoint{x, y}, cell, 3)) return i;
    }
    return -1;
}

// --- The legend lists the palette.

int TPolarGridSeries::CountLegendItems() const { return FPaletteSeries->CountLegendItems(); }

// The legend items are the palette's bands, not the cells.
TColor TPolarGridSeries::LegendItemColor(int legendIndex) const {
    return FPaletteSeries->LegendItemColor(legendIndex);
}

std::string TPolarGridSeries::LegendItemText(int legendIndex, TLegendTextStyle style) {
    return FPaletteSeries->LegendItemText(legendIndex, style);
}

// --- Copies, samples and the gallery.

bool TPolarGridSeries::CanCopyFrom(const TChartSeries& source) const {
    // Only another polar grid is accepted as a source.
    return dynamic_cast<const TPolarGridSeries*>(&source) != nullptr;
}

void TPolarGridSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // numValues becomes both the sector count and the track count, so numValues squared cells are
    // added; 8 gives 64. The fields are set directly and not through the setters. The formula
    // makes a smooth pattern; cell (0, 0) gets 0.5 + 1 - 1 = 0.5.
    FNumSectors = FNumTracks = numValues;
    TSeriesUpdate update(*this);
    auto cos2 = [](double v) { return std::cos(v) * std::cos(v); };
    for (int i = 0; i < FNumSectors; ++i)
        for (int j = 0; j < FNumTracks; ++j)
            AddCell(i, j,
                    0.5 * cos2(i / (0.2 * FNumSectors)) + cos2(j / (0.2 * FNumTracks)) -
                        std::cos(j / (0.5 * FNumTracks)));
}

void TPolarGridSeries::PrepareForGallery(bool enabled) {
    TCustomPolarSeries::PrepareForGallery(enabled);
    // Eight sectors by eight tracks.
    FillSampleValues(8);
}

void TPolarGridSeries::Assign(const TPersistent* source) {
    // The grid's own fields are copied only from another grid; the base Assign runs for every
    // source.
    if (auto* other = dynamic_cast<const TPolarGridSeries*>(source)) {
        FCellValues->Assign(other->FCellValues);
        FCentered = other->FCentered;
        FNumSectors = other->FNumSectors;
        FNumTracks = other->FNumTracks;
        FPalette->Assign(other->FPalette.get());
    }
    TCustomPolarSeries::Assign(source);
}

void TPolarGridSeries::Publish(TPublisher<TPolarGridSeries>& p) {
    using S = TPolarGridSeries;
    // The rings follow the sectors and the cells have no markers: neither is a setting here.
    p.Withdraw({"CloseCircle", "Pointer"});
    NestedDefault(p, "Brush", "Style", bsSolid);
    p.Object("CellValues", [](const S& s) { return s.FCellValues; });
    p.Boolean("Centered", &S::Centered, &S::SetCentered).Default(true);
    p.Integer("NumSectors", &S::NumSectors, &S::SetNumSectors).Default(10);
    p.Integer("NumTracks", &S::NumTracks, &S::SetNumTracks).Default(10);
    p.Inherited("RotationAngle").Default(90);
}
