// The main window: a top-level surface with outer-size geometry, window events and key preview.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "window/toolkit/Controls.h"
#include "window/toolkit/Surface.h"

namespace tk {

class WindowWidget : public Surface {
public:
    explicit WindowWidget(Window* w) : Surface(w, nullptr), model_(w) {}
    bool activatedOnce = false;
    bool shownOnce = false;

    // The model follows what the window system did, without raising anything back.
    void syncModel() {
        const QRect outer = frameGeometry();
        model_->left_ = static_cast<float>(outer.x()) * TwipsPerPixel;
        model_->top_ = static_cast<float>(outer.y()) * TwipsPerPixel;
        model_->width_ = static_cast<float>(outer.width()) * TwipsPerPixel;
        model_->height_ = static_cast<float>(outer.height()) * TwipsPerPixel;
    }

protected:
    bool event(QEvent* e) override {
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
        syncModel();
        if (!isVisible()) return;  // raised once shown, then at every change of size
        if (model_->Resize) {
            auto h = model_->Resize;
            h();
        }
    }
    void showEvent(QShowEvent* e) override {
        Surface::showEvent(e);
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
        syncModel();
    }
    void closeEvent(QCloseEvent* e) override {
        if (model_->Unload) {
            auto h = model_->Unload;
            h();
        }
        e->accept();
    }

private:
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
    d->w->resize(static_cast<int>(std::lround(widthTwips / TwipsPerPixel)),
                 static_cast<int>(std::lround(heightTwips / TwipsPerPixel)));
    d->w->syncModel();
}

float Window::ScaleWidth() const { return static_cast<float>(d->w->width()) * TwipsPerPixel; }
float Window::ScaleHeight() const { return static_cast<float>(d->w->height()) * TwipsPerPixel; }

void Window::Show() {
    if (!d->w->shownOnce) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            d->w->move(avail.center() - QPoint(d->w->width() / 2, d->w->height() / 2));
        }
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
    d->w->move(static_cast<int>(std::lround(left_ / TwipsPerPixel)),
               static_cast<int>(std::lround(top_ / TwipsPerPixel)));
    d->w->resize(std::max(1, w), std::max(1, h));
}

void Window::visibilityChanged() { d->w->setVisible(visible_); }

}  // namespace tk
