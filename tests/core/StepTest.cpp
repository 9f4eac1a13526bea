// The integration step: bit-for-bit agreement with the plain formulas, the launch gate, and partial stores on failure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "core/Step.h"
#include "support/core/PlainStep.h"
#include "support/core/Scenarios.h"

namespace halvex::test {
namespace {

using test::PrintTo;  // table rows print as their name

// Each configuration in the table below runs both cross-check tests, so every scenario is checked
// by the single step and by a whole run-loop pass.
class CrossCheck : public CoreTest, public ::testing::WithParamInterface<Config> {};

// Both the fast step and the operation-by-operation step give the plain formulas' bits over many steps.
TEST_P(CrossCheck, StepsAgreeWithPlainFormulasBitForBit) {
    using StepFn = StepOutcome (*)(SimState&, const PassValues&);
    // Both step functions share one signature, so a table of named pointers lets a single loop
    // hold each to the same plain reference, and the name tags every failure.
    const std::pair<const char*, StepFn> steps[] = {{"fast", IntegrationStep}, {"checked", IntegrationStepChecked}};
    for (const auto& [name, step] : steps) {
        // The scenario is set up again for each step function, so the second one starts from the
        // same state and not from where the first left it after 120 steps.
        SetUpScenario(GetParam(), 60);
        SimState plain = S;
        PassValues p;
        // The per-pass values are built once and reused for all 120 steps, just as the plain
        // copy's constants k come from one PlainPass call.
        ASSERT_TRUE(MakePassValues(S, p));
        const PlainConstants k = PlainPass(plain);
        for (int i = 0; i < 120; ++i) {
            // Every step must report Continue. BitDifferences then returns an empty string only
            // when every field matches the plain copy bit for bit.
            ASSERT_EQ(step(S, p), StepOutcome::Continue) << name << " step " << i;
            PlainStep(plain, k);
            ASSERT_EQ(BitDifferences(S, plain), "") << name << " step " << i;
        }
    }
}

// A pass of the run loop drives the same step with the same per-pass values.
TEST_P(CrossCheck, RunLoopPassAgreesWithPlainFormulas) {
    SetUpScenario(GetParam(), 60);
    S.StepsPerUpdate = 100;
    // The plain copy is taken before Running and the caption are set. After that it is advanced by
    // exactly StepsPerUpdate plain steps, so the test expects the run to stop after one pass.
    SimState plain = S;
    const PlainConstants k = PlainPass(plain);
    for (int i = 0; i < 100; ++i) PlainStep(plain, k);
    // Without Running set, RunSimulation does nothing at all. With it and a "Pause" caption, the
    // loop runs as the Start button leaves it.
    S.Running = true;
    fake.caption = "Pause";
    RunSimulation();
    EXPECT_EQ(BitDifferences(S, plain), "");
}

INSTANTIATE_TEST_SUITE_P(Configs, CrossCheck,
                         ::testing::Values(Config::EarthMoon, Config::Satellite, Config::Sun,
                                           Config::SatelliteNotLaunched, Config::SatelliteAndSun),
                         [](const auto& info) { return std::string(ConfigName(info.param)); });

// The satellite moves and pulls from the step whose start time StepCount * TimeStep reaches SatLaunchTime.
struct LaunchCase {
    const char* name;
    bool enabled;
    double launchTime;
    double stepCount;  // TimeStep is 10 s
    // Whether the satellite's fields are expected to change in this one step.
    bool takesPart;
};

class LaunchGate : public CoreTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchGate, SatelliteTakesPartOnceLaunched) {
    const LaunchCase& c = GetParam();
    // Only the gate fields change between cases, and the same starting state serves every row.
    SetUpScenario(Config::Satellite, 10);
    S.SatelliteEnabled = c.enabled;
    S.SatLaunchTime = c.launchTime;
    S.StepCount = c.stepCount;
    // The snapshot shows which satellite fields stayed bit-identical. The plain copy applies the
    // gate itself, so it agrees with the step whichever way the gate goes.
    const SimState before = S;
    SimState plain = S;
    PassValues p;
    ASSERT_TRUE(MakePassValues(S, p));
    ASSERT_EQ(IntegrationStep(S, p), StepOutcome::Continue);
    PlainStep(plain, PlainPass(plain));
    EXPECT_EQ(BitDifferences(S, plain), "");

    // FieldNamed turns a name into a pointer to a SimState member. Every satellite position,
    // velocity, distance, pair force, force and acceleration must keep its bits exactly when the
    // satellite does not take part.
    for (const char* name :
         {"SatX", "SatY", "SatVx", "SatVy", "DistES", "DistMS", "FgES", "FgMS", "SatFx", "SatFy", "SatAx", "SatAy"})
        EXPECT_EQ(SameBits(S.*FieldNamed(name), before.*FieldNamed(name)), !c.takesPart) << name;
    // Without the satellite the Earth and the Moon pull each other alone.
    EXPECT_EQ(S.EarthFx == -S.MoonFx, !c.takesPart);
}

// With 10 s steps, a count of 3 starts at 30 s and reaches a launch time of 30, while a count of 2
// starts at 20 s and does not. A restored count of 2.4 gives 24 s, short of 25, and 2.5 gives
// exactly 25. A count of 1e9 gives 1e10 s, never 1E+50. Disabled keeps the satellite out even
// though its gate is open.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchGate,
                         ::testing::Values(LaunchCase{"BeforeLaunch", true, 30, 2, false},
                                           LaunchCase{"AtLaunchTime", true, 30, 3, true},
                                           LaunchCase{"RestoredCountJustShort", true, 25, 2.4, false},
                                           LaunchCase{"RestoredCountReachesIt", true, 25, 2.5, true},
                                           LaunchCase{"AtStart", true, 0, 0, true},
                                           LaunchCase{"ManualNeverLaunched", true, 1E+50, 1e9, false},
                                           LaunchCase{"Disabled", false, 0, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a failure the values stored before the failing operation are new and every later one is old.
struct StepFailureCase {
    const char* name;
    Config config;
    // Applied to S after the scenario is set up, to make the step fail.
    std::function<void()> change;
    // The first name in StepStoreOrder that must still hold its old value.
    const char* firstKept;
};

// The order in which the step stores fields. The test treats every name before firstKept as stored
// and every name from it on as untouched, so this list must follow the step's stores exactly.
const std::vector<std::string> StepStoreOrder = {
    "EarthX",  "EarthY",  "MoonX",  "MoonY",  "EarthVx", "EarthVy", "MoonVx",  "MoonVy",  "SatX",   "SatY",
    "SatVx",   "SatVy",   "DistEM", "DistMS", "DistES",  "FgEM",    "FgMS",    "FgES",    "SatFx",  "SatFy",
    "EarthFx", "EarthFy", "MoonFx", "MoonFy", "SatAx",   "SatAy",   "EarthAx", "EarthAy", "MoonAx", "MoonAy"};

// The Earth still at the origin and the Moon sliding onto it in one 1 s step.
void MoonSlidesOntoEarth() {
    S.TimeStep = 1;
    S.RadiusEarth = 0, S.RadiusMoon = 0;
    S.EarthX = 0, S.EarthY = 0, S.EarthVx = 0, S.EarthVy = 0, S.EarthAx = 0, S.EarthAy = 0;
    // With no acceleration and a velocity of -10, the Moon goes from x = 10 to x = 0 in the 1 s
    // step, exactly where the Earth stays.
    S.MoonX = 10, S.MoonY = 0, S.MoonVx = -10, S.MoonVy = 0, S.MoonAx = 0, S.MoonAy = 0;
}

class StepFailure : public CoreTest, public ::testing::WithParamInterface<StepFailureCase> {};

TEST_P(StepFailure, KeepsExactlyTheValuesStoredBeforeTheFailure) {
    const StepFailureCase& c = GetParam();
    SetUpScenario(c.config);
    c.change();
    const SimState before = S;
    SimState plain = S;  // what each value would have become
    PlainStep(plain, PlainPass(plain));
    PassValues p;
    ASSERT_TRUE(MakePassValues(S, p));
    EXPECT_EQ(IntegrationStep(S, p), StepOutcome::Failure);

    // The flag flips at firstKept and never flips back.
    bool stored = true;
    for (const std::string& name : StepStoreOrder) {
        if (name == c.firstKept) stored = false;
        const double v = S.*FieldNamed(name);
        // A value the step leaves unchanged counts as both new and old, so only the side the flag
        // calls for is checked.
        const bool isNew = SameBits(v, plain.*FieldNamed(name)), isOld = SameBits(v, before.*FieldNamed(name));
        if (stored)
            EXPECT_TRUE(isNew) << name << " should hold its new value";
        else
            EXPECT_TRUE(isOld) << name << " should keep its old value";
    }
    // A failed step does not advance the step count.
    EXPECT_EQ(S.StepCount.value, before.StepCount.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepFailure,
    ::testing::Values(
        StepFailureCase{"MotionOverflows", Config::EarthMoon, [] { S.EarthVx = 1e308; }, "EarthX"},
        // Both bodies land on x = 2^1022 exactly, but only the Earth's new velocity overflows.
        StepFailureCase{"VelocityAloneOverflows", Config::EarthMoon,
                        [] {
                            S.TimeStep = 1;
                            // Values of 2^1023 leave no room in a double for another value of the
                            // same size. firstKept EarthVx means the four positions are stored
                            // before the failure.
                            S.EarthX = -std::ldexp(1.0, 1023), S.EarthVx = S.EarthAx = std::ldexp(1.0, 1023);
                            S.MoonX = 0, S.MoonVx = std::ldexp(1.0, 1021), S.MoonAx = std::ldexp(1.0, 1022);
                        },
                        "EarthVx"},
        StepFailureCase{"MoonMeetsEarthExactly", Config::EarthMoon, MoonSlidesOntoEarth, "FgEM"},
        StepFailureCase{"MoonMassZero", Config::EarthMoon, [] { S.MassMoon = 0; }, "MoonAx"},
        StepFailureCase{"SatelliteMassZero", Config::Satellite, [] { S.MassSat = 0; }, "SatAx"},
        StepFailureCase{"SatelliteMeetsEarthExactly", Config::Satellite,
                        [] {
                            MoonSlidesOntoEarth();
                            // The Moon is moved far away and stopped. Only the satellite, going
                            // from x = 5 at -5 m/s, reaches the Earth, so the failure shows at
                            // FgES.
                            S.MoonX = 3.844e8, S.MoonVx = 0;
                            S.SatX = 5, S.SatY = 0, S.SatVx = -5, S.SatVy = 0, S.SatAx = 0, S.SatAy = 0;
                        },
                        "FgES"},
        StepFailureCase{"SunOnTheMoonsPath", Config::Sun,
                        [] {
                            S.RadiusSun = 0;
                            S.MoonVx = 0, S.MoonVy = 0, S.MoonAx = 0, S.MoonAy = 0;
                            // The Sun, with zero radius, sits on the still Moon's point. Every
                            // distance and pair force before EarthFx is stored.
                            S.SunX = S.MoonX, S.SunY = S.MoonY;
                        },
                        "EarthFx"},
        // The satellite comes back to x = 0 while its velocity overflows.
        StepFailureCase{"SatelliteVelocityAloneOverflows", Config::Satellite,
                        [] {
                            S.TimeStep = 1;
                            // Here the whole satellite row before SatVx, and every Earth and Moon
                            // position and velocity, must already hold new values.
                            S.SatX = -3 * std::ldexp(1.0, 1022), S.SatVx = S.SatAx = std::ldexp(1.0, 1023);
                            S.SatY = 2e7;
                        },
                        "SatVx"},
        StepFailureCase{"ElapsedTimeOverflows", Config::EarthMoon, [] { S.StepCount = 1e308; }, "EarthX"},
        StepFailureCase{"RadiiSumOverflows", Config::EarthMoon, [] { S.RadiusEarth = S.RadiusMoon = 1e308; }, "FgEM"},
        StepFailureCase{"MoonFarBeyondRange", Config::EarthMoon, [] { S.MoonX = 1e200; }, "DistEM"},
        StepFailureCase{"SunFarBeyondRange", Config::Sun, [] { S.SunX = 1e200; }, "FgEM"},
        StepFailureCase{"SatelliteFarBeyondRange", Config::Satellite, [] { S.SatX = 1e200; }, "DistMS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvex::test
