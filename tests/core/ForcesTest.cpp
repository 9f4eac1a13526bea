// ComputeForces: pair forces, action and reaction, flags, and which values a failure leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "FakeHost.h"
#include "core/Step.h"
#include "support/core/Scenarios.h"

namespace halvex::test {
namespace {

using test::PrintTo;  // table rows print as their name

// Adds nothing to CoreTest, so every force test starts from the fresh state and fake host that
// CoreTest's SetUp installs.
class Forces : public CoreTest {};

// Each row places Earth and Moon so that the rows between them cover both signs of the offset, a
// zero component and an Earth away from the origin.
struct ReactionCase {
    const char* name;
    double earthX, earthY, moonX, moonY;
};

class ActionReaction : public CoreTest, public ::testing::WithParamInterface<ReactionCase> {};

// Earth and Moon alone: equal and opposite forces of magnitude G Me Mm / d^2, each pointing at the other body;
// exactly opposite after ComputeForces and after a step of the run loop.
TEST_P(ActionReaction, EarthAndMoonPullEachOtherEquallyAndOppositely) {
    const ReactionCase& c = GetParam();
    SetUpScenario(Config::EarthMoon);
    S.EarthX = c.earthX, S.EarthY = c.earthY, S.MoonX = c.moonX, S.MoonY = c.moonY;
    ComputeForces();
    // Exact equality, not a tolerance: the Earth's components must be the bitwise negation of the
    // Moon's, not a second rounding of the same formula.
    EXPECT_EQ(S.EarthFx, -S.MoonFx);
    EXPECT_EQ(S.EarthFy, -S.MoonFy);
    // The distance is worked out here with hypot, apart from the core's DistEM, so the magnitude
    // check does not reuse the value under test.
    const double dx = c.moonX - c.earthX, dy = c.moonY - c.earthY, d = std::hypot(dx, dy);
    // The tolerance is relative to FgEM. For OnXAxis, dx = 3.844e8 and dy = 0, so MoonFx must be
    // about -FgEM and MoonFy about zero.
    EXPECT_NEAR(std::hypot(S.MoonFx, S.MoonFy), S.G * S.MassEarth * S.MassMoon / (d * d), 1e-12 * S.FgEM);
    EXPECT_NEAR(S.MoonFx, -S.FgEM * dx / d, 1e-12 * S.FgEM);  // towards the Earth
    EXPECT_NEAR(S.MoonFy, -S.FgEM * dy / d, 1e-12 * S.FgEM);
    // Acceleration is force over mass with no further scaling, checked bit for bit for one
    // component of each body.
    EXPECT_EQ(S.EarthAx, S.EarthFx / S.MassEarth);
    EXPECT_EQ(S.MoonAy, S.MoonFy / S.MassMoon);

    // The pass values must build before a step of the run loop's integration can be taken; the
    // opposition is then checked again on the stepped state.
    PassValues p;
    ASSERT_TRUE(MakePassValues(S, p));
    ASSERT_EQ(IntegrationStep(S, p), StepOutcome::Continue);
    EXPECT_EQ(S.EarthFx, -S.MoonFx);
    EXPECT_EQ(S.EarthFy, -S.MoonFy);
}

INSTANTIATE_TEST_SUITE_P(Positions, ActionReaction,
                         ::testing::Values(ReactionCase{"OnXAxis", 0, 0, 3.844e8, 0},
                                           ReactionCase{"SecondQuadrant", 0, 0, -1.0e8, 2.5e8},
                                           ReactionCase{"EarthOffOrigin", 5.5e6, -3.25e7, 1234.5, -9.87e7},
                                           ReactionCase{"Diagonal", -7e7, -7e7, 7e7, 7e7}),
                         [](const auto& info) { return std::string(info.param.name); });

// SatelliteAndSun enables every pair, so with G zero each pair force, component and acceleration
// the core computes is listed and must be exactly zero.
TEST_F(Forces, GravitationalConstantZeroGivesNoForceAnywhere) {
    SetUpScenario(Config::SatelliteAndSun);
    S.G = 0;
    ComputeForces();
    for (const char* name : {"FgEM", "FgES", "FgMS", "EarthFx", "EarthFy", "MoonFx", "MoonFy", "SatFx", "SatFy",
                             "EarthAx", "EarthAy", "MoonAx", "MoonAy", "SatAx", "SatAy"})
        EXPECT_EQ(S.*FieldNamed(name), 0.0) << name;
}

// The state from a Sun of mass zero and from a real solar mass must show no bit difference; an
// empty string from BitDifferences is the pass condition.
TEST_F(Forces, DisabledSunAddsNothingWhateverItsMass) {
    SetUpScenario(Config::Satellite);
    S.MassSun = 0;
    ComputeForces();
    const SimState withoutMass = S;
    S.MassSun = 1.989e30;
    ComputeForces();
    EXPECT_EQ(BitDifferences(S, withoutMass), "");
}

// While enabled, the satellite pulls in ComputeForces even before its launch time.
TEST_F(Forces, EnabledSatelliteTakesPartBeforeItsLaunch) {
    // SetUpScenario leaves the forces computed, as the reads right after it show; the Earth's
    // force alone with the Moon is kept to compare against.
    SetUpScenario(Config::EarthMoon);
    const double earthAloneFx = S.EarthFx;
    SetUpScenario(Config::SatelliteNotLaunched);
    EXPECT_NE(S.EarthFx, earthAloneFx);
    EXPECT_GT(S.FgES, 0);
    EXPECT_EQ(S.SatAx, S.SatFx / S.MassSat);
    EXPECT_EQ(S.SatAy, S.SatFy / S.MassSat);
}

// After disabling, the satellite moves to (1e8, -2e8): its distances are recomputed from that
// position while its six force and acceleration values keep the enabled bits.
TEST_F(Forces, DisabledSatelliteKeepsItsForcesButItsDistancesFollowIt) {
    SetUpScenario(Config::Satellite);
    const SimState enabled = S;
    S.SatelliteEnabled = false;
    S.SatX = 1.0e8, S.SatY = -2.0e8;
    ComputeForces();
    // Exact equality with sqrt(1e16 + 4e16), about 2.236e8, needs the Earth at the origin in this
    // scenario and the distance formed as the root of the summed squares.
    EXPECT_EQ(S.DistES, std::sqrt(1.0e8 * 1.0e8 + 2.0e8 * 2.0e8));
    EXPECT_NE(S.DistMS, enabled.DistMS);
    for (const char* name : {"FgES", "FgMS", "SatFx", "SatFy", "SatAx", "SatAy"})
        EXPECT_TRUE(SameBits(S.*FieldNamed(name), enabled.*FieldNamed(name))) << name;
}

// A failure stops ComputeForces silently: values stored before it are new, the rest keep their old value.
struct FailureCase {
    const char* name;
    // Written into SatelliteEnabled and SunEnabled before change runs, so they choose the store
    // order and which failures can happen.
    bool sat, sun;
    std::function<void()> change;
    const char* firstKept;  // first value in store order that keeps its old value; nullptr when nothing fails
};

// The store order with the satellite enabled; no Sun value is listed, since the Sun only adds to
// the bodies' forces and accelerations.
const std::vector<std::string> SatStoreOrder = {"DistEM", "DistES", "DistMS",  "FgEM",    "FgMS",   "FgES",
                                                "SatFx",  "SatFy",  "EarthFx", "EarthFy", "MoonFx", "MoonFy",
                                                "SatAx",  "SatAy",  "EarthAx", "EarthAy", "MoonAx", "MoonAy"};
// Without the satellite its six values are never stored, so they must keep their old value in
// every such row.
const std::vector<std::string> NoSatStoreOrder = {"DistEM", "DistES", "DistMS",  "FgEM",    "EarthFx", "EarthFy",
                                                  "MoonFx", "MoonFy", "EarthAx", "EarthAy", "MoonAx",  "MoonAy"};

class ForcesFailure : public CoreTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ForcesFailure, StoresStopAtTheFailingOperation) {
    const FailureCase& c = GetParam();
    SetUpScenario(Config::EarthMoon);
    S.SatelliteEnabled = c.sat;
    S.SunEnabled = c.sun;
    // Every listed value starts at this sentinel; the checks assume no value computed in these
    // rows comes out as exactly 777.
    const double old = 777.0;
    for (const std::string& name : SatStoreOrder) S.*FieldNamed(name) = old;
    c.change();
    ComputeForces();

    // The expected stores are the prefix of the matching order up to firstKept; with nullptr, the
    // whole order. For MoonOnEarth that is DistEM, DistES and DistMS, and everything from FgEM on
    // keeps 777.
    const std::vector<std::string>& order = c.sat ? SatStoreOrder : NoSatStoreOrder;
    bool stored = true;
    std::vector<std::string> written;
    for (const std::string& name : order) {
        if (c.firstKept && name == c.firstKept) stored = false;
        if (stored) written.push_back(name);
    }
    // The loop runs over the full satellite order even when the satellite is off, so values
    // outside the chosen order are checked to be untouched.
    for (const std::string& name : SatStoreOrder) {
        const bool expectNew = std::find(written.begin(), written.end(), name) != written.end();
        const double v = S.*FieldNamed(name);
        if (expectNew) {
            // A stored value must differ from the sentinel and be finite: a failure may not leave
            // a NaN or infinity behind.
            EXPECT_NE(v, old) << name << " should have been stored";
            EXPECT_TRUE(std::isfinite(v)) << name;
        } else {
            EXPECT_EQ(v, old) << name << " should keep its old value";
        }
    }
}

// Zero masses fail at the division into accelerations, after every force is stored. A Sun on a
// body fails once the first sum of components is formed, or before FgMS when the satellite is on.
// G = 1e300 fails before DistEM, so nothing is stored at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForcesFailure,
    ::testing::Values(
        FailureCase{"MoonOnEarth", false, false, [] { S.MoonX = S.EarthX, S.MoonY = S.EarthY; }, "FgEM"},
        FailureCase{"MoonOnEarthWithSatellite", true, false, [] { S.MoonX = S.EarthX, S.MoonY = S.EarthY; }, "FgEM"},
        FailureCase{"EarthMassZero", false, false, [] { S.MassEarth = 0; }, "EarthAx"},
        FailureCase{"EarthMassZeroWithSatellite", true, false, [] { S.MassEarth = 0; }, "EarthAx"},
        FailureCase{"MoonMassZero", false, false, [] { S.MassMoon = 0; }, "MoonAx"},
        FailureCase{"SatelliteMassZero", true, false, [] { S.MassSat = 0; }, "SatAx"},
        FailureCase{"SatelliteOnEarth", true, false, [] { S.SatX = S.EarthX, S.SatY = S.EarthY; }, "FgES"},
        FailureCase{"SatelliteOnMoon", true, false, [] { S.SatX = S.MoonX, S.SatY = S.MoonY; }, "FgMS"},
        FailureCase{"DisabledSatelliteOnEarth", false, false, [] { S.SatX = S.EarthX, S.SatY = S.EarthY; }, nullptr},
        FailureCase{"SunOnEarth", false, true, [] { S.SunX = S.EarthX, S.SunY = S.EarthY; }, "EarthFx"},
        FailureCase{"SunOnMoon", false, true, [] { S.SunX = S.MoonX, S.SunY = S.MoonY; }, "EarthFx"},
        FailureCase{"SunOnEarthWithSatellite", true, true, [] { S.SunX = S.EarthX, S.SunY = S.EarthY; }, "FgMS"},
        FailureCase{"SunOnSatellite", true, true, [] { S.SunX = S.SatX, S.SunY = S.SatY; }, "FgMS"},
        FailureCase{"DisabledSunOnEarth", false, false, [] { S.SunX = S.EarthX, S.SunY = S.EarthY; }, nullptr},
        FailureCase{"PairConstantOverflows", true, true, [] { S.G = 1e300; }, "DistEM"},
        FailureCase{"EarthMoonOffsetOverflows", false, false, [] { S.MoonX = 1e200; }, "DistEM"},
        // The Sun's offsets are worked out whatever the flags, so a disabled Sun can still overflow them.
        FailureCase{"DisabledSunOffsetOverflows", false, false, [] { S.SunX = 1e200; }, "FgEM"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvex::test
