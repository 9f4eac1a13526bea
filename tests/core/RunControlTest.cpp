// Run/Pause: restoring the latest record, refusing a run, pausing; the quadrant button and the timing handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "FakeHost.h"
#include "support/core/Scenarios.h"

namespace halvex::test {
namespace {

using test::PrintTo;  // table rows print as their name

// Run tests start from the satellite scenario with ten steps per pass. EditingParam 4 and
// PlaybackActive true are set so the tests can see Run clear them; FakeHost's default onDoEvents
// clicks Pause at the first pump, so a run makes one pass.
class StartClick : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetUpScenario(Config::Satellite, 1);
        S.StepsPerUpdate = 10;
        S.EditingParam = 4;
        S.PlaybackActive = true;
    }
};

struct RestoreCase {
    const char* name;
    double recordedTime;
    std::int16_t timeStep;  // at the time of Run
    double stepCount;
};

class Restore : public StartClick, public ::testing::WithParamInterface<RestoreCase> {};

// The step count comes back as the recorded time over the current time step, so the elapsed time is continuous.
TEST_P(Restore, StepCountIsRecordedTimeOverTimeStep) {
    const RestoreCase& c = GetParam();
    // Record 1 holds the recorded time; the single pass of ten steps then writes record 2.
    RecordState(1, c.recordedTime);
    S.TimeStep = c.timeStep;
    double restored = -1;
    // The count is captured at the first UpdateDisplays, which comes before any step is taken.
    fake.onUpdateDisplays = [&] {
        if (restored < 0) restored = S.StepCount.value;
    };
    Start_Click();
    EXPECT_EQ(restored, c.stepCount);
    // The count is held as a double because the quotient need not be whole.
    EXPECT_EQ(S.StepCount.kind(), Kind::Double);
    // For TimeStepOneToTenAt3000s the count is 300, and after ten steps of 10 s record 2 holds the
    // time 3100.
    EXPECT_EQ(S.History[2][0], c.recordedTime + 10.0 * c.timeStep);
}

INSTANTIATE_TEST_SUITE_P(Cases, Restore,
                         ::testing::Values(RestoreCase{"TimeStepUnchanged", 3000, 1, 3000},
                                           RestoreCase{"TimeStepOneToTenAt3000s", 3000, 10, 300},
                                           RestoreCase{"CountNeedNotBeWhole", 1000, 3, 1000.0 / 3},
                                           RestoreCase{"AtTheStart", 0, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions and velocities come back from the record; masses typed while paused stay and enter the forces.
TEST_F(StartClick, RunRestoresTheLatestRecordThenComputesForcesAndRefreshes) {
    RecordState(1, 0);
    const SimState recorded = S;
    // These edits to recorded values must be overwritten by the restore; FgEM must be recomputed.
    S.EarthX = 1e7, S.MoonVy = 5, S.SatY = 3e7, S.FgEM = 1;  // dragged, pointed, ...
    S.MassMoon = 1e23;                                       // typed
    bool checked = false;
    fake.onUpdateDisplays = [&] {
        if (checked) return;
        checked = true;
        for (const char* name : {"EarthX", "EarthY", "EarthVx", "EarthVy", "MoonX", "MoonY", "MoonVx", "MoonVy", "SatX",
                                 "SatY", "SatVx", "SatVy", "DistEM", "DistES", "DistMS", "FgES"})
            EXPECT_TRUE(SameBits(S.*FieldNamed(name), recorded.*FieldNamed(name))) << name;
        EXPECT_EQ(S.MassMoon, 1e23);
        const double dx = S.MoonX - S.EarthX, dy = S.MoonY - S.EarthY;
        // Bit-exact, so the order of the operations in the force formula matters: (G Me) Mm over
        // the summed squares.
        EXPECT_EQ(S.FgEM, (S.G * S.MassEarth) * S.MassMoon / (dx * dx + dy * dy));
        // By the first display refresh Run has cleared editing and playback and set the caption to
        // Pause, but Running is still false.
        EXPECT_EQ(S.EditingParam, -1);
        EXPECT_FALSE(S.PlaybackActive);
        EXPECT_FALSE(S.Running);
        EXPECT_EQ(fake.caption, "Pause");
    };
    Start_Click();
    EXPECT_TRUE(checked);
    // After the run, the pause from the default onDoEvents sets the caption back to Run, then a
    // Fill follows.
    EXPECT_EQ(fake.log, (Log{"Caption:Pause", "UpdateDisplays", "UpdateDisplays", "DoEvents", "Caption:Run", "Fill"}));
    // Record 2 is the one the single pass wrote after restoring record 1.
    EXPECT_EQ(S.HistIndex, 2);
}

// With nothing recorded the run starts from the current values and its first pass writes record 1.
TEST_F(StartClick, RunWithNothingRecordedStartsFromTheCurrentValues) {
    // Only EarthX is changed; the record holds the values after ten steps, so the Earth may drift
    // by up to a metre.
    S.EarthX = 2.5e6;
    Start_Click();
    ASSERT_EQ(S.HistIndex, 1);
    // Ten steps of the scenario's 1 s time step give the time 10 in column 0.
    EXPECT_EQ(S.History[1][0], 10);
    EXPECT_NEAR(S.History[1][1], 2.5e6, 1.0);
}

struct RefusedCase {
    const char* name;
    std::int16_t timeStep;
    // Column 7 of the layout is MoonVx; an infinity there makes the latest record not finite.
    int poisonedColumn;          // 0 for none
    std::int16_t histIndex = 1;  // the latest record as Run finds it
};

class Refused : public StartClick, public ::testing::WithParamInterface<RefusedCase> {};

// Each row makes Run refuse: the message comes between the two caption changes, EarthX keeps 123
// because nothing is restored, and HistIndex is unchanged.
TEST_P(Refused, RunShowsTheFailureAndStartsNothing) {
    const RefusedCase& c = GetParam();
    RecordState(1, 50);
    if (c.poisonedColumn) S.History[1][c.poisonedColumn] = std::numeric_limits<double>::infinity();
    S.TimeStep = c.timeStep;
    S.HistIndex = c.histIndex;
    S.EarthX = 123;
    Start_Click();
    EXPECT_EQ(fake.log, (Log{"Caption:Pause", std::string("MsgBox:") + CalculationExplodedText, "Caption:Run"}));
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(S.EarthX, 123);
    EXPECT_EQ(S.HistIndex, c.histIndex);
}

// The rows cover a time step of zero or below, an infinity in a computed column and a record count
// one past the table's size.
INSTANTIATE_TEST_SUITE_P(Cases, Refused,
                         ::testing::Values(RefusedCase{"TimeStepZero", 0, 0}, RefusedCase{"TimeStepNegative", -3, 0},
                                           RefusedCase{"RecordHoldsAnInfinity", 1, 7},
                                           RefusedCase{"CountBeyondTheTable", 1, 0, HistoryRecords + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
    const char* name;
    const char* caption;
    bool starts;
};

class Caption : public StartClick, public ::testing::WithParamInterface<CaptionCase> {};

// Only the exact caption "Run" starts; any other caption pauses.
TEST_P(Caption, DecidesBetweenRunAndPause) {
    // Running is set true so that both paths are seen to clear it; the Pause path logs only the
    // caption change, the Run path writes record 1.
    fake.caption = GetParam().caption;
    S.Running = true;
    Start_Click();
    EXPECT_EQ(S.EditingParam, -1);
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(fake.caption, "Run");
    if (GetParam().starts)
        EXPECT_EQ(S.HistIndex, 1);
    else
        EXPECT_EQ(fake.log, Log{"Caption:Run"});
}

INSTANTIATE_TEST_SUITE_P(Cases, Caption,
                         ::testing::Values(CaptionCase{"Run", "Run", true}, CaptionCase{"Pause", "Pause", false},
                                           CaptionCase{"LowerCase", "run", false},
                                           CaptionCase{"TrailingSpace", "Run ", false},
                                           CaptionCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Arming only sets the flag and makes no call to the host.
TEST_F(CoreTest, QuadrantButtonOnlyArmsTheStop) {
    QuadrantStop_Click();
    EXPECT_TRUE(S.QuadrantStopArmed);
    EXPECT_EQ(fake.log, Log{});
}

struct TimerCase {
    const char* name;
    void (*handler)();
    bool fine;
    int value;
};

class TimerHandler : public CoreTest, public ::testing::WithParamInterface<TimerCase> {};

// Each handler shows the bar's value and takes it as its timing value, whether changed or dragged.
TEST_P(TimerHandler, ShowsAndTakesTheBarValue) {
    const TimerCase& c = GetParam();
    (c.fine ? fake.fine : fake.coarse) = c.value;
    c.handler();
    const Int16Var& var = c.fine ? S.TimeStep : S.StepsPerUpdate;
    EXPECT_EQ(c.fine ? fake.fineCaption : fake.coarseCaption, std::to_string(c.value));
    EXPECT_EQ(var.value, c.value);
    // The timing value must be held as an integer, not as a double.
    EXPECT_EQ(var.kind(), Kind::Integer);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerHandler,
                         ::testing::Values(TimerCase{"FineChange", FineTimerScroll_Change, true, 250},
                                           TimerCase{"FineScroll", FineTimerScroll_Scroll, true, 5000},
                                           TimerCase{"CoarseChange", CoarseTimerScroll_Change, false, 30000},
                                           TimerCase{"CoarseScroll", CoarseTimerScroll_Scroll, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both bars start away from 1 and 3000. The fake setters run the Change handler only on a real
// change, so the first click logs both captions and the second click logs nothing.
TEST_F(CoreTest, DefaultTimingButtonSetsTheBarsToOneAnd3000) {
    fake.fine = 50, fake.coarse = 700;
    IntialCalcConditions_Click();
    EXPECT_EQ(fake.log, (Log{"FineCaption:1", "CoarseCaption:3000"}));
    EXPECT_EQ(S.TimeStep.value, 1);
    EXPECT_EQ(S.StepsPerUpdate.value, 3000);

    fake.log.clear();
    IntialCalcConditions_Click();  // already there: no Change handler runs
    EXPECT_EQ(fake.log, Log{});
}

}  // namespace
}  // namespace halvex::test
