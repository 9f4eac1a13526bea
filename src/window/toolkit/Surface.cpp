#include "window/toolkit/Surface.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "window/toolkit/Controls.h"

namespace tk {

int ButtonState(Qt::MouseButtons b) {
    int s = 0;
    if (b & Qt::LeftButton) s |= 1;
    if (b & Qt::RightButton) s |= 2;
    if (b & Qt::MiddleButton) s |= 4;
    return s;
}

int ShiftState(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

Surface::Surface(Container* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    syncOpaque();
    measureCaption();
}

namespace {

Surface* withAreas = nullptr;  // the first surface with areas gathered

double AreaOf(const QRect& r) { return double(r.width()) * double(r.height()); }

}  // namespace

Surface::~Surface() {
    for (Surface** s = &withAreas; *s; s = &(*s)->nextWithAreas_) {
        if (*s == this) {
            *s = nextWithAreas_;
            break;
        }
    }
}

void Surface::requestArea(const QRect& area) {
    QRect r = area & rect();
    if (r.isEmpty() || !isVisible()) return;
    // The first area goes to Qt at once, so that a repaint is on its way; the rest wait for it.
    if (!listed_) {
        listed_ = true;
        nextWithAreas_ = withAreas;
        withAreas = this;
        update(r);
    }
    // Merge with an area it overlaps as long as the merged area is no larger than the two; a merged area
    // may then reach another.
    for (int i = 0; i < areaCount_;) {
        const QRect both = areas_[i] | r;
        if (AreaOf(both) <= AreaOf(areas_[i]) + AreaOf(r)) {
            r = both;
            areas_[i] = areas_[--areaCount_];
            i = 0;
        } else {
            ++i;
        }
    }
    if (areaCount_ == MaxAreas) handOverAreas();
    areas_[areaCount_++] = r;
}

void Surface::handOverAreas() {
    for (int i = 0; i < areaCount_; ++i) update(areas_[i]);
    areaCount_ = 0;
}

void Surface::flushAreas() {
    while (Surface* s = withAreas) {
        withAreas = s->nextWithAreas_;
        s->nextWithAreas_ = nullptr;
        s->listed_ = false;
        s->handOverAreas();
    }
}

QRectF Surface::toPx(float l, float t, float w, float h) {
    return QRectF(l / TwipsPerPixel, t / TwipsPerPixel, w / TwipsPerPixel, h / TwipsPerPixel);
}

void Surface::syncOpaque() { setAttribute(Qt::WA_OpaquePaintEvent, !ghost_ && !owner_->Transparent()); }

void Surface::setGhost(bool on) {
    ghost_ = on;
    syncOpaque();
    update();
}

void Surface::setCaption(const QString& c) {
    caption_ = c;
    measureCaption();
    update();
}

void Surface::measureCaption() {
    const QFontMetrics fm(font());
    titleHalf_ = fm.height() / 2;
    captionBox_ = caption_.isEmpty() ? QRect() : QRect(8, 0, fm.horizontalAdvance(caption_), fm.height());
}

void Surface::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) measureCaption();
    QWidget::changeEvent(e);
}

void Surface::ensureBacking() {
    if (!hasBacking) return;
    QSize want = size().expandedTo(backing.size());
    if (want.isEmpty()) return;
    if (backing.size() == want) return;
    QImage grown(want, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!backing.isNull()) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, backing);
    }
    backing = std::move(grown);
    // The tiles grow with the image; what was drawn stays where it was.
    const int wide = (want.width() + Tile - 1) / Tile, high = (want.height() + Tile - 1) / Tile;
    std::vector<unsigned char> tiles(static_cast<std::size_t>(wide * high), 0);
    for (int ty = 0; ty < tilesHigh_; ++ty)
        for (int tx = 0; tx < tilesWide_; ++tx) tiles[static_cast<std::size_t>(ty * wide + tx)] = drawnAt(tx, ty);
    drawn_ = std::move(tiles);
    tilesWide_ = wide;
    tilesHigh_ = high;
}

void Surface::markDrawn(const QRect& r) {
    const QRect area = r & backing.rect();
    if (area.isEmpty()) return;
    for (int ty = area.top() / Tile; ty <= area.bottom() / Tile; ++ty)
        for (int tx = area.left() / Tile; tx <= area.right() / Tile; ++tx)
            drawn_[static_cast<std::size_t>(ty * tilesWide_ + tx)] = 1;
}

void Surface::clearDrawing() {
    if (backing.isNull()) return;
    backing.fill(Qt::transparent);
    std::fill(drawn_.begin(), drawn_.end(), 0);
    update();
}

void Surface::drawDot(int x, int y, const QColor& c) {
    backing.setPixelColor(x, y, c);
    markDrawn(QRect(x, y, 1, 1));
    requestArea(QRect(x, y, 1, 1));
}

void Surface::noteDrawn(const QRect& r) {
    markDrawn(r);
    requestArea(r & backing.rect());
}

void Surface::drawLine(const QPointF& a, const QPointF& b, const QColor& c) {
    {
        QPainter p(&backing);
        p.setPen(c);
        p.drawLine(a, b);
    }
    // The pen's pixel and the rounding of the ends lie within a pixel or two of the ends' box.
    const QRect box = PixelBox(QRectF(a, b).normalized().adjusted(-2, -2, 2, 2));
    markDrawn(box);
    requestArea(box);
}

// The persistent image over what lies beneath, only in the tiles that hold anything, in rows of tiles (so
// never a blend tall enough for Qt to hand to its threads).
void Surface::composeDrawing(QPainter& p, const QRegion& dirty) const {
    for (const QRect& r : dirty) {
        const QRect area = r & backing.rect();
        if (area.isEmpty()) continue;
        for (int ty = area.top() / Tile; ty <= area.bottom() / Tile; ++ty) {
            const int last = area.right() / Tile;
            for (int tx = area.left() / Tile; tx <= last; ++tx) {
                if (!drawnAt(tx, ty)) continue;
                int end = tx;
                while (end < last && drawnAt(end + 1, ty)) ++end;
                const QRect run = area & QRect(tx * Tile, ty * Tile, (end - tx + 1) * Tile, Tile);
                p.drawImage(run.topLeft(), backing, run);
                tx = end;
            }
        }
    }
}

namespace {

QSize LargestScreenSize() {
    QSize largest;
    for (const QScreen* s : QGuiApplication::screens()) largest = largest.expandedTo(s->geometry().size());
    return largest;
}

}  // namespace

void Surface::resizeEvent(QResizeEvent* e) {
    // Drawing is kept where the widget has been, up to the largest screen's size; beyond that only while the
    // widget is that large, so that a huge resize gives its memory back once the window is small again.
    if (hasBacking && !backing.isNull()) {
        const QSize kept = backing.size().boundedTo(size().expandedTo(LargestScreenSize()));
        if (kept != backing.size()) backing = backing.copy(QRect(QPoint(0, 0), kept));
    }
    ensureBacking();
    QWidget::resizeEvent(e);
}

void FillOutline(QPainter& p, const QRect& r, const QColor& c) {
    if (r.isEmpty()) return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void Surface::paintFrame(QPainter& p, const QRegion& dirty) {
    FillOutline(p, QRect(0, titleHalf_, width(), height() - titleHalf_), QColor(128, 128, 128));
    if (captionBox_.isEmpty() || !dirty.intersects(captionBox_)) return;
    p.fillRect(captionBox_, owner_->BackColor());
    p.setFont(font());
    p.setPen(owner_->ForeColor());
    p.drawText(captionBox_, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

// Only the area Qt asks for is painted, rectangle by rectangle: a pass that moves a few small things
// repaints a few small areas, however far apart they lie.
void Surface::paintEvent(QPaintEvent* e) {
    if (ghost_) return;
    QPainter p(this);
    const QRegion& dirty = e->region();
    const bool fill = !owner_->Transparent();
    const QColor back = owner_->BackColor();
    for (const QRect& r : dirty) {
        if (fill) p.fillRect(r, back);
        const QRect fromPicture = r & picture.rect();
        for (int y = fromPicture.top(); y <= fromPicture.bottom(); y += BandRows) {
            const QRect band(fromPicture.left(), y, fromPicture.width(),
                             std::min(BandRows, fromPicture.bottom() + 1 - y));
            p.drawImage(band.topLeft(), picture, band);
        }
    }
    if (frameBorder) paintFrame(p, dirty);
    if (hasBacking && !backing.isNull()) composeDrawing(p, dirty);
    for (Control* c : owner_->children()) {
        if (c->widget() || !c->Visible()) continue;
        c->paint(p, dirty);
    }
    if (sunkenBorder) {
        FillOutline(p, rect(), QColor(128, 128, 128));
        const QColor lit(224, 224, 224);
        p.fillRect(QRect(0, height() - 1, width(), 1), lit);
        p.fillRect(QRect(width() - 1, 0, 1, height()), lit);
    }
}

Control* Surface::lightAt(float x, float y) const {
    const auto& kids = owner_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* c = *it;
        if (c->widget() || !c->Visible() || !c->Enabled()) continue;
        if (c->hitTest(x, y)) return c;
    }
    return nullptr;
}

enum { Down, Move, Up };

void Surface::deliver(Control* target, int kind, QMouseEvent* e) {
    float x = static_cast<float>(e->position().x()) * TwipsPerPixel;
    float y = static_cast<float>(e->position().y()) * TwipsPerPixel;
    if (target != owner_) {
        x -= target->Left();
        y -= target->Top();
    }
    const int shift = ShiftState(e->modifiers());
    const int button = kind == Move ? ButtonState(e->buttons()) : ButtonState(e->button());
    // Copy the handler: it may replace itself or destroy nothing we hold while it runs.
    MouseHandler h = kind == Down ? target->MouseDown : kind == Move ? target->MouseMove : target->MouseUp;
    if (h) h(button, shift, x, y);
}

void Surface::cancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    captured_ = nullptr;
    cancelled_ = true;
    if (ghost_) {
        setGhost(false);
        if (!owner_->Visible()) hide();
    }
}

void Surface::mousePressEvent(QMouseEvent* e) {
    e->accept();
    cancelled_ = false;
    // A release taken by a modal box leaves a stale press behind: only this button down means a new gesture.
    if (pressed_ && (e->buttons() & ~e->button()) == Qt::NoButton) {
        pressed_ = false;
        captured_ = nullptr;
    }
    if (pressed_) {  // a second button while one is held goes to the same target
        deliver(captured_, Down, e);
        return;
    }
    const float x = static_cast<float>(e->position().x()) * TwipsPerPixel;
    const float y = static_cast<float>(e->position().y()) * TwipsPerPixel;
    Control* hit = lightAt(x, y);
    captured_ = hit ? hit : owner_;
    pressed_ = true;
    deliver(captured_, Down, e);
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (cancelled_) {
        if (e->buttons() != Qt::NoButton) return;
        cancelled_ = false;
    }
    if (pressed_) {
        deliver(captured_, Move, e);
        return;
    }
    const float x = static_cast<float>(e->position().x()) * TwipsPerPixel;
    const float y = static_cast<float>(e->position().y()) * TwipsPerPixel;
    Control* hit = lightAt(x, y);
    deliver(hit ? hit : owner_, Move, e);
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (!pressed_) {
        if (e->buttons() == Qt::NoButton) cancelled_ = false;
        return;
    }
    Control* target = captured_;
    if (e->buttons() == Qt::NoButton) {
        pressed_ = false;
        captured_ = nullptr;
    }
    deliver(target, Up, e);
    if (!pressed_ && target != owner_ && target->Click) {
        const float x = static_cast<float>(e->position().x()) * TwipsPerPixel;
        const float y = static_cast<float>(e->position().y()) * TwipsPerPixel;
        if (target->Visible() && target->hitTest(x, y)) {
            auto click = target->Click;
            click();
        }
    } else if (!pressed_ && target == owner_ && owner_->Click && rect().contains(e->position().toPoint())) {
        auto click = owner_->Click;
        click();
    }
    if (!pressed_ && ghost_) {
        setGhost(false);
        if (!owner_->Visible()) hide();
    }
}

}  // namespace tk
