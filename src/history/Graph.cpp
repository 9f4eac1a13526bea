// The orbit analysis graph. Still to come; the entry points keep their callers whole.
#include "history/History.h"

namespace halvex {

void DataOption_Click(int) {}
void PlotAnalysis() {}
void OrbitAnalysisTimer_Timer() {}
void FreezeScaleCk_Click() {}

}  // namespace halvex
