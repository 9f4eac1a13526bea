// The cost of exporting a full history, beside the bare cost of turning the same numbers into text.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <charconv>
#include <memory>
#include <vector>

#include "core/Record.h"
#include "history/Export.h"
#include "history/History.h"
#include "support/core/PlainStep.h"
#include "support/core/Scenarios.h"
#include "window/Wiring.h"
#include "window/form/Form.h"

namespace halvex {
namespace {

// A full history of a real orbit with the satellite: numbers with all their digits, as a run leaves them.
void RecordFullRun() {
    test::SetUpScenario(test::Config::Satellite);
    const test::PlainConstants k = test::PlainPass(S);
    for (int r = 1; r <= HistoryRecords; ++r) {
        for (int i = 0; i < 10; ++i) test::PlainStep(S, k);
        test::RecordState(r, S.StepCount.value * S.TimeStep.value);
    }
}

const QDateTime Moment(QDate(2026, 3, 5), QTime(14, 7, 9));

void BM_Export(benchmark::State& state) {
    ResetState();
    auto form = BuildProgram();
    QTemporaryDir folder;
    S.DiscPath = folder.path().toStdString() + "/";
    RecordFullRun();
    SetExportClock([] { return Moment; });
    const QString written = folder.path() + "/03-05-26 14-07-09.txt";
    for (auto _ : state) {
        ExportSimData_Click();
        state.PauseTiming();
        const qint64 size = QFileInfo(written).size();
        if (!QFile::remove(written)) state.SkipWithError("the export wrote no file");
        state.SetBytesProcessed(state.bytes_processed() + size);
        state.ResumeTiming();
    }
    SetExportClock(nullptr);
    state.SetItemsProcessed(state.iterations() * HistoryRecords * ComputedColumns);
    state.SetLabel("items/s = numbers per second");
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// The floor: the same 380000 numbers as shortest round-trip text into memory, a tab after each, with nothing
// else done.
void BM_ExportBareToChars(benchmark::State& state) {
    ResetState();
    RecordFullRun();
    std::vector<char> text(std::size_t(HistoryRecords) * ComputedColumns * 32);
    for (auto _ : state) {
        char* p = text.data();
        char* const end = text.data() + text.size();
        for (int r = 1; r <= HistoryRecords; ++r) {
            const HistoryRecord& record = S.History[std::size_t(r)];
            for (int c = 0; c < ComputedColumns; ++c) {
                p = std::to_chars(p, end, record[c]).ptr;
                *p++ = '\t';
            }
            *p++ = '\r';
            *p++ = '\n';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * HistoryRecords * ComputedColumns);
    state.SetLabel("items/s = numbers per second");
}
BENCHMARK(BM_ExportBareToChars)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvex
