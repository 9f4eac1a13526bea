// The Run/Pause button, the quadrant stop button and the Timing panel's handlers.
#include <cmath>
#include <string>

#include "core/Core.h"
#include "core/Host.h"
#include "core/Record.h"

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
    return RestoreRecord(S, S.History[S.HistIndex]);
}

}  // namespace

void Start_Click() {
    S.EditingParam = -1;
    if (CurrentHost().StartCaption() != "Run") {
        S.Running = false;
        CurrentHost().SetStartCaption("Run");
        return;
    }
    if (S.ShuttingDown) return;  // no new run while the window closes
    CurrentHost().SetStartCaption("Pause");
    S.PlaybackActive = false;
    if (!RestoreLatestRecord()) {
        CurrentHost().MsgBox(CalculationExplodedText);
        CurrentHost().SetStartCaption("Run");
        return;
    }
    ComputeForces();
    S.EditingParam = -1;
    CurrentHost().UpdateDisplays();
    S.Running = true;
    RunSimulation();
}

void QuadrantStop_Click() { S.QuadrantStopArmed = true; }

void IntialCalcConditions_Click() {
    CurrentHost().SetFineTimerValue(1);
    CurrentHost().SetCoarseTimerValue(3000);
}

void FineTimerScroll_Change() {
    const int v = CurrentHost().FineTimerValue();
    CurrentHost().SetFineTimerCaption(std::to_string(v));
    S.TimeStep = static_cast<std::int16_t>(v);
}

void FineTimerScroll_Scroll() { FineTimerScroll_Change(); }

void CoarseTimerScroll_Change() {
    const int v = CurrentHost().CoarseTimerValue();
    CurrentHost().SetCoarseTimerCaption(std::to_string(v));
    S.StepsPerUpdate = static_cast<std::int16_t>(v);
}

void CoarseTimerScroll_Scroll() { CoarseTimerScroll_Change(); }

}  // namespace halvex
