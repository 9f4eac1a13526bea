// Simulation file bytes put together by hand, to say exactly what a file holds.
#pragma once

#include <QByteArray>
#include <bit>
#include <cstdint>

#include "core/State.h"

namespace halvex::test {

struct Bytes {
    QByteArray b;
    Bytes& i16(int v) {
        const auto u = static_cast<std::uint16_t>(v);
        b.append(char(u & 0xFF)).append(char(u >> 8));
        return *this;
    }
    Bytes& f64(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) b.append(char((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& row(const HistoryRecord& r) {
        for (double v : r) f64(v);
        return *this;
    }
    Bytes& add(const QByteArray& more) {
        b += more;
        return *this;
    }
};

}  // namespace halvex::test
