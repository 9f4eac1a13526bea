// The graph's curve: one pass over the points, each line clipped to the picture before it reaches the painter.
#include "history/GraphDraw.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/State.h"
#include "window/toolkit/Controls.h"

namespace halvex::graph {

namespace {

constexpr int CurveColour = 10;  // light green

// The lines of one plot, kept from plot to plot so that a plot allocates nothing.
std::array<QLineF, HistoryRecords> lines;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

bool Inside(double x, double y, double width, double height) { return x >= 0 && x <= width && y >= 0 && y <= height; }

// The graph mapping, in twips from the picture's top left corner.
double PointX(int record) { return (S.GraphXValues[record] - S.GraphXMin) * S.GraphScaleX; }
double PointY(int record) { return S.GraphYOrigin - (S.GraphYValues[record] - S.GraphYMin) * S.GraphScaleY; }

}  // namespace

// Liang and Barsky's clipping: the segment as x1 + t dx, y1 + t dy for t in 0..1, narrowed edge by edge. A
// frozen or very small range maps points far outside the picture; the painter only ever sees the part inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double width, double height) {
    if (Inside(x1, y1, width, height) && Inside(x2, y2, width, height)) return true;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, width - x1, y1, height - y1};
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;  // the edge each end was moved to
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) {
                t0 = t;
                edge0 = i;
            }
        } else {
            if (t < t0) return false;
            if (t < t1) {
                t1 = t;
                edge1 = i;
            }
        }
    }
    // A moved end lies exactly on its edge: computed from t, that coordinate of an end millions of pictures
    // away would keep only its leading digits.
    auto at = [&](double t, int edge, double& x, double& y) {
        if (edge < 0) return;
        x = x1 + t * dx;
        y = y1 + t * dy;
        if (edge < 2)
            x = edge == 0 ? 0 : width;
        else
            y = edge == 2 ? 0 : height;
    };
    double ax = x1, ay = y1, bx = x2, by = y2;
    at(t0, edge0, ax, ay);
    at(t1, edge1, bx, by);
    // Ends so far apart that their difference overflows give no usable line.
    if (!Finite(ax, ay) || !Finite(bx, by)) return false;
    x1 = std::clamp(ax, 0.0, width);
    y1 = std::clamp(ay, 0.0, height);
    x2 = std::clamp(bx, 0.0, width);
    y2 = std::clamp(by, 0.0, height);
    return true;
}

void DrawCurve(tk::PictureBox& picture, int last) {
    const double width = picture.Width(), height = picture.Height();
    double x0 = PointX(1), y0 = PointY(1);
    if (Finite(x0, y0) && Inside(x0, y0, width, height))
        picture.PSet(static_cast<float>(x0), static_cast<float>(y0), picture.ForeColor());
    int count = 0;
    for (int r = 1; r <= last; ++r) {
        const double x1 = PointX(r), y1 = PointY(r);
        double ax = x0, ay = y0, bx = x1, by = y1;
        if (Finite(ax, ay) && Finite(bx, by) && ClipSegment(ax, ay, bx, by, width, height))
            lines[static_cast<std::size_t>(count++)] = QLineF(ax, ay, bx, by);
        x0 = x1;
        y0 = y1;
    }
    picture.DrawLines(lines.data(), count, tk::PaletteColour(CurveColour));
}

}  // namespace halvex::graph
