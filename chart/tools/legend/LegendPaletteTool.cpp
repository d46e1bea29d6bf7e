/*
 * Keeps the colour bar's small chart and its one series, which are made with the tool and freed
 * with it, and passes the panel settings through to that chart. After each drawing of the host
 * chart, ChartDrawEvent refills the series from the bound series' palette, one point per entry,
 * and draws the small chart into BarRect. ChartMouseEvent hands mouse events to the small chart
 * and keeps those over the bar from reaching the host. The orientation decides which value goes on
 * X and which axes show; outside loading, a change of orientation swaps the width and height.
 */
#include "chart/tools/legend/LegendPaletteTool.h"

#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/Custom3DPaletteSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/DrawnPlace.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/legend/PaletteChart.h"
#include "chart/tools/legend/PaletteSeries.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

const TEnumInfo& LegendPaletteAxisNames() {
    static const TEnumInfo names{"laDefault", "laOther", "laBoth"};
    return names;
}

TLegendPaletteTool::TLegendPaletteTool(TComponent* owner)
    : TTeeCustomToolSeries(owner),
      FChart(new TPaletteChart(nullptr)),
      FSeries(new TPaletteSeries(nullptr)) {
    // The series reads the tool's orientation and smoothing; the chart repaints the tool when it
    // is invalidated.
    FSeries->SetTool(this);
    FChart->SetOwnerTool(this);
    // Both sides at first, matching the published default laBoth.
    FSeries->SetVertAxis(aBothVertAxis);
    FSeries->SetHorizAxis(aBothHorizAxis);
    FSeries->SetParentChart(FChart.get());
}

TLegendPaletteTool::~TLegendPaletteTool() {
    // Out of the host's list first; then the bar's series leaves its chart while both exist.
    SetParentChart(nullptr);
    FChart->SetOwnerTool(nullptr);
    FSeries.reset();
    FChart.reset();
}

void TLegendPaletteTool::Publish(TPublisher<TLegendPaletteTool>& p) {
    using T = TLegendPaletteTool;
    // The defaults match the field initialisers and the constructors: both sides, 10,10 and 100 by
    // 200 in pixels, vertical, white.
    p.Enumeration("Axis", LegendPaletteAxisNames(), &T::Axis, &T::SetAxis).Default(laBoth);
    p.Object("Border", &T::Border, &T::SetBorder);
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    p.Integer("Height", &T::Height, &T::SetHeight).Default(200);
    p.Boolean("Inverted", &T::Inverted, &T::SetInverted).Default(false);
    p.Integer("Left", &T::Left, &T::SetLeft).Default(10);
    p.Enumeration("PositionUnits", TeeUnitsNames(), &T::PositionUnits, &T::SetPositionUnits)
        .Default(muPixels);
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Boolean("Smooth", &T::Smooth, &T::SetSmooth).Default(false);
    p.Integer("Top", &T::Top, &T::SetTop).Default(10);
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent).Default(false);
    p.Boolean("Vertical", &T::Vertical, &T::SetVertical).Default(true);
    p.Integer("Width", &T::Width, &T::SetWidth).Default(100);
}

TLegendPaletteAxis TLegendPaletteTool::Axis() const {
    // Read from the vertical axis alone; SetAxis and Assign always set both axes together.
    switch (FSeries->VertAxis()) {
        case aLeftAxis:
            return laDefault;
        case aRightAxis:
            return laOther;
        default:
            return laBoth;
    }
}

void TLegendPaletteTool::SetAxis(TLegendPaletteAxis value) {
    // Indexed by the enum: laOther, for example, gives the right and the top axes.
    static const TVertAxis vertical[] = {aLeftAxis, aRightAxis, aBothVertAxis};
    static const THorizAxis horizontal[] = {aBottomAxis, aTopAxis, aBothHorizAxis};
    FSeries->SetVertAxis(vertical[value]);
    FSeries->SetHorizAxis(horizontal[value]);
    Repaint();
}

TChartHiddenPen* TLegendPaletteTool::Border() const { return FChart->Border(); }
void TLegendPaletteTool::SetBorder(const TChartHiddenPen* value) { FChart->SetBorder(value); }
TColor TLegendPaletteTool::Color() const { return FChart->Color(); }
void TLegendPaletteTool::SetColor(TColor value) { FChart->SetColor(value); }
TTeeGradient* TLegendPaletteTool::Gradient() const { return FChart->Gradient(); }
void TLegendPaletteTool::SetGradient(const TTeeGradient* value) { FChart->SetGradient(value); }
TTeeShadow* TLegendPaletteTool::Shadow() const { return FChart->Shadow(); }
void TLegendPaletteTool::SetShadow(const TTeeShadow* value) { FChart->SetShadow(value); }

// Transparency is only the colour: any colour other than clNone reads as not transparent.
bool TLegendPaletteTool::Transparent() const { return FChart->Color() == clNone; }
void TLegendPaletteTool::SetTransparent(bool value) { FChart->SetColor(value ? clNone : clWhite); }

// Read from the left axis; SetInverted keeps all four axes alike.
bool TLegendPaletteTool::Inverted() const { return FChart->LeftAxis()->Inverted(); }

void TLegendPaletteTool::SetInverted(bool value) {
    for (TChartAxis* axis :
         {FChart->LeftAxis(), FChart->TopAxis(), FChart->RightAxis(), FChart->BottomAxis()})
        axis->SetInverted(value);
}

void TLegendPaletteTool::SetVertical(bool value) {
    // The same value again is no change, so repeated calls don't swap the size back and forth.
    if (FVertical == value) return;
    FVertical = value;
    // A stream holds the sizes as they are for its orientation.
    if (!ComponentState().Contains(csLoading)) std::swap(FWidth, FHeight);
    // Vertical: the left and right axes carry the values; horizontal: the top and bottom axes.
    ShowAxes();
    Repaint();
}

void TLegendPaletteTool::ShowAxes() {
    FChart->BottomAxis()->SetVisible(!FVertical);
    FChart->TopAxis()->SetVisible(!FVertical);
    FChart->LeftAxis()->SetVisible(FVertical);
    FChart->RightAxis()->SetVisible(FVertical);
}

void TLegendPaletteTool::SetSeries(TChartSeries* value) {
    TTeeCustomToolSeries::SetSeries(value);
    // Repainted so the bar shows the new series' palette.
    Repaint();
}

void TLegendPaletteTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TLegendPaletteTool*>(source)) {
        // Fields are copied directly rather than through the setters, so nothing repaints or swaps
        // part way through.
        FLeft = other->FLeft;
        FTop = other->FTop;
        FWidth = other->FWidth;
        FHeight = other->FHeight;
        FChart->Assign(other->FChart.get());
        FSmooth = other->FSmooth;
        // Through the setter, so that all four axes follow.
        SetInverted(other->Inverted());
        // The orientation without swapping: the copy keeps the sizes just copied.
        FVertical = other->FVertical;
        ShowAxes();
        FPositionUnits = other->FPositionUnits;
        FSeries->SetVertAxis(other->FSeries->VertAxis());
        FSeries->SetHorizAxis(other->FSeries->HorizAxis());
    }
    // The base class's settings come last, whatever the class of the source.
    TTeeCustomToolSeries::Assign(source);
}

TRect TLegendPaletteTool::BarRect() const {
    TPoint at{FLeft, FTop};
    // In pixels, Left and Top are used as they are, and also when there is no host chart. Example:
    // drawn 600 by 400 with Left 10 and Top 25 percent gives 60,100; with 100 by 200 the bar is
    // 60,100 to 160,300.
    if (FPositionUnits == muPercent && ParentChart()) {
        // Of the size the chart is drawn at (a picture of it in a smaller box of a page). In
        // floating point: a huge Left or Top from a file must not overflow the product.
        const TSize size = DrawnSize(*ParentChart());
        at = TPoint{RoundToInt(double(size.cx) * FLeft * 0.01),
                    RoundToInt(double(size.cy) * FTop * 0.01)};
    }
    // Width and Height are always pixels.
    return TRect{at.X, at.Y, at.X + FWidth, at.Y + FHeight};
}

void TLegendPaletteTool::AddEntry(int index, double value, TColor color) {
    // Vertical: index on X and value on Y, so the bands stack along the value axis; horizontal the
    // other way round.
    if (FVertical)
        FSeries->AddXYPoint(index, value, "", color);
    else
        FSeries->AddXYPoint(value, index, "", color);
}

void TLegendPaletteTool::AddPaletteEntries() {
    TChartSeries* series = Series();
    // Checked in this order, and only the first match is used; any other series adds no points and
    // leaves the bar empty.
    if (auto* contour = dynamic_cast<TContourSeries*>(series)) {
        for (int i = 0; i < contour->Levels()->Count(); ++i) {
            const TContourLevel& level = *contour->Levels()->GetLevel(i);
            // Each contour level gives its upper value and its colour.
            AddEntry(i, level.UpToValue(), level.ActualColor());
        }
    } else if (auto* palette = dynamic_cast<TCustom3DPaletteSeries*>(series)) {
        int i = 0;
        // With UsePalette off, the colour is the one the series itself picks for the entry's
        // value.
        for (const TPaletteEntry& entry : palette->Palette())
            AddEntry(i++, entry.UpToValue,
                     palette->UsePalette() ? entry.Color : palette->ColorForValue(entry.UpToValue));
    } else if (auto* colored = dynamic_cast<IPaletteColoredSeries*>(series)) {
        // A series coloured through a palette series of its own: the entries and colours are that
        // series'.
        const TCustom3DPaletteSeries& coloring = colored->ColoringPalette();
        int i = 0;
        for (const TPaletteEntry& entry : coloring.Palette())
            AddEntry(i++, entry.UpToValue, coloring.ColorForValue(entry.UpToValue));
    }
}

void TLegendPaletteTool::ChartDrawEvent(TChartToolEvent event) {
    // Only after the host has drawn, so the bar lies on top of it.
    if (event != cteAfterDraw || !ParentChart()) return;
    TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle();
    // Without a device canvas there is nothing to draw on.
    if (!canvas) return;
    // Filling the bar is no change the host must be repainted for.
    const bool autoRepaint = FChart->AutoRepaint();
    FChart->SetAutoRepaint(false);
    {
        // Points are added inside an update of the series. The tool's pen is copied in at each
        // draw, so a change to it shows next time.
        TSeriesUpdate update(*FSeries);
        FSeries->Clear();
        AddPaletteEntries();
        // Clipping is off so that the host's clipping does not cut the bar.
        ParentChart()->Canvas3D()->RemoveClipping();
        FSeries->Pen()->Assign(Pen());
    }
    // The bar's place is in the chart's own pixels; drawn, and taken by the mouse, where the
    // chart is drawn.
    FChart->Draw(canvas, PlacedWhereDrawn(*ParentChart(), BarRect()));
    // The setting is restored as it was found.
    FChart->SetAutoRepaint(autoRepaint);
}

void TLegendPaletteTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button,
                                         TShiftState shift, int x, int y) {
    if (!ParentChart()) return;
    // The small chart works on the host's canvas.
    if (TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle())
        FChart->Canvas3D()->BindCanvas(canvas);
    // Forwarded wherever the pointer is; the small chart decides what to do with the event.
    FChart->ForwardMouse(kind, button, shift, x, y);
    // Where the bar is drawn.
    const TRect r = PlacedWhereDrawn(*ParentChart(), BarRect());
    // Inside the bar (right and bottom edges excluded) the host does not handle the event further.
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
        ParentChart()->SetCancelMouse(true);
}
