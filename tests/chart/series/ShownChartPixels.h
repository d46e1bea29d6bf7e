#pragma once
// The pixels of a chart shown in a window, as the click walks look at them.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "chart/engine/panel/Chart.h"

// What the chart's window shows after a repaint, one 32-bit pixel each.
inline QImage ShownChartPicture(TChart& chart) {
    chart.Repaint();
    return chart.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when every pixel around p (r each way) is of colour c.
inline bool IsUniformAround(const QImage& image, QPoint p, QRgb c, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!image.rect().contains(q) || image.pixel(q) != c) return false;
        }
    return true;
}
