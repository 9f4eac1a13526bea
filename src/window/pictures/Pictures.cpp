// The picture cache: each picture's size and background, made on first use.
#include "window/pictures/Pictures.h"

#include <array>

namespace halvex {

namespace {

// One picture's recipe: its natural pixel size, whether its canvas starts transparent, and the
// painter that draws onto it.
struct Kind {
    Pic pic;
    int width, height;
    bool transparent;  // else black, like the window the picture sits on
    void (*paint)(Pic, QImage&);
};

using namespace pictures;

// In the order of Pic, so that a picture's row is its index.
constexpr Kind Kinds[] = {
    {Pic::WindowIcon, 32, 32, false, PaintBody},
    {Pic::Earth, 344, 349, false, PaintBody},
    {Pic::Moon, 302, 299, false, PaintBody},
    {Pic::Satellite, 224, 206, true, PaintBody},
    {Pic::Sun, 134, 134, true, PaintBody},
    {Pic::SunIcon, 38, 34, false, PaintIcon},
    {Pic::SatIcon, 37, 36, false, PaintBody},
    {Pic::PlayIcon, 40, 33, false, PaintIcon},
    {Pic::GraphIcon, 45, 30, false, PaintIcon},
    {Pic::ScalesIcon, 285, 293, false, PaintIcon},
    {Pic::TimingIcon, 81, 82, true, PaintIcon},
    {Pic::CloseBox, 127, 127, false, PaintIcon},
    {Pic::PlaybackFirst, 55, 33, false, PaintControl},
    {Pic::PlaybackReverse, 55, 33, false, PaintControl},
    {Pic::PlaybackPlay, 55, 33, false, PaintControl},
    {Pic::PlaybackStop, 55, 33, false, PaintControl},
    {Pic::PlaybackForward, 55, 33, false, PaintControl},
    {Pic::PlaybackLast, 55, 33, false, PaintControl},
    {Pic::PlaybackPressed, 348, 38, false, PaintControl},
    {Pic::GraphFrame, 501, 331, false, PaintControl},
};
constexpr int Count = static_cast<int>(std::size(Kinds));

// Evaluated at compile time. It requires row i to describe picture i, so that PictureSize and
// Picture can index Kinds directly by enum value. A new Pic needs its row at the matching
// position.
constexpr bool InOrder() {
    for (int i = 0; i < Count; ++i)
        if (static_cast<int>(Kinds[i].pic) != i) return false;
    return true;
}
static_assert(InOrder(), "Kinds must follow the order of Pic");

}  // namespace

// Reads the size straight from the table, so the picture is never painted just to learn its size.
QSize PictureSize(Pic p) {
    const Kind& k = Kinds[static_cast<int>(p)];
    return {k.width, k.height};
}

// Keeps one image per picture, and a null image means the picture has not been painted yet. The
// first call paints it, and every later call returns a reference to the same cached image. at()
// throws std::out_of_range for an index outside 0 to Count - 1.
const QImage& Picture(Pic p) {
    static std::array<QImage, Count> cache;
    const int i = static_cast<int>(p);
    QImage& image = cache.at(static_cast<size_t>(i));
    if (image.isNull()) {
        const Kind& k = Kinds[i];
        // The canvas is cleared before the painter runs, so each painter draws only over black or
        // transparency. A painter that draws nothing still leaves a non-null image, so that
        // picture is not painted again.
        QImage canvas(k.width, k.height, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(k.transparent ? Qt::transparent : Qt::black);
        k.paint(p, canvas);
        image = canvas;
    }
    return image;
}

}  // namespace halvex
