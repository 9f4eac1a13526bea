// The record layout: which column holds which value, and that the spare columns are left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Record.h"

namespace halvex {
namespace {

// One entry of the record layout: the record index and the SimState member kept there.
struct Column {
    int column;
    double SimState::*value;
};

// The layout as simulation files and exports have always had it.
const Column Layout[] = {
    {1, &SimState::EarthX},  {2, &SimState::EarthY},  {3, &SimState::EarthVx}, {4, &SimState::EarthVy},
    {5, &SimState::MoonX},   {6, &SimState::MoonY},   {7, &SimState::MoonVx},  {8, &SimState::MoonVy},
    {9, &SimState::SatX},    {10, &SimState::SatY},   {11, &SimState::SatVx},  {12, &SimState::SatVy},
    {13, &SimState::DistEM}, {14, &SimState::DistES}, {15, &SimState::DistMS}, {16, &SimState::FgEM},
    {17, &SimState::FgES},   {18, &SimState::FgMS},
};

TEST(Record, WritesEachValueIntoItsColumnAndKeepsTheSpareOnes) {
    SimState s;
    // Each value is 100 plus its column, so a value written to the wrong column shows up; MoonX in
    // column 5 must read 105.
    for (const Column& c : Layout) s.*c.value = 100.0 + c.column;
    HistoryRecord r{};
    // Columns 19 and 20 get sentinels that WriteRecord must leave as they are.
    r[19] = -19, r[20] = -20;
    WriteRecord(s, 42.5, r);
    // Column 0 holds the time passed to WriteRecord, not any SimState member.
    EXPECT_EQ(42.5, r[0]);
    for (const Column& c : Layout) EXPECT_EQ(100.0 + c.column, r[c.column]) << c.column;
    EXPECT_EQ(-19, r[19]);
    EXPECT_EQ(-20, r[20]);
}

TEST(Record, ReadsBackEveryValueAndNothingElse) {
    HistoryRecord r{};
    // Every column, spare ones included, holds 1000 plus its index, so a read from a wrong column
    // gives a wrong number.
    for (int c = 0; c < HistoryColumns; ++c) r[c] = 1000.0 + c;
    SimState s;
    // Members outside the layout get 7, 8 and 9 to show that ReadRecord leaves them alone.
    s.MassEarth = 7, s.EarthAx = 8, s.G = 9;
    ReadRecord(s, r);
    for (const Column& c : Layout) EXPECT_EQ(1000.0 + c.column, s.*c.value) << c.column;
    EXPECT_EQ(7, s.MassEarth);
    EXPECT_EQ(8, s.EarthAx);
    EXPECT_EQ(9, s.G);
    EXPECT_EQ(0, double(s.StepCount));  // the caller's: it needs the time step
}

TEST(Record, IsFiniteOnlyWhenEveryComputedColumnIs) {
    HistoryRecord r{};
    EXPECT_TRUE(IsFiniteRecord(r));
    r[19] = std::numeric_limits<double>::quiet_NaN();  // spare columns are no part of the state
    r[20] = INFINITY;
    EXPECT_TRUE(IsFiniteRecord(r));
    // Each computed column alone is poisoned, NaN at even indices and infinity at odd ones, and
    // each must make the record count as not finite.
    for (int c = 0; c < ComputedColumns; ++c) {
        HistoryRecord bad{};
        bad[c] = c % 2 ? INFINITY : std::numeric_limits<double>::quiet_NaN();
        EXPECT_FALSE(IsFiniteRecord(bad)) << c;
    }
}

// The record is shared by all cases; only its time column changes. A refused restore must leave
// StepCount at -1 and MoonX at -5.
TEST(Record, RestoringSetsTheStepCountFromTheTimeOrChangesNothing) {
    HistoryRecord r{};
    r[TimeColumn] = 3000;
    r[MoonXColumn] = 3.844e8;
    struct Case {
        const char* what;
        std::int16_t timeStep;
        double time;
        bool restored;
        double stepCount;
    };
    const Case cases[] = {
        {"ten-second steps", 10, 3000, true, 300},
        {"steps need not come out whole", 7, 3000, true, 3000.0 / 7},
        {"a time step below 1 s", 0, 3000, false, -1},
        {"a time that is not finite", 1, INFINITY, false, -1},
    };
    for (const Case& c : cases) {
        // A fresh SimState per case, so one case's restore cannot feed the next.
        SimState s;
        s.TimeStep = c.timeStep;
        s.StepCount = -1;
        s.MoonX = -5;
        r[TimeColumn] = c.time;
        EXPECT_EQ(c.restored, RestoreRecord(s, r)) << c.what;
        EXPECT_EQ(c.stepCount, double(s.StepCount)) << c.what;
        EXPECT_EQ(c.restored ? 3.844e8 : -5, s.MoonX) << c.what;
    }
}

}  // namespace
}  // namespace halvex
