// The data export's clock, which tests replace to get a known file name.
#pragma once

#include <QDateTime>
#include <functional>

namespace halvex {

// The moment that names the next export; an empty function restores the system's local time.
void SetExportClock(std::function<QDateTime()> clock);

}  // namespace halvex
