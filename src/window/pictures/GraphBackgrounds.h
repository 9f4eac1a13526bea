// The two backgrounds of the Orbit Data graph, "graph background quadrant.bmp" and "graph background
// centered.bmp", drawn at the size of the graph picture of the window layout.
#pragma once

#include <QImage>

namespace halvex {

// Makes `image` a background of the graph picture's size (501 x 331): a light grid in fifths each way, where the
// graph draws the values of its six tick labels, and the axes: along the left and bottom edges, or crossing in
// the middle when `centred`.
void PaintGraphBackground(QImage& image, bool centred);

// The pixel column and row of grid line k (0 to 5, left to right and bottom to top): where the graph draws a
// value at the k-th fifth of its range.
int GraphGridColumn(int k);
int GraphGridRow(int k);

}  // namespace halvex
