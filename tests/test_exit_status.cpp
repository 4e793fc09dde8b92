// The real main() ends the process with the run's status: a start-up that fails is reported and
// ends with status 1, not 0, even when the report itself fails; a run whose only window is
// closed ends by itself with status 0.

#include <QProcess>
#include <QTest>

namespace {

// Starts the executable offscreen, with TRULINEX_FAIL set to `failure` if one is given.
void Start(QProcess& child, const QString& executable, const QString& failure = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  if (!failure.isEmpty()) environment.insert("TRULINEX_FAIL", failure);
  child.setProcessEnvironment(environment);
  child.start(executable, {});
}

}  // namespace

class ExitStatusTest : public QObject {
  Q_OBJECT

 private slots:
  void failedStartUpEndsWithStatusOne_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("early: the menu bar cannot be built") << "menu";
    QTest::newRow("late: the about box cannot be built") << "window";
    QTest::newRow("the report itself fails") << "report";
  }
  void failedStartUpEndsWithStatusOne() {
    QFETCH(QString, failure);
    QProcess child;
    Start(child, TRULINEX_FAILING_START, failure);
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(errors.contains("report: An exception of class RuntimeException was not handled."),
             errors.constData());
    QCOMPARE(child.exitCode(), 1);
  }

  // Closing the about box at launch leaves no window: the run ends, and nothing is left running
  // with no window to quit from.
  void closingTheOnlyWindowAtLaunchEndsTheRun() {
    QProcess child;
    Start(child, TRULINEX_CLOSED_AT_LAUNCH);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
  }
};

QTEST_MAIN(ExitStatusTest)
#include "test_exit_status.moc"
