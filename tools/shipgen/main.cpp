// Draws the pictures that the program ships in its installation folder and lists them for the resource
// compiler: one help page per heading of "Help Headings.txt", from its text in the pages folder, and every
// picture of the drawn-pictures table.
//
//   halvex_shipgen --headings <Help Headings.txt> --pages <folder of page texts> --out <folder>
//
// writes <out>/Help Files/<heading>.bmp, the drawn pictures, and <out>/shipped.qrc (prefix "/shipped").
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "HelpPage.h"
#include "Pictures.h"

namespace {

using shipgen::PageError;

// The help window as it shows a page (twips, 12 per pixel): three tabs per row of 238, the strip at
// (36, 36) and 90 higher than its rows, the page at the strip's left right under it, and the "Set Real"
// button of the page "Default Orbit" at (144, 2412), 912 x 300, in front of the page.
constexpr int TabsPerRow = 3;
const QString SetRealPage = QStringLiteral("Default Orbit");

QRect SetRealArea(int headings) {
    const int rows = (headings + TabsPerRow - 1) / TabsPerRow;
    const double pageLeft = 36, pageTop = 36 + 238.0 * rows + 90;
    const QRectF button((144 - pageLeft) / 12, (2412 - pageTop) / 12, 912 / 12.0, 300 / 12.0);
    const QRect covered(QPoint(int(std::floor(button.left())), int(std::floor(button.top()))),
                        QPoint(int(std::ceil(button.right())) - 1, int(std::ceil(button.bottom())) - 1));
    return covered.bottom() < 0 ? QRect() : covered;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// The shipped headings file holds the count and one heading a line, each line ending CR LF; anything the
// program would read differently (commas, quotes) or could not find a page for is refused here.
QStringList ReadHeadings(const QString& path) {
    const QByteArray bytes = ReadFile(path);
    if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n"))
        throw std::runtime_error(path.toStdString() + ": every line must end with CR LF");
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    bool ok = false;
    const int count = lines.value(0).toInt(&ok);
    if (!ok || count < 1 || count > 51 || count != lines.size() - 1)
        throw std::runtime_error(path.toStdString() + ": the first line must count the headings that follow (1 to 51)");
    QStringList headings = lines.mid(1);
    QSet<QString> seen;
    for (const QString& h : headings) {
        if (h.isEmpty() || h.trimmed() != h || h.contains(u',') || h.contains(u'"') || h.contains(u'/') ||
            h.contains(u'\\') || h.contains(QLatin1String("..")) || seen.contains(h))
            throw std::runtime_error(path.toStdString() + ": unusable or repeated heading \"" + h.toStdString() + "\"");
        seen.insert(h);
    }
    return headings;
}

QString XmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

void WriteQrc(const QString& out, const QStringList& files) {
    QByteArray xml = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/shipped\">\n";
    for (const QString& f : files)
        xml += "    <file alias=\"" + XmlEscaped(f).toUtf8() + "\">" + XmlEscaped(f).toUtf8() + "</file>\n";
    xml += "</qresource>\n</RCC>\n";
    QSaveFile file(out + QStringLiteral("/shipped.qrc"));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

int Run(const QStringList& args) {
    QString headingsFile, pages, out;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--headings"))
            headingsFile = args[i + 1];
        else if (args[i] == QLatin1String("--pages"))
            pages = args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
    }
    if (headingsFile.isEmpty() || pages.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "usage: halvex_shipgen --headings FILE --pages FOLDER --out FOLDER\n");
        return 2;
    }

    const QStringList headings = ReadHeadings(headingsFile);
    QStringList texts = QDir(pages).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& h : headings) texts.removeOne(h + QStringLiteral(".txt"));
    if (!texts.isEmpty())
        throw std::runtime_error("page texts without a heading: " + texts.join(QStringLiteral(", ")).toStdString());

    QStringList written;
    for (const QString& h : headings) {
        const QString source = pages + u'/' + h + QStringLiteral(".txt");
        shipgen::PageLayout layout;
        if (h == SetRealPage) layout.keepClear = SetRealArea(static_cast<int>(headings.size()));
        QImage page;
        try {
            page = shipgen::DrawHelpPage(QString::fromUtf8(ReadFile(source)), layout);
        } catch (const PageError& e) {
            throw std::runtime_error(source.toStdString() + ": " + e.what());
        }
        const QString file = QStringLiteral("Help Files/") + h + QStringLiteral(".bmp");
        shipgen::WriteBmp(page, shipgen::HelpPagePalette(), out + u'/' + file);
        written << file;
    }
    for (const shipgen::DrawnPicture& p : shipgen::DrawnPictures()) {
        const QString file = QString::fromUtf8(p.file);
        shipgen::WriteBmp(p.draw(), {}, out + u'/' + file);
        written << file;
    }
    WriteQrc(out, written);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // it draws into images only
    QGuiApplication app(argc, argv);
    try {
        return Run(app.arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvex_shipgen: %s\n", e.what());
        return 1;
    }
}
