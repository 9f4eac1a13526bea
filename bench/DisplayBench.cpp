// The cost of the one refresh and of a display-bound pass of the run loop, with every panel open.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "StartedProgram.h"
#include "core/Core.h"
#include "core/Host.h"
#include "display/Display.h"
#include "support/core/ForwardingHost.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace halvex {
namespace {

void BM_UpdateDisplays(benchmark::State& state) {
    auto form = StartedProgram();
    S.Running = true;  // trails are left only during a run
    const Orbit orbit;
    double angle = 0;
    for (auto _ : state) {
        // Move the bodies as a pass would, so that read-outs, pictures, vectors and dots all change.
        angle += 0.002;
        orbit.PlaceAt(angle);
        S.DistEM = orbit.moonR;
        S.StepCount = S.StepCount + 1;
        UpdateDisplays();
        // What the refresh asked to repaint is painted by the pump, measured in BM_PassDisplayBound.
        state.PauseTiming();
        tk::DoEvents();
        state.ResumeTiming();
    }
    S.Running = false;
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items/s = refreshes per second");
}
BENCHMARK(BM_UpdateDisplays)->Unit(benchmark::kMicrosecond);

// The window's host, but Pause is clicked after a set number of passes.
class PausingHost : public test::ForwardingHost {
public:
    int passes = 0, pauseAfter = 0;
    void DoEvents() override {
        ForwardingHost::DoEvents();
        if (++passes == pauseAfter) Start_Click();
    }
};

void BM_PassDisplayBound(benchmark::State& state) {
    auto form = StartedProgram();
    PausingHost pausing;
    form->CoarseTimerScroll->setValue(1);  // one integration step per pass: the display sets the pace
    constexpr int PassesPerRun = 100;
    std::int64_t total = 0;
    for (auto _ : state) {
        pausing.passes = 0;
        pausing.pauseAfter = PassesPerRun;
        Start_Click();  // returns when the run is paused (or ended by a collision)
        if (pausing.passes == 0) {
            state.SkipWithError("the run ended before its first pass");
            break;
        }
        total += pausing.passes;
    }
    state.SetItemsProcessed(total);
    state.SetLabel("items/s = passes per second");
}
BENCHMARK(BM_PassDisplayBound)->Unit(benchmark::kMillisecond);

// The run loop's own pass, timed from one event pump to the next: the benchmark counts a pass each time the
// loop pumps, and clicks Pause once it has enough.
class CountingHost : public PausingHost {
public:
    benchmark::State* state = nullptr;
    bool timed = false;  // the benchmark has its passes
    void DoEvents() override {
        ForwardingHost::DoEvents();
        ++passes;
        if (!timed && !state->KeepRunning()) {
            timed = true;
            Start_Click();
        }
    }
};

// One whole pass at the default settings (3000 steps of 1 s per update) with every panel open, vectors and
// trails on: the integration, the refresh and the pump's repaint.
void BM_PassDefault(benchmark::State& state) {
    auto form = StartedProgram();
    CountingHost counting;
    counting.state = &state;
    Start_Click();  // returns when the benchmark has timed its passes
    if (!counting.timed) {
        state.SkipWithError("the run ended before the benchmark had its passes");
        while (state.KeepRunning()) {
        }
    }
    state.SetLabel("one pass of 3000 steps, pump included");
}
BENCHMARK(BM_PassDefault)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvex
