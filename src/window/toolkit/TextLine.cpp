#include "window/toolkit/TextLine.h"

#include <QPainter>
#include <QTextOption>

namespace tk {

namespace {
bool IsNumberChar(char16_t u) { return (u >= '0' && u <= '9') || u == '.' || u == '+' || u == '-' || u == 'E'; }
}  // namespace

bool IsNumberText(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!IsNumberChar(c.unicode())) return false;
    return true;
}

bool IsNumberText(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsNumberChar(static_cast<unsigned char>(c))) return false;
    return true;
}

const QTextLayout& TextLine::layout(const QString& text, const QFont& font) {
    if (valid_ && text == text_ && font == font_) return layout_;
    text_ = QString(text.constData(), text.size());
    font_ = font;
    layout_.clearLayout();
    layout_.setText(text_);
    layout_.setFont(font_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();
    valid_ = true;
    return layout_;
}

// The placement is the one drawText gives a single line: the line's height and advance centred or pushed to
// an edge of r, in fractions of a pixel as it computes them.
void TextLine::drawAligned(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text) {
    if (text.isEmpty()) return;
    const QTextLine line = layout(text, p.font()).lineAt(0);
    const qreal height = line.ascent() + line.descent();  // unrounded, unlike QTextLine::height()
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    const qreal advance = line.horizontalAdvance();
    if (align & Qt::AlignRight)
        xoff = r.width() - advance;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - advance) / 2;
    line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
}

}  // namespace tk
