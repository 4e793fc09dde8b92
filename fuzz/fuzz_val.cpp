// Val on arbitrary bytes: NaN exactly when the text is not a plain decimal, and otherwise the
// same double as strtod in the "C" locale (the fuzzer never calls setlocale), including inf on
// overflow and 0 or a subnormal on underflow, with the sign kept.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Require.h"
#include "runtime/Numbers.h"

namespace {

// A transition table, written apart from Val's own parser so the two do not share mistakes.
enum State { kStart, kSign, kWhole, kPoint, kLonePoint, kFraction, kE, kESign, kExp, kEnd, kBad };
enum Class { kBlank, kPlusMinus, kDigit, kDot, kLetterE, kOther };

Class Classify(unsigned char c) {
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return kBlank;
  if (c == '+' || c == '-') return kPlusMinus;
  if (c >= '0' && c <= '9') return kDigit;
  if (c == '.') return kDot;
  if (c == 'e' || c == 'E') return kLetterE;
  return kOther;
}

// kPoint: "1." (a digit seen); kLonePoint: "." (none yet).
// clang-format off
constexpr State kNext[][6] = {
    //               blank   +-      digit      .           e/E   other
    /* kStart */     {kStart, kSign,  kWhole,    kLonePoint, kBad, kBad},
    /* kSign */      {kBad,   kBad,   kWhole,    kLonePoint, kBad, kBad},
    /* kWhole */     {kEnd,   kBad,   kWhole,    kPoint,     kE,   kBad},
    /* kPoint */     {kEnd,   kBad,   kFraction, kBad,       kE,   kBad},
    /* kLonePoint */ {kBad,   kBad,   kFraction, kBad,       kBad, kBad},
    /* kFraction */  {kEnd,   kBad,   kFraction, kBad,       kE,   kBad},
    /* kE */         {kBad,   kESign, kExp,      kBad,       kBad, kBad},
    /* kESign */     {kBad,   kBad,   kExp,      kBad,       kBad, kBad},
    /* kExp */       {kEnd,   kBad,   kExp,      kBad,       kBad, kBad},
    /* kEnd */       {kEnd,   kBad,   kBad,      kBad,       kBad, kBad},
    /* kBad */       {kBad,   kBad,   kBad,      kBad,       kBad, kBad},
};
// clang-format on

bool IsPlainDecimal(std::string_view text) {
  State state = kStart;
  for (unsigned char c : text) state = kNext[state][Classify(c)];
  return state == kWhole || state == kPoint || state == kFraction || state == kExp || state == kEnd;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\n\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = rt::Val(text);
  if (!IsPlainDecimal(text)) {
    REQUIRE(std::isnan(value), "Val gives %a for a text that is not a plain decimal", value);
    return 0;
  }
  const std::string trimmed = Trimmed(text);
  char* end = nullptr;
  const double expected = std::strtod(trimmed.c_str(), &end);
  REQUIRE(end == trimmed.c_str() + trimmed.size(), "strtod stops early on a plain decimal");
  if (std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(expected))
    PrintQuoted("Text", trimmed);
  REQUIRE(std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(expected),
          "Val gives %a, strtod %a", value, expected);
  return 0;
}
