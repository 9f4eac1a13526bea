// The one world-to-screen mapping (metres to window twips) and its inverse, for drawing and dragging.
#pragma once

#include <cmath>
#include <limits>

#include "core/State.h"
#include "window/toolkit/Controls.h"

namespace halvex {

// Window twips of a world point; window y grows downward, world y upward.
inline double WindowX(double x) { return S.OriginX + x / S.ScreenScale; }
inline double WindowY(double y) { return S.OriginY - y / S.ScreenScale; }

// World metres of a window point (the drags invert the drawing with these).
inline double WorldX(double windowX) { return (windowX - S.OriginX) * S.ScreenScale; }
inline double WorldY(double windowY) { return (S.OriginY - windowY) * S.ScreenScale; }

// Rounds to the single precision the toolkit holds; false (out untouched) when the value is not finite
// or lies beyond the single-precision range.
inline bool ToSingle(double v, float& out) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(v);
    return true;
}

// Where a body is on the screen: its picture's centre, summed in double and held in single precision
// like every coordinate the toolkit keeps; not finite when it lies beyond that range.
inline float CentreOf(double start, double size) {
    float out = 0;
    return ToSingle(start + size / 2, out) ? out : std::numeric_limits<float>::infinity();
}
inline float CentreX(const tk::Control& c) { return CentreOf(c.Left(), c.Width()); }
inline float CentreY(const tk::Control& c) { return CentreOf(c.Top(), c.Height()); }

// Centres the marker GMark on the graph point of record PlaybackPos. GraphXValues and GraphYValues
// are indexed by record number (element 0 unused); a record outside them leaves the marker where it is.
void PlaceGraphMarker();

}  // namespace halvex
