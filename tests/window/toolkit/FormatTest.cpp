// Display patterns, rounded half away from zero on the exact binary value, and date patterns.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"

namespace {

// Shared by the Sci, two-decimal and thousands tables; PrintTo labels each case by its expected
// text.
struct Case {
    double value;
    const char* expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.expected; }

// ---- "0.0000E+00"

const Case SciCases[] = {
    {384400000.0, "3.8440E+08"},  {0.0, "0.0000E+00"},
    {-0.0, "0.0000E+00"},         {-1083.25, "-1.0833E+03"},  // exact tie: away from zero
    {1.03125, "1.0313E+00"},                                  // exact tie
    {-1.03125, "-1.0313E+00"},    {2.00005, "2.0000E+00"},    // binary value lies just below the half
    {0.000123455, "1.2345E-04"},                              // likewise
    {1.23455, "1.2346E+00"},                                  // binary value lies just above the half
    {1e50, "1.0000E+50"},         {9.99995, "1.0000E+01"},    // rounds up into the next power of ten
    {-9.99995, "-1.0000E+01"},    {99999.5, "1.0000E+05"},
    {1e-300, "1.0000E-300"},      {1e300, "1.0000E+300"},
    {1.2345678e-5, "1.2346E-05"}, {6.674e-11, "6.6740E-11"},
    {1.0, "1.0000E+00"},          {5.972e24, "5.9720E+24"},
    {DBL_MAX, "1.7977E+308"},     {4.9406564584124654e-324, "4.9407E-324"},
};

class FormatSciTest : public ::testing::TestWithParam<Case> {};

// The case table expects four decimals, an upper-case E, and at least two exponent digits, with no
// sign for -0.0. Rounding uses the exact binary value, e.g. 2.00005 is stored just below the half
// and gives 2.0000, while 9.99995 carries into 1.0000E+01.
TEST_P(FormatSciTest, FourDecimalsAndSignedExponent) {
    EXPECT_EQ(tk::FormatSci(GetParam().value).toStdString(), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, FormatSciTest, ::testing::ValuesIn(SciCases));

// ---- "0.000000e+00" and "0.000e+00"

struct ScientificCase {
    double value;
    int decimals;
    const char* expected;
};
void PrintTo(const ScientificCase& c, std::ostream* os) { *os << c.expected; }

// The decimals argument sets the mantissa length and the exponent grows to three digits when
// needed, e.g. 1e100 gives "1.000e+100".
const ScientificCase ScientificCases[] = {
    {0.0, 6, "0.000000e+00"},
    {-0.0, 6, "0.000000e+00"},
    {1e50, 6, "1.000000e+50"},
    {-1e50, 6, "-1.000000e+50"},
    {-384400000.0, 6, "-3.844000e+08"},
    {1.2345678e-7, 6, "1.234568e-07"},
    {1e-300, 6, "1.000000e-300"},
    {DBL_MAX, 6, "1.797693e+308"},
    {0.0, 3, "0.000e+00"},
    {-0.0, 3, "0.000e+00"},
    {9.99951, 3, "1.000e+01"},
    {-2.5e-5, 3, "-2.500e-05"},
    {1e100, 3, "1.000e+100"},
    {120.0, 3, "1.200e+02"},
    {3.8440E+08, 4, "3.8440e+08"},
};

class FormatScientificTest : public ::testing::TestWithParam<ScientificCase> {};

TEST_P(FormatScientificTest, LowerCaseExponentWithSignAndTwoDigitsAtLeast) {
    const ScientificCase& c = GetParam();
    // The third argument is the exponent letter; only 'e' is tried.
    EXPECT_EQ(tk::FormatScientific(c.value, c.decimals, 'e').toStdString(), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Values, FormatScientificTest, ::testing::ValuesIn(ScientificCases));

// ---- "0.00"

const Case TwoDecimalCases[] = {
    {86160.0 / 86164.0, "1.00"},
    {0.125, "0.13"},  // exact tie: away from zero
    {-0.125, "-0.13"},
    {0.375, "0.38"},
    {0.005, "0.01"},  // binary 0.005 lies just above the half
    {1.005, "1.00"},  // binary 1.005 lies just below it
    {2.675, "2.67"},
    {0.0, "0.00"},
    {-0.0, "0.00"},
    {-0.001, "0.00"},  // rounds to zero: no sign
    {99.999, "100.00"},
    {1234567.891, "1234567.89"},
    {1e-300, "0.00"},
    {1e20, "100000000000000000000.00"},
};

class Format2Test : public ::testing::TestWithParam<Case> {};

// A value that rounds to zero loses its sign: -0.001 gives "0.00", not "-0.00".
TEST_P(Format2Test, TwoDecimals) {
    EXPECT_EQ(tk::Format2(GetParam().value).toStdString(), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, Format2Test, ::testing::ValuesIn(TwoDecimalCases));

// ---- "0,000"

const Case ThousandsCases[] = {
    {100.0, "0,100"},
    {0.0, "0,000"},
    {3000.0, "3,000"},
    {10000.0, "10,000"},
    {499100000.0, "499,100,000"},
    {999.5, "1,000"},
    {2.5, "0,003"},
    {-2.5, "-0,003"},
    {-0.4, "0,000"},
    {1234567.4, "1,234,567"},
    {1e20, "100,000,000,000,000,000,000"},
};

class FormatThousandsTest : public ::testing::TestWithParam<Case> {};

// The number is rounded half away from zero to a whole number and padded to at least four digits,
// so 100 gives "0,100" and 2.5 gives "0,003"; -0.4 rounds to zero and shows no sign.
TEST_P(FormatThousandsTest, WholeNumberWithSeparators) {
    EXPECT_EQ(tk::FormatThousands(GetParam().value).toStdString(), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, FormatThousandsTest, ::testing::ValuesIn(ThousandsCases));

// The exact decimal expansion of |v| rounded half away from zero at `decimals` places after the first
// significant digit (scientific) or after the point (fixed): the slow way, to check the formatter against.
std::string Reference(double v, bool scientific, int decimals) {
    char buf[1200];
    const double a = std::fabs(v);
    const auto r =
        std::to_chars(buf, buf + sizeof buf, a, scientific ? std::chars_format::scientific : std::chars_format::fixed,
                      scientific ? 766 : 1080);
    std::string s(buf, r.ptr);
    std::string tail = scientific ? s.substr(s.find('e')) : "";
    std::string digits = s.substr(0, scientific ? s.find('e') : s.size());
    const std::size_t point = digits.find('.');
    // keep is the index just past the last kept digit; since the expansion is exact, a first
    // dropped digit of 5 or more means at or above the half, which rounds the magnitude up.
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    // The carry runs leftward over the point; if every digit was 9, i ends at npos and a 1 is
    // prepended, e.g. 99.999 at two decimals becomes "100.00".
    if (up) {
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.') continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
        }
        if (i == std::string::npos) digits.insert(digits.begin(), '1');
    }
    if (scientific) {
        int e = std::stoi(tail.substr(1));
        // In scientific form, "9.9999" rounded up becomes "10.0000"; it is rebuilt as "1.0000" and
        // the exponent raised by one.
        if (digits.find('.') == 2) {  // 9.9999 became 10.0000
            digits = digits.substr(0, 1) + "." + digits.substr(1, 1) + digits.substr(3, decimals - 1);
            ++e;
        }
        const std::string exponent = std::to_string(std::abs(e));
        digits += std::string(e < 0 ? "E-" : "E+") + (exponent.size() < 2 ? "0" : "") + exponent;
    }
    // Once the exponent is appended, "0." alone no longer matches, so a scientific zero is
    // recognised by its 0.0000 mantissa; neither form then takes a minus sign.
    const bool zero =
        digits.find_first_not_of("0.", 0) == std::string::npos || (scientific && digits.substr(0, 6) == "0.0000");
    return (std::signbit(v) && !zero ? "-" : "") + digits;
}

// Random values over the whole range and exact halves (which to_chars alone would round to even).
TEST(Formats, AgreeWithTheExactExpansionRoundedHalfAwayFromZero) {
    // A fixed seed keeps the values the same on every run, since the mt19937_64 sequence is fixed
    // by the C++ standard.
    std::mt19937_64 random(20);
    std::vector<double> values;
    for (int i = 0; i < 3000; ++i) {
        double v;
        // Random bit patterns reach every exponent, subnormals included; infinities and NaN are
        // drawn again because the formatters throw on them.
        do {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        values.push_back(v);
        // A whole number in [-1000000, 999999] divided by 2^0 to 2^11 has few binary fraction
        // bits, so many of these are exact decimal halves, e.g. 3 / 8 = 0.375.
        values.push_back(
            std::ldexp(static_cast<double>(random() % 2000000) - 1000000, -static_cast<int>(random() % 12)));
    }
    // Each n ends in 5, so n and -n are exact ties at the fifth significant digit, e.g. 100005
    // must give 1.0001E+05.
    for (int n = 100005; n < 1000000; n += 9990) values.insert(values.end(), {double(n), -double(n), n / 1024.0});
    // n + 0.125 and n + 0.625 are exact ties at two decimals; n * 0.005 lands just beside them.
    for (int n = 1; n < 4000; n += 37) values.insert(values.end(), {n + 0.125, -(n + 0.625), n * 0.005});
    for (double v : values) {
        ASSERT_EQ(tk::FormatSci(v).toStdString(), Reference(v, true, 4)) << v;
        if (std::fabs(v) < 1e15) {
            ASSERT_EQ(tk::Format2(v).toStdString(), Reference(v, false, 2)) << v;
        }
    }
}

TEST(Formats, NonFiniteIsAFailure) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities and NaN make every formatter throw, ScreenNumber included.
    for (double v : {inf, -inf, std::nan("")}) {
        EXPECT_THROW(tk::FormatSci(v), tk::Failure);
        EXPECT_THROW(tk::FormatScientific(v, 6, 'e'), tk::Failure);
        EXPECT_THROW(tk::Format2(v), tk::Failure);
        EXPECT_THROW(tk::FormatThousands(v), tk::Failure);
        EXPECT_THROW(tk::ScreenNumber(v), tk::Failure);
    }
}

// ---- Dates

struct DateCase {
    QDateTime when;
    const char* pattern;
    const char* expected;
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.pattern << '"'; }

// One-digit month, day, minute and second check zero padding; the other two dates check a late
// hour, a year in another century and midnight.
const QDateTime March(QDate(2026, 3, 5), QTime(14, 7, 9));
const QDateTime NewYearsEve(QDate(1999, 12, 31), QTime(23, 59, 58));
const QDateTime Midnight(QDate(2030, 1, 2), QTime(0, 0, 0));

class FormatDateTest : public ::testing::TestWithParam<DateCase> {};

// "mm" is the month in "mm-dd-yy" but the minutes in "hh-mm-ss"; "yy" keeps two year digits (1999
// gives 99) and "yyyy" all four; a trailing blank is copied as is.
TEST_P(FormatDateTest, MonthDayYearAnd24HourTime) {
    const DateCase& c = GetParam();
    EXPECT_EQ(tk::FormatDate(c.when, QString::fromLatin1(c.pattern)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatDateTest,
    ::testing::Values(DateCase{March, "mm-dd-yy ", "03-05-26 "}, DateCase{March, "hh-mm-ss", "14-07-09"},
                      DateCase{March, "mm-dd-yy hh-mm-ss", "03-05-26 14-07-09"}, DateCase{March, "yyyy", "2026"},
                      DateCase{NewYearsEve, "mm-dd-yy ", "12-31-99 "}, DateCase{NewYearsEve, "hh-mm-ss", "23-59-58"},
                      DateCase{Midnight, "hh-mm-ss", "00-00-00"}, DateCase{Midnight, "mm-dd-yy", "01-02-30"}));

}  // namespace
