// A help page drawn from its text: a title, then sections, paragraphs, bullets and two-cell rows in columns.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <stdexcept>

namespace shipgen {

// Page text, line by line (see assets/help/README.md):
//   # Title                 the page's title, first
//   ## Section              a section heading
//   - item                  a bullet
//   | left | right          a row: the left cell highlighted, the right one wrapped beside it
//   [column]                go on in the next column
//   plain text              a paragraph; the lines that follow join it until a blank line or a marker
// A bullet or a row goes on in the lines that follow only where they are indented.
// In any text, *words* between stars are highlighted (the names of menus, panels, buttons and keys);
// ~ is a blank that keeps its neighbours on one line ("12~m/s"); \*, \~ and \\ stand for themselves.
struct PageLayout {
    int width = 1152;
    int height = 416;
    int columns = 3;
    QRect keepClear;  // an area the window covers with a control of its own; empty for none
};

class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The page in RGB; PageError when the text does not fit or is malformed.
QImage DrawHelpPage(const QString& text, const PageLayout& layout);

// The colours a page uses, each with its blends into the black background: a palette for 8-bit files.
QVector<QRgb> HelpPagePalette();

}  // namespace shipgen
