// A picture that fails to load leaves its button blank; the window is built all the same.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "calculator/ControlWnd.h"
#include "tests/TestSupport.h"

class MissingPictureTest : public QObject {
  Q_OBJECT

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  void calculatorWithoutComputePicture() {
    QTemporaryDir folder;
    for (const char* name : {"title2.png", "Info.png", "Clear.png"})
      QVERIFY(QFile::copy(QString(":/") + name, folder.filePath(name)));
    rt::testing::SetResourceFolder(folder.path().toStdString());

    ControlWnd& window = ControlWnd::Instance();
    QCOMPARE(window.ControlCount(), 14);
    // The button paints nothing of its own: only the window's white shows.
    const QImage blank = window.ComputeCanvas().Widget()->grab().toImage();
    QImage white(blank.size(), blank.format());
    white.fill(Qt::white);
    QCOMPARE(blank, white);
    // The blank button still computes.
    window.RxxFld().SetText(".40");
    window.RyyFld().SetText(".86");
    window.RxyFld().SetText(".26");
    Press(window.ComputeCanvas());
    QCOMPARE(window.RdFld().Text(), std::string(".4433"));
    rt::testing::SetResourceFolder("");
    CloseAllWindows();
  }
};

QTEST_MAIN(MissingPictureTest)
#include "test_missing_picture.moc"
