#pragma once
// The runtime's life cycle, its alerts and its unhandled-error report.
//
// Every call from Qt into the program goes through Guard(), so no C++ exception ever crosses
// Qt's event loop: an error that escapes a handler reaches UnhandledException(), which tells
// the user and ends the run with status 1.

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "runtime/Exceptions.h"

namespace rt {

// Creates the Qt application. argc and argv must outlive the runtime, as Qt requires.
void Initialise(int& argc, char** argv);
// Runs the late start-up once the runtime is ready.
void RunFrameworkInitialization(void (*lateStartup)());
// Runs the event loop until Quit(); returns at once if a quit was asked for before.
void Run();
// Destroys every window and the application object.
void RunFinalisers();
// The status the process ends with.
int End();

// Asks the runtime to end the run with the given status.
void Quit(int code);
bool QuitRequested();
int ExitStatus();

// The report for an error nobody handled: tells the user, then quits with status 1.
void UnhandledException(const std::exception& error);

// Runs a call into the program, sending any escaping error to UnhandledException().
template <class F>
auto Guard(F&& call) -> decltype(call()) {
  try {
    return std::forward<F>(call)();
  } catch (const std::exception& error) {
    UnhandledException(error);
  } catch (...) {
    UnhandledException(RuntimeException("An unknown error was raised."));
  }
  return decltype(call())();
}

// A modal message box with one text and an OK button.
void MsgBox(const std::string& text);
// The system alert sound.
void Beep();

// Where alerts go. The default shows real message boxes and plays the real sound; tests put a
// recorder in its place.
class AlertSink {
 public:
  virtual ~AlertSink() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void Beep() = 0;
  virtual void ReportError(const std::string& text) = 0;
};
// nullptr restores the default sink. The runtime does not own the sink.
void SetAlertSink(AlertSink* sink);

namespace testing {
// Clears the quit request and the exit status between test cases.
void ResetQuit();
}  // namespace testing

}  // namespace rt
