// CorrectCorrelation on three texts cut from the bytes at the first two newlines (a newline is
// never part of a number, so nothing is lost): the status follows the order presence first,
// then range, recomputed here; Ok means every value is in its range; rd is the formula bit for
// bit.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "calculator/CorrectedCorrelation.h"
#include "runtime/Numbers.h"

namespace {

std::string NextText(std::string_view& bytes) {
  const size_t cut = bytes.find('\n');
  const std::string text(bytes.substr(0, cut));
  bytes.remove_prefix(cut == std::string_view::npos ? bytes.size() : cut + 1);
  return text;
}

Check Expected(const std::string& rxx, const std::string& ryy, const std::string& rxy) {
  if (rxx.empty()) return Check::MissingCriterion;
  if (ryy.empty()) return Check::MissingPredictor;
  if (rxy.empty()) return Check::MissingCorrelation;
  // Written as "not inside" so that NaN, which compares false, is outside.
  if (!(rt::Val(rxx) >= 0 && rt::Val(rxx) <= 1)) return Check::CriterionOutOfRange;
  if (!(rt::Val(ryy) >= 0 && rt::Val(ryy) <= 1)) return Check::PredictorOutOfRange;
  if (!(rt::Val(rxy) >= -1 && rt::Val(rxy) <= 1)) return Check::CorrelationOutOfRange;
  return Check::Ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string rxxText = NextText(bytes);
  const std::string ryyText = NextText(bytes);
  const std::string rxyText(bytes);

  const Correction result = CorrectCorrelation(rxxText, ryyText, rxyText);
  const Check expected = Expected(rxxText, ryyText, rxyText);
  REQUIRE(result.status == expected, "status %d, expected %d", static_cast<int>(result.status),
          static_cast<int>(expected));
  if (result.status != Check::Ok) return 0;

  const double rxx = rt::Val(rxxText), ryy = rt::Val(ryyText), rxy = rt::Val(rxyText);
  REQUIRE(rxx >= 0 && rxx <= 1 && ryy >= 0 && ryy <= 1 && rxy >= -1 && rxy <= 1,
          "Ok for rxx %a, ryy %a, rxy %a", rxx, ryy, rxy);
  const double rd = rxy / std::sqrt(rxx * ryy);
  REQUIRE(std::bit_cast<uint64_t>(result.rd) == std::bit_cast<uint64_t>(rd) ||
              (std::isnan(result.rd) && std::isnan(rd)),
          "rd %a, expected %a", result.rd, rd);
  return 0;
}
