// The playback buttons, raised and pressed, and the frame of the Orbit Data graph.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "window/pictures/Pictures.h"

namespace halvex::pictures {

namespace {

constexpr int ButtonW = 55, ButtonH = 33;
// Where the six buttons sit in the pressed strip, so that hiding one shows its pressed twin exactly behind it.
constexpr int StripLefts[] = {1, 59, 117, 176, 233, 291};
constexpr int StripTop = 3;

enum class Glyph { First, Reverse, Play, Stop, Forward, Last };

// A triangle pointing right (or left) with its base at x and its tip `w` away.
void Triangle(QPainterPath& path, double x, double w, double cy, double h, bool right) {
    const double tip = right ? x + w : x - w;
    path.moveTo(x, cy - h / 2);
    path.lineTo(tip, cy);
    path.lineTo(x, cy + h / 2);
    path.closeSubpath();
}

void DrawGlyph(QPainter& p, Glyph g, QPointF c, QColor colour) {
    const double h = 14, w = 10;
    QPainterPath path;
    switch (g) {
        case Glyph::First:
            path.addRect(QRectF(c.x() - 8, c.y() - h / 2, 3, h));
            Triangle(path, c.x() + 7, w + 1, c.y(), h, false);
            break;
        case Glyph::Reverse:
            Triangle(path, c.x() + w, w, c.y(), h, false);
            Triangle(path, c.x(), w, c.y(), h, false);
            break;
        case Glyph::Play: Triangle(path, c.x() - 5.5, 12, c.y(), 16, true); break;
        case Glyph::Stop: path.addRect(QRectF(c.x() - 6, c.y() - 6, 12, 12)); break;
        case Glyph::Forward:
            Triangle(path, c.x() - w, w, c.y(), h, true);
            Triangle(path, c.x(), w, c.y(), h, true);
            break;
        case Glyph::Last:
            Triangle(path, c.x() - 7, w + 1, c.y(), h, true);
            path.addRect(QRectF(c.x() + 5, c.y() - h / 2, 3, h));
            break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// One button at (x, y). Raised: light edges top and left, dark bottom and right; pressed: the reverse, with the
// glyph pushed one pixel down and right.
void DrawButton(QPainter& p, int x, int y, Glyph g, bool pressed) {
    const QRect r(x, y, ButtonW, ButtonH);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, pressed ? QColor(52, 52, 52) : QColor(64, 64, 64));
    const QColor outerLit(210, 210, 210), innerLit(128, 128, 128), outerDark(0, 0, 0), innerDark(32, 32, 32);
    auto edges = [&](QRect e, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight() - QPoint(1, 0));
        p.drawLine(e.topLeft(), e.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    };
    if (pressed) {
        edges(r, outerDark, outerLit);
        edges(r.adjusted(1, 1, -1, -1), innerDark, innerLit);
    } else {
        edges(r, outerLit, outerDark);
        edges(r.adjusted(1, 1, -1, -1), innerLit, innerDark);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(x + ButtonW / 2.0 + (pressed ? 1 : 0), y + ButtonH / 2.0 + (pressed ? 1 : 0));
    DrawGlyph(p, g, centre, pressed ? QColor(255, 200, 0) : QColor(255, 255, 0));
}

// The plot area lines up with the tick labels around the picture: five divisions each way, from x 0 to 500
// and from y 1 to 328.
void PaintGraphFrame(QPainter& p) {
    const int left = 0, right = 500, top = 1, bottom = 328;
    p.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), QColor(6, 10, 28));
    auto gridX = [&](int i) { return left + (right - left) * i / 5; };
    auto gridY = [&](int i) { return static_cast<int>(std::lround(bottom - (bottom - top) * i / 5.0)); };
    p.setPen(QColor(38, 48, 78));
    for (int i = 1; i < 5; ++i) {
        p.drawLine(gridX(i), top, gridX(i), bottom);
        p.drawLine(left, gridY(i), right, gridY(i));
    }
    p.setPen(QColor(200, 200, 200));
    p.drawRect(QRect(left, top, right - left, bottom - top));
    for (int i = 1; i < 5; ++i) {
        p.drawLine(gridX(i), bottom - 4, gridX(i), bottom);
        p.drawLine(left, gridY(i), left + 4, gridY(i));
    }
}

}  // namespace

void PaintControl(Pic pic, QImage& canvas) {
    QPainter p(&canvas);
    switch (pic) {
        case Pic::PlaybackFirst: DrawButton(p, 0, 0, Glyph::First, false); break;
        case Pic::PlaybackReverse: DrawButton(p, 0, 0, Glyph::Reverse, false); break;
        case Pic::PlaybackPlay: DrawButton(p, 0, 0, Glyph::Play, false); break;
        case Pic::PlaybackStop: DrawButton(p, 0, 0, Glyph::Stop, false); break;
        case Pic::PlaybackForward: DrawButton(p, 0, 0, Glyph::Forward, false); break;
        case Pic::PlaybackLast: DrawButton(p, 0, 0, Glyph::Last, false); break;
        case Pic::PlaybackPressed:
            for (int i = 0; i < 6; ++i) DrawButton(p, StripLefts[i], StripTop, static_cast<Glyph>(i), true);
            break;
        case Pic::GraphFrame: PaintGraphFrame(p); break;
        default: break;
    }
}

}  // namespace halvex::pictures
