/*
 * Implements the axis title's settings, hit test and copying. Each setter returns early on an
 * unchanged value and otherwise repaints, and the angle is reduced modulo 360 before that
 * comparison. The published list stores Angle only when it differs from the default angle the axis
 * gave the title.
 */
#include "chart/engine/axes/AxisTitle.h"

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "platform/classes/Publisher.h"

TChartAxisTitle::TChartAxisTitle(TCustomTeePanel* chart) : TTeeShape(chart) {
    SetDefaultTransparent(true);
}

void TChartAxisTitle::SetCaption(const std::string& value) {
    if (value == FCaption) return;
    FCaption = value;
    Repaint();
}

void TChartAxisTitle::SetAngle(int value) {
    // C++ keeps the sign here: 370 becomes 10 and -30 stays -30. So SetAngle(360) on a title at 0
    // changes nothing.
    value %= 360;
    if (value == FAngle) return;
    FAngle = value;
    Repaint();
}

bool TChartAxisTitle::ContainsPoint(int x, int y) const {
    if (!Visible() || FCaption.empty()) return false;
    const TRect& r = ShapeBounds();
    // An upright title tests its box with the edges included. A turned one tests the box's corners
    // turned by the angle.
    if (FAngle == 0) return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
    const auto corners = RectCornersRotated(r, FAngle);
    return PointInPolygon(TPoint{x, y}, corners, 3);
}

void TChartAxisTitle::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TChartAxisTitle*>(source)) {
        FAngle = other->FAngle;
        FCaption = other->FCaption;
    }
    TTeeShape::Assign(source);
}

void TChartAxisTitle::Publish(TPublisher<TChartAxisTitle>& p) {
    using T = TChartAxisTitle;
    p.String("Caption", &T::Caption, &T::SetCaption).Default(std::string());
    p.Integer("Angle", &T::Angle, &T::SetAngle)
        .Stored([](const T& t) { return t.FAngle != t.FDefaultAngle; })
        .OwnerDefault();
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
}
