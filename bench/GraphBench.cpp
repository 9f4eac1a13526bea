// The cost of one plot of the orbit analysis graph over a full recording, drawing included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Record.h"
#include "core/State.h"
#include "history/History.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace halvex {
namespace {

// 20000 records of a Moon on a slightly eccentric orbit, 3000 s apart: about 25 turns.
void RecordOrbits() {
    constexpr double Pi = 3.14159265358979323846;
    constexpr double Period = 2360591.5, Semi = 3.844E+08, Eccentricity = 0.055;
    for (int r = 1; r <= HistoryRecords; ++r) {
        const double t = (r - 1) * 3000.0, angle = 2 * Pi * t / Period;
        const double d = Semi * (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(angle));
        HistoryRecord& rec = S.History[static_cast<std::size_t>(r)];
        rec[TimeColumn] = t;
        rec[MoonXColumn] = d * std::cos(angle);
        rec[MoonYColumn] = d * std::sin(angle);
        rec[MoonVxColumn] = -1022 * std::sin(angle);
        rec[MoonVyColumn] = 1022 * (Eccentricity + std::cos(angle));
        rec[EarthXColumn] = -0.0123 * rec[MoonXColumn];
        rec[EarthYColumn] = -0.0123 * rec[MoonYColumn];
        rec[DistEMColumn] = d;
        rec[FgEMColumn] = 1.98E+20 * (Semi / d) * (Semi / d);
    }
    S.HistIndex = HistoryRecords;
}

struct Choice {
    const char* label;
    int selection, x, y;
};
// Earth/Moon distance and potential energy against time, and the Moon's path (longer lines).
const Choice Choices[] = {
    {"Earth/Moon distance against time", 3, 6, 10},
    {"Earth/Moon PE against time", 3, 6, 18},
    {"Moon Y against X", 1, 8, 12},
};

void BM_PlotAnalysis(benchmark::State& state) {
    ResetState();
    auto form = BuildProgram();
    Form& f = *form;
    S.MassEarth = 5.972E+24;
    S.MassMoon = 7.342E+22;
    S.RadiusEarth = 6.371E+06;
    S.RadiusMoon = 1.737E+06;
    S.G = 6.674E-11;
    RecordOrbits();
    f.Halvex->Show();
    f.OrbitAnalysisFrame->setVisible(true);
    const Choice& c = Choices[state.range(0)];
    for (int option : {c.selection, c.x, c.y}) f.DataOption[option]->setValue(true);
    tk::DoEvents();
    if (f.Label8->Caption() != QStringLiteral("20000")) state.SkipWithError("the graph was not plotted");
    for (auto _ : state) {
        PlotAnalysis();
        // What the plot asked to repaint is painted by the pump, outside the plot.
        state.PauseTiming();
        tk::DoEvents();
        state.ResumeTiming();
    }
    state.SetLabel(c.label);
    state.SetItemsProcessed(state.iterations() * HistoryRecords);
    form.reset();
    ResetState();
}
BENCHMARK(BM_PlotAnalysis)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvex
