// Placeholder until this part of the program is built.
#include "scenario/Scenario.h"

namespace halvex {

void SaveStartConditions_Click() {}
void GoToStartConditions_Click() {}
void DefaultOrbit_Click() {}
void GoToPresetConditions_Click() {}

}  // namespace halvex
