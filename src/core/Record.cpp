/*
 * Checks that a record's computed columns are finite, and restores a record into the state only
 * after every check passes.
 */
#include "core/Record.h"

#include <cmath>

namespace halvex {

bool IsFiniteRecord(const HistoryRecord& r) {
    for (int c = 0; c < ComputedColumns; ++c)
        if (!std::isfinite(r[c])) return false;
    return true;
}

bool RestoreRecord(SimState& s, const HistoryRecord& r) {
    if (s.TimeStep.value < 1) return false;
    const double steps = r[TimeColumn] / s.TimeStep.value;
    if (!std::isfinite(steps) || !IsFiniteRecord(r)) return false;
    // This is set only after both checks pass, so a false return leaves the state unchanged.
    s.StepCount = steps;
    ReadRecord(s, r);
    return true;
}

}  // namespace halvex
