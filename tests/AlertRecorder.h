#pragma once
// Records the runtime's alerts instead of showing them, for as long as it lives.

#include <string>
#include <vector>

#include "runtime/Runtime.h"

class AlertRecorder final : public rt::AlertSink {
 public:
  AlertRecorder() { rt::SetAlertSink(this); }
  ~AlertRecorder() override { rt::SetAlertSink(nullptr); }
  AlertRecorder(const AlertRecorder&) = delete;
  AlertRecorder& operator=(const AlertRecorder&) = delete;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Beep() override { ++beeps; }
  void ReportError(const std::string& text) override { reports.push_back(text); }

  std::vector<std::string> messages;
  std::vector<std::string> reports;
  int beeps = 0;
};
