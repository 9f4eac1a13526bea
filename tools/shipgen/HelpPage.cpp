// Lays a help page's text out in columns and draws it: light text on the help window's black.
#include "HelpPage.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>
#include <vector>

namespace shipgen {

namespace {

const QColor Background(0, 0, 0);
const QColor Body(226, 226, 226);
const QColor Title(255, 255, 0);
const QColor Heading(0, 255, 255);
const QColor Highlight(255, 236, 120);
const QColor Rule(110, 110, 110);
constexpr int InkLevels = 48;

constexpr int Margin = 14;
constexpr int Gutter = 26;
constexpr qreal BulletIndent = 14;
constexpr qreal CellGap = 10;
constexpr qreal ParagraphGap = 5;
constexpr qreal HeadingGap = 7;
constexpr qreal BulletGap = 2;
constexpr qreal RowGap = 1;

QFont MakeFont(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Another family would change every page without a word of warning.
    if (!QFontInfo(f).family().startsWith(QLatin1String("Liberation Sans")))
        throw PageError("the font Liberation Sans is missing (Debian package fonts-liberation)");
    return f;
}

struct Fonts {
    QFont title = MakeFont(21, true);
    QFont heading = MakeFont(15, true);
    QFont body = MakeFont(14, false);
    QFont highlight = MakeFont(14, true);
};

// ---- The text

struct Segment {
    QString text;
    bool highlight = false;
};
using Word = std::vector<Segment>;

struct Block {
    enum Kind { Title, Heading, Paragraph, Bullet, Row, ColumnBreak } kind;
    QString text;   // a row's left cell
    QString right;  // a row's right cell
};

std::vector<Block> Parse(const QString& text) {
    std::vector<Block> blocks;
    bool open = false;  // the last block takes continuation lines
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        while (line.endsWith(u'\r') || line.endsWith(u' ') || line.endsWith(u'\t')) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            open = false;
        } else if (line.startsWith(QLatin1String("# "))) {
            if (!blocks.empty()) throw PageError("line " + std::to_string(n + 1) + ": the title comes first");
            blocks.push_back({Block::Title, line.mid(2).trimmed(), {}});
            open = false;
        } else if (line.startsWith(QLatin1String("## "))) {
            blocks.push_back({Block::Heading, line.mid(3).trimmed(), {}});
            open = false;
        } else if (line.startsWith(QLatin1String("- "))) {
            blocks.push_back({Block::Bullet, line.mid(2).trimmed(), {}});
            open = true;
        } else if (line.startsWith(QLatin1String("| "))) {
            const qsizetype bar = line.indexOf(QLatin1String(" | "), 2);
            if (bar < 0) throw PageError("line " + std::to_string(n + 1) + ": a row needs two cells");
            blocks.push_back({Block::Row, line.mid(2, bar - 2).trimmed(), line.mid(bar + 3).trimmed()});
            open = true;
        } else if (trimmed == QLatin1String("[column]")) {
            blocks.push_back({Block::ColumnBreak, {}, {}});
            open = false;
        } else if (open && (blocks.back().kind == Block::Paragraph || line.front().isSpace())) {
            Block& last = blocks.back();
            (last.kind == Block::Row ? last.right : last.text) += u' ' + trimmed;
        } else {
            blocks.push_back({Block::Paragraph, trimmed, {}});
            open = true;
        }
    }
    if (blocks.empty() || blocks.front().kind != Block::Title) throw PageError("a page starts with its title");
    return blocks;
}

// Words split at blanks; ~ is a blank that does not split; *...* highlights, also across blanks and in
// the middle of a word; a backslash takes the next character as it is.
std::vector<Word> Words(const QString& text) {
    std::vector<Word> words;
    Word word;
    bool highlight = false;
    auto endWord = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    bool escaped = false;
    for (const QChar c : text) {
        if (escaped || (c != u'*' && c != u' ' && c != u'\\')) {
            if (word.empty() || word.back().highlight != highlight) word.push_back({{}, highlight});
            word.back().text += !escaped && c == u'~' ? QChar(u' ') : c;
            escaped = false;
        } else if (c == u'\\') {
            escaped = true;
        } else if (c == u'*') {
            highlight = !highlight;
        } else {
            endWord();
        }
    }
    if (highlight) throw PageError("a * without its closing * in: " + text.toStdString());
    endWord();
    return words;
}

std::vector<Word> Highlighted(std::vector<Word> words) {
    for (Word& w : words)
        for (Segment& s : w) s.highlight = true;
    return words;
}

// ---- Placing lines in columns

class Flow {
public:
    struct Slot {
        qreal x, y, width;
    };

    Flow(const PageLayout& layout, qreal top, qreal bottom)
        : layout_(layout),
          top_(top),
          bottom_(bottom),
          y_(top),
          columnWidth_((layout.width - 2 * Margin - (layout.columns - 1) * Gutter) / qreal(layout.columns)) {}

    qreal ColumnWidth() const { return columnWidth_; }
    void Space(qreal h) {
        if (y_ != top_) y_ += h;
    }
    void NextColumn() {
        if (++column_ >= layout_.columns) throw PageError("the text does not fit the page");
        y_ = top_;
    }
    // What must not be split goes to the next column when this one has no room left for it.
    void Keep(qreal height) {
        if (y_ != top_ && y_ + height > bottom_) NextColumn();
    }

    // A line of the given height, indented from the column's left; beside an area kept clear it starts
    // right of that area.
    Slot Take(qreal height, qreal indent) {
        if (y_ + height > bottom_) NextColumn();
        if (y_ + height > bottom_) throw PageError("the text does not fit the page");
        const qreal left = Margin + column_ * (columnWidth_ + Gutter);
        qreal x = left + indent;
        const QRectF line(left, y_, columnWidth_, height);
        const QRectF clear = QRectF(layout_.keepClear).adjusted(-4, -3, 10, 3);
        if (!layout_.keepClear.isEmpty() && line.intersects(clear)) x = std::max(x, clear.right());
        const Slot slot{x, y_, left + columnWidth_ - x};
        y_ += height;
        return slot;
    }

private:
    const PageLayout& layout_;
    qreal top_, bottom_, y_;
    int column_ = 0;
    qreal columnWidth_;
};

// ---- Laying out and drawing

// Lays the blocks out with the columns ending at `bottom`; draws only when given a painter, so that the
// same code finds the lowest bottom that still holds the text.
class Page {
public:
    Page(const PageLayout& layout, QPainter* painter) : layout_(layout), painter_(painter) {}

    qreal ColumnsTop() const { return Margin + QFontMetricsF(fonts_.title).height() + 4 + 9; }

    void Draw(const std::vector<Block>& blocks, qreal bottom) {
        // The title across the page, a rule under it, then the columns.
        const QFontMetricsF title(fonts_.title);
        Text(fonts_.title, Title, QPointF(Margin, Margin + title.ascent()), blocks.front().text);
        const qreal rule = ColumnsTop() - 9;
        if (painter_) {
            painter_->setPen(Rule);
            painter_->drawLine(QPointF(Margin, rule + 0.5), QPointF(layout_.width - Margin, rule + 0.5));
        }
        Flow flow(layout_, ColumnsTop(), bottom);
        for (size_t i = 1; i < blocks.size(); ++i) {
            try {
                DrawBlock(blocks, i, flow);
            } catch (const PageError& e) {
                const Block& b = blocks[i];
                throw PageError(std::string(e.what()) + " at \"" +
                                (b.text + u' ' + b.right).trimmed().left(40).toStdString() + "\"");
            }
        }
    }

private:
    static constexpr int Unsplit = 4;       // a block of up to this many lines stays in one column
    static constexpr int UnsplitTable = 9;  // and so do the rows of a short table

    void DrawBlock(const std::vector<Block>& blocks, size_t i, Flow& flow) {
        const Block& b = blocks[i];
        if (b.kind == Block::Row && blocks[i - 1].kind != Block::Row) {
            const int rows = PrepareRows(blocks, i, flow.ColumnWidth());
            if (tableLines_ <= UnsplitTable) flow.Keep(tableLines_ * LineHeight() + (rows - 1) * RowGap);
        }
        switch (b.kind) {
            case Block::Title: break;
            case Block::ColumnBreak: flow.NextColumn(); break;
            case Block::Heading: {
                const QFontMetricsF m(fonts_.heading);
                flow.Space(HeadingGap);
                // A heading stays with the start of its text.
                qreal next = 0;
                if (i + 1 < blocks.size() && blocks[i + 1].kind == Block::Row) {
                    const int rows = PrepareRows(blocks, i + 1, flow.ColumnWidth());
                    next = tableLines_ <= UnsplitTable ? tableLines_ + (rows - 1) * RowGap / LineHeight()
                                                       : KeptLines(blocks[i + 1], flow.ColumnWidth());
                } else if (i + 1 < blocks.size()) {
                    next = KeptLines(blocks[i + 1], flow.ColumnWidth());
                }
                flow.Keep(m.height() + 2 + next * LineHeight());
                const Flow::Slot s = flow.Take(m.height() + 2, 0);
                Text(fonts_.heading, Heading, QPointF(s.x, s.y + m.ascent()), b.text);
                break;
            }
            case Block::Paragraph:
                flow.Keep(KeptLines(b, flow.ColumnWidth()) * LineHeight());
                Wrap(flow, Words(b.text), 0, {});
                flow.Space(ParagraphGap);
                break;
            case Block::Bullet:
                flow.Keep(KeptLines(b, flow.ColumnWidth()) * LineHeight());
                Wrap(flow, Words(b.text), BulletIndent, {}, true);
                flow.Space(BulletGap);
                break;
            case Block::Row:
                flow.Keep(KeptLines(b, flow.ColumnWidth()) * LineHeight());
                if (stacked_) {
                    Wrap(flow, Highlighted(Words(b.text)), 0, {});
                    Wrap(flow, Words(b.right), BulletIndent, {});
                } else {
                    Wrap(flow, Words(b.right), cellWidth_ + CellGap, Highlighted(Words(b.text)));
                }
                const bool last = i + 1 == blocks.size() || blocks[i + 1].kind != Block::Row;
                flow.Space(last ? ParagraphGap : RowGap);
                break;
        }
    }

    // Rows that follow one another share the width of their left cells; when that is too wide for the
    // column, each row's right cell goes under its left one instead. Gives the number of rows.
    int PrepareRows(const std::vector<Block>& blocks, size_t first, qreal columnWidth) {
        cellWidth_ = 0;
        size_t end = first;
        for (; end < blocks.size() && blocks[end].kind == Block::Row; ++end)
            cellWidth_ = std::max(cellWidth_, Width(Highlighted(Words(blocks[end].text))));
        stacked_ = cellWidth_ + CellGap > columnWidth * 0.44;
        tableLines_ = 0;
        for (size_t j = first; j < end; ++j) tableLines_ += RowLines(blocks[j], columnWidth);
        return static_cast<int>(end - first);
    }
    int RowLines(const Block& b, qreal columnWidth) const {
        return stacked_ ? 1 + CountLines(Words(b.right), columnWidth - BulletIndent)
                        : CountLines(Words(b.right), columnWidth - cellWidth_ - CellGap);
    }

    // How many lines of a block must share a column: all of a short one, the first two of a long one.
    int KeptLines(const Block& b, qreal columnWidth) const {
        int lines = 0;
        switch (b.kind) {
            case Block::Paragraph: lines = CountLines(Words(b.text), columnWidth); break;
            case Block::Bullet: lines = CountLines(Words(b.text), columnWidth - BulletIndent); break;
            case Block::Row: lines = RowLines(b, columnWidth); break;
            default: return 0;
        }
        return lines <= Unsplit ? lines : 2;
    }

    qreal LineHeight() const { return QFontMetricsF(fonts_.body).lineSpacing() + 1; }
    const QFont& FontOf(const Segment& s) const { return s.highlight ? fonts_.highlight : fonts_.body; }
    qreal Width(const Word& w) const {
        qreal width = 0;
        for (const Segment& s : w) width += QFontMetricsF(FontOf(s)).horizontalAdvance(s.text);
        return width;
    }
    qreal Width(const std::vector<Word>& words) const {
        qreal width = 0;
        for (size_t i = 0; i < words.size(); ++i) width += (i ? Blank() : 0) + Width(words[i]);
        return width;
    }
    qreal Blank() const { return QFontMetricsF(fonts_.body).horizontalAdvance(u' '); }

    // The words that fill a line of the given width, from `next` on.
    size_t LineEnd(const std::vector<Word>& words, size_t next, qreal width) const {
        qreal used = 0;
        const size_t first = next;
        while (next < words.size()) {
            const qreal w = Width(words[next]) + (next == first ? 0 : Blank());
            if (next != first && used + w > width) break;
            if (next == first && w > width) throw PageError("a word wider than its column");
            used += w;
            ++next;
        }
        return next;
    }
    int CountLines(const std::vector<Word>& words, qreal width) const {
        int lines = 0;
        size_t next = 0;
        do {
            next = LineEnd(words, next, width);
            ++lines;
        } while (next < words.size());
        return lines;
    }

    // Fills lines from the indent to the column's right edge; a row's left cell and a bullet mark go in
    // front of the first line.
    void Wrap(Flow& flow, const std::vector<Word>& words, qreal indent, const std::vector<Word>& cell,
              bool bullet = false) {
        const QFontMetricsF m(fonts_.body);
        size_t next = 0;
        bool first = true;
        while (first || next < words.size()) {
            const Flow::Slot s = flow.Take(LineHeight(), indent);
            const qreal baseline = s.y + m.ascent();
            if (first && bullet)
                Text(fonts_.heading, Heading, QPointF(s.x - indent + 2, baseline), QStringLiteral("\u2022"));
            if (first) DrawWords(cell, s.x - indent, baseline);
            const size_t end = LineEnd(words, next, s.width);
            DrawWords(std::vector<Word>(words.begin() + next, words.begin() + end), s.x, baseline);
            next = end;
            first = false;
        }
    }

    void DrawWords(const std::vector<Word>& words, qreal x, qreal baseline) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (i) x += Blank();
            for (const Segment& s : words[i]) {
                Text(FontOf(s), s.highlight ? Highlight : Body, QPointF(x, baseline), s.text);
                x += QFontMetricsF(FontOf(s)).horizontalAdvance(s.text);
            }
        }
    }

    void Text(const QFont& font, const QColor& colour, QPointF at, const QString& text) {
        if (!painter_) return;
        painter_->setFont(font);
        painter_->setPen(colour);
        painter_->drawText(at, text);
    }

    const PageLayout& layout_;
    QPainter* painter_;
    Fonts fonts_;
    qreal cellWidth_ = 0;  // of the table being laid out
    bool stacked_ = false;
    int tableLines_ = 0;
};

}  // namespace

QImage DrawHelpPage(const QString& text, const PageLayout& layout) {
    const std::vector<Block> blocks = Parse(text);
    // The columns end as high as the text allows, so that they come out about even.
    const int most = layout.height - Margin;
    Page(layout, nullptr).Draw(blocks, most);  // PageError when the text does not fit at all
    auto fits = [&](int bottom) {
        try {
            Page(layout, nullptr).Draw(blocks, bottom);
            return true;
        } catch (const PageError&) {
            return false;
        }
    };
    int low = static_cast<int>(Page(layout, nullptr).ColumnsTop()), high = most;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Page(layout, &painter).Draw(blocks, high);
    return image;
}

QVector<QRgb> HelpPagePalette() {
    QVector<QRgb> palette{Background.rgb()};
    for (const QColor& ink : {Body, Title, Heading, Highlight}) {
        for (int level = 1; level <= InkLevels; ++level) {
            palette.push_back(
                qRgb(ink.red() * level / InkLevels, ink.green() * level / InkLevels, ink.blue() * level / InkLevels));
        }
    }
    return palette;
}

}  // namespace shipgen
