// The menu bar, docking and closing the panels, the legend icons, the Show Presets and Show Vectors boxes,
// and dragging panels with the mouse.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <optional>

#include "scenario/Conditions.h"
#include "support/AppFixture.h"
#include "window/Window.h"

namespace halvex::test {
namespace {

using Panel = tk::Frame* Form::*;

class PanelsTest : public AppFixture {
protected:
    tk::Frame& panel(Panel p) { return *(f().*p); }
    void expectAt(Panel p, float left, float top) {
        EXPECT_EQ(left, panel(p).Left());
        EXPECT_EQ(top, panel(p).Top());
    }
    void showWindow() {
        f().Halvex->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f().Halvex->widget()));
    }
    // One pixel is 12 twips.
    static float twips(int px) { return static_cast<float>(px) * 12; }
};

// ---- Menu bar ----

// Under the 336-twip menu bar: Simulation Control at the left, Physical Parameters 60 twips right of it,
// Analysis Tools 60 twips right of where Physical Parameters docks, Simulation Files under Simulation Control.
TEST_F(PanelsTest, MenuEntriesDockTheirPanels) {
    struct Case {
        int entry;
        Panel panel;
        float left, top;
    };
    const Case cases[] = {
        {0, &Form::SimulationControlFrame, 100, 336},
        {3, &Form::AnalyticalToolsFrame, 10072, 336},  // before Physical Parameters has ever opened
        {2, &Form::PhysicalParametersFrame, 2944, 336},
        {1, &Form::SimulationPresetsFrame, 100, 3696},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        MenuLabel_Click(c.entry);
        expectAt(c.panel, c.left, c.top);
        EXPECT_TRUE(panel(c.panel).Visible());
        EXPECT_FALSE(f().MenuLabel[c.entry]->Enabled());
    }
    EXPECT_EQ(1, f().ShowPresetsCheck->Value());
    EXPECT_TRUE(f().MenuLabel[4]->Enabled());
    MenuLabel_Click(4);  // Help
    EXPECT_FALSE(f().MenuLabel[4]->Enabled());
}

// The menu panels dock at their first opening only; Simulation Files docks under Simulation Control every time.
TEST_F(PanelsTest, ReopenedPanelsShowWhereTheyWereLeft) {
    MenuLabel_Click(0);
    f().SimulationControlFrame->Move(500, 700, 2784, 3360);  // as if dragged
    HideFrame_Click(0);
    MenuLabel_Click(0);
    expectAt(&Form::SimulationControlFrame, 500, 700);

    MenuLabel_Click(2);
    expectAt(&Form::PhysicalParametersFrame, 500 + 2784 + 60, 336);
    f().PhysicalParametersFrame->setLeft(-4000);  // dragged out of the window
    HideFrame_Click(2);
    MenuLabel_Click(2);
    expectAt(&Form::PhysicalParametersFrame, -4000, 336);

    MenuLabel_Click(1);
    expectAt(&Form::SimulationPresetsFrame, 500, 700 + 3360);
    f().SimulationPresetsFrame->Move(9000, 9000, 2784, 3456);
    HideFrame_Click(1);
    HideFrame_Click(0);  // under Simulation Control even while that panel is closed
    f().SimulationControlFrame->setTop(20);
    MenuLabel_Click(1);
    expectAt(&Form::SimulationPresetsFrame, 500, 20 + 3360);
}

// Opening any entry rewrites every parameter box, also the one being typed in.
TEST_F(PanelsTest, OpeningAnEntryRewritesTheBoxBeingTypedIn) {
    S.EarthX = 5;
    for (int entry = 0; entry < 5; ++entry) {
        SCOPED_TRACE(entry);
        f().SimPar[2]->setText("12");
        S.EditingParam = 2;
        MenuLabel_Click(entry);
        EXPECT_EQ("5.0000E+00", f().SimPar[2]->Text().toStdString());
    }
}

// ---- Close boxes ----

TEST_F(PanelsTest, CloseBoxesHideTheirPanelAndEnableTheirEntry) {
    struct Case {
        int index;
        Panel panel;
    };
    const Case cases[] = {
        {0, &Form::SimulationControlFrame}, {1, &Form::SimulationPresetsFrame}, {2, &Form::PhysicalParametersFrame},
        {3, &Form::AnalyticalToolsFrame},   {4, &Form::TimingParametersFrame},  {5, &Form::ScaleParametersFrame},
        {6, &Form::OrbitAnalysisFrame},     {7, &Form::PlaybackFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        for (int entry = 0; entry < 5; ++entry) MenuLabel_Click(entry);
        panel(c.panel).setVisible(true);
        panel(c.panel).Move(1, 2, panel(c.panel).Width(), panel(c.panel).Height());
        f().OrbitAnalysisTimer->setEnabled(true);
        HideFrame_Click(c.index);
        EXPECT_FALSE(panel(c.panel).Visible());
        expectAt(c.panel, 1, 2);  // the place stays
        for (int entry = 0; entry < 5; ++entry)
            EXPECT_EQ(entry == c.index && entry < 4, f().MenuLabel[entry]->Enabled()) << entry;
        EXPECT_EQ(c.index != 6, f().OrbitAnalysisTimer->Enabled());
    }
}

// ---- Legend icons ----

TEST_F(PanelsTest, LegendIconsToggleTheirPanelsDockedEveryTime) {
    struct Case {
        const char* what;
        void (*click)();
        Panel panel;
        bool timer;  // the Orbit Data refresh follows the panel
    };
    const Case cases[] = {
        {"Timing", ClockImage_Click, &Form::TimingParametersFrame, false},
        {"Scales", ScreenImage_Click, &Form::ScaleParametersFrame, false},
        {"Orbit Data", GraphImage_Click, &Form::OrbitAnalysisFrame, true},
    };
    const tk::Frame& strip = *f().LegendFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tk::Frame& p = panel(c.panel);
        const float left = c.timer ? f().Halvex->Width() - p.Width() - 100 : strip.Width() - p.Width();
        const float top = c.timer ? 336 : strip.Top() - p.Height() - 50;
        for (int round = 0; round < 2; ++round) {
            c.click();
            EXPECT_TRUE(p.Visible());
            expectAt(c.panel, left, top);
            EXPECT_EQ(c.timer, f().OrbitAnalysisTimer->Enabled());
            p.Move(3, 4, p.Width(), p.Height());  // dragged away, then docked again at the next opening
            c.click();
            EXPECT_FALSE(p.Visible());
            EXPECT_FALSE(f().OrbitAnalysisTimer->Enabled());
        }
    }
}

TEST_F(PanelsTest, TimingAndScalesShareOnePlaceTheLaterInFront) {
    ClockImage_Click();
    ScreenImage_Click();
    const tk::Frame &timing = *f().TimingParametersFrame, &scales = *f().ScaleParametersFrame;
    EXPECT_EQ(timing.Top() + timing.Height(), scales.Top() + scales.Height());
    EXPECT_EQ(timing.Left() + timing.Width(), scales.Left() + scales.Width());
    const QObjectList& stack = f().Halvex->widget()->children();
    EXPECT_LT(stack.indexOf(timing.widget()), stack.indexOf(scales.widget()));
}

// The Sun's own state decides, not the box.
TEST_F(PanelsTest, SunIconSwitchesTheSunByItsState) {
    struct Case {
        std::optional<bool> sunEnabled;  // nullopt: not yet set
        int boxBefore, boxAfter;
    };
    const Case cases[] = {{std::nullopt, 0, 1}, {false, 0, 1}, {true, 1, 0}, {true, 0, 0}, {false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxBefore * 10 + c.boxAfter);
        f().EnableSunCheck->setValue(c.boxBefore);
        S.SunEnabled = c.sunEnabled.value_or(false);
        SunImage_Click();
        EXPECT_EQ(c.boxAfter, f().EnableSunCheck->Value());
    }
}

// ---- Check boxes ----

// The box, menu entry 1 and close box 1 always agree, whichever of them acts.
TEST_F(PanelsTest, ShowPresetsFollowsTheSimulationFilesPanel) {
    MenuLabel_Click(0);
    f().SimulationControlFrame->Move(400, 500, 2784, 3360);
    struct Step {
        const char* what;
        void (*act)(Form&);
        bool open;
    };
    const Step steps[] = {
        {"menu entry 1", [](Form&) { MenuLabel_Click(1); }, true},
        {"close box 1", [](Form&) { HideFrame_Click(1); }, false},
        {"box ticked", [](Form& f) { f.ShowPresetsCheck->setValue(1); }, true},
        {"box cleared", [](Form& f) { f.ShowPresetsCheck->setValue(0); }, false},
        {"box ticked by a preset", [](Form& f) { SetControlValue(ConditionItems[10], 1); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        f().SimulationPresetsFrame->Move(7, 8, 2784, 3456);
        s.act(f());
        EXPECT_EQ(s.open ? 1 : 0, f().ShowPresetsCheck->Value());
        EXPECT_EQ(s.open, f().SimulationPresetsFrame->Visible());
        EXPECT_EQ(!s.open, f().MenuLabel[1]->Enabled());
        if (s.open) expectAt(&Form::SimulationPresetsFrame, 400, 500 + 3360);
    }
}

TEST_F(PanelsTest, ShowVectorsShowsTheSatelliteLinesOnlyWithTheSatellite) {
    struct Case {
        int box;
        std::optional<bool> satellite;  // nullopt: not yet set
        bool bodies, satelliteLines;
    };
    const Case cases[] = {
        {1, std::nullopt, true, false}, {1, false, true, false},  {1, true, true, true},
        {0, true, false, false},        {0, false, false, false}, {2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box * 10 + (c.satellite ? 1 + *c.satellite : 0));
        S.SatelliteEnabled = BoolVar{};
        if (c.satellite) S.SatelliteEnabled = *c.satellite;
        f().ShowVectorsCheck->setValue(c.box == 1 ? 0 : 1);
        f().ShowVectorsCheck->setValue(c.box);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(i < 6 ? c.bodies : c.satelliteLines, f().VelVector[i]->Visible()) << i;
    }
}

// ---- Dragging ----

// The pointer moves by whole pixels and the grabbed point stays under it, with any button.
TEST_F(PanelsTest, PanelFollowsTheMouseFromPressToRelease) {
    showWindow();
    struct Case {
        const char* what;
        Panel panel;
        Qt::MouseButton button;
        std::vector<QPoint> steps;  // pointer moves, pixels
    };
    const Case cases[] = {
        {"left button", &Form::SimulationControlFrame, Qt::LeftButton, {{10, 5}, {7, -3}}},
        {"right button", &Form::PhysicalParametersFrame, Qt::RightButton, {{-4, 9}}},
        {"middle button", &Form::PlaybackFrame, Qt::MiddleButton, {{-30, -20}, {-30, -50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tk::Frame& p = panel(c.panel);
        p.Move(1200, 1200, p.Width(), p.Height());
        p.setVisible(true);
        QWidget* w = p.widget();
        const QPoint grab(40, 30);
        QTest::mousePress(w, c.button, {}, grab);
        EXPECT_TRUE(S.DragActive);
        QPoint total;
        for (const QPoint& step : c.steps) {
            QTest::mouseMove(w, grab + step);  // where the pointer is, seen from where the panel stands
            total += step;
            expectAt(c.panel, 1200 + twips(total.x()), 1200 + twips(total.y()));
        }
        QTest::mouseRelease(w, c.button, {}, grab);
        EXPECT_FALSE(S.DragActive);
        p.MouseMove(1, 0, 500, 500);  // a move after the release does nothing
        expectAt(c.panel, 1200 + twips(total.x()), 1200 + twips(total.y()));
    }
}

// However far the pointer goes, the panel's title row, down to the foot of its close box, stays inside the window.
TEST_F(PanelsTest, APanelStopsWhereItsTitleRowWouldLeaveTheWindow) {
    showWindow();
    const float width = f().Halvex->ScaleWidth(), height = f().Halvex->ScaleHeight();
    struct Case {
        const char* what;
        Panel panel;
        float titleRow;  // twips from the panel's top to the foot of its close box
        QPoint step;     // pixels
        bool toRight, toBottom;
    };
    const Case cases[] = {
        {"up and left", &Form::SimulationControlFrame, 288, {-3000, -3000}, false, false},
        {"down and right", &Form::SimulationControlFrame, 288, {3000, 3000}, true, true},
        {"right only", &Form::PlaybackFrame, 300, {3000, 0}, true, false},
        {"down only", &Form::PhysicalParametersFrame, 288, {0, 3000}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tk::Frame& p = panel(c.panel);
        p.Move(1200, 1200, p.Width(), p.Height());
        p.setVisible(true);
        QWidget* w = p.widget();
        const QPoint grab(40, 30);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QTest::mouseMove(w, grab + c.step);
        QTest::mouseRelease(w, Qt::LeftButton, {}, grab + c.step);
        const float left = c.step.x() < 0 ? 0 : c.toRight ? width - p.Width() : 1200;
        const float top = c.step.y() < 0 ? 0 : c.toBottom ? height - c.titleRow : 1200;
        expectAt(c.panel, left, top);
    }
}

// A press on a control inside a panel belongs to that control.
TEST_F(PanelsTest, PressOnAControlInsideAPanelDoesNotDragIt) {
    showWindow();
    for (Panel p : {&Form::SimulationControlFrame, &Form::PhysicalParametersFrame}) panel(p).setVisible(true);
    struct Case {
        const char* what;
        Panel panel;
        tk::Control* control;
    };
    const Case cases[] = {
        {"caption", &Form::SimulationControlFrame, f().Label5},
        {"read-out", &Form::SimulationControlFrame, f().ElapsedSeconds},
        {"parameter box", &Form::PhysicalParametersFrame, f().SimPar[3]},
        {"close box", &Form::SimulationControlFrame, f().HideFrame[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tk::Frame& p = panel(c.panel);
        const float left = p.Left(), top = p.Top();
        // Light controls have no widget: the press lands on the panel's own widget, on the control.
        QWidget* w = c.control->widget() ? c.control->widget() : p.widget();
        const QPoint at = c.control->widget()
                              ? QPoint(4, 4)
                              : QPoint(int((c.control->Left() + 60) / 12), int((c.control->Top() + 60) / 12));
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(25, 25));
        EXPECT_FALSE(S.DragActive);
        EXPECT_EQ(left, p.Left());
        EXPECT_EQ(top, p.Top());
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(25, 25));
        EXPECT_TRUE(p.Visible());
    }
}

// A disabled entry does nothing at all; the same click on an enabled entry opens its panel.
TEST_F(PanelsTest, DisabledMenuEntryIgnoresClicks) {
    showWindow();
    MenuLabel_Click(0);
    MenuLabel_Click(1);
    f().SimulationPresetsFrame->Move(5000, 6000, 2784, 3456);
    QTest::mouseClick(f().MenuLabel[1]->widget(), Qt::LeftButton);
    expectAt(&Form::SimulationPresetsFrame, 5000, 6000);
    EXPECT_FALSE(S.DragActive);

    QTest::mouseClick(f().MenuLabel[2]->widget(), Qt::LeftButton);
    EXPECT_TRUE(f().PhysicalParametersFrame->Visible());
    EXPECT_FALSE(f().MenuLabel[2]->Enabled());
}

}  // namespace
}  // namespace halvex::test
