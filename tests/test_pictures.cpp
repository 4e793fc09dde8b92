// The picture accessors: one load per picture, one shared object, and a retry after a failure.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "runtime/Picture.h"
#include "runtime/Testing.h"
#include "shell/Pictures.h"

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void missingPictureIsRetriedOthersAreLoadedOnce() {
    // A resource folder without Compute.png.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char* name : {"title2.png", "Info.png", "Clear.png"})
      QVERIFY(QFile::copy(QString(":/") + name, folder.filePath(name)));
    rt::testing::SetResourceFolder(folder.path().toStdString());

    const int readsBefore = rt::testing::PictureFilesRead();
    const auto logo = pictures::title2();
    QVERIFY(logo);
    QCOMPARE(logo->Width(), 140);
    QCOMPARE(logo->Height(), 140);
    QCOMPARE(pictures::title2(), logo);  // the same object, not a second load
    QCOMPARE(rt::testing::PictureFilesRead(), readsBefore + 1);

    QVERIFY(pictures::Compute() == nullptr);
    QVERIFY(pictures::Info() && pictures::Clear());
    QCOMPARE(pictures::Info()->Width(), 98);
    QCOMPARE(pictures::Clear()->Height(), 48);

    // The file arrives: the next call loads it, and keeps it.
    QVERIFY(QFile::copy(":/Compute.png", folder.filePath("Compute.png")));
    const auto compute = pictures::Compute();
    QVERIFY(compute);
    QVERIFY(QFile::remove(folder.filePath("Compute.png")));
    QCOMPARE(pictures::Compute(), compute);
    rt::testing::SetResourceFolder("");
  }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
