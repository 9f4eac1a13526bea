// The simulation file decoder on any bytes. Nothing may crash; a file it accepts has a count in 0..20000,
// timing values on their bars, a finite step count and finite computed columns, and encodes back to exactly
// the bytes it was read from, up to its last record; one byte less of it is refused.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/Record.h"
#include "history/SimulationCodec.h"

namespace {

void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "simulation_decode: %s\n", property);
    std::abort();
}

bool OnBar(const halvex::TaggedValue& t, int max) {
    return (t.kind == halvex::Kind::Integer || t.kind == halvex::Kind::Double) && t.value >= 1 && t.value <= max &&
           t.value == std::trunc(t.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<SimulationContent> content = DecodeSimulation(bytes);
    if (!content) return 0;

    const SimulationSettings& s = content->settings;
    const std::size_t n = content->records.size();
    Check(n <= static_cast<std::size_t>(HistoryRecords), "a count beyond 20000");
    Check(size >= 2 && static_cast<std::size_t>(data[0] | (data[1] << 8)) == n, "the count is not the file's");
    Check(s.SatelliteEnabled.kind == Kind::Empty || s.SatelliteEnabled.kind == Kind::Boolean, "a flag not a flag");
    Check(OnBar(s.StepsPerUpdate, 30000), "StepsPerUpdate off its bar");
    Check(OnBar(s.TimeStep, 5000), "TimeStep off its bar");
    Check(s.StepCount.kind != Kind::Boolean && std::isfinite(s.StepCount.value), "StepCount not a finite count");
    for (const HistoryRecord& r : content->records) Check(IsFiniteRecord(r), "a computed column not finite");

    const std::optional<QByteArray> again = EncodeSimulation(s, content->records);
    Check(again.has_value(), "an accepted file cannot be written back");
    const qsizetype used = HeaderBytes(s) + static_cast<qsizetype>(n) * SimulationRecordBytes;
    Check(again->size() == used && static_cast<std::size_t>(used) <= size, "the content's length");
    Check(std::memcmp(again->constData(), data, static_cast<std::size_t>(used)) == 0, "written back differently");
    Check(!DecodeSimulation(bytes.first(used - 1)), "a file cut before its last byte accepted");
    return 0;
}
