// Collisions end a run with their message; the armed quadrant stop pauses at a strict change of sign.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeHost.h"
#include "core/Step.h"
#include "support/core/Scenarios.h"

namespace halvex::test {
namespace {

using test::PrintTo;  // table rows print as their name

const std::string Exploded = std::string("MsgBox:") + CalculationExplodedText;

struct EndCase {
    const char* name;
    Config config;
    std::function<void()> change;
    std::vector<std::string> log;  // what the host sees from the run
};

class RunEnd : public CoreTest, public ::testing::WithParamInterface<EndCase> {};

// The first test that holds wins; the motion of the colliding step stays, nothing is recorded.
TEST_P(RunEnd, FirstStepEndsTheRunWithItsMessage) {
    const EndCase& c = GetParam();
    SetUpScenario(c.config);
    c.change();
    S.StepsPerUpdate = 5;
    const SimState before = S;
    S.Running = true;
    fake.caption = "Pause";
    RunSimulation();
    EXPECT_EQ(fake.log, c.log);
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(fake.caption, "Run");
    EXPECT_EQ(S.HistIndex, 0);
    EXPECT_EQ(S.StepCount.value, 0);
    EXPECT_FALSE(SameBits(S.MoonY, before.MoonY)) << "the step's motion stays";
}

Log Collision(const char* text) { return {"Caption:Run", std::string("MsgBox:") + text}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEnd,
    ::testing::Values(EndCase{"MoonInsideEarth", Config::EarthMoon, [] { S.MoonX = 5e6; },
                              Collision("Moon crashes into Earth! Boom!")},
                      EndCase{"EarthAndMoonInsideSun", Config::Sun, [] { S.SunX = 0, S.SunY = 5e8, S.RadiusSun = 1e9; },
                              Collision("Earth crashes into Sun! Boom!")},
                      EndCase{"MoonInsideSun", Config::Sun, [] { S.SunX = 3.844e8, S.SunY = 5e7, S.RadiusSun = 1e8; },
                              Collision("Moon crashes into Sun! Boom!")},
                      EndCase{"MoonOnEarthWhileEarthInsideSun", Config::Sun,
                              [] { S.MoonX = 5e6, S.SunX = 0, S.SunY = 5e8, S.RadiusSun = 1e9; },
                              Collision("Moon crashes into Earth! Boom!")},
                      EndCase{"SatelliteInsideEarth", Config::Satellite, [] { S.SatX = 1e6, S.SatY = 0; },
                              Collision("Satellite crashes into Earth! Boom!")},
                      EndCase{"SatelliteInsideMoon", Config::Satellite, [] { S.SatX = 3.854e8, S.SatY = 0; },
                              Collision("Satellite crashes into Moon! Boom!")},
                      EndCase{"SatelliteInsideEarthWhileMoonInsideSun", Config::SatelliteAndSun,
                              [] { S.SatX = 1e6, S.SatY = 0, S.SunX = 3.844e8, S.SunY = 5e7, S.RadiusSun = 1e8; },
                              Collision("Moon crashes into Sun! Boom!")},
                      EndCase{"SatelliteInsideSun", Config::SatelliteAndSun,
                              [] { S.SunX = -4.2164e7, S.SunY = 3e8, S.RadiusSun = 2.995e8; },
                              Collision("Satellite crashes into Sun! Boom!")},
                      // Bodies that meet exactly with radii too small to catch it: the arithmetic fails instead.
                      EndCase{"MoonMeetsEarthExactlyWithoutRadii",
                              Config::EarthMoon,
                              [] {
                                  S.TimeStep = 1, S.RadiusEarth = 0, S.RadiusMoon = 0;
                                  S.EarthX = 0, S.EarthY = 0, S.EarthVx = 0, S.EarthVy = 0, S.EarthAx = 0,
                                  S.EarthAy = 0;
                                  S.MoonX = 0, S.MoonY = 10, S.MoonVx = 0, S.MoonVy = -10, S.MoonAx = 0, S.MoonAy = 0;
                              },
                              {Exploded, "Caption:Run"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, SatelliteInsideEarthIsNoCollisionBeforeItsLaunch) {
    SetUpScenario(Config::SatelliteNotLaunched);
    S.SatX = 1e6, S.SatY = 0;
    S.StepsPerUpdate = 5;
    S.Running = true;
    fake.caption = "Pause";
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"UpdateDisplays", "DoEvents", "Caption:Run", "Fill"}));
    EXPECT_EQ(S.StepCount.value, 5);
}

// d is the Earth's offset from the Moon after the step; zero is neither sign.
struct QuadrantCase {
    const char* name;
    double prevX, prevY, dX, dY;
    bool fires;
};

class QuadrantStop : public CoreTest, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(QuadrantStop, FiresOnlyOnAStrictChangeOfSign) {
    const QuadrantCase& c = GetParam();
    SetUpScenario(Config::EarthMoon);
    // Bodies at rest with no acceleration stay where they are during the step, so d is exact.
    S.EarthX = 0, S.EarthY = 0, S.EarthVx = 0, S.EarthVy = 0, S.EarthAx = 0, S.EarthAy = 0;
    S.MoonX = -c.dX, S.MoonY = -c.dY, S.MoonVx = 0, S.MoonVy = 0, S.MoonAx = 0, S.MoonAy = 0;
    S.QuadrantStopArmed = true;
    S.QuadrantPrev[0] = c.prevX, S.QuadrantPrev[1] = c.prevY;
    PassValues p;
    ASSERT_TRUE(MakePassValues(S, p));
    EXPECT_EQ(IntegrationStep(S, p), c.fires ? StepOutcome::QuadrantStop : StepOutcome::Continue);
    EXPECT_EQ(S.QuadrantStopArmed, !c.fires);
    EXPECT_EQ(S.QuadrantPrev[0], c.fires ? c.prevX : c.dX);
    EXPECT_EQ(S.QuadrantPrev[1], c.fires ? c.prevY : c.dY);
    EXPECT_EQ(S.StepCount.value, c.fires ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadrantStop,
                         ::testing::Values(QuadrantCase{"FirstArmedStepNeverFires", 0, 0, 2e8, -3e8, false},
                                           QuadrantCase{"SameQuadrant", 1e8, 3e8, 4e8, 5e8, false},
                                           QuadrantCase{"XNegativeToPositive", -1e8, 3e8, 2e8, 3e8, true},
                                           QuadrantCase{"XPositiveToNegative", 1e8, 3e8, -2e8, 3e8, true},
                                           QuadrantCase{"YNegativeToPositive", 1e8, -3e8, 1e8, 2e8, true},
                                           QuadrantCase{"YPositiveToNegative", 1e8, 3e8, 1e8, -2e8, true},
                                           QuadrantCase{"FromZeroIsNoSignChange", 0, 3e8, 2e8, 3e8, false},
                                           QuadrantCase{"ToZeroIsNoSignChange", -1e8, 3e8, 0, 3e8, false},
                                           QuadrantCase{"YToZeroIsNoSignChange", 1e8, -3e8, 1e8, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, UnarmedStepLeavesQuadrantPrevAlone) {
    SetUpScenario(Config::EarthMoon);
    S.QuadrantPrev[0] = -5, S.QuadrantPrev[1] = 7;
    PassValues p;
    ASSERT_TRUE(MakePassValues(S, p));
    ASSERT_EQ(IntegrationStep(S, p), StepOutcome::Continue);
    EXPECT_EQ(S.QuadrantPrev[0], -5);
    EXPECT_EQ(S.QuadrantPrev[1], 7);
}

// A real orbit: the stop fires at the first crossing; armed again much later, it compares its first step with
// the offset kept from the previous arming and fires at once.
TEST_F(CoreTest, QuadrantStopInTheRunLoopAndItsSecondArming) {
    SetUpScenario(Config::EarthMoon, 600);
    S.StepsPerUpdate = 100;
    fake.onDoEvents = nullptr;  // nobody pauses
    fake.caption = "Pause";
    QuadrantStop_Click();
    S.Running = true;
    RunSimulation();
    EXPECT_EQ(Log(fake.log.end() - 2, fake.log.end()), (Log{"Caption:Run", "UpdateDisplays"}));
    EXPECT_FALSE(S.QuadrantStopArmed);
    EXPECT_FALSE(S.Running);
    EXPECT_LT(S.QuadrantPrev[0], 0);   // before the crossing, the Moon was right of the Earth
    EXPECT_GT(S.EarthX - S.MoonX, 0);  // and now it is left of it
    const double keptX = S.QuadrantPrev[0], keptY = S.QuadrantPrev[1];

    // Unarmed, the Moon travels on to the other side of the Earth.
    const int pumpsBefore = fake.pumps;
    fake.onDoEvents = [pumpsBefore](int n) {
        if (n == pumpsBefore + 15) Start_Click();
    };
    fake.caption = "Pause";
    S.Running = true;
    RunSimulation();
    EXPECT_EQ(S.QuadrantPrev[0], keptX);
    EXPECT_EQ(S.QuadrantPrev[1], keptY);
    ASSERT_GT(S.EarthY - S.MoonY, 0);

    QuadrantStop_Click();
    fake.caption = "Pause";
    fake.log.clear();
    const double steps = S.StepCount.value;
    const int records = S.HistIndex;
    S.Running = true;
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"Caption:Run", "UpdateDisplays"}));
    EXPECT_EQ(S.StepCount.value, steps);
    EXPECT_EQ(S.HistIndex, records);
}

}  // namespace
}  // namespace halvex::test
