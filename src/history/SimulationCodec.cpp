// The simulation file as bytes: encoding from and decoding into the run settings and the records.
#include "history/SimulationCodec.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/Record.h"

namespace halvex {

namespace {

// These are the only tags ReadTagged accepts, and TagOf maps each decoded kind back to the same
// tag, so a file read and written again keeps its tags.
constexpr std::int16_t EmptyTag = 0, IntegerTag = 2, DoubleTag = 5, BooleanTag = 11;
// These are the upper ends of the two timing bars' ranges; IsBarPosition supplies 1 as the lower
// end.
constexpr int MaxStepsPerUpdate = 30000, MaxTimeStep = 5000;

// Gives the bytes that follow the tag, matching what PutTagged writes. Integer and Boolean both
// fall to the default of 2, and an Empty setting costs only its 2-byte tag.
int PayloadBytes(Kind kind) {
    switch (kind) {
        case Kind::Empty: return 0;
        case Kind::Double: return 8;
        default: return 2;
    }
}

// ---- Writing

void PutInt16(QByteArray& out, std::int16_t v) {
    // Converting to unsigned first keeps the shift defined for negatives: -1 becomes 0xFFFF and is
    // written as FF FF, low byte first.
    const auto u = static_cast<std::uint16_t>(v);
    out.append(char(u & 0xFF)).append(char(u >> 8));
}

void PutDoubles(QByteArray& out, const double* values, std::size_t count) {
    // Grows the array by count × 8 bytes and fills them in place. On a little-endian machine the
    // doubles' memory already is the file's byte order, so one copy writes them all.
    const qsizetype at = out.size();
    out.resize(at + static_cast<qsizetype>(count * 8));
    char* p = out.data() + at;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, values, count * 8);
    } else {
        // Otherwise each double's bit pattern goes out from its lowest byte up, giving the same
        // bytes as the copy.
        for (std::size_t i = 0; i < count; ++i) {
            const auto u = std::bit_cast<std::uint64_t>(values[i]);
            for (int b = 0; b < 8; ++b) *p++ = char((u >> (8 * b)) & 0xFF);
        }
    }
}

// A value that must be written as 16 bits: false when it is not a whole number in range.
bool ToInt16(double v, std::int16_t& out) {
    // The negated range test also refuses NaN, because every comparison with NaN is false. For
    // example, 3.5 fails the trunc test, 40000 fails the range test, and -1 passes.
    if (!(v >= -32768 && v <= 32767) || v != std::trunc(v)) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

// Writes the tag, then the payload. On false the tag is already appended, so EncodeSimulation
// discards the whole array.
bool PutTagged(QByteArray& out, const TaggedValue& t) {
    PutInt16(out, TagOf(t.kind));
    switch (t.kind) {
        case Kind::Empty: return true;
        case Kind::Double: PutDoubles(out, &t.value, 1); return true;
        default: {
            std::int16_t v = 0;
            if (!ToInt16(t.value, v)) return false;
            PutInt16(out, v);
            return true;
        }
    }
}

// ---- Reading

class Cursor {
public:
    // The cursor borrows the bytes and never owns them. Int16 and Double check left_ before
    // reading, so a short input fails instead of reading past the end.
    explicit Cursor(QByteArrayView bytes)
        : p_(reinterpret_cast<const unsigned char*>(bytes.data())), left_(bytes.size()) {}
    qsizetype Left() const { return left_; }
    const unsigned char* At() const { return p_; }
    bool Int16(std::int16_t& v) {
        if (left_ < 2) return false;
        // Assembles the value low byte first whatever the machine order; FF FF gives 0xFFFF, which
        // the cast turns into -1.
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p_[0] | (p_[1] << 8)));
        Skip(2);
        return true;
    }
    bool Double(double& v) {
        if (left_ < 8) return false;
        std::uint64_t u = 0;
        // Shifts in bytes 7 down to 0, so byte 0 ends up lowest, which is the order PutDoubles
        // writes.
        for (int i = 7; i >= 0; --i) u = (u << 8) | p_[i];
        v = std::bit_cast<double>(u);
        Skip(8);
        return true;
    }
    void Skip(qsizetype n) {
        p_ += n;
        left_ -= n;
    }

private:
    const unsigned char* p_;
    qsizetype left_;
};

// Gives nothing for an unknown tag or too few bytes for the payload. An Empty tag reads no payload
// and returns the default value with 0.
std::optional<TaggedValue> ReadTagged(Cursor& in) {
    std::int16_t tag = 0;
    if (!in.Int16(tag)) return std::nullopt;
    TaggedValue t;
    std::int16_t v = 0;
    switch (tag) {
        case EmptyTag: return t;
        case IntegerTag:
            if (!in.Int16(v)) return std::nullopt;
            t.kind = Kind::Integer;
            t.value = v;
            return t;
        case DoubleTag:
            t.kind = Kind::Double;
            if (!in.Double(t.value)) return std::nullopt;
            return t;
        case BooleanTag:
            // The program writes only -1 and 0; any other flag would not be written back as it was read.
            if (!in.Int16(v) || (v != -1 && v != 0)) return std::nullopt;
            t.kind = Kind::Boolean;
            t.value = v;
            return t;
        default: return std::nullopt;
    }
}

// A timing value is the position of its scroll bar: a whole number within the bar's range. Not yet set
// would put the bar at 0, outside it.
bool IsBarPosition(const TaggedValue& t, int max) {
    // A Double kind passes when it holds a whole value, which PutSettings later casts to 16 bits.
    // For TimeStep, 250.0 passes, while 250.5 and 6000 do not.
    if (t.kind != Kind::Integer && t.kind != Kind::Double) return false;
    return t.value >= 1 && t.value <= max && t.value == std::trunc(t.value);
}

// The flag is a flag or not yet set; a number could not be held by it.
bool IsFlag(const TaggedValue& t) { return t.kind == Kind::Empty || t.kind == Kind::Boolean; }

// The step count is a number or not yet set; a flag is no count.
bool IsStepCount(const TaggedValue& t) { return t.kind != Kind::Boolean && std::isfinite(t.value); }

// One record of the file as the state holds it.
void RecordAt(const unsigned char* from, HistoryRecord& r) {
    // Reads on the else branch cannot fail, because the view is exactly SimulationRecordBytes
    // long, one double per column.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(r.data(), from, SimulationRecordBytes);
    } else {
        Cursor in(QByteArrayView(reinterpret_cast<const char*>(from), SimulationRecordBytes));
        for (double& v : r) in.Double(v);
    }
}

}  // namespace

// The memcpy paths and PutDoubles over a span of records rely on a record being exactly its
// columns' doubles, with no padding.
static_assert(sizeof(HistoryRecord) == SimulationRecordBytes);

std::int16_t TagOf(Kind kind) {
    switch (kind) {
        case Kind::Integer: return IntegerTag;
        case Kind::Double: return DoubleTag;
        case Kind::Boolean: return BooleanTag;
        default: return EmptyTag;
    }
}

qsizetype HeaderBytes(const SimulationSettings& s) {
    // Counts 2 bytes for the record count, then each setting's 2-byte tag and payload: four
    // Doubles give 2 + 4 × 10 = 42, and four unset settings give 10.
    qsizetype n = 2;
    for (const TaggedValue* t : {&s.SatelliteEnabled, &s.StepsPerUpdate, &s.TimeStep, &s.StepCount})
        n += 2 + PayloadBytes(t->kind);
    return n;
}

std::optional<QByteArray> EncodeSimulation(const SimulationSettings& settings, std::span<const HistoryRecord> records) {
    // Counts above HistoryRecords would fail CheckSimulation, and this check also keeps the 16-bit
    // count below from wrapping.
    if (records.size() > static_cast<std::size_t>(HistoryRecords)) return std::nullopt;
    QByteArray out;
    out.reserve(HeaderBytes(settings) + static_cast<qsizetype>(records.size()) * SimulationRecordBytes);
    PutInt16(out, static_cast<std::int16_t>(records.size()));
    for (const TaggedValue* t :
         {&settings.SatelliteEnabled, &settings.StepsPerUpdate, &settings.TimeStep, &settings.StepCount})
        if (!PutTagged(out, *t)) return std::nullopt;
    // The span's records are contiguous, so they go out as one run of size() × HistoryColumns
    // doubles. front() is touched only when the span is not empty.
    if (!records.empty()) PutDoubles(out, records.front().data(), records.size() * HistoryColumns);
    return out;
}

std::optional<SimulationLayout> CheckSimulation(QByteArrayView bytes) {
    Cursor in(bytes);
    std::int16_t count = 0;
    // A count field of 0x8000 or above reads as negative and is refused along with counts over
    // HistoryRecords.
    if (!in.Int16(count) || count < 0 || count > HistoryRecords) return std::nullopt;
    SimulationLayout layout;
    SimulationSettings& s = layout.settings;
    for (TaggedValue* t : {&s.SatelliteEnabled, &s.StepsPerUpdate, &s.TimeStep, &s.StepCount}) {
        const std::optional<TaggedValue> read = ReadTagged(in);
        if (!read) return std::nullopt;
        *t = *read;
    }
    // All four tags are read before any value is judged, so a short header fails in ReadTagged
    // first.
    if (!IsFlag(s.SatelliteEnabled) || !IsBarPosition(s.StepsPerUpdate, MaxStepsPerUpdate) ||
        !IsBarPosition(s.TimeStep, MaxTimeStep) || !IsStepCount(s.StepCount))
        return std::nullopt;
    // Checked before any record is looked at, so RecordAt never reads past the end; bytes after
    // the last record stay unread.
    if (in.Left() < static_cast<qsizetype>(count) * SimulationRecordBytes) return std::nullopt;
    layout.count = count;
    // The offset is how far the cursor moved, for example 10 with all settings unset and 42 with
    // all Doubles.
    layout.recordsAt = bytes.size() - in.Left();
    HistoryRecord r;
    // Each record is decoded into one scratch record only to test it. Nothing is kept, so callers
    // can hold the bytes and copy them later.
    for (int i = 0; i < count; ++i) {
        RecordAt(in.At() + static_cast<qsizetype>(i) * SimulationRecordBytes, r);
        if (!IsFiniteRecord(r)) return std::nullopt;
    }
    return layout;
}

// Checks no bounds: the bytes must be the ones that produced layout, and out must have room for
// count records.
void CopyRecords(QByteArrayView bytes, const SimulationLayout& layout, HistoryRecord* out) {
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data()) + layout.recordsAt;
    if constexpr (std::endian::native == std::endian::little) {
        // The guard keeps memcpy from a zero-length call, where out may be the data() of an empty
        // vector.
        if (layout.count > 0)
            std::memcpy(static_cast<void*>(out), from, std::size_t(layout.count) * SimulationRecordBytes);
    } else {
        for (int i = 0; i < layout.count; ++i)
            RecordAt(from + static_cast<qsizetype>(i) * SimulationRecordBytes, out[i]);
    }
}

std::optional<SimulationContent> DecodeSimulation(QByteArrayView bytes) {
    const std::optional<SimulationLayout> layout = CheckSimulation(bytes);
    if (!layout) return std::nullopt;
    // The vector is sized to the count before copying, so CopyRecords writes into rows that exist.
    SimulationContent content{layout->settings, std::vector<HistoryRecord>(std::size_t(layout->count))};
    CopyRecords(bytes, *layout, content.records.data());
    return content;
}

SimulationSettings SettingsOf(const SimState& s) {
    SimulationSettings out;
    // The flag becomes -1 or 0, the only values ReadTagged accepts under a Boolean tag.
    out.SatelliteEnabled = {s.SatelliteEnabled.kind(), s.SatelliteEnabled.value ? -1.0 : 0.0};
    out.StepsPerUpdate = {s.StepsPerUpdate.kind(), static_cast<double>(s.StepsPerUpdate.value)};
    out.TimeStep = {s.TimeStep.kind(), static_cast<double>(s.TimeStep.value)};
    out.StepCount = {s.StepCount.kind(), s.StepCount.value};
    // A value not yet set is written without a payload and reads back as 0.
    for (TaggedValue* t : {&out.SatelliteEnabled, &out.StepsPerUpdate, &out.TimeStep, &out.StepCount})
        if (t->kind == Kind::Empty) t->value = 0;
    return out;
}

void PutSettings(const SimulationSettings& settings, SimState& s) {
    // Reset first, so that a file flag that is not Boolean does not leave the previous value in
    // place.
    s.SatelliteEnabled = BoolVar{};
    if (settings.SatelliteEnabled.kind == Kind::Boolean) s.SatelliteEnabled = settings.SatelliteEnabled.value != 0;
    // Whole numbers within the bars' ranges: CheckSimulation saw to that.
    s.StepsPerUpdate = static_cast<std::int16_t>(settings.StepsPerUpdate.value);
    s.TimeStep = static_cast<std::int16_t>(settings.TimeStep.value);
    // StepCount takes the file's kind as well as its value, so an Integer count, a Double count
    // and an unset one stay distinct.
    s.StepCount.value = settings.StepCount.value;
    s.StepCount.k = settings.StepCount.kind;
}

}  // namespace halvex
