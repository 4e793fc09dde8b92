#pragma once
// Number services: key codes, text to number and number to text. Locale-free on purpose: the
// decimal separator is always the period, whatever the user's settings.

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The Unicode code point of the first character of a UTF-8 text; 0 for the empty text.
int64_t Asc(std::string_view text);

// A plain decimal number (blanks, tabs or line breaks around it, optional sign, digits with at
// most one period, an optional exponent) as a double; any other text gives NaN.
double Val(std::string_view text);

// Writes a value by a digit pattern such as ".0000" or "#,##0.00" (grouping is not supported):
// as many decimals as the pattern has digit places after the period, however many, correctly
// rounded, and at least as many integer digits as it has '0's before it. INF, -INF and NAN for
// the non-finite.
std::string Format(double value, std::string_view pattern);

double Sqrt(double value);

}  // namespace rt
