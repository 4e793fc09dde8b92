#include "runtime/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/Exceptions.h"

namespace rt {

int64_t Asc(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 1;
  int64_t code = lead;
  if (lead >= 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    code = lead & 0x1F;
  }
  if (length > text.size()) return lead;  // truncated sequence: fall back to the byte itself
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

namespace {

// What may stand around a number: blanks and tabs, and the line break that a value copied from
// a spreadsheet cell or a terminal ends in (LF, CR LF or CR).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when text is exactly: sign? digits* ('.' digits*)? with at least one digit, then an
// optional exponent e[sign]digits+.
bool IsPlainDecimal(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

// The power of ten of the first significant digit of a plain decimal without sign (1e5 and
// 100000 are of order 5, 0.001 of order -3), saturated far beyond any double's range.
int64_t DecimalOrder(std::string_view text) {
  const size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    for (char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const int64_t order = first < point ? static_cast<int64_t>(point - first - 1)
                                      : -static_cast<int64_t>(first - point);
  // Bounded by the text's length and the saturated exponent: no overflow.
  return order + exponent;
}

}  // namespace

double Val(std::string_view text) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!IsPlainDecimal(text)) return kNaN;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return kNaN;
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow: a number of a positive
    // decimal order is too large, any other too small.
    value = DecimalOrder(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::string Format(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  const size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  const size_t decimals =
      std::ranges::count_if(fraction, [](char c) { return c == '0' || c == '#'; });
  const size_t minWholeDigits = std::ranges::count(whole, '0');

  // Fixed notation with correct rounding. A double is a whole multiple of its smallest step,
  // 2^-1074, so it has at most 1074 decimals: to_chars writes those and any further decimal is
  // a 0. The buffer then holds the longest text there is: 309 digits before the point (for
  // 1e308 and above), the point and 1074 decimals.
  constexpr int kExactDecimals =
      std::numeric_limits<double>::digits - std::numeric_limits<double>::min_exponent;
  constexpr int kWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
  const int written = static_cast<int>(std::min<size_t>(decimals, kExactDecimals));
  char buffer[kWholeDigits + 1 + kExactDecimals];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, written);
  // Cannot happen with the buffer above, but a text to_chars did not write is never returned.
  if (result.ec != std::errc())
    throw RuntimeException("Format: the number does not fit in " + std::to_string(sizeof buffer) +
                           " characters");
  std::string digits(buffer, result.ptr);
  const size_t dot = digits.find('.');
  std::string integer = digits.substr(0, dot);
  const std::string decimalsText = dot == std::string::npos ? "" : digits.substr(dot + 1);

  const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
  if (integer == "0") integer.clear();  // no digit before the point unless the pattern asks
  if (integer.size() < minWholeDigits)
    integer = std::string(minWholeDigits - integer.size(), '0') + integer;

  std::string text = (value < 0 && !allZero) ? "-" : "";
  text += integer;
  if (decimals > 0) {
    text += '.';
    text += decimalsText;
    text.append(decimals - static_cast<size_t>(written), '0');
  }
  if (integer.empty() && decimals == 0) text += "0";
  return text;
}

double Sqrt(double value) { return std::sqrt(value); }

}  // namespace rt
