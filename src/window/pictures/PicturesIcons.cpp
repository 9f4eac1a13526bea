// The legend strip's icons (Sun, playback, graph, scales, timing) and the panels' close box.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "window/pictures/Pictures.h"

namespace halvex::pictures {

namespace {

// Turns an angle in degrees, counted anticlockwise from the positive x axis, into a point at
// distance r from c; y is subtracted because screen y grows downward, so Polar((19, 17), 10, 90)
// gives (19, 7), straight above the centre.
QPointF Polar(QPointF c, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

void PaintSunIcon(QPainter& p) {
    const QPointF c(19, 17);
    p.setPen(QPen(QColor(255, 190, 0), 2, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees, all starting at radius 10.5 so they clear the disc; even
    // rays reach 15.5 and odd ones 13.5, so long and short rays alternate.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30.0;
        p.drawLine(Polar(c, 10.5, a), Polar(c, i % 2 ? 13.5 : 15.5, a));
    }
    // The focal point sits 2.5 pixels up and left of the centre, so the palest colour falls there
    // as a highlight.
    QRadialGradient disc(c, 8.5, QPointF(c.x() - 2.5, c.y() - 2.5));
    disc.setColorAt(0, QColor(255, 255, 210));
    disc.setColorAt(0.55, QColor(255, 225, 40));
    disc.setColorAt(1, QColor(240, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, 8.5, 8.5);
}

// A strip of film with a play triangle in its frame.
void PaintPlayIcon(QPainter& p) {
    // The film is drawn first and everything after it paints over it: holes, then the dark frame,
    // then the triangle.
    const QRectF film(2, 3, 36, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 155));
    p.drawRoundedRect(film, 3, 3);
    p.setBrush(Qt::black);
    for (int i = 0; i < 6; ++i) {
        // Six holes 5.5 apart from x 4.5; the last one spans 32 to 35, inside the film's right
        // edge at 38.
        const double x = 4.5 + i * 5.5;
        p.drawRect(QRectF(x, 4.5, 3, 3));
        p.drawRect(QRectF(x, 25.5, 3, 3));
    }
    p.setBrush(QColor(20, 30, 60));
    p.drawRect(QRectF(5, 9.5, 30, 14));
    QPainterPath play;
    play.moveTo(15, 10.5);
    play.lineTo(26.5, 16.5);
    play.lineTo(15, 22.5);
    play.closeSubpath();
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(play);
}

void PaintGraphIcon(QPainter& p) {
    p.setPen(QPen(QColor(60, 70, 90), 1));
    // Three faint grid lines each way, at x 14.5, 24 and 33.5 and at y 18.5, 12 and 5.5, drawn
    // first so the curve and axes lie over them.
    for (int i = 1; i <= 3; ++i) {
        p.drawLine(QPointF(5 + i * 9.5, 3), QPointF(5 + i * 9.5, 25));
        p.drawLine(QPointF(5, 25 - i * 6.5), QPointF(43, 25 - i * 6.5));
    }
    QPainterPath curve;
    // 39 points, one per pixel from x 5 to 43; the sine is damped by exp(-1.2 t), so its swing
    // about y 15 starts at 9 pixels and shrinks to under 3 at the right end.
    for (int i = 0; i <= 38; ++i) {
        const double x = 5 + i, t = i / 38.0;
        const double y = 15 - 9 * std::exp(-1.2 * t) * std::sin(t * 2.6 * std::numbers::pi);
        i ? curve.lineTo(x, y) : curve.moveTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 255, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
    // Axes with arrowheads.
    p.setPen(QPen(QColor(235, 235, 235), 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(4, 26), QPointF(42, 26));
    p.drawLine(QPointF(4, 26), QPointF(4, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(QPolygonF({QPointF(44.5, 26), QPointF(39.5, 23), QPointF(39.5, 29)}));
    p.drawPolygon(QPolygonF({QPointF(4, 1.5), QPointF(1, 6.5), QPointF(7, 6.5)}));
}

// A monitor showing an orbit, with a magnifier over its corner: the screen's scales. Drawn bold because it is
// shown at about a seventh of its size.
void PaintScalesIcon(QPainter& p) {
    const QRectF bezel(10, 28, 230, 172);
    QLinearGradient metal(bezel.topLeft(), bezel.bottomLeft());
    metal.setColorAt(0, QColor(225, 225, 230));
    metal.setColorAt(1, QColor(120, 120, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    // The neck and foot are drawn before the bezel so the bezel covers the top of the neck.
    p.drawPolygon(QPolygonF({QPointF(105, 196), QPointF(145, 196), QPointF(160, 240), QPointF(90, 240)}));
    p.drawRoundedRect(QRectF(55, 234, 140, 24), 10, 10);
    p.drawRoundedRect(bezel, 18, 18);
    // A 20-pixel inset leaves the screen at (30, 48) with a size of 190 by 132.
    const QRectF screen = bezel.adjusted(20, 20, -20, -20);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, QColor(20, 50, 130));
    glass.setColorAt(1, QColor(0, 10, 45));
    p.setBrush(glass);
    p.drawRect(screen);
    // The clip is saved and restored around the screen's contents, so the orbit, Earth and moon
    // stay within the glass while the magnifier drawn afterwards may cross the bezel.
    p.save();
    p.setClipRect(screen);
    const QPointF centre = screen.center();
    p.setPen(QPen(QColor(0, 255, 255), 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 72, 38);
    QRadialGradient earth(centre, 26, centre - QPointF(8, 8));
    earth.setColorAt(0, QColor(90, 170, 255));
    earth.setColorAt(1, QColor(10, 60, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(earth);
    p.drawEllipse(centre, 26, 26);
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(centre + QPointF(-8, -6), 11, 9);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(centre + QPointF(66, -16), 12, 12);
    p.restore();
    // The magnifier.
    const QPointF lens(200, 196);
    // The handle is drawn before the lens, so the lens rim covers the handle's inner end.
    p.setPen(QPen(QColor(255, 200, 0), 34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(48, 48), QPointF(268, 270));
    p.setPen(QPen(QColor(255, 230, 60), 18));
    p.setBrush(QColor(160, 220, 255, 110));
    p.drawEllipse(lens, 56, 56);
    p.setPen(QPen(QColor(255, 255, 255, 200), 8, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree: this glint starts at 100 degrees and spans 60,
    // on the upper left of the lens.
    p.drawArc(QRectF(lens - QPointF(36, 36), QSizeF(72, 72)), 100 * 16, 60 * 16);
}

// A clock at ten past ten; outside the rim the picture is transparent.
void PaintTimingIcon(QPainter& p) {
    const QPointF c(40.5, 41);
    const double r = 39;
    QLinearGradient rim(QPointF(0, 0), QPointF(81, 82));
    rim.setColorAt(0, QColor(255, 225, 110));
    rim.setColorAt(1, QColor(150, 95, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    // The face is 6 pixels smaller than the rim, so a 6-pixel band of the rim's gradient shows
    // around it.
    QRadialGradient face(c, r - 6, c - QPointF(10, 10));
    face.setColorAt(0, QColor(255, 255, 250));
    face.setColorAt(1, QColor(215, 215, 205));
    p.setBrush(face);
    p.drawEllipse(c, r - 6, r - 6);
    for (int i = 0; i < 12; ++i) {
        // Ticks at 12, 3, 6 and 9 are thicker and start at radius 22 instead of 26; every tick
        // ends at 31, inside the face's radius of 33.
        const bool quarter = i % 3 == 0;
        p.setPen(QPen(QColor(30, 30, 40), quarter ? 4.5 : 2.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(Polar(c, quarter ? 22 : 26, i * 30), Polar(c, 31, i * 30));
    }
    p.setPen(QPen(QColor(20, 20, 30), 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, Polar(c, 16, 150));  // hour hand at ten
    p.setPen(QPen(QColor(20, 20, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, Polar(c, 25, 30));  // minute hand at two
    p.setPen(QPen(QColor(220, 30, 20), 2, Qt::SolidLine, Qt::RoundCap));
    // The red hand runs straight through the centre: a short tail of 8 at 230 degrees and a point
    // of 28 at 50 degrees.
    p.drawLine(Polar(c, 8, 90 + 180 - 40), Polar(c, 28, 90 - 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 20));
    p.drawEllipse(c, 3.5, 3.5);
}

// A raised grey box with a bold cross, readable at a sixth of its size.
void PaintCloseBox(QPainter& p) {
    const QRectF box(4, 4, 119, 119);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(box);
    p.setBrush(QColor(70, 70, 70));
    // This dark five-sided shadow fills the bottom and right of the box and runs into the corners
    // at a 10-pixel inset; the lighter face drawn next covers its middle, leaving only the lower
    // and right bevel.
    p.drawPolygon(QPolygonF({box.topRight(), box.bottomRight(), box.bottomLeft(), box.bottomLeft() + QPointF(10, -10),
                             box.topRight() + QPointF(-10, 10)}));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(box.adjusted(10, 10, -10, -10));
    p.setPen(QPen(QColor(0, 0, 0), 20, Qt::SolidLine, Qt::FlatCap));
    // Both strokes cross at (63.5, 63.5), the centre of the box, which spans 4 to 123 each way.
    p.drawLine(QPointF(34, 34), QPointF(93, 93));
    p.drawLine(QPointF(93, 34), QPointF(34, 93));
}

}  // namespace

void PaintIcon(Pic pic, QImage& canvas) {
    QPainter p(&canvas);
    // Antialiasing is switched on once here for every icon; any other picture falls through and
    // leaves the canvas untouched.
    p.setRenderHint(QPainter::Antialiasing);
    switch (pic) {
        case Pic::SunIcon: PaintSunIcon(p); break;
        case Pic::PlayIcon: PaintPlayIcon(p); break;
        case Pic::GraphIcon: PaintGraphIcon(p); break;
        case Pic::ScalesIcon: PaintScalesIcon(p); break;
        case Pic::TimingIcon: PaintTimingIcon(p); break;
        case Pic::CloseBox: PaintCloseBox(p); break;
        default: break;
    }
}

}  // namespace halvex::pictures
