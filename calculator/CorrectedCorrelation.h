#pragma once
// The check and the formula behind Compute, apart from any widget.

#include <string>

enum class Check {
  Ok,
  MissingCriterion,
  MissingPredictor,
  MissingCorrelation,
  CriterionOutOfRange,
  PredictorOutOfRange,
  CorrelationOutOfRange,
};

struct Correction {
  Check status;
  double rd;  // the corrected correlation when status is Ok
};

// Checks the three texts in order (all present first, then each in range) and corrects the
// observed correlation rxy for the unreliability of both tests: rd = rxy / sqrt(rxx * ryy).
// A text that is not a plain decimal number is out of its range. A reliability of 0 passes and
// gives an infinite or not-a-number rd; rd above 1 is not clamped.
Correction CorrectCorrelation(const std::string& rxxText, const std::string& ryyText,
                              const std::string& rxyText);
