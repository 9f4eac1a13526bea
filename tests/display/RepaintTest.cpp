// The repaint after a refresh: what the screen shows after passes of a run is what a full repaint draws.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "core/Core.h"
#include "core/Host.h"
#include "display/Display.h"
#include "support/AppFixture.h"
#include "support/core/ForwardingHost.h"
#include "window/toolkit/Pump.h"

namespace halvex::test {
namespace {

// The window's host, but Pause is clicked after a set number of passes.
class PausingPump : public test::ForwardingHost {
public:
    explicit PausingPump(int passes) : left_(passes) {}
    void DoEvents() override {
        ForwardingHost::DoEvents();
        if (--left_ == 0) Start_Click();
    }

private:
    int left_;
};

// The Earth, the Moon and a satellite at a scale where the Moon moves about 16 pixels a pass, under and
// beside open panels, with vectors and trails on.
class Repaint : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        S.G = 6.674E-11;
        S.MassEarth = 5.972E+24, S.RadiusEarth = 6.371E+6;
        S.MassMoon = 7.342E+22, S.RadiusMoon = 1.737E+6;
        S.MoonX = 3.844E+8, S.MoonVy = 1022, S.EarthVy = -12.57;
        S.MassSat = 1000, S.RadiusSat = 5;
        S.SatX = -4.2164E+7, S.SatVy = -3075;
        S.SatelliteEnabled = true;
        S.TimeStep = 60;
        S.StepsPerUpdate = 300;
        S.ScreenScale = 1.0E+5;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.EditingParam = -1;
        tk::Window& w = *f().Halvex;
        w.Show();
        for (int i = 0; i < 5; ++i) tk::DoEvents();
        S.OriginX = w.ScaleWidth() / 2;
        S.OriginY = w.ScaleHeight() / 2;
        for (tk::Frame* panel : {f().SimulationControlFrame, f().PhysicalParametersFrame, f().AnalyticalToolsFrame,
                                 f().OrbitAnalysisFrame})
            panel->setVisible(true);
        f().Satellite->setVisible(true);
        S.IdealOrbitRadius = 384400000;  // the Moon runs along the dotted circle
        DrawIdealOrbit();
        f().ShowVectorsCheck->setValue(1);
        f().LeaveTrailCheck->setValue(1);
        ComputeForces();
        UpdateDisplays();
        tk::DoEvents();
    }
    void run(int passes) {
        PausingPump pump(passes);
        Start_Click();  // Run; paused by the pump
        ASSERT_FALSE(S.Running);
        tk::DoEvents();
    }
    // What the window system was given, against the whole window painted afresh.
    void expectScreenIsFullRepaint() {
        QWidget* w = f().Halvex->widget();
        const QImage screen =
            QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage full = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), full.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (screen.pixel(x, y) != full.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ")";
    }
};

TEST_F(Repaint, ScreenAfterPassesIsWhatAFullRepaintDraws) {
    for (int i = 0; i < 3; ++i) {
        run(4);
        expectScreenIsFullRepaint();
    }
}

// What changes the scene between passes: trails cleared, larger pictures (taller than Qt's threaded blends
// start), a panel closed over the scene.
TEST_F(Repaint, ScreenAfterChangesBetweenPassesIsWhatAFullRepaintDraws) {
    run(3);
    ClearTrails_Click();
    tk::DoEvents();
    expectScreenIsFullRepaint();
    f().PlanetScaleScroll->setValue(40);
    run(3);
    expectScreenIsFullRepaint();
    f().OrbitAnalysisFrame->setVisible(false);
    run(3);
    expectScreenIsFullRepaint();
}

}  // namespace
}  // namespace halvex::test
