/*
 * Sets each wall's starting colour, visibility and shadow, streams the walls' settings, and
 * answers what the chart asks of its walls: its background colour, the thickness behind an axis, a
 * wall's vertical and depth range, and whether a side wall faces the viewer. A wall's setters go
 * through the chart's SetBooleanValue and SetIntegerValue when it has a chart, and store the value
 * directly when it has none. TChartWalls owns its four walls, makes each with the chart as its
 * panel, and copies them one by one in Assign.
 */
#include "chart/engine/panel/ChartWalls.h"

#include <span>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/rtl/RtlMath.h"

namespace {
// The walls' starting colours; SetWallColor also keeps each one as the default that IsColorStored
// compares against.
constexpr TColor WallSilver = 0xC0C0C0;
constexpr TColor WallShadowGrey = 0x808080;
constexpr TColor LeftWallColor = 0x80FFFF;

// Percent of a span, halves to even.
int PercentOf(int percent, int span) { return int(Round(percent * span * 0.01L)); }
}  // namespace

// --- One wall.

TCustomChartWall::TCustomChartWall(TCustomTeePanel* panel)
    : TTeeCustomShape(panel), FDefaultColor(clDefault) {
    // Each kind of wall calls SetWallColor again with its own colour, which replaces this default.
    SetWallColor(clDefault);
}

void TCustomChartWall::SetWallColor(TColor value) {
    // Keeping the default equal to the colour makes IsColorStored false right after construction,
    // so only a colour changed later is streamed.
    FDefaultColor = value;
    TCustomTeePanel* panel = ParentChart();
    SetParentChart(nullptr);  // a plain store while the wall is being made
    SetColor(value);
    SetParentChart(panel);
}

// With a chart, its SetBooleanValue does the store; without one (as while the wall is being made)
// it is a plain assignment. SetInt follows the same rule.
void TCustomChartWall::SetBool(bool& field, bool value) {
    if (TCustomTeePanel* panel = ParentChart())
        panel->SetBooleanValue(field, value);
    else
        field = value;
}

void TCustomChartWall::SetInt(int& field, int value) {
    if (TCustomTeePanel* panel = ParentChart())
        panel->SetIntegerValue(field, value);
    else
        field = value;
}

bool TCustomChartWall::DarkSides() const {
    return FDark3D && Brush()->Style() != bsClear && !Brush()->ImageIfAny();
}

bool TCustomChartWall::DrawnAfterSeries() const {
    const auto* chart = dynamic_cast<const TCustomAxisPanel*>(ParentChart());
    // A panel that is not an axis panel, or no panel at all, gives a null cast and so false.
    return chart && chart->View3DWalls() && Visible() && !FAutoHide;
}

void TCustomChartWall::Assign(const TPersistent* source) {
    // A source that is not a wall only reaches the shape's Assign; the wall's own fields are
    // copied before the shape's settings.
    if (auto* other = dynamic_cast<const TCustomChartWall*>(source)) {
        FAutoHide = other->FAutoHide;
        FDark3D = other->FDark3D;
        FEndPosition = other->FEndPosition;
        FSize = other->FSize;
        FStartPosition = other->FStartPosition;
    }
    TTeeCustomShape::Assign(source);
}

void TChartWall::Publish(TPublisher<TChartWall>& p) {
    using W = TChartWall;
    p.Boolean("AutoHide", &W::AutoHide, &W::SetAutoHide).Default(false);
    p.Object("Brush", &W::Brush, &W::SetBrush);
    // Color is streamed only when it differs from the wall's own default colour.
    p.Color("Color", &W::Color, &W::SetColor).Stored(&W::IsColorStored).OwnerDefault();
    p.Boolean("Dark3D", &W::Dark3D, &W::SetDark3D).Default(true);
    p.Integer("EndPosition", &W::EndPosition, &W::SetEndPosition).Default(100);
    // The gradient is streamed only once one has been created.
    p.Object("Gradient", &W::Gradient, &W::SetGradient).Stored([](const W& w) {
        return w.GradientIfAny() != nullptr;
    });
    p.Object("Pen", &W::Pen, &W::SetPen);
    p.Integer("Size", &W::Size, &W::SetSize).Default(0);
    p.Integer("StartPosition", &W::StartPosition, &W::SetStartPosition).Default(0);
    p.Integer("Transparency", &W::Transparency, &W::SetTransparency).Default(0);
    p.Boolean("Transparent", &W::Transparent, &W::SetTransparent)
        .Stored([](const W& w) { return w.IsTransparentStored(); })
        .OwnerDefault();
    p.Boolean("Visible", &W::Visible, &W::SetVisible).Default(true);
}

TChartBackWall::TChartBackWall(TCustomTeePanel* panel) : TChartWall(panel) {
    SetWallColor(WallSilver);
    SetDefaultTransparent(true);
}

void TChartBackWall::InitShadow(TTeeShadow& shadow) const {
    shadow.SetDefaults(WallShadowGrey, 3);
    shadow.SetDefaultVisible(false);
}

void TChartBackWall::Publish(TPublisher<TChartBackWall>& p) {
    PublishPicture(p);
    p.Object("Shadow", &TChartBackWall::Shadow, &TChartBackWall::SetShadow);
}

TChartLeftWall::TChartLeftWall(TCustomTeePanel* panel) : TChartWall(panel) {
    SetWallColor(LeftWallColor);
}

TChartBottomWall::TChartBottomWall(TCustomTeePanel* panel) : TChartWall(panel) {
    SetWallColor(clWhite);
}

TChartRightWall::TChartRightWall(TCustomTeePanel* panel) : TChartWall(panel) {
    SetWallColor(WallSilver);
    TCustomTeePanel* owner = ParentChart();
    // The chart is detached so that hiding the wall is a plain store, as in SetWallColor.
    SetParentChart(nullptr);
    SetVisible(false);
    SetParentChart(owner);
}

void TChartLeftWall::Publish(TPublisher<TChartLeftWall>& p) { PublishPicture(p); }
void TChartBottomWall::Publish(TPublisher<TChartBottomWall>& p) { PublishPicture(p); }

void TChartRightWall::Publish(TPublisher<TChartRightWall>& p) {
    PublishPicture(p);
    using W = TChartRightWall;
    // Visible is published again with the default false, which matches the hidden right wall.
    p.Boolean("Visible", &W::Visible, &W::SetVisible).Default(false);
}

// --- The four walls.

TChartWalls::TChartWalls(TCustomAxisPanel* chart)
    : FChart(chart),
      FBack(std::make_unique<TChartBackWall>(chart)),
      FLeft(std::make_unique<TChartLeftWall>(chart)),
      FBottom(std::make_unique<TChartBottomWall>(chart)),
      FRight(std::make_unique<TChartRightWall>(chart)) {}

TChartWalls::~TChartWalls() = default;

// Without a chart, View3D is false and SetView3D does nothing.
bool TChartWalls::View3D() const { return FChart && FChart->View3DWalls(); }
void TChartWalls::SetView3D(bool value) {
    if (FChart) FChart->SetView3DWalls(value);
}

void TChartWalls::SetSize(int value) {
    FLeft->SetSize(value);
    FRight->SetSize(value);
    FBack->SetSize(value);
    FBottom->SetSize(value);
}

TColor TChartWalls::BackColor(TColor chartColor) const {
    return FBack->Transparent() ? chartColor : FBack->Color();
}

int TChartWalls::SizeOfAxis(const TChartAxis* axis) const {
    // Outside a 3-D view with walls every axis gets 0.
    if (!FChart || !FChart->View3D() || !FChart->View3DWalls()) return 0;
    const TCustomChartWall* wall = FBack.get();
    // The top axis, a null axis and any other axis fall through to the back wall's Size.
    if (axis == FChart->LeftAxis())
        wall = FLeft.get();
    else if (axis == FChart->BottomAxis())
        wall = FBottom.get();
    else if (axis == FChart->RightAxis())
        wall = FRight.get();
    return wall->Visible() ? wall->Size() : 0;
}

void TChartWalls::VerticalExtent(const TCustomChartWall& wall, int& top, int& bottom) const {
    const TRect& chart = FChart->ChartRect();
    // The end cut is taken from a span that includes the bottom wall's thickness, while the start
    // cut uses only the chart's height. Example: Top 0, Bottom 200, bottom wall 10 and EndPosition
    // 90 give bottom = 210 - PercentOf(10, 210) = 189; StartPosition 25 gives top = 50.
    bottom = chart.Bottom + SizeOfAxis(FChart->BottomAxis());
    if (wall.EndPosition() != 100)
        bottom -= PercentOf(100 - wall.EndPosition(), bottom - chart.Top);
    top = chart.Top;
    if (wall.StartPosition() != 0) top += PercentOf(wall.StartPosition(), chart.Bottom - chart.Top);
}

void TChartWalls::DepthExtent(int& z0, int& z1) const {
    const int depth = FChart->Width3D();
    // Example: Width3D 100, StartPosition 10 and EndPosition 80 give z0 = 10 and z1 = 100 - 20 =
    // 80.
    z0 = PercentOf(FBottom->StartPosition(), depth);
    z1 = depth - PercentOf(100 - FBottom->EndPosition(), depth);
}

bool TChartWalls::SideWallCulled(int x) const {
    TCanvas3D& canvas = *FChart->Canvas3D();
    // A surface that turns the scene itself shows no side from the front.
    if (canvas.SupportsFreeRotation()) return true;
    const TRect& chart = FChart->ChartRect();
    const int bottom = chart.Bottom + SizeOfAxis(FChart->BottomAxis());
    // Top front, bottom front and bottom back on the plane at x, with the back wall's thickness
    // added to the depth; the triangle's winding on screen tells which side of the plane faces the
    // viewer.
    const TPoint points[3] = {canvas.ProjectPoint(x, chart.Top, 0),
                              canvas.ProjectPoint(x, bottom, 0),
                              canvas.ProjectPoint(x, bottom, FBack->Size() + FChart->Width3D())};
    return IsCulledTriangle(std::span<const TPoint>(points, 3));
}

bool TChartWalls::RightWallFacesViewer() const {
    // The same plane seen at the left edge faces the opposite way, so the left wall faces the
    // viewer when its triangle is culled. Under free rotation the left wall therefore counts as
    // facing the viewer and the right wall does not.
    return !SideWallCulled(FChart->ChartRect().Right);
}

bool TChartWalls::LeftWallFacesViewer() const { return SideWallCulled(FChart->ChartRect().Left); }

bool TChartWalls::RedrawsAxisAfterSeries(const TChartAxis* axis) const {
    // A hidden axis is never redrawn, and only the right and left axes can be.
    if (!FChart->IsAxisShown(axis)) return false;
    if (axis == FChart->RightAxis()) return RightWallFacesViewer();
    return axis == FChart->LeftAxis() && LeftWallFacesViewer();
}

bool TChartWalls::ChartNeedsAxes() const {
    // No series, or only inactive ones, gives true; active series that all lack axes give false.
    // The first active series that uses axes ends the loop.
    bool anyActive = false;
    for (const TChartSeries* s : FChart->SeriesList())
        if (s->Active()) {
            if (s->UsesAxes()) return true;
            anyActive = true;
        }
    return !anyActive;
}

void TChartWalls::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TChartWalls*>(source);
    // A source that is not a TChartWalls is handed to TPersistent::Assign.
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    FBack->Assign(other->FBack.get());
    FBottom->Assign(other->FBottom.get());
    FLeft->Assign(other->FLeft.get());
    FRight->Assign(other->FRight.get());
}
