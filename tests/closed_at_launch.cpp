// Linked with the real main() into a test executable: once the event loop runs, it closes every
// window, which at launch is the about box alone, as a title bar's close button does. Run as a
// child process by test_exit_status.

#include <QCoreApplication>
#include <QTimer>

#include "runtime/Testing.h"
#include "runtime/Window.h"

namespace {

// Called by the application's constructor, before the start-up builds any window.
void CloseEveryWindowOnceTheLoopRuns() {
  QTimer::singleShot(0, [] {
    for (rt::Window* window : rt::Windows()) window->Close();
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CloseEveryWindowOnceTheLoopRuns)
