// The graph backgrounds. The graph maps its X range onto the picture's full width and its Y range onto its full
// height, and a line at pixel coordinate v lights pixel floor(v); the grid sits on the same pixels, so that a
// value at a tick label's place is drawn on that tick's grid line.
#include "window/pictures/GraphBackgrounds.h"

#include <QPainter>
#include <algorithm>

#include "window/pictures/Pictures.h"

namespace halvex {

namespace {

const QColor Ground(6, 10, 28);
const QColor Grid(44, 58, 96);
const QColor Axis(200, 200, 200);
constexpr int TickLength = 4;

QSize Size() { return PictureSize(Pic::GraphFrame); }

}  // namespace

int GraphGridColumn(int k) {
    const int w = Size().width();
    return std::min(w * k / 5, w - 1);
}

int GraphGridRow(int k) {
    const int h = Size().height();
    return std::min(h * (5 - k) / 5, h - 1);
}

void PaintGraphBackground(QImage& image, bool centred) {
    const QSize size = Size();
    const int right = size.width() - 1, bottom = size.height() - 1;
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Ground);
    QPainter p(&image);
    p.setPen(Grid);
    for (int k = 0; k <= 5; ++k) {
        p.drawLine(GraphGridColumn(k), 0, GraphGridColumn(k), bottom);
        p.drawLine(0, GraphGridRow(k), right, GraphGridRow(k));
    }
    // The axes, with a tick mark where each grid line meets them.
    const int axisX = centred ? size.width() / 2 : 0;
    const int axisY = centred ? size.height() / 2 : bottom;
    p.setPen(Axis);
    p.drawLine(axisX, 0, axisX, bottom);
    p.drawLine(0, axisY, right, axisY);
    const int before = centred ? TickLength : 0;
    for (int k = 0; k <= 5; ++k) {
        const int x = GraphGridColumn(k), y = GraphGridRow(k);
        p.drawLine(x, axisY - TickLength, x, axisY + before);
        p.drawLine(axisX - before, y, axisX + TickLength, y);
    }
}

}  // namespace halvex
