// The widget of a container: paints its background, picture, persistent drawing and light children,
// hit-tests the light children and keeps the mouse with whatever took the press.
#pragma once

#include <QImage>
#include <QWidget>

namespace tk {

class Container;
class Control;

int ButtonState(Qt::MouseButtons b);
int ShiftState(Qt::KeyboardModifiers m);

struct Font;
QFont toQFont(const Font& f);  // pixel size = points * 5 / 3

class Surface : public QWidget {
public:
    Surface(Container* owner, QWidget* parent);

    Container* owner() const { return owner_; }

    // Persistent drawing: a black image anchored top-left, grown with the widget, shrunk with it only where it
    // is larger than the largest screen.
    bool autoRedraw = false;
    QImage backing;
    bool hasBacking = false;  // the window and picture boxes keep persistent drawing
    void ensureBacking();

    // Extra look of frames and picture boxes
    QImage picture;
    QString caption;  // frame title
    bool frameBorder = false;
    bool sunkenBorder = false;

    // Hidden while pressed: paint nothing, keep the mouse until the release, then really hide.
    bool ghost = false;

    // Pixel area of twips rectangle (container coordinates).
    static QRectF toPx(float l, float t, float w, float h);
    bool isPressed() const { return pressed_; }
    // The release of the press will not come (a modal box took it): forget what took the press, as the
    // release would, and let the moves of the lost gesture go nowhere.
    void cancelPress();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Control* lightAt(float x, float y) const;
    void deliver(Control* target, int kind, QMouseEvent* e);

    Container* owner_;
    Control* captured_ = nullptr;  // light child or the owner itself while a button is held
    bool pressed_ = false;
    bool cancelled_ = false;  // a press was cancelled and its button may still be held
};

}  // namespace tk
