// Simulation files: saving, listing, loading and deleting recorded runs. Still to come; the entry points keep
// their callers whole.
#include "history/History.h"

namespace halvex {

void LoadSimulationCombo() {}
void SimulationCombo_Click() {}
void SaveCurrentSimulation_Click() {}
void DeleteSimulation_Click() {}

}  // namespace halvex
