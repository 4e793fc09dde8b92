// The baseline for the launch benchmark: a bare Qt window with one label and one 140 x 140
// picture, shown and closed again as soon as it is on the screen. Prints the peak resident
// memory in KiB.
// With --until-quit, the baseline for the quit benchmark: the same window, titled "Bare", with
// a File menu whose Quit (Ctrl+Q) ends the run, as the program's does.

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int status = 0;
  const bool untilQuit = argc > 1 && std::strcmp(argv[1], "--until-quit") == 0;
  {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(447, 188);
    QLabel picture(&window);
    picture.setGeometry(39, 22, 140, 140);
    picture.setPixmap(QPixmap(":/title2.png"));
    QLabel label("Trulinex", &window);
    label.setGeometry(218, 13, 197, 141);
    if (untilQuit) {
      auto* menus = new QMenuBar(&window);  // the window's child: it goes with the window
      QAction* quit = menus->addMenu("&File")->addAction("&Quit", &app, &QApplication::quit);
      quit->setShortcut(QKeySequence("Ctrl+Q"));
      window.setWindowTitle("Bare");
    }
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (window.windowHandle() && window.windowHandle()->isExposed()) app.quit();
    });
    if (!untilQuit) poll.start(1);
    status = app.exec();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_kib %ld\n", usage.ru_maxrss);
  return status;
}
