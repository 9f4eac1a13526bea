// Speed of the integration step (with its checks, against the plain formulas) and of a whole pass of the run loop.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/Core.h"
#include "core/Host.h"
#include "core/Step.h"
#include "support/core/PlainStep.h"
#include "support/core/Scenarios.h"

namespace halvex {
namespace {

using test::Config;

// The bodies drift over many steps; starting over now and then keeps every configuration in its regime.
constexpr std::uint32_t RestartEvery = 1u << 16;

void BM_IntegrationStep(benchmark::State& state, Config c) {
    test::SetUpScenario(c, 1);
    PassValues p;
    MakePassValues(S, p);
    std::uint32_t n = 0;
    for (auto _ : state) {
        StepOutcome o = IntegrationStep(S, p);
        benchmark::DoNotOptimize(o);
        if (++n == RestartEvery) {
            n = 0;
            test::SetUpScenario(c, 1);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlainStep(benchmark::State& state, Config c) {
    test::SetUpScenario(c, 1);
    const test::PlainConstants k = test::PlainPass(S);
    std::uint32_t n = 0;
    for (auto _ : state) {
        test::PlainStep(S, k);
        benchmark::ClobberMemory();
        if (++n == RestartEvery) {
            n = 0;
            test::SetUpScenario(c, 1);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

#define HALVEX_STEP_BENCH(config)                                  \
    BENCHMARK_CAPTURE(BM_IntegrationStep, config, Config::config); \
    BENCHMARK_CAPTURE(BM_PlainStep, config, Config::config)

HALVEX_STEP_BENCH(EarthMoon);
HALVEX_STEP_BENCH(Satellite);
HALVEX_STEP_BENCH(Sun);
HALVEX_STEP_BENCH(SatelliteNotLaunched);

// A window that draws nothing and pauses in its event pump, so every RunSimulation is one pass.
class PausingHost : public Host {
public:
    void UpdateDisplays() override {}
    void DoEvents() override { S.Running = false; }
    void MsgBox(const std::string&) override {}
    std::string StartCaption() const override { return "Pause"; }
    void SetStartCaption(const std::string&) override {}
    void SetPlaybackFillWidth(float) override {}
    int FineTimerValue() const override { return 1; }
    void SetFineTimerValue(int) override {}
    void SetFineTimerCaption(const std::string&) override {}
    int CoarseTimerValue() const override { return 3000; }
    void SetCoarseTimerValue(int) override {}
    void SetCoarseTimerCaption(const std::string&) override {}
};

void BM_FullPass3000(benchmark::State& state) {
    PausingHost host;
    SetHost(&host);
    test::SetUpScenario(Config::Satellite, 1);
    int passes = 0;
    for (auto _ : state) {
        S.Running = true;
        RunSimulation();
        if (++passes == 20) {
            passes = 0;
            test::SetUpScenario(Config::Satellite, 1);
        }
    }
    state.SetItemsProcessed(state.iterations() * 3000);
    SetHost(nullptr);
}
BENCHMARK(BM_FullPass3000);

}  // namespace
}  // namespace halvex
