// Display patterns ("0.0000E+00", "0.00", "0,000") and date patterns, rounded on the exact value.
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

QString FormatSci(double v) { return FormatScientific(v, 4, 'E'); }

QString Format2(double v) {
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
    static const QString kFields[] = {QStringLiteral("yyyy"), QStringLiteral("yy"), QStringLiteral("dd"),
                                      QStringLiteral("hh"),   QStringLiteral("mm"), QStringLiteral("ss")};
    struct Token {
        QString text;
        bool field;
    };
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QString* match = nullptr;
        for (const QString& f : kFields)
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
