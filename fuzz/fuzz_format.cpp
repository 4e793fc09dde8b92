// Format(v, ".0000") for any double the first 8 bytes make, checked against printf's "%.4f"
// (exact and correctly rounded in glibc) put in the calculator's shape: no "0" before the point
// and no "-" before an all-zero result. Asc and Val also get the raw bytes: they must not crash.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Require.h"
#include "runtime/Numbers.h"

namespace {

std::string Reference(double value) {
  char buffer[400];  // DBL_MAX has 309 digits before the point
  const int length = std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text(buffer, length);
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (negative && text != ".0000") text.insert(0, "-");
  return text;
}

// -?\d*\.\d{4}
bool HasShape(const std::string& text) {
  size_t i = text.starts_with('-') ? 1 : 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (text.size() - i != 5 || text[i] != '.') return false;
  return text.find_first_not_of("0123456789", i + 1) == std::string::npos;
}

void CheckFormat(double value) {
  const std::string text = rt::Format(value, ".0000");
  if (std::isnan(value)) {
    REQUIRE(text == "NAN", "Format(%a) gives %s", value, text.c_str());
    return;
  }
  if (std::isinf(value)) {
    REQUIRE(text == (value < 0 ? "-INF" : "INF"), "Format(%a) gives %s", value, text.c_str());
    return;
  }
  REQUIRE(HasShape(text), "Format(%a) gives %s", value, text.c_str());
  REQUIRE(text != "-.0000", "Format(%a) gives a negative zero", value);
  REQUIRE(!text.starts_with("0") && !text.starts_with("-0"),
          "Format(%a) gives %s with a leading zero", value, text.c_str());
  const double back = std::strtod(text.c_str(), nullptr);
  // Half of the last decimal, plus the rounding of strtod itself.
  REQUIRE(std::fabs(back - value) <= 0.00005 + std::fabs(value) * 0x1p-52,
          "Format(%a) gives %s, %a away", value, text.c_str(), back - value);
  const std::string expected = Reference(value);
  REQUIRE(text == expected, "Format(%a) gives %s, printf %s", value, text.c_str(),
          expected.c_str());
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
  CheckFormat(value);
  return 0;
}
