// The table of drawn pictures and the BMP writer.
#include "Pictures.h"

#include "window/pictures/GraphBackgrounds.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace shipgen {

namespace {

QImage GraphBackground(bool centred) {
    QImage image;
    halvex::PaintGraphBackground(image, centred);
    return image;
}

}  // namespace

const std::vector<DrawnPicture>& DrawnPictures() {
    static const std::vector<DrawnPicture> pictures = {
        {"Help Files/graph background quadrant.bmp", [] { return GraphBackground(false); }},
        {"Help Files/graph background centered.bmp", [] { return GraphBackground(true); }},
    };
    return pictures;
}

namespace {

void Put16(QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
void Put32(QByteArray& b, qint64 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// One row in BMP's run-length form: runs of a colour as (count, index); stretches without runs as
// (0, count, indexes..., a pad byte to an even length); the row ends with (0, 0).
void EncodeRow(QByteArray& out, const uchar* row, int width) {
    int i = 0;
    auto runAt = [&](int at) {
        int n = 1;
        while (at + n < width && n < 255 && row[at + n] == row[at]) ++n;
        return n;
    };
    while (i < width) {
        const int run = runAt(i);
        if (run >= 2) {
            out.append(char(run)).append(char(row[i]));
            i += run;
            continue;
        }
        int end = i + 1;  // a stretch that ends where a run of 3 begins
        while (end < width && end - i < 255 && runAt(end) < 3) ++end;
        const int n = end - i;
        if (n < 3) {
            for (; i < end; ++i) out.append(char(1)).append(char(row[i]));
            continue;
        }
        out.append(char(0)).append(char(n));
        out.append(reinterpret_cast<const char*>(row + i), n);
        if (n % 2) out.append(char(0));
        i = end;
    }
    out.append(char(0)).append(char(0));
}

QByteArray EncodeBmp(const QImage& indexed) {
    QByteArray pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) EncodeRow(pixels, indexed.constScanLine(y), indexed.width());
    pixels.append(char(0)).append(char(1));  // end of the picture
    const QVector<QRgb> colours = indexed.colorTable();
    const qint64 offset = 14 + 40 + 4 * colours.size();
    QByteArray b;
    b.append("BM");
    Put32(b, offset + pixels.size());
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, indexed.width());
    Put32(b, indexed.height());  // rows from the bottom up
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 1);  // run-length encoded, 8 bits a pixel
    Put32(b, pixels.size());
    Put32(b, 3780);  // 96 pixels an inch
    Put32(b, 3780);
    Put32(b, colours.size());
    Put32(b, 0);
    for (QRgb c : colours) b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    return b + pixels;
}

}  // namespace

void WriteBmp(const QImage& picture, const QVector<QRgb>& palette, const QString& path) {
    QVector<QRgb> colours = palette;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (colours.isEmpty()) {
        QSet<QRgb> seen;
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) seen.insert(line[x]);
        }
        if (seen.size() > 256) throw std::runtime_error(path.toStdString() + ": more than 256 colours");
        colours = QVector<QRgb>(seen.begin(), seen.end());
        std::sort(colours.begin(), colours.end());  // a set's order is not the same from run to run
    }
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
    const QByteArray bytes = EncodeBmp(indexed);
    // What the program will read must be exactly what was drawn.
    const QImage back = QImage::fromData(bytes, "BMP");
    if (back.convertToFormat(QImage::Format_RGB32) != indexed.convertToFormat(QImage::Format_RGB32))
        throw std::runtime_error(path.toStdString() + ": the picture does not read back as written");
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace shipgen
