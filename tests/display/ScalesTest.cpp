// The screen, planet and satellite scales, the zoom on the legend strip and the strip's layout.
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "display/Display.h"
#include "support/AppFixture.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

// Twice the ideal orbit radius spread over 6996 twips, about 109,891 metres per twip, so the orbit
// circle is drawn 6996 twips tall at the default scale and the bar's 100,000 km comes to about 910
// twips.
constexpr double DefaultScale = 2.0 * 384400000 / 6996;  // what start-up derives from the layout
// Half the width gives the default OriginX of 6882, and three fifths of the height gives OriginY
// 6753.6; the Default Conditions test expects exactly these.
constexpr float DesignW = 13764, DesignH = 11256;        // outer size of the window as laid out

// Puts a Moon, a satellite and a Sun in the scene with the screen scale at its default, so each
// bar standing at 10 matches a factor of 1.
class Scales : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // This radius and DefaultScreenScale together fix the bar's length: standardBarEnd reads
        // 100 + 1e8 / 109,891, about 1010 twips.
        S.IdealOrbitRadius = 384400000;
        S.DefaultScreenScale = DefaultScale;
        S.ScreenScale = DefaultScale;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.OriginX = DesignW / 2;
        S.OriginY = DesignH * 3 / 5;
        S.RadiusEarth = 6.378e6;
        S.RadiusMoon = 1.737e6;
        S.MoonX = 3.844e8;
        S.MoonVy = 1000;
        S.SatelliteEnabled = true;
        S.RadiusSat = 2e5;
        S.SatX = -2e7;
        S.SunEnabled = true;
        S.RadiusSun = 6.96e8;
        S.SunX = 1.5e9;
    }

    // Puts a bar to v and makes sure its handler has run, also when it already stood there.
    void setScreenBar(int v) {
        f().ScreenScaleScroll->setValue(v);
        // Called directly because setting a bar to the value it already holds does not run its
        // handler, which the Default Conditions cases depend on.
        ScreenScaleScroll_Change();
    }
    void leaveDot() {
        // With persistent drawing on, the dot lands in the backing image that trails are drawn
        // into, so a wipe of the trails also removes it.
        f().Halvex->setAutoRedraw(true);
        // 2400 twips at 12 twips per pixel is pixel (200, 200), where hasDot looks.
        f().Halvex->PSet(2400, 2400, 14);
    }
    // True while the marker from leaveDot is still there; false means the trails were wiped since
    // it was drawn.
    bool hasDot() const { return form->Halvex->backing().pixelColor(200, 200) == tk::PaletteColour(14); }
    // The bar's length while ScreenScale equals the factor times the default: 100,000 km at the default.
    static double standardBarEnd() { return 100 + 100000000.0 / DefaultScale; }
};

// ---- the screen scale bar ----------------------------------------------------------------------------

TEST_F(Scales, ScreenBarSetsFactorScaleAndLabelLocaleFree) {
    // Holds the default locale so the end of the test can restore it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));  // a decimal comma must not reach the factor
    // The return value is not checked, so the test runs whether or not the machine has this
    // locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");          // where the machine has it

    struct Case {
        int v;
        const char* caption;
        int mul, div;  // ScreenScale = DefaultScreenScale * mul / div
        const char* label;
    };
    // Up to 10 the factor is v / 10; above 10 it steps by whole units from 2, so the caption is v
    // - 9 (11 gives 2, 5000 gives 4991); the label is 100,000 km times the factor, grouped with
    // commas even under a German locale.
    const Case cases[] = {
        {1, "0.1", 1, 10, "10,000 km"},
        {3, "0.3", 3, 10, "30,000 km"},
        {10, "1", 10, 10, "100,000 km"},
        {11, "2", 2, 1, "200,000 km"},
        {5000, "4991", 4991, 1, "499,100,000 km"},
    };
    // Each case leaves a fresh dot so the check after the move concerns that move alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        leaveDot();
        f().ScreenScaleScroll->setValue(c.v);  // each case moves the bar, so its handler runs
        EXPECT_EQ(f().ScreenScaleLabel->Caption().toStdString(), c.caption);
        EXPECT_EQ(S.ScreenScale, S.DefaultScreenScale * c.mul / c.div);
        EXPECT_EQ(f().ScaleLegendLabel->Caption().toStdString(), c.label);
        // The bar keeps its length; only its label follows the factor.
        EXPECT_EQ(f().ScaleLegend->X1(), 100.0f);
        // The bar end is 100 + 1e8 / DefaultScale whatever the factor, so every case compares it
        // with the same value.
        EXPECT_NEAR(f().ScaleLegend->X2(), standardBarEnd(), 0.01);
        EXPECT_FALSE(hasDot()) << "trails drawn at the old scale stay";
    }

    // EXPECT failures do not leave the test, so both locales are restored even when a case fails.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

// The Scroll event, which comes while the thumb is dragged, must update the readout and the state
// exactly as a Change would.
TEST_F(Scales, ScrollWhileDraggingFollowsTheBox) {
    struct Case {
        // Pointers to members let one loop drive each bar together with its own readout.
        tk::ScrollBar* Form::*bar;
        int v;
        tk::Label* Form::*readout;
        const char* shown;
    };
    // Screen bar 12 is factor 12 - 9 = 3; the planet and satellite bars show their value as it
    // stands.
    const Case cases[] = {
        {&Form::ScreenScaleScroll, 12, &Form::ScreenScaleLabel, "3"},
        {&Form::PlanetScaleScroll, 25, &Form::PlanetScaleLabel, "25"},
        {&Form::SatelliteScaleScroll, 40, &Form::SatelliteScaleLabel, "40"},
    };
    for (const Case& c : cases) {
        tk::ScrollBar& bar = *(f().*c.bar);
        SCOPED_TRACE(bar.Name());
        auto change = bar.Change;
        // With Change detached, setValue moves the bar without running a handler, so only the
        // Scroll call below can account for the results.
        bar.Change = nullptr;  // only the scroll event reports this move
        bar.setValue(c.v);
        // Reattached before Scroll so the bar is left as the other cases and tests expect it.
        bar.Change = change;
        bar.Scroll();
        EXPECT_EQ((f().*c.readout)->Caption().toStdString(), c.shown);
    }
    // The state checked after the loop was left by the Scroll calls alone, factor 3 for the
    // screen.
    EXPECT_EQ(S.ScreenScale, S.DefaultScreenScale * 3);
    EXPECT_EQ(S.PlanetScale, 25);
    EXPECT_EQ(S.SatelliteScale, 40);
}

// ---- magnification and rescale: which pictures are drawn again --------------------------------------

TEST_F(Scales, EachBarRedrawsExactlyItsPictures) {
    // One bit per picture, so each case states its expected redraws as a single mask.
    enum : unsigned { Earth = 1, Moon = 2, Sat = 4, Sun = 8, Orbit = 16, Vectors = 32, Strip = 64, Trails = 128 };
    struct Case {
        tk::ScrollBar* Form::*bar;
        int v;
        unsigned redrawn;
    };
    // The planet bar redraws the four bodies, the satellite bar only the satellite, and only the
    // screen bar moves the orbit, the vectors and the strip and wipes the trails.
    const Case cases[] = {
        {&Form::PlanetScaleScroll, 5000, Earth | Moon | Sat | Sun},
        {&Form::SatelliteScaleScroll, 20, Sat},
        {&Form::ScreenScaleScroll, 11, Earth | Moon | Sat | Sun | Orbit | Vectors | Strip | Trails},
    };
    for (const Case& c : cases) {
        tk::ScrollBar& bar = *(f().*c.bar);
        SCOPED_TRACE(bar.Name());
        // Every picture starts from a place that no drawing would give it.
        for (tk::Control* p : {(tk::Control*)f().Earth, (tk::Control*)f().Moon, (tk::Control*)f().Satellite,
                               (tk::Control*)f().Sun, (tk::Control*)f().IdealOrbit})
            p->Move(1, 2, 3, 3);
        // Sentinels for the first velocity line, the bar's end and the strip's top, each checked
        // below for having changed.
        f().VelVector[0]->setX1(1);
        f().ScaleLegend->setX2(5);
        f().LegendFrame->setTop(5);
        leaveDot();
        // Kept so that a magnification can be shown to leave ScreenScale untouched.
        const double scale = S.ScreenScale;

        bar.setValue(c.v);

        const auto moved = [](tk::Control* p) { return p->Left() != 1; };
        EXPECT_EQ(moved(f().Earth), bool(c.redrawn & Earth));
        EXPECT_EQ(moved(f().Moon), bool(c.redrawn & Moon));
        EXPECT_EQ(moved(f().Satellite), bool(c.redrawn & Sat));
        EXPECT_EQ(moved(f().Sun), bool(c.redrawn & Sun));
        EXPECT_EQ(moved(f().IdealOrbit), bool(c.redrawn & Orbit));
        EXPECT_EQ(f().VelVector[0]->X1() != 1, bool(c.redrawn & Vectors));
        EXPECT_EQ(f().ScaleLegend->X2() != 5, bool(c.redrawn & Strip));
        EXPECT_EQ(f().LegendFrame->Top() != 5, bool(c.redrawn & Strip));
        EXPECT_EQ(!hasDot(), bool(c.redrawn & Trails));
        // Orbit is set only in the screen bar case, so this covers both magnification bars.
        if (!(c.redrawn & Orbit)) {
            EXPECT_EQ(S.ScreenScale, scale) << "a magnification leaves the screen scale alone";
        }
    }
    // Planet scale 5000 magnifies the Earth's drawn radius 5000 times; the satellite keeps its own size.
    EXPECT_EQ(f().PlanetScaleLabel->Caption(), "5000");
    EXPECT_EQ(S.PlanetScale, 5000);
    // The screen bar ran last, so ScreenScale is twice the default here, while PlanetScale keeps
    // the 5000 set in the first case.
    EXPECT_FLOAT_EQ(f().Earth->Width(), float(5000 * 6.378e6 * 2 / S.ScreenScale));
    // The satellite uses its own scale of 20, not the planet scale of 5000.
    EXPECT_FLOAT_EQ(f().Satellite->Width(), float(20 * 2e5 * 2 / S.ScreenScale));
    EXPECT_EQ(f().SatelliteScaleLabel->Caption(), "20");
    EXPECT_EQ(S.SatelliteScale, 20);
}

// ---- zooming on the legend strip ---------------------------------------------------------------------

TEST_F(Scales, StripZoom) {
    // Each step is sent to the strip's press, move or release handler in order.
    enum Kind { Down, Move, Up };
    struct Step {
        Kind kind;
        float x;
    };
    struct Case {
        const char* name;
        int bar;  // sets the factor
        std::vector<Step> steps;
        double scale;  // expected ScreenScale after a zoom; 0: no zoom happened
        float end;     // where the bar ends then: under the pointer of the last zoom
        bool dragging;
    };
    // A zoom sets ScreenScale to the bar's length in metres divided by x - 100, the bar starting
    // at 100 twips: at factor 1, x 1100 gives 1e8 / 1000 = 1e5; at factor 2, x 600 gives 2e8 / 500
    // = 400000; at factor 0.3, x 1100 gives 3e7 / 1000 = 30000; x at or left of 100 gives no zoom.
    const Case cases[] = {
        {"press left of the bar only marks the drag", 10, {{Down, 80}}, 0, 0, true},
        {"press at the bar's start does not zoom", 10, {{Down, 100}}, 0, 0, true},
        {"press one twip beyond the start", 10, {{Down, 101}}, 1e8, 101, true},
        {"drag to 1100 at factor 1", 10, {{Down, 80}, {Move, 1100}}, 1e5, 1100, true},
        {"drag back to the start does not zoom", 10, {{Down, 80}, {Move, 100}}, 0, 0, true},
        {"move without a press", 10, {{Move, 1100}}, 0, 0, false},
        {"release zooms once more and ends the drag", 10, {{Down, 80}, {Move, 1100}, {Up, 1100}}, 1e5, 1100, false},
        {"release left of the bar keeps the last zoom", 10, {{Down, 500}, {Up, 50}}, 250000, 500, false},
        {"moves beyond the strip still zoom", 10, {{Down, 80}, {Move, 20000}}, 1e8 / 19900.0, 20000, true},
        {"factor 2", 11, {{Down, 80}, {Move, 600}}, 400000, 600, true},
        {"factor 0.3", 3, {{Down, 1100}}, 30000, 1100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the factor scale even when the bar already stands at c.bar, undoing the
        // previous case's zoom.
        setScreenBar(c.bar);
        // A drag left open by the previous case would otherwise let a bare move zoom.
        S.DragActive = false;
        const double before = S.ScreenScale;
        const float endBefore = f().ScaleLegend->X2();
        // Snapshots used to prove that no-zoom cases change nothing and that a zoom leaves the
        // factor and label alone.
        const QString factor = f().ScreenScaleLabel->Caption(), label = f().ScaleLegendLabel->Caption();
        leaveDot();

        for (const Step& s : c.steps) {
            // Button 1, no shift, at y 240, half of the strip's 480-twip height.
            tk::Frame& strip = *f().LegendFrame;
            (s.kind == Down ? strip.MouseDown : s.kind == Move ? strip.MouseMove : strip.MouseUp)(1, 0, s.x, 240);
        }

        EXPECT_EQ(S.DragActive, c.dragging);
        // Without a zoom the scale, the bar end and the dot all stay as they were.
        if (c.scale == 0) {
            EXPECT_EQ(S.ScreenScale, before);
            EXPECT_EQ(f().ScaleLegend->X2(), endBefore);
            EXPECT_TRUE(hasDot());
        } else {
            EXPECT_DOUBLE_EQ(S.ScreenScale, c.scale);
            // The bar is redrawn to end under the pointer of the last zoom.
            EXPECT_FLOAT_EQ(f().ScaleLegend->X2(), c.end);
            EXPECT_FALSE(hasDot()) << "a zoom wipes the trails";
        }
        // The factor, its bar and the label stay: the bar now stands for the same length at a new size.
        EXPECT_EQ(f().ScreenScaleScroll->Value(), c.bar);
        EXPECT_EQ(f().ScreenScaleLabel->Caption(), factor);
        EXPECT_EQ(f().ScaleLegendLabel->Caption(), label);
    }
}

// After a strip zoom, the next move of the screen bar puts ScreenScale and the bar back on the
// factor scale.
TEST_F(Scales, NextBarStepAfterAZoomRestoresTheFactorScale) {
    // Press and release at 1100 twips, factor 1: 1e8 / (1100 - 100) = 1e5.
    f().LegendFrame->MouseDown(1, 0, 1100, 240);
    f().LegendFrame->MouseUp(1, 0, 1100, 240);
    ASSERT_DOUBLE_EQ(S.ScreenScale, 1e5);
    EXPECT_EQ(f().ScreenScaleLabel->Caption(), "1") << "the Scales panel still shows the old factor";

    // Factor 2 doubles the default; the bar returns to its standard length and its label doubles.
    f().ScreenScaleScroll->setValue(11);
    EXPECT_EQ(S.ScreenScale, S.DefaultScreenScale * 2);
    EXPECT_NEAR(f().ScaleLegend->X2(), standardBarEnd(), 0.01);
    EXPECT_EQ(f().ScaleLegendLabel->Caption(), "200,000 km");
}

// A release always ends the drag, even when the zoom it attempts fails.
TEST_F(Scales, ReleaseEndsTheDragEvenWhenTheLastZoomFails) {
    // 80 is left of the bar's start, so the press only marks the drag.
    f().LegendFrame->MouseDown(1, 0, 80, 240);
    ASSERT_TRUE(S.DragActive);
    // 1e400 overflows a double, so the factor cannot be taken from the caption.
    f().ScreenScaleLabel->setCaption("1e400");  // a factor that cannot be read makes the zoom fail
    f().LegendFrame->MouseUp(1, 0, 500, 240);
    EXPECT_FALSE(S.DragActive);
    // The press did not zoom and the failed release must not either, so the default scale stays.
    EXPECT_EQ(S.ScreenScale, DefaultScale);
}

// Real Qt mouse events, in pixels, at 12 twips per pixel.
TEST_F(Scales, RealMouseDragOnTheStrip) {
    // Lays out the strip so that its widget is in place before events are sent.
    ArrangeLegendAndPanels();
    QWidget* strip = f().LegendFrame->widget();
    const int y = 35;  // below the label, clear of the icons at the right end
    // Pixel 5 is 60 twips, left of the bar's start, so the press marks the drag without zooming.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, y));
    EXPECT_TRUE(S.DragActive);
    EXPECT_EQ(S.ScreenScale, DefaultScale);

    QTest::mouseMove(strip, QPoint(92, y));  // 1104 twips
    // 1104 - 100 = 1004 twips now stand for 1e8 metres.
    EXPECT_DOUBLE_EQ(S.ScreenScale, 1e8 / 1004);
    EXPECT_FLOAT_EQ(f().ScaleLegend->X2(), 1104);

    QTest::mouseMove(strip, QPoint(strip->width() + 200, y));  // the strip keeps the pointer outside it
    // Outside the strip the pointer is still reported, 12 twips per pixel, and still zooms.
    EXPECT_DOUBLE_EQ(S.ScreenScale, 1e8 / ((strip->width() + 200) * 12.0 - 100));

    // The release zooms once more at 1104 twips, so the scale is unchanged, and the label keeps
    // the factor's length.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(92, y));
    EXPECT_FALSE(S.DragActive);
    EXPECT_DOUBLE_EQ(S.ScreenScale, 1e8 / 1004);
    EXPECT_EQ(f().ScaleLegendLabel->Caption(), "100,000 km");
}

// ---- "Default Conditions" ----------------------------------------------------------------------------

TEST_F(Scales, DefaultConditionsResetScalesAndOrigin) {
    // handlersRun tells whether resetting the bars to 10 moves them, which is the only way their
    // handlers run.
    struct Case {
        const char* name;
        int screen, planet, satellite;
        bool handlersRun;
    };
    const Case cases[] = {
        {"bars already at 10", 10, 10, 10, false},
        {"bars elsewhere", 20, 300, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f().ScreenScaleScroll->setValue(c.screen);
        f().PlanetScaleScroll->setValue(c.planet);
        f().SatelliteScaleScroll->setValue(c.satellite);
        // Marks that only a handler would overwrite.
        f().PlanetScaleLabel->setCaption("p");
        f().SatelliteScaleLabel->setCaption("s");
        S.ScreenScale = 12345;  // as a strip zoom leaves it
        S.OriginX = S.OriginY = 1;
        // The Scales panel is moved away so the check below can show it docks again.
        f().ScaleParametersFrame->Move(0, 0, f().ScaleParametersFrame->Width(), f().ScaleParametersFrame->Height());
        leaveDot();

        InitialScaleConditions_Click();

        EXPECT_EQ(f().ScreenScaleScroll->Value(), 10);
        EXPECT_EQ(f().PlanetScaleScroll->Value(), 10);
        EXPECT_EQ(f().SatelliteScaleScroll->Value(), 10);
        EXPECT_EQ(S.ScreenScale, S.DefaultScreenScale);
        // 13764 / 2 for OriginX; OriginY is DesignH * 3 / 5 taken in single precision and widened.
        EXPECT_EQ(S.OriginX, 6882.0);
        EXPECT_EQ(S.OriginY, static_cast<double>(6753.6f));
        EXPECT_EQ(hasDot(), !c.handlersRun) << "trails go only with a change of the screen bar";
        EXPECT_EQ(f().PlanetScaleLabel->Caption(), c.handlersRun ? "10" : "p");
        EXPECT_EQ(f().SatelliteScaleLabel->Caption(), c.handlersRun ? "10" : "s");
        // The factor readout reads 1 in both cases, also when no handler ran.
        EXPECT_EQ(f().ScreenScaleLabel->Caption(), "1");
        if (c.handlersRun) {
            EXPECT_EQ(S.PlanetScale, 10);
            EXPECT_EQ(S.SatelliteScale, 10);
        }
        // The view is laid out again at the default scale around the new origin.
        EXPECT_NEAR(f().IdealOrbit->Height(), 6996, 0.01);
        EXPECT_NEAR(f().IdealOrbit->Left() + f().IdealOrbit->Width() / 2, 6882, 0.01);
        EXPECT_NEAR(f().ScaleLegend->X2(), standardBarEnd(), 0.01);
        EXPECT_EQ(f().ScaleParametersFrame->Left(), 13664 - 2604) << "the dragged Scales panel docks again";
    }
}

// ---- the layout of the strip and the docked panels ---------------------------------------------------

TEST_F(Scales, ArrangementDocksStripIconsAndPanels) {
    struct Place {
        const char* control;
        float left, top;
    };
    // The expected layout for one window size.
    struct Size {
        float w, h;
        float stripTop;
        std::vector<Place> places;
    };
    // Across both sizes the strip top stays 950 twips above the window's height, the icons and the
    // Orbit Analysis panel move with the right edge (4164 twips apart, the width difference), and
    // the playback panel sits 840 twips above the strip.
    const Size sizes[] = {
        {DesignW,
         DesignH,
         10306,
         {{"LegendFrame", 0, 10306},
          {"ClockImage", 13184, -10},
          {"ScreenImage", 12630, 0},
          {"GraphImage", 12040, 40},
          {"PlayImage", 11510, 20},
          {"SatImage", 11016, 0},
          {"SunImage", 10560, 20},
          {"TimingParametersFrame", 11852, 6680},
          {"ScaleParametersFrame", 11060, 6896},
          {"OrbitAnalysisFrame", 4652, 336},
          {"PlaybackFrame", 100, 9466}}},
        {9600,
         7200,
         6250,
         {{"LegendFrame", 0, 6250},
          {"ClockImage", 9020, -10},
          {"ScreenImage", 8466, 0},
          {"GraphImage", 7876, 40},
          {"PlayImage", 7346, 20},
          {"SatImage", 6852, 0},
          {"SunImage", 6396, 20},
          {"TimingParametersFrame", 7688, 2624},
          {"ScaleParametersFrame", 6896, 2840},
          {"OrbitAnalysisFrame", 488, 336},
          {"PlaybackFrame", 100, 5410}}},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.w);
        f().Halvex->setWidth(size.w);
        f().Halvex->setHeight(size.h);
        // Stops if the toolkit did not take the width, since every expected place depends on it.
        ASSERT_EQ(f().Halvex->Width(), size.w);
        // Panels the user dragged elsewhere, one of them open; a panel that is not docked stays put.
        for (tk::Frame* p : {f().TimingParametersFrame, f().ScaleParametersFrame, f().OrbitAnalysisFrame,
                             f().PlaybackFrame, f().PhysicalParametersFrame}) {
            p->setLeft(1234);
            p->setTop(567);
        }
        f().ScaleParametersFrame->setVisible(true);

        ArrangeLegendAndPanels();

        for (const Place& p : size.places) {
            SCOPED_TRACE(p.control);
            tk::Control* c = FindControl(p.control);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Left(), p.left);
            EXPECT_EQ(c->Top(), p.top);
        }
        // The strip spans the width less a 100-twip margin, and the bar lies along y 360 inside
        // it.
        EXPECT_EQ(f().LegendFrame->Width(), size.w - 100);
        EXPECT_EQ(f().LegendFrame->Height(), 480);
        EXPECT_EQ(f().PhysicalParametersFrame->Left(), 1234);
        EXPECT_TRUE(f().ScaleParametersFrame->Visible());
        EXPECT_FALSE(f().TimingParametersFrame->Visible()) << "placing a panel does not open it";
        EXPECT_EQ(f().ScaleLegend->X1(), 100);
        EXPECT_FLOAT_EQ(f().ScaleLegend->X2(), float(standardBarEnd()));
        EXPECT_EQ(f().ScaleLegend->Y1(), 360);
        EXPECT_EQ(f().ScaleLegend->Y2(), 360);
        EXPECT_EQ(f().ScaleLegendLabel->Caption(), "100,000 km");
    }
}

// None of these scales can give a usable bar end; 1e-40 gives 1e8 / 1e-40 = 1e48, beyond single
// precision.
TEST_F(Scales, UnusableScaleLeavesTheBarEndAndLaysOutTheRest) {
    const double scales[] = {0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             1e-40 /* the bar's end beyond single precision */};
    for (double scale : scales) {
        SCOPED_TRACE(scale);
        S.ScreenScale = scale;
        // Sentinels: the bar end must keep 777 while the strip and the playback panel must still
        // move to their design places.
        f().ScaleLegend->setX2(777);
        f().LegendFrame->setTop(0);
        f().PlaybackFrame->setTop(0);
        f().ScreenScaleLabel->setCaption("2");
        EXPECT_NO_THROW(ArrangeLegendAndPanels());
        EXPECT_EQ(f().ScaleLegend->X2(), 777);
        EXPECT_EQ(f().LegendFrame->Top(), 10306);
        EXPECT_EQ(f().ClockImage->Left(), 13184);
        EXPECT_EQ(f().PlaybackFrame->Top(), 9466);
        // The label follows the factor caption of 2, not ScreenScale.
        EXPECT_EQ(f().ScaleLegendLabel->Caption(), "200,000 km");
    }
}

TEST_F(Scales, WindowNarrowerThanTheMarginKeepsTheStripWidth) {
    ArrangeLegendAndPanels();
    // 60 twips is narrower than the 100-twip margin.
    f().Halvex->setWidth(60);
    const float W = f().Halvex->Width();
    // The width is read back from the window; when W - 100 is negative, the strip must keep the
    // width it had.
    const float expected = W - 100 >= 0 ? W - 100 : f().LegendFrame->Width();
    EXPECT_NO_THROW(ArrangeLegendAndPanels());
    EXPECT_EQ(f().LegendFrame->Width(), expected);
    EXPECT_GE(f().LegendFrame->Width(), 0);
    // The clock is right-aligned to the strip, whatever width it kept.
    EXPECT_EQ(f().ClockImage->Left(), expected - f().ClockImage->Width());
    EXPECT_EQ(f().ScaleLegendLabel->Caption(), "100,000 km");
}

// ---- the look ----------------------------------------------------------------------------------------

TEST_F(Scales, LookAtTwoSizesAndAfterAZoom) {
    // Screenshots go to a screens folder under the working directory.
    QDir().mkpath(QStringLiteral("screens"));
    // Redraws every picture, shows the satellite and Sun, then grabs the widget and saves it.
    const auto shoot = [&](const QString& file) {
        for (auto draw : {DrawIdealOrbit, DrawEarth, DrawMoon, DrawSatellite, DrawSun, DrawVectors}) draw();
        f().Satellite->setVisible(true);
        f().Sun->setVisible(true);
        const QImage img = f().Halvex->widget()->grab().toImage();
        EXPECT_TRUE(img.save(QStringLiteral("screens/") + file));
        return img;
    };
    // Twips to pixels at 12 per pixel; yellow means strong red and green with little blue.
    const auto yellowAt = [](const QImage& img, float xTwips, float yTwips) {
        const QColor c = img.pixelColor(int(xTwips / 12), int(yTwips / 12));
        return c.red() > 200 && c.green() > 200 && c.blue() < 80;
    };
    f().ScaleParametersFrame->setVisible(true);
    f().PlaybackFrame->setVisible(true);
    struct Shot {
        const char* file;
        float w, h;
        float zoomX;  // 0: no zoom
    };
    const Shot shots[] = {
        {"scales-design.png", DesignW, DesignH, 0},
        {"scales-small.png", 9600, 7200, 0},
        {"scales-zoomed.png", DesignW, DesignH, 2500},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        f().Halvex->setWidth(s.w);
        f().Halvex->setHeight(s.h);
        InitialScaleConditions_Click();  // also centres the view on the new size
        // Press and release at 2500 twips: 1e8 / 2400 metres per twip, so the bar ends at 2500.
        if (s.zoomX > 0) {
            f().LegendFrame->MouseDown(1, 0, s.zoomX, 240);
            f().LegendFrame->MouseUp(1, 0, s.zoomX, 240);
        }
        const QImage img = shoot(QString::fromUtf8(s.file));
        // At 12 twips per pixel the grab must be the window's width in pixels.
        ASSERT_EQ(img.width(), int(s.w / 12));
        // The scale bar is drawn along the strip from its start to its end, and stops there.
        const float barY = f().LegendFrame->Top() + 360;
        const float end = f().ScaleLegend->X2();
        // Yellow just past the start and 60 twips before the end, none 120 twips past it.
        EXPECT_TRUE(yellowAt(img, 160, barY));
        EXPECT_TRUE(yellowAt(img, end - 60, barY));
        EXPECT_FALSE(yellowAt(img, end + 120, barY));
    }
}

}  // namespace
}  // namespace halvex::test
