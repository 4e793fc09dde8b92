// The calculator's job: the key filters, Compute with its checks and messages, and Clear,
// driven through the real window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "calculator/ControlWnd.h"
#include "calculator/CorrectedCorrelation.h"
#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "tests/TestSupport.h"

namespace {

// The calculator's messages, as the user reads them.
const char* const kEnterCriterion = "Please enter the reliability of the criterion test";
const char* const kEnterPredictor = "Please enter the reliability of the predictor test";
const char* const kEnterCorrelation =
    "Please enter the correlation between the criterion and predictor tests";
const char* const kCriterionRange = "Reliability of criterion test must range from 0.00 to +1.00";
const char* const kPredictorRange = "Reliability of predictor test must range from 0.00 to +1.00";
const char* const kCorrelationRange =
    "Correlation of criterion and predictor tests must range from -1.00 to +1.00";

}  // namespace

Q_DECLARE_METATYPE(Check)

class CalculatorTest : public QObject {
  Q_OBJECT

  ControlWnd* window = nullptr;

  void Enter(const char* rxx, const char* ryy, const char* rxy) {
    window->RxxFld().SetText(rxx);
    window->RyyFld().SetText(ryy);
    window->RxyFld().SetText(rxy);
  }

  rt::TextField& FieldNamed(const QString& name) {
    return window->ControlByName<rt::TextField>(name.toStdString());
  }

  QMenuBar* MenuBar() const { return static_cast<QMainWindow*>(window->Widget())->menuBar(); }

  // Opens the menu with a click on its title in the menu bar; true once it is on the screen.
  bool OpenMenu(QMenu* menu) {
    QTest::mouseClick(MenuBar(), Qt::LeftButton, {},
                      MenuBar()->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitFor([menu] { return menu->isVisible(); });
  }

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  void init() {
    window = &ControlWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
  }
  void cleanup() { EndTestFunction(); }

  // The inputs and what becomes of them: the check, the result shown, or the message and the
  // field that gets the focus.
  void correction_data() {
    QTest::addColumn<QString>("rxx");
    QTest::addColumn<QString>("ryy");
    QTest::addColumn<QString>("rxy");
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const auto result = [](const char* row, const char* rxx, const char* ryy, const char* rxy,
                           const char* shown) {
      QTest::newRow(row) << rxx << ryy << rxy << Check::Ok << shown << ""
                         << "";
    };
    const auto stop = [](const char* row, const char* rxx, const char* ryy, const char* rxy,
                         Check check, const char* message, const char* focus) {
      QTest::newRow(row) << rxx << ryy << rxy << check << "" << message << focus;
    };
    // clang-format off
    result("first worked example", ".40", ".86", ".26", ".4433");
    result("criterion only", ".70", "1", ".37", ".4422");
    result("second worked example", ".70", ".88", ".37", ".4714");
    result("swapped reliabilities", ".86", ".40", ".26", ".4433");
    result("negative correlation", ".40", ".86", "-.26", "-.4433");
    result("above one, not clamped", ".5", ".5", ".9", "1.8000");
    result("lower bounds", "0.5", "1", "-1", "-1.4142");
    result("upper bounds", "1", "1", "1", "1.0000");
    result("zero reliability", "0", ".5", ".3", "INF");
    result("zero over zero", "0", ".5", "0", "NAN");
    result("zero reliability, negative r", ".5", "0", "-.3", "-INF");
    result("a hair below a rounding step", ".10", ".97", ".31", ".9954");  // .99535001...
    stop("all empty", "", "", "", Check::MissingCriterion, kEnterCriterion, "RxxFld");
    stop("predictor empty first", "7", "", "", Check::MissingPredictor, kEnterPredictor, "RyyFld");
    stop("correlation empty", ".4", ".8", "", Check::MissingCorrelation, kEnterCorrelation, "RxyFld");
    stop("criterion 1.0001", "1.0001", ".5", ".5", Check::CriterionOutOfRange, kCriterionRange, "RxxFld");
    stop("criterion 1.5, predictor -3", "1.5", "-3", ".5", Check::CriterionOutOfRange, kCriterionRange, "RxxFld");
    stop("predictor 1.0001", ".5", "1.0001", ".5", Check::PredictorOutOfRange, kPredictorRange, "RyyFld");
    stop("predictor negative", ".5", "-.2", ".5", Check::PredictorOutOfRange, kPredictorRange, "RyyFld");
    stop("correlation 1.0001", ".5", ".5", "1.0001", Check::CorrelationOutOfRange, kCorrelationRange, "RxyFld");
    stop("correlation -1.0001", ".5", ".5", "-1.0001", Check::CorrelationOutOfRange, kCorrelationRange, "RxyFld");
    stop("two periods", "0.8.5", ".5", ".5", Check::CriterionOutOfRange, kCriterionRange, "RxxFld");
    stop("lone period", ".5", ".", ".5", Check::PredictorOutOfRange, kPredictorRange, "RyyFld");
    stop("minus inside", ".5", ".5", "1-3", Check::CorrelationOutOfRange, kCorrelationRange, "RxyFld");
    stop("blanks", "   ", ".5", ".5", Check::CriterionOutOfRange, kCriterionRange, "RxxFld");
    stop("letters pasted", ".5", ".5", "abc", Check::CorrelationOutOfRange, kCorrelationRange, "RxyFld");
    // clang-format on
  }
  // The check and the formula alone.
  void correction() {
    QFETCH(QString, rxx);
    QFETCH(QString, ryy);
    QFETCH(QString, rxy);
    QFETCH(Check, check);
    QFETCH(QString, shown);
    const Correction result =
        CorrectCorrelation(rxx.toStdString(), ryy.toStdString(), rxy.toStdString());
    QCOMPARE(result.status, check);
    if (result.status == Check::Ok)
      QCOMPARE(QString::fromStdString(rt::Format(result.rd, ".0000")), shown);
  }

  // The same table through the window: the result shown, or the message and the focus.
  void compute_data() { correction_data(); }
  void compute() {
    QFETCH(QString, rxx);
    QFETCH(QString, ryy);
    QFETCH(QString, rxy);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    AlertRecorder alerts;
    Enter(qPrintable(rxx), qPrintable(ryy), qPrintable(rxy));
    Press(window->ComputeCanvas());
    if (message.isEmpty()) {
      QVERIFY(alerts.messages.empty());
      QVERIFY(window->RdFld().Visible() && window->RdText().Visible());
      QCOMPARE(QString::fromStdString(window->RdFld().Text()), shown);
      return;
    }
    QCOMPARE(alerts.messages, std::vector<std::string>{message.toStdString()});
    QVERIFY(FieldNamed(focus).HasFocus());
    QVERIFY(!window->RdFld().Visible() && !window->RdText().Visible());
    QCOMPARE(window->RdFld().Text(), std::string());
    // The inputs are never changed by Compute.
    QCOMPARE(QString::fromStdString(window->RxxFld().Text()), rxx);
  }

  void stopLeavesEarlierResultShown() {
    AlertRecorder alerts;
    Enter(".40", ".86", ".26");
    Press(window->ComputeCanvas());
    window->RxyFld().SetText("");
    Press(window->ComputeCanvas(), QPoint(2, 2));
    QCOMPARE(alerts.messages, std::vector<std::string>{kEnterCorrelation});
    QVERIFY(window->RdFld().Visible() && window->RdText().Visible());
    QCOMPARE(window->RdFld().Text(), std::string(".4433"));
    QCOMPARE(window->RdText().Value(), std::string("Corrected Reliability"));
  }

  void typedAsAUserWould() {
    AlertRecorder alerts;
    QTest::keyClicks(window->RxxFld().Widget(), ".40");
    QTest::keyClick(window->RxxFld().Widget(), Qt::Key_Tab);
    QVERIFY(window->RyyFld().HasFocus());
    QTest::keyClicks(window->RyyFld().Widget(), ".86");
    QTest::keyClick(window->RyyFld().Widget(), Qt::Key_Tab);
    QTest::keyClicks(window->RxyFld().Widget(), ".26");
    // A right or middle press on a picture button does nothing.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
      QTest::mouseClick(window->ComputeCanvas().Widget(), button);
    QVERIFY(!window->RdFld().Visible());
    Press(window->ComputeCanvas());
    QCOMPARE(window->RdFld().Text(), std::string(".4433"));
    QCOMPARE(alerts.beeps, 0);
    // The picture button takes no focus: the user goes on typing where they were.
    QVERIFY(window->RxyFld().HasFocus());
  }

  // The message is a warning, titled like the calculator, that holds the whole program until
  // it is answered.
  void messageIsARealModalBox() {
    MessageBoxCloser boxes;
    window->RyyFld().SetFocus();
    Press(window->ComputeCanvas());
    QCOMPARE(boxes.texts, QStringList{kEnterCriterion});
    QCOMPARE(boxes.titles, QStringList{"Merovane"});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QCOMPARE(boxes.modalities, QList<Qt::WindowModality>{Qt::ApplicationModal});
    QVERIFY(window->RxxFld().HasFocus());
  }

  // Every key that would put text into a field reaches its filter first, whatever modifier is
  // held; only Control (Command) chords stay away, being the menu shortcuts and the fields' own
  // editing keys. Each row starts from the text "1" and the clipboard "x-1".
  void keyFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("alert");
    struct Key {
      const char* name;
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    };
    const Key accepted[] = {{"0", Qt::Key_0, {}, "0"},
                            {"5", Qt::Key_5, {}, "5"},
                            {"9", Qt::Key_9, {}, "9"},
                            {"period", Qt::Key_Period, {}, "."},
                            {"alt 5", Qt::Key_5, Qt::AltModifier, "5"},
#ifndef Q_OS_MACOS  // Meta is the Control key on macOS, whose chords type nothing
                            {"super 5", Qt::Key_5, Qt::MetaModifier, "5"},
#endif
                            {"keypad 7", Qt::Key_7, Qt::KeypadModifier, "7"}};
    const Key refused[] = {{"comma", Qt::Key_Comma, {}, ","},
                           {"space", Qt::Key_Space, {}, " "},
                           {"plus", Qt::Key_Plus, {}, "+"},
                           {"e", Qt::Key_E, {}, "e"},
                           {"alt x", Qt::Key_X, Qt::AltModifier, "x"},
#ifndef Q_OS_MACOS
                           {"super b", Qt::Key_B, Qt::MetaModifier, "b"},
                           {"super shift x", Qt::Key_X, Qt::MetaModifier | Qt::ShiftModifier, "X"},
#endif
                           {"return", Qt::Key_Return, {}, ""},
                           {"enter", Qt::Key_Enter, Qt::KeypadModifier, ""},
                           {"escape", Qt::Key_Escape, {}, ""},
                           {"left", Qt::Key_Left, {}, ""},
                           {"right", Qt::Key_Right, {}, ""},
                           {"up", Qt::Key_Up, {}, ""},
                           {"down", Qt::Key_Down, {}, ""},
                           {"delete", Qt::Key_Delete, {}, ""},
                           {"insert", Qt::Key_Insert, {}, ""},
                           {"menu", Qt::Key_Menu, {}, ""},
                           {"arabic-indic three", Qt::Key_unknown, {}, "\u0663"}};
    for (const char* field : {"RxxFld", "RyyFld", "RxyFld"}) {
      for (const Key& k : accepted)
        QTest::addRow("%s %s", field, k.name)
            << field << k.key << int(k.modifiers) << k.text << QString("1") + k.text << false;
      for (const Key& k : refused)
        QTest::addRow("%s %s", field, k.name)
            << field << k.key << int(k.modifiers) << k.text << "1" << true;
      const bool minus = QString(field) == "RxyFld";
      QTest::addRow("%s minus", field)
          << field << int(Qt::Key_Minus) << 0 << "-" << (minus ? "1-" : "1") << !minus;
      QTest::addRow("%s ctrl v pastes unfiltered", field)
          << field << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
          << "1x-1" << false;
      // A chord with Shift besides Control is the field's too: it selects a word, no alert.
      QTest::addRow("%s ctrl shift left selects", field)
          << field << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier) << ""
          << "1" << false;
    }
  }
  void keyFilters() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, alert);
    AlertRecorder alerts;
    QGuiApplication::clipboard()->setText("x-1");
    rt::TextField& target = FieldNamed(field);
    target.SetText("1");
    target.SetFocus();
    // As the window system delivers it, shortcut negotiation included.
    QTest::sendKeyEvent(QTest::Click, target.Widget(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromStdString(target.Text()), after);
    QCOMPARE(alerts.beeps, alert ? 1 : 0);
  }

  // Text composed with dead keys or an input method goes through the filter character by
  // character, like keys typed one by one.
  void composedTextIsFiltered_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("accent refused") << "RxxFld" << QString::fromUtf8("\u00e9") << "" << 1;
    QTest::newRow("mixed, criterion") << "RxxFld" << QString::fromUtf8("\u00e9-.5") << ".5" << 2;
    QTest::newRow("mixed, correlation") << "RxyFld"
                                        << "1e-3"
                                        << "1-3" << 1;
    QTest::newRow("beyond the basic plane")
        << "RyyFld" << QString::fromUtf8("\U0001D7D9") << "" << 1;
  }
  void composedTextIsFiltered() {
    QFETCH(QString, field);
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    AlertRecorder alerts;
    FieldNamed(field).SetFocus();
    QInputMethodEvent event;
    event.setCommitString(committed);
    QApplication::sendEvent(FieldNamed(field).Widget(), &event);
    QCOMPARE(QString::fromStdString(FieldNamed(field).Text()), text);
    QCOMPARE(alerts.beeps, beeps);
  }

  void backspaceAndTabPass() {
    AlertRecorder alerts;
    window->RxyFld().SetText("-.5");
    window->RxyFld().SetFocus();
    QTest::keyClick(window->RxyFld().Widget(), Qt::Key_End);  // refused, beeps once
    QTest::keyClick(window->RxyFld().Widget(), Qt::Key_Backspace);
    QCOMPARE(window->RxyFld().Text(), std::string("-."));
    QTest::keyClick(window->RxyFld().Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(window->RyyFld().HasFocus());
    QCOMPARE(alerts.beeps, 1);
  }

  void filterJudgesEachKeyAlone() {
    AlertRecorder alerts;
    QTest::keyClicks(window->RxyFld().Widget(), "1e-3");
    QCOMPARE(window->RxyFld().Text(), std::string("1-3"));
    QCOMPARE(alerts.beeps, 1);
    QTest::keyClicks(window->RxxFld().Widget(), "..0.8.5");
    QCOMPARE(window->RxxFld().Text(), std::string("..0.8.5"));
    QTest::keyClicks(window->RxyFld().Widget(), "--");
    QCOMPARE(window->RxyFld().Text(), std::string("1-3--"));
    QCOMPARE(alerts.beeps, 1);
  }

  void pasteThroughTheEditMenuIsNotFiltered() {
    AlertRecorder alerts;
    window->RyyFld().SetFocus();
    QGuiApplication::clipboard()->setText("-abc 1,5");
    auto* paste = window->Widget()->findChild<QAction*>("EditPaste");
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(window->RyyFld().Text(), std::string("-abc 1,5"));
    QCOMPARE(alerts.beeps, 0);
    window->RxxFld().SetText(".5");
    window->RxyFld().SetText(".5");
    Press(window->ComputeCanvas());
    QCOMPARE(alerts.messages, std::vector<std::string>{kPredictorRange});
  }

  // The Edit menu as a user works it: the menu opened with the mouse (which enables each item
  // for what it can do there), then an item chosen. Each row starts from the first worked
  // example computed, the field's text set, the field clicked into, a selection made and the
  // clipboard holding "7".
  void editMenu_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");   // 0: nothing selected
    QTest::addColumn<QStringList>("items");  // chosen in turn
    QTest::addColumn<bool>("enabled");       // the last item, when its menu opened
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");
    // clang-format off
    QTest::newRow("copy the result") << "RdFld" << ".4433" << 0 << 5 << QStringList{"EditCopy"} << true << ".4433" << ".4433";
    QTest::newRow("no cut in the result") << "RdFld" << ".4433" << 0 << 5 << QStringList{"EditCut"} << false << ".4433" << "7";
    QTest::newRow("select all in the result, then copy") << "RdFld" << ".4433" << 0 << 0 << QStringList{"EditSelectAll", "EditCopy"} << true << ".4433" << ".4433";
    QTest::newRow("no paste in the result") << "RdFld" << ".4433" << 0 << 0 << QStringList{"EditPaste"} << false << ".4433" << "7";
    QTest::newRow("cut an input") << "RxxFld" << ".85" << 0 << 3 << QStringList{"EditCut"} << true << "" << ".85";
    QTest::newRow("cut, then undo") << "RyyFld" << ".85" << 0 << 3 << QStringList{"EditCut", "EditUndo"} << true << ".85" << ".85";
    QTest::newRow("paste over the selection") << "RxyFld" << "-.85" << 2 << 1 << QStringList{"EditPaste"} << true << "-.75" << "7";
    QTest::newRow("select all, then clear") << "RxxFld" << ".85" << 0 << 0 << QStringList{"EditSelectAll", "EditClear"} << true << "" << "7";
    QTest::newRow("clear part of an input") << "RxyFld" << "-.85" << 1 << 2 << QStringList{"EditClear"} << true << "-5" << "7";
    QTest::newRow("clear, then undo") << "RyyFld" << ".85" << 1 << 1 << QStringList{"EditClear", "EditUndo"} << true << ".85" << "7";
    QTest::newRow("no copy without a selection") << "RxxFld" << ".85" << 0 << 0 << QStringList{"EditCopy"} << false << ".85" << "7";
    QTest::newRow("no clear without a selection") << "RyyFld" << ".85" << 0 << 0 << QStringList{"EditClear"} << false << ".85" << "7";
    QTest::newRow("nothing to select") << "RyyFld" << "" << 0 << 0 << QStringList{"EditSelectAll"} << false << "" << "7";
    QTest::newRow("nothing to undo") << "RxyFld" << ".85" << 0 << 0 << QStringList{"EditUndo"} << false << ".85" << "7";
    // clang-format on
  }
  void editMenu() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QStringList, items);
    QFETCH(bool, enabled);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    Enter(".40", ".86", ".26");
    Press(window->ComputeCanvas());
    rt::TextField& target = FieldNamed(field);
    target.SetText(text.toStdString());
    QTest::mouseClick(target.Widget(), Qt::LeftButton);
    auto* line = static_cast<QLineEdit*>(target.Widget());
    if (selectLength > 0) line->setSelection(selectFrom, selectLength);
    QGuiApplication::clipboard()->setText("7");

    auto* menu = MenuBar()->findChild<QMenu*>("EditMenu");
    QVERIFY(menu);
    for (const QString& item : items) {
      QVERIFY(OpenMenu(menu));
      auto* action = menu->findChild<QAction*>(item);
      QVERIFY(action);
      if (item == items.last()) QCOMPARE(action->isEnabled(), enabled);
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      if (menu->isVisible()) menu->close();  // a disabled item leaves the menu open
      QTRY_VERIFY(!menu->isVisible());
    }
    QCOMPARE(QString::fromStdString(target.Text()), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(target.HasFocus());
  }

  // Quit, chosen from the File menu opened with the mouse or by its shortcut, ends the run with
  // status 0; so it does after the menu has been opened and closed once before.
  void fileQuit_data() {
    QTest::addColumn<QString>("closedBefore");  // how the menu was closed before; "": never opened
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu, first opening") << "" << false;
    QTest::newRow("menu, reopened after Escape") << "Escape" << false;
    QTest::newRow("menu, reopened after a click elsewhere") << "click elsewhere" << false;
    QTest::newRow("shortcut, menu never opened") << "" << true;
    QTest::newRow("shortcut, after Escape") << "Escape" << true;
    QTest::newRow("shortcut, after a click elsewhere") << "click elsewhere" << true;
  }
  void fileQuit() {
    QFETCH(QString, closedBefore);
    QFETCH(bool, byShortcut);
    auto* menu = MenuBar()->findChild<QMenu*>("FileMenu");
    QVERIFY(menu);
    if (!closedBefore.isEmpty()) {
      QVERIFY(OpenMenu(menu));
      if (closedBefore == "Escape") {
        QTest::keyClick(menu, Qt::Key_Escape);
      } else {
        // Through the window system, which hands a press outside an open menu to the menu.
        const QPoint blank = window->Content()->mapTo(window->Widget(), QPoint(200, 380));
        QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {}, blank);
      }
      QTRY_VERIFY(!menu->isVisible());
      // The calculator is the active window again, as a desktop makes it; the offscreen
      // platform leaves the closed menu active after a click.
      window->Widget()->activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), window->Widget());
      QCoreApplication::sendPostedEvents();  // what closing set in motion is done by the next key
      QVERIFY(!rt::QuitRequested());
    }

    if (byShortcut) {
      QTest::keyClick(window->Widget(), Qt::Key_Q, Qt::ControlModifier);
    } else {
      QVERIFY(OpenMenu(menu));
      const QList<QAction*> items = menu->actions();
      const auto quit = std::ranges::find(items, QString("FileQuit"), &QAction::objectName);
      QVERIFY(quit != items.end());
      QVERIFY((*quit)->isEnabled());
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*quit).center());
    }
    QVERIFY(rt::QuitRequested());
    QCOMPARE(rt::ExitStatus(), 0);
  }

  // A megabyte pasted into a field: Compute answers with that field's range message at once.
  void megabytePaste_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("criterion") << QStringList{"RxxFld"} << kCriterionRange;
    QTest::newRow("predictor") << QStringList{"RyyFld"} << kPredictorRange;
    QTest::newRow("correlation") << QStringList{"RxyFld"} << kCorrelationRange;
    QTest::newRow("all three") << QStringList{"RxxFld", "RyyFld", "RxyFld"} << kCriterionRange;
  }
  void megabytePaste() {
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    AlertRecorder alerts;
    Enter(".5", ".5", ".5");
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
    for (const QString& name : fields) {
      FieldNamed(name).SetText("");
      FieldNamed(name).SetFocus();
      window->Widget()->findChild<QAction*>("EditPaste")->trigger();
      QCOMPARE(FieldNamed(name).Text().size(), size_t{1} << 20);
    }
    Press(window->ComputeCanvas());
    QCOMPARE(alerts.messages, std::vector<std::string>{message.toStdString()});
  }

  void clearBeforeAnyComputation() {
    window->RxyFld().SetFocus();
    Press(window->ClearCanvas());
    QVERIFY(window->RxxFld().HasFocus());
    QVERIFY(!window->RdFld().Visible() && !window->RdText().Visible());
  }

  void clearAfterAComputation_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("from criterion") << "RxxFld";
    QTest::newRow("from predictor") << "RyyFld";
    QTest::newRow("from correlation") << "RxyFld";
  }
  void clearAfterAComputation() {
    QFETCH(QString, focused);
    AlertRecorder alerts;
    Enter(".40", ".86", ".26");
    Press(window->ComputeCanvas());
    FieldNamed(focused).SetFocus();
    Press(window->ClearCanvas(), QPoint(97, 47));
    QVERIFY(!window->RdFld().Visible() && !window->RdText().Visible());
    for (auto* field : {&window->RdFld(), &window->RxxFld(), &window->RyyFld(), &window->RxyFld()})
      QCOMPARE(field->Text(), std::string());
    QVERIFY(window->RxxFld().HasFocus());
    QCOMPARE(window->RdText().Value(), std::string("Corrected Reliability"));
    QCOMPARE(alerts.beeps, 0);
    Press(window->ComputeCanvas());
    QCOMPARE(alerts.messages, std::vector<std::string>{kEnterCriterion});
  }
};

QTEST_MAIN(CalculatorTest)
#include "test_calculator.moc"
