// Number and date conversions, independent of the process locale.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <string_view>

namespace tk {

// The leading numeric part of a text ("  12.5abc" -> 12.5, "abc" -> 0, "1,5" -> 1, "1e" -> 1),
// "." as the decimal point. Leading blanks are skipped. A value beyond a double is a Failure.
double Val(std::string_view text);
double Val(const QString& text);

// Nearest 16-bit integer, halves to even; Failure outside -32768..32767 or when not finite.
std::int16_t CInt(double v);

// Shortest text that reads back to the same double: "384400000", "-1083.25", "6.674E-11", "1E+50".
// Used in files (presets, exports).
std::string NumberText(double v);

// On screen: 15 significant digits, trailing zeros trimmed ("481", "0.3", "4991").
QString ScreenNumber(double v);

// Display patterns, rounding half away from zero on the exact value:
// "0.0000E+00" -> "3.8440E+08", "-1.0833E+03", "0.0000E+00"; "0.00" -> "1.00".
QString FormatSci(double v);    // "0.0000E+00"
QString Format2(double v);      // "0.00"
QString FormatThousands(double v);  // "0,000": whole number, "," between thousands, at least four digits

// Dates for file names: "mm-dd-yy " style patterns, month-day-year, 24-hour time.
QString FormatDate(const QDateTime& t, const QString& pattern);  // patterns "mm-dd-yy", "hh-mm-ss"

}  // namespace tk
