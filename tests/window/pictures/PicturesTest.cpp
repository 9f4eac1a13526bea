// The program's pictures: sizes and backgrounds, the pressed strip's alignment, and a contact sheet to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <vector>

#include "window/pictures/Pictures.h"

namespace {

using halvex::Pic;
using halvex::Picture;

struct Case {
    Pic pic;
    const char* name;
    int width, height;
    bool transparent;  // the corners are see-through; otherwise opaque black, like the window
};

const Case Cases[] = {
    {Pic::WindowIcon, "window icon", 32, 32, false},
    {Pic::Earth, "Earth", 344, 349, false},
    {Pic::Moon, "Moon", 302, 299, false},
    {Pic::Satellite, "satellite", 224, 206, true},
    {Pic::Sun, "Sun", 134, 134, true},
    {Pic::SunIcon, "Sun icon", 38, 34, false},
    {Pic::SatIcon, "satellite icon", 37, 36, false},
    {Pic::PlayIcon, "playback icon", 40, 33, false},
    {Pic::GraphIcon, "graph icon", 45, 30, false},
    {Pic::ScalesIcon, "scales icon", 285, 293, false},
    {Pic::TimingIcon, "timing icon", 81, 82, true},
    {Pic::CloseBox, "close box", 127, 127, false},
    {Pic::PlaybackFirst, "first", 55, 33, false},
    {Pic::PlaybackReverse, "reverse", 55, 33, false},
    {Pic::PlaybackPlay, "play", 55, 33, false},
    {Pic::PlaybackStop, "stop", 55, 33, false},
    {Pic::PlaybackForward, "forward", 55, 33, false},
    {Pic::PlaybackLast, "last", 55, 33, false},
    {Pic::PlaybackPressed, "pressed strip", 348, 38, false},
    {Pic::GraphFrame, "graph frame", 501, 331, false},
};

class PictureCase : public ::testing::TestWithParam<Case> {};

TEST_P(PictureCase, HasItsSizeAndBackground) {
    const Case& c = GetParam();
    const QImage& img = Picture(c.pic);
    EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.name;
    EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << c.name;
    const QPoint corners[] = {{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}};
    for (QPoint corner : corners)
        EXPECT_EQ(qAlpha(img.pixel(corner)), c.transparent ? 0 : 255)
            << c.name << " at " << corner.x() << "," << corner.y();
    // Something is drawn: the picture is not just its background.
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) drawn += img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_GT(drawn, img.width() * img.height() / 10) << c.name;
    // Made once: the same image comes back.
    EXPECT_EQ(&Picture(c.pic), &img);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureCase, ::testing::ValuesIn(Cases));

// A pressed button hides itself to show the strip behind it, so each pressed twin must sit exactly under the
// button's place (Lefts 1, 59, 117, 176, 233, 291 px, Top 3 px): its bevel's dark corner is there.
TEST(Pictures, PressedStripHasTheButtonsWhereTheyStand) {
    const QImage& strip = Picture(Pic::PlaybackPressed);
    const QImage& raised = Picture(Pic::PlaybackPlay);
    for (int left : {1, 59, 117, 176, 233, 291}) {
        EXPECT_EQ(strip.pixel(left, 3), qRgb(0, 0, 0)) << left;                           // sunken: dark top-left edge
        EXPECT_NE(strip.pixel(left + 54, 3 + 32), qRgb(0, 0, 0)) << left;                 // lit bottom-right edge
        EXPECT_EQ(strip.pixel(left + 20, 3 + 4), strip.pixel(left + 4, 3 + 28)) << left;  // one face colour
    }
    EXPECT_NE(raised.pixel(0, 0), qRgb(0, 0, 0));    // raised: lit top-left edge
    EXPECT_EQ(raised.pixel(54, 32), qRgb(0, 0, 0));  // dark bottom-right edge
}

// Writes screens/pictures.png: every picture at its natural size, and the bodies as small as the scene draws them.
TEST(Pictures, ContactSheet) {
    const int gap = 12, width = 1300;
    QImage sheet(width, 2000, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(48, 48, 56));
    QPainter p(&sheet);
    p.setPen(Qt::yellow);
    int x = gap, y = gap + 14, rowHeight = 0;
    auto place = [&](const QImage& img, const QString& label) {
        if (x + img.width() > width - gap) {
            x = gap;
            y += rowHeight + gap + 14;
            rowHeight = 0;
        }
        p.drawText(x, y - 3, label);
        p.drawImage(x, y, img);
        x += std::max(img.width(), 100) + gap;
        rowHeight = std::max(rowHeight, img.height());
    };
    for (const Case& c : Cases) place(Picture(c.pic), c.name);
    // The small sizes, on black as in the scene.
    for (int size : {42, 21}) {
        QImage row(4 * (size + 16) + 16, size + 16, QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::black);
        QPainter rp(&row);
        rp.setRenderHint(QPainter::SmoothPixmapTransform);
        int at = 8;
        for (Pic body : {Pic::Earth, Pic::Moon, Pic::Satellite, Pic::Sun}) {
            rp.drawImage(QRect(at, 8, size, size), Picture(body));
            at += size + 16;
        }
        rp.end();
        place(row, QString("bodies at %1 px").arg(size));
    }
    for (auto [pic, size] : {std::pair{Pic::ScalesIcon, 42}, {Pic::TimingIcon, 40}, {Pic::CloseBox, 21}}) {
        QImage on(size + 8, size + 8, QImage::Format_ARGB32_Premultiplied);
        on.fill(Qt::black);
        QPainter op(&on);
        op.setRenderHint(QPainter::SmoothPixmapTransform);
        op.drawImage(QRect(4, 4, size, size), Picture(pic));
        op.end();
        place(on, QString("%1 px").arg(size));
    }
    p.end();
    sheet = sheet.copy(0, 0, width, y + rowHeight + gap);
    ASSERT_TRUE(QDir().mkpath("screens"));
    EXPECT_TRUE(sheet.save("screens/pictures.png"));
}

}  // namespace
