/*
 * Keeps the application-wide state: a class-wide HiDPI flag, the one registered application object
 * that App() reads, and on macOS a Qt menu bar rendered from the application's menu bar.
 * UnregisterAppObject releases the macOS bar, then the application object.
 */
#include "runtime/Application.h"

#include <QApplication>
#include <QMenuBar>

#include "runtime/internal/Menus.h"
#include "runtime/internal/Qt.h"
#include "runtime/internal/Runtime.h"

namespace rt {

namespace {
bool supportsHiDPI = false;
std::unique_ptr<Application> registered;
#ifdef Q_OS_MACOS
// macOS shows one menu bar for the whole application, even with no window open.
std::unique_ptr<QMenuBar> globalMenuBar;
#endif
}  // namespace

void Application::SetSupportsHiDPI(bool on) { supportsHiDPI = on; }
bool Application::SupportsHiDPI() { return supportsHiDPI; }

void Application::SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                                 int64_t stageCode, std::string longVersion,
                                 std::string shortVersion, std::string packageInfo) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  nonRelease_ = nonRelease;
  stageCode_ = stageCode;
  longVersion_ = std::move(longVersion);
  shortVersion_ = std::move(shortVersion);
  packageInfo_ = std::move(packageInfo);
  // Only the first three numbers reach Qt: 2, 5, 1 gives "2.5.1".
  QCoreApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(major_).arg(minor_).arg(bug_));
}

void Application::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
#ifdef Q_OS_MACOS
  // Each call replaces the previous Qt bar with a fresh one; a null bar leaves it empty.
  globalMenuBar = std::make_unique<QMenuBar>();
  if (bar) internal::RenderMenuBar(*bar, *globalMenuBar, nullptr);
#endif
}

void RegisterAppObject(std::unique_ptr<Application> app) { registered = std::move(app); }

Application* App() { return registered.get(); }

namespace internal {
void UnregisterAppObject() {
#ifdef Q_OS_MACOS
  globalMenuBar.reset();
#endif
  // From here on App() returns null.
  registered.reset();
}
}  // namespace internal

}  // namespace rt
