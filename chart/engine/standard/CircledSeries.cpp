/*
 * Base of series drawn in an ellipse. It fits the circle into the chart rectangle with room for
 * marks, keeps it round on the device when Circled is set, converts between angles and points on
 * it and paints its background. DoBeforeDrawValues recomputes CircleRect, the centre and the radii
 * that the geometry methods then read; a series whose marks get no room takes the rectangle of a
 * sibling of the same kind. On joining a chart or turning active it saves the chart's 3-D view and
 * sets its own, and RestoreView hands the saved view to an active sibling of the kind or gives it
 * back to the chart.
 */
#include "chart/engine/standard/CircledSeries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/TurnedMarkBox.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Mapping.h"
#include "platform/rtl/RtlMath.h"

namespace {

// The widest and the tallest mark boxes of the series, sized as the drawing sizes them: each
// point's own look, the margins, the frame and the symbol.
TSize LargestMarkBox(TChartSeries& series) {
    // An empty series, or one whose marks are all hidden or empty, gives 0 by 0.
    TSize most{0, 0};
    for (int i = 0; i < series.Count(); ++i) {
        TTeeCustomShape& look = series.Marks()->ItemFormat(i);
        if (!look.Visible()) continue;
        const std::string text = series.ValueMarkText(i);
        if (text.empty()) continue;
        TSeriesMarkPosition box;
        // Sized at position 0,0; only Width and Height are read.
        series.MarkTextSize(look, text, 0, 0, box);
        most = TSize{std::max(most.cx, box.Width), std::max(most.cy, box.Height)};
    }
    return most;
}

// r drawn in by `across` on its left and right and by `down` at its top and bottom; where that
// leaves less than the smallest circle, the circle stays at r's centre, so the marks around it
// stand as far out on one side as on the other.
TRect DrawnIn(const TRect& r, int across, int down) {
    // Matches the 4-pixel least size of NormalizeCircle: r from 0 to 100 drawn in by 60 across
    // leaves -20, so a 4-pixel strip from 48 to 52 is used.
    constexpr int Least = 4;
    TRect in{r.Left + across, r.Top + down, r.Right - across, r.Bottom - down};
    if (in.Right - in.Left < Least) {
        in.Left = (r.Left + r.Right) / 2 - Least / 2;
        in.Right = in.Left + Least;
    }
    if (in.Bottom - in.Top < Least) {
        in.Top = (r.Top + r.Bottom) / 2 - Least / 2;
        in.Bottom = in.Top + Least;
    }
    return in;
}

}  // namespace

TCircledShadow::TCircledShadow(TNotifyEvent onChange) : TTeeShadow(std::move(onChange)) {
    SetDefaults(0xA0A0A0, 3);
}

TCircledSeries::TCircledSeries(TComponent* owner)
    : TChartSeries(owner),
      FShadow(std::make_unique<TCircledShadow>(StyleChangedEvent())),
      FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    XValues().SetName(TxtAngle);
    ClipsToAxisRange = false;
}

// The chart gets its own view back when the series goes.
TCircledSeries::~TCircledSeries() { RestoreView(); }

void TCircledSeries::RestoreView() {
    TCustomAxisPanel* chart = ParentChart();
    // A saved view is passed on only while the chart lives: an active sibling without a saved view
    // takes it, with no sibling the chart gets it back, and in every case this series drops it.
    if (FSavedView && chart && !chart->ComponentState().Contains(csDestroying)) {
        if (TCircledSeries* sibling = ActiveSiblingOfKind()) {
            if (!sibling->FSavedView) sibling->FSavedView = std::move(FSavedView);
        } else {
            chart->View3DOptions()->Assign(FSavedView.get());
        }
    }
    FSavedView.reset();
}

TCircledSeries* TCircledSeries::ActiveSiblingOfKind() const {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return nullptr;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        auto* s = dynamic_cast<TCircledSeries*>(chart->GetSeries(i));
        // The first match in series order: another circled series of the same kind that is active
        // and not being destroyed.
        if (s && s != this && s->Active() && !s->ComponentState().Contains(csDestroying) &&
            IsSameKindAs(*s))
            return s;
    }
    return nullptr;
}

void TCircledSeries::Publish(TPublisher<TCircledSeries>& p) {
    using S = TCircledSeries;
    p.Color("CircleBackColor", &S::CircleBackColor, &S::SetCircleBackColor).Default(clDefault);
    p.Boolean("Circled", &S::Circled, &S::SetCircled).Default(false);
    p.Integer("CustomXRadius", &S::CustomXRadius, &S::SetCustomXRadius).Default(0);
    p.Integer("CustomYRadius", &S::CustomYRadius, &S::SetCustomYRadius).Default(0);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Integer("RotationAngle", &S::RotationAngle, &S::SetRotationAngle).Default(0);
    p.Object("Shadow", &S::Shadow, &S::SetShadow);
}

void TCircledSeries::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

template <class F>
void TCircledSeries::ForEachOfClass(F&& apply) {
    // Without a chart only this series changes; otherwise each circled series on the chart whose
    // class this series' class derives from, itself included.
    if (!ParentChart()) {
        apply(*this);
        return;
    }
    for (int i = 0; i < ParentChart()->SeriesCount(); ++i)
        if (auto* s = dynamic_cast<TCircledSeries*>(ParentChart()->GetSeries(i));
            s && InheritsFrom(s->ClassType()))
            apply(*s);
}

void TCircledSeries::SetCircled(bool value) {
    ForEachOfClass([value](TCircledSeries& s) {
        s.FCircled = value;
        // Outside loading, switching Circled clears the custom radii so the circle is fitted
        // afresh; while loading the stored radii stay.
        if (!s.ComponentState().Contains(csLoading)) s.FCustomXRadius = s.FCustomYRadius = 0;
        s.Repaint();
    });
}

void TCircledSeries::SetCustomXRadius(int value) {
    ForEachOfClass([value](TCircledSeries& s) {
        // Values are kept between 0 and MaxCustomRadius; 0 means the radius follows the rectangle.
        s.ChangeBoundedField(s.FCustomXRadius, value, 0, MaxCustomRadius);
    });
}

void TCircledSeries::SetCustomYRadius(int value) {
    ForEachOfClass([value](TCircledSeries& s) {
        s.ChangeBoundedField(s.FCustomYRadius, value, 0, MaxCustomRadius);
    });
}

void TCircledSeries::SetRotationAngle(int value) {
    // The remainder keeps the sign, so -450 becomes -90; FRotation is recomputed in radians even
    // when the field did not change.
    ChangeField(FRotationAngle, value % 360);
    FRotation = FRotationAngle * std::numbers::pi / 180;
}

void TCircledSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TCircledSeries*>(source)) {
        FCircled = other->FCircled;
        // Through the setter so FRotation follows the copied angle; the base Assign runs after the
        // circled settings.
        SetRotationAngle(other->FRotationAngle);
        FCustomXRadius = other->FCustomXRadius;
        FCustomYRadius = other->FCustomYRadius;
        FCircleBackColor = other->FCircleBackColor;
        FGradient->Assign(other->FGradient.get());
        FShadow->Assign(other->FShadow.get());
    }
    TChartSeries::Assign(source);
}

// --- Geometry.

void TCircledSeries::AngleToPoint(double angle, double xRadius, double yRadius, int& x,
                                  int& y) const {
    const double a = angle + FRotation;
    x = CircleXCenter + RoundToInt(std::cos(a) * xRadius);
    // Screen Y grows downward, so the sine is subtracted: angle 0 lies right of the centre and
    // pi/2 above it.
    y = CircleYCenter - RoundToInt(std::sin(a) * yRadius);
}

double TCircledSeries::PointToAngle(int x, int y) const {
    constexpr double pi = std::numbers::pi;
    double angle;
    // A point straight above or below the centre takes pi/2 or -pi/2 without atan2; zero radii
    // give 0. Dividing by the radii turns a point on the ellipse into its circle angle.
    if (x == CircleXCenter)
        angle = y < CircleYCenter ? pi / 2 : -pi / 2;
    else if (XRadius == 0 || YRadius == 0)
        angle = 0;
    else
        angle =
            std::atan2(double(CircleYCenter - y) / YRadius, double(x - CircleXCenter) / XRadius);
    // Shifted into 0 to 2 pi, then the rotation is removed and shifted again: rotation pi/2 and a
    // point right of the centre give 0, then -pi/2, then 3 pi/2.
    if (angle < 0) angle += 2 * pi;
    angle -= FRotation;
    if (angle < 0) angle += 2 * pi;
    return angle;
}

void TCircledSeries::NormalizeCircle() {
    TRect& r = CircleRect;
    // Even sides put the centre on a whole pixel, and at least 4: a 101-pixel width becomes 100
    // with its centre at Left + 50.
    if ((r.Right - r.Left) % 2 != 0) --r.Right;
    if ((r.Bottom - r.Top) % 2 != 0) --r.Bottom;
    if (r.Right - r.Left < 4) r.Right = r.Left + 4;
    if (r.Bottom - r.Top < 4) r.Bottom = r.Top + 4;
    CircleWidth = r.Right - r.Left;
    CircleHeight = r.Bottom - r.Top;
    CircleXCenter = (r.Left + r.Right) / 2;
    CircleYCenter = (r.Top + r.Bottom) / 2;
}

void TCircledSeries::CalcRadii() {
    // A custom radius overrides the rectangle and sets the width to match; otherwise the radius is
    // half the width.
    if (FCustomXRadius != 0) {
        XRadius = FCustomXRadius;
        CircleWidth = 2 * XRadius;
    } else {
        XRadius = CircleWidth / 2;
    }
    if (FCustomYRadius != 0) {
        YRadius = FCustomYRadius;
        CircleHeight = 2 * YRadius;
    } else {
        YRadius = CircleHeight / 2;
    }
    // The rectangle is rebuilt around the unchanged centre from the final radii.
    CircleRect = TRect{CircleXCenter - XRadius, CircleYCenter - YRadius, CircleXCenter + XRadius,
                       CircleYCenter + YRadius};
}

void AdjustCircleToDeviceAspect(const TCustomTeePanel* chart, TRect& rect, int xRadius,
                                int yRadius) {
    // Without a canvas the ratio stays 1: horizontal over vertical resolution, divided by
    // DeviceSizeRatio when that is nonzero.
    TCanvas* device = chart ? chart->Canvas3D()->BoundCanvas() : nullptr;
    double ratio = 1;
    if (device) {
        const int h = device->DeviceCaps(VERTRES);
        if (h != 0) ratio = double(device->DeviceCaps(HORZRES)) / h;
        if (const double physical = DeviceSizeRatio(device); physical != 0) ratio /= physical;
    }
    const int c = RoundToInt(yRadius * ratio);
    // The longer side is cut so both radii span the same length on the device: ratio 1, xRadius
    // 120 and yRadius 80 give c 80, so left and right each move in 40.
    if (xRadius > c) {
        const int d = xRadius - c;
        rect.Left += d;
        rect.Right -= d;
    } else {
        const int d = yRadius - RoundToInt(xRadius / ratio);
        rect.Top += d;
        rect.Bottom -= d;
    }
}

void TCircledSeries::AdjustCircleToAspect(TRect& rect, int xRadius, int yRadius) const {
    AdjustCircleToDeviceAspect(ParentChart(), rect, xRadius, yRadius);
}

TColor TCircledSeries::EffectiveBackColor() const {
    // Order: its own colour, white when printing, the chart's opaque back wall, then the chart
    // colour; without a chart clDefault.
    if (FCircleBackColor != clDefault) return FCircleBackColor;
    if (!ParentChart()) return clDefault;
    if (ParentChart()->Printing()) return clWhite;
    TColor color = clDefault;
    if (auto* chart = dynamic_cast<const TCustomChart*>(ParentChart()))
        if (const TChartBackWall* wall = chart->BackWall(); wall && !wall->Transparent())
            color = wall->Color();
    return color == clDefault ? ParentChart()->Color() : color;
}

bool TCircledSeries::HasCircleBackColor() const {
    // clDefault and clNone both mean the series has no background of its own.
    return FCircleBackColor != clDefault && FCircleBackColor != clNone;
}

void TCircledSeries::DrawCircleBackground() {
    TCustomAxisPanel& chart = *ParentChart();
    const bool view3D = chart.View3D();
    // A non-orthogonal 3-D view gets no circle background.
    if (view3D && !chart.View3DOptions()->Orthogonal()) return;
    TCanvas3D& canvas = *chart.Canvas3D();
    TRect r{CircleXCenter - CircleWidth / 2, CircleYCenter - CircleHeight / 2,
            CircleXCenter + CircleWidth / 2, CircleYCenter + CircleHeight / 2};
    // The shadow comes first so the gradient covers it inside the ellipse.
    if (FShadow->Visible()) FShadow->DrawEllipseShadow(canvas, r, BackDepth);
    if (view3D) r = canvas.ProjectRect(r, BackDepth);
    // The clip ellipse reaches 2 pixels further right and down than the filled rectangle; clipping
    // is removed once the gradient is drawn.
    canvas.ClipToEllipse(TRect{r.Left, r.Top, r.Right + 2, r.Bottom + 2}, false);
    FGradient->DrawInRect(canvas, r);
    canvas.RemoveClipping();
}

// --- Before the points are drawn.

void TCircledSeries::DoBeforeDrawValues() {
    TChartSeries::DoBeforeDrawValues();
    TCustomAxisPanel& chart = *ParentChart();
    // The circle starts as the whole chart rectangle, made even and at least 4 pixels each way.
    CircleRect = chart.ChartRect();
    NormalizeCircle();
    if (Marks()->Visible() && RoomForMarks) {
        TCanvas3D& canvas = *chart.Canvas3D();
        // The frame counts twice its pen width, once per side.
        const int frame = 2 * DrawnPartsOf(*Marks()).PenWidth;
        const int l = Marks()->CalloutLength() + frame;
        // The boxes as drawn, each in its point's own look and with the margins: a room that
        // holds the texts alone would cut a box in a larger font, or with wide margins. The
        // frame has its room in l already.
        const TSize box = LargestMarkBox(*this);
        const TRect turnedBox = TurnedMarkBounds(box.cx, box.cy, Marks()->Angle());
        canvas.UseFont(Marks()->Font());
        // The widest mark, as tall as its tallest (a line at least): turned, it takes its length
        // up and down. Its box needs no more room than that where it fits in it.
        const int tallest = std::max(canvas.MeasureLineHeight(), MaxMarkSize().cy);
        const TRect turned =
            TurnedMarkBounds(chart.MaxMarkWidthOfSeries(), tallest, Marks()->Angle());
        // Each measure takes the larger of the text-based size and the box size less the frame;
        // the width adds one W and the callout length as well.
        const int h = std::max(turned.Height(), turnedBox.Height() - frame);
        const int w =
            std::max(canvas.MeasureTextWidth("W") + turned.Width(), turnedBox.Width() - frame) + l;
        // Each side is drawn in by w across and by l + h up and down.
        CircleRect = DrawnIn(CircleRect, w, l + h);
        NormalizeCircle();
    } else {
        // With marks hidden or given no room, the circle follows a sibling's.
        ShareCircleRect();
    }
    // Radii are computed so the longer side can be cut to the device aspect, and the result is
    // made even again.
    if (FCircled) {
        CalcRadii();
        AdjustCircleToAspect(CircleRect, XRadius, YRadius);
        NormalizeCircle();
    }
    // Runs in every case, so XRadius and YRadius always match the final rectangle or the custom
    // radii.
    CalcRadii();
}

void TCircledSeries::ShareCircleRect() {
    TCustomAxisPanel& chart = *ParentChart();
    bool after = false;
    // The first active sibling of the same kind with visible marks is used; with none the
    // normalized chart rectangle stays.
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        TChartSeries* s = chart.GetSeries(i);
        if (s == this) {
            after = true;
            continue;
        }
        auto* circled = dynamic_cast<TCircledSeries*>(s);
        if (!circled || !s->Active() || !IsSameKindAs(*s) || !s->Marks()->Visible()) continue;
        // A series drawn later has not measured its circle yet.
        if (after) circled->DoBeforeDrawValues();
        CircleRect = circled->CircleRect;
        NormalizeCircle();
        CalcRadii();
        return;
    }
}

// --- The chart's 3-D view.

void TCircledSeries::Use3DView(bool restore) {
    // A series being read joins a chart whose stored view is already the one it was saved with.
    if (ComponentState().Contains(csLoading)) return;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || chart->ComponentState().Contains(csDestroying)) return;
    // A canvas that rotates freely, or a chart without view options, keeps its view as it is.
    if (chart->Canvas3D()->SupportsFreeRotation() || !chart->View3DOptions()) return;
    const bool destroying = ComponentState().Contains(csDestroying);
    // A series entering, or asked to restore while still active and not being destroyed, sets the
    // view; otherwise the saved view goes back.
    if (!restore || (Active() && !destroying)) {
        // Saving again would replace the chart's own view with the one this series set.
        if (FSavedView) return;
        // With another of this kind there, the chart shows the kind's view already and that
        // series keeps the chart's own.
        if (!ActiveSiblingOfKind()) {
            FSavedView = std::make_unique<TView3DOptions>();
            FSavedView->Assign(chart->View3DOptions());
        }
        SetChart3DView(*chart->View3DOptions());
    } else {
        RestoreView();
    }
}

void TCircledSeries::SetParentChart(TCustomAxisPanel* value) {
    // Restoring before the base switches charts gives the old chart its view back.
    if (value == ParentChart()) return;
    // Leaving gives the chart its view back, active or not.
    RestoreView();
    TChartSeries::SetParentChart(value);
    if (value) Use3DView(false);
}

void TCircledSeries::SetActive(bool value) {
    TChartSeries::SetActive(value);
    // Turning active saves and sets the view; turning inactive restores it.
    Use3DView(!value);
}

void TCircledSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& backColor,
                                         TBrushStyle& /*style*/) {
    // The legend background is the circle's back colour; the style is left unchanged.
    backColor = EffectiveBackColor();
}
