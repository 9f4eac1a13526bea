// Display patterns ("0.0000E+00", "0.00", "0,000") and date patterns, rounded on the exact value.
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"

namespace tk {

namespace {

// A double's exact decimal expansion: digits d1 d2 ... with d1 at the place 10^exp10.
struct Exact {
    bool negative = false;
    std::string digits;
    int exp10 = 0;
};

Exact Expand(double v) {
    if (!std::isfinite(v)) throw Failure("Overflow");
    // 767 significant digits hold every double's exact value, so nothing is rounded here.
    char buf[800];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 766);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    Exact x;
    x.negative = std::signbit(v);
    x.digits.reserve(e);
    for (char c : s.substr(0, e))
        if (c != '.') x.digits += c;
    const std::string_view expText = s.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), x.exp10);
    return x;
}

// The value as a whole number of units of 10^place, rounded half away from zero: its decimal digits,
// one longer than expected when the rounding carried ("999.99" at place 0 gives "1000").
std::string RoundAt(const Exact& x, int place) {
    const int keep = x.exp10 - place + 1;
    if (keep < 0) return "0";
    if (keep == 0) return x.digits[0] >= '5' ? "1" : "0";
    std::string kept = x.digits.substr(0, static_cast<std::size_t>(keep));
    kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
    if (static_cast<std::size_t>(keep) < x.digits.size() && x.digits[static_cast<std::size_t>(keep)] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    return kept;
}

bool AllZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

QString Signed(bool negative, const std::string& digits, std::string body) {
    if (negative && !AllZero(digits)) body.insert(body.begin(), '-');
    return QString::fromStdString(body);
}

}  // namespace

// Other precisions and exponent letters, for the graph's labels: from the exact expansion, once a plot.
QString FormatScientific(double v, int decimals, char e) {
    const Exact x = Expand(v);
    const std::size_t digits = static_cast<std::size_t>(decimals) + 1;
    if (AllZero(x.digits)) return QString::fromStdString("0." + std::string(digits - 1, '0') + e + "+00");
    int exp10 = x.exp10;
    std::string m = RoundAt(x, exp10 - decimals);
    if (m.size() > digits) {  // 9.99995 became 10.0000
        m.pop_back();
        ++exp10;
    }
    std::string body = m.substr(0, 1) + "." + m.substr(1) + e + (exp10 < 0 ? "-" : "+");
    const std::string exponent = std::to_string(std::abs(exp10));
    if (exponent.size() < 2) body += '0';
    body += exponent;
    return Signed(x.negative, m, body);
}

namespace {

// Whether a (positive, finite) lies exactly halfway between two texts of `precision` digits in to_chars'
// format: the next digit is 5 and the exact expansion ends there. to_chars rounds such a tie to even; the
// display rounds it away from zero. The exact expansion is looked at only when the next 20 digits are zeros.
bool ExactHalf(double a, std::chars_format format, int precision) {
    auto digitsAfter = [&](char* first, char* last, int more) {
        const auto r = std::to_chars(first, last, a, format, precision + more);
        std::string_view s(first, static_cast<std::size_t>(r.ptr - first));
        if (format == std::chars_format::scientific) s = s.substr(0, s.find('e'));
        return s.substr(s.size() - static_cast<std::size_t>(more));
    };
    char near[64];
    const std::string_view next = digitsAfter(near, near + sizeof near, 21);
    if (next[0] != '5' || next.find_first_not_of('0', 1) != std::string_view::npos) return false;
    // A double's exact expansion has at most 767 significant digits (1074 after the point).
    char exact[1200];
    const std::string_view all = digitsAfter(exact, exact + sizeof exact, 1080);
    return all[0] == '5' && all.find_first_not_of('0', 1) == std::string_view::npos;
}

// Adds one unit in the last place of the digits in text (other characters are skipped); false when the
// carry ran off the front (every digit was 9 and is now 0).
bool RoundUp(char* text, std::size_t n) {
    for (std::size_t i = n; i-- > 0;) {
        if (text[i] < '0' || text[i] > '9') continue;
        if (text[i] != '9') {
            ++text[i];
            return true;
        }
        text[i] = '0';
    }
    return false;
}

void Put(FixedText& out, char c) { out.chars[out.size++] = c; }

}  // namespace

// Whether a, shown as d.dddd times 10^exp10, may lie exactly halfway between two such texts: a cheap look
// in double arithmetic rules out all but values within a hair of a half (the exact look decides those).
bool MayBeHalf(double a, int exp10) {
    static const auto tens = [] {
        std::array<double, 601> t{};
        for (int i = 0; i < 601; ++i) t[static_cast<std::size_t>(i)] = std::pow(10.0, i - 300);
        return t;
    }();
    const int scale = 4 - exp10;  // a times 10^scale has the four decimals before the point
    if (scale < -300 || scale > 300) return true;
    const double units = a * tens[static_cast<std::size_t>(scale + 300)];
    if (!std::isfinite(units)) return true;
    const double fromHalf = std::fabs(units - std::floor(units) - 0.5);
    return fromHalf < 1e-6;
}

bool FormatSci(double v, FixedText& out) {
    if (!std::isfinite(v)) return false;
    const double a = std::fabs(v);
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 4);  // d.dddde+XX
    char m[6] = {buf[0], '.', buf[2], buf[3], buf[4], buf[5]};
    const char* e = buf + 7;
    int shownExp = 0;
    std::from_chars(e + (*e == '+' ? 1 : 0), r.ptr, shownExp);
    if (a != 0 && MayBeHalf(a, shownExp) && ExactHalf(a, std::chars_format::scientific, 4)) {
        // The tie was rounded to even: take the digits below it and round them up instead.
        const auto r5 = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 5);
        for (int i = 0; i < 6; ++i) m[i] = buf[i];
        e = buf + 8;
        int exp10 = 0;
        std::from_chars(e + (*e == '+' ? 1 : 0), r5.ptr, exp10);
        if (!RoundUp(m, 6)) {  // 9.9999|5 becomes 10.0000: one more power of ten
            m[0] = '1';
            ++exp10;
        }
        char ebuf[8];
        const auto re = std::to_chars(ebuf, ebuf + sizeof ebuf, std::abs(exp10));
        out.size = 0;
        if (std::signbit(v)) Put(out, '-');
        for (char c : m) Put(out, c);
        Put(out, 'E');
        Put(out, exp10 < 0 ? '-' : '+');
        if (re.ptr - ebuf < 2) Put(out, '0');
        for (const char* c = ebuf; c != re.ptr; ++c) Put(out, *c);
        return true;
    }
    out.size = 0;
    // A value that rounds to zero carries no sign.
    if (std::signbit(v) && a != 0) Put(out, '-');
    for (char c : m) Put(out, c);
    Put(out, 'E');
    for (const char* c = e; c != r.ptr; ++c) Put(out, *c);  // sign and at least two digits, as wanted
    return true;
}

QString FormatSci(double v) {
    FixedText t;
    if (!FormatSci(v, t)) throw Failure("Overflow");
    return QString::fromLatin1(t.chars, static_cast<qsizetype>(t.size));
}

bool Format2(double v, FixedText& out) {
    if (!std::isfinite(v)) return false;
    const double a = std::fabs(v);
    char buf[FixedText::Capacity];
    // Two decimals of any double below this fit; longer texts are left to the exact expansion.
    if (!(a < 1e15)) return false;
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 2);
    std::size_t n = static_cast<std::size_t>(r.ptr - buf);
    bool carried = false;
    if (ExactHalf(a, std::chars_format::fixed, 2)) {
        // The tie was rounded to even: take the digits below it and round them up instead.
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 3);
        n = static_cast<std::size_t>(r.ptr - buf) - 1;
        carried = !RoundUp(buf, n);
    }
    bool zero = !carried;
    for (std::size_t i = 0; i < n && zero; ++i) zero = buf[i] == '0' || buf[i] == '.';
    out.size = 0;
    if (std::signbit(v) && !zero) Put(out, '-');
    if (carried) Put(out, '1');
    for (std::size_t i = 0; i < n; ++i) Put(out, buf[i]);
    return true;
}

QString Format2(double v) {
    FixedText t;
    if (Format2(v, t)) return QString::fromLatin1(t.chars, static_cast<qsizetype>(t.size));
    const Exact x = Expand(v);
    std::string hundredths = RoundAt(x, -2);
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    std::string body = hundredths;
    body.insert(body.size() - 2, 1, '.');
    return Signed(x.negative, hundredths, body);
}

QString FormatThousands(double v) {
    const Exact x = Expand(v);
    std::string units = RoundAt(x, 0);
    if (units.size() < 4) units.insert(0, 4 - units.size(), '0');
    std::string body = units;
    for (int i = static_cast<int>(body.size()) - 3; i > 0; i -= 3) body.insert(static_cast<std::size_t>(i), 1, ',');
    return Signed(x.negative, units, body);
}

QString FormatDate(const QDateTime& t, const QString& pattern) {
    // Split into fields and literal characters first, so that "mm" can look at its neighbours.
    static const QString Fields[] = {QStringLiteral("yyyy"), QStringLiteral("yy"), QStringLiteral("dd"),
                                     QStringLiteral("hh"),   QStringLiteral("mm"), QStringLiteral("ss")};
    struct Token {
        QString text;
        bool field;
    };
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QString* match = nullptr;
        for (const QString& f : Fields)
            if (pattern.mid(i, f.size()) == f) {
                match = &f;
                break;
            }
        tokens.push_back(match ? Token{*match, true} : Token{pattern.mid(i, 1), false});
        i += match ? match->size() : 1;
    }
    auto neighbour = [&](std::size_t i, int step) -> QString {
        for (auto k = static_cast<std::ptrdiff_t>(i) + step; k >= 0 && k < std::ptrdiff_t(tokens.size()); k += step)
            if (tokens[std::size_t(k)].field) return tokens[std::size_t(k)].text;
        return {};
    };

    const QDate date = t.date();
    const QTime time = t.time();
    auto two = [](int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); };
    QString out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QString& f = tokens[i].text;
        if (!tokens[i].field)
            out += f;
        else if (f == QLatin1String("yyyy"))
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        else if (f == QLatin1String("yy"))
            out += two(date.year());
        else if (f == QLatin1String("dd"))
            out += two(date.day());
        else if (f == QLatin1String("hh"))
            out += two(time.hour());
        else if (f == QLatin1String("ss"))
            out += two(time.second());
        else  // "mm"
            out +=
                two(neighbour(i, -1) == QLatin1String("hh") || neighbour(i, +1) == QLatin1String("ss") ? time.minute()
                                                                                                       : date.month());
    }
    return out;
}

}  // namespace tk
