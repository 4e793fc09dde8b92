#pragma once
// The application object: version data and the application-wide menu bar.

#include <cstdint>
#include <memory>
#include <string>

namespace rt {

class MenuBar;

class Application {
 public:
  Application() = default;
  virtual ~Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Class-wide: whether windows use high-resolution pictures on high-DPI screens.
  static void SetSupportsHiDPI(bool on);
  static bool SupportsHiDPI();

  void SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                      int64_t stageCode, std::string longVersion, std::string shortVersion,
                      std::string packageInfo);
  int64_t MajorVersion() const { return major_; }
  int64_t MinorVersion() const { return minor_; }
  int64_t BugVersion() const { return bug_; }
  int64_t NonReleaseVersion() const { return nonRelease_; }
  int64_t StageCode() const { return stageCode_; }
  const std::string& LongVersion() const { return longVersion_; }
  const std::string& ShortVersion() const { return shortVersion_; }
  const std::string& PackageInfo() const { return packageInfo_; }

  // The application-wide menu bar. The application does not own it.
  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);

 private:
  int64_t major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stageCode_ = 0;
  std::string longVersion_, shortVersion_, packageInfo_;
  MenuBar* menuBar_ = nullptr;
};

// Makes the object the application; the runtime holds it for the rest of the run.
void RegisterAppObject(std::unique_ptr<Application> app);

}  // namespace rt
