/*
 * Draws a picture frame around the chart after each draw and keeps the chart's margins equal to
 * the frame's width. One strip picture, resampled to the frame's size, is drawn in turn for the
 * left, right, top and bottom sides; each side is clipped to a trapezoid so the corners meet on
 * the diagonals. The setters for size, mat width, resize flag and brush all repaint and call
 * AdjustMargins. FMarginsSet records whether this tool last wrote the margins, so RestoreMargins
 * resets only margins the tool actually changed.
 */
#include "chart/tools/view/FrameTool.h"

#include <algorithm>
#include <array>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NumberText.h"

namespace {

// The margins a chart has before anything changes them: percent, 4 above and below, 3 beside.
void GiveDefaultMargins(TCustomAxisPanel& chart) {
    chart.SetMarginUnits(muPercent);
    chart.SetMarginTop(4);
    chart.SetMarginBottom(4);
    chart.SetMarginLeft(3);
    chart.SetMarginRight(3);
}

// True once the component is being destroyed; its margins are then left alone.
bool ChartGoing(const TComponent& c) { return c.ComponentState().Contains(csDestroying); }

}  // namespace

TFrameTool::TFrameTool(TComponent* owner)
    : TTeeCustomTool(owner),
      FFrame(std::make_unique<TTeePicture>()),
      FRotate(std::make_unique<TRotateFilter>()) {
    Brush()->SetColor(clWhite);
    Brush()->SetStyle(bsClear);
    // The brush's earlier handler is kept and still runs first: the mat's width depends on the
    // brush style, so a brush change must also re-fit the margins.
    const TNotifyEvent changed = Brush()->OnChange;
    Brush()->OnChange = [this, changed](TObject* sender) {
        if (changed) changed(sender);
        AdjustMargins();
        Repaint();
    };
    FFrame->OnChange = [this](TObject*) { Repaint(); };
    // Matches the default FStyle of 1, so a new tool shows the program's first frame without
    // calling SetStyle.
    LoadProgramBitmap(*FFrame->Bitmap(), "TeeFrame1");
}

TFrameTool::~TFrameTool() {
    // The base's destructor leaves the chart without this class's say: give the margins back
    // first, unless the chart is going too.
    if (ParentChart() && !ChartGoing(*ParentChart())) RestoreMargins();
}

void TFrameTool::Publish(TPublisher<TFrameTool>& p) {
    using T = TFrameTool;
    // A program frame is its style, but the filters the user gave it are kept with the picture.
    p.Object("Frame", &T::Frame, &T::SetFrame).Stored([](const T& t) {
        // Style 0 has no program picture to reload from, and filters exist only in the stored
        // picture, so only in these cases is the picture itself written.
        return t.Style() == 0 || t.Frame()->HasFilters();
    });
    p.Integer("Paspartou", &T::Paspartou, &T::SetPaspartou).Default(16);
    p.Boolean("ResizeChart", &T::ResizeChart, &T::SetResizeChart).Default(true);
    p.Integer("Size", &T::Size, &T::SetSize).Default(16);
    p.Integer("Style", &T::Style, &T::SetStyle).Default(1);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Color", clWhite);
    NestedDefault(p, "Brush", "Style", bsClear);
}

void TFrameTool::Assign(const TPersistent* source) {
    // Values go through the setters so they are clamped, the margins re-fitted and the chart
    // repainted, as if each were set by hand.
    if (auto* other = dynamic_cast<const TFrameTool*>(source)) {
        SetFrame(other->Frame());
        SetPaspartou(other->FPaspartou);
        SetResizeChart(other->FResizeChart);
        SetSize(other->FSize);
        SetStyle(other->FStyle);
    }
    TTeeCustomTool::Assign(source);
}

void TFrameTool::SetFrame(const TTeePicture* value) {
    if (value)
        FFrame->Assign(value);
    else
        FFrame->SetGraphic(nullptr);
    Repaint();
}

void TFrameTool::SetPaspartou(int value) {
    value = std::clamp(value, 0, MaxPaspartou);
    if (value == FPaspartou) return;
    FPaspartou = value;
    Repaint();
    AdjustMargins();
}

void TFrameTool::SetResizeChart(bool value) {
    if (value == FResizeChart) return;
    FResizeChart = value;
    Repaint();
    AdjustMargins();
}

void TFrameTool::SetSize(int value) {
    value = std::clamp(value, MinSize, MaxSize);
    if (value == FSize) return;
    FSize = value;
    Repaint();
    AdjustMargins();
}

void TFrameTool::SetStyle(int value) {
    const std::string name = "TeeFrame" + IntToStr(value);
    // Refused before it is stored: a style without a picture would fail every later load too.
    if (value < 0 || value >= StyleCount) throw EResNotFound(Format(SResNotFound, {name}));
    // Style 0 leaves the current picture untouched, so a browsed or assigned picture survives
    // switching to Custom.
    if (value != 0) LoadProgramBitmap(*FFrame->Bitmap(), name);
    if (value != FStyle) {
        FStyle = value;
        Repaint();
    }
}

int TFrameTool::FrameWidth() const {
    // Example: size 16 and mat 16 with a solid brush give 32; with a clear brush the mat is not
    // drawn and the width is 16.
    return FSize + (Brush()->Style() != bsClear ? FPaspartou : 0);
}

void TFrameTool::SetActive(bool value) {
    // The base class stores the value first, because AdjustMargins reads Active() to decide
    // between setting and restoring.
    TTeeCustomTool::SetActive(value);
    if (value)
        AdjustMargins();
    else
        RestoreMargins();
}

void TFrameTool::SetParentChart(TCustomAxisPanel* value) {
    if (value == ParentChart()) return;
    if (ParentChart() && !ChartGoing(*ParentChart())) RestoreMargins();
    // Cleared even when the old chart is going: the flag refers to the old chart's margins and
    // must not make RestoreMargins reset the new chart's margins.
    FMarginsSet = false;
    TTeeCustomTool::SetParentChart(value);
    if (value) {
        AdjustMargins();
        Repaint();
    }
}

void TFrameTool::AdjustMargins() {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    // Example: FrameWidth 32 sets all four margins to 32 pixels. When the tool is off or not
    // resizing, margins it set earlier are handed back.
    if (FResizeChart && Active()) {
        const int f = FrameWidth();
        chart->SetMarginUnits(muPixels);
        chart->SetMarginTop(f);
        chart->SetMarginBottom(f);
        chart->SetMarginLeft(f);
        chart->SetMarginRight(f);
        FMarginsSet = true;
    } else {
        RestoreMargins();
    }
}

void TFrameTool::RestoreMargins() {
    if (!FMarginsSet) return;
    // Cleared before anything else, so the flag is false even when there is no chart and a
    // repeated call does nothing.
    FMarginsSet = false;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    // Another frame that resizes the chart (a clone of this one, say) still frames it: the
    // margins are its own width, or its picture would cover the plot.
    for (TTeeCustomTool* tool : chart->Tools())
        if (auto* other = dynamic_cast<TFrameTool*>(tool); other && other != this &&
                                                           other->Active() && other->FResizeChart &&
                                                           !ChartGoing(*other)) {
            other->AdjustMargins();
            return;
        }
    // Reached only when no other active, resizing frame tool is on the chart.
    GiveDefaultMargins(*chart);
}

void TFrameTool::ChartDrawEvent(TChartToolEvent event) {
    // Drawn after the chart so the frame and mat paint over its edges.
    if (event == cteAfterDraw && Active() && ParentChart()) DrawFrame();
}

void TFrameTool::DrawFrame() {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& c = *chart.Canvas3D();
    // Around what the chart draws, wherever it is drawn (a box of a page, a picture stretched
    // over a larger box): at the pass's rectangle and of its size, the frame moved to its corner.
    const TRect& drawn = chart.DrawingRect();
    int w = drawn.Width(), h = drawn.Height();
    // The chart's shadow lies inside the drawing rectangle, so the frame is shrunk by the shadow
    // on both sides to enclose only the panel.
    if (chart.Shadow()->Visible()) {
        w -= 2 * chart.Shadow()->HorizSize();
        h -= 2 * chart.Shadow()->VertSize();
    }
    const int s = FSize;
    const auto at = [&chart](const TRect& r) { return PlacedWhereDrawn(chart, r); };
    if (Brush()->Style() != bsClear) {
        // The mat is the band from s to m inside the strip. Example: s 16, mat 16 and w 400 give a
        // top band of {16, 16, 384, 32}, and its outline sits at 31 .. 368.
        const int m = s + FPaspartou;
        c.UseBrush(Brush());
        c.Pen()->SetStyle(psClear);
        c.FillRectangle(at(TRect{s, s, w - s, m}));
        c.FillRectangle(at(TRect{s, h - m, w - s, h - s}));
        c.FillRectangle(at(TRect{s, s, m, h - s}));
        c.FillRectangle(at(TRect{w - m, s, w - s, h - s}));
        c.UsePen(Pen());
        c.Brush()->SetStyle(bsClear);
        c.DrawRectangleFromRect(at(TRect{m - 1, m - 1, w - m, h - m}));
    }
    TGraphic* graphic = FFrame->FilteredGraphic();
    // Nothing to stretch: an empty picture, a zero-width strip or a panel with no height skips the
    // picture part, leaving any mat already drawn.
    if (!graphic || graphic->Empty() || s < 1 || h < 1) return;
    TBitmap source;
    source.Assign(graphic);
    TBitmap strip;
    strip.SetSize(s, h);
    // The picture is resampled once to the left side's upright size (s by h); each later side
    // reuses this one bitmap, changed in place.
    ResampleBitmapBest(source, strip);
    const auto side = [&c, &chart, &at](std::array<TPoint, 4> clip, const TRect& into,
                                        TBitmap& picture) {
        for (TPoint& p : clip) p = PlacedWhereDrawn(chart, p);
        c.ClipToPolygon(clip, 3, false);
        c.StretchDrawGraphic(at(into), &picture);
        c.RemoveClipping();
    };
    // Left side: the clip trapezoid slants in from the outer corners to the inner ones, cutting
    // the corner squares on the diagonal.
    side({TPoint{0, 0}, TPoint{s, s}, TPoint{s, h - s}, TPoint{0, h}}, TRect{0, 0, s, h}, strip);
    // The right side gets the reversed copy, so its pattern mirrors the left's.
    ApplyFilterClass(&TReverseFilter::StaticClass(), strip);
    side({TPoint{w, 0}, TPoint{w - s, s}, TPoint{w - s, h - s}, TPoint{w, h}},
         TRect{w - s, 0, w, h}, strip);
    FRotate->SetAngle(270);
    // Rotated by 270 the s by h strip becomes h by s and is stretched across the full width for
    // the top.
    ApplyToBitmap(*FRotate, strip);
    side({TPoint{0, 0}, TPoint{w, 0}, TPoint{w - s, s}, TPoint{s, s}}, TRect{0, 0, w, s}, strip);
    FRotate->SetAngle(180);
    // Another 180 on top of 270 turns the strip for the bottom side; each step works on the result
    // of the previous one, so the order of the four sides matters.
    ApplyToBitmap(*FRotate, strip);
    side({TPoint{0, h}, TPoint{w, h}, TPoint{w - s, h - s}, TPoint{s, h - s}},
         TRect{0, h - s, w, h}, strip);
}
