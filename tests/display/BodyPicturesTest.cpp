// Placing and sizing the body pictures and the ideal-orbit circle by the world-to-screen mapping.
#include <gtest/gtest.h>

#include <vector>

#include "display/Display.h"
#include "display/Mapping.h"
#include "support/AppFixture.h"

namespace halvex::test {
namespace {

// Floats, as the controls report them. The defaulted == lets a whole placement be compared in one
// EXPECT_EQ.
struct Geometry {
    float left, top, width, height;
    bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(const tk::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Lets gtest print a failing Geometry readably.
std::ostream& operator<<(std::ostream& os, const Geometry& g) {
    return os << "(" << g.left << ", " << g.top << ", " << g.width << " x " << g.height << ")";
}

class BodyPictures : public AppFixture {
protected:
    // The scale is 1E+6 m per twip, the screen origin is (600, 900) and both magnifications are
    // 10. The satellite and the Sun are enabled because disabled ones are not drawn.
    void SetUp() override {
        AppFixture::SetUp();
        S.ScreenScale = 1.0E+6;
        S.OriginX = 600;
        S.OriginY = 900;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.SatelliteEnabled = true;
        S.SunEnabled = true;
    }
};

// One body: where its world point and radius live, and how it is magnified.
struct Body {
    const char* name;
    // Pointers to members let a single loop reach each body's picture and state fields.
    tk::Image* Form::*picture;
    void (*draw)();
    double SimState::*x;
    double SimState::*y;
    double SimState::*radius;
    std::int16_t SimState::*magnification;  // null: true size
};

// The Sun has no magnification and is always drawn at true size.
const Body Bodies[] = {
    {"Earth", &Form::Earth, DrawEarth, &SimState::EarthX, &SimState::EarthY, &SimState::RadiusEarth,
     &SimState::PlanetScale},
    {"Moon", &Form::Moon, DrawMoon, &SimState::MoonX, &SimState::MoonY, &SimState::RadiusMoon, &SimState::PlanetScale},
    {"Satellite", &Form::Satellite, DrawSatellite, &SimState::SatX, &SimState::SatY, &SimState::RadiusSat,
     &SimState::SatelliteScale},
    {"Sun", &Form::Sun, DrawSun, &SimState::SunX, &SimState::SunY, &SimState::RadiusSun, nullptr},
};

TEST_F(BodyPictures, EachBodyIsCentredOnItsMappedPointAtItsMagnifiedSize) {
    // World (1E+8, 5E+7) at 1E+6 m per twip maps to (700, 850); a magnified radius of 7.5E+7 m is 150 twips.
    for (const Body& b : Bodies) {
        SCOPED_TRACE(b.name);
        S.*b.x = 1.0E+8;
        S.*b.y = 5.0E+7;
        // Magnified bodies get 7.5E+6 m × 10 = 7.5E+7 m, the same as the Sun's true radius. That
        // is a 75-twip radius and a 150-twip side, so the centre (700, 850) minus 75 gives (625,
        // 775) for all four.
        S.*b.radius = b.magnification ? 7.5E+6 : 7.5E+7;
        b.draw();
        EXPECT_EQ(geometryOf(*(f().*b.picture)), (Geometry{625, 775, 150, 150}));
    }
}

TEST_F(BodyPictures, MagnificationScalesTheBodiesButNeverTheSun) {
    S.RadiusEarth = 6.0E+6;
    S.RadiusSun = 6.0E+6;
    struct Case {
        std::int16_t planetScale;
        float earthSide;
    };
    // The side is 2 × 6E+6 m × scale / 1E+6: scale 1 gives 12, 10 gives 120 and 25 gives 300. The
    // Sun stays at 12 each time.
    for (const Case c : {Case{1, 12}, Case{10, 120}, Case{25, 300}}) {
        S.PlanetScale = c.planetScale;
        DrawEarth();
        DrawSun();
        EXPECT_EQ(f().Earth->Width(), c.earthSide) << c.planetScale;
        EXPECT_EQ(f().Sun->Width(), 12.0f) << c.planetScale;
    }
}

TEST_F(BodyPictures, DoublingTheScaleHalvesSizesAndDistancesFromTheOrigin) {
    S.EarthX = -2.0E+8;
    S.EarthY = 1.0E+8;
    S.RadiusEarth = 6.0E+6;
    DrawEarth();
    const float before = f().Earth->Width();
    // Offsets are measured from the screen origin (600, 900), so doubling the scale must halve
    // them as well as the side.
    const float dxBefore = CentreX(*f().Earth) - 600, dyBefore = CentreY(*f().Earth) - 900;
    S.ScreenScale *= 2;
    DrawEarth();
    EXPECT_FLOAT_EQ(f().Earth->Width(), before / 2);
    EXPECT_FLOAT_EQ(CentreX(*f().Earth) - 600, dxBefore / 2);
    EXPECT_FLOAT_EQ(CentreY(*f().Earth) - 900, dyBefore / 2);
}

TEST_F(BodyPictures, IdealOrbitIsCentredOnTheWorldOriginNotOnTheEarth) {
    S.IdealOrbitRadius = 384400000;
    S.EarthX = 5.0E+7;
    S.EarthY = -3.0E+7;
    S.ScreenScale = 1.0E+6;
    DrawIdealOrbit();
    // 384400000 m at 1E+6 m per twip is a 384.4-twip radius around (600, 900), whatever the
    // Earth's offset. At 2E+6 it halves to 192.2.
    EXPECT_EQ(geometryOf(*f().IdealOrbit), (Geometry{600 - 384.4f, 900 - 384.4f, 768.8f, 768.8f}));
    S.ScreenScale = 2.0E+6;
    DrawIdealOrbit();
    EXPECT_EQ(geometryOf(*f().IdealOrbit), (Geometry{600 - 192.2f, 900 - 192.2f, 384.4f, 384.4f}));
}

TEST_F(BodyPictures, SatellitePictureBecomesSquareOnItsFirstPlacementLaunchedOrNot) {
    ASSERT_NE(f().Satellite->Width(), f().Satellite->Height());  // as laid out
    S.SatLaunchTime = 1E+50;                                     // not launched
    S.RadiusSat = 1.0E+6;
    // Even with the never-reached launch time of 1E+50 the picture is placed. A 1E+6 m radius × 10
    // gives a 10-twip radius and a 20-twip square.
    DrawSatellite();
    EXPECT_EQ(f().Satellite->Width(), 20.0f);
    EXPECT_EQ(f().Satellite->Height(), 20.0f);
}

TEST_F(BodyPictures, DisabledSatelliteAndSunAreLeftAlone) {
    S.SatelliteEnabled = false;
    S.SunEnabled = false;
    S.RadiusSat = S.RadiusSun = 1.0E+7;
    S.SatX = S.SunX = 3.0E+8;
    // Taken before drawing, so any change made by the draw calls shows.
    const Geometry sat = geometryOf(*f().Satellite), sun = geometryOf(*f().Sun);
    DrawSatellite();
    DrawSun();
    EXPECT_EQ(geometryOf(*f().Satellite), sat);
    EXPECT_EQ(geometryOf(*f().Sun), sun);
}

// Values that cannot be drawn leave every picture and the circle exactly as they were: never a new
// size at an old place.
TEST_F(BodyPictures, UndrawableValuesChangeNothing) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"scale not set", [] { S.ScreenScale = 0; }},
        {"negative scale", [] { S.ScreenScale = -1.0E+6; }},
        {"negative radius", [] { S.RadiusEarth = S.RadiusMoon = S.RadiusSat = S.RadiusSun = -1.0E+6; }},
        // The new size alone could be drawn; the place cannot.
        {"new size, position beyond single precision",
         [] {
             // The new size alone would convert, but 1E+300 / 1E+6 is far past the largest float,
             // so the whole placement must be skipped.
             S.RadiusEarth = S.RadiusMoon = S.RadiusSat = S.RadiusSun = 2.0E+7;
             S.EarthX = S.MoonX = S.SatX = S.SunX = 1.0E+300;
         }},
        {"size beyond single precision", [] { S.RadiusEarth = S.RadiusMoon = S.RadiusSat = S.RadiusSun = 1.0E+300; }},
    };
    auto drawAll = [] {
        for (const Body& b : Bodies) b.draw();
        DrawIdealOrbit();
    };
    // Bodies come in table order with the circle last, so two snapshots compare element by
    // element.
    auto snapshot = [this] {
        std::vector<Geometry> g;
        for (const Body& b : Bodies) g.push_back(geometryOf(*(f().*b.picture)));
        g.push_back(geometryOf(*f().IdealOrbit));
        return g;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first draws a valid baseline, because the previous case's spoiled values are
        // still in S.
        S.ScreenScale = 1.0E+6;
        S.IdealOrbitRadius = 384400000;
        S.RadiusEarth = S.RadiusMoon = S.RadiusSat = S.RadiusSun = 1.0E+7;
        S.EarthX = S.MoonX = S.SatX = S.SunX = 1.0E+8;
        drawAll();
        const std::vector<Geometry> before = snapshot();
        c.spoil();
        drawAll();
        EXPECT_EQ(snapshot(), before);
    }
}

}  // namespace
}  // namespace halvex::test
