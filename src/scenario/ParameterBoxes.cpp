// Placeholder until this part of the program is built.
#include "scenario/Scenario.h"

namespace halvex {

void SimPar_KeyUp(int, int, int) {}
void EnableSunCheck_Click() {}
void EnableSatelliteCheck_Click() {}
void SatImage_Click() {}
void SatOptions_Click(int) {}
void LaunchSatButton_Click() {}

}  // namespace halvex
