// The Run/Pause button, the quadrant stop button and the Timing panel's handlers.
#include <cmath>
#include <string>

#include "core/Core.h"
#include "core/Host.h"

namespace halvex {

namespace {

// Puts back the state of the latest record; false when it cannot be done without a failure.
bool RestoreLatestRecord() {
    // The step count is the recorded time over the time step: a step below 1 s cannot give it.
    if (S.TimeStep.value < 1) return false;
    // Nothing recorded yet: the run goes on from the current values.
    if (S.HistIndex < 1) return true;
    // A count beyond the table names no record that could be put back.
    if (S.HistIndex > HistoryRecords) return false;
    const HistoryRecord& r = S.History[S.HistIndex];
    const double steps = r[0] / S.TimeStep.value;
    bool finite = std::isfinite(steps);
    for (int c = 1; c <= 18; ++c) finite = finite && std::isfinite(r[c]);
    if (!finite) return false;
    S.StepCount = steps;
    S.EarthX = r[1], S.EarthY = r[2], S.EarthVx = r[3], S.EarthVy = r[4];
    S.MoonX = r[5], S.MoonY = r[6], S.MoonVx = r[7], S.MoonVy = r[8];
    S.SatX = r[9], S.SatY = r[10], S.SatVx = r[11], S.SatVy = r[12];
    S.DistEM = r[13], S.DistES = r[14], S.DistMS = r[15];
    S.FgEM = r[16], S.FgES = r[17], S.FgMS = r[18];
    return true;
}

}  // namespace

void Start_Click() {
    S.EditingParam = -1;
    if (host().StartCaption() != "Run") {
        S.Running = false;
        host().SetStartCaption("Run");
        return;
    }
    if (S.ShuttingDown) return;  // no new run while the window closes
    host().SetStartCaption("Pause");
    S.PlaybackActive = false;
    if (!RestoreLatestRecord()) {
        host().MsgBox(CalculationExplodedText);
        host().SetStartCaption("Run");
        return;
    }
    ComputeForces();
    S.EditingParam = -1;
    host().UpdateDisplays();
    S.Running = true;
    RunSimulation();
}

void QuadrantStop_Click() { S.QuadrantStopArmed = true; }

void IntialCalcConditions_Click() {
    host().SetFineTimerValue(1);
    host().SetCoarseTimerValue(3000);
}

void FineTimerScroll_Change() {
    const int v = host().FineTimerValue();
    host().SetFineTimerCaption(std::to_string(v));
    S.TimeStep = static_cast<std::int16_t>(v);
}

void FineTimerScroll_Scroll() { FineTimerScroll_Change(); }

void CoarseTimerScroll_Change() {
    const int v = host().CoarseTimerValue();
    host().SetCoarseTimerCaption(std::to_string(v));
    S.StepsPerUpdate = static_cast<std::int16_t>(v);
}

void CoarseTimerScroll_Scroll() { CoarseTimerScroll_Change(); }

}  // namespace halvex
