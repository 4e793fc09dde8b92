#pragma once
// For tests only; the program never includes it. Ways to watch the runtime (its alerts, its
// windows, the quit request) and to steer it: shorter timer periods, another resource folder,
// failures on purpose.

#include <string>
#include <vector>

namespace rt {

class Timer;
class Window;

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

// Whether the run was asked to end, and with which status.
bool QuitRequested();
int ExitStatus();

// The live windows, oldest first.
std::vector<Window*> Windows();

namespace testing {
// Clears the quit request and the exit status between test cases.
void ResetQuit();
// Makes the next window construction raise an error.
void FailNextConstructor();
// Makes AddMenu raise an error after `successes` more successful calls; -1 turns it off.
void FailMenuAddAfter(int successes);
// Ends the timer's period now, as if its time had come.
void FireTimer(Timer& timer);
// Milliseconds until the timer's Action is due; -1 when none is to come.
int TimeLeft(const Timer& timer);
// Multiplies every timer period from now on, so tests need not wait for real periods.
void SetTimerPeriodScale(double scale);
// Loads pictures from this folder instead of the compiled-in resources; "" restores them.
void SetResourceFolder(const std::string& folder);
// How many picture files have been read so far.
int PictureFilesRead();
}  // namespace testing

}  // namespace rt
