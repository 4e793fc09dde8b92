// Linked with the real main() into a test executable: before main runs, it arranges for the
// start-up to fail where TRULINEX_FAIL says ("menu": the menu bar, "window": the about box,
// "report": the menu bar, and then the error report itself throws an object that is no
// std::exception), and prints the runtime's alerts instead of showing them, so the run ends by
// itself.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/Testing.h"

namespace {

class PrintingSink final : public rt::AlertSink {
 public:
  void ShowMessage(const std::string& text) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  void Beep() override {}
  void ReportError(const std::string& text) override {
    std::fprintf(stderr, "report: %s\n", text.c_str());
    if (reportThrows) throw 42;
  }
  bool reportThrows = false;
};

PrintingSink sink;

[[maybe_unused]] const bool arranged = [] {
  rt::SetAlertSink(&sink);
  const char* where = std::getenv("TRULINEX_FAIL");
  const std::string failure = where ? where : "";
  if (failure == "menu" || failure == "report") rt::testing::FailMenuAddAfter(3);
  sink.reportThrows = failure == "report";
  if (failure == "window") rt::testing::FailNextConstructor();
  return true;
}();

}  // namespace
