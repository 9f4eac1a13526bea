// Tab strip: rows, the current tab and its Click, refusals, clicks on the tabs and their look.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <limits>

#include "window/toolkit/Pump.h"
#include "window/toolkit/TabStrip.h"

using namespace tk;

namespace {

// The strip is 7000 wide at 3 tabs per row and 238 high per row; each test changes these from
// here.
struct TabStripFixture : ::testing::Test {
    Window win{"Test"};
    TabStrip strip{&win, "Strip"};
    std::vector<int> clicks;  // the current tab as each Click saw it

    void SetUp() override {
        win.setClientSize(8400, 4800);
        strip.Move(36, 36, 7000, 2000);
        strip.setTabsPerRow(3);
        strip.setTabHeight(238);
        // Click reads Tab() when it runs, so clicks records whether the new tab was already
        // current by then.
        strip.Click = [this] { clicks.push_back(strip.Tab()); };
    }
    // The middle of a tab, in the strip's pixels.
    QPoint middleOf(int t) const {
        const QRectF r = strip.TabArea(t);
        return QPoint(static_cast<int>(r.center().x() / TwipsPerPixel),
                      static_cast<int>(r.center().y() / TwipsPerPixel));
    }
};

}  // namespace

// Tab t lies in row t / perRow and column t % perRow, and the rows are tabs / perRow rounded up,
// e.g. 52 tabs at 3 per row make 18 rows with the last tab at row 17, column 0, top 17 * 238 =
// 4046.
TEST_F(TabStripFixture, TabsWrapIntoRowsOfTabsPerRow) {
    struct Case {
        int tabs, perRow, rows;
        int lastRow, lastColumn;  // where the last tab lies
    } cases[] = {
        {1, 3, 1, 0, 0},    {3, 3, 1, 0, 2},    {4, 3, 2, 1, 0}, {5, 3, 2, 1, 1},
        {51, 3, 17, 16, 2}, {52, 3, 18, 17, 0}, {7, 1, 7, 6, 0}, {2, 5, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tabs) + " tabs, " + std::to_string(c.perRow) + " per row");
        strip.setTabsPerRow(c.perRow);
        strip.setTabs(c.tabs);
        EXPECT_EQ(c.rows, strip.Rows());
        const QRectF last = strip.TabArea(c.tabs - 1);
        const float tabWidth = 7000.0f / static_cast<float>(c.perRow);
        EXPECT_FLOAT_EQ(238.0f * static_cast<float>(c.lastRow), static_cast<float>(last.top()));
        EXPECT_FLOAT_EQ(tabWidth * static_cast<float>(c.lastColumn), static_cast<float>(last.left()));
        EXPECT_FLOAT_EQ(tabWidth, static_cast<float>(last.width()));
        EXPECT_FLOAT_EQ(238.0f, static_cast<float>(last.height()));
    }
}

// Also while hidden, as a window fills its strip before showing it; the handler already sees the new tab.
TEST_F(TabStripFixture, ChangingTheCurrentTabRaisesClickOnceAndSynchronously) {
    strip.setVisible(false);
    strip.setTabs(5);
    EXPECT_TRUE(clicks.empty()) << "adding tabs leaves tab 0 current";
    for (int k = 0; k < 5; ++k) {
        // setTab(0) raises no Click because tab 0 is current already, so only tabs 1 to 4 appear.
        strip.setTab(k);
        strip.setCaption(QStringLiteral("Page %1").arg(k));
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), clicks) << "tab 0 was current already";
    strip.setTab(4);
    EXPECT_EQ(4u, clicks.size()) << "the same tab again";
    EXPECT_EQ("Page 4", strip.Caption().toStdString());
    EXPECT_EQ("Page 2", strip.TabCaption(2).toStdString());

    // Dropping the current tab makes the last one current: a change like any other.
    clicks.clear();
    // With tab 4 current, cutting to 3 tabs makes tab 2 current and raises one Click; growing to 6
    // raises none and the new tabs start with empty captions.
    strip.setTabs(3);
    EXPECT_EQ((std::vector<int>{2}), clicks);
    EXPECT_EQ("Page 2", strip.Caption().toStdString());
    strip.setTabs(6);
    EXPECT_EQ(1u, clicks.size());
    EXPECT_EQ("", strip.TabCaption(5).toStdString());
}

TEST_F(TabStripFixture, RefusedValuesThrowAndChangeNothing) {
    strip.setTabs(5);
    strip.setTab(2);
    clicks.clear();
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    // Each refused call must throw before changing anything, so the checks after it find 5 tabs, 3
    // per row, height 238, tab 2 current and no Click.
    EXPECT_THROW(strip.setTabs(0), Failure);
    EXPECT_THROW(strip.setTabs(-1), Failure);
    EXPECT_THROW(strip.setTabs(TabStrip::MaxTabs + 1), Failure);
    EXPECT_THROW(strip.setTabsPerRow(0), Failure);
    EXPECT_THROW(strip.setTabHeight(-1), Failure);
    EXPECT_THROW(strip.setTabHeight(nan), Failure);
    EXPECT_THROW(strip.setTabHeight(inf), Failure);
    EXPECT_THROW(strip.setTab(-1), Failure);
    EXPECT_THROW(strip.setTab(5), Failure);
    EXPECT_THROW(strip.TabCaption(5), Failure);
    EXPECT_EQ(5, strip.Tabs());
    EXPECT_EQ(3, strip.TabsPerRow());
    EXPECT_EQ(238.0f, strip.TabHeight());
    EXPECT_EQ(2, strip.Tab());
    EXPECT_TRUE(clicks.empty());
    strip.setTabs(TabStrip::MaxTabs);  // the largest count is taken
    // At 3 per row, 10923 is MaxTabs / 3 rounded up.
    EXPECT_EQ(10923, strip.Rows());
}

TEST_F(TabStripFixture, APressOnATabMakesItCurrent) {
    strip.setTabs(5);
    win.Show();
    DoEvents();
    QWidget* w = strip.widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, middleOf(4));
    EXPECT_EQ(4, strip.Tab());
    EXPECT_EQ((std::vector<int>{4}), clicks);
    // A press on the current tab, a right-button press, a press on the empty sixth slot and one
    // below the two rows must all leave the current tab and the Click list as they were.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, middleOf(4));  // current already
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, middleOf(1));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, middleOf(5));  // where a sixth tab would be
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(middleOf(0).x(), 2 * 238 / 12 + 3));  // below the rows
    EXPECT_EQ((std::vector<int>{4}), clicks);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, middleOf(0));
    EXPECT_EQ(0, strip.Tab());
    EXPECT_EQ((std::vector<int>{4, 0}), clicks);
}

// Every tab shows its caption in light ink on a dark face; the current one in its own colours.
TEST_F(TabStripFixture, CaptionsAreDrawnLightOnDarkAndTheCurrentTabStandsOut) {
    strip.setTabs(5);
    for (int k = 0; k < 5; ++k) {
        strip.setTab(k);
        strip.setCaption(QStringLiteral("Tab %1").arg(k));
    }
    strip.setTab(1);
    // Two rows of 238 plus 90 leave room below the tabs inside the strip.
    strip.Move(36, 36, 7000, 238 * 2 + 90);
    win.Show();
    DoEvents();
    const QImage image = strip.widget()->grab().toImage();
    // The brightest grey in an 80 x 12 pixel box around a tab's middle, where its caption is
    // drawn.
    auto brightest = [&](int t) {
        const QRect r(middleOf(t) - QPoint(40, 6), QSize(80, 12));
        int best = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, qGray(image.pixel(x, y)));
        return best;
    };
    // Samples the face 4 pixels in from the tab's top-left corner, clear of the caption.
    auto face = [&](int t) {
        const QRectF a = strip.TabArea(t);
        return image.pixelColor(static_cast<int>(a.left() / TwipsPerPixel) + 4,
                                static_cast<int>(a.top() / TwipsPerPixel) + 4);
    };
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        EXPECT_GT(brightest(t), 150) << "a caption in light ink";
        EXPECT_LT(qGray(face(t).rgb()), 80) << "a dark face";
    }
    // Tab 1 is current and must differ from tab 0, while tabs 0 and 2, both not current, share one
    // colour.
    EXPECT_NE(face(0), face(1));
    EXPECT_EQ(face(0), face(2));
}
