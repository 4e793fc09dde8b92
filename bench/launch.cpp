// The program's launch, up to the about box on screen and back out, for the launch benchmark.
// Prints the peak resident memory in KiB.

#include <sys/resource.h>

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "info/AboutWnd.h"
#include "runtime/Runtime.h"
#include "runtime/Testing.h"
#include "runtime/Window.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
  rt::Initialise(argc, argv);
  // Quit as soon as the about box is exposed on the screen.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [] {
    for (rt::Window* window : rt::Windows()) {
      QWindow* handle = window->Widget()->windowHandle();
      if (dynamic_cast<AboutWnd*>(window) && handle && handle->isExposed()) rt::Quit(0);
    }
  });
  poll.start(1);
  Main();
  rt::RunFinalisers();
  const int status = rt::End();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_kib %ld\n", usage.ru_maxrss);
  return status;
}
