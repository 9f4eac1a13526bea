// The layout of one History record, and the two ways between the shared state and a record.
#pragma once

#include "core/State.h"

namespace halvex {

// Column numbers of a record. Columns 19 and 20 are carried in simulation files but never computed.
// clang-format off
enum RecordColumn : int {
    TimeColumn = 0,
    EarthXColumn, EarthYColumn, EarthVxColumn, EarthVyColumn,
    MoonXColumn, MoonYColumn, MoonVxColumn, MoonVyColumn,
    SatXColumn, SatYColumn, SatVxColumn, SatVyColumn,
    DistEMColumn, DistESColumn, DistMSColumn,
    FgEMColumn, FgESColumn, FgMSColumn,
    SpareColumn1, SpareColumn2,
};
// clang-format on

// The columns that the program computes: the time and the 18 state values.
constexpr int ComputedColumns = FgMSColumn + 1;
static_assert(SpareColumn2 + 1 == HistoryColumns);

// The state value behind each computed column after the time, in column order.
// clang-format off
inline constexpr double SimState::*RecordedValues[ComputedColumns - 1] = {
    &SimState::EarthX, &SimState::EarthY, &SimState::EarthVx, &SimState::EarthVy,
    &SimState::MoonX,  &SimState::MoonY,  &SimState::MoonVx,  &SimState::MoonVy,
    &SimState::SatX,   &SimState::SatY,   &SimState::SatVx,   &SimState::SatVy,
    &SimState::DistEM, &SimState::DistES, &SimState::DistMS,
    &SimState::FgEM,   &SimState::FgES,   &SimState::FgMS,
};
// clang-format on

// Writes the time and the state's values into the computed columns; the spare columns keep what they hold.
inline void WriteRecord(const SimState& s, double time, HistoryRecord& r) {
    r[TimeColumn] = time;
    for (int c = 1; c < ComputedColumns; ++c) r[c] = s.*RecordedValues[c - 1];
}

// Puts the record's positions, velocities, distances and forces back into the state. The step count is the
// caller's: it is the record's time over the time step, which only the caller can check.
inline void ReadRecord(SimState& s, const HistoryRecord& r) {
    for (int c = 1; c < ComputedColumns; ++c) s.*RecordedValues[c - 1] = r[c];
}

// Whether every computed column holds a finite value.
bool IsFiniteRecord(const HistoryRecord& r);

// Makes the record the current state: the step count becomes its time over the time step, and its values go
// back into the state. False, changing nothing, when that cannot give a finite state (a time step below 1 s,
// a value that is not finite).
bool RestoreRecord(SimState& s, const HistoryRecord& r);

}  // namespace halvex
