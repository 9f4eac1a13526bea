// Typing into the parameter boxes with real key events, in a shown and active window, during a run and
// while paused.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "ScenarioFixture.h"
#include "core/Core.h"
#include "display/Display.h"
#include "scenario/Scenario.h"
#include "window/Window.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

constexpr int HoldMs = 30;  // a key held down, as a quick typist holds it
constexpr int GapMs = 50;   // from one key's release to the next key's press

// Steps run one after the other from the event loop, each after its own pause, as a person acts while the
// run loop pumps events between its passes.
class Script {
public:
    void then(int pauseMs, std::function<void()> step) { steps_.push_back({pauseMs, std::move(step)}); }
    void start() { next(0); }
    bool done() const { return next_ == steps_.size(); }

private:
    struct Step {
        int pauseMs;
        std::function<void()> run;
    };
    void next(std::size_t i) {
        next_ = i;
        if (i == steps_.size()) return;
        QTimer::singleShot(steps_[i].pauseMs, qApp, [this, i] {
            steps_[i].run();
            next(i + 1);
        });
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

// The main window shown and active without its start-up, the Physical Parameters panel open, the Earth and
// the Moon in a plain orbit.
class Typing : public ScenarioTest {
public:
    QWindow* window() { return f().Halvex->widget()->windowHandle(); }
    tk::TextBox& box(int k) { return *f().SimPar[k]; }
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) QTest::keyClick(window(), *k);
    }

protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        tk::Window& w = *f().Halvex;
        w.Load = nullptr, w.Resize = nullptr, w.Activate = nullptr, w.Unload = nullptr;
        S.G = 6.674E-11;
        S.MassEarth = 5.972E+24, S.RadiusEarth = 6.371E+6;
        S.MassMoon = 7.342E+22, S.RadiusMoon = 1.737E+6;
        S.MoonY = 3.844E+8, S.MoonVx = -1022;
        S.ScreenScale = 1E+6, S.OriginX = 6000, S.OriginY = 5000;
        S.PlanetScale = 10, S.SatelliteScale = 10;
        S.TimeStep = std::int16_t{1};
        S.StepsPerUpdate = std::int16_t{10};
        S.EditingParam = -1;
        ComputeForces();
        f().PhysicalParametersFrame->setVisible(true);
        w.Show();
        w.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        UpdateDisplays();
    }
    void TearDown() override {
        S.Running = false;
        ScenarioTest::TearDown();
    }
    // Clicks into the box and selects its text, as a user does before typing a new number.
    void focusAndSelectAll(int k) {
        QWidget* edit = box(k).widget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(box(k).HasFocus());
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    }
    // Real key events through the window, to whatever has the focus.
    void press(char c) { QTest::keyPress(window(), c); }
    void release(char c) { QTest::keyRelease(window(), c); }

    // Runs the simulation while the script acts; the script's last step pauses. A run that the script does
    // not end fails the test after a while.
    void runWhile(Script& script) {
        script.then(GapMs, [] { Start_Click(); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the run went on past its script";
            S.Running = false;
        });
        guard.start(20000);
        script.start();
        Start_Click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(f().Start->Caption(), "Run");
    }
};

struct TypedCase {
    const char* name;
    int box;
    const char* keys;
};

class TypingDuringARun : public Typing, public ::testing::WithParamInterface<TypedCase> {};

// Each key is held for a while and the run refreshes every box many times between the keys: the box keeps
// what the user typed, every release applies the number typed so far, and the box shows the value in the
// display format again once the user has left it.
TEST_P(TypingDuringARun, EveryReleaseAppliesTheNumberTypedSoFar) {
    const TypedCase& c = GetParam();
    double SimState::*const variable = c.box == 18 ? &SimState::G : &SimState::MoonX;
    // Light bodies: the numbers a half-typed G passes through (6, 6.6, ...) would otherwise fling the Moon
    // into the Earth within a few passes, and the collision would end the run whenever the passes are fast.
    S.MassEarth = 5.972, S.MassMoon = 7.342E-2;
    ComputeForces();
    const QString keys = QString::fromLatin1(c.keys);

    std::vector<double> applied;
    const tk::KeyHandler keyUp = box(c.box).KeyUp;
    box(c.box).KeyUp = [&](int key, int shift) {
        keyUp(key, shift);
        applied.push_back(S.*variable);
    };

    Script script;
    script.then(GapMs, [&] {
        focusAndSelectAll(c.box);
        applied.clear();
    });
    double passesAt = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const char key = keys.at(i).toLatin1();
        script.then(GapMs, [&, key] {
            passesAt = S.StepCount;
            press(key);
        });
        script.then(HoldMs, [&, key, i] {
            EXPECT_GT(S.StepCount, passesAt) << "no pass of the run came between the press and the release";
            EXPECT_EQ(box(c.box).Text().toStdString(), keys.left(i + 1).toStdString())
                << "the refreshes since the press kept the key";
            release(key);
        });
    }
    script.then(GapMs, [&] {
        EXPECT_EQ(box(c.box).Text().toStdString(), keys.toStdString())
            << "the run's refreshes leave the box being typed in alone";
        f().SimPar[c.box == 18 ? 0 : 18]->widget()->setFocus();  // the user goes on to another box
        passesAt = S.StepCount;
    });
    script.then(GapMs, [&] {
        ASSERT_GT(S.StepCount, passesAt);
        EXPECT_EQ(box(c.box).Text().toStdString(), tk::FormatSci(S.*variable).toStdString())
            << "left, the box shows the value again";
    });
    runWhile(script);

    std::vector<double> expected;
    for (int i = 0; i < keys.size(); ++i) expected.push_back(tk::Val(keys.left(i + 1)));
    EXPECT_EQ(applied, expected);
    if (c.box == 18) {
        EXPECT_EQ(S.G, expected.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypingDuringARun,
                         ::testing::Values(TypedCase{"G", 18, "6.674e-11"}, TypedCase{"GShort", 18, "7e-11"},
                                           TypedCase{"MoonX", 8, "2e8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What ends the typing in a box, typed while paused: the refresh that follows shows the value in the display
// format again. A refresh for no such reason leaves the typed text.
struct EndCase {
    const char* name;
    std::function<void(Typing&)> end;
    bool shownAgain;
};

class EndingTheTyping : public Typing, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingTheTyping, TheBoxShowsTheValueAgain) {
    focusAndSelectAll(18);
    type("7e-11");
    ASSERT_EQ(S.G, 7E-11);
    UpdateDisplays();
    ASSERT_EQ(box(18).Text(), "7e-11");

    GetParam().end(*this);
    EXPECT_EQ(box(18).Text().toStdString(), GetParam().shownAgain ? tk::FormatSci(S.G).toStdString() : "7e-11");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheTyping,
    ::testing::Values(EndCase{"Enter", [](Typing& t) { QTest::keyClick(t.window(), Qt::Key_Return); }, true},
                      EndCase{"TabThenARefresh",
                              [](Typing& t) {
                                  QTest::keyClick(t.window(), Qt::Key_Tab);
                                  UpdateDisplays();
                              },
                              true},
                      EndCase{"AClickOnTheScene",
                              [](Typing& t) { QTest::mouseClick(t.window(), Qt::LeftButton, {}, QPoint(40, 400)); },
                              true},
                      EndCase{"AMenuEntry", [](Typing&) { MenuLabel_Click(3); }, true},
                      EndCase{"StartConditionsApplied",
                              [](Typing&) {
                                  SaveStartConditions_Click();
                                  GoToStartConditions_Click();
                              },
                              true},
                      EndCase{"APlainRefresh", [](Typing&) { UpdateDisplays(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Edits without a key --------------------------------------------------------------------------------

// The box's own context menu, opened as a right click opens it, and the entry with this caption clicked.
void ChooseFromContextMenu(QWidget* edit, const char* entry) {
    const QPoint at(5, 5);
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(entry)) action = a;
    ASSERT_NE(action, nullptr) << entry;
    ASSERT_TRUE(action->isEnabled()) << entry;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Text dragged from elsewhere and dropped into the box.
void Drop(QWidget* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(2, edit->height() / 2);  // before the text
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &drop);
}

struct KeylessCase {
    const char* name;
    bool selectAll;  // the user selects the whole text first
    std::function<void(QWidget*)> edit;
    const char* text;  // what the box then holds
};

class EditWithoutAKey : public Typing, public ::testing::WithParamInterface<KeylessCase> {};

// The Moon's mass box, changed with the mouse only: the change is applied as a key's release would apply it,
// and the refreshes that follow show what the simulation uses.
TEST_P(EditWithoutAKey, IsAppliedAsAKeyReleaseWouldBe) {
    const KeylessCase& c = GetParam();
    QGuiApplication::clipboard()->setText(QStringLiteral("5e22"));
    QWidget* edit = box(6).widget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    if (c.selectAll) QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(S.MassMoon, 7.342E+22);
    const double fgBefore = S.FgEM;

    c.edit(edit);
    ASSERT_EQ(box(6).Text().toStdString(), c.text);
    EXPECT_EQ(S.MassMoon, tk::Val(QString::fromLatin1(c.text)));
    EXPECT_NE(S.FgEM, fgBefore) << "the forces were computed again";
    UpdateDisplays();
    UpdateDisplays();
    EXPECT_EQ(tk::Val(box(6).Text()), S.MassMoon) << "the box shows the mass that is simulated";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditWithoutAKey,
    ::testing::Values(
        KeylessCase{"ContextMenuDelete", true, [](QWidget* e) { ChooseFromContextMenu(e, "Delete"); }, ""},
        KeylessCase{"ContextMenuCut", true, [](QWidget* e) { ChooseFromContextMenu(e, "Cut"); }, ""},
        KeylessCase{"ContextMenuPaste", true, [](QWidget* e) { ChooseFromContextMenu(e, "Paste"); }, "5e22"},
        KeylessCase{"Drop", false, [](QWidget* e) { Drop(e, QStringLiteral("1")); }, "17.3420E+22"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key pressed during a run whose release a collision's message took: the box is not left showing what
// was never applied. Pausing for the collision rewrites it, and so does every later change of the state.
TEST_F(Typing, ABoxWhoseKeyReleaseNeverCameIsRewritten) {
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage(QString());
    Script script;
    script.then(GapMs, [&] {
        focusAndSelectAll(18);
        QTest::keyClick(window(), Qt::Key_End);
        press('7');  // its release goes to the message box
        ASSERT_EQ(box(18).Text().toStdString(), "6.6740E-117");
        S.MoonX = S.EarthX, S.MoonY = S.EarthY;  // the next pass ends in a collision
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "no collision";
        S.Running = false;
    });
    guard.start(20000);
    script.start();
    Start_Click();
    ASSERT_TRUE(dialogs.Done());
    EXPECT_EQ(S.G, 6.674E-11) << "nothing was applied";
    UpdateDisplays();  // the activation after the message
    EXPECT_EQ(box(18).Text().toStdString(), "6.6740E-11");

    S.G = 1;
    S.EditingParam = -1;
    UpdateDisplays();
    EXPECT_EQ(box(18).Text().toStdString(), "1.0000E+00");
}

}  // namespace
}  // namespace halvex::test
