// Control models: value-change raising, refusals, mouse routing and capture, key preview.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <limits>

#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

using namespace tk;

namespace {

struct Fixture : ::testing::Test {
    Window win{"Test"};
    void SetUp() override {
        win.setClientSize(6000, 4800);  // 500 x 400 px
        win.Show();
        DoEvents();
    }
};

}  // namespace

TEST_F(Fixture, AssigningANewValueRaisesOnceAndSynchronously) {
    CheckBox chk(&win, "Chk");
    ScrollBar bar(&win, "Bar");
    bar.setRange(1, 5000);
    ComboBox combo(&win, "Combo");
    combo.AddItem("A");
    combo.AddItem("B");

    std::vector<std::string> log;
    chk.Click = [&] { log.push_back("chk=" + std::to_string(chk.Value())); };
    bar.Change = [&] { log.push_back("bar=" + std::to_string(bar.Value())); };
    combo.Click = [&] { log.push_back("combo=" + combo.Text().toStdString()); };

    chk.setValue(1);
    chk.setValue(1);
    chk.setValue(2);
    bar.setValue(10);
    bar.setValue(10);
    combo.setText("B");
    combo.setText("B");
    EXPECT_EQ((std::vector<std::string>{"chk=1", "chk=2", "bar=10", "combo=B"}), log);

    // Refilling a list raises nothing and leaves no item selected.
    log.clear();
    combo.Clear();
    combo.AddItem("A");
    combo.AddItem("B");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(-1, combo.ListIndex());
    EXPECT_EQ("", combo.Text().toStdString());
}

TEST_F(Fixture, ChoosingTheSelectedItemAgainIsAClickButAssigningItIsNot) {
    ComboBox combo(&win, "Combo");
    combo.AddItem("A");
    combo.AddItem("B");
    combo.setText("B");
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    combo.setText("B");
    EXPECT_EQ(0, clicks);
    auto* box = static_cast<QComboBox*>(combo.widget());
    emit box->activated(1);  // the user picks "B" in the list
    EXPECT_EQ(1, clicks);
    emit box->activated(0);
    EXPECT_EQ(2, clicks);
    EXPECT_EQ("A", combo.Text().toStdString());
}

// A very long item is elided in the middle in the list, which widens no further than half the screen; choosing
// it still gives its whole text.
TEST_F(Fixture, AVeryLongItemIsElidedRatherThanWideningTheList) {
    ComboBox combo(&win, "Combo");
    combo.Move(120, 120, 2580, 312);
    const QString longName = QStringLiteral("A preset name typed without end ").repeated(12);
    combo.AddItem("Default");
    combo.AddItem(longName);
    auto* box = static_cast<QComboBox*>(combo.widget());
    box->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    const int half = box->screen()->availableGeometry().width() / 2;
    EXPECT_LE(list->width(), half);
    EXPECT_GT(box->view()->fontMetrics().horizontalAdvance(longName), list->width()) << "the item did not fit";

    QAbstractItemView& view = *box->view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 0)).center());
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), longName);
}

TEST_F(Fixture, RefusedAssignmentsThrowAndChangeNothing) {
    ScrollBar bar(&win, "Bar");
    bar.setRange(1, 5000);
    bar.setValue(10);
    CheckBox chk(&win, "Chk");
    ComboBox combo(&win, "Combo");
    Label lbl(&win, "Lbl");
    lbl.Move(10, 20, 30, 40);
    const float inf = std::numeric_limits<float>::infinity();

    EXPECT_THROW(bar.setValue(0), Failure);
    EXPECT_THROW(bar.setValue(5001), Failure);
    EXPECT_THROW(chk.setValue(3), Failure);
    EXPECT_THROW(chk.setValue(-1), Failure);
    EXPECT_THROW(combo.setText("missing"), Failure);
    EXPECT_THROW(lbl.setWidth(-1), Failure);
    EXPECT_THROW(lbl.setHeight(std::nanf("")), Failure);
    EXPECT_THROW(lbl.setLeft(inf), Failure);
    EXPECT_EQ(10, bar.Value());
    EXPECT_EQ(0, chk.Value());
    EXPECT_EQ(-1, combo.ListIndex());
    EXPECT_EQ(10.f, lbl.Left());
    EXPECT_EQ(30.f, lbl.Width());
    EXPECT_EQ(40.f, lbl.Height());
}

TEST_F(Fixture, GeometryIsKeptExactlyInTwips) {
    Label lbl(&win, "Lbl");
    lbl.setLeft(100.5f);
    lbl.setWidth(1100.25f);
    EXPECT_EQ(100.5f, lbl.Left());
    EXPECT_EQ(1100.25f, lbl.Width());
    EXPECT_EQ(8, lbl.widget()->x());  // 100.5 twips -> 8 px
}

TEST_F(Fixture, CheckBoxValuesMapToQtStatesAndUserClicksToggle) {
    CheckBox chk(&win, "Chk");
    chk.Move(0, 0, 1200, 300);
    auto* box = static_cast<QCheckBox*>(chk.widget());
    struct Case {
        int value;
        Qt::CheckState state;
    } cases[] = {{1, Qt::Checked}, {2, Qt::PartiallyChecked}, {0, Qt::Unchecked}};
    for (const auto& c : cases) {
        chk.setValue(c.value);
        EXPECT_EQ(c.state, box->checkState()) << c.value;
    }
    int clicks = 0;
    chk.Click = [&] { ++clicks; };
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(1, chk.Value());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(0, chk.Value());
    chk.setValue(2);
    QTest::mouseClick(box, Qt::LeftButton);  // a grayed box clicked becomes ticked
    EXPECT_EQ(1, chk.Value());
    EXPECT_EQ(4, clicks);
}

TEST_F(Fixture, OptionsAreExclusivePerContainer) {
    Frame a(&win, "A"), b(&win, "B");
    OptionButton a0(&a, "a0"), a1(&a, "a1"), b0(&b, "b0");
    int clicks = 0;
    a1.Click = [&] { ++clicks; };
    a0.setValue(true);
    b0.setValue(true);
    a1.setValue(true);
    EXPECT_FALSE(a0.Value());
    EXPECT_TRUE(a1.Value());
    EXPECT_TRUE(b0.Value());
    a1.setValue(true);
    EXPECT_EQ(1, clicks);
}

TEST_F(Fixture, UserScrollingGoesThroughTheSamePath) {
    ScrollBar bar(&win, "Bar");
    bar.setRange(1, 30000);
    bar.setValue(3000);
    bar.setSteps(1, 100);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    auto* qbar = static_cast<QScrollBar*>(bar.widget());
    qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(3001, bar.Value());
    qbar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(2901, bar.Value());
    EXPECT_EQ(2, changes);
}

TEST_F(Fixture, LightChildTakesThePressAndKeepsTheMouseUntilRelease) {
    Image img(&win, "Img");
    img.setStretch(true);
    img.Move(1200, 1200, 600, 600);  // 100..150 px
    std::vector<std::string> log;
    auto rec = [&](const char* who) {
        return [&log, who](int b, int s, float x, float y) {
            log.push_back(std::string(who) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                          std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        };
    };
    img.MouseDown = rec("imgDown");
    img.MouseMove = rec("imgMove");
    img.MouseUp = rec("imgUp");
    win.MouseDown = rec("formDown");
    QWidget* w = win.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 120));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
    QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
    ASSERT_EQ(4u, log.size());
    EXPECT_EQ("imgDown 1 1 120,240", log[0]);    // twips inside the picture
    EXPECT_EQ("imgMove 1 1 2400,2400", log[1]);  // outside it, still captured
    EXPECT_EQ("imgUp 1 0 2400,2400", log[2]);
    EXPECT_EQ("formDown 2 0 240,360", log[3]);
}

TEST_F(Fixture, APressAfterALostReleaseStartsANewGesture) {
    Image img(&win, "Img");
    img.setStretch(true);
    img.Move(1200, 1200, 600, 600);
    int imgDowns = 0, formDowns = 0;
    img.MouseDown = [&](int, int, float, float) { ++imgDowns; };
    win.MouseDown = [&](int, int, float, float) { ++formDowns; };
    QTest::mousePress(win.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 120));
    // The release went to a modal box; the next press lands on the background.
    QTest::mousePress(win.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    EXPECT_EQ(1, imgDowns);
    EXPECT_EQ(1, formDowns);
}

TEST_F(Fixture, ShapesAndLinesDoNotTakeThePress) {
    Shape circle(&win, "Circle");
    circle.setShape(Shape::Circle);
    circle.Move(0, 0, 6000, 4800);
    Line line(&win, "Line");
    line.setX2(6000);
    line.setY2(4800);
    int formDowns = 0;
    win.MouseDown = [&](int, int, float, float) { ++formDowns; };
    QTest::mouseClick(win.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    EXPECT_EQ(1, formDowns);
}

TEST_F(Fixture, APressOnAControlInsideAPanelDoesNotReachThePanel) {
    Frame panel(&win, "Panel");
    panel.Move(0, 0, 3600, 3600);
    Label label(&panel, "Label");
    label.Move(600, 600, 1200, 300);
    label.setEnabled(false);  // a disabled control still keeps the press from the panel behind it
    int panelDowns = 0;
    panel.MouseDown = [&](int, int, float, float) { ++panelDowns; };
    QTest::mouseClick(label.widget(), Qt::LeftButton);
    EXPECT_EQ(0, panelDowns);
    QTest::mouseClick(panel.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(1, panelDowns);
}

TEST_F(Fixture, APictureBoxHiddenWhilePressedStillGetsItsRelease) {
    PictureBox button(&win, "Button");
    button.Move(1200, 1200, 660, 396);
    int ups = 0;
    button.MouseDown = [&](int, int, float, float) { button.setVisible(false); };
    button.MouseUp = [&](int, int, float, float) {
        ++ups;
        button.setVisible(true);
    };
    QTest::mousePress(button.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(button.Visible());
    QTest::mouseRelease(button.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(1, ups);
    EXPECT_TRUE(button.Visible());
    EXPECT_TRUE(button.widget()->isVisible());
}

TEST_F(Fixture, KeyPreviewSeesTheKeyBeforeTheFocusedBoxAndOnlyOnce) {
    TextBox box(&win, "Box");
    box.Move(0, 0, 1200, 300);
    std::vector<std::string> log;
    win.KeyPress = [&](int ascii) {
        log.push_back("form " + std::to_string(ascii) + " text=" + box.Text().toStdString());
    };
    box.KeyUp = [&](int, int) { log.push_back("up text=" + box.Text().toStdString()); };
    QTest::keyClick(box.widget(), ',');
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ("form 44 text=", log[0]);
    EXPECT_EQ("up text=,", log[1]);
}

TEST_F(Fixture, PersistentDrawingKeepsDotsUntilCleared) {
    win.PSet(120, 240, 11);
    QImage img = win.backing();
    EXPECT_EQ(QColor(0, 255, 255), img.pixelColor(10, 20));
    win.Cls();
    EXPECT_EQ(0, win.backing().pixelColor(10, 20).alpha());
}

TEST_F(Fixture, ManyLinesLightThePixelsFromTheFirstEndToTheLast) {
    const QColor green(0, 255, 0);
    const double px = 12;  // twips per pixel
    const QLineF lines[] = {
        {10.5 * px, 20.9 * px, 15.2 * px, 20.1 * px},  // shallow: (10, 20) to (15, 20)
        {30 * px, 5 * px, 32.9 * px, 11 * px},         // steep: (30, 5) to (32, 11)
        {40 * px, 40 * px, 40.5 * px, 40.5 * px},      // within one pixel
        {-5 * px, 50 * px, 5 * px, 50 * px},           // partly outside the picture
        {1e20, 0, 0, 0},                               // an end too far away: left out
    };
    win.DrawLines(lines, 5, green);
    const QImage img = win.backing();
    for (int x = 10; x <= 15; ++x) EXPECT_EQ(img.pixelColor(x, 20), green) << x;
    EXPECT_EQ(img.pixelColor(16, 20).alpha(), 0);
    for (int y = 5; y <= 11; ++y) {
        int lit = 0;
        for (int x = 29; x <= 33; ++x) lit += img.pixelColor(x, y) == green;
        EXPECT_EQ(lit, 1) << y;
    }
    EXPECT_EQ(img.pixelColor(30, 5), green);
    EXPECT_EQ(img.pixelColor(32, 11), green);
    EXPECT_EQ(img.pixelColor(40, 40), green);
    for (int x = 0; x <= 5; ++x) EXPECT_EQ(img.pixelColor(x, 50), green) << x;
    for (int x = 0; x < 10; ++x) EXPECT_EQ(img.pixelColor(x, 0).alpha(), 0) << x;

    win.PSet(60 * px + 11, 60 * px, QColor(1, 2, 3));
    EXPECT_EQ(win.backing().pixelColor(60, 60), QColor(1, 2, 3));
    EXPECT_THROW(win.PSet(std::numeric_limits<float>::infinity(), 0, green), Failure);
}

// A window opens on the available area of its screen: at its own size, centred, where it fits; shrunk to the
// area, frame included, where it does not; its top-left corner always on the area, wherever the area lies.
TEST(FitInAreaTest, NoLargerThanTheAreaAndCornerOnIt) {
    struct Case {
        const char* what;
        QSize client;
        QMargins frame;
        QRect area;
        QRect expected;  // the client rectangle
    };
    const Case cases[] = {
        {"fits", {800, 600}, {}, {0, 0, 1600, 1200}, {400, 300, 800, 600}},
        {"fits with its frame", {800, 600}, {1, 20, 1, 5}, {0, 0, 1600, 1200}, {400, 307, 800, 600}},
        {"too large on a laptop", {1147, 938}, {1, 20, 1, 5}, {0, 0, 1024, 768}, {1, 20, 1022, 743}},
        {"too wide only", {1147, 600}, {}, {0, 0, 1024, 768}, {0, 84, 1024, 600}},
        {"too tall only, under a panel", {800, 938}, {}, {0, 30, 1024, 738}, {112, 30, 800, 738}},
        {"on a second screen", {1147, 938}, {2, 2, 2, 2}, {1600, 0, 1024, 768}, {1602, 2, 1020, 764}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitInArea(c.client, c.frame, c.area), c.expected) << c.what;
}

// Persistent drawing grows with the window and keeps what was drawn; a window made larger than any screen and
// then small again gives the memory back, keeping what was drawn within the largest screen's size.
TEST_F(Fixture, PersistentDrawingGivesBackTheMemoryOfAHugeResize) {
    QWidget& w = *win.widget();
    const QSize screen(1600, 1200);  // the tests' largest screen
    ASSERT_EQ(w.screen()->geometry().size(), screen);
    const QPoint inside(100, 80), beyondTheScreen(2800, 2400);
    w.resize(3000, 2500);
    DoEvents();
    for (QPoint p : {inside, beyondTheScreen}) win.PSet(p.x() * TwipsPerPixel, p.y() * TwipsPerPixel, 12);
    ASSERT_EQ(win.backing().size(), QSize(3000, 2500));

    w.resize(500, 400);
    DoEvents();
    EXPECT_EQ(win.backing().size(), screen);
    EXPECT_EQ(win.backing().pixelColor(inside), PaletteColour(12));

    w.resize(1400, 1000);  // and growing again within the screen keeps it
    DoEvents();
    EXPECT_EQ(win.backing().size(), screen);
    EXPECT_EQ(win.backing().pixelColor(inside), PaletteColour(12));
}

// Dots far apart and a line in a picture box show on the screen as drawn, and go with a clear; what the screen
// shows after each step is what a full repaint draws.
TEST_F(Fixture, PersistentDrawingShowsWhereDrawn) {
    PictureBox box(&win, "Box");
    box.Move(2400, 2400, 2400, 1800);  // 200 x 150 px at (200, 200)
    box.setBackColor(QColor(0, 0, 64));
    DoEvents();
    auto screen = [&] {
        DoEvents();
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(win.widget()->winId()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  win.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        return shown;
    };
    const QPoint dots[] = {{10, 20}, {450, 30}, {15, 380}, {333, 390}};
    for (const QPoint& d : dots) win.PSet(d.x() * 12.0f + 6, d.y() * 12.0f + 6, 14);
    box.DrawLine(120, 120, 1800, 1200, QColor(255, 0, 0));  // (10, 10) to (150, 100) in the box
    QImage shown = screen();
    for (const QPoint& d : dots) EXPECT_EQ(shown.pixelColor(d), PaletteColour(14)) << d.x() << ", " << d.y();
    EXPECT_EQ(shown.pixelColor(200 + 10, 200 + 10), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(200 + 150, 200 + 100), QColor(255, 0, 0));
    win.Cls();
    box.Cls();
    shown = screen();
    for (const QPoint& d : dots) EXPECT_EQ(shown.pixelColor(d), QColor(0, 0, 0)) << d.x() << ", " << d.y();
    EXPECT_EQ(shown.pixelColor(200 + 10, 200 + 10), QColor(0, 0, 64));
}

// A fill grows by a fraction of a pixel at a time (as the playback fill does): the screen follows its rounded
// edge, whatever the steps.
TEST_F(Fixture, AGrowingFillShowsOnTheScreenAsAFullRepaintDrawsIt) {
    Shape fill(&win, "Fill");
    fill.setBorder(QColor(0, 0, 0), false, false);
    fill.setFill(true, QColor(255, 0, 0));
    fill.Move(600, 600, 30, 84);
    DoEvents();
    for (int step = 0; step < 40; ++step) {
        fill.setWidth(fill.Width() + 2.5f);  // a fifth of a pixel
        DoEvents();
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(win.widget()->winId()).toImage();
        ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  win.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "width " << fill.Width();
    }
}

// Areas to repaint wait for the window's next repaint; a container that goes before it takes its areas along.
TEST_F(Fixture, AContainerDeletedWithAreasWaitingLeavesNoneBehind) {
    auto* box = new PictureBox(&win, "Box");
    box->Move(1200, 1200, 2400, 2400);
    DoEvents();
    auto* line = new Line(box, "Line");  // the box's own, deleted with it
    line->setEnds(120, 120, 1200, 600);
    Shape mark(&win, "Mark");
    mark.Move(4800, 600, 240, 240);
    line->setEnds(240, 120, 1200, 900);
    box->ZOrder();
    delete box;
    mark.Move(4900, 700, 240, 240);
    DoEvents();
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(win.widget()->winId()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              win.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(FileListTest, ListsMatchingFilesSortedByName) {
    QTemporaryDir dir;
    for (const char* n : {"b.txt", "A.txt", "c.hvs", "d.txt"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileList list;
    list.Path = dir.path();
    list.Pattern = "*.txt";
    list.Refresh();
    ASSERT_EQ(3, list.ListCount());
    EXPECT_EQ("A.txt", list.List(0).toStdString());
    EXPECT_EQ("b.txt", list.List(1).toStdString());
    EXPECT_EQ("d.txt", list.List(2).toStdString());
    list.Path = dir.filePath("missing");
    EXPECT_THROW(list.Refresh(), Failure);
}

// Lines and circles of a huge drawn size (a velocity of light-years a second, a magnified orbit) are painted
// where they cross the window, without the pixel geometry overflowing.
TEST_F(Fixture, HugeLinesAndCirclesPaintWhereTheyCrossTheWindow) {
    Line line(&win, "Line");
    line.setPen(QColor(255, 255, 0), 1);
    line.setEnds(1200, 1200, 3e37f, 1200);  // from (100, 100) far to the right
    Shape ring(&win, "Ring");
    ring.setShape(Shape::Circle);
    ring.setBorder(QColor(255, 0, 0), false);
    ring.Move(-1e30f, -1e30f, 2e30f, 2e30f);
    DoEvents();
    const QImage shown = win.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(300, 100), QColor(255, 255, 0));
    EXPECT_EQ(shown.pixelColor(50, 100), QColor(0, 0, 0));
}
