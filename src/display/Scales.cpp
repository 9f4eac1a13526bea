// Placeholder until this part of the program is built.
#include "display/Display.h"

namespace halvex {

void ScreenScaleScroll_Change() {}
void ScreenScaleScroll_Scroll() {}
void PlanetScaleScroll_Change() {}
void PlanetScaleScroll_Scroll() {}
void SatelliteScaleScroll_Change() {}
void SatelliteScaleScroll_Scroll() {}
void InitialScaleConditions_Click() {}
void LegendFrame_MouseDown(int, int, float, float) {}
void LegendFrame_MouseMove(int, int, float, float) {}
void LegendFrame_MouseUp(int, int, float, float) {}
void ArrangeLegendAndPanels() {}

}  // namespace halvex
