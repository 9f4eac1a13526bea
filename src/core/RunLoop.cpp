// The run loop: passes of integration steps, one refresh, one event pump and one History record per pass.
#include <algorithm>
#include <cmath>

#include "core/Core.h"
#include "core/Host.h"
#include "core/Record.h"
#include "core/Step.h"

namespace halvex {

namespace {

// When History is full, the oldest 2000 records make room, so the newest stay in time order.
constexpr int KeptFrom = 2001;
constexpr int ResumeAt = HistoryRecords - KeptFrom + 2;  // 18001

void PauseAfterFailure() {
    CurrentHost().MsgBox(CalculationExplodedText);
    Start_Click();
}

// Ends the run after a step that did not simply continue.
void EndRun(StepOutcome o) {
    switch (o) {
        case StepOutcome::Failure: PauseAfterFailure(); break;
        case StepOutcome::QuadrantStop:
            Start_Click();
            CurrentHost().UpdateDisplays();
            break;
        default:  // a collision
            Start_Click();
            CurrentHost().MsgBox(CollisionText(o));
            break;
    }
}

// The elapsed time is computed before HistIndex moves, so a failure leaves History as it was.
bool RecordPass() {
    const double elapsed = S.TimeStep.value * S.StepCount.value;
    if (!std::isfinite(elapsed)) return false;
    // A count below 0 means nothing recorded, as Run takes it: the pass becomes record 1.
    int index = std::max(S.HistIndex + 1, 1);
    if (index > HistoryRecords) {
        auto& h = S.History;
        std::copy(h.begin() + KeptFrom, h.begin() + HistoryRecords + 1, h.begin() + 1);
        index = ResumeAt;
    }
    S.HistIndex = static_cast<std::int16_t>(index);
    HistoryRecord& r = S.History[index];
    // The spare columns are never computed; a fresh record must not inherit them from a loaded file's record.
    r = HistoryRecord{};
    WriteRecord(S, elapsed, r);
    return true;
}

void SetPlaybackFill() {
    const float track = S.PlaybackTrackLength;
    // A pause during the pump shows the whole track; otherwise the fill shows how much of History is used.
    CurrentHost().SetPlaybackFillWidth(
        S.Running ? track * static_cast<float>(S.HistIndex) / static_cast<float>(HistoryRecords) : track);
}

}  // namespace

void RunSimulation() {
    while (S.Running && !S.ShuttingDown) {
        PassValues p;
        if (!MakePassValues(S, p)) {
            PauseAfterFailure();
            return;
        }
        for (int i = 0; i < p.n; ++i) {
            const StepOutcome o = IntegrationStep(S, p);
            if (o != StepOutcome::Continue) [[unlikely]] {
                EndRun(o);
                return;
            }
        }
        CurrentHost().UpdateDisplays();
        CurrentHost().DoEvents();
        // The window is closing: nothing may touch it any more.
        if (S.ShuttingDown) return;
        if (!RecordPass()) {
            PauseAfterFailure();
            return;
        }
        SetPlaybackFill();
    }
}

}  // namespace halvex
