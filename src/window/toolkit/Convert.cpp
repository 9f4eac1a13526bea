// Text to number, number to 16-bit integer, and the plain number texts of files and screen.
#include "window/toolkit/Convert.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "window/toolkit/Failure.h"

namespace tk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are saturated here; far beyond any double, and within what from_chars accepts.
constexpr long ExponentLimit = 100000000;

}  // namespace

double Val(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);

    std::string_view fracDigits;
    if (i < n && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < n && IsDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0;

    // An "E" belongs to the number only when at least one digit follows it (after an optional sign).
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        if (j < n && IsDigit(text[j])) {
            for (; j < n && IsDigit(text[j]); ++j) {
                exponent = exponent * 10 + (text[j] - '0');
                if (exponent > ExponentLimit) exponent = ExponentLimit;
            }
            if (expNegative) exponent = -exponent;
        }
    }

    // from_chars is locale-independent and correctly rounded; it only ever sees our own grammar.
    std::string number(intDigits.empty() ? std::string_view("0") : intDigits);
    if (!fracDigits.empty()) {
        number += '.';
        number += fracDigits;
    }
    number += 'e';
    number += std::to_string(exponent);

    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the decimal position of the first non-zero digit.
        const std::size_t firstInt = intDigits.find_first_not_of('0');
        long magnitude;
        if (firstInt != std::string_view::npos) {
            magnitude = exponent + static_cast<long>(intDigits.size() - firstInt) - 1;
        } else {
            const std::size_t firstFrac = fracDigits.find_first_not_of('0');
            magnitude = exponent - static_cast<long>(firstFrac) - 1;
        }
        if (magnitude > 0) throw Failure("Overflow");
        value = 0.0;
    } else if (ec != std::errc()) {
        throw Failure("Invalid number");
    }
    return negative ? -value : value;
}

double Val(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return Val(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

double Val(const char* text) { return Val(std::string_view(text)); }

std::int16_t CInt(double v) {
    if (!std::isfinite(v)) throw Failure("Overflow");
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) throw Failure("Overflow");
    return static_cast<std::int16_t>(r);
}

namespace {

// Lays out to_chars' scientific text ("-d.ddde+XX", the exponent signed and of two digits or more) as the
// program writes numbers: the digits without trailing zeros, plain decimal for exponents -4..14 ("-1083.25",
// "0.001"), else with "E" ("6.674E-11", "1E+50"). Writes at `out` and returns the end.
char* Plain(const char* first, const char* last, char* out) {
    const char* e = last - 1;
    while (*e != 'e') --e;
    int exp10 = 0;
    for (const char* q = e + 2; q < last; ++q) exp10 = exp10 * 10 + (*q - '0');
    if (e[1] == '-') exp10 = -exp10;

    const char* p = first;
    if (*p == '-') *out++ = *p++;
    const char lead = *p;
    const char* frac = p + 1 < e ? p + 2 : e;  // the digits after the "."
    const char* fracEnd = e;
    while (fracEnd > frac && fracEnd[-1] == '0') --fracEnd;  // left by a fixed precision only
    const std::ptrdiff_t n = fracEnd - frac;

    if (exp10 < -4 || exp10 >= 15) {
        *out++ = lead;
        if (n > 0) {
            *out++ = '.';
            out = std::copy(frac, fracEnd, out);
        }
        *out++ = 'E';
        return std::copy(e + 1, last, out);
    }
    if (exp10 < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exp10 - 1, '0');
        *out++ = lead;
        return std::copy(frac, fracEnd, out);
    }
    *out++ = lead;
    if (n <= exp10) {
        out = std::copy(frac, fracEnd, out);
        return std::fill_n(out, exp10 - n, '0');
    }
    out = std::copy(frac, frac + exp10, out);
    *out++ = '.';
    return std::copy(frac + exp10, fracEnd, out);
}

}  // namespace

char* NumberText(double v, char* out) {
    if (!std::isfinite(v)) throw Failure("Overflow");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return Plain(buf, r.ptr, out);
}

std::string NumberText(double v) {
    char buf[NumberTextSize];
    return std::string(buf, NumberText(v, buf));
}

bool ScreenNumber(double v, FixedText& out) {
    if (!std::isfinite(v)) return false;
    if (v == 0.0) v = 0.0;  // no "-0" on screen
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    out.size = static_cast<std::size_t>(Plain(buf, r.ptr, out.chars) - out.chars);
    return true;
}
QString ScreenNumber(double v) {
    FixedText t;
    if (!ScreenNumber(v, t)) throw Failure("Overflow");
    return QString::fromLatin1(t.chars, static_cast<qsizetype>(t.size));
}

}  // namespace tk
