// Mouse gestures on the scene: pointing a velocity, dragging the bodies, panning, and the canvas routing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <string>

#include "core/Core.h"
#include "core/Host.h"
#include "display/Mapping.h"
#include "support/AppFixture.h"
#include "support/core/ForwardingHost.h"
#include "window/Window.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Dialogs.h"

namespace {

using namespace halvex;

constexpr double Untouched = 12345.5;  // a velocity that no gesture of these tests produces

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The core's host with scripted actions, one per call of the event pump, so that a test can act in the
// middle of a run. When the script runs out the run is ended and the test fails.
class ScriptedPump : public test::ForwardingHost {
public:
    std::deque<std::function<void()>> steps;

    void DoEvents() override {
        if (steps.empty()) {
            ADD_FAILURE() << "the run went on past the script";
            S.Running = false;
        } else {
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        }
        ForwardingHost::DoEvents();
    }
};

// A scene in round numbers: 1 twip is 100 km, the origin at (6000, 4800) twips; the Earth at the origin
// (picture 1280 twips), the Moon 3844 twips to the right (350), the satellite 1000 twips above (20).
class MouseTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        S.G = 6.674E-11;
        S.MassEarth = 5.97E+24, S.RadiusEarth = 6.4E+6;
        S.MassMoon = 7.35E+22, S.RadiusMoon = 1.75E+6;
        S.MassSat = 1000, S.RadiusSat = 1E+5;
        S.MoonX = 3.844E+8, S.MoonVy = 1018;
        S.SatY = 1E+8;
        S.ScreenScale = 1E+5;
        S.OriginX = 6000, S.OriginY = 4800;
        S.PlanetScale = 10, S.SatelliteScale = 10;
        S.TimeStep = std::int16_t{1};
        S.StepsPerUpdate = std::int16_t{10};
        S.EditingParam = -1;
        S.SatelliteEnabled = false;
        ComputeForces();
        placePictures();
    }

    // Places the pictures by the drawing's mapping, as the refresh does.
    void placePictures() {
        place(*f().Earth, S.EarthX, S.EarthY, 1280);
        place(*f().Moon, S.MoonX, S.MoonY, 350);
        place(*f().Satellite, S.SatX, S.SatY, 20);
    }
    static void place(tk::Control& c, double x, double y, float side) {
        c.Move(static_cast<float>(WindowX(x) - side / 2), static_cast<float>(WindowY(y) - side / 2), side, side);
    }
    void enableSatellite() {
        S.SatelliteEnabled = true;
        f().Satellite->setVisible(true);
    }
    static void markVelocities() { S.EarthVx = S.EarthVy = S.MoonVx = S.MoonVy = S.SatVx = S.SatVy = Untouched; }
    // Chooses a body for the pointing by a press on its picture's centre and a release there.
    void chooseBody(const tk::Control& picture) {
        const float x = CentreX(picture), y = CentreY(picture);
        Form_MouseDown(1, 0, x, y);
        Form_MouseUp(1, 0, x, y);
    }
    void pan(float dx, float dy) {
        Earth_MouseDown(1, 1, 100, 100);
        Earth_MouseMove(1, 1, 100 + dx, 100 + dy);
        Earth_MouseUp(1, 1, 100 + dx, 100 + dy);
    }
    // The current state as the latest record, so that Run resumes from exactly here.
    static void recordCurrentState() {
        S.HistIndex = 1;
        S.History[1] = {0,        S.EarthX, S.EarthY, S.EarthVx, S.EarthVy, S.MoonX, S.MoonY,
                        S.MoonVx, S.MoonVy, S.SatX,   S.SatY,    S.SatVx,   S.SatVy, S.DistEM,
                        S.DistES, S.DistMS, S.FgEM,   S.FgES,    S.FgMS,    0,       0};
    }
    // The point halfway between the Earth's and the Moon's picture centres: a tie.
    float tieX() const { return (CentreX(*form->Earth) + CentreX(*form->Moon)) / 2; }
    float tieY() const { return CentreY(*form->Earth); }
};

// ---- Pointing a velocity -------------------------------------------------------------------------------

enum class Before { Nothing, MoonChosen, SatChosenThenDisabled, Pan, EarthDrag };
enum class Body { None, Earth, Moon, Sat };

struct PointCase {
    const char* name;
    Before before;
    bool satellite;  // enabled at the press
    float dx, dy;    // press offset from the reference point
    bool atTie;      // reference: the Earth-Moon tie point; otherwise the centre of `near`
    Body near;
    int button, shift;
    Body expect;  // whose velocity is set
    double vx, vy;
};

const PointCase Pointing[] = {
    {"offset from the Moon", Before::Nothing, false, 1500, -600, false, Body::Moon, 1, 0, Body::Moon, 1500, 600},
    {"on the Moon's centre", Before::Nothing, false, 0, 0, false, Body::Moon, 1, 0, Body::Moon, 0, 0},
    {"near the Earth, right button", Before::Nothing, false, -300, 400, false, Body::Earth, 2, 0, Body::Earth, -300,
     -400},
    {"near the Earth, any shift", Before::MoonChosen, false, 30, 40, false, Body::Earth, 4, 7, Body::Earth, 30, -40},
    {"near the enabled satellite", Before::Nothing, true, 100, 100, false, Body::Sat, 1, 0, Body::Sat, 100, -100},
    {"the disabled satellite is never chosen", Before::Nothing, false, 0, 0, false, Body::Sat, 1, 0, Body::Earth, 0,
     1000},
    {"a tie keeps the Moon", Before::MoonChosen, false, 0, 0, true, Body::None, 1, 0, Body::Moon, -1922, 0},
    {"a tie keeps the Earth after its drag", Before::EarthDrag, false, 0, 0, true, Body::None, 1, 0, Body::Earth, 1922,
     0},
    {"a tie keeps a disabled satellite", Before::SatChosenThenDisabled, false, 0, 0, true, Body::None, 1, 0, Body::Sat,
     1922, -1000},
    {"a tie before any choice sets nothing", Before::Nothing, false, 0, 0, true, Body::None, 1, 0, Body::None, 0, 0},
    {"a tie after a pan sets nothing", Before::Pan, false, 0, 0, true, Body::None, 1, 0, Body::None, 0, 0},
    {"a clear choice after a pan", Before::Pan, false, 10, 20, false, Body::Moon, 1, 0, Body::Moon, 10, -20},
};

class PointingTest : public MouseTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointingTest, PressSetsTheVelocityOfTheStrictlyNearestBody) {
    const PointCase& c = GetParam();
    switch (c.before) {
        case Before::Nothing: break;
        case Before::MoonChosen: chooseBody(*f().Moon); break;
        case Before::SatChosenThenDisabled:
            enableSatellite();
            chooseBody(*f().Satellite);
            S.SatelliteEnabled = false;
            f().Satellite->setVisible(false);
            break;
        case Before::Pan: chooseBody(*f().Moon), pan(0, 0); break;
        case Before::EarthDrag:
            chooseBody(*f().Moon);
            Earth_MouseDown(1, 0, 10, 10);
            Earth_MouseUp(1, 0, 10, 10);
            break;
    }
    if (c.satellite) enableSatellite();
    placePictures();
    markVelocities();

    const tk::Control* ref = c.near == Body::Earth ? f().Earth : c.near == Body::Moon ? f().Moon : f().Satellite;
    const float x = (c.atTie ? tieX() : CentreX(*ref)) + c.dx;
    const float y = (c.atTie ? tieY() : CentreY(*ref)) + c.dy;
    Form_MouseDown(c.button, c.shift, x, y);

    auto expectPair = [&](Body b, double vx, double vy) {
        const bool chosen = b == c.expect;
        EXPECT_EQ(vx, chosen ? c.vx : Untouched) << "x velocity of body " << static_cast<int>(b);
        EXPECT_EQ(vy, chosen ? c.vy : Untouched) << "y velocity of body " << static_cast<int>(b);
    };
    expectPair(Body::Earth, S.EarthVx, S.EarthVy);
    expectPair(Body::Moon, S.MoonVx, S.MoonVy);
    expectPair(Body::Sat, S.SatVx, S.SatVy);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointingTest, ::testing::ValuesIn(Pointing), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(MouseTest, MovingWithAButtonRepointsTheChosenBodyAndTheReleaseLeavesTheLastOffset) {
    const float mx = CentreX(*f().Moon), my = CentreY(*f().Moon);
    Form_MouseDown(1, 0, mx + 100, my);
    ASSERT_EQ(S.MoonVx, 100);
    const double positions[] = {S.EarthX, S.EarthY, S.MoonX, S.MoonY};

    // No button: nothing changes, even right next to another body.
    Form_MouseMove(0, 0, CentreX(*f().Earth) + 5, CentreY(*f().Earth));
    EXPECT_EQ(S.MoonVx, 100);
    EXPECT_EQ(S.EarthVx, 0);

    // A button held: the Moon stays the chosen body wherever the pointer goes.
    Form_MouseMove(1, 0, CentreX(*f().Earth) + 5, CentreY(*f().Earth));
    EXPECT_EQ(S.MoonVx, CentreX(*f().Earth) + 5 - mx);
    EXPECT_EQ(S.EarthVx, 0);

    Form_MouseUp(1, 0, mx - 250, my + 75);
    EXPECT_EQ(S.MoonVx, -250);
    EXPECT_EQ(S.MoonVy, -75);
    EXPECT_EQ(S.EarthVx, 0);
    // Pointing moves nothing.
    EXPECT_EQ(S.EarthX, positions[0]);
    EXPECT_EQ(S.EarthY, positions[1]);
    EXPECT_EQ(S.MoonX, positions[2]);
    EXPECT_EQ(S.MoonY, positions[3]);
}

// ---- Dragging --------------------------------------------------------------------------------------------

TEST_F(MouseTest, DraggingTheMoonKeepsTheGrabbedPointUnderThePointerAndSetsItsWorldPoint) {
    tk::Image& moon = *f().Moon;
    const float left0 = moon.Left(), top0 = moon.Top();
    Moon_MouseDown(1, 0, 100, 50);
    EXPECT_TRUE(S.DragActive);

    // The pointer moves 1200 twips right and 600 up: in the picture's own coordinates at that moment.
    Moon_MouseMove(1, 0, 100 + 1200, 50 - 600);
    EXPECT_EQ(moon.Left() + 100, left0 + 100 + 1200);
    EXPECT_EQ(moon.Top() + 50, top0 + 50 - 600);
    const double x = (moon.Left() + 175.0f - 6000.0) * 1E+5, y = (4800.0 - (moon.Top() + 175.0f)) * 1E+5;
    EXPECT_EQ(S.MoonX, x);
    EXPECT_EQ(S.MoonY, y);
    EXPECT_DOUBLE_EQ(S.MoonX, 3.844E+8 + 1.2E+8);
    EXPECT_DOUBLE_EQ(S.MoonY, 6E+7);
    EXPECT_DOUBLE_EQ(S.DistEM, std::sqrt(x * x + y * y)) << "the forces follow the drag";
    EXPECT_EQ(S.MoonVy, 1018) << "a dragged body keeps its velocity";

    // The run loop puts the picture elsewhere between two moves: the grabbed point comes back under the pointer.
    moon.setLeft(moon.Left() + 480);
    Moon_MouseMove(1, 0, 100 - 480, 50);
    EXPECT_EQ(moon.Left() + 100, left0 + 100 + 1200);
    EXPECT_DOUBLE_EQ(S.MoonX, 3.844E+8 + 1.2E+8);

    Moon_MouseUp(1, 0, 100, 50);
    EXPECT_FALSE(S.DragActive);
    EXPECT_EQ(S.MoonX, x);
}

// A click without a move puts the body on its picture's world point; only the Moon's and the satellite's
// release recompute the forces.
struct ClickCase {
    const char* name;
    void (*down)(int, int, float, float);
    void (*up)(int, int, float, float);
    tk::Image* Form::*picture;
    double SimState::*x;
    double SimState::*y;
    bool recomputes;
};

const ClickCase Clicks[] = {
    {"Moon", Moon_MouseDown, Moon_MouseUp, &Form::Moon, &SimState::MoonX, &SimState::MoonY, true},
    {"Satellite", Satellite_MouseDown, Satellite_MouseUp, &Form::Satellite, &SimState::SatX, &SimState::SatY, true},
    {"Earth", Earth_MouseDown, Earth_MouseUp, &Form::Earth, &SimState::EarthX, &SimState::EarthY, false},
};

class ClickTest : public MouseTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, AClickTakesThePicturesWorldPoint) {
    const ClickCase& c = GetParam();
    enableSatellite();
    const tk::Image& picture = *(f().*c.picture);
    const double wantX = (CentreX(picture) - S.OriginX) * S.ScreenScale;
    const double wantY = (S.OriginY - CentreY(picture)) * S.ScreenScale;
    S.*c.x += 37.25;  // a little off the point that the picture shows
    S.*c.y -= 12.5;
    S.DistEM = S.DistES = S.DistMS = -1;
    S.EditingParam = 5;

    c.down(1, 0, 3, 4);
    c.up(1, 0, 3, 4);
    EXPECT_EQ(S.*c.x, wantX);
    EXPECT_EQ(S.*c.y, wantY);
    EXPECT_FALSE(S.DragActive);
    if (c.recomputes)
        EXPECT_NE(S.DistEM, -1);
    else
        EXPECT_EQ(S.DistEM, -1) << "the Earth's release leaves the forces alone";
}

INSTANTIATE_TEST_SUITE_P(Bodies, ClickTest, ::testing::ValuesIn(Clicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, AnEarthMoveDuringAnotherDragMovesNothingButRecomputes) {
    chooseBody(*f().Moon);
    Moon_MouseDown(1, 0, 5, 5);  // the shared flag is on; the Earth was never pressed
    const float left = f().Earth->Left();
    const double earthX = S.EarthX;
    S.DistEM = -1;
    Earth_MouseMove(1, 0, 500, 500);
    EXPECT_EQ(f().Earth->Left(), left);
    EXPECT_EQ(S.EarthX, earthX);
    EXPECT_NE(S.DistEM, -1);
}

// ---- Panning ---------------------------------------------------------------------------------------------

// Shift alone pans; Shift with Ctrl or Alt, or no Shift, drags the Earth.
class ShiftStateTest : public MouseTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShiftStateTest, OnlyShiftAlonePans) {
    const int shift = GetParam();
    S.EarthX = 1234567.891, S.EarthY = -765432.109;
    placePictures();
    const double earthX = S.EarthX, earthY = S.EarthY;
    const float left0 = f().Earth->Left(), top0 = f().Earth->Top();

    Earth_MouseDown(1, shift, 200, 300);
    // Twice 360 twips right and 240 up, each in the picture's coordinates of the moment; the Shift state
    // of the moves does not matter.
    Earth_MouseMove(1, shift ^ 1, 200 + 360, 300 - 240);
    Earth_MouseMove(1, 0, 200 + 360, 300 - 240);
    Earth_MouseUp(1, 0, 200 + 360, 300 - 240);

    EXPECT_NEAR(f().Earth->Left(), left0 + 720, 1E-3);
    EXPECT_NEAR(f().Earth->Top(), top0 - 480, 1E-3);
    EXPECT_FALSE(S.DragActive);
    if (shift == 1) {
        EXPECT_TRUE(sameBits(S.EarthX, earthX));
        EXPECT_TRUE(sameBits(S.EarthY, earthY));
        EXPECT_NEAR(S.OriginX, 6000 + 720, 1E-3);
        EXPECT_NEAR(S.OriginY, 4800 - 480, 1E-3);
    } else {
        EXPECT_EQ(S.OriginX, 6000);
        EXPECT_EQ(S.OriginY, 4800);
        // Within the single precision of the picture's centre (1/2048 twip is about 49 m here).
        EXPECT_NEAR(S.EarthX, earthX + 720 * 1E+5, 100);
        EXPECT_NEAR(S.EarthY, earthY + 480 * 1E+5, 100);
    }
    EXPECT_EQ(f().Start->Caption(), "Run");
    EXPECT_FALSE(S.Running);
}

INSTANTIATE_TEST_SUITE_P(States, ShiftStateTest, ::testing::Values(0, 1, 2, 3, 5, 7));

TEST_F(MouseTest, APanCentresTheIdealOrbitOnTheMovedOriginAndPlacesTheMoonThere) {
    const double moonX = S.MoonX;
    pan(-1200, 360);
    const tk::Shape& orbit = *f().IdealOrbit;
    EXPECT_NEAR(CentreX(orbit), 6000 - 1200, 1);
    EXPECT_NEAR(CentreY(orbit), 4800 + 360, 1);
    EXPECT_NEAR(CentreX(*f().Moon), 6000 - 1200 + 3844, 1);
    EXPECT_EQ(S.MoonX, moonX);
}

// A pointing and a drag during a run act between two passes: the record of that pass holds them, and the
// next pass integrates from the dragged place with the pointed velocity.
TEST_F(MouseTest, GesturesDuringARunChangeTheStateTheRunGoesOnFrom) {
    recordCurrentState();
    ScriptedPump pump;
    double draggedX = 0, draggedY = 0;
    pump.steps.push_back([&] {
        const tk::Image& moon = *f().Moon;
        const float x = CentreX(moon) + 300, y = CentreY(moon) - 200;
        Form_MouseDown(1, 0, x, y);
        Form_MouseUp(1, 0, x, y);
        Moon_MouseDown(1, 0, 10, 10);
        Moon_MouseMove(1, 0, 10 + 1200, 10);
        Moon_MouseUp(1, 0, 10 + 1200, 10);
        draggedX = S.MoonX, draggedY = S.MoonY;
        EXPECT_NEAR(draggedX, 3.844E+8 + 1.2E+8, 1E+6);
    });
    pump.steps.push_back([&] {
        ASSERT_EQ(2, S.HistIndex);
        const HistoryRecord& r = S.History[2];
        EXPECT_EQ(draggedX, r[5]);
        EXPECT_EQ(draggedY, r[6]);
        EXPECT_EQ(300, r[7]);
        EXPECT_EQ(200, r[8]);
        // 10 s at about 300 and 200 m/s: the Earth's pull changes that by centimetres only.
        EXPECT_NEAR(S.MoonX, draggedX + 3000, 1);
        EXPECT_NEAR(S.MoonY, draggedY + 2000, 1);
        Start_Click();  // Pause
    });
    Start_Click();
    EXPECT_TRUE(pump.steps.empty());
    EXPECT_EQ(3, S.HistIndex);
    EXPECT_FALSE(S.Running);
}

// ---- Nothing that is not finite is stored ----------------------------------------------------------------

TEST_F(MouseTest, AWorldPointBeyondRangeEndsTheDragWithoutStoringIt) {
    S.ScreenScale = 1E+305;  // the Moon's picture centre now maps beyond the double range
    const double moonX = S.MoonX, moonY = S.MoonY;
    S.DistEM = -1;
    Moon_MouseDown(1, 0, 10, 10);
    Moon_MouseMove(1, 0, 130, 10);
    EXPECT_EQ(S.MoonX, moonX);
    EXPECT_EQ(S.MoonY, moonY);
    EXPECT_EQ(S.DistEM, -1) << "the handler ended before the forces";
    Moon_MouseUp(1, 0, 130, 10);
    EXPECT_EQ(S.MoonX, moonX);
    EXPECT_FALSE(S.DragActive) << "the release ends the gesture all the same";
}

TEST_F(MouseTest, APictureBeyondSinglePrecisionIsNeitherMovedNorPointedFrom) {
    const float huge = std::numeric_limits<float>::max();
    tk::Image& moon = *f().Moon;
    moon.Move(huge * 0.75f, 0, huge * 0.75f, 350);  // its centre overflows single precision
    markVelocities();
    Form_MouseDown(1, 0, CentreX(*f().Earth), CentreY(*f().Earth));
    EXPECT_EQ(S.EarthVx, Untouched) << "no body is chosen from a centre that is not finite";
    EXPECT_EQ(S.MoonVx, Untouched);

    const double moonX = S.MoonX;
    Moon_MouseDown(1, 0, 0, 0);
    Moon_MouseMove(1, 0, huge * 0.5f, 0);  // Left would leave the single-precision range
    EXPECT_EQ(moon.Left(), huge * 0.75f);
    EXPECT_EQ(S.MoonX, moonX);
    Moon_MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(S.DragActive);
}

// ---- Real mouse events on the canvas ---------------------------------------------------------------------

// The main window shown without its start-up, so that real events reach it through the window system.
class CanvasTest : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        tk::Window& w = *f().Halvex;
        w.Load = nullptr, w.Resize = nullptr, w.Activate = nullptr, w.Unload = nullptr;
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        placePictures();
    }
    QWindow* window() { return f().Halvex->widget()->windowHandle(); }
    static float tw(int pixels) { return static_cast<float>(pixels) * tk::TwipsPerPixel; }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(window(), Qt::LeftButton, m, p);
    }
    void move(QPoint p) { QTest::mouseMove(window(), p); }
    void release(QPoint p) { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, p); }
};

enum class Took { Earth, Moon, Satellite, Background, Nothing };

// The pixel of the window at a point in twips.
QPoint pxOf(float x, float y) {
    return QPoint(static_cast<int>(std::lround(x / tk::TwipsPerPixel)),
                  static_cast<int>(std::lround(y / tk::TwipsPerPixel)));
}

struct RouteCase {
    const char* name;
    Took took;
    std::function<QPoint(Form&)> setUp;  // arranges the scene, returns where to press
};

const RouteCase Routes[] = {
    {"Earth", Took::Earth, [](Form& f) { return pxOf(CentreX(*f.Earth), CentreY(*f.Earth)); }},
    {"Moon", Took::Moon, [](Form& f) { return pxOf(CentreX(*f.Moon), CentreY(*f.Moon)); }},
    {"MoonAboveTheEarth", Took::Moon,
     [](Form& f) {
         f.Moon->Move(f.Earth->Left() + 120, f.Earth->Top() + 120, 350, 350);
         return pxOf(f.Earth->Left() + 240, f.Earth->Top() + 240);
     }},
    {"Satellite", Took::Satellite,
     [](Form& f) {
         S.SatelliteEnabled = true;
         f.Satellite->setVisible(true);
         return pxOf(CentreX(*f.Satellite), CentreY(*f.Satellite));
     }},
    {"Sun", Took::Nothing,
     [](Form& f) {
         f.Sun->Move(1200, 6000, 1200, 1200);
         f.Sun->setVisible(true);
         return pxOf(1800, 6600);
     }},
    {"IdealOrbitCircle", Took::Background,
     [](Form& f) { return pxOf(f.IdealOrbit->Left() + 6, f.IdealOrbit->Top() + f.IdealOrbit->Height() / 2); }},
    {"VelocityVector", Took::Background,
     [](Form& f) {
         tk::Line& v = *f.VelVector[0];
         v.setX1(7200), v.setY1(3000), v.setX2(9600), v.setY2(3000);
         v.setVisible(true);
         return pxOf(8400, 3000);
     }},
    {"TrailDot", Took::Background,
     [](Form& f) {
         f.Halvex->PSet(8400, 2400, 10);
         return pxOf(8400, 2400);
     }},
    {"Panel", Took::Nothing,
     [](Form& f) {
         f.SimulationControlFrame->setVisible(true);
         return pxOf(f.SimulationControlFrame->Left() + 1900,
                     f.SimulationControlFrame->Top() + 150);  // its caption bar
     }},
    {"MenuBar", Took::Nothing, [](Form& f) { return pxOf(f.MenuFrame->Left() + 1850, 150); }},
};

class RoutingTest : public CanvasTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RoutingTest, APressGoesToThePictureOnTopOrToTheBackground) {
    const RouteCase& c = GetParam();
    const QPoint p = c.setUp(f());
    markVelocities();
    const float earthLeft = f().Earth->Left(), moonLeft = f().Moon->Left(), satLeft = f().Satellite->Left();
    press(p);
    tk::Image* picture = c.took == Took::Earth       ? f().Earth
                         : c.took == Took::Moon      ? f().Moon
                         : c.took == Took::Satellite ? f().Satellite
                                                     : nullptr;
    if (picture) {
        EXPECT_TRUE(S.DragActive);
        EXPECT_EQ(S.GrabX, tw(p.x()) - picture->Left()) << "the press arrives in the picture's own twips";
        EXPECT_EQ(S.GrabY, tw(p.y()) - picture->Top());
    }
    const bool pointed = S.EarthVx != Untouched || S.MoonVx != Untouched || S.SatVx != Untouched;
    EXPECT_EQ(pointed, c.took == Took::Background);
    if (c.took == Took::Nothing) {
        EXPECT_EQ(f().Earth->Left(), earthLeft);
        EXPECT_EQ(f().Moon->Left(), moonLeft);
        EXPECT_EQ(f().Satellite->Left(), satLeft);
    }
    if (std::strcmp(c.name, "Sun") == 0) {
        EXPECT_FALSE(S.DragActive);
    }
    release(p);
    if (picture) {
        EXPECT_FALSE(S.DragActive);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest, ::testing::ValuesIn(Routes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ThePressedPictureKeepsTheMouseUntilTheRelease) {
    tk::Image& moon = *f().Moon;
    const QPoint start = pxOf(CentreX(moon), CentreY(moon));
    const float grabX = tw(start.x()) - moon.Left(), grabY = tw(start.y()) - moon.Top();
    press(start);
    // Far outside the picture, over the Earth and over empty background.
    const QPoint path[] = {start + QPoint(40, 0), pxOf(CentreX(*f().Earth), CentreY(*f().Earth)), QPoint(60, 700)};
    for (QPoint p : path) {
        move(p);
        EXPECT_EQ(moon.Left() + grabX, tw(p.x()));
        EXPECT_EQ(moon.Top() + grabY, tw(p.y()));
    }
    EXPECT_EQ(S.EarthVx, 0) << "the background saw none of it";
    release(path[2]);
    EXPECT_FALSE(S.DragActive);
    EXPECT_DOUBLE_EQ(S.MoonX, (tw(60) - grabX + 175 - 6000.0) * 1E+5);
}

TEST_F(CanvasTest, MovesWithoutAPressDoNothing) {
    markVelocities();
    const float left = f().Moon->Left();
    chooseBody(*f().Moon);
    markVelocities();
    // No button held: the moves go to whatever lies under the pointer with button state 0.
    for (QPoint p : {QPoint(300, 300), pxOf(CentreX(*f().Moon), CentreY(*f().Moon)), QPoint(310, 320)}) {
        QMouseEvent e(QEvent::MouseMove, p, f().Halvex->widget()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f().Halvex->widget(), &e);
    }
    EXPECT_EQ(S.MoonVx, Untouched);
    EXPECT_EQ(f().Moon->Left(), left);
}

// A pan during a run: the press pauses it, the loop ends after its pass, the release resumes it from the
// latest record and the run goes on inside the release until it is paused.
TEST_F(CanvasTest, APanDuringARunPausesAtThePressAndResumesAtTheRelease) {
    recordCurrentState();
    ASSERT_EQ(f().Start->Caption(), "Run");
    ScriptedPump pump;
    int pressedAt = 0;
    double earthX = 0, earthY = 0;
    QPoint grab;
    pump.steps.push_back([] {});
    pump.steps.push_back([&] {
        pressedAt = S.HistIndex;
        earthX = S.EarthX, earthY = S.EarthY;
        grab = pxOf(CentreX(*f().Earth), CentreY(*f().Earth));
        press(grab, Qt::ShiftModifier);
        EXPECT_EQ(f().Start->Caption(), "Run") << "paused at the press";
        EXPECT_FALSE(S.Running);
    });
    Start_Click();
    EXPECT_EQ(S.HistIndex, pressedAt + 1) << "the pass during which the press came is recorded";
    EXPECT_TRUE(S.DragActive);

    const double originX = S.OriginX, originY = S.OriginY;
    move(grab + QPoint(-30, 20));
    EXPECT_EQ(S.OriginX, originX - tw(30));
    EXPECT_EQ(S.OriginY, originY + tw(20));
    EXPECT_TRUE(sameBits(S.EarthX, earthX));
    EXPECT_TRUE(sameBits(S.EarthY, earthY));

    // A change made while paused is not recorded: the resumed run starts from the latest record.
    S.MoonVx = 99999;
    const HistoryRecord latest = S.History[S.HistIndex];
    bool resumed = false;
    pump.steps.push_back([&] {
        resumed = true;
        EXPECT_EQ(f().Start->Caption(), "Pause");
        EXPECT_TRUE(S.Running);
        EXPECT_FALSE(S.DragActive) << "the gesture ended before the run resumed";
        EXPECT_EQ(S.HistIndex, pressedAt + 1);
        EXPECT_DOUBLE_EQ(S.StepCount, latest[0] / S.TimeStep + S.StepsPerUpdate);
        EXPECT_NEAR(S.MoonVx, latest[7], 1);
        Start_Click();  // Pause
    });
    release(grab + QPoint(-30, 20));
    EXPECT_TRUE(resumed) << "the run went on inside the release";
    EXPECT_EQ(S.HistIndex, pressedAt + 2);
    EXPECT_EQ(f().Start->Caption(), "Run");
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(S.OriginX, originX - tw(30)) << "the origin set by the pan stays";
    EXPECT_TRUE(pump.steps.empty());
}

TEST_F(CanvasTest, APanWhilePausedNeitherStopsNorStarts) {
    ScriptedPump pump;  // any run would call the pump and fail
    const QPoint grab = pxOf(CentreX(*f().Earth), CentreY(*f().Earth));
    const double earthX = S.EarthX;
    press(grab, Qt::ShiftModifier);
    move(grab + QPoint(12, -7));
    release(grab + QPoint(12, -7));
    EXPECT_EQ(f().Start->Caption(), "Run");
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(S.OriginX, 6000 + tw(12));
    EXPECT_EQ(S.OriginY, 4800 - tw(7));
    EXPECT_TRUE(sameBits(S.EarthX, earthX));
}

// ---- A release lost to a modal box -------------------------------------------------------------------

// Qt's own message boxes for one test, in place of the failing answerer that every other test has.
class RealDialogs {
public:
    RealDialogs() : previous_(tk::SetDialogs(nullptr)) {}
    ~RealDialogs() { tk::SetDialogs(previous_); }

private:
    tk::Dialogs* previous_;
};

// While the next message box is up, the button is released (over the blocked main window, so the box takes
// it) and then the box's OK is clicked. False until that has happened.
class ReleaseIntoTheNextBox {
public:
    ReleaseIntoTheNextBox(QWindow* main, QPoint at) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, main, at] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            timer_.stop();
            QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            done_ = true;
        });
        timer_.start();
    }
    bool done() const { return done_; }

private:
    QTimer timer_;
    bool done_ = false;
};

struct LostCase {
    const char* name;
    std::function<QPoint(Form&)> press;  // arranges the scene, returns where the gesture starts
    std::function<double(Form&)> watch;  // what the gesture changes
};

const LostCase Lost[] = {
    {"MoonDrag", [](Form& f) { return pxOf(CentreX(*f.Moon), CentreY(*f.Moon)); },
     [](Form& f) { return double(f.Moon->Left()); }},
    {"LegendStripZoom", [](Form& f) { return pxOf(f.LegendFrame->Left() + 600, f.LegendFrame->Top() + 420); },
     [](Form&) { return S.ScreenScale; }},
    {"PanelDrag",
     [](Form& f) {
         f.SimulationControlFrame->setVisible(true);
         return pxOf(f.SimulationControlFrame->Left() + 1900, f.SimulationControlFrame->Top() + 150);
     },
     [](Form& f) { return double(f.SimulationControlFrame->Left()); }},
};

class LostReleaseTest : public CanvasTest, public ::testing::WithParamInterface<LostCase> {};

// A message box opens during a drag and takes its release: the drag ends there, and later moves without a
// button carry nothing, zoom nothing and move no panel.
TEST_P(LostReleaseTest, AModalBoxEndsTheDrag) {
    const LostCase& c = GetParam();
    const QPoint start = c.press(f());
    press(start);
    move(start + QPoint(8, 0));
    ASSERT_TRUE(S.DragActive);
    RealDialogs real;
    ReleaseIntoTheNextBox lost(window(), start + QPoint(8, 0));
    tk::MsgBox(QStringLiteral("A message during the drag"));
    ASSERT_TRUE(lost.done());
    EXPECT_FALSE(S.DragActive);

    const double before = c.watch(f());
    for (int dx : {20, 40, 60}) move(start + QPoint(dx, 4));
    EXPECT_EQ(c.watch(f()), before) << "a plain move went on with the lost drag";

    const QPoint again = c.press(f());  // the next gesture starts afresh
    press(again);
    EXPECT_TRUE(S.DragActive);
    release(again);
    EXPECT_FALSE(S.DragActive);
}

INSTANTIATE_TEST_SUITE_P(Gestures, LostReleaseTest, ::testing::ValuesIn(Lost),
                         [](const auto& info) { return std::string(info.param.name); });

// The way a new user meets it: the Moon, pressed during a run, is dragged into the Earth; the collision's
// message opens while the button is held and takes the release.
TEST_F(CanvasTest, AMoonDraggedIntoTheEarthDuringARunIsLetGoAtTheCollision) {
    recordCurrentState();
    RealDialogs real;
    const QPoint earth = pxOf(CentreX(*f().Earth), CentreY(*f().Earth));
    ReleaseIntoTheNextBox lost(window(), earth);
    int passes = 0;
    ScriptedPump pump;
    pump.steps.push_back([&] { press(pxOf(CentreX(*f().Moon), CentreY(*f().Moon))); });
    pump.steps.push_back([&] { move(earth); });
    for (int i = 0; i < 50; ++i) pump.steps.push_back([&] { ++passes; });  // the run ends at the collision
    Start_Click();
    ASSERT_TRUE(lost.done()) << "no collision message";
    EXPECT_EQ(f().Start->Caption(), "Run");
    EXPECT_FALSE(S.DragActive);

    const float left = f().Moon->Left(), top = f().Moon->Top();
    const double moonX = S.MoonX;
    move(earth + QPoint(-200, -150));
    move(earth + QPoint(-250, -180));
    EXPECT_EQ(f().Moon->Left(), left);
    EXPECT_EQ(f().Moon->Top(), top);
    EXPECT_EQ(S.MoonX, moonX);
}

}  // namespace
