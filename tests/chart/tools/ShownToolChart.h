#pragma once
// A chart shown in an active window, for the tests that reach the tools' handles with real mouse
// events: seen flat, in 3-D or turned, with the pixels a tool draws found by drawing it in two
// colours, and the hover, click and drag of the user.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

// How the chart is seen: flat, in 3-D straight on, or in 3-D turned with perspective.
enum class TShownView { Flat, Straight3D, Turned3D };

inline const char* ShownViewName(TShownView view) {
    switch (view) {
        case TShownView::Flat:
            return "2-D";
        case TShownView::Straight3D:
            return "3-D";
        case TShownView::Turned3D:
            return "turned 3-D";
    }
    return "";
}

struct TShownToolChart {
    TForm Form{nullptr};
    TChart* Chart;
    TPointSeries* Series;

    // Bottom and left axes 0 .. 100, a point series across them, no legend.
    TShownToolChart() {
        Form.SetBounds(100, 50, 420, 320);
        Chart = new TChart(&Form);
        Chart->SetParent(&Form);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->Legend()->SetVisible(false);
        Series = new TPointSeries(&Form);
        Chart->AddSeries(Series);
        Series->AddXYPoint(10, 10);
        Series->AddXYPoint(90, 90);
        Chart->BottomAxis()->SetLimits(0, 100);
        Chart->LeftAxis()->SetLimits(0, 100);
        SetView(TShownView::Flat);
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()->windowHandle()));
        TUserInput::Activate(&Form);
        // The pointer comes into the window at its corner first: its entering is settled before
        // the first hover is read.
        TUserInput().Move(Chart, QPoint(1, 1));
    }

    void SetView(TShownView view) {
        Chart->SetView3D(view != TShownView::Flat);
        TView3DOptions& options = *Chart->View3DOptions();
        options.SetOrthogonal(view != TShownView::Turned3D);
        options.SetRotation(view == TShownView::Turned3D ? 330 : 345);
        options.SetElevation(view == TShownView::Turned3D ? 340 : 345);
    }

    QImage Picture() { return ShownChartPicture(*Chart); }

    // Where the series' point i shows on the screen, at the series' front in 3-D (as last drawn).
    QPoint PointOnScreen(int i) const {
        const int px = Series->PointXPixel(i), py = Series->PointYPixel(i);
        if (!Chart->View3D()) return QPoint(px, py);
        const TPoint p = Chart->Canvas3D()->ProjectPoint(px, py, Series->FrontDepth);
        return QPoint(p.X, p.Y);
    }

    // The pixels a part draws: those that change with its colour (paint gives it one colour,
    // then another). Its colour is left at the second.
    std::vector<QPoint> DrawnPixels(const std::function<void(TColor)>& paint) {
        paint(TColor(0x2040E0));
        const QImage one = Picture();
        paint(TColor(0x20E040));
        const QImage other = Picture();
        std::vector<QPoint> drawn;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                if (one.pixel(x, y) != other.pixel(x, y)) drawn.emplace_back(x, y);
        return drawn;
    }

    // The pointer moved over p, no button held: the cursor the chart shows there.
    TCursor Hover(QPoint p) {
        Chart->SetCursor(crDefault);
        TUserInput().Move(Chart, p);
        return Chart->Cursor();
    }
    void Click(QPoint p) { TUserInput().Click(Chart, p); }
    // Pressed at from, moved there in steps of at most 4 pixels, released.
    void Drag(QPoint from, QPoint to) {
        TUserInput input;
        input.Move(Chart, from);
        input.Press(Chart, from);
        const QPoint d = to - from;
        const int steps = std::max(1, (std::max(std::abs(d.x()), std::abs(d.y())) + 3) / 4);
        for (int i = 1; i <= steps; ++i) input.Move(Chart, from + d * i / steps);
        input.Release(Chart, to);
    }
};

// Every n-th of the points, at most `most` of them, spread over the list.
inline std::vector<QPoint> SpreadOver(const std::vector<QPoint>& points, size_t most) {
    std::vector<QPoint> taken;
    const size_t step = std::max<size_t>(1, points.size() / std::max<size_t>(1, most));
    for (size_t i = step / 2; i < points.size() && taken.size() < most; i += step)
        taken.push_back(points[i]);
    return taken;
}

// True when one of the points lies within r of p, each way.
inline bool Near(const std::vector<QPoint>& points, QPoint p, int r) {
    return std::any_of(points.begin(), points.end(), [&](QPoint q) {
        return std::abs(q.x() - p.x()) <= r && std::abs(q.y() - p.y()) <= r;
    });
}
