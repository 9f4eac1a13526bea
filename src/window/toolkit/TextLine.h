// One line of text laid out once per change and drawn from that layout, where a label or an unfocused box
// would draw it: the read-outs a run rewrites on every pass are shaped once per change, not at every repaint.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <string_view>

class QPainter;

namespace tk {

// Texts drawn from a kept layout: numbers as the program shows them. Any other text is drawn the ordinary way.
bool IsNumberText(const QString& text);
bool IsNumberText(std::string_view text);

class TextLine {
public:
    // The layout of text in font, made again only when either changed since the last call.
    const QTextLayout& layout(const QString& text, const QFont& font);
    // As QPainter::drawText(r, align | Qt::TextSingleLine, text) draws it, with the painter's font and pen.
    void drawAligned(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text);

private:
    QTextLayout layout_;
    QString text_;  // a copy of its own: the caller rewrites its text in place
    QFont font_;
    bool valid_ = false;
};

}  // namespace tk
