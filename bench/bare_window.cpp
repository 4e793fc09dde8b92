// The baseline for the launch benchmark: a bare Qt window with one label and one 140 x 140
// picture, shown and closed again as soon as it is on the screen. Prints the peak resident
// memory in KiB.

#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
  int status = 0;
  {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(447, 188);
    QLabel picture(&window);
    picture.setGeometry(39, 22, 140, 140);
    picture.setPixmap(QPixmap(":/title2.png"));
    QLabel label("Trulinex", &window);
    label.setGeometry(218, 13, 197, 141);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (window.windowHandle() && window.windowHandle()->isExposed()) app.quit();
    });
    poll.start(1);
    status = app.exec();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_kib %ld\n", usage.ru_maxrss);
  return status;
}
