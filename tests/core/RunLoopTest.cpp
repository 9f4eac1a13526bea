// The run loop's passes: refresh, one event pump, one record, the playback fill, nesting, History's room, closing.
#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "support/core/Scenarios.h"

namespace halvex::test {
namespace {

using test::PrintTo;  // table rows print as their name

class RunLoop : public CoreTest {
protected:
    // A world that runs quietly: the run loop as Start_Click leaves it.
    void SetUp() override {
        CoreTest::SetUp();
        SetUpScenario(Config::Satellite, 1);
        S.PlaybackTrackLength = 4321.5f;
        fake.caption = "Pause";
        S.Running = true;
    }
};

struct PassCase {
    const char* name;
    std::int16_t timeStep, stepsPerUpdate;
    double elapsed;
};

class OnePass : public RunLoop, public ::testing::WithParamInterface<PassCase> {};

TEST_P(OnePass, AdvancesTheElapsedTimeAndWritesOneRecord) {
    const PassCase& c = GetParam();
    S.TimeStep = c.timeStep;
    S.StepsPerUpdate = c.stepsPerUpdate;
    S.History[1][19] = 5, S.History[1][20] = 6;  // left over from an earlier file
    RunSimulation();
    ASSERT_EQ(S.HistIndex, 1);
    const HistoryRecord& r = S.History[1];
    EXPECT_EQ(r[0], c.elapsed);
    const double values[] = {S.EarthX, S.EarthY, S.EarthVx, S.EarthVy, S.MoonX,  S.MoonY,  S.MoonVx, S.MoonVy, S.SatX,
                             S.SatY,   S.SatVx,  S.SatVy,   S.DistEM,  S.DistES, S.DistMS, S.FgEM,   S.FgES,   S.FgMS};
    for (int col = 1; col <= 18; ++col) EXPECT_TRUE(SameBits(r[col], values[col - 1])) << "column " << col;
    // A record of the run never carries another run's extra columns.
    EXPECT_EQ(r[19], 0);
    EXPECT_EQ(r[20], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnePass,
                         ::testing::Values(PassCase{"OneStepOfOneSecond", 1, 1, 1},
                                           PassCase{"ThreeStepsOfTenSeconds", 10, 3, 30}, PassCase{"NoSteps", 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pause inside the pump: the pass is still recorded and the fill shows the whole track.
TEST_F(RunLoop, PauseDuringThePumpRecordsThePassAndFillsTheTrack) {
    S.StepsPerUpdate = 10;
    S.HistIndex = 7;
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"UpdateDisplays", "DoEvents", "Caption:Run", "Fill"}));
    EXPECT_EQ(S.HistIndex, 8);
    EXPECT_EQ(S.History[8][0], 10);
    EXPECT_EQ(fake.fills, (std::vector<float>{4321.5f}));
    EXPECT_FALSE(S.Running);
}

// A negative count means nothing recorded: the pass becomes record 1.
TEST_F(RunLoop, NegativeCountRecordsThePassAsRecordOne) {
    S.StepsPerUpdate = 2;
    S.HistIndex = -3;
    RunSimulation();
    ASSERT_EQ(S.HistIndex, 1);
    EXPECT_EQ(S.History[1][0], 2);
    EXPECT_EQ(S.History[1][1], S.EarthX);
}

// While running, the fill shows how much of the 20000 records is used, in single precision.
TEST_F(RunLoop, FillFollowsTheRecordCountWhileRunning) {
    S.StepsPerUpdate = 2;
    S.HistIndex = 12344;
    fake.onDoEvents = [](int n) {
        if (n == 3) Start_Click();
    };
    RunSimulation();
    const float track = 4321.5f;
    EXPECT_EQ(fake.fills, (std::vector<float>{track * 12345.0f / 20000.0f, track * 12346.0f / 20000.0f, track}));
    EXPECT_EQ(S.HistIndex, 12347);
    EXPECT_EQ(S.History[12347][0], 6);
}

// A Run handled inside the pump starts a second loop there; the outer loop records its own pass afterwards and
// then ends at its test.
TEST_F(RunLoop, RunInsideThePumpNestsASecondLoop) {
    S.StepsPerUpdate = 4;
    RecordState(3, 100);  // the latest record: Run restores from it
    fake.onDoEvents = [](int n) {
        if (n == 1) {
            Start_Click();  // Pause
            Start_Click();  // Run again, before the outer pass is recorded
        } else {
            Start_Click();  // Pause the inner loop
        }
    };
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"UpdateDisplays", "DoEvents", "Caption:Run", "Caption:Pause", "UpdateDisplays",
                             "UpdateDisplays", "DoEvents", "Caption:Run", "Fill", "Fill"}));
    ASSERT_EQ(S.HistIndex, 5);
    // The inner run went on from record 3; the outer pass records the state the inner one left.
    EXPECT_EQ(S.History[4][0], 104);
    EXPECT_EQ(S.History[5][0], 104);
    EXPECT_EQ(fake.fills, (std::vector<float>{4321.5f, 4321.5f}));
    EXPECT_FALSE(S.Running);
}

// A full History drops records 1 to 2000 and goes on at 18001, keeping the rest in time order.
TEST_F(RunLoop, FullHistoryMakesRoomByDroppingTheOldest) {
    for (int i = 1; i <= HistoryRecords; ++i)
        for (int c = 0; c < HistoryColumns; ++c) S.History[i][c] = i * 100.0 + c;
    S.HistIndex = HistoryRecords;
    S.StepCount = 3e6;
    S.StepsPerUpdate = 1;
    RunSimulation();
    ASSERT_EQ(S.HistIndex, 18001);
    for (int i = 1; i <= 18000; ++i)
        for (int c = 0; c < HistoryColumns; ++c) ASSERT_EQ(S.History[i][c], (i + 2000) * 100.0 + c) << i << "," << c;
    EXPECT_EQ(S.History[18001][0], 3e6 + 1);
    EXPECT_EQ(S.History[18001][1], S.EarthX);
    EXPECT_LT(S.History[18000][0], S.History[18001][0]);
}

// A failure in the middle of a pass: the message, then the pause; no record for the unfinished pass.
TEST_F(RunLoop, FailureShowsItsMessageThenPausesWithoutARecord) {
    S.G = 1e300;  // the pass's pair constants overflow
    S.HistIndex = 2;
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{std::string("MsgBox:") + CalculationExplodedText, "Caption:Run"}));
    EXPECT_EQ(S.HistIndex, 2);
    EXPECT_FALSE(S.Running);
}

// Closing the window during a run: the loop ends after the pump and touches the window no more.
TEST_F(RunLoop, CloseDuringTheRunEndsTheLoopWithoutTouchingTheWindow) {
    S.StepsPerUpdate = 3;
    fake.onDoEvents = [](int) {
        S.ShuttingDown = true;
        S.Running = false;
    };
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"UpdateDisplays", "DoEvents"}));
    EXPECT_EQ(S.HistIndex, 0);

    // A Run clicked while the window closes starts nothing.
    fake.caption = "Run";
    fake.log.clear();
    Start_Click();
    EXPECT_EQ(fake.log, Log{});
    EXPECT_FALSE(S.Running);
}

TEST_F(RunLoop, ClosingWhileRunningIsStillSetEndsTheLoopToo) {
    fake.onDoEvents = [](int) { S.ShuttingDown = true; };
    RunSimulation();
    EXPECT_EQ(fake.log, (Log{"UpdateDisplays", "DoEvents"}));
}

TEST_F(RunLoop, NothingHappensUnlessRunningIsSet) {
    S.Running = false;
    RunSimulation();
    EXPECT_EQ(fake.log, Log{});
}

}  // namespace
}  // namespace halvex::test
