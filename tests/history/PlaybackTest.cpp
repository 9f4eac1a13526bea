// Playback: the loop's records and its ends, nesting with itself and with a run, the buttons, the keys, the
// track, an empty or shrunk History, the legend icon, and real mouse, key and close events on the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/Core.h"
#include "core/Record.h"
#include "display/Display.h"
#include "display/Mapping.h"
#include "history/History.h"
#include "support/AppFixture.h"
#include "window/Install.h"
#include "window/Window.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Pump.h"
#include "window/toolkit/Settings.h"

namespace halvex::test {
namespace {

enum Button { First, Reverse, Play, Stop, Forward, Last };

// Runs at every pass of the event pump, nested passes included: logs the record shown by then and does the
// script's action for that pass. Dies with its pending call.
class PumpScript : public QObject {
public:
    PumpScript() { post(); }
    std::vector<int> shown;
    std::function<void(int pass)> at;

private:
    void post() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                post();  // first, so that a loop started by the action below is logged too
                shown.push_back(S.PlaybackPos);
                if (at) at(static_cast<int>(shown.size()));
            },
            Qt::QueuedConnection);
    }
};

// Record p: time p s (so StepCount p at a time step of 1 s), the Earth 2 pixels further right per record and
// the Moon above it, each body on a pixel of its own.
double EarthXOf(int p) { return p * 24 * 1.0E+6; }

class PlaybackTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        S.ScreenScale = 1.0E+6;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.OriginX = 1200;
        S.OriginY = 6000;
        S.TimeStep = 1;
        S.StepsPerUpdate = 10;
        S.G = 6.674E-11;
        S.MassEarth = 5.97E+24;
        S.RadiusEarth = 6.378E+6;
        S.MassMoon = 7.35E+22;
        S.RadiusMoon = 1.737E+6;
        S.MassSat = 1000;
        S.RadiusSat = 10;
        S.EditingParam = -1;
        S.PlaybackTrackLength = f().PlaybackBack->Width() - f().PlaybackFill->Left();
        f().PlaybackFrame->setVisible(true);
        f().PlaybackFill->setWidth(1234);
    }

    void record(int count) {
        for (int p = 1; p <= count; ++p) {
            HistoryRecord& r = S.History[p];
            r = HistoryRecord{};
            r[TimeColumn] = p;
            r[EarthXColumn] = EarthXOf(p);
            r[MoonXColumn] = EarthXOf(p);
            r[MoonYColumn] = 1.2E+9;
            r[MoonVxColumn] = 1000;
            r[SatYColumn] = -2.4E+9;
        }
        S.HistIndex = static_cast<std::int16_t>(count);
    }
    // The state is record p's.
    void expectShown(int p) {
        EXPECT_EQ(S.StepCount, p);
        EXPECT_EQ(S.EarthX, EarthXOf(p));
        EXPECT_EQ(f().ElapsedSeconds->Caption(), QString::number(p));
    }
    float fillFor(int p) const { return S.PlaybackTrackLength * static_cast<float>(p) / S.HistIndex; }

    static void press(int button) { PlaybackButton_MouseDown(button, 1, 0, 100, 100); }
    static void release(int button) { PlaybackButton_MouseUp(button, 1, 0, 100, 100); }
    std::vector<bool> buttonsVisible() {
        std::vector<bool> v;
        for (tk::PictureBox* b : f().PlaybackButton) v.push_back(b->Visible());
        return v;
    }

    // Trail dots on the window's persistent drawing.
    int dots() {
        const QImage img = f().Halvex->backing();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) != 0;
        return n;
    }
};

// ---- The loop ----

// The first record shown is the one after (or before) the position, never the position itself; the loop
// stops at either end after showing it.
TEST_F(PlaybackTest, TheLoopGoesFromThePositionByItsStepToAnEnd) {
    struct Case {
        const char* name;
        int records, from, button;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"play at the last record shows it again", 5, 5, Play, {5}},
        {"play with the position not yet set shows record 1", 5, 0, Play, {1}},
        {"play with one record", 1, 1, Play, {1}},
        {"fast reverse with one record", 1, 1, Reverse, {1}},
        {"fast forward with one record", 1, 1, Forward, {1}},
        {"fast reverse from 5", 10, 5, Reverse, {2, 1}},
        {"play to the end", 4, 1, Play, {2, 3, 4}},
        {"fast forward past the end", 8, 3, Forward, {6, 8}},
        {"fast forward from beyond a shrunk History", 3, 500, Forward, {3}},
        {"fast reverse from beyond a shrunk History", 7, 500, Reverse, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record(c.records);
        S.PlaybackPos = static_cast<std::int16_t>(c.from);
        PumpScript script;
        press(c.button);
        EXPECT_EQ(script.shown, c.shown);
        EXPECT_FALSE(S.PlaybackActive);
        EXPECT_EQ(S.PlaybackPos, c.shown.back());
        expectShown(c.shown.back());
        EXPECT_EQ(f().PlaybackFill->Width(), fillFor(c.shown.back()));
        release(c.button);
    }
    EXPECT_EQ(S.PlaybackStep, -3) << "the last loop's step outlives it";
}

// Dots mark the records passed; the end record is shown with the flag already clear, so it leaves one only
// while a run goes on.
TEST_F(PlaybackTest, TheEndRecordLeavesNoTrailDotUnlessARunGoesOn) {
    f().LeaveTrailCheck->setValue(1);
    record(4);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "during a run" : "standing still");
        ClearTrails_Click();
        S.Running = running;
        S.PlaybackPos = 1;
        press(Play);
        release(Play);
        const QImage img = f().Halvex->backing();
        const QColor atEnd = img.pixelColor(static_cast<int>(CentreX(*f().Earth) / tk::TwipsPerPixel),
                                            static_cast<int>(CentreY(*f().Earth) / tk::TwipsPerPixel));
        EXPECT_EQ(atEnd == tk::PaletteColour(14), running);
        EXPECT_EQ(dots(), running ? 6 : 4) << "the Earth and the Moon at records 2, 3 (and 4)";
    }
}

// What ends a loop: stop, an end, and releasing fast reverse or fast forward; releasing play does not.
TEST_F(PlaybackTest, StopAndTheHeldButtonsReleaseEndTheLoopButPlaysReleaseDoesNot) {
    struct Case {
        const char* name;
        int from, button;
        std::function<void()> atSecondPass;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"play released", 1, Play, [] { release(Play); }, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"play, then stop", 1, Play, [] { press(Stop); }, {2, 3}},
        {"fast forward released", 1, Forward, [] { release(Forward); }, {4, 7}},
        {"fast reverse released", 10, Reverse, [] { release(Reverse); }, {7, 4}},
        {"play, then a key onto the end", 1, Play, [] { S.PlaybackPos = 9, Form_KeyPress('.'); }, {2, 3, 10}},
    };
    record(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S.PlaybackPos = static_cast<std::int16_t>(c.from);
        PumpScript script;
        script.at = [&](int pass) {
            if (pass == 2) c.atSecondPass();
        };
        press(c.button);
        EXPECT_EQ(script.shown, c.shown);
        EXPECT_FALSE(S.PlaybackActive);
        release(c.button);
    }
}

// A second direction button runs a loop inside the first with the new step; its release ends both.
TEST_F(PlaybackTest, ASecondDirectionButtonNestsALoopThatSharesTheFlagAndTheStep) {
    record(30);
    S.PlaybackPos = 1;
    PumpScript script;
    script.at = [](int pass) {
        if (pass == 2) press(Forward);
        if (pass == 4) release(Forward);
    };
    press(Play);
    EXPECT_EQ(script.shown, (std::vector<int>{2, 3, 6, 9}));
    EXPECT_FALSE(S.PlaybackActive);
    EXPECT_EQ(S.PlaybackStep, 3);
    EXPECT_EQ(buttonsVisible(), std::vector<bool>(6, true));
}

// Run inside the loop's pump clears the flag; the loop ends once the run is paused and Run has returned.
TEST_F(PlaybackTest, RunDuringALoopEndsItAfterTheRunReturns) {
    record(20);
    S.PlaybackPos = 1;
    int passesAfterRun = 0;
    PumpScript script;
    script.at = [&](int pass) {
        if (pass == 2) {
            f().Start->Click();  // the run goes on in here until the click below pauses it
            passesAfterRun = static_cast<int>(script.shown.size());
        }
        if (pass == 4) f().Start->Click();
    };
    press(Play);
    release(Play);
    EXPECT_EQ(passesAfterRun, 4) << "the run's pump passes ran inside the click";
    EXPECT_EQ(script.shown.size(), 4u) << "no record shown after the run";
    EXPECT_FALSE(S.PlaybackActive);
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(f().Start->Caption(), "Run");
    EXPECT_EQ(S.HistIndex, 22) << "two passes recorded";
}

// A playback action inside a run's pump sets the state that the run records and goes on from; a loop
// started there holds the run until it ends.
TEST_F(PlaybackTest, ARecordShownDuringARunIsWhereTheRunGoesOn) {
    struct Case {
        const char* name;
        int button;
        int resumesFrom;  // the record the run's next record copies
    };
    for (const Case& c : {Case{"first", First, 1}, Case{"play from 3", Play, 6}}) {
        SCOPED_TRACE(c.name);
        record(6);
        S.PlaybackPos = 3;
        int afterAction = 0;  // the passes logged once the action has returned
        PumpScript script;
        script.at = [&](int pass) {
            if (pass == 1) {
                EXPECT_TRUE(S.Running);
                press(c.button);
                release(c.button);
                afterAction = static_cast<int>(script.shown.size());
            } else if (afterAction && pass == afterAction + 1) {
                f().Start->Click();
            }
        };
        f().Start->Click();
        EXPECT_EQ(afterAction - 1, c.button == Play ? 3 : 0) << "the loop's passes held the run";
        ASSERT_EQ(S.HistIndex, 8) << "one record per pass of the run";
        EXPECT_EQ(S.History[7][TimeColumn], c.resumesFrom);
        EXPECT_EQ(S.History[7][EarthXColumn], EarthXOf(c.resumesFrom));
        EXPECT_GT(S.History[8][TimeColumn], c.resumesFrom) << "and goes on from there";
        EXPECT_EQ(S.History[8][TimeColumn], c.resumesFrom + 10);
    }
}

// ---- The buttons ----

TEST_F(PlaybackTest, APressedButtonStaysHiddenUntilAnyRelease) {
    record(5);
    using V = std::vector<bool>;
    press(First);
    EXPECT_EQ(buttonsVisible(), (V{false, true, true, true, true, true}));
    press(Last);
    EXPECT_EQ(buttonsVisible(), (V{false, true, true, true, true, false}));
    release(Stop);
    EXPECT_EQ(buttonsVisible(), V(6, true));
    press(7);  // no such button
    release(-1);
    EXPECT_EQ(buttonsVisible(), V(6, true));
}

// The first and last buttons put the marker on the graph's point of the record, also while the graph is
// hidden, by the refresh's rule: a record outside the graph's values or a point that cannot be placed
// leaves it where it is.
TEST_F(PlaybackTest, FirstAndLastShowTheirRecordAndPlaceTheMarkerWithTheGraphHidden) {
    record(3);
    ASSERT_FALSE(f().OrbitAnalysisFrame->Visible());
    S.GraphXValues = {0, 10, 20, 30};
    S.GraphYValues = {0, 1, 2, 3};
    S.GraphXMin = 10;
    S.GraphScaleX = 2;
    S.GraphYMin = 1;
    S.GraphScaleY = 100;
    S.GraphYOrigin = 400;
    struct Case {
        const char* name;
        int button;
        std::function<void()> make;
        int shown;
        float x, y;
    };
    const Case cases[] = {
        {"first", First, [] {}, 1, 0, 400},
        {"last", Last, [] {}, 3, 40, 200},
        {"last beyond the graph's values", Last, [] { S.GraphYValues.resize(3); }, 3, -450, -450},
        {"first at a point beyond single precision", First, [] { S.GraphXValues[1] = 1E+300; }, 1, -450, -450},
        {"first at a point that is not a number", First, [] { S.GraphYValues[1] = std::nan(""); }, 1, -450, -450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f().GMark->Move(-500, -500, 100, 100);  // centred at (-450, -450)
        c.make();
        press(c.button);
        release(c.button);
        expectShown(c.shown);
        EXPECT_EQ(S.PlaybackPos, c.shown);
        EXPECT_EQ(f().PlaybackFill->Width(), fillFor(c.shown));
        EXPECT_EQ(CentreX(*f().GMark), c.x);
        EXPECT_EQ(CentreY(*f().GMark), c.y);
    }
}

// Nothing recorded: the buttons still hide and come back and every loop ends, but no record is shown and
// the fill and the marker stay.
TEST_F(PlaybackTest, WithNothingRecordedNoActionShowsARecord) {
    struct Action {
        const char* name;
        std::function<void()> act;
        bool endsALoop;
    };
    const Action actions[] = {
        {"first", [] { press(First), release(First); }, true},
        {"fast reverse", [] { press(Reverse), release(Reverse); }, true},
        {"play", [] { press(Play), release(Play); }, true},
        {"stop", [] { press(Stop), release(Stop); }, true},
        {"fast forward", [] { press(Forward), release(Forward); }, true},
        {"last", [] { press(Last), release(Last); }, true},
        {"a key", [] { Form_KeyPress('.'); }, true},
        {"the track", [] { PlaybackBack_MouseDown(1, 0, 3000, 0), PlaybackBack_MouseMove(1, 0, 9000, 0); }, false},
        {"showing the record", [] { ShowPlaybackRecord(); }, false},
    };
    S.GraphXValues = S.GraphYValues = std::vector<double>(3, 1.0);
    for (std::int16_t histIndex : {0, -5}) {
        for (const Action& a : actions) {
            SCOPED_TRACE(testing::Message() << a.name << ", HistIndex " << histIndex);
            S.HistIndex = histIndex;
            S.PlaybackPos = 2;
            S.PlaybackActive = true;
            S.DragActive = false;
            S.StepCount = -1;
            f().GMark->Move(-500, -500, 100, 100);
            a.act();
            EXPECT_EQ(S.PlaybackActive, !a.endsALoop);
            EXPECT_EQ(S.StepCount, -1);
            EXPECT_EQ(f().PlaybackFill->Width(), 1234.0f);
            EXPECT_EQ(f().GMark->Left(), -500.0f);
            EXPECT_EQ(buttonsVisible(), std::vector<bool>(6, true));
        }
    }
}

// ---- The keys ----

TEST_F(PlaybackTest, KeysStepOneRecordAndStopALoopAtEitherEnd) {
    struct Case {
        const char* name;
        bool panel;
        int from, key;
        int shown;  // 0: nothing shown
        bool stillActive;
    };
    const Case cases[] = {
        {"',' steps back", true, 5, ',', 4, true},
        {"'.' steps on", true, 5, '.', 6, true},
        {"',' at record 1 stays there and stops", true, 1, ',', 1, false},
        {"'.' at the last stays there and stops", true, 10, '.', 10, false},
        {"'.' onto the last stops", true, 9, '.', 10, false},
        {"another key shows the record again", true, 5, 'x', 5, true},
        {"another key at an end stops", true, 1, 'x', 1, false},
        {"a key clamps a position beyond a shrunk History", true, 400, ',', 10, false},
        {"a key with the position not yet set", true, 0, 'x', 1, false},
        {"the panel hidden", false, 5, '.', 0, true},
    };
    record(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f().PlaybackFrame->setVisible(c.panel);
        S.PlaybackPos = static_cast<std::int16_t>(c.from);
        S.PlaybackActive = true;
        S.StepCount = -1;
        f().PlaybackFill->setWidth(1234);
        PumpScript script;
        Form_KeyPress(c.key);
        if (c.shown) {
            expectShown(c.shown);
            EXPECT_EQ(S.PlaybackPos, c.shown);
            EXPECT_EQ(f().PlaybackFill->Width(), fillFor(c.shown));
            EXPECT_EQ(script.shown.size(), 1u) << "one pass of the pump";
        } else {
            EXPECT_EQ(S.StepCount, -1);
            EXPECT_EQ(S.PlaybackPos, c.from);
            EXPECT_EQ(f().PlaybackFill->Width(), 1234.0f);
        }
        EXPECT_EQ(S.PlaybackActive, c.stillActive);
    }
}

// ---- The track ----

// The fill follows the pointer from its own start, and its width gives the record.
TEST_F(PlaybackTest, TheTrackShowsTheRecordThatTheFillsWidthGives) {
    enum Kind { Down, Move, Up };
    struct Step {
        Kind kind;
        float x;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float width;
        int shown;  // 0: nothing shown
        bool dragging;
    };
    // 100 records over 4080 twips starting at 36: record p lies from 36 + 40.8 (p) on.
    const Case cases[] = {
        {"a press", {{Down, 36 + 2040}}, 2040, 50, true},
        {"a press just short of a record", {{Down, 36 + 2039}}, 2039, 49, true},
        {"a press on the fill's start", {{Down, 36}}, 0, 1, true},
        {"a press left of the fill's start keeps its width", {{Down, 10}}, 1234, 30, true},
        {"a drag", {{Down, 100}, {Move, 36 + 408}}, 408, 10, true},
        {"a drag beyond the right end", {{Down, 100}, {Move, 90000}}, 89964, 100, true},
        {"a drag out to the left keeps the width", {{Down, 36 + 408}, {Move, -600}}, 408, 10, true},
        {"a move without a press", {{Move, 2000}}, 1234, 0, false},
        {"a move after the release", {{Down, 36 + 408}, {Up, 36 + 408}, {Move, 2000}}, 408, 10, false},
    };
    record(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f().PlaybackFill->setWidth(1234);
        S.StepCount = -1;
        S.DragActive = false;
        for (const Step& s : c.steps) {
            if (s.kind == Down) PlaybackBack_MouseDown(2, 0, s.x, 50);
            if (s.kind == Move) PlaybackBack_MouseMove(2, 0, s.x, 50);
            if (s.kind == Up) PlaybackBack_MouseUp(2, 0, s.x, 50);
        }
        EXPECT_EQ(f().PlaybackFill->Width(), c.width);
        if (c.shown) {
            expectShown(c.shown);
            EXPECT_EQ(S.PlaybackPos, c.shown);
        } else {
            EXPECT_EQ(S.StepCount, -1);
        }
        EXPECT_EQ(S.DragActive, c.dragging) << "from the press to the release";
    }
}

// Scrubbing leaves no dot unless a loop or a run goes on, and a loop goes on from where the track put it.
TEST_F(PlaybackTest, ScrubbingDuringALoopMovesWhereItGoesOn) {
    record(100);
    S.PlaybackPos = 1;
    f().LeaveTrailCheck->setValue(1);
    PlaybackBack_MouseDown(1, 0, 36 + 408, 0);
    PlaybackBack_MouseUp(1, 0, 36 + 408, 0);
    EXPECT_EQ(dots(), 0);
    PumpScript script;
    script.at = [](int pass) {
        if (pass == 2) PlaybackBack_MouseDown(1, 0, 36 + 4080 - 81, 0);  // record 98
        if (pass == 3) PlaybackBack_MouseUp(1, 0, 0, 0);
    };
    press(Play);
    EXPECT_EQ(script.shown, (std::vector<int>{11, 12, 99, 100}));
    EXPECT_GT(dots(), 0);
}

// ---- The legend icon ----

TEST_F(PlaybackTest, TheLegendIconShowsThePanelOnTheStripWithTheMarkerAndHidesBoth) {
    f().PlaybackFrame->setVisible(false);
    f().PlaybackFrame->Move(3000, 50, f().PlaybackFrame->Width(), f().PlaybackFrame->Height());
    f().LegendFrame->setTop(9000);
    PlayImage_Click();
    EXPECT_TRUE(f().PlaybackFrame->Visible());
    EXPECT_TRUE(f().GMark->Visible());
    EXPECT_EQ(f().PlaybackFrame->Left(), 100.0f);
    EXPECT_EQ(f().PlaybackFrame->Top() + f().PlaybackFrame->Height(), 9000.0f);
    EXPECT_EQ(f().Halvex->children().back(), f().PlaybackFrame) << "in front";
    PlayImage_Click();
    EXPECT_FALSE(f().PlaybackFrame->Visible());
    EXPECT_FALSE(f().GMark->Visible());
}

// ---- Real events on the shown window ----

class PlaybackWindowTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        tk::Window& w = *f().Halvex;
        w.Load = nullptr, w.Resize = nullptr, w.Activate = nullptr, w.Unload = nullptr;
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    QWindow* window() { return f().Halvex->widget()->windowHandle(); }
    // The window's pixel at a point in twips inside a control.
    QPoint at(const tk::Control& c, float x, float y) {
        return c.widget()->mapTo(f().Halvex->widget(), QPoint(static_cast<int>(x / tk::TwipsPerPixel),
                                                              static_cast<int>(y / tk::TwipsPerPixel)));
    }
};

// The track keeps the mouse from the press to the release, wherever the pointer goes.
TEST_F(PlaybackWindowTest, TheTrackKeepsTheMouseFromPressToRelease) {
    record(100);
    const tk::PictureBox& track = *f().PlaybackBack;
    QTest::mousePress(window(), Qt::LeftButton, {}, at(track, 36 + 408, 96));
    EXPECT_EQ(S.PlaybackPos, 10);
    QTest::mouseMove(window(), at(track, 36 + 408, 5000));  // below the panel: the same record
    EXPECT_EQ(S.PlaybackPos, 10);
    const QPoint outside = at(track, 80000, -3000);  // beyond the window's right edge
    ASSERT_GT(outside.x(), f().Halvex->widget()->width());
    QTest::mouseMove(window(), outside);
    expectShown(100);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, outside);
    EXPECT_FALSE(S.DragActive);
    QTest::mouseMove(window(), at(track, 36 + 408, 96));
    EXPECT_EQ(S.PlaybackPos, 100) << "a move without a press does nothing";
}

// Fast forward runs while the button is held: its release arrives inside the loop, at the hidden button,
// whose place shows the pressed picture beneath.
TEST_F(PlaybackWindowTest, AHeldButtonShowsItsPressedPictureAndGetsItsReleaseInsideTheLoop) {
    record(1000);
    S.PlaybackPos = 1;
    tk::PictureBox& button = *f().PlaybackButton[Forward];
    tk::PictureBox& backup = *f().PlaybackButtonBackup;
    const QPoint where = at(button, 300, 200);
    bool pressedPicture = false;
    PumpScript script;
    script.at = [&](int pass) {
        if (pass != 3) return;
        EXPECT_FALSE(button.Visible());
        const QRect r = button.widget()->geometry();
        const QImage shown = backup.widget()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage beneath = backup.Picture().copy(r).convertToFormat(QImage::Format_RGB32);
        pressedPicture = shown == beneath && shown != button.Picture().convertToFormat(QImage::Format_RGB32);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, where);
    };
    QTest::mousePress(window(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(pressedPicture);
    ASSERT_GE(script.shown.size(), 3u);
    EXPECT_EQ(std::vector<int>(script.shown.begin(), script.shown.begin() + 3), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(S.PlaybackPos, 10) << "the loop ended at the release";
    EXPECT_FALSE(S.PlaybackActive);
    EXPECT_TRUE(button.Visible());
    EXPECT_FALSE(button.widget()->isHidden());
}

// The key reaches the playback first and the focused box after it.
TEST_F(PlaybackWindowTest, APeriodTypedIntoAParameterBoxMovesThePlaybackAndReachesTheBox) {
    record(10);
    S.PlaybackPos = 4;
    f().PhysicalParametersFrame->setVisible(true);
    tk::TextBox& box = *f().SimPar[8];  // MoonX
    box.widget()->setFocus();
    QTest::keyClick(box.widget(), '.');
    expectShown(5);
    EXPECT_EQ(box.Text(), tk::FormatSci(S.MoonX) + ".");
}

// Closing the window in the middle of play: the close saves the session, the loop then returns without
// showing another record, and the application's event loop ends.
TEST_F(PlaybackTest, ClosingTheWindowDuringPlayEndsTheLoopAndTheProgram) {
    ASSERT_TRUE(InstallShippedContent(folder.path()));
    tk::SaveSetting("Halvex", "Parameters", "DiscPath", folder.path() + "/");
    tk::Window& w = *f().Halvex;
    w.Load();
    w.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().SimulationControlFrame->Visible(); }, 5000));
    // A long recorded run, shown from its start.
    for (int p = 2; p <= 5000; ++p) {
        S.History[p] = S.History[1];
        S.History[p][TimeColumn] = p * 60.0;
        S.History[p][MoonXColumn] += p * 1.0E+6;
    }
    S.HistIndex = 5000;
    S.PlaybackPos = 1;
    QWindow* win = w.widget()->windowHandle();
    f().PlaybackFrame->setVisible(false);
    const tk::Image& icon = *f().PlayImage;
    const QPoint onIcon = f().LegendFrame->widget()->mapTo(
        w.widget(), QPoint(static_cast<int>((icon.Left() + icon.Width() / 2) / tk::TwipsPerPixel),
                           static_cast<int>((icon.Top() + icon.Height() / 2) / tk::TwipsPerPixel)));
    QTest::mouseClick(win, Qt::LeftButton, {}, onIcon);
    ASSERT_TRUE(f().PlaybackFrame->Visible());
    const tk::PictureBox& play = *f().PlaybackButton[Play];
    const QPoint where = play.widget()->mapTo(w.widget(), QPoint(20, 15));

    // Closed while record 6 is on the screen, in the loop's pump.
    bool closed = false;
    PumpScript script;
    script.at = [&](int) {
        if (closed || S.PlaybackPos != 6) return;
        closed = true;
        w.Close();
    };
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program went on after the close";
        S.PlaybackActive = false;
        QCoreApplication::exit(1);
    });
    guard.start(20000);
    QTimer::singleShot(0, [&] { QTest::mousePress(win, Qt::LeftButton, {}, where); });
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_TRUE(closed);
    EXPECT_FALSE(S.PlaybackActive);
    EXPECT_TRUE(w.widget()->isHidden());
    QFile session(path("Presets/Last Program Session.txt"));
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = session.readAll().split('\n');
    ASSERT_GT(lines.size(), 33);
    EXPECT_EQ(lines[33].trimmed().toStdString(), "MoonX=" + tk::NumberText(S.MoonX))
        << "no record shown after the session was saved";
    EXPECT_EQ(S.PlaybackPos, 6);
}

}  // namespace
}  // namespace halvex::test
