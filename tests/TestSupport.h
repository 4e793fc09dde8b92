#pragma once
// Shared by the tests: an alert recorder and window clean-up.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/Testing.h"
#include "runtime/Window.h"

// Records the runtime's alerts instead of showing them, for as long as it lives.
class AlertRecorder final : public rt::AlertSink {
 public:
  AlertRecorder() { rt::SetAlertSink(this); }
  ~AlertRecorder() override { rt::SetAlertSink(nullptr); }
  AlertRecorder(const AlertRecorder&) = delete;
  AlertRecorder& operator=(const AlertRecorder&) = delete;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Beep() override { ++beeps; }
  void ReportError(const std::string& text) override { reports.push_back(text); }

  std::vector<std::string> messages;
  std::vector<std::string> reports;
  int beeps = 0;
};

// Closes every window as the user would, and lets the runtime destroy them.
inline void CloseAllWindows() {
  for (rt::Window* window : rt::Windows()) window->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many live windows of class W there are.
template <class W>
int LiveCount() {
  int count = 0;
  for (rt::Window* window : rt::Windows()) count += dynamic_cast<W*>(window) != nullptr;
  return count;
}

// A left-button press and release on the control, by default at its centre.
inline void Press(rt::RectControl& control, QPoint at = QPoint()) {
  QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, at);
}

// What a picture control must paint: the picture's file centred on the window's white. On a
// high-DPI screen it is the @2x file, pixel for pixel: whole, and not the small one blown up.
// A null image when the file is missing.
inline QImage PictureAsShown(const QWidget& widget, const QString& file) {
  const qreal ratio = widget.devicePixelRatioF();
  QImage picture(":/" + file + (ratio > 1 ? "@2x.png" : ".png"));
  if (picture.isNull()) return {};
  picture.setDevicePixelRatio(1);  // laid out here in device pixels
  QImage expected(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::white);
  QPainter painter(&expected);
  painter.drawImage((expected.width() - picture.width()) / 2,
                    (expected.height() - picture.height()) / 2, picture);
  painter.end();
  expected.setDevicePixelRatio(ratio);
  return expected;
}

// Ends a test function: closes its windows and forgets any quit it asked for.
inline void EndTestFunction() {
  CloseAllWindows();
  rt::testing::ResetQuit();
}

// Ends a test class: true when it left no window behind, runtime or Qt; closes any it did.
inline bool NoWindowLeftBehind() {
  bool clean = rt::Windows().empty();
  for (QWidget* widget : QApplication::topLevelWidgets()) clean = clean && !widget->isVisible();
  CloseAllWindows();
  return clean;
}

// Answers each real message box that comes up with OK, keeping its text and looks.
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        modalities << box->windowModality();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll_.start(10);
  }
  QStringList texts;
  QStringList titles;
  QList<QMessageBox::Icon> icons;
  QList<Qt::WindowModality> modalities;

 private:
  QTimer poll_;
};
