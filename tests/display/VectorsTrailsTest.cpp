// Vector end points from the bodies' centres, trail dots on the persistent layer, Leave Trail and Clear Trails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "core/Core.h"
#include "display/Display.h"
#include "display/Mapping.h"
#include "support/AppFixture.h"

namespace halvex::test {
namespace {

// Both end points of a line; the defaulted equality compares all four floats exactly.
struct Ends {
    float x1, y1, x2, y2;
    bool operator==(const Ends&) const = default;
};

// Lets gtest print an Ends when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Ends& e) {
    return os << "(" << e.x1 << ", " << e.y1 << ") - (" << e.x2 << ", " << e.y2 << ")";
}

// Shows vectors with the Moon, the Earth and the satellite centred at the points below, so each
// line's start is known.
class Vectors : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        f().ShowVectorsCheck->setValue(1);
        // Pictures centred at known points, as the drawing left them.
        f().Moon->Move(450, 350, 100, 100);       // centre (500, 400)
        f().Earth->Move(350, 450, 100, 100);      // centre (400, 500)
        f().Satellite->Move(700, 800, 200, 200);  // centre (800, 900)
    }
    Ends ends(int k) {
        const tk::Line& l = *f().VelVector[k];
        return {l.X1(), l.Y1(), l.X2(), l.Y2()};
    }
    std::vector<Ends> all() {
        std::vector<Ends> v;
        for (int k = 0; k < 9; ++k) v.push_back(ends(k));
        return v;
    }
};

// Each body has a Vx line, a Vy line and a force line; for the Moon, force (-6e19, 3e19) / 3e17
// gives (-200, +100 up), so it ends at (300, 300).
TEST_F(Vectors, VelocitiesAtOneTwipPerMetrePerSecondForcesAtOneTwipPer3E17Newtons) {
    S.MoonVx = 100;
    S.MoonVy = -50;
    S.MoonFx = -6E+19;
    S.MoonFy = 3E+19;
    S.EarthVx = -20;
    S.EarthVy = 30;
    S.EarthFx = 3E+19;
    S.EarthFy = 6E+19;
    S.SatVx = 7;
    S.SatVy = 8;
    S.SatFx = 3E+17;
    S.SatFy = -3E+17;
    DrawVectors();
    struct Case {
        int line;
        Ends want;
    };
    // Earth Vy 30 ends 30 twips up at 470; the satellite's force (3e17, -3e17) gives one twip
    // right and one down, (801, 901).
    const Case cases[] = {
        {0, {500, 400, 600, 400}},  // positive Vy points up the window
        {1, {500, 400, 500, 450}}, {2, {500, 400, 300, 300}}, {3, {400, 500, 380, 500}}, {4, {400, 500, 400, 470}},
        {5, {400, 500, 500, 300}}, {6, {800, 900, 807, 900}}, {7, {800, 900, 800, 892}}, {8, {800, 900, 801, 901}},
    };
    for (const Case& c : cases) EXPECT_EQ(ends(c.line), c.want) << "line " << c.line;
}

// Velocities and forces left at zero collapse the Moon's three lines onto its centre.
TEST_F(Vectors, BodyAtRestGetsZeroLengthLinesAtItsCentre) {
    DrawVectors();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ends(k), (Ends{500, 400, 500, 400})) << k;
}

// The centre 0.1 + 0.3 / 2 is summed in double and rounded to float, and the end adds 0.1 to that
// in double.
TEST_F(Vectors, EndsAreSummedInDoubleAndHeldInSinglePrecision) {
    f().Moon->Move(0.1f, 0.2f, 0.3f, 0.5f);
    S.MoonVx = 0.1;
    DrawVectors();
    const float cx = static_cast<float>(double(0.1f) + double(0.3f) / 2);
    EXPECT_EQ(ends(0).x1, cx);
    EXPECT_EQ(ends(0).x2, static_cast<float>(double(cx) + 0.1));
}

TEST_F(Vectors, UntickedShowVectorsMovesNoLine) {
    f().ShowVectorsCheck->setValue(0);
    S.MoonVx = S.EarthVx = S.SatVx = 100;
    const std::vector<Ends> before = all();
    DrawVectors();
    EXPECT_EQ(all(), before);
}

// The line is hidden yet still updated: 800 + 10 = 810.
TEST_F(Vectors, DisabledSatellitesLinesFollowItsHiddenPicture) {
    S.SatelliteEnabled = false;
    S.SatVx = 10;
    DrawVectors();
    EXPECT_FALSE(f().VelVector[6]->Visible());
    EXPECT_EQ(ends(6), (Ends{800, 900, 810, 900}));
}

// An end beyond single precision stops the drawing at that line: it and the lines after it keep
// their old ends, never a new start with an old end.
TEST_F(Vectors, AnEndThatCannotBeHeldStopsTheDrawingThere) {
    // A first draw with zero vectors gives every line known ends.
    DrawVectors();
    f().Moon->Move(0, 0, 20, 20);
    f().Earth->Move(0, 0, 40, 40);
    // 1e300 / 3e17 is far beyond single precision.
    S.MoonFy = 1E+300;  // line 2
    const std::vector<Ends> before = all();
    DrawVectors();
    const std::vector<Ends> after = all();
    EXPECT_EQ(after[0], (Ends{10, 10, 10, 10}));
    EXPECT_EQ(after[1], (Ends{10, 10, 10, 10}));
    for (int k = 2; k < 9; ++k) EXPECT_EQ(after[k], before[k]) << k;
}

// Places the three centres so that each falls on a whole pixel at 12 twips per pixel.
class Trails : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        f().LeaveTrailCheck->setValue(1);
        S.SatelliteEnabled = true;
        f().Moon->Move(1188, 2388, 24, 24);       // centre (1200, 2400): pixel (100, 200)
        f().Earth->Move(2388, 1188, 24, 24);      // pixel (200, 100)
        f().Satellite->Move(3588, 3588, 24, 24);  // pixel (300, 300)
    }
    // An empty colour when there is no backing image or the pixel lies outside it.
    QColor pixel(int x, int y) {
        const QImage img = f().Halvex->backing();
        if (img.isNull() || !img.valid(x, y)) return {};
        return img.pixelColor(x, y);
    }
    // Counts every pixel that is not fully transparent in the backing image.
    int dots() {
        const QImage img = f().Halvex->backing();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) != 0;
        return n;
    }
};

// Moon in colour 11, Earth in 14, satellite in 12; clearing first keeps the count at three in each
// pass.
TEST_F(Trails, OneDotPerBodyAtItsCentreInItsColourDuringARunOrPlayback) {
    for (bool playback : {false, true}) {
        SCOPED_TRACE(playback ? "playback" : "run");
        ClearTrails_Click();
        S.Running = !playback;
        S.PlaybackActive = playback;
        LeaveTrails();
        EXPECT_EQ(pixel(100, 200), tk::PaletteColour(11));
        EXPECT_EQ(pixel(200, 100), tk::PaletteColour(14));
        EXPECT_EQ(pixel(300, 300), tk::PaletteColour(12));
        EXPECT_EQ(dots(), 3);
    }
}

TEST_F(Trails, NoDotWithoutARunOrWithoutLeaveTrail) {
    // Neither Running nor PlaybackActive is set, so no dot is left.
    LeaveTrails();  // standing still: dragging, typing, scrubbing
    EXPECT_EQ(dots(), 0);
    S.Running = true;
    f().LeaveTrailCheck->setValue(0);
    LeaveTrails();
    EXPECT_EQ(dots(), 0);
}

TEST_F(Trails, DisabledSatelliteLeavesNoDot) {
    S.Running = true;
    S.SatelliteEnabled = false;
    LeaveTrails();
    EXPECT_EQ(dots(), 2);
    EXPECT_EQ(pixel(300, 300), QColor(0, 0, 0, 0));
}

TEST_F(Trails, CentresOffTheWindowOrBeyondSinglePrecisionAreSkipped) {
    S.Running = true;
    // The Earth's centre is about -1e30 twips, far off the window.
    f().Earth->Move(-1.0E+30f, 5.0E+29f, 1.0E+6f, 1.0E+6f);
    // 3e38 + 1.5e38 is beyond float's largest value.
    f().Satellite->Move(3.0E+38f, 0, 3.0E+38f, 10);  // its centre cannot be held
    LeaveTrails();
    EXPECT_EQ(dots(), 1);
    EXPECT_EQ(pixel(100, 200), tk::PaletteColour(11));
}

TEST_F(Trails, LeaveTrailSwitchesPersistentDrawingAndKeepsTheDots) {
    S.Running = true;
    LeaveTrails();
    f().LeaveTrailCheck->setValue(0);
    // Unticking turns persistent drawing off without erasing what is there.
    EXPECT_FALSE(f().Halvex->AutoRedraw());
    EXPECT_EQ(dots(), 3);
    f().LeaveTrailCheck->setValue(1);
    EXPECT_TRUE(f().Halvex->AutoRedraw());
}

// Clearing erases all dots and leaves persistent drawing matching the checkbox.
TEST_F(Trails, ClearTrailsErasesEveryDotAndFollowsLeaveTrail) {
    S.Running = true;
    LeaveTrails();
    f().LeaveTrailCheck->setValue(0);
    ClearTrails_Click();
    EXPECT_EQ(dots(), 0);
    EXPECT_FALSE(f().Halvex->AutoRedraw());
    f().LeaveTrailCheck->setValue(1);
    LeaveTrails();
    ClearTrails_Click();
    EXPECT_EQ(dots(), 0);
    EXPECT_TRUE(f().Halvex->AutoRedraw());
}

// Through the run loop itself: one pass, paused from inside its event pump.
TEST_F(Trails, APassOfTheRunLeavesDotsAtTheBodiesNewCentres) {
    S.ScreenScale = 1.0E+6;
    S.OriginX = 6000;
    S.OriginY = 5400;
    S.PlanetScale = 10;
    S.SatelliteScale = 10;
    S.G = 6.674E-11;
    S.MassEarth = 5.97E+24;
    S.RadiusEarth = 6.37E+6;
    S.MassMoon = 7.35E+22;
    S.RadiusMoon = 1.74E+6;
    S.MoonX = 3.844E+8;
    S.MoonVy = 1022;
    S.MassSat = 1000;
    S.RadiusSat = 10;
    S.SatX = -4.2E+7;
    S.SatVy = -3070;
    S.TimeStep = 60;
    // 10 steps of 60 s make one pass 600 seconds.
    S.StepsPerUpdate = 10;
    S.EditingParam = -1;
    ComputeForces();
    // The queued click runs when the run loop pumps events, pausing it after the first pass, so
    // Start_Click below returns.
    QMetaObject::invokeMethod(
        qApp, [] { Start_Click(); }, Qt::QueuedConnection);  // Pause
    Start_Click();                                           // Run
    ASSERT_FALSE(S.Running);
    // One pass recorded in history.
    ASSERT_EQ(S.HistIndex, 1);
    ASSERT_GT(S.MoonY, 0);  // the Moon moved
    // The Moon's picture is centred where its new position maps.
    EXPECT_EQ(CentreY(*f().Moon), static_cast<float>(WindowY(S.MoonY)));
    auto at = [&](const tk::Control& c) {
        // Twips to pixels at 12 per pixel.
        return pixel(static_cast<int>(CentreX(c) / 12), static_cast<int>(CentreY(c) / 12));
    };
    EXPECT_EQ(at(*f().Moon), tk::PaletteColour(11));
    EXPECT_EQ(at(*f().Earth), tk::PaletteColour(14));
    EXPECT_EQ(at(*f().Satellite), tk::PaletteColour(12));
    EXPECT_EQ(dots(), 3);
}

}  // namespace
}  // namespace halvex::test
