// Number and date conversions, independent of the process locale.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// The leading numeric part of a text ("  12.5abc" -> 12.5, "abc" -> 0, "1,5" -> 1, "1e" -> 1),
// "." as the decimal point. Leading blanks and tabs are skipped; then an optional sign, digits with an
// optional "." and fraction, and an optional exponent ("E"/"e", optional sign, at least one digit).
// No "inf", "nan" or hex. The result is the correctly rounded double; "-0" gives -0.
// A value beyond a double ("1e400") is a Failure; one too small for a double gives 0.
double Val(std::string_view text);
double Val(const QString& text);
double Val(const char* text);  // literals would be ambiguous between the two above

// Nearest 16-bit integer, halves to even; Failure outside -32768..32767 or when not finite.
std::int16_t CInt(double v);

// Shortest text that reads back (through Val) to the same double. Used in files (presets, exports).
// Plain decimal while the decimal exponent lies in -4..14 ("384400000", "-1083.25", "0.001", "-0");
// otherwise "E", a sign and at least two exponent digits ("6.674E-11", "1E+50", "1E-05").
// Failure when not finite: such a value cannot be read back.
std::string NumberText(double v);
// The same text written at `out`, which has room for NumberTextSize characters; returns its end. For long
// tables, where a string per number would cost more than the digits.
constexpr std::size_t NumberTextSize = 32;
char* NumberText(double v, char* out);

// On screen: 15 significant digits, trailing zeros trimmed ("481", "0.3"), with the same choice of
// plain or exponent form as NumberText; -0 shows as "0". Failure when not finite.
QString ScreenNumber(double v);

// Display patterns, rounding half away from zero on the exact binary value. A result that rounds to
// zero carries no sign. Failure when not finite.
QString FormatSci(double v);        // "0.0000E+00": "3.8440E+08", "-1.0833E+03", "0.0000E+00"
QString Format2(double v);          // "0.00": "1.00", "0.13" for 0.125
QString FormatThousands(double v);  // "0,000": whole number, "," between thousands, at least four digits
// The scientific pattern with `decimals` digits after the point and the exponent letter `e`, its sign and at
// least two digits: (v, 6, 'e') is "0.000000e+00" ("1.000000e+50"), (v, 4, 'E') is what FormatSci gives.
QString FormatScientific(double v, int decimals, char e);

// Short texts held in place, for what a run rewrites on every pass: formatting into one allocates nothing.
struct FixedText {
    static constexpr std::size_t Capacity = 40;
    char chars[Capacity] = {};
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};

// The display patterns and the screen number above, written into a FixedText. False, with the text left as it
// was, for a value that is not finite, and for a "0.00" text longer than a FixedText holds (Format2 gives it).
bool FormatSci(double v, FixedText& out);
bool Format2(double v, FixedText& out);
bool ScreenNumber(double v, FixedText& out);

// Dates for file names. Pattern letters: "dd" day, "yy"/"yyyy" year, "hh" hour (24-hour clock), "ss"
// second, "mm" month, or minute when it follows "hh" or precedes "ss"; all else is copied.
// "mm-dd-yy " -> "03-05-26 ", "hh-mm-ss" -> "14-07-09".
QString FormatDate(const QDateTime& t, const QString& pattern);

}  // namespace tk
