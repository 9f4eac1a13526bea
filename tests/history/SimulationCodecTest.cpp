// The simulation file format alone: what encodes, what reads back bit for bit, which bytes are refused, and
// the settings between the state and the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "SimulationBytes.h"
#include "core/Record.h"
#include "history/SimulationCodec.h"

namespace halvex::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Each column c holds seed * 100 + c, so every value differs across records and columns; for
// example, RecordOf(2) has 205 in column 5.
HistoryRecord RecordOf(double seed) {
    HistoryRecord r{};
    for (int c = 0; c < HistoryColumns; ++c) r[c] = seed * 100 + c;
    return r;
}

// A true flag is held as -1.0 and false as 0.0, which is why a good satellite setting in the file
// is tag 11 followed by the 16-bit payload -1.
TaggedValue Flag(bool on) { return {Kind::Boolean, on ? -1.0 : 0.0}; }
TaggedValue Int(int v) { return {Kind::Integer, double(v)}; }
TaggedValue Dbl(double v) { return {Kind::Double, v}; }
// A default TaggedValue stands for a setting with no value; in the file it is a lone tag 0 with no
// payload, as the "not set" cases build it.
const TaggedValue Unset{};

// ---- Encoding (the bytes of each kind of setting are in SimulationFilesTest, written from the state)

TEST(Encode, RefusesWhatCouldNotBeWrittenAsItIs) {
    // One record more than HistoryRecords is refused even though the settings are fine.
    const std::vector<HistoryRecord> tooMany(HistoryRecords + 1);
    EXPECT_FALSE(EncodeSimulation({Flag(true), Int(1), Int(1), Dbl(0)}, tooMany));
    // 40000 does not fit the 16-bit payload of an integer setting, whose largest value is 32767.
    EXPECT_FALSE(EncodeSimulation({Flag(true), Int(1), Int(1), Int(40000)}, {}));
    // An integer setting must hold a whole value, so 1.5 and NaN are refused here rather than
    // rounded.
    EXPECT_FALSE(EncodeSimulation({Flag(true), Int(1), Int(1), {Kind::Integer, 1.5}}, {}));
    EXPECT_FALSE(EncodeSimulation({Flag(true), Int(1), Int(1), {Kind::Integer, NaN}}, {}));
    EXPECT_TRUE(EncodeSimulation({Flag(true), Int(1), Int(1), Dbl(NaN)}, {}));  // refused by the reader
}

// ---- Decoding what was written, and what the reader leaves aside

TEST(Decode, ReadsBackEveryKindAndEveryBit) {
    std::vector<HistoryRecord> records = {RecordOf(1), RecordOf(2), RecordOf(3)};
    records[1][SpareColumn1] = NaN;  // columns 19 and 20 are carried as they stand
    records[1][SpareColumn2] = -Inf;
    // Negative zero and the smallest denormal check that values go through as exact bits and are
    // not normalised.
    records[2][TimeColumn] = -0.0;
    records[2][FgMSColumn] = std::numeric_limits<double>::denorm_min();
    // Between them, the four sets write each setting as a flag, an integer, a double and unset, so
    // every kind of payload is read back.
    for (const SimulationSettings& settings :
         {SimulationSettings{Flag(true), Int(3000), Int(1), Dbl(-0.0)},
          SimulationSettings{Unset, Int(1), Int(5000), Int(-7)}, SimulationSettings{Flag(false), Int(2), Int(3), Unset},
          SimulationSettings{Flag(false), Dbl(30000), Dbl(2), Dbl(1e300)}}) {
        const QByteArray bytes = *EncodeSimulation(settings, records);
        // Each record is 168 bytes, the 21 columns of 8 bytes that row writes, and it follows a
        // header whose length depends on the kinds of the settings.
        EXPECT_EQ(bytes.size(), HeaderBytes(settings) + 3 * 168);
        const std::optional<SimulationLayout> layout = CheckSimulation(bytes);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->count, 3);
        EXPECT_EQ(layout->recordsAt, HeaderBytes(settings));
        const std::optional<SimulationContent> read = DecodeSimulation(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->settings, settings);
        // Equality cannot tell -0.0 from 0.0, so the sign bit of the step count is compared on its
        // own.
        EXPECT_EQ(std::signbit(read->settings.StepCount.value), std::signbit(settings.StepCount.value));
        ASSERT_EQ(read->records.size(), records.size());
        // Comparing raw memory rather than values lets NaN and -Inf in the spare columns count as
        // equal to themselves.
        EXPECT_EQ(std::memcmp(read->records.data(), records.data(), records.size() * sizeof(HistoryRecord)), 0);
        // Re-encoding what was read must give the same bytes, so decoding loses nothing that
        // encoding uses.
        EXPECT_EQ(*EncodeSimulation(read->settings, read->records), bytes);
    }
}

TEST(Decode, IgnoresBytesAfterTheLastRecord) {
    const SimulationSettings settings{Flag(true), Int(3000), Int(1), Dbl(3000)};
    // The header says one record, and the decoder reads only that many, however much follows.
    const QByteArray bytes = *EncodeSimulation(settings, std::vector<HistoryRecord>{RecordOf(1)});
    // An older, longer file's tail, or anything else.
    const std::optional<SimulationContent> read =
        DecodeSimulation(bytes + Bytes{}.row(RecordOf(2)).row(RecordOf(3)).b + "junk");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0], RecordOf(1));
}

TEST(Decode, TheLargestFileIsReadWhole) {
    std::vector<HistoryRecord> records(HistoryRecords);
    for (int r = 0; r < HistoryRecords; ++r) records[r] = RecordOf(r);
    const QByteArray bytes = *EncodeSimulation({Flag(true), Int(3000), Int(1), Dbl(1)}, records);
    // Here the header is 2 + 4 + 4 + 4 + 10 = 24 bytes, while four double settings would take 2 +
    // 4 * 10 = 42, and that gap of 18 is the shortfall from MaxSimulationBytes.
    EXPECT_EQ(bytes.size(), MaxSimulationBytes - 18);  // only the step count takes 8 bytes here, not all four
    const std::optional<SimulationContent> read = DecodeSimulation(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records.back(), RecordOf(HistoryRecords - 1));
}

// ---- Refused bytes

// A good file's header, with one setting replaced.
QByteArray Header(int count, const QByteArray& sat, const QByteArray& steps, const QByteArray& timeStep,
                  const QByteArray& stepCount) {
    // The record count comes first as a 16-bit value, then the four settings in the order
    // satellite, steps per update, time step, step count, each as a tag and its payload.
    return Bytes{}.i16(count).b + sat + steps + timeStep + stepCount;
}
// Each of these good settings is tag 11 or tag 2 with a 2-byte payload, or tag 5 with an 8-byte
// double, so together with the count they give a 24-byte header.
const QByteArray SatOn = Bytes{}.i16(11).i16(-1).b;
const QByteArray Steps3000 = Bytes{}.i16(2).i16(3000).b;
const QByteArray Step1 = Bytes{}.i16(2).i16(1).b;
const QByteArray Count0 = Bytes{}.i16(5).f64(0).b;

// The records written need not match the count in the header, which lets cases build files a
// record short or long.
QByteArray WithRecords(QByteArray header, int n) {
    Bytes b{header};
    for (int r = 1; r <= n; ++r) b.row(RecordOf(r));
    return b.b;
}

// Records are numbered from 1, as in the seeds of WithRecords, and the value replaces 8 bytes at
// 24 + (record - 1) * 168 + column * 8; for example, record 2, column 0 starts at byte 192.
QByteArray WithValue(int record, int column, double v) {
    QByteArray bytes = WithRecords(Header(3, SatOn, Steps3000, Step1, Count0), 3);
    const QByteArray value = Bytes{}.f64(v).b;
    bytes.replace(24 + (record - 1) * 168 + column * 8, 8, value);
    return bytes;
}

struct RefusedCase {
    const char* what;
    QByteArray bytes;
};
// The description is printed in place of the raw bytes when a case fails.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Each case must yield no content at all, not a partial read.
TEST_P(RefusedTest, DecodesToNothing) { EXPECT_FALSE(DecodeSimulation(GetParam().bytes)); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, RefusedTest, ::testing::Values(
    RefusedCase{"empty", {}},
    RefusedCase{"one byte", QByteArray(1, '\0')},
    RefusedCase{"count -1", Header(-1, SatOn, Steps3000, Step1, Count0)},
    RefusedCase{"count 20001", WithRecords(Header(20001, SatOn, Steps3000, Step1, Count0), 2)},
    RefusedCase{"count 32767", Header(32767, SatOn, Steps3000, Step1, Count0)},
    RefusedCase{"cut in a tag", Header(0, SatOn, Steps3000, Step1, Count0).left(11)},
    RefusedCase{"cut in a payload", Header(0, SatOn, Steps3000, Step1, Count0).left(20)},
    RefusedCase{"cut in the last record", WithRecords(Header(2, SatOn, Steps3000, Step1, Count0), 2).chopped(1)},
    RefusedCase{"a record short", WithRecords(Header(3, SatOn, Steps3000, Step1, Count0), 2)},
    RefusedCase{"tag 3", Header(0, Bytes{}.i16(3).i16(0).b, Steps3000, Step1, Count0)},
    RefusedCase{"tag -1", Header(0, SatOn, Steps3000, Step1, Bytes{}.i16(-1).b)},
    RefusedCase{"tag 8 (a text)", Header(0, SatOn, Steps3000, Bytes{}.i16(8).i16(1).b, Count0)},
    RefusedCase{"flag 1", Header(0, Bytes{}.i16(11).i16(1).b, Steps3000, Step1, Count0)},
    RefusedCase{"satellite as a number", Header(0, Bytes{}.i16(2).i16(1).b, Steps3000, Step1, Count0)},
    RefusedCase{"time step 0", Header(0, SatOn, Steps3000, Bytes{}.i16(2).i16(0).b, Count0)},
    RefusedCase{"time step 6000", Header(0, SatOn, Steps3000, Bytes{}.i16(2).i16(6000).b, Count0)},
    RefusedCase{"time step -1", Header(0, SatOn, Steps3000, Bytes{}.i16(2).i16(-1).b, Count0)},
    RefusedCase{"time step 1.5", Header(0, SatOn, Steps3000, Bytes{}.i16(5).f64(1.5).b, Count0)},
    RefusedCase{"time step NaN", Header(0, SatOn, Steps3000, Bytes{}.i16(5).f64(NaN).b, Count0)},
    RefusedCase{"time step not set", Header(0, SatOn, Steps3000, Bytes{}.i16(0).b, Count0)},
    RefusedCase{"time step a flag", Header(0, SatOn, Steps3000, SatOn, Count0)},
    RefusedCase{"steps per update 30001", Header(0, SatOn, Bytes{}.i16(5).f64(30001).b, Step1, Count0)},
    RefusedCase{"steps per update 0", Header(0, SatOn, Bytes{}.i16(2).i16(0).b, Step1, Count0)},
    RefusedCase{"steps per update not set", Header(0, SatOn, Bytes{}.i16(0).b, Step1, Count0)},
    RefusedCase{"step count NaN", Header(0, SatOn, Steps3000, Step1, Bytes{}.i16(5).f64(NaN).b)},
    RefusedCase{"step count infinite", Header(0, SatOn, Steps3000, Step1, Bytes{}.i16(5).f64(Inf).b)},
    RefusedCase{"step count a flag", Header(0, SatOn, Steps3000, Step1, SatOn)},
    RefusedCase{"NaN in column 0", WithValue(2, TimeColumn, NaN)},
    RefusedCase{"infinity in column 18", WithValue(3, FgMSColumn, -Inf)},
    RefusedCase{"NaN in column 9", WithValue(1, SatXColumn, NaN)}));
// clang-format on

TEST(Decode, OnlyColumnsThatTheProgramComputesMustBeFinite) {
    // The spare columns are not checked for finiteness, unlike the time, FgMS and SatX columns
    // that the refused cases put NaN or infinity into.
    EXPECT_TRUE(DecodeSimulation(WithValue(2, SpareColumn1, NaN)));
    EXPECT_TRUE(DecodeSimulation(WithValue(3, SpareColumn2, Inf)));
}

// ---- Between the state and the settings

TEST(Settings, KeepTheStateKinds) {
    SimState s;
    // A fresh state has every setting empty, so each comes out unset.
    EXPECT_EQ(SettingsOf(s), (SimulationSettings{Unset, Unset, Unset, Unset}));
    s.SatelliteEnabled = true;
    s.StepsPerUpdate = 3000;
    s.TimeStep = 1;
    s.StepCount.setWholeZero();
    EXPECT_EQ(SettingsOf(s), (SimulationSettings{Flag(true), Int(3000), Int(1), Int(0)}));
    // Assigning a fraction turns the step count into a double, and the flag now reads as
    // Flag(false), that is 0.0.
    s.StepCount = 2.5;
    s.SatelliteEnabled = false;
    EXPECT_EQ(SettingsOf(s), (SimulationSettings{Flag(false), Int(3000), Int(1), Dbl(2.5)}));

    SimState t;
    t.SatelliteEnabled = true;
    // An unset value empties the satellite setting even though it was true before, so PutSettings
    // replaces each setting instead of keeping old values.
    PutSettings({Unset, Int(20), Dbl(7), Int(-3)}, t);
    EXPECT_EQ(t.SatelliteEnabled.kind(), Kind::Empty);
    // An empty flag converts to false.
    EXPECT_FALSE(bool(t.SatelliteEnabled));
    EXPECT_EQ(t.StepsPerUpdate.value, 20);
    EXPECT_EQ(t.TimeStep.value, 7);  // a whole double is held as the integer the bar gives
    EXPECT_EQ(t.TimeStep.kind(), Kind::Integer);
    EXPECT_EQ(t.StepCount.kind(), Kind::Integer);
    EXPECT_EQ(t.StepCount.value, -3);
    // This time the step count, set by the previous call, is emptied by the unset value, and the
    // round trip through SettingsOf then gives back exactly what was put.
    PutSettings({Flag(true), Int(20), Int(7), Unset}, t);
    EXPECT_TRUE(bool(t.SatelliteEnabled));
    EXPECT_EQ(t.StepCount.kind(), Kind::Empty);
    EXPECT_EQ(SettingsOf(t), (SimulationSettings{Flag(true), Int(20), Int(7), Unset}));
}

}  // namespace
}  // namespace halvex::test
