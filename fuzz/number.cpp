// The number scanner and the number texts: any text scans without harm, and every text the program
// writes reads back, bit for bit in files and to within its last shown digit on screen.
#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"

namespace {

using halvex::fuzz::Broken;

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Within `slack` of v, allowing the rounding of the reading itself (subnormals included).
bool Near(double read, double v, double slack) {
    return std::fabs(read - v) <= slack * (1 + 1e-9) + std::fabs(v) * 0x1p-52 + 0x1p-1074;
}

// The patterns are compiled once: each is used on every input.
bool Matches(const QString& text, const char* pattern) {
    static std::map<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.emplace(pattern, QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).first;
    return it->second.match(text).hasMatch();
}

template <typename F>
bool Refuses(F f) {
    try {
        f();
        return false;
    } catch (const tk::Failure&) {
        return true;
    }
}

// A shown text reads back within `slack`, or it rounded up past the largest double ("1.7977E+308").
bool ReadsBackNear(const QString& text, double v, double slack) {
    if (Refuses([&] { tk::Val(text); })) return text.endsWith(QLatin1String("E+308"));
    return Near(tk::Val(text), v, slack);
}

void CheckTexts(double v) {
    if (!std::isfinite(v)) {
        FUZZ_CHECK(Refuses([&] { tk::NumberText(v); }));
        FUZZ_CHECK(Refuses([&] { tk::ScreenNumber(v); }));
        FUZZ_CHECK(Refuses([&] { tk::FormatSci(v); }));
        FUZZ_CHECK(Refuses([&] { tk::Format2(v); }));
        FUZZ_CHECK(Refuses([&] { tk::FormatThousands(v); }));
        return;
    }
    // Files: the shortest text, read back bit for bit.
    const std::string file = tk::NumberText(v);
    FUZZ_CHECK(Same(tk::Val(file), v));
    FUZZ_CHECK(Matches(QString::fromStdString(file), R"(-?(\d+(\.\d+)?|\d(\.\d+)?E[+-]\d{2,3}))"));

    // Screen: 15 significant digits.
    const QString screen = tk::ScreenNumber(v);
    FUZZ_CHECK(Matches(screen, R"(-?(\d+(\.\d+)?|\d(\.\d+)?E[+-]\d{2,3}))"));
    FUZZ_CHECK(!screen.startsWith(QLatin1Char('-')) || v < 0);
    FUZZ_CHECK(ReadsBackNear(screen, v, std::fabs(v) * 5e-15));

    // "0.0000E+00": four decimals, rounded on the exact value.
    const QString sci = tk::FormatSci(v);
    FUZZ_CHECK(Matches(sci, R"(-?\d\.\d{4}E[+-]\d{2,3})"));
    const int exponent = sci.mid(sci.indexOf(QLatin1Char('E')) + 1).toInt();
    FUZZ_CHECK(ReadsBackNear(sci, v, 0.5 * std::pow(10.0, exponent - 4)));
    FUZZ_CHECK(sci == QLatin1String("0.0000E+00") || sci[sci.startsWith(QLatin1Char('-')) ? 1 : 0] != QLatin1Char('0'));

    const QString two = tk::Format2(v);
    FUZZ_CHECK(Matches(two, R"(-?\d+\.\d\d)"));
    FUZZ_CHECK(Near(tk::Val(two), v, 0.005));

    const QString thousands = tk::FormatThousands(v);
    FUZZ_CHECK(Matches(thousands, R"(-?\d{1,3}(,\d{3})+)"));
    FUZZ_CHECK(Near(tk::Val(QString(thousands).remove(QLatin1Char(','))), v, 0.5));
    // No "-0.00", no "-0,000": a result that rounds to zero carries no sign.
    FUZZ_CHECK(!Matches(two, R"(-0\.00)") && !Matches(thousands, R"(-0,000)"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as a text: whatever it holds, the scanner gives a finite number or refuses an overflow.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool scanned = true;
    double v = 0;
    try {
        v = tk::Val(text);
    } catch (const tk::Failure&) {
        scanned = false;
    }
    if (scanned) {
        FUZZ_CHECK(std::isfinite(v));
        CheckTexts(v);
    }
    // The same scan from a QString (what the text boxes and files give).
    const QString wide = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    try {
        const double same = tk::Val(wide);
        FUZZ_CHECK(scanned && Same(same, v));
    } catch (const tk::Failure&) {
        FUZZ_CHECK(!scanned);
    }
    // The first eight bytes as a double: every value, subnormals, infinities and NaNs included.
    if (size >= 8) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, 8);
        CheckTexts(std::bit_cast<double>(bits));
    }
    return 0;
}
