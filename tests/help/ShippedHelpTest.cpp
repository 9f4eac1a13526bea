// The help that the program ships: every heading has a legible 8-bit page, and the help window that shows
// it fits a 1280 x 800 screen where the window opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "help/HelpHeadings.h"
#include "window/Install.h"
#include "window/toolkit/Files.h"

namespace halvex::test {
namespace {

// The help window's geometry, in twips at 12 a pixel: three tabs per row of 238, the strip at the top 36
// and 90 higher than its rows, 430 more for the frame, at least 7152 wide; it opens 3000 below the main
// window's top.
constexpr double Twips = 12;
constexpr int ScreenWidth = 1280, ScreenHeight = 800;
constexpr double OpensBelow = 3000 / Twips, OpensRightOf = 250 / Twips;

class ShippedHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallShippedContent(folder.path()));
        help = ReadHelpHeadings(HelpHeadingsPath(folder.path()));
    }
    QTemporaryDir folder;
    HelpHeadings help;
};

TEST_F(ShippedHelpTest, TheHeadingsFileIsCompleteAndEndsItsLinesWithCrLf) {
    ASSERT_TRUE(help.Complete());
    EXPECT_EQ(static_cast<size_t>(help.count), help.headings.size());
    EXPECT_GE(help.count, 10);
    EXPECT_LE(help.count, 14);
    EXPECT_NE(help.headings.end(), std::find(help.headings.begin(), help.headings.end(), QString("Default Orbit")));
    QFile file(HelpHeadingsPath(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(tk::FileExists(folder.path() + "/Presets/Default.txt")) << "both resource files are installed";
}

TEST_F(ShippedHelpTest, EveryPageIsAnEightBitPictureThatFitsTheScreen) {
    ASSERT_TRUE(help.Complete());
    const int rows = (help.count + 2) / 3;
    for (const QString& heading : help.headings) {
        SCOPED_TRACE(heading.toStdString());
        QImage page;
        ASSERT_NO_THROW(page = LoadHelpPicture(folder.path(), heading));
        EXPECT_EQ(QImage::Format_Indexed8, page.format());
        EXPECT_LT(QFileInfo(HelpPicturePath(folder.path(), heading)).size(), 256 * 1024)
            << "a compressed 8-bit picture";
        const double w = page.width() * Twips, h = page.height() * Twips;
        const double windowWidth = std::max(w + 152, 7152.0) / Twips;
        const double windowHeight = (36 + (238.0 * rows + 90) + h + 430) / Twips;
        EXPECT_LE(OpensRightOf + windowWidth, ScreenWidth) << page.width() << " px wide";
        EXPECT_LE(OpensBelow + windowHeight, ScreenHeight) << page.height() << " px high";
        // Light text on black: the page is mostly background, with enough bright ink to be read.
        int bright = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) bright += qGray(page.pixel(x, y)) > 180;
        EXPECT_GT(bright, page.width() * page.height() / 100);
        EXPECT_EQ(qRgb(0, 0, 0), page.pixel(page.width() - 1, page.height() - 1));
    }
}

TEST_F(ShippedHelpTest, TheGraphBackgroundsAreShippedAtTheGraphPicturesSize) {
    for (const char* name : {"graph background quadrant.bmp", "graph background centered.bmp"}) {
        const QImage background(folder.path() + "/Help Files/" + name);
        ASSERT_FALSE(background.isNull()) << name;
        EXPECT_EQ(QSize(501, 331), background.size()) << name;  // the layout's graph picture, 6012 x 3972 twips
    }
}

}  // namespace
}  // namespace halvex::test
