// The calculator window as built, and the about box that leads to it.

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWindow>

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

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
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

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");  // text fields
    QTest::addColumn<QString>("text");   // with the three columns after it, for labels
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("multiline");
    // clang-format off
    QTest::newRow("RdFld")         << "RdFld"         << "TextField" << QRect(238, 298, 80, 22)  << 4  << false << true  << true  << ""                                                     << 0  << false << false;
    QTest::newRow("RdText")        << "RdText"        << "Label"     << QRect(238, 322, 80, 32)  << 11 << false << false << false << "Corrected Reliability"                                << 12 << false << true;
    QTest::newRow("StaticText1")   << "StaticText1"   << "Label"     << QRect(87, 223, 80, 31)   << 14 << true  << false << false << "Reliability of\rCriterion Test"                       << 12 << false << true;
    QTest::newRow("RxxFld")        << "RxxFld"        << "TextField" << QRect(87, 199, 80, 22)   << 15 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText2")   << "StaticText2"   << "Label"     << QRect(238, 223, 84, 31)  << 16 << true  << false << false << "Reliability of\rPredictor Test"                       << 12 << false << true;
    QTest::newRow("RyyFld")        << "RyyFld"        << "TextField" << QRect(238, 199, 80, 22)  << 17 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText3")   << "StaticText3"   << "Label"     << QRect(378, 223, 110, 63) << 18 << true  << false << false << "Correlation\rBetween Predictor\rand Criterion\rTests" << 12 << false << true;
    QTest::newRow("RxyFld")        << "RxyFld"        << "TextField" << QRect(393, 199, 80, 22)  << 19 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText6")   << "StaticText6"   << "Label"     << QRect(5, 144, 140, 12)   << 20 << true  << false << false << "\u00a9 2004\u20132026 Orvalen Software"               << 7  << false << false;
    QTest::newRow("ComputeCanvas") << "ComputeCanvas" << "Canvas"    << QRect(20, 412, 98, 48)   << 27 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("ClearCanvas")   << "ClearCanvas"   << "Canvas"    << QRect(433, 412, 98, 48)  << 28 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("HelpCanvas")    << "HelpCanvas"    << "Canvas"    << QRect(231, 412, 98, 48)  << 29 << true  << true  << false << ""                                                     << 0  << false << false;
    QTest::newRow("StaticText7")   << "StaticText7"   << "Label"     << QRect(175, 2, 356, 121)  << 32 << true  << true  << false << "Trulinex"                                             << 44 << true  << true;
    QTest::newRow("ImageWell1")    << "ImageWell1"    << "ImageWell" << QRect(5, 5, 140, 140)    << 33 << true  << true  << false << ""                                                     << 0  << false << false;
    // clang-format on
  }
  void controls() {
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
    ControlWnd& window = ControlWnd::Instance();
    auto& control = window.ControlByName<rt::RectControl>(name.toStdString());
    QCOMPARE(ClassOf(control), kind);
    QCOMPARE(QRect(control.Left(), control.Top(), control.Width(), control.Height()), rect);
    QCOMPARE(control.TabIndex(), tabIndex);
    QCOMPARE(control.Visible(), visible);
    QCOMPARE(control.Enabled(), enabled);
    if (auto* field = dynamic_cast<rt::TextField*>(&control)) {
      QCOMPARE(field->Text(), std::string());
      QCOMPARE(field->ReadOnly(), readOnly);
      QCOMPARE(field->TextAlignment(), rt::kAlignCenter);
    }
    if (auto* label = dynamic_cast<rt::Label*>(&control)) {
      QCOMPARE(QString::fromStdString(label->Value()), text);
      QCOMPARE(label->TextAlignment(), rt::kAlignCenter);
      QCOMPARE(label->TextColor(), (rt::Color{0x00, 0x00, 0x80}));
      QCOMPARE(label->Multiline(), multiline);
      QCOMPARE(label->Bold(), bold);
      QCOMPARE(label->FontSize(), fontSize);
      // Every caption fits its box.
      auto* qtLabel = static_cast<QLabel*>(control.Widget());
      const QRect needed = qtLabel->fontMetrics().boundingRect(
          QRect(0, 0, rect.width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, qtLabel->text());
      QVERIFY2(
          needed.width() <= rect.width() && needed.height() <= rect.height(),
          qPrintable(QString("%1 needs %2x%3").arg(name).arg(needed.width()).arg(needed.height())));
    }
  }

  void copyrightNoticeNamesTheYearsAndAuthor() {
    const std::string notice = ControlWnd::Instance().StaticText6().Value();
    QVERIFY(notice.starts_with("\u00a9 "));
    QVERIFY(notice.find("2026") != std::string::npos);
    QVERIFY(notice.find("Orvalen") != std::string::npos);
  }

  // Each picture button and logo shows its own picture: what the control paints is the file,
  // centred on the window's white.
  void picturesShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    // clang-format off
    QTest::newRow("Compute")         << "calculator" << "ComputeCanvas" << "Compute.png";
    QTest::newRow("Clear")           << "calculator" << "ClearCanvas"   << "Clear.png";
    QTest::newRow("Help")            << "calculator" << "HelpCanvas"    << "Info.png";
    QTest::newRow("calculator logo") << "calculator" << "ImageWell1"    << "title2.png";
    QTest::newRow("about box logo")  << "about"      << "ImageWell1"    << "title2.png";
    // clang-format on
  }
  void picturesShown() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, file);
    QWidget* widget =
        WindowNamed(window).ControlByName<rt::RectControl>(control.toStdString()).Widget();
    const QPixmap picture(":/" + file);
    QVERIFY(!picture.isNull());
    QImage expected(widget->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawPixmap((expected.width() - picture.width()) / 2,
                       (expected.height() - picture.height()) / 2, picture);
    painter.end();
    QCOMPARE(widget->grab().toImage().convertToFormat(expected.format()), expected);
  }

  // The title bar's buttons and whether the window can be resized, read from the Qt windows.
  void titleBars_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("calculator") << "calculator" << true << true << false << false;
    QTest::newRow("about box") << "about" << true << true << true << true;
    QTest::newRow("help window") << "help" << true << true << false << false;
  }
  void titleBars() {
    QFETCH(QString, window);
    QFETCH(bool, close);
    QFETCH(bool, minimise);
    QFETCH(bool, maximise);
    QFETCH(bool, resizable);
    rt::testing::SetTimerPeriodScale(10);  // the about box stays while it is looked at
    QWidget* widget = WindowNamed(window).Widget();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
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

  void aboutBoxAsBuilt() {
    AboutWnd& about = AboutWnd::Instance();
    QCOMPARE(LiveCount<ControlWnd>(), 0);  // the calculator comes only when the box gives way
    QVERIFY(about.Visible());
    QCOMPARE(about.Content()->size(), QSize(447, 188));
    QCOMPARE(about.Widget()->windowTitle(), QString());
    QCOMPARE(about.StaticText1().Value(), std::string("Trulinex"));
    QVERIFY(about.StaticText1().Bold());
    QCOMPARE(about.StaticText1().FontSize(), 32);
    QVERIFY(about.StaticText2().Value().find("2026") != std::string::npos);
    QCOMPARE(about.StaticText2().TextColor(), (rt::Color{0x00, 0x00, 0x80}));
    QVERIFY(about.GetMenuBar() == nullptr);
  }

  void timerHidesTheBoxAndShowsTheCalculator() {
    AboutWnd& about = AboutWnd::Instance();
    QVERIFY(about.Timer1().Armed());
    QTRY_COMPARE(LiveCount<ControlWnd>(), 1);
    QVERIFY(!about.Visible());
    QVERIFY(ControlWnd::Instance().Visible());
    QVERIFY(!about.Timer1().Armed());  // once, and not again
  }

  // With no input, the box stays alone on the screen for its four seconds, then gives way.
  // The margins are wide: this is about what the user sees, not about speed.
  void aboutBoxStaysFourSecondsWithoutInput() {
    rt::testing::SetTimerPeriodScale(1.0);
    AboutWnd& about = AboutWnd::Instance();
    QTest::qWait(3000);
    QCOMPARE(rt::Windows().size(), size_t{1});
    QVERIFY(about.Visible());
    QTRY_VERIFY_WITH_TIMEOUT(LiveCount<ControlWnd>() == 1 && !about.Visible(), 2500);
    QVERIFY(ControlWnd::Instance().Visible());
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

  void pressOnALabelOfTheBoxGivesWayToo() {
    AboutWnd& about = AboutWnd::Instance();
    QTest::mouseClick(about.StaticText1().Widget(), Qt::LeftButton);
    QVERIFY(!about.Visible());
    QCOMPARE(LiveCount<ControlWnd>(), 1);
  }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
