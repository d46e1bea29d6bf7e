/*
 * Paints a picture before the series draw, stretched over ImageRect. That rectangle is a series'
 * value extremes turned into pixels or, without a series, the ranges of the horizontal and
 * vertical axes. Any change to the picture, and any change of series, repaints the chart. A flat
 * or orthogonal view stretches the graphic between the projected corners at the chart's 3D depth;
 * other 3D views draw it on a plane at that depth. An optional border pen outlines the same
 * rectangle.
 */
#include "chart/tools/view/ChartImageTool.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Graphic.h"

TChartImageTool::TChartImageTool(TComponent* owner)
    : TTeeCustomToolSeries(owner), FPicture(std::make_unique<TTeePicture>()) {
    // The border is hidden unless it is switched on.
    Pen()->SetDefaultVisible(false);
    FPicture->OnChange = [this](TObject*) { Repaint(); };
}

TChartImageTool::~TChartImageTool() = default;

void TChartImageTool::Publish(TPublisher<TChartImageTool>& p) {
    p.Object("Pen", &TChartImageTool::Pen, &TChartImageTool::SetPen);
    p.Object("Picture", &TChartImageTool::Picture, &TChartImageTool::SetPicture)
        .Stored([](const TChartImageTool& t) { return t.Picture()->Graphic() != nullptr; });
}

void TChartImageTool::SetPicture(const TTeePicture* value) { FPicture->Assign(value); }

void TChartImageTool::SetSeries(TChartSeries* value) {
    TTeeCustomToolSeries::SetSeries(value);
    Repaint();
}

void TChartImageTool::Assign(const TPersistent* source) {
    // The picture is copied before the base Assign runs.
    if (auto* other = dynamic_cast<const TChartImageTool*>(source))
        FPicture->Assign(other->FPicture.get());
    TTeeCustomToolSeries::Assign(source);
}

TRect TChartImageTool::ImageRect() const {
    // Top comes from the largest Y value and Bottom from the smallest, because pixel Y grows
    // downward.
    if (TChartSeries* s = Series())
        return TRect{s->XValueToPixel(s->GetMinXValue()), s->YValueToPixel(s->GetMaxYValue()),
                     s->XValueToPixel(s->GetMaxXValue()), s->YValueToPixel(s->GetMinYValue())};
    const TChartAxis* h = GetHorizAxis();
    const TChartAxis* v = GetVertAxis();
    // With no axes, the rectangle is empty.
    if (!h || !v) return TRect{};
    return TRect{h->PixelOfValue(h->Minimum()), v->PixelOfValue(v->Maximum()),
                 h->PixelOfValue(h->Maximum()), v->PixelOfValue(v->Minimum())};
}

void TChartImageTool::ChartDrawEvent(TChartToolEvent event) {
    TCustomAxisPanel* chart = ParentChart();
    // Drawn before the series, so the series paint over the picture.
    if (event != cteBeforeDrawSeries || !chart || !FPicture->Graphic()) return;
    TCanvas3D& canvas = *chart->Canvas3D();
    const TRect r = ImageRect();
    const int depth = chart->Width3D();
    const bool clipped = chart->ClipAllowed();
    // Clipped to the chart rectangle, so a zoomed picture does not spill past the axes.
    if (clipped) canvas.ClipToCube(chart->ChartRect(), 0, depth);
    TGraphic* graphic = FPicture->FilteredGraphic();
    const bool flat = !chart->View3D() || chart->View3DOptions()->Orthogonal();
    if (flat) {
        const TPoint a = canvas.ProjectPoint(r.Left, r.Top, depth);
        // Both corners are projected at the same depth, so the stretched rectangle stays flat.
        const TPoint b = canvas.ProjectPoint(r.Right, r.Bottom, depth);
        canvas.StretchDrawGraphic(TRect{a.X, a.Y, b.X, b.Y}, graphic);
    } else {
        canvas.DrawPictureOnPlane(r, graphic, cpZ, depth);
    }
    if (Pen()->Visible()) {
        canvas.UsePen(Pen());
        canvas.Brush()->SetStyle(bsClear);
        canvas.DrawRectangleAtZ(r, depth);
    }
    // The clip is removed only when it was set.
    if (clipped) canvas.RemoveClipping();
}
