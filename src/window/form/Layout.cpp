// Builds a window's controls from its layout rows: the set-up every kind of control takes from its row.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include "window/form/Layout.h"
#include "window/toolkit/TabStrip.h"

namespace halvex::layout {

namespace {

// A button narrower than its caption shows it on two lines rather than cutting it off.
class WrappingButtonStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || !button->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect area = button->rect.adjusted(3, 2, -3, -2);
        if (button->fontMetrics.horizontalAdvance(button->text) <= area.width()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawItemText(painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->palette,
                     button->state & State_Enabled, button->text, QPalette::ButtonText);
    }
};

QStyle* SharedWrappingButtonStyle() {
    static QPointer<WrappingButtonStyle> style;
    if (!style) {
        style = new WrappingButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

// On black, the platform draws outlines, check boxes and list faces in colours derived from the background,
// which leaves them invisible: outline them in grey, keep the face in the control's own colours.
void OutlineOnDark(const tk::Control& c) {
    QWidget* w = c.widget();
    if (!w) return;
    QPalette pal = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(role, c.ForeColor());
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));  // greyed while not available
    }
    pal.setColor(QPalette::Base, c.BackColor());
    pal.setColor(QPalette::Button, c.BackColor());
    pal.setColor(QPalette::Window, QColor(176, 176, 176));
    w->setPalette(pal);
    w->setBackgroundRole(QPalette::Base);
}

void Search(tk::Control* c, const std::string& name, tk::Control*& found) {
    if (found) return;
    if (c->Name() == name) {
        found = c;
        return;
    }
    if (auto* box = dynamic_cast<tk::Container*>(c))
        for (tk::Control* child : box->children()) Search(child, name, found);
}

}  // namespace

std::string FullName(const char* name, int index) {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

namespace {

QString Caption(const RowData& r) { return QString::fromUtf8(r.caption); }

// What every control takes from its row: place, look, visibility and enabled state.
void Common(tk::Control& c, const RowData& r) {
    const LookData& look = LookOf(r.look);
    c.setFont(look.font);
    c.setForeColor(look.fore);
    c.setBackColor(look.back);
    c.setTransparent(look.transparent);
    c.Move(r.left, r.top, r.width, r.height);
    c.setVisible(!(r.flags & Hidden));
    c.setEnabled(!(r.flags & Disabled));
}

}  // namespace

void Configure(tk::Frame& c, const RowData& r) {
    Common(c, r);
    c.setCaption(Caption(r));
    c.setBorder(!(r.flags & NoBorder));
}

void Configure(tk::Label& c, const RowData& r) {
    Common(c, r);
    const LookData& look = LookOf(r.look);
    c.setAlignment(look.align);
    c.setBorder(look.border);
    c.setWordWrap((r.flags & Wrap) != 0);
    c.setCaption(Caption(r));
}

void Configure(tk::TextBox& c, const RowData& r) {
    Common(c, r);
    c.setAlignment(LookOf(r.look).align);
    OutlineOnDark(c);
}

void Configure(tk::Button& c, const RowData& r) {
    Common(c, r);
    c.setCaption(Caption(r));
    if (QWidget* button = c.widget()) {
        button->setStyle(SharedWrappingButtonStyle());
        QPalette pal = button->palette();
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));  // greyed while not available
        button->setPalette(pal);
    }
}

void Configure(tk::CheckBox& c, const RowData& r) {
    Common(c, r);
    c.setCaption(Caption(r));
    c.setValue((r.flags & On) ? 1 : 0);
    OutlineOnDark(c);
}

void Configure(tk::OptionButton& c, const RowData& r) {
    Common(c, r);
    c.setCaption(Caption(r));
    c.setValue((r.flags & On) != 0);
    OutlineOnDark(c);
}

// The range comes from the window's scroll rows once every control exists (SetScrollRanges).
void Configure(tk::ScrollBar& c, const RowData& r) { Common(c, r); }

void Configure(tk::ComboBox& c, const RowData& r) {
    Common(c, r);
    OutlineOnDark(c);
}

void Configure(tk::Image& c, const RowData& r) {
    Common(c, r);
    c.setStretch((r.flags & Stretch) != 0);
    // Made when first shown, at its natural size unless stretched: the large bodies take a while to draw.
    if (r.picture) {
        const Pic pic = *r.picture;
        c.setPicture([pic]() -> const QImage& { return Picture(pic); }, PictureSize(pic));
    }
}

void Configure(tk::PictureBox& c, const RowData& r) {
    Common(c, r);
    c.setBorder((r.flags & Border) != 0);
    c.setAutoSize((r.flags & AutoSize) != 0);
    c.setAutoRedraw((r.flags & AutoRedraw) != 0);
    if (r.picture) c.setPicture(Picture(*r.picture));
}

void Configure(tk::Shape& c, const RowData& r) {
    Common(c, r);
    const LookData& look = LookOf(r.look);
    c.setShape((r.flags & Circle) ? tk::Shape::Circle : tk::Shape::Rectangle);
    if (r.flags & Filled) {
        c.setBorder(look.fore, false, false);
        c.setFill(true, look.back);
    } else {
        c.setBorder(look.fore, (r.flags & Dotted) != 0);
        c.setFill(false, look.back);
    }
}

void Configure(tk::Line& c, const RowData& r) {
    const LookData& look = LookOf(r.look);
    c.setX1(r.left);
    c.setY1(r.top);
    c.setX2(r.width);
    c.setY2(r.height);
    c.setPen(look.fore, look.penPx);
    c.setForeColor(look.fore);
    c.setVisible(!(r.flags & Hidden));
}

// Its tabs, their rows and captions are the window's own to set once the strip exists.
void Configure(tk::TabStrip& c, const RowData& r) { Common(c, r); }

Containers::Containers(tk::Window& window) { byName_.emplace("", &window); }

tk::Container* Containers::Find(const char* name) const {
    auto it = byName_.find(std::string_view(name));
    if (it == byName_.end()) throw std::logic_error(std::string("layout: no container ") + name);
    return it->second;
}

void Containers::Add(tk::Control* c) {
    if (auto* box = dynamic_cast<tk::Container*>(c)) byName_.emplace(c->Name(), box);
}

void SetScrollRanges(tk::Control& root, std::span<const ScrollRow> rows) {
    for (const ScrollRow& s : rows) {
        auto* bar = dynamic_cast<tk::ScrollBar*>(FindControl(root, s.name));
        if (!bar) throw std::logic_error(std::string("layout: no scroll bar ") + s.name);
        bar->setRange(s.min, s.max);
        bar->setValue(s.value);
        bar->setSteps(s.smallStep, s.largeStep);
    }
}

tk::Control* FindControl(tk::Control& root, const std::string& name) {
    tk::Control* found = nullptr;
    Search(&root, name, found);
    return found;
}

}  // namespace halvex::layout
