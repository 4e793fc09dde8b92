/*
 * Returns at the first failure in a fixed order: all three texts are tested for emptiness before
 * any is converted, so an empty correlation text outranks a bad criterion. rd stays 0 on every
 * failure.
 */
#include "calculator/CorrectedCorrelation.h"

#include "runtime/Numbers.h"

namespace {
// False for NaN too: a text that does not convert is never in range.
bool InRange(double value, double low, double high) { return value >= low && value <= high; }
}  // namespace

Correction CorrectCorrelation(const std::string& rxxText, const std::string& ryyText,
                              const std::string& rxyText) {
  if (rxxText.empty()) return {Check::MissingCriterion, 0};
  if (ryyText.empty()) return {Check::MissingPredictor, 0};
  if (rxyText.empty()) return {Check::MissingCorrelation, 0};
  const double rxx = rt::Val(rxxText);
  const double ryy = rt::Val(ryyText);
  const double rxy = rt::Val(rxyText);
  if (!InRange(rxx, 0, 1)) return {Check::CriterionOutOfRange, 0};
  if (!InRange(ryy, 0, 1)) return {Check::PredictorOutOfRange, 0};
  if (!InRange(rxy, -1, 1)) return {Check::CorrelationOutOfRange, 0};
  // Example: .64, .25 and .20 give .20 / sqrt(.16) = .20 / .40 = .5.
  return {Check::Ok, rxy / rt::Sqrt(rxx * ryy)};
}
