// The application shell: the menu bar and the start-up sequence, on the real runtime.

#include <QTest>
#include <QTimer>

#include "info/AboutWnd.h"
#include "runtime/Application.h"
#include "runtime/Menu.h"
#include "runtime/Runtime.h"
#include "runtime/Window.h"
#include "runtime/internal/Runtime.h"
#include "shell/MenuBar1.h"
#include "shell/Startup.h"
#include "shell/TrulinexR.h"
#include "tests/TestSupport.h"

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  // Runs first: the menu bar does not exist yet, so its first build can be made to fail.
  void failedMenuBarLeavesNothingAndStartUpStops() {
    AlertRecorder alerts;
    bool loopRan = false;
    QTimer probe;  // dies with this test, so it cannot fire into a later one
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] { loopRan = true; });
    probe.start(0);
    rt::testing::FailMenuAddAfter(4);
    Main();
    rt::testing::FailMenuAddAfter(-1);
    QCOMPARE(alerts.reports.size(), size_t{1});
    QVERIFY(rt::App() == nullptr);
    QVERIFY(rt::Windows().empty());
    QCOMPARE(rt::ExitStatus(), 1);
    QVERIFY(!loopRan);  // the event loop never ran
    rt::testing::ResetQuit();

    // The next call builds a whole bar.
    MenuBar1& bar = MenuBar1::Instance();
    QCOMPARE(bar.Count(), 2);
    QCOMPARE(bar.Item(1).Count(), 8);
  }

  void menuTree() {
    struct Expected {
      const char* name;
      const char* caption;
      const char* shortcut;  // nullptr: never set
      bool quit;
    };
    const Expected file[] = {{"FileQuit", "Quit", "Cmd+Q", true}};
    const Expected edit[] = {
        {"EditUndo", "&Undo", "Cmd+Z", false},   {"UntitledMenu1", "-", nullptr, false},
        {"EditCut", "Cu&t", "Cmd+X", false},     {"EditCopy", "&Copy", "Cmd+C", false},
        {"EditPaste", "&Paste", "Cmd+V", false}, {"EditClear", "Clear", "", false},
        {"UntitledMenu0", "-", nullptr, false},  {"EditSelectAll", "Select &All", "Cmd+A", false},
    };
    MenuBar1& bar = MenuBar1::Instance();
    QCOMPARE(&MenuBar1::Instance(), &bar);
    QCOMPARE(bar.Count(), 2);
    const auto check = [](const rt::MenuItem& item, const Expected& want) {
      QCOMPARE(item.Name(), std::string(want.name));
      QCOMPARE(item.Value(), std::string(want.caption));
      QCOMPARE(item.Shortcut().has_value(), want.shortcut != nullptr);
      if (want.shortcut) QCOMPARE(*item.Shortcut(), std::string(want.shortcut));
      QCOMPARE(item.IsQuitItem(), want.quit);
      QVERIFY(item.AutoEnabled());
      QVERIFY(item.Visible());
      QCOMPARE(item.Count(), 0);
    };
    const struct {
      const rt::MenuItem& menu;
      const char* name;
      const char* caption;
      std::vector<Expected> entries;
    } menus[] = {{bar.Item(0), "FileMenu", "&File", {std::begin(file), std::end(file)}},
                 {bar.Item(1), "EditMenu", "&Edit", {std::begin(edit), std::end(edit)}}};
    for (const auto& menu : menus) {
      QCOMPARE(menu.menu.Name(), std::string(menu.name));
      QCOMPARE(menu.menu.Value(), std::string(menu.caption));
      QCOMPARE(menu.menu.Shortcut(), std::optional<std::string>(""));
      QVERIFY(!menu.menu.IsQuitItem());
      QCOMPARE(menu.menu.Count(), static_cast<int>(menu.entries.size()));
      for (int i = 0; i < menu.menu.Count(); ++i) check(menu.menu.Item(i), menu.entries[i]);
      QVERIFY(menu.menu.Child("About") == nullptr);
    }
    QVERIFY(bar.Child("About") == nullptr);
  }

  // An about box that cannot be built: the report, no window, and the loop never runs.
  void failedLateStartUpIsReported() {
    AlertRecorder alerts;
    QTimer probe;
    probe.setSingleShot(true);
    bool loopRan = false;
    QObject::connect(&probe, &QTimer::timeout, [&] { loopRan = true; });
    probe.start(0);
    rt::testing::FailNextConstructor();
    Main();
    QCOMPARE(alerts.reports.size(), size_t{1});
    QVERIFY(rt::Windows().empty());
    QCOMPARE(rt::ExitStatus(), 1);
    QVERIFY(!loopRan);
    rt::RunFinalisers();
    rt::testing::ResetQuit();
  }

  // Runs last: it starts the real program and quits it from inside the event loop. Run alone
  // at twice the scale too (test_shell_hidpi), where the start-up's own switch to high-DPI
  // pictures must give the about box its sharp @2x logo.
  void startUpOrderVersionDataAndPictures() {
    AlertRecorder alerts;
    bool checked = false;
    QTimer::singleShot(0, [&] {
      rt::Quit(0);  // first, so that a failed check below cannot leave the loop running
      checked = true;
      rt::Application* app = rt::App();
      QVERIFY(dynamic_cast<TrulinexR*>(app));
      QCOMPARE(app->MajorVersion(), 2);
      QCOMPARE(app->MinorVersion(), 0);
      QCOMPARE(app->BugVersion(), 0);
      QCOMPARE(app->NonReleaseVersion(), 0);
      QCOMPARE(app->StageCode(), 3);
      QCOMPARE(app->LongVersion(), std::string("\u00a9 2004\u20132026 Orvalen Software"));
      QCOMPARE(app->ShortVersion(), std::string());
      QCOMPARE(app->PackageInfo(), std::string("TrulinexR"));
      QCOMPARE(app->GetMenuBar(), static_cast<rt::MenuBar*>(&MenuBar1::Instance()));
      // Late start-up opened the about box, the only window; the calculator does not exist.
      QCOMPARE(rt::Windows().size(), size_t{1});
      QVERIFY(dynamic_cast<AboutWnd*>(rt::Windows()[0]));
      QVERIFY(rt::Windows()[0]->Visible());
      QWidget* logo = static_cast<AboutWnd*>(rt::Windows()[0])->ImageWell1().Widget();
      if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))  // the screen is the one asked for
        QCOMPARE(logo->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
      const QImage expected = PictureAsShown(*logo, "title2");
      QVERIFY(!expected.isNull());
      QCOMPARE(logo->grab().toImage().convertToFormat(expected.format()), expected);
    });
    Main();
    QVERIFY(checked);
    QVERIFY(alerts.reports.empty());
    QCOMPARE(rt::ExitStatus(), 0);
    rt::RunFinalisers();
    QVERIFY(rt::App() == nullptr);
  }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
