// The main window: a top-level surface with outer-size geometry, window events and key preview.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <vector>

#include "window/toolkit/Controls.h"
#include "window/toolkit/Surface.h"

namespace tk {

class WindowWidget : public Surface {
public:
    // A click on the scene takes the keyboard from a text box: the user has left it.
    explicit WindowWidget(Window* w) : Surface(w, nullptr), model_(w) { setFocusPolicy(Qt::ClickFocus); }
    bool activatedOnce = false;
    bool shownOnce = false;
    bool placing = false;  // code is placing the window: the model holds what it set

    // The model follows what the window system did, without raising anything back. A value that code set
    // and the window system carried out to the pixel stays as code set it.
    void syncModel() {
        const QRect outer = frameGeometry();
        auto follow = [](float& twips, int px) {
            if (std::lround(twips / TwipsPerPixel) != px) twips = static_cast<float>(px) * TwipsPerPixel;
        };
        follow(model_->left_, outer.x());
        follow(model_->top_, outer.y());
        follow(model_->width_, outer.width());
        follow(model_->height_, outer.height());
    }

    // Fits the window into its screen's available area; with the frame's size known only once a window manager
    // has framed the window, the fit is made again then, when the frame does not fit.
    bool fitPending = false;
    void fitOnScreen() {
        const QScreen* s = screen();
        if (!s) return;
        const QRect area = s->availableGeometry();
        const QRect outer = frameGeometry(), inner = geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (isVisible()) {
            if (frame.isNull()) return;  // not framed yet: wait for the frame
            fitPending = false;
            if (area.contains(outer)) return;
        }
        const QRect client = FitInArea(size(), frame, area);
        resize(client.size());
        move(client.topLeft() - QPoint(frame.left(), frame.top()));
    }

protected:
    bool event(QEvent* e) override {
        // A modal box, or another window taking over, keeps the release of a press from this window.
        if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowDeactivate) pressLost();
        // The areas gathered since the last repaint go to Qt before it repaints.
        if (e->type() == QEvent::UpdateRequest) Surface::flushAreas();
        if (e->type() == QEvent::WindowActivate) {
            activatedOnce = true;
            if (model_->Activate) {
                auto h = model_->Activate;
                h();
            }
        }
        return Surface::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        Surface::resizeEvent(e);
        if (fitPending && isVisible()) fitOnScreen();
        if (!placing) syncModel();
        if (!isVisible()) return;  // raised once shown, then at every change of size
        if (model_->Resize) {
            auto h = model_->Resize;
            h();
        }
    }
    void showEvent(QShowEvent* e) override {
        Surface::showEvent(e);
        if (fitPending) fitOnScreen();
        syncModel();
        if (!shownOnce) {
            shownOnce = true;
            if (model_->Resize) {
                auto h = model_->Resize;
                h();
            }
            // Without a window manager nothing activates the window: activate it once ourselves.
            QPointer<WindowWidget> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self && !self->activatedOnce && self->model_->Activate) {
                    self->activatedOnce = true;
                    auto h = self->model_->Activate;
                    h();
                }
            });
        }
    }
    void moveEvent(QMoveEvent* e) override {
        Surface::moveEvent(e);
        if (fitPending && isVisible()) fitOnScreen();
        if (!placing) syncModel();
    }
    void closeEvent(QCloseEvent* e) override {
        if (model_->Unload) {
            auto h = model_->Unload;
            h();
        }
        e->accept();
    }

private:
    // Every surface of the window forgets its press; the model hears of it once.
    void pressLost() {
        std::vector<Surface*> surfaces{this};
        for (QWidget* w : findChildren<QWidget*>())
            if (auto* s = dynamic_cast<Surface*>(w)) surfaces.push_back(s);
        bool lost = false;
        for (Surface* s : surfaces) {
            lost = lost || s->isPressed();
            s->cancelPress();
        }
        if (lost && model_->PressLost) {
            auto h = model_->PressLost;
            h();
        }
    }

    Window* model_;
};

// Key preview: the window's handler sees each key press first; the key still reaches the focused control.
class KeyPreview : public QObject {
public:
    KeyPreview(Window* w, QWidget* top) : QObject(top), model_(w), top_(top) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(obj);
        if (!widget || widget->window() != top_) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // A key that a control ignores travels up to its parents as the same event: see it once.
        if (k == last_ && k->timestamp() == lastTime_) return false;
        last_ = k;
        lastTime_ = k->timestamp();
        const QString text = k->text();
        if (!text.isEmpty() && model_->KeyPress) {
            auto h = model_->KeyPress;
            h(text.at(0).unicode());
        }
        return false;
    }

private:
    Window* model_;
    QWidget* top_;
    const QKeyEvent* last_ = nullptr;
    quint64 lastTime_ = 0;
};

struct Window::Impl {
    WindowWidget* w = nullptr;
    bool tool = false;
};

Window::Window(std::string name) : Container(nullptr, std::move(name)), d(new Impl) {
    d->w = new WindowWidget(this);
    d->w->setObjectName(QString::fromStdString(name_));
    d->w->hasBacking = true;
    d->w->autoRedraw = true;
    surface_ = d->w;
    back_ = QColor(0, 0, 0);
    fore_ = QColor(255, 255, 0);
    visible_ = false;
    qApp->installEventFilter(new KeyPreview(this, d->w));
}

Window::~Window() {
    while (!children_.empty()) delete children_.back();
    delete d->w;
    surface_ = nullptr;
}

QWidget* Window::widget() const { return d->w; }
QWidget* Window::host() const { return d->w; }

void Window::setCaption(const QString& c) { d->w->setWindowTitle(c); }
QString Window::Caption() const { return d->w->windowTitle(); }
void Window::setIcon(const QImage& icon) { d->w->setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

void Window::setClientSize(float widthTwips, float heightTwips) {
    const QSize size(static_cast<int>(std::lround(widthTwips / TwipsPerPixel)),
                     static_cast<int>(std::lround(heightTwips / TwipsPerPixel)));
    if (d->tool)
        d->w->setFixedSize(size);
    else
        d->w->resize(size);
    d->w->syncModel();
}

float Window::ScaleWidth() const { return static_cast<float>(d->w->width()) * TwipsPerPixel; }
float Window::ScaleHeight() const { return static_cast<float>(d->w->height()) * TwipsPerPixel; }

QRect FitInArea(QSize client, QMargins frame, QRect area) {
    const QSize size = client.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
    const QSize outer = size.grownBy(frame);
    const QPoint corner = area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                                  std::max(0, (area.height() - outer.height()) / 2));
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

void Window::setToolWindow(const Window& owner) {
    d->tool = true;
    d->w->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->w->setFixedSize(d->w->size());
    // The owner as transient parent: the window manager keeps this window in front of it and out of the task bar.
    d->w->winId();
    owner.d->w->winId();
    d->w->windowHandle()->setTransientParent(owner.d->w->windowHandle());
}

bool Window::Active() const { return d->w->isActiveWindow(); }

void Window::Show() {
    // A tool window is shown where code put it; the main window is fitted onto its screen.
    if (!d->w->shownOnce && !d->tool) {
        d->w->fitPending = true;
        d->w->fitOnScreen();
    }
    visible_ = true;
    d->w->show();
}

void Window::Close() { d->w->close(); }

void Window::geometryChanged(float, float, float, float) {
    // Code sets the outer size; Qt sizes the client area.
    const QRect outer = d->w->frameGeometry(), inner = d->w->geometry();
    const int mw = outer.width() - inner.width(), mh = outer.height() - inner.height();
    const int w = static_cast<int>(std::lround(width_ / TwipsPerPixel)) - mw;
    const int h = static_cast<int>(std::lround(height_ / TwipsPerPixel)) - mh;
    // A move reported before the resize would give the model the old size.
    d->w->placing = true;
    d->w->move(static_cast<int>(std::lround(left_ / TwipsPerPixel)),
               static_cast<int>(std::lround(top_ / TwipsPerPixel)));
    if (d->tool)
        d->w->setFixedSize(std::max(1, w), std::max(1, h));
    else
        d->w->resize(std::max(1, w), std::max(1, h));
    d->w->placing = false;
}

void Window::visibilityChanged() { d->w->setVisible(visible_); }

}  // namespace tk
