// The runtime layer on real Qt widgets: key codes, event binding, windows, menus, timers,
// alerts and the unhandled-error report.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/Controls.h"
#include "runtime/Menu.h"
#include "runtime/Runtime.h"
#include "runtime/Window.h"
#include "tests/TestSupport.h"

namespace {

// Counts timer actions across every TestWnd, kept outside the class so a test can still read it
// after its window has been closed.
int timerActionsEver = 0;  // outlives the windows

// A window with one text field, a label and a timer, its events recorded.
class TestWnd : public rt::Window {
 public:
  void Layout() override { SetProperties({.Width = 240, .Height = 120, .Title = "Test"}); }
  // Builds a field whose KeyDown goes to Field_KeyDown, a disabled navy label whose text holds a
  // CR line break, and a timer bound to Timer1_Action.
  void CreateControls() override {
    auto& field = New<rt::TextField>("Field");
    field.SetProperties({.Left = 10, .Top = 10});
    field.KeyDown.Bind(*this, &TestWnd::Field_KeyDown);
    New<rt::Label>("Caption").SetProperties(
        {.Top = 40, .Value = "one\rtwo", .Enabled = false, .TextColor = {0, 0, 0x80}});
    New<rt::Timer>("Timer1").Action.Bind(*this, &TestWnd::Timer1_Action);
  }
  // Records every key string, then throws if asked; otherwise the returned value decides the key:
  // true keeps it out of the field, as keyDownDecidesWhetherTheKeyGoesIn shows.
  bool Field_KeyDown(rt::TextField&, const std::string& key) {
    keys.push_back(key);
    if (throwOnKey) throw rt::NilObjectException("no such thing");
    return refuseKeys;
  }
  // Bumps both the per-window count and the count that outlives the window.
  void Timer1_Action(rt::Timer&) {
    ++timerActions;
    ++timerActionsEver;
  }
  bool Greet_Action() {
    ++greetings;
    return true;
  }
  // Registers Greet_Action under the name Greet, so HandleMenuCommand("Greet") calls it and
  // returns its true.
  void AddMenuHandlers() override { AddMenuHandler("Greet", &TestWnd::Greet_Action); }

  rt::TextField& Field() { return ControlByName<rt::TextField>("Field"); }
  rt::Timer& Timer1() { return ControlByName<rt::Timer>("Timer1"); }
  QLineEdit* FieldWidget() { return static_cast<QLineEdit*>(Field().Widget()); }

  std::vector<std::string> keys;
  bool refuseKeys = false;
  bool throwOnKey = false;
  int timerActions = 0;
  int greetings = 0;
};

// A second window type with no controls, to show that ImplicitInstance keeps one window per type.
class OtherWnd : public rt::Window {};

// Fails while building its controls.
class BrokenWnd : public rt::Window {
  // Looks up a control that was never made, so building throws NilObjectException.
  void CreateControls() override { ControlByName<rt::Label>("missing"); }
};

// Makes a QuitMenuItem when quit is set, else a plain item; an empty shortcut skips SetShortcut
// entirely.
std::unique_ptr<rt::MenuItem> Entry(const std::string& name, const std::string& caption,
                                    const std::string& shortcut, bool quit = false) {
  std::unique_ptr<rt::MenuItem> item =
      quit ? std::make_unique<rt::QuitMenuItem>() : std::make_unique<rt::MenuItem>();
  item->SetName(name);
  item->SetValue(caption);
  if (!shortcut.empty()) item->SetShortcut(shortcut);
  return item;
}

// File > Quit and Edit > Paste, Select All.
std::unique_ptr<rt::MenuBar> SmallBar() {
  // The caller owns the returned bar and gives windows only its raw pointer, so each test closes
  // every window before the bar leaves scope.
  auto bar = std::make_unique<rt::MenuBar>();
  auto file = Entry("FileMenu", "&File", "");
  file->AddMenu(Entry("FileQuit", "Quit", "Cmd+Q", true));
  auto edit = Entry("EditMenu", "&Edit", "");
  edit->AddMenu(Entry("EditPaste", "&Paste", "Cmd+V"));
  edit->AddMenu(Entry("EditSelectAll", "Select &All", "Cmd+A"));
  bar->AddMenu(std::move(file));
  bar->AddMenu(std::move(edit));
  return bar;
}

// Finds the QAction by object name among the window's children, or nullptr if none has that name.
QAction* ActionNamed(rt::Window& window, const QString& name) {
  return window.Widget()->findChild<QAction*>(name);
}

// Runs the event loop until a timer started now with `periods` times the test timer's scaled
// period has fired: any timer started earlier with one period has had its turn by then.
void PassPeriods(int periods) {
  // Each period counts 10 ms, one 1000 ms period at scale 0.01, so PassPeriods(5) waits 50 ms;
  // QTRY_VERIFY keeps the event loop turning until the flag is set or its timeout ends.
  bool passed = false;
  QTimer::singleShot(periods * 10, [&passed] { passed = true; });
  QTRY_VERIFY(passed);
}

}  // namespace

class RuntimeTest : public QObject {
  Q_OBJECT

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  // Runs after every test function; the scale goes back to 1.0 because several tests lower it.
  void cleanup() {
    EndTestFunction();
    rt::testing::SetTimerPeriodScale(1.0);
  }

  // Each row: a Qt key and modifiers, the text the event carries, and the byte KeyDown should get
  // first. Printable keys give their character code, 'e' 101; Return 13, keypad Enter 3, arrows 28
  // to 31, forward delete 127, and F5, Insert and the menu key 16.
  void keyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << "0" << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << 0 << "9" << 57;
    QTest::newRow("period") << int(Qt::Key_Period) << 0 << "." << 46;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "-" << 45;
    QTest::newRow("letter") << int(Qt::Key_E) << 0 << "e" << 101;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << 32;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "" << 8;
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "" << 9;
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << 9;
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "" << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << 3;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "" << 27;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << 28;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << "" << 29;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << "" << 30;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << "" << 31;
    QTest::newRow("forward delete") << int(Qt::Key_Delete) << 0 << "" << 127;
    QTest::newRow("function key") << int(Qt::Key_F5) << 0 << "" << 16;
    QTest::newRow("insert, no text") << int(Qt::Key_Insert) << 0 << "" << 16;
    QTest::newRow("menu key, no text") << int(Qt::Key_Menu) << 0 << "" << 16;
  }
  void keyCodes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    auto& window = rt::ImplicitInstance<TestWnd>();
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(window.FieldWidget(), &press);
    QCOMPARE(window.keys.size(), size_t{1});
    // The first byte is read as unsigned so that codes above 127 would not turn negative.
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(window.keys[0][0])), code);
  }

  void keyDownDecidesWhetherTheKeyGoesIn() {
    auto& window = rt::ImplicitInstance<TestWnd>();
    QTest::keyClicks(window.FieldWidget(), "12");
    QCOMPARE(window.Field().Text(), std::string("12"));
    // From here KeyDown refuses every key, Backspace included, so the text stays "12".
    window.refuseKeys = true;
    QTest::keyClicks(window.FieldWidget(), "34");
    QTest::keyClick(window.FieldWidget(), Qt::Key_Backspace);
    QCOMPARE(window.Field().Text(), std::string("12"));
  }

  void chordsAndModifiersDoNotReachKeyDown() {
    auto& window = rt::ImplicitInstance<TestWnd>();
    window.Field().SetText("abc");
    // Ctrl+A and a bare Shift press never reach KeyDown, yet the QLineEdit still handles Ctrl+A
    // itself and selects all three letters.
    QTest::keyClick(window.FieldWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.FieldWidget(), Qt::Key_Shift);
    QVERIFY(window.keys.empty());
    QCOMPARE(window.FieldWidget()->selectedText(), QString("abc"));  // the field's own select-all
  }

  // An exception thrown by a handler is caught by the runtime, not by Qt: one report whose text
  // joins a header naming the exception's class and its message with two CRs, a quit request and
  // exit status 1.
  void handlerErrorReachesTheReportNotQt() {
    AlertRecorder alerts;
    auto& window = rt::ImplicitInstance<TestWnd>();
    window.throwOnKey = true;
    QTest::keyClick(window.FieldWidget(), Qt::Key_1);
    QCOMPARE(alerts.reports.size(), size_t{1});
    QCOMPARE(alerts.reports,
             std::vector<std::string>{"An exception of class NilObjectException was not handled. "
                                      "The application must shut down.\r\rno such thing"});
    QVERIFY(rt::QuitRequested());
    QCOMPARE(rt::ExitStatus(), 1);
  }

  void implicitInstanceIsOneWindowUntilClosed() {
    auto& first = rt::ImplicitInstance<TestWnd>();
    QCOMPARE(&rt::ImplicitInstance<TestWnd>(), &first);
    first.Hide();
    QCOMPARE(&rt::ImplicitInstance<TestWnd>(), &first);  // hidden windows are still live
    QVERIFY(!first.Visible());
    auto& other = rt::ImplicitInstance<OtherWnd>();
    QVERIFY(static_cast<rt::Window*>(&other) != &first);
    first.Field().SetText("typed");
    // Closing removes the window from Windows(), and the next call builds a fresh window whose
    // field is empty again.
    first.Close();
    QCOMPARE(rt::Windows().size(), size_t{1});
    auto& second = rt::ImplicitInstance<TestWnd>();
    QCOMPARE(second.Field().Text(), std::string());
    QCOMPARE(rt::Windows().size(), size_t{2});
  }

  // A constructor that throws leaves no entry in Windows(), and the next call tries the build
  // again and throws again.
  void failedConstructionLeavesNoWindow() {
    QVERIFY_THROWS_EXCEPTION(rt::NilObjectException, rt::ImplicitInstance<BrokenWnd>());
    QVERIFY(rt::Windows().empty());
    QVERIFY_THROWS_EXCEPTION(rt::NilObjectException, rt::ImplicitInstance<BrokenWnd>());
  }

  // An unknown name throws NilObjectException, a name of the wrong control class
  // IllegalCastException, and reusing an existing name RuntimeException.
  void controlLookupFailures() {
    auto& window = rt::ImplicitInstance<TestWnd>();
    QVERIFY_THROWS_EXCEPTION(rt::NilObjectException, window.ControlByName<rt::Label>("Nope"));
    QVERIFY_THROWS_EXCEPTION(rt::IllegalCastException, window.ControlByName<rt::Label>("Field"));
    QVERIFY_THROWS_EXCEPTION(rt::RuntimeException, window.New<rt::Label>("Field"));
  }

  // The label keeps the CR in its Value but shows a newline, and its disabled palette's text
  // colour is the navy set in CreateControls.
  void labelsKeepCrTextAndDisabledColour() {
    auto& window = rt::ImplicitInstance<TestWnd>();
    auto& caption = window.ControlByName<rt::Label>("Caption");
    QCOMPARE(caption.Value(), std::string("one\rtwo"));
    auto* label = static_cast<QLabel*>(caption.Widget());
    QCOMPARE(label->text(), QString("one\ntwo"));
    QVERIFY(!label->isEnabled());
    QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 0x80));
  }

  void timerFiresOnceAndNeverForAClosedWindow() {
    // At scale 0.01 the 1000 ms period below is 10 ms.
    rt::testing::SetTimerPeriodScale(0.01);
    auto& window = rt::ImplicitInstance<TestWnd>();
    // A single-mode timer fires once and then disarms; five more periods bring no second action.
    window.Timer1().SetProperties({.Period = 1000, .RunMode = rt::kTimerSingle});
    QVERIFY(window.Timer1().Armed());
    QTRY_COMPARE(window.timerActions, 1);
    PassPeriods(5);
    QCOMPARE(window.timerActions, 1);
    QVERIFY(!window.Timer1().Armed());

    // Re-armed, then closed before it fires: the closed window hears nothing.
    window.Timer1().SetProperties({.Period = 1000, .RunMode = rt::kTimerSingle});
    // The window is closed before its re-armed timer can fire, so only the count outside the
    // window can show a stray action.
    const int before = timerActionsEver;
    window.Close();
    PassPeriods(5);
    QCOMPARE(timerActionsEver, before);
  }

  void menuHandlersGoToTheirWindow() {
    auto& window = rt::ImplicitInstance<TestWnd>();
    QVERIFY(window.HandleMenuCommand("Greet"));
    QCOMPARE(window.greetings, 1);
    QVERIFY(!window.HandleMenuCommand("Unknown"));
  }

  void quitShortcutFromAWindowWithTheBar() {
    auto bar = SmallBar();
    auto& window = rt::ImplicitInstance<TestWnd>();
    window.SetMenuBar(bar.get());
    window.Show();
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
    // Ctrl+Q triggers the bar's Cmd+Q quit item: quit with status 0, and the chord never reaches
    // KeyDown.
    QTest::keyClick(window.FieldWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(rt::QuitRequested());
    QCOMPARE(rt::ExitStatus(), 0);
    QVERIFY(window.keys.empty());
    CloseAllWindows();
  }

  void editPasteActsOnTheFocusedFieldUnfiltered() {
    auto bar = SmallBar();
    auto& window = rt::ImplicitInstance<TestWnd>();
    window.SetMenuBar(bar.get());
    // KeyDown refuses every key, yet the paste below puts "1-e3" in whole and KeyDown sees
    // nothing.
    window.refuseKeys = true;
    window.Show();
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
    window.Field().SetFocus();
    QGuiApplication::clipboard()->setText("1-e3");
    QAction* paste = ActionNamed(window, "EditPaste");
    QVERIFY(paste);
    // Cmd in a menu shortcut maps to Qt's Ctrl.
    QCOMPARE(paste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->trigger();
    QCOMPARE(window.Field().Text(), std::string("1-e3"));
    QVERIFY(window.keys.empty());
    CloseAllWindows();
  }

  void msgBoxIsARealModalBox() {
    MessageBoxCloser boxes;
    // MessageBoxCloser records each box's text; the CR in the message reaches the box as a
    // newline.
    rt::MsgBox("Please enter\rtwo lines");
    QCOMPARE(boxes.texts, QStringList{"Please enter\ntwo lines"});
  }
};

QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
