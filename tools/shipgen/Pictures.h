// The pictures of the installation folder that are drawn from code, and the one way they are written.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <vector>

namespace shipgen {

struct DrawnPicture {
    const char* file;  // relative to the installation folder
    QImage (*draw)();
};

// Every picture drawn by a function of its own. To ship another: write its function, add a row.
const std::vector<DrawnPicture>& DrawnPictures();

// An 8-bit run-length encoded BMP (small for pictures with large even areas): each pixel takes the nearest
// colour of the palette; with an empty palette the picture's own colours make it (at most 256). The same
// picture always gives the same bytes, and they are read back and compared before they are written.
// Throws on failure.
void WriteBmp(const QImage& picture, const QVector<QRgb>& palette, const QString& path);

}  // namespace shipgen
