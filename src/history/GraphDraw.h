// Drawing the orbit analysis graph's curve from the graph mapping.
#pragma once

namespace tk {
class PictureBox;
}

namespace halvex::graph {

// Clips the segment to the rectangle 0..width by 0..height; false when no part of it lies inside. The ends
// must be finite; the clipped ends lie inside the rectangle.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double width, double height);

// A dot in the picture's foreground colour at the point of record 1, then one line per record from the
// previous point to the point of records 1 to `last`, in light green. Lines are clipped to the picture;
// a line with an end that is not finite is left out.
void DrawCurve(tk::PictureBox& picture, int last);

}  // namespace halvex::graph
