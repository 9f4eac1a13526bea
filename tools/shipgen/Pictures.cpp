// The table of drawn pictures and the BMP writer.
#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace shipgen {

const std::vector<DrawnPicture>& DrawnPictures() {
    static const std::vector<DrawnPicture> pictures = {};
    return pictures;
}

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
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !indexed.save(&file, "BMP") || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace shipgen
