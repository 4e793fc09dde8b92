// Format(v, pattern) for any double the first 8 bytes make, checked against printf's "%.*f"
// (exact and correctly rounded in glibc) put in the calculator's shape: no "0" before the point
// unless the pattern asks for it and no "-" before an all-zero result. The pattern is the
// calculator's ".0000" unless three more bytes choose the '0's before the point and up to 1200
// places after it, past the 1074 decimals a double can have. Asc and Val also get the raw
// bytes: they must not crash.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "Require.h"
#include "runtime/Numbers.h"

namespace {

struct Pattern {
  std::string text;
  size_t wholeZeros;
  int decimals;
};

// Byte 0: the '0's before the point (low 2 bits) and whether the places after it are '#' (bit
// 2); bytes 1 and 2: how many places.
Pattern ChoosePattern(const uint8_t* data) {
  Pattern pattern{std::string(data[0] & 3, '0'), size_t{data[0] & 3u},
                  (data[1] | data[2] << 8) % 1201};
  if (pattern.decimals > 0)
    pattern.text += "." + std::string(pattern.decimals, data[0] & 4 ? '#' : '0');
  return pattern;
}

std::string Reference(double value, const Pattern& pattern) {
  std::string text(std::snprintf(nullptr, 0, "%.*f", pattern.decimals, value) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", pattern.decimals, value);
  text.pop_back();
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const bool allZero = text.find_first_not_of("0.") == std::string::npos;
  size_t integer = std::min(text.find('.'), text.size());
  if (integer == 1 && text.front() == '0') text.erase(0, 1), integer = 0;
  if (integer < pattern.wholeZeros) text.insert(0, pattern.wholeZeros - integer, '0');
  if (text.empty()) text = "0";
  if (negative && !allZero) text.insert(0, "-");
  return text;
}

// -?\d*(\.\d{decimals})?, with no needless leading zero
bool HasShape(const std::string& text, const Pattern& pattern) {
  size_t i = text.starts_with('-') ? 1 : 0;
  const size_t first = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const size_t integer = i - first;
  const size_t needed = std::max(pattern.wholeZeros, size_t{pattern.decimals == 0 ? 1u : 0u});
  if (integer < needed || (integer > needed && text[first] == '0')) return false;
  if (pattern.decimals == 0) return i == text.size();
  if (text.size() - i != size_t(pattern.decimals) + 1 || text[i] != '.') return false;
  return text.find_first_not_of("0123456789", i + 1) == std::string::npos;
}

void CheckFormat(double value, const Pattern& pattern) {
  const std::string text = rt::Format(value, pattern.text);
  const char* shown = text.size() > 400 ? "(long text)" : text.c_str();
  if (std::isnan(value)) {
    REQUIRE(text == "NAN", "Format(%a) gives %s", value, shown);
    return;
  }
  if (std::isinf(value)) {
    REQUIRE(text == (value < 0 ? "-INF" : "INF"), "Format(%a) gives %s", value, shown);
    return;
  }
  REQUIRE(HasShape(text, pattern), "Format(%a, %d places) gives %s", value, pattern.decimals,
          shown);
  REQUIRE(!text.starts_with('-') || text.find_first_not_of("-0.") != std::string::npos,
          "Format(%a) gives a negative zero", value);
  const double back = std::strtod(text.c_str(), nullptr);
  // Half of the last decimal (with slack for pow), plus the rounding of strtod itself, which is
  // absolute among the subnormals.
  const double tolerance = 0.5 * std::pow(10.0, -pattern.decimals) * (1 + 0x1p-30) +
                           std::fabs(value) * 0x1p-52 + std::numeric_limits<double>::denorm_min();
  REQUIRE(std::fabs(back - value) <= tolerance, "Format(%a, %d places) gives %s, %a away", value,
          pattern.decimals, shown, back - value);
  const std::string expected = Reference(value, pattern);
  if (text != expected) {
    const size_t at =
        std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first -
        text.begin();
    REQUIRE(text == expected, "Format(%a, \"%s\") differs from printf at character %zu", value,
            pattern.text.size() > 40 ? "(long pattern)" : pattern.text.c_str(), at);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int64_t code = rt::Asc(bytes);
  if (size == 0)
    REQUIRE(code == 0, "Asc of the empty text gives %lld", static_cast<long long>(code));
  if (size > 0 && data[0] < 0x80)
    REQUIRE(code == data[0], "Asc gives %lld", static_cast<long long>(code));
  REQUIRE(code >= 0 && code <= 0x1FFFFF, "Asc gives %lld", static_cast<long long>(code));
  rt::Val(bytes);

  if (size < sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  CheckFormat(value, size >= sizeof value + 3 ? ChoosePattern(data + sizeof value)
                                              : Pattern{".0000", 0, 4});
  return 0;
}
