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
constexpr long kExponentLimit = 100000000;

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
                if (exponent > kExponentLimit) exponent = kExponentLimit;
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

void Put(FixedText& out, char c) { out.chars[out.size++] = c; }
void Put(FixedText& out, std::string_view text) {
    for (char c : text) Put(out, c);
}
void PutZeros(FixedText& out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Put(out, '0');
}

// Lays out significant digits d1 d2 ... (no trailing zeros) times 10^exp10, d1 being the units digit
// when exp10 is 0: plain decimal for exponents -4..14, else "E" with a sign and two or more digits.
// At most 17 digits come in, so the text always fits.
void LayOut(bool negative, std::string_view digits, int exp10, FixedText& out) {
    out.size = 0;
    if (negative) Put(out, '-');
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            Put(out, "0.");
            PutZeros(out, static_cast<std::size_t>(-exp10 - 1));
            Put(out, digits);
        } else {
            const std::size_t intLen = static_cast<std::size_t>(exp10) + 1;
            if (digits.size() <= intLen) {
                Put(out, digits);
                PutZeros(out, intLen - digits.size());
            } else {
                Put(out, digits.substr(0, intLen));
                Put(out, '.');
                Put(out, digits.substr(intLen));
            }
        }
        return;
    }
    Put(out, digits[0]);
    if (digits.size() > 1) {
        Put(out, '.');
        Put(out, digits.substr(1));
    }
    Put(out, exp10 < 0 ? "E-" : "E+");
    char e[8];
    const auto r = std::to_chars(e, e + sizeof e, std::abs(exp10));
    if (r.ptr - e < 2) Put(out, '0');
    Put(out, std::string_view(e, static_cast<std::size_t>(r.ptr - e)));
}

// Splits to_chars' scientific text ("-d.ddde+XX") into sign, digits without trailing zeros, exponent.
void Plain(double v, const char* first, const char* last, FixedText& out) {
    const std::string_view s(first, static_cast<std::size_t>(last - first));
    const std::size_t e = s.find('e');
    char digits[24];
    std::size_t n = 0;
    for (char c : s.substr(0, e))
        if (IsDigit(c) && n < sizeof digits) digits[n++] = c;
    while (n > 1 && digits[n - 1] == '0') --n;
    int exp10 = 0;
    const std::string_view expText = s.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exp10);
    LayOut(std::signbit(v), std::string_view(digits, n), exp10, out);
}

}  // namespace

std::string NumberText(double v) {
    if (!std::isfinite(v)) throw Failure("Overflow");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    FixedText t;
    Plain(v, buf, r.ptr, t);
    return std::string(t.view());
}

bool ScreenNumber(double v, FixedText& out) {
    if (!std::isfinite(v)) return false;
    if (v == 0.0) v = 0.0;  // no "-0" on screen
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    Plain(v, buf, r.ptr, out);
    return true;
}

QString ScreenNumber(double v) {
    FixedText t;
    if (!ScreenNumber(v, t)) throw Failure("Overflow");
    return QString::fromLatin1(t.chars, static_cast<qsizetype>(t.size));
}

}  // namespace tk
