#include "runtime/Runtime.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>
#include <QString>
#include <memory>

#include "runtime/Testing.h"
#include "runtime/internal/Qt.h"

namespace rt {

namespace {

bool quitRequested = false;
bool loopRunning = false;
int exitStatus = 0;
std::unique_ptr<QApplication> application;

// A box titled like the window it belongs to, modal to the whole application.
void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QWidget* parent = QApplication::activeWindow();
  const QString title = parent ? parent->windowTitle() : QApplication::applicationDisplayName();
  QMessageBox box(icon, title, ToQt(text), QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  // Copy puts the message on the clipboard, on every platform, for a report or a question.
  QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated,
                   [&box] { QGuiApplication::clipboard()->setText(box.text()); });
  box.exec();
}

class DialogSink final : public AlertSink {
 public:
  void ShowMessage(const std::string& text) override { ShowBox(QMessageBox::Warning, text); }
  void Beep() override { QApplication::beep(); }
  void ReportError(const std::string& text) override { ShowBox(QMessageBox::Critical, text); }
};

DialogSink dialogSink;
AlertSink* sink = &dialogSink;

}  // namespace

void Initialise(int& argc, char** argv) {
  if (!QApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
  quitRequested = false;
  exitStatus = 0;
}

void RunFrameworkInitialization(void (*lateStartup)()) { lateStartup(); }

void Run() {
  if (quitRequested) return;
  loopRunning = true;
  QApplication::exec();
  loopRunning = false;
}

void RunFinalisers() {
  internal::DestroyAllWindows();
  internal::UnregisterAppObject();
}

int End() {
  application.reset();
  return exitStatus;
}

void Quit(int code) {
  quitRequested = true;
  exitStatus = code;
  // exit() leaves every running event loop, a modal box's included. Before the loop runs there
  // is nothing to leave, and exit() would make every later modal box return at once.
  if (loopRunning) QCoreApplication::exit(code);
}

bool QuitRequested() { return quitRequested; }
int ExitStatus() { return exitStatus; }

void UnhandledException(const std::exception& error) {
  const auto* runtimeError = dynamic_cast<const RuntimeException*>(&error);
  const std::string className = runtimeError ? runtimeError->ClassName() : "std::exception";
  std::string text =
      "An exception of class " + className + " was not handled. The application must shut down.";
  if (*error.what()) text += std::string("\r\r") + error.what();
  sink->ReportError(text);
  Quit(1);
}

void MsgBox(const std::string& text) { sink->ShowMessage(text); }
void Beep() { sink->Beep(); }
void SetAlertSink(AlertSink* replacement) { sink = replacement ? replacement : &dialogSink; }

namespace testing {
void ResetQuit() {
  quitRequested = false;
  exitStatus = 0;
}
}  // namespace testing

}  // namespace rt
