// Heavy controls: each model owns one Qt widget and routes the user's actions into its own setters.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <cmath>

#include "window/toolkit/Controls.h"
#include "window/toolkit/Surface.h"
#include "window/toolkit/TextLine.h"

namespace tk {

QFont ToQFont(const Font& f) {
    QFont q(f.name);
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 5.0 / 3.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

namespace {

QWidget* HostOf(Container* parent) { return parent ? parent->host() : nullptr; }

QLatin1String Latin1(std::string_view t) { return QLatin1String(t.data(), static_cast<qsizetype>(t.size())); }

// Rewrites s with a Latin-1 text in its own storage: no allocation once it has room and is not shared.
void AssignLatin1(QString& s, std::string_view t) {
    s.resize(static_cast<qsizetype>(t.size()));
    QChar* out = s.data();
    for (char c : t) *out++ = QLatin1Char(c);
}

// Colours and font for a widget whose text and background follow the model.
void ApplyLook(QWidget* w, const Control& c) {
    QPalette pal = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, c.ForeColor());
    pal.setColor(QPalette::Window, c.BackColor());
    pal.setColor(QPalette::Base, c.BackColor());
    w->setPalette(pal);
    w->setAutoFillBackground(!c.Transparent());
    w->setFont(ToQFont(c.font()));
}

// Labels and boxes fill their own background when they paint: Qt need not fill it first, nor paint what
// lies beneath them.
void PaintsOwnBackground(QWidget* w, const Control& c) {
    w->setAutoFillBackground(false);
    w->setAttribute(Qt::WA_OpaquePaintEvent, !c.Transparent() && c.BackColor().alpha() == 255);
}

void SetUpWidget(QWidget* w, Control& c) {
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->setObjectName(QString::fromStdString(c.Name()));
    ApplyLook(w, c);
    w->setVisible(c.Visible());
}

Qt::Alignment ToQt(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

// A label paints its own text: cheap to rewrite many times a second, clipped to its width.
class LabelWidget : public QWidget {
public:
    LabelWidget(Label* model, QWidget* parent) : QWidget(parent), model_(model) {}
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool border = false;
    bool wrap = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!model_->Transparent()) p.fillRect(rect(), model_->BackColor());
        QRect r = rect();
        if (border) {
            FillOutline(p, r, QColor(128, 128, 128));
            r.adjust(2, 1, -2, -1);
        }
        p.setPen(isEnabled() ? model_->ForeColor() : QColor(128, 128, 128));
        p.setFont(font());
        p.setClipRect(r);
        // A number read-out is drawn from a layout kept until its text changes.
        const QString& caption = model_->Caption();
        if (!wrap && IsNumberText(caption))
            line_.drawAligned(p, r, align, caption);
        else
            p.drawText(r, static_cast<int>(align) | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine), caption);
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (model_->MouseDown)
            model_->MouseDown(ButtonState(e->button()), ShiftState(e->modifiers()),
                              static_cast<float>(e->position().x()) * TwipsPerPixel,
                              static_cast<float>(e->position().y()) * TwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->buttons() == Qt::NoButton && rect().contains(e->position().toPoint()) && model_->Click) {
            auto click = model_->Click;
            click();
        }
    }

private:
    Label* model_;
    TextLine line_;
};

// A plain style and a one-pixel outline of our own: the boxes are rewritten on every refresh of a run,
// and the platform's framed look costs far more to paint than the text itself.
QStyle* PlainStyle() {
    static QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

// A box keeps a text the program wrote to it without handing it to the line edit until the user comes to edit
// it: a line edit lays out every text it is given, and measures and lays it out again at every repaint, which
// a run pays for a dozen boxes on every pass. Such a waiting number is painted here, from a layout kept until
// it changes, exactly as the unfocused line edit would paint it; focus, keys and clicks hand it over.
class LineEditWidget : public QLineEdit {
public:
    QString pending;  // the program's text, not yet the line edit's
    bool hasPending = false;
    // Whether the box would be on the screen with its window: not hidden itself nor in a hidden panel.
    bool onScreen() const { return isVisibleTo(window()); }
    // A text waits unless the user is editing, and only where it is not seen at all or is a number that can be
    // painted here: one that fits the box, so that the line edit would not scroll it.
    template <class Text>
    bool mayWait(const Text& t) const {
        if (hasFocus()) return false;
        if (!onScreen()) return true;
        const qreal width = NumberWidth(t, font());
        return width >= 0 && qRound(width) + 1 <= textLine().width();
    }
    void takePending() {
        if (!hasPending) return;
        hasPending = false;
        if (text() != pending) setText(pending);
        update();
    }
    LineEditWidget(TextBox* model, QWidget* parent) : QLineEdit(parent), model_(model) {
        if (QStyle* s = PlainStyle()) setStyle(s);
        setFrame(false);
        setTextMargins(2, 1, 2, 1);
    }
    bool InKey() const { return inKey_; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        forgetTextLine();
        QLineEdit::resizeEvent(e);
    }
    void changeEvent(QEvent* e) override {
        forgetTextLine();  // font, style, layout direction
        QLineEdit::changeEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        if (hasPending && !IsNumberText(pending)) takePending();
        QLineEdit::showEvent(e);
    }
    // Whatever reaches the box's own editing sees the text it was given.
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::FocusIn:
            case QEvent::MouseButtonPress:
            case QEvent::InputMethod: takePending(); break;
            default: break;
        }
        return QLineEdit::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (hasPending && !hasFocus() && paintWaiting()) return;
        takePending();
        QLineEdit::paintEvent(e);
        QPainter p(this);
        FillOutline(p, rect(), QColor(128, 128, 128));
    }
    // Enter ends the user's edit; a change made while a key is pressed is that key's.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) model_->setEdited(false);
        inKey_ = true;
        QLineEdit::keyPressEvent(e);
        inKey_ = false;
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QLineEdit::keyReleaseEvent(e);
        if (e->isAutoRepeat()) return;
        if (model_->KeyUp) {
            auto h = model_->KeyUp;
            h(e->key(), ShiftState(e->modifiers()));
        }
    }

private:
    // The line edit's own margins around its text line, in pixels.
    static constexpr int HorizontalMargin = 2, VerticalMargin = 1;

    // Where the line edit puts its text line: within the contents, less its margins; centred, by default,
    // in the font's height (numbers stand within it). Worked out again only after a change of size, font,
    // style or alignment: a run asks on every pass.
    QRect textLine() const {
        if (lineKnown_) return line_rect_;
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect r =
            style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
        const int fmHeight = fontMetrics().height();
        int vscroll;
        switch (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignVertical_Mask) {
            case Qt::AlignBottom: vscroll = r.y() + r.height() - fmHeight - VerticalMargin; break;
            case Qt::AlignTop: vscroll = r.y() + VerticalMargin; break;
            default: vscroll = r.y() + (r.height() - fmHeight + 1) / 2; break;
        }
        line_rect_ = QRect(r.x() + HorizontalMargin, vscroll, r.width() - 2 * HorizontalMargin, fmHeight);
        lineKnown_ = true;
        return line_rect_;
    }

public:
    void forgetTextLine() { lineKnown_ = false; }

private:
    // The waiting number where the unfocused line edit would put it: its panel, then the text line placed
    // by the alignment, and the box's outline. False, with nothing painted, for a text that does not fit the box after
    // all (the line edit scrolls such a text by where its cursor went before).
    bool paintWaiting() {
        if (!IsNumberText(pending)) return false;
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QFontMetrics fm = fontMetrics();
        const Qt::Alignment va = QStyle::visualAlignment(layoutDirection(), alignment());
        const QRect lineRect = textLine();
        line_.prepare(pending, font());
        const int widthUsed = qRound(line_.naturalWidth()) + 1;
        if (widthUsed > lineRect.width()) return false;
        int hscroll = 0;
        switch (va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
            case Qt::AlignRight: hscroll = widthUsed - lineRect.width() + 1; break;
            case Qt::AlignHCenter: hscroll = (widthUsed - lineRect.width()) / 2; break;
            default: break;
        }
        const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, qRound(line_.ascent()) - fm.ascent());
        QPainter p(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        // The line edit clips its text to the contents; a number that fits stays within them anyway, and an
        // extra clip would make Qt clip every glyph of a box partly covered by a panel the slow way.
        p.setPen(palette().text().color());
        line_.draw(p, topLeft);
        FillOutline(p, rect(), QColor(128, 128, 128));
        return true;
    }

    TextBox* model_;
    TextLine line_;
    mutable QRect line_rect_;
    mutable bool lineKnown_ = false;
    bool inKey_ = false;
};

// The list is no wider than half the screen, or than its box: a very long name is elided in the middle rather
// than widening the list across the screen.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void showPopup() override {
        int widest = width();
        if (const QScreen* s = screen()) widest = std::max(widest, s->availableGeometry().width() / 2);
        view()->setTextElideMode(Qt::ElideMiddle);
        view()->parentWidget()->setMaximumWidth(widest);
        QComboBox::showPopup();
    }
};

// The whole control takes the click, not only the box and its text.
class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}  // the model decides the next state
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// ---- Label ----

struct Label::Impl {
    QPointer<LabelWidget> w;
};

Label::Label(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new LabelWidget(this, HostOf(parent));
    SetUpWidget(d->w, *this);
    PaintsOwnBackground(d->w, *this);
}
Label::~Label() { delete d->w.data(); }
QWidget* Label::widget() const { return d->w; }

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    d->w->update();
}
void Label::setCaptionLatin1(std::string_view text) {
    if (caption_ == Latin1(text)) return;
    AssignLatin1(caption_, text);
    d->w->update();
}
void Label::setAlignment(Align a) {
    d->w->align = ToQt(a);
    d->w->update();
}
void Label::setBorder(bool single) {
    d->w->border = single;
    d->w->update();
}
void Label::setWordWrap(bool on) {
    d->w->wrap = on;
    d->w->update();
}
void Label::styleChanged() {
    ApplyLook(d->w, *this);
    PaintsOwnBackground(d->w, *this);
    d->w->update();
}

// ---- TextBox ----

struct TextBox::Impl {
    QPointer<LineEditWidget> w;
};

// A box rewritten while the user has selected all its text keeps it selected: the next key replaces the whole
// number, as the user meant, and is not added to the new text.
void SetKeepingSelectAll(LineEditWidget& w, const QString& t) {
    const bool allSelected = w.hasFocus() && w.hasSelectedText() && w.selectedText() == w.text();
    w.setText(t);
    if (allSelected) w.selectAll();
    w.update();
}

TextBox::TextBox(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new LineEditWidget(this, HostOf(parent));
    SetUpWidget(d->w, *this);
    PaintsOwnBackground(d->w, *this);
    QObject::connect(d->w, &QLineEdit::textEdited, [this] {
        edited_ = true;
        if (UserEdit) {
            auto h = UserEdit;
            h(d->w->InKey());
        }
    });
}
TextBox::~TextBox() { delete d->w.data(); }
QWidget* TextBox::widget() const { return d->w; }
QString TextBox::Text() const { return d->w->hasPending ? d->w->pending : d->w->text(); }
bool TextBox::HasFocus() const { return d->w->hasFocus(); }
void TextBox::setText(const QString& t) {
    edited_ = false;
    LineEditWidget& w = *d->w;
    if (!w.hasPending && w.text() == t) return;
    if (w.mayWait(t)) {
        if (w.hasPending && w.pending == t) return;
        w.pending = t;
        w.hasPending = true;
        w.update();
        return;
    }
    w.hasPending = false;
    SetKeepingSelectAll(w, t);
}
void TextBox::setTextLatin1(std::string_view t) {
    edited_ = false;
    LineEditWidget& w = *d->w;
    if (!w.hasPending && w.text() == Latin1(t)) return;
    if (w.mayWait(t)) {
        if (w.hasPending && w.pending == Latin1(t)) return;
        AssignLatin1(w.pending, t);
        w.hasPending = true;
        w.update();
        return;
    }
    w.hasPending = false;
    SetKeepingSelectAll(w, Latin1(t));
}
void TextBox::setAlignment(Align a) {
    d->w->setAlignment(ToQt(a));
    d->w->forgetTextLine();
}
void TextBox::styleChanged() {
    ApplyLook(d->w, *this);
    PaintsOwnBackground(d->w, *this);
}

// ---- Button ----

struct Button::Impl {
    QPointer<QPushButton> w;
};

Button::Button(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new QPushButton(HostOf(parent));
    d->w->setFocusPolicy(Qt::TabFocus);
    SetUpWidget(d->w, *this);
    QObject::connect(d->w, &QPushButton::clicked, [this] {
        if (Click) {
            auto click = Click;
            click();
        }
    });
}
Button::~Button() { delete d->w.data(); }
QWidget* Button::widget() const { return d->w; }
void Button::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    d->w->setText(c);
}
void Button::styleChanged() {
    // Buttons keep the platform's face; only the font follows the model.
    d->w->setFont(ToQFont(font_));
}

// ---- CheckBox ----

struct CheckBox::Impl {
    QPointer<CheckWidget> w;
};

CheckBox::CheckBox(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new CheckWidget(HostOf(parent));
    d->w->setTristate(true);
    SetUpWidget(d->w, *this);
    QObject::connect(d->w, &QCheckBox::clicked, [this] { setValue(value_ == 1 ? 0 : 1); });
}
CheckBox::~CheckBox() { delete d->w.data(); }
QWidget* CheckBox::widget() const { return d->w; }

void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) throw Failure("invalid check box value");
    if (v == value_) return;
    value_ = v;
    d->w->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
    if (Click) {
        auto click = Click;
        click();
    }
}
void CheckBox::setCaption(const QString& c) {
    caption_ = c;
    d->w->setText(c);
}
void CheckBox::styleChanged() { ApplyLook(d->w, *this); }

// ---- OptionButton ----

struct OptionButton::Impl {
    QPointer<RadioWidget> w;
};

OptionButton::OptionButton(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new RadioWidget(HostOf(parent));
    d->w->setAutoExclusive(false);
    SetUpWidget(d->w, *this);
    QObject::connect(d->w, &QRadioButton::clicked, [this] { setValue(true); });
}
OptionButton::~OptionButton() { delete d->w.data(); }
QWidget* OptionButton::widget() const { return d->w; }

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    d->w->setChecked(v);
    if (!v) return;
    if (parent_) {
        for (Control* c : parent_->children()) {
            auto* o = dynamic_cast<OptionButton*>(c);
            if (o && o != this && o->value_) {
                o->value_ = false;
                o->d->w->setChecked(false);
            }
        }
    }
    if (Click) {
        auto click = Click;
        click();
    }
}
void OptionButton::setCaption(const QString& c) {
    caption_ = c;
    d->w->setText(c);
}
void OptionButton::styleChanged() { ApplyLook(d->w, *this); }

// ---- ScrollBar ----

struct ScrollBar::Impl {
    QPointer<QScrollBar> w;
    bool syncing = false;
    int pressValue = 0;
};

ScrollBar::ScrollBar(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new QScrollBar(Qt::Vertical, HostOf(parent));
    d->w->setRange(min_, max_);
    d->w->setValue(value_);
    SetUpWidget(d->w, *this);
    d->w->setAutoFillBackground(false);
    QObject::connect(d->w, &QScrollBar::sliderPressed, [this] { d->pressValue = value_; });
    QObject::connect(d->w, &QScrollBar::valueChanged, [this](int v) {
        if (d->syncing) return;
        if (d->w->isSliderDown()) {
            // Dragging the box: the value follows and Scroll runs; Change comes at the release.
            if (v == value_) return;
            value_ = v;
            if (Scroll) {
                auto h = Scroll;
                h();
            }
        } else {
            setValue(v);
        }
    });
    QObject::connect(d->w, &QScrollBar::sliderReleased, [this] {
        if (value_ != d->pressValue && Change) {
            auto h = Change;
            h();
        }
    });
}
ScrollBar::~ScrollBar() { delete d->w.data(); }
QWidget* ScrollBar::widget() const { return d->w; }

void ScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    d->syncing = true;
    d->w->setRange(std::min(min, max), std::max(min, max));
    d->syncing = false;
    if (value_ < std::min(min, max) || value_ > std::max(min, max)) {
        value_ = std::clamp(value_, std::min(min, max), std::max(min, max));
        d->syncing = true;
        d->w->setValue(value_);
        d->syncing = false;
    }
}

void ScrollBar::setValue(int v) {
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) throw Failure("invalid property value");
    if (v == value_) return;
    value_ = v;
    d->syncing = true;
    d->w->setValue(v);
    d->syncing = false;
    if (Change) {
        auto h = Change;
        h();
    }
}

void ScrollBar::setSteps(int small, int large) {
    d->w->setSingleStep(small);
    d->w->setPageStep(large);
}
void ScrollBar::styleChanged() {}

// ---- ComboBox ----

struct ComboBox::Impl {
    QPointer<QComboBox> w;
    bool syncing = false;
};

ComboBox::ComboBox(Container* parent, std::string name) : Control(parent, std::move(name)), d(new Impl) {
    d->w = new ComboWidget(HostOf(parent));
    d->w->setEditable(false);
    SetUpWidget(d->w, *this);
    // A choice made in the list is a click, also of the item already selected (to load it again).
    QObject::connect(d->w, &QComboBox::activated, [this](int i) {
        if (d->syncing) return;
        if (i != index_) {
            setListIndex(i);
        } else if (Click) {
            auto h = Click;
            h();
        }
    });
}
ComboBox::~ComboBox() { delete d->w.data(); }
QWidget* ComboBox::widget() const { return d->w; }

void ComboBox::Clear() {
    items_.clear();
    index_ = -1;
    d->syncing = true;
    d->w->clear();
    d->syncing = false;
}

void ComboBox::AddItem(const QString& item) {
    items_.push_back(item);
    d->syncing = true;
    d->w->addItem(item);
    d->w->setCurrentIndex(index_);
    d->syncing = false;
}

int ComboBox::ListCount() const { return static_cast<int>(items_.size()); }

QString ComboBox::List(int i) const {
    if (i < 0 || i >= ListCount()) throw Failure("invalid list index");
    return items_[static_cast<size_t>(i)];
}

void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= ListCount()) throw Failure("invalid list index");
    if (i == index_) return;
    index_ = i;
    d->syncing = true;
    d->w->setCurrentIndex(i);
    d->syncing = false;
    if (Click) {
        auto h = Click;
        h();
    }
}

QString ComboBox::Text() const { return index_ < 0 ? QString() : items_[static_cast<size_t>(index_)]; }

void ComboBox::setText(const QString& t) {
    for (int i = 0; i < ListCount(); ++i) {
        if (items_[static_cast<size_t>(i)] == t) {
            setListIndex(i);
            return;
        }
    }
    throw Failure("no such item");
}
void ComboBox::styleChanged() { d->w->setFont(ToQFont(font_)); }

// ---- Frame ----

Frame::Frame(Container* parent, std::string name) : Container(parent, std::move(name)) {
    surface_ = new Surface(this, HostOf(parent));
    surface_->frameBorder = true;
    surface_->setObjectName(QString::fromStdString(name_));
    surface_->setFont(ToQFont(font_));
    surface_->setVisible(visible_);
}
Frame::~Frame() {
    while (!children_.empty()) delete children_.back();
    delete surface_;
    surface_ = nullptr;
}
QWidget* Frame::widget() const { return surface_; }
QWidget* Frame::host() const { return surface_; }
void Frame::setCaption(const QString& c) {
    caption_ = c;
    surface_->setCaption(c);
}
void Frame::setBorder(bool on) {
    border_ = on;
    surface_->frameBorder = on;
    surface_->update();
}
void Frame::styleChanged() {
    surface_->setFont(ToQFont(font_));
    surface_->syncOpaque();
    surface_->update();
}

// ---- PictureBox ----

PictureBox::PictureBox(Container* parent, std::string name) : Container(parent, std::move(name)) {
    surface_ = new Surface(this, HostOf(parent));
    surface_->hasBacking = true;
    surface_->setObjectName(QString::fromStdString(name_));
    surface_->setVisible(visible_);
}
PictureBox::~PictureBox() {
    while (!children_.empty()) delete children_.back();
    delete surface_;
    surface_ = nullptr;
}
QWidget* PictureBox::widget() const { return surface_; }
QWidget* PictureBox::host() const { return surface_; }

void PictureBox::setPicture(const QImage& img) {
    picture_ = img;
    surface_->picture = img;
    if (autoSize_ && !img.isNull()) {
        Move(left_, top_, img.width() * TwipsPerPixel, img.height() * TwipsPerPixel);
    }
    surface_->update();
}
void PictureBox::setBorder(bool on) {
    border_ = on;
    surface_->sunkenBorder = on;
    surface_->update();
}
void PictureBox::styleChanged() {
    surface_->syncOpaque();
    surface_->update();
}

}  // namespace tk
