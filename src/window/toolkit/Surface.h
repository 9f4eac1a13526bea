// The widget of a container: paints its background, picture, persistent drawing and light children,
// hit-tests the light children and keeps the mouse with whatever took the press.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class QPainter;

namespace tk {

class Container;
class Control;

int ButtonState(Qt::MouseButtons b);
int ShiftState(Qt::KeyboardModifiers m);

// The one-pixel outline just inside r, as a one-pixel pen would draw it, at the cost of four fills.
void FillOutline(QPainter& p, const QRect& r, const QColor& c);

class Surface : public QWidget {
public:
    Surface(Container* owner, QWidget* parent);

    Container* owner() const { return owner_; }

    // Persistent drawing: a black image anchored top-left, grown with the widget, never shrunk.
    bool autoRedraw = false;
    QImage backing;
    bool hasBacking = false;  // the window and picture boxes keep persistent drawing
    void ensureBacking();

    // Extra look of frames and picture boxes
    QImage picture;
    bool frameBorder = false;
    bool sunkenBorder = false;
    void setCaption(const QString& c);  // frame title

    // Hidden while pressed: paint nothing, keep the mouse until the release, then really hide.
    bool ghost() const { return ghost_; }
    void setGhost(bool on);

    // Qt repaints what lies under a widget only when the widget does not cover it itself: a surface that
    // fills its background says so, so that changes beneath it (the scene under a panel) cost nothing.
    void syncOpaque();

    // Pixel area of twips rectangle (container coordinates).
    static QRectF toPx(float l, float t, float w, float h);
    bool isPressed() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void paintFrame(QPainter& p, const QRegion& dirty);
    void measureCaption();
    Control* lightAt(float x, float y) const;
    void deliver(Control* target, int kind, QMouseEvent* e);

    Container* owner_;
    Control* captured_ = nullptr;  // light child or the owner itself while a button is held
    bool pressed_ = false;
    bool ghost_ = false;
    QString caption_;
    QRect captionBox_;   // where the title is drawn, measured when the title or the font changes
    int titleHalf_ = 0;  // half the font's height: the border runs through the middle of the title
};

}  // namespace tk
