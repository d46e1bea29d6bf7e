// The polar web behind (or in front of) the points: the circle, the radius rings, the angle
// spokes and labels and the radius scale drawn as straight radii. Every loop here is capped at
// MaxPolarSteps: an angle increment of 1e-9 or a radius range of 1e9 in steps of 10 would
// otherwise never finish a paint.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/foundation/WrittenTexts.h"
#include "chart/series/kernels/PolarScale.h"
#include "chart/series/polar/CustomPolarSeries.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/ValueGuard.h"

bool TCustomPolarSeries::IsFirstOfClass() const {
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        const TChartSeries* s = FParentChart->GetSeries(i);
        if (s->Active() && &s->ClassType() == &ClassType()) return s == this;
    }
    return false;
}

// Counted over the active series only, as the first is: a hidden series after this one draws
// nothing, so counting it would leave the chart without its web (spokes, rings, labels and
// scales) as soon as the user unticks a later series in the legend.
bool TCustomPolarSeries::IsLastOfClass() const {
    bool after = false;
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        const TChartSeries* s = FParentChart->GetSeries(i);
        if (s == this)
            after = true;
        else if (after && s->Active() && &s->ClassType() == &ClassType())
            return false;
    }
    return true;
}

bool TCustomPolarSeries::DepthFacesFront() const {
    // The chart rectangle at the series' depth keeps the winding it has on the screen (its
    // corners clockwise, y growing downwards) when it is seen from the front.
    const std::array<TPoint, 4> c =
        FParentChart->Canvas3D()->ProjectRectCorners(FParentChart->ChartRect(), MidDepth);
    const long long cross = (long long)(c[1].X - c[0].X) * (c[2].Y - c[0].Y) -
                            (long long)(c[1].Y - c[0].Y) * (c[2].X - c[0].X);
    return cross > 0;
}

bool TCustomPolarSeries::AxesBehind() const {
    const bool behind = FParentChart->AxesBehind();
    // A rotated perspective view whose depth faces front draws the web the other way round.
    const bool rotated = FParentChart->View3D() && !FParentChart->View3DOptions()->Orthogonal();
    return rotated && DepthFacesFront() ? !behind : behind;
}

void TCustomPolarSeries::DoBeforeDrawValues() {
    TCircledSeries::DoBeforeDrawValues();
    const bool first = IsFirstOfClass();
    if (first && FCircleLabels && !FCircleLabelsInside) ReserveAngleLabelRoom();
    if (!first) return;
    DrawCircle();
    if (AxesBehind()) DrawPolarAxes();
}

// Room for the labels outside the rim: at least the width of "360" each side and a line and 2
// pixels above and below, and as much more as the labels drawn need. They stand the margin
// beyond the rim and reach out from there by their own size: upright, by their width across
// (and half a "0" at the sides) and a line up or down; turned, along their spoke, by their width
// and a line and a half across. The circle shrinks until they fit, a few times at most.
void TCustomPolarSeries::ReserveAngleLabelRoom() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(FCircleLabelsFont.get());
    const int lineHeight = canvas.MeasureLineHeight();
    const int widest = WidestAngleLabel(canvas);
    const int reachX = FCircleLabelsRotated ? widest + lineHeight * 3 / 2
                                            : widest + canvas.MeasureTextWidth("0") / 2;
    const int reachY = FCircleLabelsRotated ? reachX : lineHeight;
    const double margin = std::max(0, FLabelsMargin) / 100.0;
    const TRect outer = FParentChart->ChartRect();
    int w = canvas.MeasureTextWidth("360"), h = lineHeight + 2;
    for (int pass = 0; pass < 4; ++pass) {
        if (outer.Width() - 2 * w < 2 || outer.Height() - 2 * h < 2) break;
        FParentChart->SetChartRect(
            TRect{outer.Left + w, outer.Top + h, outer.Right - w, outer.Bottom - h});
        TCircledSeries::DoBeforeDrawValues();
        const int rx = XRadius + RoundToInt(XRadius * margin) + reachX;
        const int ry = YRadius + RoundToInt(YRadius * margin) + reachY;
        const int overX =
            std::max(CircleXCenter + rx - outer.Right, outer.Left - (CircleXCenter - rx));
        const int overY =
            std::max(CircleYCenter + ry - outer.Bottom, outer.Top - (CircleYCenter - ry));
        if (overX <= 0 && overY <= 0) break;
        w += std::max(0, overX);
        h += std::max(0, overY);
    }
}

int TCustomPolarSeries::WidestAngleLabel(TCanvas3D& canvas) {
    double step = AngleIncrement();
    if (step <= 0) step = 10;
    int widest = 0;
    const int count = PolarStepCount(step);
    for (int i = 0; i < count; ++i) {
        double angle = i * step;
        if (angle >= 360) angle -= 360;
        // The series' own texts: the application's handler runs once per label, as it is drawn.
        widest = std::max(widest, canvas.MeasureTextWidth(AngleLabelText(i, angle)));
    }
    return widest;
}

void TCustomPolarSeries::DoAfterDrawValues() {
    if (!AxesBehind() && IsLastOfClass()) DrawPolarAxes();
    TCircledSeries::DoAfterDrawValues();
}

void TCustomPolarSeries::DrawRing(int xRadius, int yRadius, int z) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FRingSides == 0) {
        canvas.DrawEllipseAtZ(CircleXCenter - xRadius, CircleYCenter - yRadius,
                              CircleXCenter + xRadius, CircleYCenter + yRadius, z);
        return;
    }
    const double step = AngleIncrement();
    const bool filled = canvas.Brush()->Style() != bsClear;
    TPoint previous;
    AngleToPointDegrees(0, xRadius, yRadius, previous.X, previous.Y);
    canvas.MovePenTo3D(previous.X, previous.Y, z);
    for (int k = 0; k <= FRingSides && k <= MaxPolarSteps; ++k) {
        TPoint p;
        AngleToPointDegrees(k * step, xRadius, yRadius, p.X, p.Y);
        if (filled) {
            const TPenStyle style = canvas.Pen()->Style();
            canvas.Pen()->SetStyle(psClear);
            canvas.FillTriangleAtZ(Centre(), previous, p, z);
            canvas.Pen()->SetStyle(style);
            canvas.MovePenTo3D(previous.X, previous.Y, z);
        }
        canvas.DrawLineTo3D(p.X, p.Y, z);
        previous = p;
    }
}

void TCustomPolarSeries::DrawCircle() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (HasCircleBackColor()) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(EffectiveBackColor());
    } else {
        canvas.Brush()->SetStyle(bsClear);
    }
    const bool flat = !FParentChart->View3D() || FParentChart->View3DOptions()->Orthogonal();
    if (auto* image = FParentChart->BackImageIfAny();
        image && image->Inside() && image->Graphic() && flat) {
        TRect r{CircleRect.Left + 1, CircleRect.Top + 1, CircleRect.Right + 1,
                CircleRect.Bottom + 1};
        if (FParentChart->View3D()) r = canvas.ProjectRect(r, BackDepth);
        canvas.ClipToEllipse(r, false);
        DrawPictureInRect(*image, *FParentChart, CircleRect, BackDepth);
        canvas.RemoveClipping();
    }
    if (Gradient()->Visible()) DrawCircleBackground();
    canvas.UsePen(FCirclePen.get());
    DrawRing(CircleWidth / 2, CircleHeight / 2, BackDepth);
}

void TCustomPolarSeries::DrawCircleBackground() {
    if (FRingSides == 0) {
        TCircledSeries::DrawCircleBackground();
        return;
    }
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    std::vector<TPoint> polygon;
    const double step = AngleIncrement();
    for (int k = 0; k < FRingSides && k < MaxPolarSteps; ++k) {
        TPoint p;
        AngleToPointDegrees(k * step, CircleWidth / 2.0, CircleHeight / 2.0, p.X, p.Y);
        if (FParentChart->View3D()) p = canvas.ProjectPoint(p.X, p.Y, BackDepth);
        polygon.push_back(p);
    }
    if (polygon.size() < 3) return;
    TRect bounds{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
    for (const TPoint& p : polygon) {
        bounds.Left = std::min(bounds.Left, p.X);
        bounds.Top = std::min(bounds.Top, p.Y);
        bounds.Right = std::max(bounds.Right, p.X);
        bounds.Bottom = std::max(bounds.Bottom, p.Y);
    }
    canvas.ClipToPolygon(polygon, int(polygon.size()) - 1, false);
    Gradient()->DrawInRect(canvas, bounds);
    canvas.RemoveClipping();
}

// --- The polar axes.

void TCustomPolarSeries::DrawPolarAxes() {
    RingCount = SpokeCount = 0;
    DrawSpokesAndLabels();
    DrawRings();
    if (FParentChart->AxisVisible()) DrawRadialScales();
}

void TCustomPolarSeries::DrawSpokesAndLabels() {
    TChartAxis* axis = ResolvedHorizAxis();
    if (!axis) return;
    const bool grid = axis->Grid()->Visible();
    if (!grid && !FCircleLabels) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    double step = AngleIncrement();
    if (step <= 0) step = 10;
    const TColor gridColor = axis->Grid()->Color() == clDefault ? 0x808080 : axis->Grid()->Color();
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    const int count = PolarStepCount(step);
    TWrittenTexts written;
    for (int i = 0; i < count; ++i) {
        const double angle = i * step;
        if (FCircleLabels) DrawAngleLabel(angle, i, written);
        if (grid) {
            canvas.UsePenWithColor(axis->Grid(), gridColor);
            int x = 0, y = 0;
            AngleToPointDegrees(angle, XRadius, YRadius, x, y);
            canvas.DrawLineAtZ(CircleXCenter, CircleYCenter, x, y, BackDepth);
            ++SpokeCount;
        }
    }
}

void TCustomPolarSeries::DrawRings() {
    TChartAxis* axis = ResolvedVertAxis();
    if (!axis || !axis->Grid()->Visible()) return;
    const double inc = axis->ComputeLabelIncrement();
    const double minimum = axis->Minimum(), maximum = axis->Maximum();
    if (!(inc > 0) || std::abs(maximum / inc) >= 2147483647.0 ||
        std::abs((maximum - minimum) / inc) >= MaxPolarSteps)
        return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(axis->Grid());
    canvas.Brush()->SetStyle(bsClear);
    double value = axis->RoundFirstLabel() ? std::trunc(maximum / inc) * inc : maximum;
    const double range = maximum - minimum;
    // A ring lies where the points of its value do: from the rim in on an inverted axis.
    const bool inverted = axis->Inverted();
    auto ring = [&](double v) {
        const double t = range == 0 ? 0 : (inverted ? maximum - v : v - minimum) / range;
        DrawRing(RoundToInt(XRadius * t), RoundToInt(YRadius * t), BackDepth);
        ++RingCount;
    };
    if (axis->LabelsOnAxis()) {
        while (value > maximum) value -= inc;
        for (; value >= minimum && RingCount < MaxPolarSteps; value -= inc) ring(value);
    } else {
        while (value >= maximum) value -= inc;
        for (; value > minimum && RingCount < MaxPolarSteps; value -= inc) ring(value);
    }
}

void TCustomPolarSeries::DrawRadialScales() {
    TChartAxis* vertical = ResolvedVertAxis();
    if (!vertical) return;
    const double minimum = vertical->Minimum(), maximum = vertical->Maximum();
    const double increment = vertical->Increment();
    // Each scale axis takes the radius axis' scale for this drawing only: its own stored
    // settings come back afterwards. Its title lies beyond its labels. Around the centre, where
    // the radii meet, only the first radius drawn writes labels: the others' would lie over
    // its labels and over each other's, so each leaves out those nearer the centre than a
    // label's width and its line and ticks.
    bool centreLabelled = false;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    auto drawAxis = [&](TChartAxis* axis, int labels, int position, int start, int end,
                        bool inverted, int centre) {
        if (!axis->Visible()) return;
        const bool wasInverted = axis->Inverted();
        const bool wasLogarithmic = axis->Logarithmic();
        axis->SetInvertedQuietly(inverted);
        if (wasLogarithmic != vertical->Logarithmic()) axis->SetLogarithmic(!wasLogarithmic);
        const int offset = axis->LineAndTicksSize();
        int clear = 0;
        if (centreLabelled) {
            canvas.UseFont(axis->LabelsFont());
            clear = offset + canvas.MeasureLineHeight() +
                    std::max(canvas.MeasureTextWidth(axis->FormatLabel(minimum)),
                             canvas.MeasureTextWidth(axis->FormatLabel(maximum)));
        }
        const TValueGuard<int> from(axis->LabelsLeftOutFrom, centreLabelled ? centre - clear : 1),
            to(axis->LabelsLeftOutTo, centreLabelled ? centre + clear : 0);
        axis->DrawScaleWithRangeAt(labels + offset, position, minimum, maximum, increment, start,
                                   end);
        centreLabelled = centreLabelled || axis->Labels();
        axis->SetInvertedQuietly(wasInverted);
        if (axis->Logarithmic() != wasLogarithmic) axis->SetLogarithmic(wasLogarithmic);
    };
    // Every radius reads from the centre out as the points are placed (RadiusToPoint): the
    // radius axis' direction, turned for the left and top radii, which run against their axes.
    const bool inverted = vertical->Inverted();
    drawAxis(FParentChart->RightAxis(), CircleXCenter, CircleXCenter, CircleYCenter - YRadius,
             CircleYCenter, inverted, CircleYCenter);
    if (FRingSides > 0) return;
    drawAxis(FParentChart->LeftAxis(), CircleXCenter, CircleXCenter, CircleYCenter,
             CircleYCenter + YRadius, !inverted, CircleYCenter);
    drawAxis(FParentChart->TopAxis(), CircleYCenter, CircleYCenter, CircleXCenter - XRadius,
             CircleXCenter, !inverted, CircleXCenter);
    drawAxis(FParentChart->BottomAxis(), CircleYCenter, CircleYCenter, CircleXCenter,
             CircleXCenter + XRadius, inverted, CircleXCenter);
}

// --- Angle labels.

std::string TCustomPolarSeries::AngleLabelText(int /*index*/, double angle) {
    return PolarAngleText(angle, FClockWiseLabels);
}

void TCustomPolarSeries::DrawAngleLabel(double angle, int index, TWrittenTexts& written) {
    if (angle >= 360) angle -= 360;
    std::string text = AngleLabelText(index, angle);
    if (OnGetCircleLabel) OnGetCircleLabel(*this, angle, index, text);
    if (text.empty()) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(FCircleLabelsFont.get());
    const int h = canvas.MeasureLineHeight();
    double xr = XRadius, yr = YRadius;
    // As a real number: the least margin a file holds has no negative integer.
    double margin = FLabelsMargin;
    if (FCircleLabelsInside) {
        xr -= canvas.MeasureTextWidth("   ");
        yr -= h;
        margin = -margin;
    }
    xr += RoundToInt(xr * margin / 100.0);
    yr += RoundToInt(yr * margin / 100.0);
    int x = 0, y = 0;
    AngleToPointDegrees(angle, xr, yr, x, y);
    const double g = AngleInOneTurn(angle + RotationAngle());
    if (!std::isfinite(g)) return;
    if (FCircleLabelsRotated) {
        const int s = (g <= 90 || g >= 270) ? -1 : 1;
        x += s * RoundToInt(std::sin(g * 0.017453292519943295) * h / 2);
        y += s * RoundToInt(std::cos(g * 0.017453292519943295) * h / 2);
        // Read from the outside in on the left half, so that no label stands on its head. A
        // label hangs from its point away from the rim: outwards outside, towards the centre
        // inside, where outwards it would cross the rim and leave the panel.
        const bool left = g > 90 && g < 270;
        const double turn = left ? g + 180 : g;
        canvas.SetTextAlignment(left != FCircleLabelsInside ? TA_RIGHT : TA_LEFT);
        // Along their spokes, neighbours stand side by side at a slant: they meet where their
        // turned boxes do.
        const TPoint p = canvas.ProjectPoint(x, y, BackDepth);
        if (!written.Take(canvas.RotatedTextBox(p.X, p.Y, text, turn))) return;
        canvas.DrawRotatedTextAtZ(x, y, BackDepth, text, turn);
        return;
    }
    if (g == 0 || g == 180)
        y -= h / 2;
    else if (g > 0 && g < 180)
        y -= h;
    unsigned align = TA_LEFT;
    if (g == 90 || g == 270)
        align = TA_CENTER;
    else if (g > 90 && g < 270)
        align = FCircleLabelsInside ? TA_LEFT : TA_RIGHT;
    else
        align = FCircleLabelsInside ? TA_RIGHT : TA_LEFT;
    const int half = canvas.MeasureTextWidth("0") / 2;
    if (g == 0) x += half;
    if (g == 180) x -= half;
    canvas.SetTextAlignment(align);
    // A label at every spoke: on a small circle, or with many spokes, they come together.
    if (!written.Take(canvas.TextBoxAtZ(x, y, BackDepth, text))) return;
    canvas.DrawTextAtZ(x, y, BackDepth, text);
}
