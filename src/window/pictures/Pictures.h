// The program's own pictures, drawn by code at the pixel sizes the window layout expects.
#pragma once

#include <QImage>
#include <QSize>

namespace halvex {

enum class Pic {
    WindowIcon,       // 32 x 32
    Earth,            // 344 x 349
    Moon,             // 302 x 299
    Satellite,        // 224 x 206, transparent background
    Sun,              // 134 x 134, transparent background
    SunIcon,          // 38 x 34
    SatIcon,          // 37 x 36
    PlayIcon,         // 40 x 33
    GraphIcon,        // 45 x 30
    ScalesIcon,       // 285 x 293
    TimingIcon,       // 81 x 82, transparent background
    CloseBox,         // 127 x 127
    PlaybackFirst,    // 55 x 33 each: first record
    PlaybackReverse,  // fast reverse
    PlaybackPlay,     // play
    PlaybackStop,     // stop
    PlaybackForward,  // fast forward
    PlaybackLast,     // last record
    PlaybackPressed,  // 348 x 38: the six buttons in their pressed look
    GraphFrame,       // 501 x 331
};

// The picture at its natural size (made once, then cached).
const QImage& Picture(Pic p);

// Its natural size in pixels, without making it.
QSize PictureSize(Pic p);

namespace pictures {
// The painters behind Picture(): each draws its pictures onto a canvas of the right size, already cleared
// to black or to transparent. Callers use Picture().
void PaintBody(Pic p, QImage& canvas);     // Earth, Moon, satellite, Sun, satellite icon, window icon
void PaintIcon(Pic p, QImage& canvas);     // the legend strip's icons and the close box
void PaintControl(Pic p, QImage& canvas);  // playback buttons and strip, graph frame
}  // namespace pictures

}  // namespace halvex
