// The simulation file as bytes: the record count, four tagged run settings and the records, little-endian.
// No widgets and no files here, so that tests and the fuzzer reach the format alone.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/State.h"

namespace halvex {

// One run setting as a file holds it: the kind that its tag names and the value. Integers and flags are held
// as their 16-bit value (a flag is -1 for true, 0 for false); a value not yet set is 0.
struct TaggedValue {
    Kind kind = Kind::Empty;
    double value = 0;
    bool operator==(const TaggedValue&) const = default;
};

// The run settings that a file carries, in the file's order.
struct SimulationSettings {
    TaggedValue SatelliteEnabled, StepsPerUpdate, TimeStep, StepCount;
    bool operator==(const SimulationSettings&) const = default;
};

// A file's whole content: the settings and History rows 1 to n.
struct SimulationContent {
    SimulationSettings settings;
    std::vector<HistoryRecord> records;
};

constexpr int SimulationRecordBytes = HistoryColumns * 8;  // 168
constexpr int MaxSimulationHeaderBytes = 2 + 4 * (2 + 8);  // the count and four tagged doubles
// The longest content a file can have; anything after it is no part of it.
constexpr qsizetype MaxSimulationBytes =
    MaxSimulationHeaderBytes + static_cast<qsizetype>(SimulationRecordBytes) * HistoryRecords;

// The file's type tag of each kind: 0 not yet set, 2 16-bit integer, 5 double, 11 flag.
std::int16_t TagOf(Kind kind);

// The bytes of a file: the count, the four settings each with the tag of its kind, then the records.
// Nothing when the content cannot be written as a file that loads back: more than 20000 records, or an
// integer or flag value that is not a 16-bit whole number.
std::optional<QByteArray> EncodeSimulation(const SimulationSettings& settings, std::span<const HistoryRecord> records);

// Where the parts of a checked file lie: its settings, its record count and the offset of its first record.
struct SimulationLayout {
    SimulationSettings settings;
    int count = 0;
    qsizetype recordsAt = 0;
};

// Checks a file's bytes whole, copying nothing: nothing unless the count lies in 0..20000, every tag is known,
// the bytes hold the header and every record, the satellite flag is a flag or not yet set, StepsPerUpdate and
// TimeStep are whole numbers in 1..30000 and 1..5000, StepCount is a finite number or not yet set, and
// columns 0-18 of every record are finite. Bytes after the last record are ignored.
std::optional<SimulationLayout> CheckSimulation(QByteArrayView bytes);

// Copies the records of bytes that CheckSimulation accepted with `layout` to out[0] .. out[count - 1].
void CopyRecords(QByteArrayView bytes, const SimulationLayout& layout, HistoryRecord* out);

// The content of a file: CheckSimulation, then the records copied out.
std::optional<SimulationContent> DecodeSimulation(QByteArrayView bytes);

// The length of the header that holds these settings: the records start there.
qsizetype HeaderBytes(const SimulationSettings& settings);

// The four settings as the state holds them now, each with its kind.
SimulationSettings SettingsOf(const SimState& s);

// Puts a decoded file's settings into the state with their kinds. A timing value that a file holds as a
// whole double becomes the 16-bit integer that the state holds.
void PutSettings(const SimulationSettings& settings, SimState& s);

}  // namespace halvex
