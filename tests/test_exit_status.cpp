// The real main() ends the process with the run's status: a start-up that fails is reported and
// ends with status 1, not 0, even when the report itself fails.

#include <QProcess>
#include <QTest>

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TRULINEX_FAIL", failure);
    child.setProcessEnvironment(environment);
    child.start(TRULINEX_FAILING_START, {});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(errors.contains("report: An exception of class RuntimeException was not handled."),
             errors.constData());
    QCOMPARE(child.exitCode(), 1);
  }
};

QTEST_MAIN(ExitStatusTest)
#include "test_exit_status.moc"
