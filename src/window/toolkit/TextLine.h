// One line of text laid out once per change and drawn from that layout, where a label or an unfocused box
// would draw it: the read-outs a run rewrites on every pass are laid out once per change, not at every repaint.
#pragma once

#include <QFont>
#include <QGlyphRun>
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

// The natural width in pixels of a number in font, as a layout would give it, found from the font's table of
// number glyphs without laying anything out; negative for a font that must be laid out.
qreal NumberWidth(std::string_view text, const QFont& font);
qreal NumberWidth(const QString& text, const QFont& font);

struct NumberGlyphs;

class TextLine {
public:
    // Lays a number out in font, again only when either changed since the last call.
    void prepare(const QString& text, const QFont& font);
    // Of the prepared text, as QTextLine gives them.
    qreal naturalWidth() const { return width_; }  // with the last glyph's overhang
    qreal advance() const { return advance_; }
    qreal ascent() const { return ascent_; }
    qreal descent() const { return descent_; }
    // Draws the prepared text as QTextLine::draw would with its line at topLeft: painter's pen, current clip.
    void draw(QPainter& p, const QPointF& topLeft) const;
    // As QPainter::drawText(r, align | Qt::TextSingleLine, text) draws a number, with the painter's font and pen.
    void drawAligned(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text);

private:
    QString text_;  // a copy of its own: the caller rewrites its text in place
    QFont font_;
    bool valid_ = false;
    qreal width_ = 0, advance_ = 0, ascent_ = 0, descent_ = 0;
    // Fonts whose numbers take no kerning are drawn as glyphs placed by their advances; others from a layout.
    const NumberGlyphs* glyphs_ = nullptr;
    QGlyphRun run_;
    QTextLayout layout_;
};

}  // namespace tk
