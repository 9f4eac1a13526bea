// The widget of a container: paints its background, picture, persistent drawing and light children,
// hit-tests the light children and keeps the mouse with whatever took the press.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {

class Container;
class Control;

int ButtonState(Qt::MouseButtons b);
int ShiftState(Qt::KeyboardModifiers m);

struct Font;
QFont ToQFont(const Font& f);  // pixel size = points * 5 / 3
// The one-pixel outline just inside r, as a one-pixel pen would draw it, at the cost of four fills.
void FillOutline(QPainter& p, const QRect& r, const QColor& c);

// Qt's raster engine hands any blend of more than about a hundred rows to worker threads and waits for them:
// at the sizes a pass repaints that costs far more than the blend. Tall areas are painted in bands instead:
// paint runs once per band of area within the dirty region, with the painter clipped to that band (once,
// unclipped, for an area no taller than a band).
constexpr int BandRows = 32;
// The pixels an area covers, as whole pixels. Only what lies within a few million pixels of the surface counts:
// a line or a circle of a huge drawn size must not overflow the integer geometry that painting works in.
inline QRect PixelBox(const QRectF& r) {
    static constexpr double Reach = 1 << 22;
    const QRectF n = r.normalized();
    if (!std::isfinite(n.left()) || !std::isfinite(n.top()) || !std::isfinite(n.right()) || !std::isfinite(n.bottom()))
        return QRect();
    auto held = [](double v) { return std::clamp(v, -Reach, Reach); };
    return QRectF(QPointF(held(n.left()), held(n.top())), QPointF(held(n.right()), held(n.bottom()))).toAlignedRect();
}

template <class Paint>
void PaintInBands(QPainter& p, const QRegion& dirty, const QRect& area, Paint paint);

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
    // Persistent drawing goes through these, which note where anything was drawn: a repaint composes the
    // persistent image only there (trails are a few dots on an otherwise empty window).
    void clearDrawing();
    void drawDot(int x, int y, const QColor& c);  // pixels, within the image
    void drawLine(const QPointF& a, const QPointF& b, const QColor& c);
    // Pixels set straight into the persistent image: noted as drawn, and repainted.
    void noteDrawn(const QRect& r);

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

    // Areas to repaint, gathered while a refresh moves things and handed to Qt just before the window
    // repaints: a picture, its three vectors and its trail dot ask for a dozen overlapping areas, which go
    // to Qt as a few (two areas become one only where that one is no larger than the two together).
    void requestArea(const QRect& r);
    static void flushAreas();  // every surface's gathered areas to Qt (the window calls it before repainting)
    ~Surface() override;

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
    void changeEvent(QEvent* e) override;

private:
    void paintFrame(QPainter& p, const QRegion& dirty);
    void measureCaption();
    Control* lightAt(float x, float y) const;
    void deliver(Control* target, int kind, QMouseEvent* e);

    static constexpr int MaxAreas = 32;
    QRect areas_[MaxAreas];
    int areaCount_ = 0;
    Surface* nextWithAreas_ = nullptr;  // the surfaces with areas gathered, linked through here
    bool listed_ = false;
    void handOverAreas();

    // Which tiles of the persistent image hold anything drawn since it was last cleared.
    static constexpr int Tile = 32;
    std::vector<unsigned char> drawn_;
    int tilesWide_ = 0, tilesHigh_ = 0;
    void markDrawn(const QRect& r);
    bool drawnAt(int tx, int ty) const { return drawn_[static_cast<std::size_t>(ty * tilesWide_ + tx)] != 0; }
    void composeDrawing(QPainter& p, const QRegion& dirty) const;

    Container* owner_;
    Control* captured_ = nullptr;  // light child or the owner itself while a button is held
    bool pressed_ = false;
    bool cancelled_ = false;  // a press was cancelled and its button may still be held
    bool ghost_ = false;
    QString caption_;
    QRect captionBox_;   // where the title is drawn, measured when the title or the font changes
    int titleHalf_ = 0;  // half the font's height: the border runs through the middle of the title
};

template <class Paint>
void PaintInBands(QPainter& p, const QRegion& dirty, const QRect& area, Paint paint) {
    // Short enough as it is: once, within the dirty region the painter is already clipped to.
    if (area.height() <= BandRows) {
        if (dirty.intersects(area)) paint();
        return;
    }
    for (const QRect& d : dirty) {
        const QRect r = d & area;
        for (int y = r.top(); y <= r.bottom(); y += BandRows) {
            p.setClipRect(QRect(r.left(), y, r.width(), std::min(BandRows, r.bottom() + 1 - y)));
            paint();
        }
    }
}

}  // namespace tk
