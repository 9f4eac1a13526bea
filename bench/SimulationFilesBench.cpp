// Saving and loading a full recording as a simulation file, beside a plain write and read of the same number
// of bytes in the same folder: the disk's own speed is the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "core/State.h"
#include "history/SimulationFiles.h"

namespace halvex {
namespace {

// A full History of distinct finite values, the satellite on, the step count a double: a file of the
// largest size after a long run.
void RecordFullHistory() {
    ResetState();
    S.SatelliteEnabled = true;
    S.StepsPerUpdate = 3000;
    S.TimeStep = 1;
    S.StepCount = 6.0E+7;
    for (int r = 1; r <= HistoryRecords; ++r)
        for (int c = 0; c < HistoryColumns; ++c) S.History[r][c] = r * 1.0E+6 + c * 0.125;
    S.HistIndex = HistoryRecords;
}

qint64 FullFileBytes() { return 24 + qint64(168) * HistoryRecords; }

void BM_SimulationSave(benchmark::State& state) {
    RecordFullHistory();
    QTemporaryDir folder;
    const QString path = folder.filePath("Run.hvs");
    for (auto _ : state) WriteSimulationFile(path);
    if (QFile(path).size() != FullFileBytes()) state.SkipWithError("the save wrote another size");
    state.SetBytesProcessed(state.iterations() * FullFileBytes());
}
BENCHMARK(BM_SimulationSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading and checking the file and putting it into History; the refresh that shows record 1 is not counted.
void BM_SimulationLoad(benchmark::State& state) {
    RecordFullHistory();
    QTemporaryDir folder;
    const QString path = folder.filePath("Run.hvs");
    WriteSimulationFile(path);
    for (auto _ : state) {
        const std::optional<CheckedFile> checked = ReadSimulationFile(path);
        if (!checked) {
            state.SkipWithError("the file did not load");
            break;
        }
        PutSimulation(*checked);
    }
    state.SetBytesProcessed(state.iterations() * FullFileBytes());
}
BENCHMARK(BM_SimulationLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The floor: the same number of bytes, written and read with nothing else done

QByteArray SameBytes() { return QByteArray(FullFileBytes(), '\x5A'); }

void PlainWrite(benchmark::State& state, bool sync) {
    QTemporaryDir folder;
    const QByteArray bytes = SameBytes();
    const std::string path = folder.filePath("plain.bin").toStdString();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f && std::fwrite(bytes.constData(), 1, bytes.size(), f) == std::size_t(bytes.size()) &&
                        std::fflush(f) == 0 && (!sync || ::fdatasync(fileno(f)) == 0);
        if (f) std::fclose(f);
        if (!ok) state.SkipWithError("plain write failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Written and closed; the data may still sit in the page cache.
void BM_SimulationPlainWrite(benchmark::State& state) { PlainWrite(state, false); }
BENCHMARK(BM_SimulationPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// Written and synced to the disk, as every save of the program is before it replaces the old file.
void BM_SimulationPlainWriteSynced(benchmark::State& state) { PlainWrite(state, true); }
BENCHMARK(BM_SimulationPlainWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimulationPlainRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QByteArray bytes = SameBytes();
    const std::string path = folder.filePath("plain.bin").toStdString();
    {
        QFile out(QString::fromStdString(path));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) state.SkipWithError("no file");
    }
    QByteArray buffer(bytes.size(), '\0');
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        const bool ok = f && std::fread(buffer.data(), 1, buffer.size(), f) == std::size_t(buffer.size());
        if (f) std::fclose(f);
        if (!ok) state.SkipWithError("plain read failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SimulationPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvex
