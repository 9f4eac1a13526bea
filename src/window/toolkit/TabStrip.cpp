// Tab strip model and its widget: rows of equal tabs drawn by us, a press on a tab makes it current.
#include "window/toolkit/TabStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "window/toolkit/Surface.h"

namespace tk {

namespace {

// Dark faces with light captions, to sit on the program's black windows; the current tab stands out.
const QColor Face(40, 40, 40);
const QColor CurrentFace(0, 0, 72);
const QColor Edge(112, 112, 112);
const QColor CurrentEdge(224, 224, 224);
const QColor Caption(208, 208, 208);
const QColor DisabledCaption(128, 128, 128);

}  // namespace

class TabStripWidget : public QWidget {
public:
    TabStripWidget(TabStrip* model, QWidget* parent) : QWidget(parent), model_(model) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), model_->BackColor());
        const QFont plain = font();
        QFont bold = plain;
        bold.setBold(true);
        const int rows = model_->Rows();
        // Pixel row just under the last row of tabs: Rows() times TabHeight in twips, rounded to
        // pixels; the strip's own height can lie above or below it.
        const int rowsBottom = pixels(model_->TabHeight() * static_cast<float>(rows));
        for (int t = 0; t < model_->Tabs(); ++t) {
            const QRectF area = model_->TabArea(t);
            // Trimming one pixel from the left, top and right leaves a gap between neighbouring
            // tabs and above each row.
            const QRect r = ToPixels(area).adjusted(1, 1, -1, 0);
            // A tab too small to hold a face inside its edge is not drawn at all.
            if (r.width() <= 2 || r.height() <= 2) continue;
            const bool current = t == model_->Tab();
            p.fillRect(r, current ? CurrentFace : Face);
            p.setPen(current ? CurrentEdge : Edge);
            // A one-pixel pen's rectangle reaches one pixel past the right and bottom, so it is
            // shrunk by one to stay inside the face.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setFont(current ? bold : plain);
            // A disabled strip greys every caption; otherwise the current tab uses the strip's
            // ForeColor and the others a fixed light grey.
            p.setPen(!isEnabled() ? DisabledCaption : current ? model_->ForeColor() : Caption);
            const QRect text = r.adjusted(4, 0, -4, 0);
            const QString caption = p.fontMetrics().elidedText(model_->TabCaption(t), Qt::ElideRight, text.width());
            p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
        }
        // The strip's edge under the rows, where a page would begin.
        if (rowsBottom < height()) {
            p.setPen(Edge);
            p.drawLine(0, rowsBottom, width() - 1, rowsBottom);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        // Every press is accepted, including other buttons, so none of them reaches the parent.
        e->accept();
        if (e->button() != Qt::LeftButton) return;
        // The pixel position is turned back into twips for TabAt; setTab returns at once for the
        // current tab, so clicking it raises no Click.
        const int t = model_->TabAt(static_cast<float>(e->position().x()) * TwipsPerPixel,
                                    static_cast<float>(e->position().y()) * TwipsPerPixel);
        if (t >= 0) model_->setTab(t);
    }

private:
    static int pixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
    static QRect ToPixels(const QRectF& twips) {
        const int l = pixels(static_cast<float>(twips.left())), t = pixels(static_cast<float>(twips.top()));
        const int r = pixels(static_cast<float>(twips.right())), b = pixels(static_cast<float>(twips.bottom()));
        // Each edge is rounded on its own, so two tabs that share an edge in twips also share it
        // in pixels.
        return QRect(l, t, r - l, b - t);
    }

    TabStrip* model_;
};

struct TabStrip::Impl {
    QPointer<TabStripWidget> w;
};

TabStrip::TabStrip(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    fore_ = QColor(255, 255, 0);
    back_ = QColor(0, 0, 0);
    // The model and its widget are built together; without a parent container the widget has no
    // parent widget.
    d->w = new TabStripWidget(this, parent ? parent->host() : nullptr);
    d->w->setAttribute(Qt::WA_NoMousePropagation);
    d->w->setObjectName(QString::fromStdString(name_));
    d->w->setFont(ToQFont(font_));
    d->w->setVisible(visible_);
}

TabStrip::~TabStrip() { delete d->w.data(); }

QWidget* TabStrip::widget() const { return d->w; }

void TabStrip::setTabs(int n) {
    // Checking before any change keeps a refused count from altering the strip.
    if (n < 1 || n > MaxTabs) throw Failure("invalid number of tabs");
    captions_.resize(static_cast<size_t>(n));
    // Example: 5 tabs with tab 4 current, setTabs(3) makes tab 2 current and raises Click.
    if (current_ >= n) {
        current_ = n - 1;
        changed();
        if (Click) {
            // Click is copied before the call, so a handler that reassigns Click does not destroy
            // the function that is running.
            auto click = Click;
            click();
        }
        return;
    }
    changed();
}

void TabStrip::setTabsPerRow(int n) {
    if (n < 1 || n > MaxTabs) throw Failure("invalid tabs per row");
    perRow_ = n;
    changed();
}

void TabStrip::setTabHeight(float twips) {
    if (!std::isfinite(twips) || twips < 0) throw Failure("invalid tab height");
    tabHeight_ = twips;
    changed();
}

void TabStrip::setTab(int t) {
    if (t < 0 || t >= Tabs()) throw Failure("invalid tab");
    if (t == current_) return;
    current_ = t;
    changed();
    if (Click) {
        auto click = Click;
        click();
    }
}

void TabStrip::setCaption(const QString& c) {
    // captions_ is never empty and current_ always indexes it, so no check is needed.
    captions_[static_cast<size_t>(current_)] = c;
    changed();
}

const QString& TabStrip::TabCaption(int t) const {
    if (t < 0 || t >= Tabs()) throw Failure("invalid tab");
    return captions_[static_cast<size_t>(t)];
}

QRectF TabStrip::TabArea(int t) const {
    // t is not checked, and any t gives a place: width 3000 with 3 per row puts tab 4 at x 1000, y
    // 300 for a 300-twip height.
    const float tabWidth = width_ / static_cast<float>(perRow_);
    return QRectF(tabWidth * static_cast<float>(t % perRow_), tabHeight_ * static_cast<float>(t / perRow_), tabWidth,
                  tabHeight_);
}

int TabStrip::TabAt(float x, float y) const {
    // A zero width or zero tab height gives no tab rather than a division by zero.
    if (width_ <= 0 || tabHeight_ <= 0 || x < 0 || y < 0 || x >= width_) return -1;
    const int column = static_cast<int>(x / (width_ / static_cast<float>(perRow_)));
    const int row = static_cast<int>(y / tabHeight_);
    if (row >= Rows()) return -1;
    // Rounding in the division can give a column of perRow_ just short of the right edge, so the
    // column is capped. Example: 5 tabs, 3 per row, row 1 column 2 gives 5, which is not a tab.
    const int t = row * perRow_ + std::min(column, perRow_ - 1);
    return t < Tabs() ? t : -1;
}

void TabStrip::styleChanged() {
    d->w->setFont(ToQFont(font_));
    changed();
}

// update only schedules a repaint, so several changes in a row paint once.
void TabStrip::changed() { d->w->update(); }

}  // namespace tk
