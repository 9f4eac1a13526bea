#include "core/Record.h"

#include <cmath>

namespace halvex {

bool IsFiniteRecord(const HistoryRecord& r) {
    for (int c = 0; c < ComputedColumns; ++c)
        if (!std::isfinite(r[c])) return false;
    return true;
}

}  // namespace halvex
