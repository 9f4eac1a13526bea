// The help window as the Help menu opens it: the load from the headings file, the pages and their
// geometry, "Set Real", the window's kind, and its close by itself or with the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "help/Help.h"
#include "support/AppFixture.h"
#include "window/Window.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/TabStrip.h"

namespace halvex::test {
namespace {

constexpr float LayoutWidth = 8424, LayoutHeight = 4008;  // the client area as laid out

QByteArray Headings(int count, const QStringList& headings) {
    QByteArray bytes = QByteArray::number(count) + "\r\n";
    for (const QString& h : headings) bytes += h.toUtf8() + "\r\n";
    return bytes;
}

QStringList Numbered(int n) {
    QStringList list;
    for (int k = 0; k < n; ++k) list << QStringLiteral("Page %1").arg(k);
    return list;
}

// Whether this process holds the file open.
bool HeldOpen(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (fd.symLinkTarget() == target) return true;
    return false;
}

class HelpWindowTest : public AppFixture {
protected:
    void TearDown() override {
        if (HelpForm* h = LoadedHelpWindow()) h->Window->Close();
        AppFixture::TearDown();
    }
    QString headingsPath() const { return path("Help Files/Help Headings.txt"); }
    void writeHeadings(const QByteArray& content) {
        QFile file(headingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A page picture, light on black like the shipped ones.
    void writePage(const QString& heading, int widthPx, int heightPx) {
        QImage page(widthPx, heightPx, QImage::Format_RGB32);
        page.fill(Qt::black);
        page.setPixel(0, 0, qRgb(255, 255, 0));
        ASSERT_TRUE(page.save(path("Help Files/" + heading + ".bmp"), "BMP"));
    }
    // The Help menu entry, as clicked: the load has run, the first activation has not.
    HelpForm& open() {
        MenuLabel_Click(4);
        HelpForm* h = LoadedHelpWindow();
        EXPECT_NE(nullptr, h);
        return *h;
    }
    // Lets the window system deliver what is pending: the first activation, a close's clean-up.
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // Shows the page of tab t as a click on the tab does.
    static void select(HelpForm& h, int t) { h.SSTab1->setTab(t); }
};

// ---- The load ----

struct LoadCase {
    const char* what;
    QByteArray file;  // "<none>": no headings file
    bool loads;
    int tabs, rows;
    float stripHeight, windowHeight;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class HelpLoadTest : public HelpWindowTest, public ::testing::WithParamInterface<LoadCase> {};

// Pages are missing here, so that showing page 0 changes nothing and the load's own geometry shows. Where
// the load fails, the pages exist: the empty window must not show them.
TEST_P(HelpLoadTest, BuildsTheTabsAndSizesTheWindowOrOpensEmpty) {
    const LoadCase& c = GetParam();
    if (c.file != "<none>") writeHeadings(c.file);
    if (!c.loads)
        for (const QString& heading : Numbered(60)) writePage(heading, 200, 100);
    f().Halvex->Move(1200, 2400, f().Halvex->Width(), f().Halvex->Height());

    HelpForm& h = open();
    EXPECT_FALSE(HeldOpen(headingsPath()));
    EXPECT_FALSE(h.Image1->Visible());
    EXPECT_FALSE(h.SetReal->Visible());
    EXPECT_EQ(c.loads, h.SSTab1->Visible());
    if (c.loads) {
        EXPECT_EQ(c.tabs, h.SSTab1->Tabs());
        EXPECT_EQ(c.rows, h.SSTab1->Rows());
        EXPECT_EQ(c.stripHeight, h.SSTab1->Height());
        EXPECT_EQ(7000, h.SSTab1->Width());
        EXPECT_EQ(0, h.SSTab1->Tab());
        for (int k = 0; k < c.tabs; ++k) EXPECT_EQ(QStringLiteral("Page %1").arg(k), h.SSTab1->TabCaption(k));
        EXPECT_EQ(36 + c.stripHeight, h.Image1->Top());
        EXPECT_EQ(36, h.Image1->Left());
        EXPECT_EQ(7130, h.Window->Width());
        EXPECT_EQ(c.windowHeight, h.Window->Height());
        EXPECT_EQ(1200 + 250, h.Window->Left());
        EXPECT_EQ(2400 + 3000, h.Window->Top());
    } else {
        EXPECT_EQ(LayoutWidth, h.Window->ScaleWidth());
        EXPECT_EQ(LayoutHeight, h.Window->ScaleHeight());
    }

    // The first activation, and a click where the tabs would be, show nothing in an empty window.
    settle();
    help::SSTab1_Click(h);
    EXPECT_FALSE(h.Image1->Visible());
    if (!c.loads) {
        EXPECT_EQ(LayoutWidth, h.Window->ScaleWidth());
        EXPECT_EQ(LayoutHeight, h.Window->ScaleHeight());
        EXPECT_FALSE(h.SSTab1->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLoadTest,
    ::testing::Values(LoadCase{"five headings in two rows", Headings(5, Numbered(5)), true, 5, 2, 566, 996},
                      LoadCase{"51 headings in 17 rows", Headings(51, Numbered(51)), true, 51, 17, 4136, 4566},
                      LoadCase{"52 headings stop at the 52nd", Headings(52, Numbered(52)), false},
                      LoadCase{"no headings file", "<none>", false},
                      LoadCase{"a count that is no number", "five\r\nPage 0\r\n", false},
                      LoadCase{"fewer headings than the count", Headings(4, Numbered(3)), false},
                      LoadCase{"a count of 0", Headings(0, Numbered(2)), false}));

// ---- Pages ----

// The window is as wide as the page and 152 more, never narrower than 7152; the strip as wide as the page,
// never narrower than 7000; the page at its natural size under the strip.
TEST_F(HelpWindowTest, APageSizesTheWindowAndTheStrip) {
    struct Case {
        const char* heading;
        int widthPx, heightPx;
        float windowWidth, stripWidth;
    } cases[] = {
        {"Wide", 750, 400, 9000 + 152, 9000},
        {"Narrow", 250, 100, 7152, 7000},
        {"Exactly", 583, 50, 7152, 7000},  // 6996 twips: not wider than the strip
    };
    QStringList headings;
    for (const Case& c : cases) {
        headings << c.heading;
        writePage(c.heading, c.widthPx, c.heightPx);
    }
    writeHeadings(Headings(3, headings));
    HelpForm& h = open();
    settle();
    const float strip = 238 + 90;
    ASSERT_EQ(strip, h.SSTab1->Height());
    for (int t : {0, 1, 2, 0}) {
        const Case& c = cases[t];
        SCOPED_TRACE(c.heading);
        select(h, t);
        const float w = c.widthPx * 12.0f, ht = c.heightPx * 12.0f;
        EXPECT_EQ(c.windowWidth, h.Window->Width());
        EXPECT_EQ(c.stripWidth, h.SSTab1->Width());
        EXPECT_EQ(36 + strip + ht + 430, h.Window->Height());
        EXPECT_TRUE(h.Image1->Visible());
        EXPECT_TRUE(h.Image1->Stretch());
        EXPECT_EQ(w, h.Image1->Width());
        EXPECT_EQ(ht, h.Image1->Height());
        EXPECT_EQ(36 + strip, h.Image1->Top());
        EXPECT_EQ(36, h.Image1->Left());
    }
}

// A single tab is current from the start, so its page waits for the first activation; every later
// activation reads the page again.
TEST_F(HelpWindowTest, ActivationShowsThePageAndReadsItAgain) {
    writeHeadings(Headings(1, {"Only"}));
    writePage("Only", 300, 200);
    HelpForm& h = open();
    EXPECT_FALSE(h.Image1->Visible());
    settle();
    EXPECT_TRUE(h.Image1->Visible());
    EXPECT_EQ(200 * 12, h.Image1->Height());

    writePage("Only", 700, 120);  // changed while the user was in the main window
    help::Form_Activate(h);
    EXPECT_EQ(700 * 12, h.Image1->Width());
    EXPECT_EQ(120 * 12, h.Image1->Height());
    EXPECT_EQ(700 * 12 + 152, h.Window->Width());
}

// "Set Real" belongs to the page "Default Orbit" exactly; a page that cannot be shown hides the picture and
// leaves the window's size and the button as they were.
TEST_F(HelpWindowTest, SetRealShowsOnDefaultOrbitOnlyAndAMissingPageChangesNothing) {
    writeHeadings(Headings(4, {"Default Orbit", "default orbit", "Other", "Missing"}));
    writePage("Default Orbit", 660, 320);
    for (const char* page : {"default orbit", "Other"}) writePage(page, 640, 300);
    HelpForm& h = open();
    settle();
    struct Step {
        int tab;
        bool button, picture;
    } steps[] = {{0, true, true}, {1, false, true}, {0, true, true},  {2, false, true},
                 {0, true, true}, {3, true, false}, {2, false, true}, {3, false, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        const float width = h.Window->Width(), height = h.Window->Height();
        select(h, s.tab);
        EXPECT_EQ(s.button, h.SetReal->Visible());
        EXPECT_EQ(s.picture, h.Image1->Visible());
        if (!s.picture) {
            EXPECT_EQ(width, h.Window->Width());
            EXPECT_EQ(height, h.Window->Height());
        }
    }
    // The button keeps its laid-out place, in front of the page.
    EXPECT_EQ(144, h.SetReal->Left());
    EXPECT_EQ(2412, h.SetReal->Top());
}

// ---- Set Real ----

// The eight values, then a refresh that leaves the box being typed in alone; no forces, no record.
TEST_F(HelpWindowTest, SetRealPutsTheEarthAndMoonOnTheRealOrbitWithoutARecord) {
    writeHeadings(Headings(1, {"Default Orbit"}));
    writePage("Default Orbit", 600, 300);
    HelpForm& h = open();
    settle();

    S.MassEarth = 5.97E+24;
    S.MassMoon = 7.35E+22;
    S.G = 6.674E-11;
    S.EarthX = S.EarthY = S.EarthVx = S.EarthVy = 11;
    S.MoonX = S.MoonY = S.MoonVx = S.MoonVy = 22;
    S.EarthFx = 123;
    S.DistEM = 456;
    S.StepCount = 7;
    S.HistIndex = 2;
    S.History[2][0] = 99;
    const std::vector<HistoryRecord> history = S.History;
    f().SimPar[9]->setText(QStringLiteral("typed"));
    S.EditingParam = 9;

    h.SetReal->Click();

    EXPECT_EQ(0, S.MoonX);
    EXPECT_EQ(363104000, S.MoonY);
    EXPECT_EQ(-1083.25, S.MoonVx);
    EXPECT_EQ(0, S.MoonVy);
    EXPECT_EQ(0, S.EarthX);
    EXPECT_EQ(0, S.EarthY);
    EXPECT_EQ(13.345, S.EarthVx);
    EXPECT_EQ(0, S.EarthVy);
    EXPECT_EQ(5.97E+24, S.MassEarth);
    EXPECT_EQ(123, S.EarthFx) << "no recomputation of the forces";
    EXPECT_EQ(456, S.DistEM);
    EXPECT_EQ(7, S.StepCount);
    EXPECT_EQ(2, S.HistIndex);
    EXPECT_TRUE(history == S.History) << "no record";
    EXPECT_EQ("typed", f().SimPar[9]->Text().toStdString()) << "the box being typed in is left alone";
    EXPECT_EQ(tk::FormatSci(-1083.25), f().SimPar[10]->Text());
    EXPECT_EQ(tk::FormatSci(13.345), f().SimPar[4]->Text());
}

// ---- The window and its life ----

TEST_F(HelpWindowTest, AFixedToolWindowInFrontOfTheMainWindow) {
    writeHeadings(Headings(1, {"Only"}));
    HelpForm& h = open();
    QWidget* w = h.Window->widget();
    EXPECT_EQ("Program Help", h.Window->Caption().toStdString());
    EXPECT_EQ(QColor(0, 0, 0), h.Window->BackColor());
    EXPECT_EQ(Qt::Tool, w->windowType());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the user cannot resize it";
    ASSERT_NE(nullptr, w->windowHandle());
    EXPECT_EQ(f().Halvex->widget()->windowHandle(), w->windowHandle()->transientParent());
    EXPECT_EQ(1000, h.Timer1->Interval());
    EXPECT_TRUE(h.Timer1->Enabled());
}

// The Help entry stays disabled while the window is open; its close enables it, and the next opening
// reads the headings afresh.
TEST_F(HelpWindowTest, ClosingEnablesTheHelpEntryAndTheNextOpeningLoadsAfresh) {
    writeHeadings(Headings(2, {"First", "Second"}));
    HelpForm& first = open();
    settle();
    EXPECT_FALSE(f().MenuLabel[4]->Enabled());
    MenuLabel_Click(4);  // while open, only shown again
    EXPECT_EQ(&first, LoadedHelpWindow());
    QPointer<QWidget> firstWindow = first.Window->widget();

    first.Window->Close();
    EXPECT_TRUE(f().MenuLabel[4]->Enabled());
    EXPECT_EQ(nullptr, LoadedHelpWindow());
    settle();
    EXPECT_TRUE(firstWindow.isNull()) << "unloaded once its close has returned";

    writeHeadings(Headings(3, {"A", "B", "C"}));
    HelpForm& second = open();
    EXPECT_EQ(3, second.SSTab1->Tabs());
    EXPECT_EQ("C", second.SSTab1->TabCaption(2).toStdString());
    EXPECT_FALSE(f().MenuLabel[4]->Enabled());
}

TEST_F(HelpWindowTest, AnEmptyWindowClosesLikeAnyOther) {
    HelpForm& h = open();  // no headings file
    settle();
    EXPECT_FALSE(h.SSTab1->Visible());
    h.Window->Close();
    EXPECT_TRUE(f().MenuLabel[4]->Enabled());
}

TEST_F(HelpWindowTest, ClosingTheMainWindowClosesTheHelpWindowFirst) {
    writeHeadings(Headings(1, {"Only"}));
    f().Halvex->Show();
    HelpForm& h = open();
    settle();
    QPointer<QWidget> help = h.Window->widget();
    ASSERT_TRUE(help->isVisible());

    f().Halvex->Close();
    EXPECT_TRUE(help.isNull() || !help->isVisible());
    EXPECT_EQ(nullptr, LoadedHelpWindow());
    EXPECT_TRUE(f().MenuLabel[4]->Enabled());
}

// A window still open when the main window goes (as at the end of a test) goes with it.
TEST_F(HelpWindowTest, TheHelpWindowGoesWithTheMainWindow) {
    writeHeadings(Headings(1, {"Only"}));
    open();
    QPointer<QWidget> help = LoadedHelpWindow()->Window->widget();
    form.reset();
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(nullptr, LoadedHelpWindow());
}

}  // namespace
}  // namespace halvex::test
