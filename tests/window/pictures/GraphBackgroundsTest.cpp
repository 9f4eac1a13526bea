// The graph backgrounds: the graph picture's size, the grid in fifths, the axes, and the BMP files they become.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "window/pictures/GraphBackgrounds.h"
#include "window/pictures/Pictures.h"

namespace {

using halvex::GraphGridColumn;
using halvex::GraphGridRow;
using halvex::PaintGraphBackground;

// The graph maps its X range onto pixels 0 to 501 and its Y range onto 331 to 0, and draws a line at pixel
// coordinate v on pixel floor(v): the fifths lie on these columns and rows (the last ones on the edges).
TEST(GraphBackgrounds, GridInFifthsOfTheGraphPicture) {
    const int columns[] = {0, 100, 200, 300, 400, 500};
    const int rows[] = {330, 264, 198, 132, 66, 0};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(GraphGridColumn(k), columns[k]) << k;
        EXPECT_EQ(GraphGridRow(k), rows[k]) << k;
    }
}

struct Case {
    bool centred;
    int axisColumn, axisRow;
};

class Background : public ::testing::TestWithParam<Case> {};

TEST_P(Background, GridAndAxesWhereTheGraphDrawsThem) {
    const Case& c = GetParam();
    QImage image;
    PaintGraphBackground(image, c.centred);
    ASSERT_EQ(image.size(), halvex::PictureSize(halvex::Pic::GraphFrame));
    ASSERT_EQ(image.size(), QSize(501, 331));
    const QRgb ground = image.pixel(50, 33);  // inside a cell
    const QRgb grid = image.pixel(GraphGridColumn(2), 20);
    const QRgb axis = image.pixel(c.axisColumn, 33);
    EXPECT_NE(grid, ground);
    EXPECT_NE(axis, grid);
    EXPECT_NE(axis, ground);
    for (int k = 1; k <= 4; ++k) {
        // Away from the axes' tick marks.
        EXPECT_EQ(image.pixel(GraphGridColumn(k), 40), grid) << k;
        EXPECT_EQ(image.pixel(40, GraphGridRow(k)), grid) << k;
        EXPECT_EQ(image.pixel(GraphGridColumn(k) + 1, 40), ground) << k;
        EXPECT_EQ(image.pixel(40, GraphGridRow(k) + 1), ground) << k;
    }
    for (int y : {0, 100, 330}) EXPECT_EQ(image.pixel(c.axisColumn, y), axis) << y;
    for (int x : {1, 250, 500}) EXPECT_EQ(image.pixel(x, c.axisRow), axis) << x;
    // A tick mark where each grid line meets an axis.
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(image.pixel(GraphGridColumn(k), c.axisRow - 3), axis) << k;
        EXPECT_EQ(image.pixel(c.axisColumn + 3, GraphGridRow(k)), axis) << k;
    }
}

TEST_P(Background, SurvivesTheBmpFile) {
    QImage image;
    PaintGraphBackground(image, GetParam().centred);
    QTemporaryDir dir;
    const QString file = dir.filePath("graph background.bmp");
    ASSERT_TRUE(image.save(file, "BMP"));
    QImage back(file);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    // Written for looking at, next to the contact sheet of the other pictures.
    ASSERT_TRUE(QDir().mkpath("screens"));
    EXPECT_TRUE(image.save(GetParam().centred ? "screens/graph background centered.png"
                                              : "screens/graph background quadrant.png"));
}

INSTANTIATE_TEST_SUITE_P(Both, Background, ::testing::Values(Case{false, 0, 330}, Case{true, 250, 165}),
                         [](const auto& info) { return info.param.centred ? "Centred" : "Quadrant"; });

}  // namespace
