// Compute presses on the success path, and Compute after a 1 MB paste into each input field,
// each against a press on a control with no handler, measured in the same run (offscreen).

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <functional>

#include "calculator/ControlWnd.h"
#include "runtime/Runtime.h"
#include "runtime/Testing.h"

namespace {

class Silent final : public rt::AlertSink {
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  void ReportError(const std::string&) override {}
};

// Nanoseconds per call, the best of five rounds.
double Measure(int calls, const std::function<void()>& call) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) call();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / calls);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Silent silent;
  rt::SetAlertSink(&silent);
  ControlWnd& window = ControlWnd::Instance();
  if (!QTest::qWaitForWindowActive(window.Widget())) return 1;  // paste acts on the focus
  const QPoint centre(49, 24);

  const double bare = Measure(20000, [&] {
    QTest::mouseClick(window.StaticText1().Widget(), Qt::LeftButton, {}, QPoint(10, 10));
  });
  window.RxxFld().SetText(".40");
  window.RyyFld().SetText(".86");
  window.RxyFld().SetText(".26");
  const double compute = Measure(20000, [&] {
    QTest::mouseClick(window.ComputeCanvas().Widget(), Qt::LeftButton, {}, centre);
  });
  std::printf("press with no handler: %.0f ns\n", bare);
  std::printf("Compute press, success: %.0f ns (ratio %.2f)\n", compute, compute / bare);

  // 1 MB pasted into each field through the Edit menu's command, then Compute.
  QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
  QAction* paste = window.Widget()->findChild<QAction*>("EditPaste");
  const double pasted = Measure(1, [&] {
    for (rt::TextField* field : {&window.RxxFld(), &window.RyyFld(), &window.RxyFld()}) {
      field->SetText("");
      field->SetFocus();
      paste->trigger();
    }
    QTest::mouseClick(window.ComputeCanvas().Widget(), Qt::LeftButton, {}, centre);
  });
  if (window.RxyFld().Text().size() != 1 << 20) return 1;
  std::printf("1 MB paste into each field, then Compute: %.1f ms (ratio %.0f to a press)\n",
              pasted / 1e6, pasted / compute);
  rt::RunFinalisers();
  return 0;
}
