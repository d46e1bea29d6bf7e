#pragma once
// Texts written in pure red or blue told apart from everything else on a chart's picture.
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <vector>

// Where the picture is mostly red (or blue): the glyphs of texts written in that colour, over the
// other channels by a wide margin, so that smoothed edges and greys count for nothing.
inline std::vector<QPoint> RedOrBluePixels(const QImage& image, bool red) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int own = red ? qRed(p) : qBlue(p);
            if (own - std::max(qGreen(p), red ? qBlue(p) : qRed(p)) > 120) found.emplace_back(x, y);
        }
    return found;
}
