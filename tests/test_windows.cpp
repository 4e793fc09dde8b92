// The calculator window as built, and the about box that leads to it.

#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "calculator/ControlWnd.h"
#include "info/AboutWnd.h"
#include "info/helpWnd.h"
#include "runtime/Application.h"
#include "runtime/Runtime.h"
#include "runtime/internal/Runtime.h"
#include "shell/MenuBar1.h"
#include "tests/TestSupport.h"

namespace {

QString ClassOf(rt::Control& control) {
  if (dynamic_cast<rt::TextField*>(&control)) return "TextField";
  if (dynamic_cast<rt::Label*>(&control)) return "Label";
  if (dynamic_cast<rt::Canvas*>(&control)) return "Canvas";
  if (dynamic_cast<rt::ImageWell*>(&control)) return "ImageWell";
  return "other";
}

// The program's window of that name, built now if need be.
rt::Window& WindowNamed(const QString& name) {
  if (name == "about") return AboutWnd::Instance();
  if (name == "help") return helpWnd::Instance();
  return ControlWnd::Instance();
}

// The colour of the pixel with the most ink, the darkest, in that part of the image.
QColor DarkestPixel(const QImage& image, const QRect& area) {
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) <
          qRed(darkest) + qGreen(darkest) + qBlue(darkest))
        darkest = pixel;
    }
  return QColor(darkest);
}

// The colour that covers most of that part of the image.
QColor CommonestPixel(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb commonest = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  return QColor(commonest);
}

// What the widget paints, one image pixel per device pixel.
QImage Painted(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QColor kNavy(0x00, 0x00, 0x80);

// Whether the pixel is that ink laid on white, at least mostly covering it: small text may
// have no pixel that its ink covers whole.
bool IsInkOnWhite(const QColor& pixel, const QColor& ink) {
  const int p[] = {pixel.red(), pixel.green(), pixel.blue()};
  const int c[] = {ink.red(), ink.green(), ink.blue()};
  double along = 0, length = 0;
  for (int i = 0; i < 3; ++i) {
    along += (255.0 - p[i]) * (255 - c[i]);
    length += (255.0 - c[i]) * (255 - c[i]);
  }
  const double coverage = along / length;
  for (int i = 0; i < 3; ++i)
    if (std::abs(255 - coverage * (255 - c[i]) - p[i]) > 3) return false;
  return coverage >= 0.85;
}

// How wide, in logical pixels, the word on a picture button runs: the span of the pixels in the
// face's middle band that differ from the face's own colour at the start of their row (the face
// shades from top to bottom, never across).
double WordWidth(QWidget& button) {
  const QImage face = Painted(button);
  const double ratio = face.devicePixelRatio();
  const int inset = qRound(4 * ratio);  // clear of the border and its rounded corners
  int left = face.width(), right = -1;
  for (int y = qRound(12 * ratio); y < qRound(36 * ratio); ++y) {
    const QColor own = face.pixelColor(inset, y);
    for (int x = inset; x < face.width() - inset; ++x) {
      const QColor pixel = face.pixelColor(x, y);
      const int difference =
          std::max({std::abs(pixel.red() - own.red()), std::abs(pixel.green() - own.green()),
                    std::abs(pixel.blue() - own.blue())});
      if (difference < 64) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right < left ? 0 : (right - left + 1) / ratio;
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program's start-up does: high-resolution pictures on a high-DPI screen.
  void initTestCase() { rt::Application::SetSupportsHiDPI(true); }
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  void init() { rt::testing::SetTimerPeriodScale(0.01); }  // the about box's 4 s become 40 ms
  void cleanup() { EndTestFunction(); }

  void calculatorWindow() {
    ControlWnd& window = ControlWnd::Instance();
    QCOMPARE(&ControlWnd::Instance(), &window);
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    auto* qtWindow = static_cast<QMainWindow*>(window.Widget());
    QCOMPARE(qtWindow->windowTitle(), QString("Merovane"));
    QCOMPARE(window.Content()->size(), QSize(560, 480));
    QVERIFY(window.Visible());
    QCOMPARE(window.GetMenuBar(), static_cast<rt::MenuBar*>(&MenuBar1::Instance()));
    const QList<QAction*> menus = qtWindow->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("&File"));
    QCOMPARE(menus[1]->text(), QString("&Edit"));
    QCOMPARE(window.FileQuit().Value(), std::string("Quit"));
    QCOMPARE(window.EditSelectAll().Shortcut(), std::optional<std::string>("Cmd+A"));
  }

  // Every control of both windows as built: where it stands, what it says, and how its text is
  // drawn (the font as the label draws it, and its colour as painted).
  void controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");  // text fields
    QTest::addColumn<QString>("text");   // with the three columns after it, for labels
    QTest::addColumn<int>("fontSize");   // pixels; 0: the platform's size
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("multiline");
    // clang-format off
    QTest::newRow("RdFld")             << "calculator" << "RdFld"         << "TextField" << QRect(238, 298, 80, 22)  << 4  << false << true  << true  << ""                                                     << 0  << false << false;
    QTest::newRow("RdText")            << "calculator" << "RdText"        << "Label"     << QRect(238, 322, 80, 32)  << 11 << false << false << false << "Corrected Reliability"                                << 12 << false << true;
    QTest::newRow("StaticText1")       << "calculator" << "StaticText1"   << "Label"     << QRect(87, 223, 80, 31)   << 14 << true  << false << false << "Reliability of\rCriterion Test"                       << 12 << false << true;
    QTest::newRow("RxxFld")            << "calculator" << "RxxFld"        << "TextField" << QRect(87, 199, 80, 22)   << 15 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText2")       << "calculator" << "StaticText2"   << "Label"     << QRect(238, 223, 84, 31)  << 16 << true  << false << false << "Reliability of\rPredictor Test"                       << 12 << false << true;
    QTest::newRow("RyyFld")            << "calculator" << "RyyFld"        << "TextField" << QRect(238, 199, 80, 22)  << 17 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText3")       << "calculator" << "StaticText3"   << "Label"     << QRect(378, 223, 110, 63) << 18 << true  << false << false << "Correlation\rBetween Predictor\rand Criterion\rTests" << 12 << false << true;
    QTest::newRow("RxyFld")            << "calculator" << "RxyFld"        << "TextField" << QRect(393, 199, 80, 22)  << 19 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText6")       << "calculator" << "StaticText6"   << "Label"     << QRect(5, 144, 140, 12)   << 20 << true  << false << false << "\u00a9 2004\u20132026 Orvalen Software"               << 7  << false << false;
    QTest::newRow("ComputeCanvas")     << "calculator" << "ComputeCanvas" << "Canvas"    << QRect(20, 412, 98, 48)   << 27 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("ClearCanvas")       << "calculator" << "ClearCanvas"   << "Canvas"    << QRect(433, 412, 98, 48)  << 28 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("HelpCanvas")        << "calculator" << "HelpCanvas"    << "Canvas"    << QRect(231, 412, 98, 48)  << 29 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText7")       << "calculator" << "StaticText7"   << "Label"     << QRect(175, 2, 356, 121)  << 32 << true  << true  << false << "Trulinex"                                             << 44 << true  << true;
    QTest::newRow("ImageWell1")        << "calculator" << "ImageWell1"    << "ImageWell" << QRect(5, 5, 140, 140)    << 33 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("about StaticText1") << "about"      << "StaticText1"   << "Label"     << QRect(218, 13, 197, 141) << 2  << true  << true  << false << "Trulinex"                                             << 32 << true  << true;
    QTest::newRow("about StaticText2") << "about"      << "StaticText2"   << "Label"     << QRect(198, 159, 229, 15) << 3  << true  << true  << false << "\u00a9 2004\u20132026 Orvalen Software. All rights reserved." << 8 << false << true;
    QTest::newRow("about ImageWell1")  << "about"      << "ImageWell1"    << "ImageWell" << QRect(39, 22, 140, 140)  << 5  << true  << true  << false << ""                                                     << 0  << false << false;
    // clang-format on
  }
  void controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(int, tabIndex);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(bool, multiline);
    rt::testing::SetTimerPeriodScale(10);  // the about box stays while it is looked at
    auto& control = WindowNamed(window).ControlByName<rt::RectControl>(name.toStdString());
    QCOMPARE(ClassOf(control), kind);
    QCOMPARE(QRect(control.Left(), control.Top(), control.Width(), control.Height()), rect);
    QCOMPARE(control.TabIndex(), tabIndex);
    QCOMPARE(control.Visible(), visible);
    QCOMPARE(control.Enabled(), enabled);
    if (auto* field = dynamic_cast<rt::TextField*>(&control)) {
      QCOMPARE(field->Text(), std::string());
      QCOMPARE(field->ReadOnly(), readOnly);
      QCOMPARE(field->TextAlignment(), rt::kAlignCenter);
      QCOMPARE(control.Widget()->fontInfo().pixelSize(),
               QFontInfo(QApplication::font()).pixelSize());
    }
    if (kind == "Canvas")  // a picture button shows that it can be pressed
      QCOMPARE(control.Widget()->cursor().shape(), Qt::PointingHandCursor);
    if (auto* label = dynamic_cast<rt::Label*>(&control)) {
      QCOMPARE(QString::fromStdString(label->Value()), text);
      auto* qtLabel = static_cast<QLabel*>(control.Widget());
      QCOMPARE(qtLabel->text(), QString(text).replace('\r', '\n'));  // all of it, line by line
      QCOMPARE(label->TextAlignment(), rt::kAlignCenter);
      QCOMPARE(qtLabel->alignment(), Qt::AlignHCenter | Qt::AlignTop);  // from the box's top
      QCOMPARE(label->Multiline(), multiline);
      // The font as the label draws it.
      const QFontInfo drawn = qtLabel->fontInfo();
      QCOMPARE(drawn.pixelSize(), fontSize);
      QCOMPARE(drawn.bold(), bold);
      // The whole text fits its box.
      const QRect needed = qtLabel->fontMetrics().boundingRect(
          QRect(0, 0, rect.width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, qtLabel->text());
      QVERIFY2(needed.width() <= rect.width() && needed.height() <= rect.height(),
               qPrintable(QString("%1 needs %2x%3")
                              .arg(QTest::currentDataTag())
                              .arg(needed.width())
                              .arg(needed.height())));
      // Navy as painted, enabled or not: its darkest pixel is the caption colour on white.
      const QImage painted = Painted(*qtLabel);
      const QColor darkest = DarkestPixel(painted, painted.rect());
      QVERIFY2(IsInkOnWhite(darkest, kNavy), qPrintable(darkest.name()));
    }
  }

  // Each field paints black text on white, the read-only result as the inputs: the ground is the
  // colour that covers most of the inside, the darkest ink is black.
  void fieldsPaintBlackTextOnWhite_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("criterion") << "RxxFld";
    QTest::newRow("predictor") << "RyyFld";
    QTest::newRow("correlation") << "RxyFld";
    QTest::newRow("result") << "RdFld";
  }
  void fieldsPaintBlackTextOnWhite() {
    QFETCH(QString, name);
    AlertRecorder alerts;
    ControlWnd& window = ControlWnd::Instance();
    window.RxxFld().SetText(".81");
    window.RyyFld().SetText(".64");
    window.RxyFld().SetText(".36");
    Press(window.ComputeCanvas());
    QCOMPARE(window.RdFld().Text(), std::string(".5000"));
    QWidget* field = window.ControlByName<rt::TextField>(name.toStdString()).Widget();
    const QImage painted = Painted(*field);
    const int frame = qCeil(4 * field->devicePixelRatioF());  // the border is the style's
    const QRect inside = painted.rect().adjusted(frame, frame, -frame, -frame);
    QCOMPARE(CommonestPixel(painted, inside), QColor(Qt::white));
    QCOMPARE(DarkestPixel(painted, inside), QColor(Qt::black));
  }

  void copyrightNoticeNamesTheYearsAndAuthor() {
    const std::string notice = ControlWnd::Instance().StaticText6().Value();
    QVERIFY(notice.starts_with("\u00a9 "));
    QVERIFY(notice.find("2026") != std::string::npos);
    QVERIFY(notice.find("Orvalen") != std::string::npos);
  }

  // Each picture button and logo shows its own picture, the @2x file on a high-DPI screen (the
  // suite runs once more at twice the scale).
  void picturesShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    // clang-format off
    QTest::newRow("Compute")         << "calculator" << "ComputeCanvas" << "Compute";
    QTest::newRow("Clear")           << "calculator" << "ClearCanvas"   << "Clear";
    QTest::newRow("Help")            << "calculator" << "HelpCanvas"    << "Info";
    QTest::newRow("calculator logo") << "calculator" << "ImageWell1"    << "title2";
    QTest::newRow("about box logo")  << "about"      << "ImageWell1"    << "title2";
    // clang-format on
  }
  void picturesShown() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, file);
    QWidget* widget =
        WindowNamed(window).ControlByName<rt::RectControl>(control.toStdString()).Widget();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))  // the screen is the one asked for
      QCOMPARE(widget->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QImage expected = PictureAsShown(*widget, file);
    QVERIFY(!expected.isNull());
    QCOMPARE(widget->grab().toImage().convertToFormat(expected.format()), expected);
  }

  // Each picture button reads its own word, so that no two of them have swapped pictures:
  // "Compute" runs widest and "Help" narrowest, in whichever file the screen's scale picks.
  void buttonsReadTheirOwnWords() {
    ControlWnd& window = ControlWnd::Instance();
    const double compute = WordWidth(*window.ComputeCanvas().Widget());
    const double clear = WordWidth(*window.ClearCanvas().Widget());
    const double help = WordWidth(*window.HelpCanvas().Widget());
    QVERIFY2(
        compute > clear && clear > help,
        qPrintable(
            QString("Compute %1, Clear %2, Help %3 px wide").arg(compute).arg(clear).arg(help)));
  }

  // The window's type (a dialog gets a dialog's frame and no taskbar entry), the title bar's
  // buttons and whether the window can be resized, read from the Qt windows.
  void titleBars_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("calculator") << "calculator" << Qt::Window << true << true << false << false;
    QTest::newRow("about box") << "about" << Qt::Dialog << true << true << true << true;
    QTest::newRow("help window") << "help" << Qt::Window << true << true << false << false;
  }
  void titleBars() {
    QFETCH(QString, window);
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, close);
    QFETCH(bool, minimise);
    QFETCH(bool, maximise);
    QFETCH(bool, resizable);
    rt::testing::SetTimerPeriodScale(10);  // the about box stays while it is looked at
    QWidget* widget = WindowNamed(window).Widget();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QCOMPARE(widget->windowHandle()->type(), type);
    const Qt::WindowFlags flags = widget->windowHandle()->flags();
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), close);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximise);
    // As a user dragging the corner: the window takes the new size only if it is resizable.
    const QSize before = widget->size();
    widget->resize(before + QSize(40, 30));
    QCoreApplication::processEvents();
    QCOMPARE(widget->size() != before, resizable);
  }

  void tabGoesCriterionPredictorCorrelation() {
    ControlWnd& window = ControlWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
    window.RxxFld().SetFocus();
    QTest::keyClick(window.RxxFld().Widget(), Qt::Key_Tab);
    QVERIFY(window.RyyFld().HasFocus());
    QTest::keyClick(window.RyyFld().Widget(), Qt::Key_Tab);
    QVERIFY(window.RxyFld().HasFocus());
    QTest::keyClick(window.RxyFld().Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(window.RyyFld().HasFocus());
  }

  void accessibleNames() {
    ControlWnd& window = ControlWnd::Instance();
    QCOMPARE(window.RxxFld().Widget()->accessibleName(), QString("Reliability of Criterion Test"));
    QCOMPARE(window.ComputeCanvas().Widget()->accessibleName(), QString("Compute"));
    QCOMPARE(window.HelpCanvas().Widget()->accessibleName(), QString("Help"));
    QCOMPARE(window.ImageWell1().Widget()->accessibleName(), QString("Trulinex"));
  }

  // The box's controls are in the table of controls above.
  void aboutBoxAsBuilt() {
    AboutWnd& about = AboutWnd::Instance();
    QCOMPARE(LiveCount<ControlWnd>(), 0);  // the calculator comes only when the box gives way
    QVERIFY(about.Visible());
    QCOMPARE(about.Content()->size(), QSize(447, 188));
    QCOMPARE(about.Widget()->windowTitle(), QString());
    QVERIFY(about.GetMenuBar() == nullptr);
    // In the middle of the screen, to a pixel or two of rounding; one larger than the screen
    // (at twice the scale here) keeps its top left corner, and so its title bar, on it.
    const QRect frame = about.Widget()->frameGeometry();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (frame.width() > available.width() || frame.height() > available.height()) {
      QVERIFY(available.contains(frame.topLeft()));
      return;
    }
    const QPoint offCentre = frame.center() - available.center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QString("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
  }

  // A box shown again from the calculator's logo after the timer has given way stays until a
  // key: its timer is spent, and the showing does not set it again.
  void boxShownAgainAfterTheTimerWaitsForInput() {
    rt::testing::SetTimerPeriodScale(10);  // the test ends the period itself
    AboutWnd& about = AboutWnd::Instance();
    rt::testing::FireTimer(about.Timer1());
    QVERIFY(!about.Visible());
    ControlWnd& calculator = ControlWnd::Instance();
    QVERIFY(calculator.Visible());

    Press(calculator.ImageWell1());
    QVERIFY(about.Visible());
    QVERIFY(!about.Timer1().Armed());  // nothing is left to hide it
    QVERIFY(QTest::qWaitForWindowActive(about.Widget()));
    QTest::keyClick(about.Widget(), Qt::Key_A);
    QVERIFY(!about.Visible());
    QVERIFY(calculator.Visible());
  }

  // The timer is set at the box's build for its 4000 ms, scaled as the tests ask. Qt's default
  // timers may be due up to 5% either side of their period.
  void timerIsSetAtTheBuildForFourSeconds_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("as shipped") << 1.0;
    QTest::newRow("at half the period") << 0.5;
  }
  void timerIsSetAtTheBuildForFourSeconds() {
    QFETCH(double, scale);
    rt::testing::SetTimerPeriodScale(scale);
    QElapsedTimer sinceBuildBegan;
    sinceBuildBegan.start();
    AboutWnd& about = AboutWnd::Instance();
    const int left = rt::testing::TimeLeft(about.Timer1());
    const qint64 sinceBuild = sinceBuildBegan.elapsed() + 1;  // both count whole milliseconds
    const double period = 4000 * scale;
    QVERIFY2(left >= 0.95 * period - sinceBuild && left <= 1.05 * period,
             qPrintable(QString("due in %1 ms").arg(left)));
  }

  // With no input, the box gives way by itself, once, and not before its four seconds are up:
  // the suite's one wait for a real period. Only a lower bound: a busy machine may be late,
  // never early.
  void aboutBoxGivesWayOnceNoSoonerThanFourSeconds() {
    rt::testing::SetTimerPeriodScale(1.0);
    QElapsedTimer sinceBuildBegan;
    sinceBuildBegan.start();
    AboutWnd& about = AboutWnd::Instance();
    QTRY_VERIFY_WITH_TIMEOUT(!about.Visible(), 60000);
    QVERIFY2(sinceBuildBegan.elapsed() >= 0.95 * 4000,
             qPrintable(QString("gave way after %1 ms").arg(sinceBuildBegan.elapsed())));
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    QVERIFY(ControlWnd::Instance().Visible());
    QVERIFY(!about.Timer1().Armed());  // once, and not again
  }

  // Dismissed by a key, then brought back by the calculator's logo before its time: the box's
  // time runs on from its build, and its timer hides it with no input.
  void boxBroughtBackBeforeItsTimeStillGivesWayOnTime() {
    rt::testing::SetTimerPeriodScale(1.0);  // the test ends the period itself
    AboutWnd& about = AboutWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(about.Widget()));
    QTest::keyClick(about.Widget(), Qt::Key_Escape);
    QVERIFY(!about.Visible());
    ControlWnd& calculator = ControlWnd::Instance();
    const int left = rt::testing::TimeLeft(about.Timer1());
    // A timer set again by the showing would be set for ten periods, far more than is left.
    rt::testing::SetTimerPeriodScale(10);
    Press(calculator.ImageWell1());
    QVERIFY(about.Visible());
    QVERIFY(about.Timer1().Armed());
    QVERIFY2(rt::testing::TimeLeft(about.Timer1()) <= left,  // not set again by the showing
             qPrintable(QString("due in %1 ms").arg(rt::testing::TimeLeft(about.Timer1()))));
    rt::testing::FireTimer(about.Timer1());
    QVERIFY(!about.Visible());
    QVERIFY(calculator.Visible());
    QCOMPARE(LiveCount<ControlWnd>(), 1);
  }

  void keyOrPressGivesWayAtOnceAndTheTimerStillFires_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key") << true;
    QTest::newRow("mouse press") << false;
  }
  void keyOrPressGivesWayAtOnceAndTheTimerStillFires() {
    QFETCH(bool, byKey);
    rt::testing::SetTimerPeriodScale(1.0);  // the test ends the period itself
    AboutWnd& about = AboutWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(about.Widget()));
    if (byKey)
      QTest::keyClick(about.Widget(), Qt::Key_Escape);
    else
      QTest::mouseClick(about.Content(), Qt::LeftButton, {}, QPoint(300, 60));
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    QVERIFY(!about.Visible());
    ControlWnd& calculator = ControlWnd::Instance();
    QVERIFY(calculator.Visible());
    calculator.RxxFld().SetText(".85");
    QVERIFY(about.Timer1().Armed());
    about.Show();  // as the calculator's logo does, before the timer's time has come
    rt::testing::FireTimer(about.Timer1());
    QVERIFY(!about.Timer1().Armed());
    QCOMPARE(&ControlWnd::Instance(), &calculator);
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    QCOMPARE(calculator.RxxFld().Text(), std::string(".85"));
    QVERIFY(calculator.Visible());
    QVERIFY(!about.Visible());
  }

  // The about box has no menu bar, yet the quit shortcut works there as in every window.
  void quitShortcutInTheAboutBox() {
    rt::RegisterAppObject(std::make_unique<rt::Application>());
    rt::App()->SetMenuBar(&MenuBar1::Instance());
    AboutWnd& about = AboutWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(about.Widget()));
    QTest::keyClick(about.Widget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(rt::QuitRequested());
    QVERIFY(about.Visible());  // a chord does not dismiss the box
    rt::RunFinalisers();
  }

  // A press on any of the box's controls reaches the box, and dismisses it: none of them takes
  // presses of its own.
  void pressOnAControlOfTheBoxGivesWay_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("product name") << "StaticText1";
    QTest::newRow("copyright notice") << "StaticText2";
    QTest::newRow("logo") << "ImageWell1";
  }
  void pressOnAControlOfTheBoxGivesWay() {
    QFETCH(QString, control);
    rt::testing::SetTimerPeriodScale(10);  // only the press can dismiss it
    AboutWnd& about = AboutWnd::Instance();
    Press(about.ControlByName<rt::RectControl>(control.toStdString()));
    QVERIFY(!about.Visible());
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    QVERIFY(ControlWnd::Instance().Visible());
  }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
