#include "window/toolkit/TextLine.h"

#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <cmath>
#include <memory>
#include <vector>

namespace tk {

namespace {

constexpr std::string_view NumberChars = "0123456789.+-E";

bool IsNumberChar(char16_t u) { return u < 128 && NumberChars.find(static_cast<char>(u)) != std::string_view::npos; }

// One line, never wrapped, as a label's drawText and a line edit lay it out.
void LayOut(QTextLayout& layout, const QString& text, const QFont& font) {
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

}  // namespace

// A font's number glyphs. A number's glyphs stand where its pairs of characters put them: each glyph's
// advance, as kerned against the next one (Liberation Sans Narrow kerns "11"), or its own for the last. When
// every pair of number characters lays out that way, a number needs no shaping: its glyphs and their places
// come from this table.
struct NumberGlyphs {
    static constexpr int Count = static_cast<int>(NumberChars.size());
    QFont font;
    std::vector<QFont> seen;  // copies of the fonts it was found for
    bool plain = false;
    QRawFont raw;
    quint32 index[Count] = {};
    qreal alone[Count] = {};          // the advance of a last glyph
    qreal overhang[Count] = {};       // how far a last glyph reaches beyond its advance (a bold "4")
    qreal before[Count][Count] = {};  // the advance of a glyph followed by another
    qreal ascent = 0, descent = 0, baseline = 0;
    static int slot(QChar c) { return static_cast<int>(NumberChars.find(static_cast<char>(c.unicode()))); }
};

namespace {

const NumberGlyphs& GlyphsFor(const QFont& font) {
    static std::vector<std::unique_ptr<NumberGlyphs>> known;
    // Asked for on every pass by every read-out: a font met before is recognised by its shared data; comparing
    // fonts property by property is for a font's first time.
    for (const auto& g : known)
        for (const QFont& seen : g->seen)
            if (font.isCopyOf(seen)) return *g;
    for (const auto& g : known) {
        if (g->font == font) {
            if (g->seen.size() < 64) g->seen.push_back(font);
            return *g;
        }
    }
    auto g = std::make_unique<NumberGlyphs>();
    g->font = font;
    g->plain = true;
    QTextLayout layout;
    for (int a = 0; a < NumberGlyphs::Count && g->plain; ++a) {
        LayOut(layout, QString(QLatin1Char(NumberChars[a])), font);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        g->plain = runs.size() == 1 && runs[0].glyphIndexes().size() == 1 && runs[0].positions()[0].x() == 0;
        if (!g->plain) break;
        g->index[a] = runs[0].glyphIndexes()[0];
        g->alone[a] = layout.lineAt(0).horizontalAdvance();
        g->overhang[a] = layout.lineAt(0).naturalTextWidth() - g->alone[a];
        g->raw = runs[0].rawFont();
        g->baseline = runs[0].positions()[0].y();
        g->ascent = layout.lineAt(0).ascent();
        g->descent = layout.lineAt(0).descent();
    }
    // Every ordered pair, each followed by every character: the pair's advance must not depend on what follows.
    QString probe;
    for (char a : NumberChars)
        for (char b : NumberChars) probe += QLatin1Char(a), probe += QLatin1Char(b);
    if (g->plain) {
        LayOut(layout, probe, font);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        g->plain = runs.size() == 1 && runs[0].glyphIndexes().size() == probe.size();
        if (g->plain) {
            const QList<quint32> indexes = runs[0].glyphIndexes();
            const QList<QPointF> places = runs[0].positions();
            bool seen[NumberGlyphs::Count][NumberGlyphs::Count] = {};
            for (qsizetype i = 0; i + 1 < probe.size(); ++i) {
                const int a = NumberGlyphs::slot(probe[i]), b = NumberGlyphs::slot(probe[i + 1]);
                const qreal advance = places[i + 1].x() - places[i].x();
                if (!seen[a][b]) g->before[a][b] = advance;
                seen[a][b] = true;
                g->plain = g->plain && g->before[a][b] == advance && g->index[a] == indexes[i];
            }
            // The places are those advances summed in order, and the line is as long as they add up to.
            qreal x = 0;
            for (qsizetype i = 0; i < probe.size() && g->plain; ++i) {
                const int a = NumberGlyphs::slot(probe[i]);
                g->plain = places[i].x() == x && places[i].y() == g->baseline;
                x += i + 1 < probe.size() ? g->before[a][NumberGlyphs::slot(probe[i + 1])] : g->alone[a];
            }
            const QTextLine line = layout.lineAt(0);
            const qreal overhang = g->overhang[NumberGlyphs::slot(probe.back())];
            g->plain = g->plain && x + overhang == line.naturalTextWidth() && x == line.horizontalAdvance() &&
                       g->ascent == line.ascent() && g->descent == line.descent();
            for (int a = 0; a < NumberGlyphs::Count; ++a)
                for (int b = 0; b < NumberGlyphs::Count; ++b) g->plain = g->plain && seen[a][b];
        }
    }
    g->seen.push_back(font);
    known.push_back(std::move(g));
    return *known.back();
}

}  // namespace

namespace {

char16_t CodeOf(char c) { return static_cast<unsigned char>(c); }
char16_t CodeOf(QChar c) { return c.unicode(); }

template <class Text>
qreal WidthOf(const Text& text, const QFont& font) {
    const NumberGlyphs& g = GlyphsFor(font);
    if (!g.plain || !IsNumberText(text)) return -1;
    const auto n = static_cast<qsizetype>(text.size());
    auto slot = [&](qsizetype i) { return NumberGlyphs::slot(QChar(CodeOf(text[i]))); };
    qreal x = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) x += g.before[slot(i)][slot(i + 1)];
    return x + g.alone[slot(n - 1)] + g.overhang[slot(n - 1)];
}

}  // namespace

qreal NumberWidth(std::string_view text, const QFont& font) { return WidthOf(text, font); }
qreal NumberWidth(const QString& text, const QFont& font) { return WidthOf(text, font); }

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

void TextLine::prepare(const QString& text, const QFont& font) {
    if (valid_ && text == text_ && (font.isCopyOf(font_) || font == font_)) return;
    text_ = QString(text.constData(), text.size());
    font_ = font;
    valid_ = true;
    glyphs_ = &GlyphsFor(font);
    if (glyphs_->plain && IsNumberText(text_)) {
        QList<quint32> indexes;
        QList<QPointF> places;
        indexes.reserve(text_.size());
        places.reserve(text_.size());
        qreal x = 0;
        for (qsizetype i = 0; i < text_.size(); ++i) {
            const int a = NumberGlyphs::slot(text_[i]);
            indexes.append(glyphs_->index[a]);
            places.append(QPointF(x, glyphs_->baseline));
            x += i + 1 < text_.size() ? glyphs_->before[a][NumberGlyphs::slot(text_[i + 1])] : glyphs_->alone[a];
        }
        run_.setRawFont(glyphs_->raw);
        run_.setGlyphIndexes(indexes);
        run_.setPositions(places);
        advance_ = x;
        width_ = x + glyphs_->overhang[NumberGlyphs::slot(text_.back())];
        ascent_ = glyphs_->ascent;
        descent_ = glyphs_->descent;
        return;
    }
    glyphs_ = nullptr;
    LayOut(layout_, text_, font_);
    const QTextLine line = layout_.lineAt(0);
    advance_ = line.horizontalAdvance();
    width_ = line.naturalTextWidth();
    ascent_ = line.ascent();
    descent_ = line.descent();
}

void TextLine::draw(QPainter& p, const QPointF& topLeft) const {
    if (!glyphs_) {
        layout_.lineAt(0).draw(&p, topLeft);
        return;
    }
    // A line takes its origin in 64ths of a pixel, cut toward zero, and places its glyphs from there: so
    // must the glyphs here, or a line that starts left of its box (wider than the box) lands a 64th apart.
    const QPointF origin(std::trunc(topLeft.x() * 64) / 64, std::trunc(topLeft.y() * 64) / 64);
    p.drawGlyphRun(origin, run_);
}

// The placement is the one drawText gives a single line: the line's height and advance centred or pushed to
// an edge of r, in fractions of a pixel as it computes them.
void TextLine::drawAligned(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text) {
    if (text.isEmpty()) return;
    prepare(text, p.font());
    const qreal height = ascent_ + descent_;  // unrounded, unlike QTextLine::height()
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - advance_;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - advance_) / 2;
    draw(p, QPointF(r.x() + xoff, r.y() + yoff));
}

}  // namespace tk
