// Text to number, 16-bit rounding and the plain number texts of files and screen.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"

namespace {

using tk::Failure;

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// ---- Val

struct ValCase {
    const char* text;
    double expected;
};
// gtest finds this overload by argument-dependent lookup in the same unnamed namespace, so a
// failing parameter is named by its quoted text rather than by raw bytes.
void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Each case pins the leading-number rule: skip blanks and tabs, take an optional sign, digits, an
// optional fraction and an exponent only when it has digits, and return 0 when nothing numeric is
// there. For example, "12e3x" reads 12 with exponent 3 and stops at x, giving 12000, while "1e+"
// stops before the e and gives 1.
const ValCase ValCases[] = {
    {"  12.5abc", 12.5},
    {"abc", 0.0},
    {"", 0.0},
    {"-1.5E+3", -1500.0},
    {"1e", 1.0},  // an "e" without digits is not part of the number
    {"1e+", 1.0},
    {"2E-x", 2.0},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5.0},
    {".", 0.0},
    {"-", 0.0},
    {"+7", 7.0},
    {"\t 3", 3.0},
    {"1,5", 1.0},  // "," is never a decimal point
    {"1.5.5", 1.5},
    {"1 2", 1.0},
    {"--5", 0.0},
    {"6.674E-11", 6.674e-11},
    {"12e3x", 12000.0},
    {"0x1A", 0.0},  // no hex
    {"inf", 0.0},   // no infinities or NaN
    {"-infinity", 0.0},
    {"nan", 0.0},
    {"1e-400", 0.0},  // too small for a double: 0
    {"0.1", 0.1},
    {"0.30000000000000004", 0.30000000000000004},
    {"9007199254740993", 9007199254740992.0},  // halfway between two doubles: to even
    {"2.2250738585072011e-308", 2.2250738585072011e-308},
    {"4.9406564584124654E-324", 4.9406564584124654e-324},
    {"1.7976931348623157E+308", 1.7976931348623157e308},
    {"000384400000.000", 384400000.0},
    {"1e0000000000000000000000005", 1e5},
    {"0.000000000000000000000000000000000000000000001e45", 1.0},
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    const ValCase& c = GetParam();
    // Every case is run through both the string_view and the QString overloads, so they must agree
    // bit for bit. Latin-1 is enough because all case texts are ASCII.
    EXPECT_EQ(Bits(tk::Val(std::string_view(c.text))), Bits(c.expected)) << c.text;
    EXPECT_EQ(Bits(tk::Val(QString::fromLatin1(c.text))), Bits(c.expected)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ValTest, ::testing::ValuesIn(ValCases));

// A minus sign survives into a zero result only when digits were read. "-1e-400" underflows to -0,
// while "-x" has no number at all and gives +0.
TEST(Val, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(tk::Val("-0")));
    EXPECT_TRUE(std::signbit(tk::Val("-1e-400")));
    EXPECT_FALSE(std::signbit(tk::Val("0")));
    EXPECT_FALSE(std::signbit(tk::Val("-x")));
}

// Hundreds of digits must still round to the nearest double. A 1 far past the last significant
// place of 2^60 is much less than half a unit in the last place, so the result stays exactly 2^60.
TEST(Val, ManyDigitsAreRoundedCorrectly) {
    // 0.1 written out to 400 places, and 2^60 with a long fraction of zeros and a final 1.
    std::string tenth = "0.1" + std::string(400, '0');
    EXPECT_EQ(Bits(tk::Val(tenth)), Bits(0.1));
    std::string big = "1152921504606846976." + std::string(300, '0') + "1";
    EXPECT_EQ(Bits(tk::Val(big)), Bits(1152921504606846976.0));
}

// Only overflow throws. "1e400" and 400 nines (about 1e400) exceed the largest double, near
// 1.8e308, and raise Failure, whereas "1e-400" quietly gives 0.
TEST(Val, OverflowIsAFailure) {
    for (const char* text : {"1e400", "-1e400", "1.8E+308", "1e99999999999999999999"})
        EXPECT_THROW(tk::Val(std::string_view(text)), Failure) << text;
    EXPECT_THROW(tk::Val(std::string(400, '9')), Failure);
}

// ---- CInt

struct CIntCase {
    double value;
    int expected;
};
void PrintTo(const CIntCase& c, std::ostream* os) { *os << c.value; }

const CIntCase CIntCases[] = {
    {0.5, 0},    {1.5, 2},         {2.5, 2},         {-2.5, -2},         {-0.5, 0},          {3.49, 3},
    {-3.51, -4}, {32767.4, 32767}, {32766.5, 32766}, {-32768.5, -32768}, {-32767.5, -32768}, {4999.999, 5000},
};

class CIntTest : public ::testing::TestWithParam<CIntCase> {};

// CInt rounds halves to even into the 16-bit range. For example, 2.5 gives 2, 32766.5 gives 32766,
// and -32768.5 gives -32768, which is even and so stays in range.
TEST_P(CIntTest, RoundsHalvesToEven) { EXPECT_EQ(tk::CInt(GetParam().value), GetParam().expected) << GetParam().value; }

INSTANTIATE_TEST_SUITE_P(Values, CIntTest, ::testing::ValuesIn(CIntCases));

// The range test is on the rounded value. 32767.5 rounds to the even 32768 and -32768.6 rounds to
// -32769, so both throw, as do NaN and both infinities.
TEST(CInt, OutOfRangeOrNotFiniteIsAFailure) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e10, std::nan(""), inf, -inf})
        EXPECT_THROW(tk::CInt(v), Failure) << v;
}

// ---- NumberText

struct TextCase {
    double value;
    const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.expected; }

// Plain digits are used from 0.0001 up to 1e14. Outside that range the form is E notation with an
// explicit sign and at least two exponent digits. The mantissa is the shortest that reads back, so
// 1/3 needs 16 digits but the smallest denormal is just "5E-324". Negative zero keeps its "-".
const TextCase NumberTextCases[] = {
    {384400000.0, "384400000"},
    {-1083.25, "-1083.25"},
    {0.001, "0.001"},
    {0.0001, "0.0001"},
    {0.00001, "1E-05"},
    {6.674e-11, "6.674E-11"},
    {1e50, "1E+50"},
    {1.989e30, "1.989E+30"},
    {5.972e24, "5.972E+24"},
    {0.0, "0"},
    {-0.0, "-0"},
    {100.0, "100"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.3333333333333333"},
    {1e14, "100000000000000"},
    {1e15, "1E+15"},
    {-1.5e-7, "-1.5E-07"},
    {4.9406564584124654e-324, "5E-324"},
    {1.7976931348623157e308, "1.7976931348623157E+308"},
    {1.2345678901234567e-100, "1.2345678901234567E-100"},
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesShortestTextThatReadsBack) {
    const TextCase& c = GetParam();
    const std::string text = tk::NumberText(c.value);
    EXPECT_EQ(text, c.expected);
    // Reading the text back through Val must restore the exact bits, which ties the writer and the
    // reader together.
    EXPECT_EQ(Bits(tk::Val(text)), Bits(c.value)) << text;
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest, ::testing::ValuesIn(NumberTextCases));

TEST(NumberText, EveryDoubleReadsBackIdentically) {
    // Only plain or E forms are accepted: no lowercase e, no "+" on the mantissa, no bare trailing
    // point, and 2 or 3 exponent digits.
    const std::regex form(R"(-?\d+(\.\d+)?(E[+-]\d{2,3})?)");
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> plain(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i) {
        // Every bit pattern half of the time (all magnitudes, denormals), ordinary values otherwise.
        const double v = (i % 2) ? std::bit_cast<double>(random()) : plain(random);
        // Random bit patterns can encode NaN or infinity, which NumberText rejects, so those
        // rounds are skipped.
        if (!std::isfinite(v)) continue;
        const std::string text = tk::NumberText(v);
        ASSERT_EQ(Bits(tk::Val(text)), Bits(v)) << text;
        // Because i % 100 == 0 holds only for even i, the regex is checked on 2000 texts, all
        // drawn from the ±1e7 range.
        if (i % 100 == 0) {
            ASSERT_TRUE(std::regex_match(text, form)) << text;
        }
    }
}

TEST(NumberText, NonFiniteIsAFailure) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(tk::NumberText(v), Failure);
}

// ---- ScreenNumber

const TextCase ScreenCases[] = {
    {480.99999999999994, "481"},
    {0.1 + 0.2, "0.3"},
    {4991.0, "4991"},
    {86400.0, "86400"},
    {0.0, "0"},
    {-0.0, "0"},
    {-12.5, "-12.5"},
    {123456789.123456789, "123456789.123457"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.5e-7, "2.5E-07"},
    {1e20, "1E+20"},
    {999999999999999.9, "1E+15"},
};

class ScreenNumberTest : public ::testing::TestWithParam<TextCase> {};

// At most 15 significant digits are shown, which hides binary noise. For example,
// 480.99999999999994 shows as 481 and 0.1 + 0.2 as 0.3. Negative zero shows as "0", and
// 999999999999999.9 rounds up to 1E+15 and so switches to E form.
TEST_P(ScreenNumberTest, ShowsFifteenDigits) {
    EXPECT_EQ(tk::ScreenNumber(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ScreenNumberTest, ::testing::ValuesIn(ScreenCases));

// ---- Independence from the process locale

struct CommaDecimal : std::numpunct<char> {
    // The facet swaps the point and the thousands separator and groups by three, so any conversion
    // that follows the global C++ locale would write "1,5".
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Conversions, IgnoreADecimalCommaLocale) {
    // The C locale name is copied into a string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedCpp;
    const bool cLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // If the German locale is missing, the classic locale plus the facet still puts a comma in the
    // C++ global locale, though the C locale is then left as it was.
    std::locale::global(std::locale(cLocale ? std::locale("de_DE.UTF-8") : std::locale::classic(), new CommaDecimal));

    std::ostringstream probe;
    probe << 1.5;
    // The probe confirms the comma took effect; otherwise the checks below would prove nothing.
    ASSERT_EQ(probe.str(), "1,5") << "the decimal-comma locale did not take effect";

    // Under the comma locale, Val still treats "," as the end of the number. The formatters still
    // write "." as the point and "," for grouping, with FormatSci using four decimals and Format2
    // rounding 0.125 to "0.13".
    EXPECT_EQ(tk::Val("1,5"), 1.0);
    EXPECT_EQ(tk::Val("-1.5E+3"), -1500.0);
    EXPECT_EQ(Bits(tk::Val("6.674E-11")), Bits(6.674e-11));
    EXPECT_EQ(tk::NumberText(-1083.25), "-1083.25");
    EXPECT_EQ(tk::NumberText(6.674e-11), "6.674E-11");
    EXPECT_EQ(tk::ScreenNumber(0.1 + 0.2).toStdString(), "0.3");
    EXPECT_EQ(tk::FormatSci(-1083.25).toStdString(), "-1.0833E+03");
    EXPECT_EQ(tk::Format2(0.125).toStdString(), "0.13");
    EXPECT_EQ(tk::FormatThousands(499100000).toStdString(), "499,100,000");

    // Both global locales are put back so later tests run under the original settings.
    std::locale::global(savedCpp);
    std::setlocale(LC_ALL, savedC.c_str());
}

}  // namespace
