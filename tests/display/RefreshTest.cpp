// UpdateDisplays: the parameter-box guard, the display formats, speeds, Analysis Tools and the graph marker.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "display/Display.h"
#include "display/Mapping.h"
#include "support/AppFixture.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

class Refresh : public AppFixture {
protected:
    // EditingParam -1 means no box has just been typed in.
    void SetUp() override {
        AppFixture::SetUp();
        S.ScreenScale = 1.0E+6;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.EditingParam = -1;
    }
    QString box(int k) { return f().SimPar[k]->Text(); }
};

// The 24 boxes, the value each shows and whether a run moves it.
struct BoxCase {
    int box;
    double SimState::*value;
    // Box 19, the launch time, counts as moving while the Sun's position does not.
    bool moving;
};
const BoxCase Boxes[24] = {
    {0, &SimState::MassEarth, false},  {1, &SimState::RadiusEarth, false},   {2, &SimState::EarthX, true},
    {3, &SimState::EarthY, true},      {4, &SimState::EarthVx, true},        {5, &SimState::EarthVy, true},
    {6, &SimState::MassMoon, false},   {7, &SimState::RadiusMoon, false},    {8, &SimState::MoonX, true},
    {9, &SimState::MoonY, true},       {10, &SimState::MoonVx, true},        {11, &SimState::MoonVy, true},
    {12, &SimState::MassSat, false},   {13, &SimState::RadiusSat, false},    {14, &SimState::SatX, true},
    {15, &SimState::SatY, true},       {16, &SimState::SatVx, true},         {17, &SimState::SatVy, true},
    {18, &SimState::G, false},         {19, &SimState::SatLaunchTime, true}, {20, &SimState::MassSun, false},
    {21, &SimState::RadiusSun, false}, {22, &SimState::SunX, false},         {23, &SimState::SunY, false},
};

// Every box in every situation: typed in or not, run or not. Each box gets its own value, so a box
// showing another's value is caught too.
TEST_F(Refresh, GuardLeavesOnlyTheBoxJustTypedInAlone) {
    // Each box gets the distinct value (box + 1) × 1000.
    for (const BoxCase& c : Boxes) S.*c.value = (c.box + 1) * 1000.0;
    for (const BoxCase& c : Boxes) {
        for (bool editing : {false, true}) {
            for (bool running : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "box " << c.box << (editing ? " typed in" : "") << (running ? " running" : ""));
                // Every box is preset to "typed", so any box the refresh skips keeps that text.
                for (int k = 0; k < 24; ++k) f().SimPar[k]->setText(QStringLiteral("typed"));
                S.EditingParam = static_cast<std::int16_t>(editing ? c.box : -1);
                S.Running = running;
                UpdateDisplays();
                // The box just typed in keeps its text unless it shows a moving value during a
                // run. Every other box is rewritten with FormatSci.
                const bool leftAlone = editing && !(c.moving && running);
                for (const BoxCase& other : Boxes) {
                    const QString want = (other.box == c.box && leftAlone) ? QStringLiteral("typed")
                                                                           : tk::FormatSci((other.box + 1) * 1000.0);
                    EXPECT_EQ(box(other.box), want) << "box " << other.box;
                }
                // Each refresh clears EditingParam, which is why protection lasts exactly one
                // refresh.
                EXPECT_EQ(S.EditingParam, -1);
            }
        }
    }
}

TEST_F(Refresh, ProtectionLastsOneRefresh) {
    S.G = 6.674E-11;
    f().SimPar[18]->setText(QStringLiteral("6.6"));
    // G is not a moving value, so its box stays protected even during a run. The second refresh
    // overwrites it in four-decimal form.
    S.EditingParam = 18;
    S.Running = true;
    UpdateDisplays();
    EXPECT_EQ(box(18), "6.6");
    UpdateDisplays();
    EXPECT_EQ(box(18), "6.6740E-11");
}

TEST_F(Refresh, FormatsOfBoxesSpeedsAndElapsedTime) {
    S.MoonX = 384400000;
    S.EarthVx = 3;
    S.EarthVy = -4;
    S.TimeStep = 60;
    S.StepCount = 1436;
    // The speed is sqrt(9 + 16) = 5, and the elapsed time is 60 × 1436 = 86160 s, shown as a whole
    // number.
    UpdateDisplays();
    EXPECT_EQ(box(8), "3.8440E+08");
    EXPECT_EQ(S.EarthSpeed, 5);
    EXPECT_EQ(f().VxyELabel->Caption(), "5.0000E+00");
    EXPECT_EQ(f().ElapsedSeconds->Caption(), "86160");
    EXPECT_EQ(f().ElapsedDays->Caption(), "1.00");  // 0.99995 days of 86164 s
    EXPECT_EQ(f().ElapsedYears->Caption(), "0.00");

    S.TimeStep = 3;
    S.StepCount = 160.33333333333334;  // restored from a record: elapsed 481 s, not 480.99999999999994
    UpdateDisplays();
    EXPECT_EQ(f().ElapsedSeconds->Caption(), "481");
}

TEST_F(Refresh, SatelliteSpeedOnlyWhileEnabled) {
    S.SatVx = 6;
    S.SatVy = 8;
    f().VxySLabel->setCaption(QStringLiteral("old"));
    S.SatelliteEnabled = false;
    UpdateDisplays();
    // When the satellite is disabled, its speed is zeroed and the label left alone. When enabled,
    // the speed is sqrt(36 + 64) = 10.
    EXPECT_EQ(S.SatSpeed, 0);
    EXPECT_EQ(f().VxySLabel->Caption(), "old");
    S.SatelliteEnabled = true;
    UpdateDisplays();
    EXPECT_EQ(S.SatSpeed, 10);
    EXPECT_EQ(f().VxySLabel->Caption(), "1.0000E+01");
}

TEST_F(Refresh, OverflowIsShownAndTheRefreshGoesOn) {
    S.MassEarth = std::numeric_limits<double>::infinity();
    S.MoonVx = 1.0E+200;  // its speed overflows
    S.MoonVy = 1.0E+200;
    S.TimeStep = 1;
    S.StepCount = std::numeric_limits<double>::infinity();
    S.RadiusMoon = 1.0E+6;
    S.MoonX = 1.0E+8;
    // The infinite mass, the overflowing speed and the infinite elapsed time each show "Overflow"
    // instead of stopping the refresh.
    UpdateDisplays();
    EXPECT_EQ(box(0), "Overflow");
    EXPECT_EQ(f().VxyMLabel->Caption(), "Overflow");
    EXPECT_EQ(f().ElapsedSeconds->Caption(), "Overflow");
    EXPECT_EQ(f().ElapsedDays->Caption(), "Overflow");
    // Later steps still ran: the next box, and the Moon's picture.
    EXPECT_EQ(box(1), "0.0000E+00");
    // A 1E+6 m radius × 10 gives a 10-twip radius and a 20-twip side. 1E+8 m / 1E+6 puts the
    // centre at 100.
    EXPECT_EQ(f().Moon->Width(), 20.0f);
    EXPECT_EQ(CentreX(*f().Moon), 100.0f);
}

class AnalysisTools : public Refresh {
protected:
    void SetUp() override {
        Refresh::SetUp();
        f().AnalyticalToolsFrame->setVisible(true);
        scenario();
    }
    // Small round values keep every read-out exact. The method is static so each case can put them
    // back.
    static void scenario() {
        S.G = 1;
        S.MassEarth = 4;
        S.MassMoon = 2;
        S.MassSat = 3;
        S.RadiusEarth = 1;
        S.RadiusMoon = 1;
        S.RadiusSat = 3;
        S.EarthVx = 3;
        S.EarthVy = 4;  // speed 5
        S.MoonVx = 1;
        S.SatVy = 2;
        S.DistEM = 4;
        S.DistES = 8;
        S.DistMS = 16;
        S.FgEM = 7;
        S.FgES = 11;
        S.FgMS = 13;
        S.SatelliteEnabled = true;
    }
    // The twelve read-outs the panel owns.
    std::vector<tk::Label*> labels() {
        const Form& g = f();
        return {g.RmeLabel,  g.ResLabel,  g.RmsLabel,  g.FgEMLabel, g.FgESLabel, g.FgMSLabel,
                g.PEemLabel, g.PEesLabel, g.PEmsLabel, g.KEeLabel,  g.KEmLabel,  g.KEsLabel};
    }
};

TEST_F(AnalysisTools, ReadOutsOfAVisiblePanel) {
    UpdateDisplays();
    // Distances and pair forces are shown straight from the state. Kinetic energy is mass × 0.5 ×
    // speed², so the Moon's is 2 × 0.5 × 1 = 1.
    EXPECT_EQ(f().RmeLabel->Caption(), "4.0000E+00");
    EXPECT_EQ(f().FgEMLabel->Caption(), "7.0000E+00");
    EXPECT_EQ(f().KEeLabel->Caption(), "5.0000E+01");  // 4 x 0.5 x 25
    EXPECT_EQ(f().KEmLabel->Caption(), "1.0000E+00");
    EXPECT_EQ(f().KEsLabel->Caption(), "6.0000E+00");  // 3 x 0.5 x 4
    EXPECT_EQ(f().ResLabel->Caption(), "8.0000E+00");
    EXPECT_EQ(f().RmsLabel->Caption(), "1.6000E+01");
    EXPECT_EQ(f().FgESLabel->Caption(), "1.1000E+01");
    EXPECT_EQ(f().FgMSLabel->Caption(), "1.3000E+01");
    // -G m1 m2 (1/d - 1/(R1 + R2)): Earth-Moon -8 (1/4 - 1/2) = 2; Earth-satellite -12 (1/8 - 1/4) = 1.5;
    // Moon-satellite -6 (1/16 - 1/4) = 1.125.
    EXPECT_EQ(S.PEem, 2);
    EXPECT_EQ(S.PEes, 1.5);
    EXPECT_EQ(S.PEms, 1.125);
    EXPECT_EQ(f().PEemLabel->Caption(), "2.0000E+00");
    EXPECT_EQ(f().PEesLabel->Caption(), "1.5000E+00");
    EXPECT_EQ(f().PEmsLabel->Caption(), "1.1250E+00");
}

TEST_F(AnalysisTools, HiddenPanelWritesNothing) {
    // While the panel is hidden, neither the labels nor the stored energies are touched.
    f().AnalyticalToolsFrame->setVisible(false);
    for (tk::Label* l : labels()) l->setCaption(QStringLiteral("old"));
    S.PEem = S.PEes = S.PEms = 99;
    UpdateDisplays();
    for (tk::Label* l : labels()) EXPECT_EQ(l->Caption(), "old") << l->Name();
    EXPECT_EQ(S.PEem, 99);
    EXPECT_EQ(S.PEes, 99);
    EXPECT_EQ(S.PEms, 99);
}

TEST_F(AnalysisTools, DisabledSatelliteKeepsItsReadOutsButNotThePotentials) {
    // The satellite's speed, distances, forces and kinetic energy keep their old captions. Its two
    // potential energies are still computed and shown.
    S.SatelliteEnabled = false;
    for (tk::Label* l : labels()) l->setCaption(QStringLiteral("old"));
    f().VxySLabel->setCaption(QStringLiteral("old"));
    UpdateDisplays();
    for (tk::Label* kept : {f().VxySLabel, f().ResLabel, f().RmsLabel, f().FgESLabel, f().FgMSLabel, f().KEsLabel})
        EXPECT_EQ(kept->Caption(), "old") << kept->Name();
    EXPECT_EQ(f().PEesLabel->Caption(), "1.5000E+00");
    EXPECT_EQ(f().PEmsLabel->Caption(), "1.1250E+00");
}

// A pair that cannot have an energy keeps the one it had, and everything after it is still written.
TEST_F(AnalysisTools, PairsWithoutAnEnergyKeepThePreviousOne) {
    struct Case {
        const char* what;
        // Spoils one pair so its energy cannot be formed.
        void (*make)();
        double SimState::*pe;
        tk::Label* Form::*label;
    };
    const Case cases[] = {
        {"Moon on the Earth", [] { S.DistEM = 0; }, &SimState::PEem, &Form::PEemLabel},
        {"radii adding up to 0", [] { S.RadiusEarth = -1; }, &SimState::PEem, &Form::PEemLabel},
        {"satellite on the Moon", [] { S.DistMS = 0; }, &SimState::PEms, &Form::PEmsLabel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenario();
        f().OrbitAnalysisFrame->setVisible(true);
        // The graph is set up so the marker, placed after the energies, can be checked: record 1
        // at x 5, scale 1.
        S.GraphXValues = {0, 5};
        S.GraphYValues = {0, 5};
        S.GraphScaleX = S.GraphScaleY = 1;
        S.GraphYOrigin = 100;
        S.PlaybackPos = 1;
        // The preset 123 shows the label is rewritten from the kept value, as "1.2300E+02".
        S.*c.pe = 123;
        f().KEsLabel->setCaption(QStringLiteral("old"));
        c.make();
        UpdateDisplays();
        EXPECT_EQ(S.*c.pe, 123);
        EXPECT_EQ((f().*c.label)->Caption(), "1.2300E+02");
        EXPECT_EQ(f().KEsLabel->Caption(), "6.0000E+00");
        EXPECT_EQ(CentreX(*f().GMark), 5.0f);  // the marker after them is placed
    }
}

TEST_F(AnalysisTools, TouchingSurfacesGiveZero) {
    // With d equal to R1 + R2, the bracket 1/d − 1/(R1 + R2) is exactly 0 for each pair.
    S.DistEM = S.RadiusEarth + S.RadiusMoon;
    S.DistES = S.RadiusEarth + S.RadiusSat;
    S.DistMS = S.RadiusSat + S.RadiusMoon;
    UpdateDisplays();
    EXPECT_EQ(S.PEem, 0);
    EXPECT_EQ(S.PEes, 0);
    EXPECT_EQ(S.PEms, 0);
    for (tk::Label* l : {f().PEemLabel, f().PEesLabel, f().PEmsLabel}) EXPECT_EQ(l->Caption(), "0.0000E+00");
}

class GraphMarker : public Refresh {
protected:
    void SetUp() override {
        Refresh::SetUp();
        f().OrbitAnalysisFrame->setVisible(true);
        // Records 1 to 3 (element 0 unused).
        S.GraphXValues = {0, 10, 20, 30};
        S.GraphYValues = {0, 1, 2, 3};
        S.GraphXMin = 10;
        S.GraphScaleX = 2;
        S.GraphYMin = 1;
        S.GraphScaleY = 100;
        S.GraphYOrigin = 400;
        f().GMark->Move(-500, -500, 100, 100);
    }
};

TEST_F(GraphMarker, CentredOnTheGraphPointOfTheRecordShown) {
    struct Case {
        int record;
        float x, y;
    };
    // x = (X − GraphXMin) × GraphScaleX and y = GraphYOrigin − (Y − GraphYMin) × GraphScaleY.
    // Record 2 gives (20 − 10) × 2 = 20 and 400 − (2 − 1) × 100 = 300. The size stays 100.
    for (const Case c : {Case{1, 0, 400}, Case{2, 20, 300}, Case{3, 40, 200}}) {
        S.PlaybackPos = static_cast<std::int16_t>(c.record);
        UpdateDisplays();
        EXPECT_EQ(CentreX(*f().GMark), c.x) << c.record;
        EXPECT_EQ(CentreY(*f().GMark), c.y) << c.record;
        EXPECT_EQ(f().GMark->Width(), 100.0f);
    }
}

TEST_F(GraphMarker, StaysPutOutsideTheGraphsValuesOrWhileThePanelIsHidden) {
    // Positions 0 and -1, 4 just past the three records, and 20000 all leave the marker parked.
    for (int record : {0, -1, 4, 20000}) {
        S.PlaybackPos = static_cast<std::int16_t>(record);
        UpdateDisplays();
        EXPECT_EQ(f().GMark->Left(), -500.0f) << record;
        EXPECT_EQ(f().GMark->Top(), -500.0f) << record;
    }
    // Dropping element 3 leaves record 3 with an x but no y, and the marker must not move.
    S.GraphYValues.resize(3);  // record 3 has an x but no y
    S.PlaybackPos = 3;
    UpdateDisplays();
    EXPECT_EQ(f().GMark->Left(), -500.0f);
    // Record 2 is valid, but a hidden panel still leaves the marker parked.
    f().OrbitAnalysisFrame->setVisible(false);
    S.PlaybackPos = 2;
    UpdateDisplays();
    EXPECT_EQ(f().GMark->Left(), -500.0f);
}

}  // namespace
}  // namespace halvex::test
