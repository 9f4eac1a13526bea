// The data export. Still to come; the entry point keeps its caller whole.
#include "history/History.h"

namespace halvex {

void ExportSimData_Click() {}

}  // namespace halvex
