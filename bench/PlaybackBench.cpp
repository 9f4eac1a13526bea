// The speed of playback: one record shown and one pass of the event pump per record, with every panel open.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "StartedProgram.h"
#include "core/Record.h"
#include "history/History.h"
#include "window/form/Form.h"
#include "window/toolkit/Pump.h"

namespace halvex {
namespace {

constexpr int Records = 500;

// The started program with a recorded orbit of Records records.
std::unique_ptr<Form> ProgramWithARecordedOrbit() {
    auto form = StartedProgram();
    // The Moon once around the Earth, the satellite seven times: every read-out, picture, vector and dot
    // changes from record to record.
    const Orbit orbit;
    for (int p = 1; p <= Records; ++p) {
        orbit.PlaceAt(2 * std::numbers::pi * p / Records);
        S.History[p] = HistoryRecord{};
        WriteRecord(S, p * 3000.0, S.History[p]);
    }
    S.HistIndex = Records;
    tk::DoEvents();
    return form;
}

// Play from the first record to the last: every record after it is shown and pumped once, as the loop does.
void BM_PlaybackRecord(benchmark::State& state) {
    auto form = ProgramWithARecordedOrbit();
    std::int64_t shown = 0;
    for (auto _ : state) {
        S.PlaybackPos = 1;
        PlaybackButton_MouseDown(2, 1, 0, 0, 0);
        PlaybackButton_MouseUp(2, 1, 0, 0, 0);
        if (S.PlaybackPos != Records) {
            state.SkipWithError("the loop ended before the last record");
            break;
        }
        shown += Records - 1;
    }
    state.SetItemsProcessed(shown);
    state.SetLabel("items/s = records per second");
}
// Wall time: the pump waits for the painting that Qt spreads over its own threads.
BENCHMARK(BM_PlaybackRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvex
