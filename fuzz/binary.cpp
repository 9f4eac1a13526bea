// The binary reader on any file, read as a mix of 16-bit integers and doubles chosen by the input itself;
// the values read, written back by the binary writer, give the same bytes.
#include <QByteArray>
#include <QFile>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace {

using halvex::fuzz::Scratch;

QByteArray Slurp(const QString& path) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct Value {
    bool isDouble;
    std::uint64_t bits;  // the double's bits, or the integer as 16 bits
};

void Write(const QString& path, const std::vector<Value>& values, std::size_t count, bool truncate) {
    tk::BinaryWriter writer(path, truncate);
    for (std::size_t i = 0; i < count; ++i) {
        if (values[i].isDouble)
            writer.Double(std::bit_cast<double>(values[i].bits));
        else
            writer.Int16(static_cast<std::int16_t>(values[i].bits));
    }
    writer.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = Scratch("input.hvs");
    halvex::fuzz::PutFile(input, data, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The first byte, cycled, says what to read: bit set, a double; clear, an integer.
    const unsigned pattern = size > 0 ? data[0] : 0;
    tk::BinaryReader reader(input);
    FUZZ_CHECK(reader.Remaining() == static_cast<qsizetype>(size));
    std::vector<Value> values;
    std::size_t pos = 0;
    for (unsigned k = 0;; ++k) {
        bool wantDouble = (pattern >> (k % 8)) & 1;
        if (size - pos < (wantDouble ? 8u : 2u)) {
            // Past the end: refused, and nothing is consumed; an integer may still fit.
            try {
                wantDouble ? (void)reader.Double() : (void)reader.Int16();
                FUZZ_CHECK(!"a value past the end");
            } catch (const tk::Failure&) {
            }
            FUZZ_CHECK(reader.Remaining() == static_cast<qsizetype>(size - pos));
            if (size - pos < 2) break;
            wantDouble = false;
        }
        const std::size_t width = wantDouble ? 8 : 2;
        std::uint64_t expected = 0;
        for (std::size_t i = 0; i < width; ++i) expected |= std::uint64_t(data[pos + i]) << (8 * i);
        Value v{wantDouble, 0};
        if (wantDouble)
            v.bits = std::bit_cast<std::uint64_t>(reader.Double());
        else
            v.bits = static_cast<std::uint16_t>(reader.Int16());
        FUZZ_CHECK(v.bits == expected);
        values.push_back(v);
        pos += width;
        FUZZ_CHECK(reader.Remaining() == static_cast<qsizetype>(size - pos));
    }

    // Written back from byte 0: the bytes read, and over the old file its unread tail stays.
    const QString written = Scratch("written.hvs");
    QFile::remove(written);
    Write(written, values, values.size(), true);
    FUZZ_CHECK(Slurp(written) == bytes.left(static_cast<qsizetype>(pos)));
    const std::size_t half = values.size() / 2;
    std::size_t halfBytes = 0;
    for (std::size_t i = 0; i < half; ++i) halfBytes += values[i].isDouble ? 8 : 2;
    halvex::fuzz::PutFile(written, data, size);
    Write(written, values, half, false);
    FUZZ_CHECK(Slurp(written) == bytes);  // the same values over the same bytes
    std::vector<Value> flipped(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
    for (Value& v : flipped) v.bits = ~v.bits & (v.isDouble ? ~std::uint64_t(0) : 0xFFFF);
    Write(written, flipped, half, false);
    QByteArray expected = bytes;
    for (std::size_t i = 0; i < halfBytes; ++i) expected[static_cast<qsizetype>(i)] = char(~bytes[qsizetype(i)]);
    FUZZ_CHECK(Slurp(written) == expected);

    // Whole files copied as they are.
    {
        tk::BinaryWriter copy(written, true);
        copy.Bytes(bytes);
        copy.Close();
    }
    FUZZ_CHECK(Slurp(written) == bytes);
    return 0;
}
