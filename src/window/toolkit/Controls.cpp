// Control and container models, light controls (images, shapes, lines), timers and file lists.
#include "window/toolkit/Controls.h"

#include <QDir>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "window/toolkit/Surface.h"

namespace tk {

namespace {

// Rejects NaN and infinities with a Failure naming the value.
void RequireFinite(float v, const char* what) {
    if (!std::isfinite(v)) throw Failure(std::string("invalid ") + what);
}

// Zero passes, so an empty size is valid; only negative or non-finite sizes throw.
void RequireSize(float v, const char* what) {
    RequireFinite(v, what);
    if (v < 0) throw Failure(std::string("negative ") + what);
}

}  // namespace

// ---- Control ----

Control::Control(Container* parent, std::string name) : parent_(parent), name_(std::move(name)) {
    // Children are kept in creation order; ZOrder moves a control to the back of this list, the
    // same end that raising a widget goes with.
    if (parent_) parent_->children_.push_back(this);
}

// Removing itself from the parent's list is what lets the Container destructor's loop end: that
// loop deletes the last child until the list is empty, and each deletion shrinks the list through
// this erase.
Control::~Control() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// The other values are the control's own, valid already: Move checks only the new one in effect.
void Control::setLeft(float v) { Move(v, top_, width_, height_); }
void Control::setTop(float v) { Move(left_, v, width_, height_); }
void Control::setWidth(float v) { Move(left_, top_, v, height_); }
void Control::setHeight(float v) { Move(left_, top_, width_, v); }

// All four values are checked before any is stored, so a throw leaves the old geometry whole.
void Control::Move(float l, float t, float w, float h) {
    RequireFinite(l, "Left");
    RequireFinite(t, "Top");
    RequireSize(w, "Width");
    RequireSize(h, "Height");
    const float ol = left_, ot = top_, ow = width_, oh = height_;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    // Only a real change notifies; the comparison is exact, so setting the same values again
    // repaints nothing.
    if (ol != l || ot != t || ow != w || oh != h) geometryChanged(ol, ot, ow, oh);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    visibilityChanged();
}

// A control without a widget only records the flag.
void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (QWidget* w = widget()) w->setEnabled(v);
}

// A control with a widget is raised by Qt; a control painted by its parent's surface is moved to
// the back of the list instead and its area repainted so the new order shows. Without a parent
// only the widget is raised.
void Control::ZOrder() {
    if (QWidget* w = widget()) {
        w->raise();
    }
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        v.push_back(this);
        if (!widget()) requestRepaint(left_, top_, width_, height_);
    }
}

// These style setters repaint even when the new value equals the old one.
void Control::setForeColor(QColor c) {
    fore_ = c;
    styleChanged();
}
void Control::setBackColor(QColor c) {
    back_ = c;
    styleChanged();
}
void Control::setTransparent(bool t) {
    transparent_ = t;
    styleChanged();
}
void Control::setFont(const Font& f) {
    font_ = f;
    styleChanged();
}

// Half-open: the left and top edges hit, the right and bottom edges do not, so a control of zero
// width or height is never hit.
bool Control::hitTest(float x, float y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

// A control with a widget is repositioned by Qt; a painted one needs both its old and its new area
// repainted.
void Control::geometryChanged(float ol, float ot, float ow, float oh) {
    if (widget()) {
        placeWidget();
        return;
    }
    requestMoveRepaint(QRectF(ol, ot, ow, oh), QRectF(left_, top_, width_, height_));
}

void Control::visibilityChanged() {
    QWidget* w = widget();
    if (!w) {
        requestRepaint(left_, top_, width_, height_);
        return;
    }
    // A surface hidden while pressed keeps its widget (painting nothing) so that the release still arrives.
    if (auto* s = dynamic_cast<Surface*>(w)) {
        if (!visible_ && s->isPressed()) {
            s->setGhost(true);
            return;
        }
        // Shown again while still a ghost: the widget was never hidden, so clearing the ghost flag
        // is enough.
        if (visible_ && s->ghost()) {
            s->setGhost(false);
            return;
        }
    }
    w->setVisible(visible_);
}

namespace {
// Rounds twips to the nearest pixel; the clamp to plus or minus eight million keeps the cast to
// int in range whatever the size in twips.
int ToPixels(float twips) {
    const double px = std::round(static_cast<double>(twips) / TwipsPerPixel);
    return static_cast<int>(std::clamp(px, -8000000.0, 8000000.0));
}
}  // namespace

void Control::placeWidget() const {
    QWidget* w = widget();
    if (!w) return;
    // Each edge is rounded on its own and the size taken as the difference, so two controls that
    // share an edge in twips meet in pixels with no gap or overlap.
    const int l = ToPixels(left_), t = ToPixels(top_);
    const int r = ToPixels(left_ + width_), b = ToPixels(top_ + height_);
    w->setGeometry(l, t, std::max(0, r - l), std::max(0, b - t));
}

void Control::styleChanged() { requestRepaint(left_, top_, width_, height_); }

namespace {

// The pixels of a twips area, with a margin for smoothing and pens, within the surface.
QRect RepaintArea(const Surface& s, const QRectF& twips) {
    // A 3-pixel margin on every side, then clipped to the surface; toAlignedRect rounds outward so
    // partly covered pixels are included.
    const QRectF r = Surface::toPx(twips.left(), twips.top(), twips.width(), twips.height()).adjusted(-3, -3, 3, 3);
    return r.intersected(QRectF(s.rect())).toAlignedRect();
}

double Area(const QRect& r) { return r.isEmpty() ? 0.0 : double(r.width()) * double(r.height()); }

}  // namespace

// Nothing is requested without a parent, without a surface, or while the surface is hidden.
void Control::requestRepaint(float l, float t, float w, float h) {
    if (!parent_ || !parent_->surface() || !parent_->surface()->isVisible()) return;
    Surface* s = parent_->surface();
    const QRect r = RepaintArea(*s, QRectF(l, t, w, h));
    if (!r.isEmpty()) s->requestArea(r);
}

void Control::requestMoveRepaint(const QRectF& was, const QRectF& now) {
    if (!parent_ || !parent_->surface() || !parent_->surface()->isVisible()) return;
    Surface* s = parent_->surface();
    const QRect a = RepaintArea(*s, was), b = RepaintArea(*s, now);
    const QRect both = a | b;
    // One rectangle if the union costs no more than the two parts. A 10-by-10-pixel control moved
    // 5 pixels right gives two 16-by-16 areas with the margin, 512 pixels together, and a 21-by-16
    // union of 336, so one request; after a long jump the union would far exceed both, so each
    // area is requested alone.
    if (Area(both) <= Area(a) + Area(b)) {
        if (!both.isEmpty()) s->requestArea(both);
        return;
    }
    if (!a.isEmpty()) s->requestArea(a);
    if (!b.isEmpty()) s->requestArea(b);
}

// ---- Container ----

Container::~Container() {
    // Children first: their widgets live inside ours.
    while (!children_.empty()) delete children_.back();
}

// False when there is no surface, and setAutoRedraw is then ignored.
bool Container::AutoRedraw() const { return surface_ && surface_->autoRedraw; }

void Container::setAutoRedraw(bool on) {
    if (surface_) surface_->autoRedraw = on;
}

void Container::Cls() {
    if (surface_) surface_->clearDrawing();
}

// Without a surface this returns before the index is checked, so a bad palette index only throws
// when there is a surface.
void Container::PSet(float x, float y, int paletteColour) {
    if (!surface_) return;
    PSet(x, y, PaletteColour(paletteColour));
}

void Container::DrawLine(float x1, float y1, float x2, float y2, QColor c) {
    if (!surface_) return;
    surface_->ensureBacking();
    // Twips are divided into fractional pixels with no rounding, unlike PSet, which floors.
    surface_->drawLine(QPointF(x1 / TwipsPerPixel, y1 / TwipsPerPixel), QPointF(x2 / TwipsPerPixel, y2 / TwipsPerPixel),
                       c);
}

void Container::PSet(float x, float y, QColor c) {
    if (!surface_) return;
    if (!std::isfinite(x) || !std::isfinite(y)) throw Failure("invalid point");
    surface_->ensureBacking();
    // Flooring puts every twip inside a pixel onto that pixel, and makes any point left of or
    // above the image negative; points off the image are dropped without an error.
    const double px = std::floor(x / TwipsPerPixel), py = std::floor(y / TwipsPerPixel);
    const QImage& img = surface_->backing;
    if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) return;
    surface_->drawDot(static_cast<int>(px), static_cast<int>(py), c);
}

void Container::DrawLines(const QLineF* lines, int count, QColor c) {
    if (!surface_ || count <= 0) return;
    surface_->ensureBacking();
    QImage& img = surface_->backing;
    // Pixels are written straight into the buffer, so any format other than premultiplied ARGB32
    // draws nothing at all.
    if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied) return;
    // Thousands of short lines per call: a painter spends a thousand instructions setting up each one, so
    // the pixels are set here, from the pixel of one end to the pixel of the other (Bresenham).
    const QRgb colour = qPremultiply(c.rgba());
    const int w = img.width(), h = img.height();
    // The row stride in pixels: each ARGB32 pixel takes 4 bytes.
    const auto stride = static_cast<std::ptrdiff_t>(img.bytesPerLine() / 4);
    QRgb* const bits = reinterpret_cast<QRgb*>(img.bits());
    // Bounding the ends keeps their casts to int in range and limits a line to about 65,535 steps
    // along each axis.
    constexpr double Far = 32767;                    // pixels: ends farther away than this are refused
    // The box starts inverted (left past right), so it stays empty unless some pixel lands on the
    // image.
    int left = w, top = h, right = -1, bottom = -1;  // what was drawn
    for (int i = 0; i < count; ++i) {
        const QLineF& l = lines[i];
        const double ends[4] = {std::floor(l.x1() / TwipsPerPixel), std::floor(l.y1() / TwipsPerPixel),
                                std::floor(l.x2() / TwipsPerPixel), std::floor(l.y2() / TwipsPerPixel)};
        if (!std::all_of(ends, ends + 4, [](double v) { return std::fabs(v) <= Far; })) continue;
        int x = static_cast<int>(ends[0]), y = static_cast<int>(ends[1]);
        const int x2 = static_cast<int>(ends[2]), y2 = static_cast<int>(ends[3]);
        // dy is kept negative and err starts at dx + dy. For (0, 0) to (3, 1): dx 3, dy -1, err 2,
        // and the loop sets (0, 0), (1, 0), (2, 1), (3, 1).
        const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
        const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            // Off-image pixels are skipped but the walk goes on, so a line crossing the image is
            // clipped pixel by pixel.
            if (x >= 0 && y >= 0 && x < w && y < h) {
                bits[y * stride + x] = colour;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            // The end test comes after plotting, so both ends are drawn and a line whose ends
            // share a pixel sets that one pixel.
            if (x == x2 && y == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    // Reports one rectangle bounding every pixel set in this call, corners inclusive.
    if (right >= left) surface_->noteDrawn(QRect(QPoint(left, top), QPoint(right, bottom)));
}

QImage Container::backing() const { return surface_ ? surface_->backing : QImage(); }

QColor PaletteColour(int index) {
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    // Indexes 0 to 15 only; anything else throws.
    if (index < 0 || index > 15) throw Failure("invalid palette colour");
    return palette[index];
}

// ---- Image ----

Image::Image(Container* parent, std::string name) : Control(parent, std::move(name)) {}

// A direct image replaces any pending source; the control takes the image's size unless
// stretching, then repaints.
void Image::setPicture(const QImage& img) {
    picture_ = img;
    source_ = nullptr;
    natural_ = img.size();
    takeNaturalSize();
    requestRepaint(left_, top_, width_, height_);
}

// The picture is made only when first needed; the natural size is given now so the control can be
// sized before that.
void Image::setPicture(PictureSource source, QSize naturalPx) {
    picture_ = QImage();
    source_ = std::move(source);
    natural_ = naturalPx;
    takeNaturalSize();
    requestRepaint(left_, top_, width_, height_);
}

// The source runs at most once: its result is kept and the source dropped, so later calls return
// the stored image.
const QImage& Image::Picture() const {
    if (source_) {
        picture_ = source_();
        source_ = nullptr;
    }
    return picture_;
}

// Size in twips is the pixel size times TwipsPerPixel; a stretched image, or one whose natural
// size is empty, keeps its current size.
void Image::takeNaturalSize() {
    if (!stretch_ && !natural_.isEmpty()) {
        Move(left_, top_, natural_.width() * TwipsPerPixel, natural_.height() * TwipsPerPixel);
    }
}

// Turning stretch off snaps back to the natural size; turning it on keeps the current size.
void Image::setStretch(bool on) {
    stretch_ = on;
    takeNaturalSize();
}

bool Image::hitTest(float x, float y) const { return Control::hitTest(x, y); }

void Image::paint(QPainter& p, const QRegion& dirty) const {
    if (width_ <= 0 || height_ <= 0 || !parent_ || !parent_->surface()) return;
    const QRectF target = Surface::toPx(left_, top_, width_, height_);
    // Only the part inside the surface: a magnified body can be far larger than the window. That part does
    // not depend on what is repainted, so a partial repaint draws the very pixels of a full one.
    const QRectF visible = target.intersected(QRectF(parent_->surface()->rect()));
    if (visible.isEmpty() || !dirty.intersects(visible.toAlignedRect())) return;
    const QImage& picture_ = Picture();
    if (picture_.isNull()) return;
    // Picture pixels per screen pixel. A 100-pixel-wide picture at a 400-pixel target starting at
    // x -300 on a 1000-pixel surface: sx is 0.25, the visible part is x 0 to 100, and the source
    // taken is x 75, width 25.
    const double sx = picture_.width() / target.width();
    const double sy = picture_.height() / target.height();
    const QRectF source((visible.left() - target.left()) * sx, (visible.top() - target.top()) * sy,
                        visible.width() * sx, visible.height() * sy);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PaintInBands(p, dirty, visible.toAlignedRect(), [&] { p.drawImage(visible, picture_, source); });
    p.restore();
}

// ---- Shape ----

Shape::Shape(Container* parent, std::string name) : Control(parent, std::move(name)) {}

// style_ counts changes of look, so paint knows its cached ring image is stale.
void Shape::setShape(Kind k) {
    kind_ = k;
    ++style_;
    requestRepaint(left_, top_, width_, height_);
}

void Shape::setBorder(QColor colour, bool dotted, bool visible) {
    border_ = colour;
    dotted_ = dotted;
    borderVisible_ = visible;
    ++style_;
    requestRepaint(left_, top_, width_, height_);
}

void Shape::setFill(bool filled, QColor colour) {
    filled_ = filled;
    fill_ = colour;
    ++style_;
    requestRepaint(left_, top_, width_, height_);
}

namespace {

// Whether a circle's outline (radius r about c, a pixel or two either side for the pen and the smoothing)
// passes through any of the dirty rectangles: one wholly inside it or wholly outside it misses the line.
bool RingMeets(const QRegion& dirty, QPointF c, double r) {
    // The band counts as 2 pixels either side of the radius. A rectangle whose farthest corner
    // lies inside the inner circle, or whose nearest point lies beyond the outer one, cannot touch
    // the outline; with r of 100 about (0, 0), the rectangle (10, 10, 20, 20) has its farthest
    // corner about 42 away and is skipped.
    const double inner = r - 2, outer = r + 2;
    for (const QRect& d : dirty) {
        const double l = d.left(), t = d.top(), rr = d.left() + d.width(), b = d.top() + d.height();
        const double fx = std::max(std::fabs(l - c.x()), std::fabs(rr - c.x()));
        const double fy = std::max(std::fabs(t - c.y()), std::fabs(b - c.y()));
        // A ring of radius 2 or less has no inside, so a rectangle is never skipped as inside it.
        if (inner > 0 && fx * fx + fy * fy < inner * inner) continue;  // inside
        const double nx = std::max({l - c.x(), 0.0, c.x() - rr}), ny = std::max({t - c.y(), 0.0, c.y() - b});
        if (nx * nx + ny * ny > outer * outer) continue;  // outside
        return true;
    }
    return false;
}

}  // namespace

namespace {

// The pixels a fill of r covers: its edges rounded to whole pixels.
QRect FillCovers(const QRectF& r) {
    // Each edge is rounded, not the size: x 10.4 with width 5.3 covers pixels 10 to 15 (x2 rounds
    // 15.7 to 16), a width of 6.
    const int x1 = qRound(r.x()), y1 = qRound(r.y()), x2 = qRound(r.x() + r.width()), y2 = qRound(r.y() + r.height());
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

// A rectangle without a border is a plain fill, which covers whole pixels: a change within a pixel changes
// nothing on the screen (the playback fill grows by a fifth of a twip on every pass of a run).
void Shape::geometryChanged(float ol, float ot, float ow, float oh) {
    // Only borderless rectangles take this shortcut; circles and bordered rectangles always go on
    // to the base class.
    if (kind_ == Rectangle && !borderVisible_ &&
        FillCovers(Surface::toPx(ol, ot, ow, oh)) == FillCovers(Surface::toPx(left_, top_, width_, height_)))
        return;
    Control::geometryChanged(ol, ot, ow, oh);
}

void Shape::stroke(QPainter& p, const QRectF& r, const QPointF& offset) const {
    p.save();
    // Only circles are smoothed, so rectangle edges stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, kind_ == Circle);
    if (borderVisible_) {
        QPen pen(border_);
        pen.setWidth(1);
        if (dotted_) pen.setStyle(Qt::DotLine);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (kind_ == Circle) {
        // A circle uses the smaller side as its diameter, centred in the box; the half-pixel inset
        // puts the 1-pixel pen on pixel centres.
        const double d = std::min(r.width(), r.height());
        const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        p.drawEllipse(c.adjusted(0.5, 0.5, -0.5, -0.5).translated(offset));
    } else if (borderVisible_) {
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5).translated(offset));
    } else {
        p.fillRect(r.translated(offset), fill_);
    }
    p.restore();
}

void Shape::paint(QPainter& p, const QRegion& dirty) const {
    QRectF r = Surface::toPx(left_, top_, width_, height_);
    // A 2-pixel margin around the shape, the same margin RingMeets allows for the pen and
    // smoothing.
    const QRect box = PixelBox(r.adjusted(-2, -2, 2, 2));
    if (!dirty.intersects(box)) return;
    const double d = std::min(r.width(), r.height());
    const QPointF centre = r.center();
    const bool outline = kind_ == Circle && !filled_;
    // An outline stroked whole costs its full length, however little of it is repainted.
    if (outline && !RingMeets(dirty, centre, d / 2)) return;
    // An outline circle of a sensible size is stroked once into a picture of its own (on transparent, which
    // composes to the very pixels of stroking it in place) and composed from there, only where it runs.
    if (!outline || box.width() > 2048 || box.height() > 2048) {
        stroke(p, r, QPointF(0, 0));
        return;
    }
    // The cache is rebuilt when the box, the exact rectangle or the style count differs from those
    // it was drawn for.
    if (ringBox_ != box || ringFor_ != r || ringStyle_ != style_) {
        ring_ = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        ring_.fill(Qt::transparent);
        QPainter q(&ring_);
        // Shifting by minus the box's top-left draws the circle at the same place within the cache
        // image that it has on the surface.
        stroke(q, r, -QPointF(box.topLeft()));
        ringBox_ = box;
        ringFor_ = r;
        ringStyle_ = style_;
    }
    for (const QRect& dr : dirty) {
        const QRect area = dr & box;
        // Each dirty rectangle is cut into bands of BandRows rows, the last one shorter, and only
        // the bands the outline passes through are copied from the cache.
        for (int y = area.top(); y <= area.bottom(); y += BandRows) {
            const QRect band(area.left(), y, area.width(), std::min(BandRows, area.bottom() + 1 - y));
            if (RingMeets(QRegion(band), centre, d / 2))
                p.drawImage(band.topLeft(), ring_, band.translated(-box.topLeft()));
        }
    }
}

// ---- Line ----

Line::Line(Container* parent, std::string name) : Control(parent, std::move(name)) {}

// Shared by the four single-end setters through a pointer to the member; an unchanged value does
// nothing, and the old ends are kept so their area can be repainted.
void Line::setEnd(float Line::*end, float v, const char* what) {
    RequireFinite(v, what);
    if (v == this->*end) return;
    const float ox1 = x1_, oy1 = y1_, ox2 = x2_, oy2 = y2_;
    this->*end = v;
    changed(ox1, oy1, ox2, oy2);
}
void Line::setX1(float v) { setEnd(&Line::x1_, v, "X1"); }
void Line::setY1(float v) { setEnd(&Line::y1_, v, "Y1"); }
void Line::setX2(float v) { setEnd(&Line::x2_, v, "X2"); }
void Line::setY2(float v) { setEnd(&Line::y2_, v, "Y2"); }

// All four ends are checked before any is stored, so a throw leaves the line as it was.
void Line::setEnds(float x1, float y1, float x2, float y2) {
    RequireFinite(x1, "X1");
    RequireFinite(y1, "Y1");
    RequireFinite(x2, "X2");
    RequireFinite(y2, "Y2");
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    const float ox1 = x1_, oy1 = y1_, ox2 = x2_, oy2 = y2_;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed(ox1, oy1, ox2, oy2);
}

// Always repaints, even with the same pen; old and new areas are then equal, so requestMoveRepaint
// sends a single rectangle.
void Line::setPen(QColor colour, int widthPx) {
    colour_ = colour;
    widthPx_ = widthPx;
    changed(x1_, y1_, x2_, y2_);
}

void Line::changed(float ox1, float oy1, float ox2, float oy2) {
    if (!visible_) return;
    // The pen width in twips, added on every side of the box between the ends.
    const float m = widthPx_ * TwipsPerPixel;
    auto area = [&](float a1, float b1, float a2, float b2) {
        return QRectF(std::min(a1, a2) - m, std::min(b1, b2) - m, std::fabs(a2 - a1) + 2 * m,
                      std::fabs(b2 - b1) + 2 * m);
    };
    requestMoveRepaint(area(ox1, oy1, ox2, oy2), area(x1_, y1_, x2_, y2_));
}

void Line::visibilityChanged() {
    const bool v = visible_;
    // changed returns early for a hidden line; forcing visible_ lets hiding repaint, which clears
    // the line from the screen.
    visible_ = true;  // repaint the area the line covers, shown or not
    changed(x1_, y1_, x2_, y2_);
    visible_ = v;
}

void Line::paint(QPainter& p, const QRegion& dirty) const {
    const QPointF a(x1_ / TwipsPerPixel, y1_ / TwipsPerPixel), b(x2_ / TwipsPerPixel, y2_ / TwipsPerPixel);
    // The box between the ends is padded by the pen width, so a horizontal or vertical line still
    // has a box with height or width.
    const QRect box = PixelBox(QRectF(a, b).normalized().adjusted(-widthPx_, -widthPx_, widthPx_, widthPx_));
    if (!dirty.intersects(box)) return;
    p.save();
    QPen pen(colour_);
    pen.setWidth(widthPx_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    PaintInBands(p, dirty, box, [&] { p.drawLine(a, b); });
    p.restore();
}

// ---- Timer ----

Timer::Timer() : timer_(new QTimer) {
    // Tick is checked at every timeout, so it may be set or cleared while the timer runs.
    QObject::connect(timer_, &QTimer::timeout, [this] {
        if (Tick) Tick();
    });
}

Timer::~Timer() { delete timer_; }

int Timer::Interval() const { return timer_->interval(); }

void Timer::setInterval(int ms) {
    // Negative intervals throw; zero is accepted.
    if (ms < 0) throw Failure("invalid interval");
    timer_->setInterval(ms);
}

bool Timer::Enabled() const { return timer_->isActive(); }

void Timer::setEnabled(bool on) {
    // Enabling a running timer leaves it alone instead of restarting its count; disabling always
    // stops it.
    if (on && !timer_->isActive()) timer_->start();
    if (!on) timer_->stop();
}

// ---- FileList ----

void FileList::Refresh() {
    // An empty Path means the current folder; a missing folder throws and leaves the previous
    // entries as they were.
    QDir dir(Path.isEmpty() ? QStringLiteral(".") : Path);
    if (!dir.exists()) throw Failure("folder not found");
    // Files only, hidden ones included, filtered by Pattern and sorted by name without regard to
    // case.
    const QStringList names =
        dir.entryList(QStringList{Pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    entries_.assign(names.begin(), names.end());
}

}  // namespace tk
