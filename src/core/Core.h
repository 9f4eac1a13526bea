// The simulation core's procedures: forces, the run loop, Run/Pause and the timing handlers.
#pragma once

#include "core/State.h"

namespace halvex {

// Shown when the arithmetic of a run fails; the run then pauses.
inline constexpr const char* CalculationExplodedText = "Sorry, calculation exploded...";

void ComputeForces();
void RunSimulation();

void Start_Click();
void QuadrantStop_Click();
void IntialCalcConditions_Click();
void FineTimerScroll_Change();
void FineTimerScroll_Scroll();
void CoarseTimerScroll_Change();
void CoarseTimerScroll_Scroll();

}  // namespace halvex
