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
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QRectF Surface::toPx(float l, float t, float w, float h) {
    return QRectF(l / TwipsPerPixel, t / TwipsPerPixel, w / TwipsPerPixel, h / TwipsPerPixel);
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

void Surface::paintEvent(QPaintEvent* e) {
    if (ghost) return;
    QPainter p(this);
    const QRect clip = e->rect();
    if (!owner_->Transparent()) p.fillRect(clip, owner_->BackColor());
    if (!picture.isNull()) p.drawImage(QPointF(0, 0), picture);
    if (frameBorder) {
        QFont f = font();
        p.setFont(f);
        const QFontMetrics fm(f);
        const int half = fm.height() / 2;
        p.setPen(QColor(128, 128, 128));
        p.drawRect(QRect(0, half, width() - 1, height() - half - 1));
        if (!caption.isEmpty()) {
            const int tw = fm.horizontalAdvance(caption);
            const QRect box(8, 0, tw, fm.height());
            p.fillRect(box, owner_->BackColor());
            p.setPen(owner_->ForeColor());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    }
    if (hasBacking && !backing.isNull()) p.drawImage(clip, backing, clip);
    const QRectF clipF(clip);
    for (Control* c : owner_->children()) {
        if (c->widget() || !c->Visible()) continue;
        c->paint(p, clipF);
    }
    if (sunkenBorder) {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(224, 224, 224));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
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
    if (ghost) {
        ghost = false;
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
    if (!pressed_ && ghost) {
        ghost = false;
        if (!owner_->Visible()) hide();
    }
}

}  // namespace tk
