// The calculator's way to the help window and back to the about box, the help window as
// built, and the end of the run when the calculator closes.

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "calculator/ControlWnd.h"
#include "info/AboutWnd.h"
#include "info/helpWnd.h"
#include "runtime/Runtime.h"
#include "tests/TestSupport.h"

namespace {

QStringList Lines(const std::string& text) {
  return QString::fromStdString(text).split(QLatin1Char('\r'));
}

// Everything a press on the calculator could disturb: its inputs, its result, whether it is
// on the screen, and how many windows there are.
QStringList StateOf(ControlWnd& calculator) {
  return {QString::fromStdString(calculator.RxxFld().Text()),
          QString::fromStdString(calculator.RyyFld().Text()),
          QString::fromStdString(calculator.RxyFld().Text()),
          QString::fromStdString(calculator.RdFld().Text()),
          QString::number(calculator.RdFld().Visible()),
          QString::number(calculator.RdText().Visible()),
          QString::number(calculator.Visible()),
          QString::number(rt::Windows().size())};
}

// A figure as the help text writes it: ".26", "1.0"; not the period that ends a sentence.
const QString kFigure = QStringLiteral(R"(((?<![\w.])(?:\d*\.\d+|\d+)(?!\w)))");

// The first group of the first match, or "" when there is none.
QString Capture(const QString& text, const QString& pattern) {
  return QRegularExpression(pattern).match(text).captured(1);
}

// Which of a worked example's two tests a later mention of it means: the one whose
// introduction ends with it, as "the aptitude test" is the "scholastic aptitude test
// (predictor)". "" when it is neither, or both.
QString RoleOf(const QString& mention, const QMap<QString, QString>& introductions) {
  QString role;
  for (auto [candidate, introduction] : introductions.asKeyValueRange()) {
    if (mention.isEmpty() || !(" " + introduction).endsWith(" " + mention)) continue;
    if (!role.isEmpty()) return QString();
    role = candidate;
  }
  return role;
}

// Where a control of the calculator sits in its window.
QRect PlaceOf(const QWidget& control, const ControlWnd& calculator) {
  return QRect(control.mapTo(calculator.Content(), QPoint(0, 0)), control.size());
}

// The fields the user types into, left to right: what the help text calls the first, second
// and third field.
QList<QLineEdit*> InputFields(const ControlWnd& calculator) {
  QList<QLineEdit*> fields;
  for (auto* field : calculator.Content()->findChildren<QLineEdit*>())
    if (field->isVisible() && !field->isReadOnly()) fields << field;
  std::ranges::sort(fields, {}, [&](QLineEdit* field) { return PlaceOf(*field, calculator).x(); });
  return fields;
}

int Ordinal(const QString& word) { return QStringList{"first", "second", "third"}.indexOf(word); }

// The input field that a caption names, as the user finds it: right above the caption.
QLineEdit* FieldCaptioned(const ControlWnd& calculator, const QString& caption) {
  QLineEdit* nearest = nullptr;
  for (auto* label : calculator.Content()->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().simplified() != caption) continue;
    const QRect under = PlaceOf(*label, calculator);
    for (QLineEdit* field : InputFields(calculator)) {
      const QRect at = PlaceOf(*field, calculator);
      if (at.center().x() < under.left() || at.center().x() > under.right() ||
          at.bottom() > under.top())
        continue;
      if (!nearest || at.bottom() > PlaceOf(*nearest, calculator).bottom()) nearest = field;
    }
  }
  return nearest;
}

const QString kCriterionCaption = QStringLiteral("Reliability of Criterion Test");
const QString kPredictorCaption = QStringLiteral("Reliability of Predictor Test");
const QString kCorrelationCaption =
    QStringLiteral("Correlation Between Predictor and Criterion Tests");

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

  ControlWnd* calculator = nullptr;

  // A calculator with a computed result on show, so that any disturbance would show.
  void ComputeFirstExample() {
    calculator->RxxFld().SetText(".40");
    calculator->RyyFld().SetText(".86");
    calculator->RxyFld().SetText(".26");
    Press(calculator->ComputeCanvas());
    QCOMPARE(calculator->RdFld().Text(), std::string(".4433"));
  }

  helpWnd& PressHelp(QPoint at = QPoint(49, 24)) {
    Press(calculator->HelpCanvas(), at);
    return helpWnd::Instance();
  }

  // The about box gives way to the calculator at a key press, as the user would dismiss it.
  static void PressAKeyIn(AboutWnd& about) {
    QVERIFY(QTest::qWaitForWindowActive(about.Widget()));
    QTest::keyClick(about.Widget(), Qt::Key_Space);
    QVERIFY(!about.Visible());
  }

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  void init() {
    rt::testing::SetTimerPeriodScale(0.01);  // the about box's 4 s become 40 ms
    calculator = &ControlWnd::Instance();
    QVERIFY(QTest::qWaitForWindowActive(calculator->Widget()));
  }
  void cleanup() { EndTestFunction(); }

  void oneHelpWindowHoweverOftenHelpIsPressed() {
    QCOMPARE(LiveCount<helpWnd>(), 0);
    helpWnd& help = PressHelp(QPoint(2, 2));
    QCOMPARE(LiveCount<helpWnd>(), 1);
    QVERIFY(help.Visible());
    QCOMPARE(&PressHelp(QPoint(95, 45)), &help);
    QCOMPARE(&PressHelp(), &help);
    QCOMPARE(LiveCount<helpWnd>(), 1);

    help.Widget()->showMinimized();
    QVERIFY(help.Minimized());
    QCOMPARE(&helpWnd::Instance(), &help);  // the accessor neither rebuilds nor restores
    QVERIFY(help.Minimized());
    QCOMPARE(&PressHelp(), &help);
    QVERIFY(!help.Minimized());
    QVERIFY(help.Visible());
    QCOMPARE(LiveCount<helpWnd>(), 1);
  }

  void editsLastAsLongAsTheWindow() {
    helpWnd& help = PressHelp();
    const std::string shipped = help.EditField1().Value();
    auto* area = static_cast<QTextEdit*>(help.EditField1().Widget());
    area->moveCursor(QTextCursor::Start);
    QTest::keyClicks(area, "My notes. ");
    const std::string edited = help.EditField1().Value();
    QCOMPARE(edited, "My notes. " + shipped);

    QCOMPARE(PressHelp().EditField1().Value(), edited);

    help.Close();
    QCOMPARE(LiveCount<helpWnd>(), 0);
    QVERIFY(!rt::QuitRequested());  // only the calculator ends the run
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(PressHelp().EditField1().Value(), shipped);
    QCOMPARE(LiveCount<helpWnd>(), 1);
  }

  // The text shown is the shipped file, byte for byte, and the file keeps the line layout the
  // window was written for: 27 lines parted by CR alone, plain ASCII.
  void helpTextIsTheShippedFile() {
    QFile file(QFINDTESTDATA("../resources/help.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string text = PressHelp().EditField1().Value();
    QCOMPARE(text, file.readAll().toStdString());  // CRs and the last line kept

    for (size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      QVERIFY2(c == '\r' || (c >= 0x20 && c < 0x7f), qPrintable(QString("byte %1").arg(i)));
    }
    QVERIFY(!text.ends_with('\r'));

    const QStringList lines = Lines(text);
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines[0], QString("Trulinex"));
    QCOMPARE(lines[9], QString("Example"));
    QCOMPARE(lines[12], QString("Example"));
    QCOMPARE(lines[16], QString("References"));
    const QList<int> empty{1, 3, 5, 7, 8, 11, 14, 15, 18, 20, 21, 23, 25};
    for (int i = 0; i < lines.size(); ++i) {
      // An empty line is empty to the letter; every other line carries text.
      const bool laidOut = empty.contains(i) ? lines[i].isEmpty() : !lines[i].trimmed().isEmpty();
      QVERIFY2(laidOut, qPrintable(QString("line %1").arg(i)));
    }
    // The criterion-only note tells the user what to enter, and the disclaimer names the
    // product five times.
    QVERIFY(lines[6].contains(QRegularExpression("(?<![0-9.])1\\.0(?![0-9])")));
    QCOMPARE(lines[26].count(QRegularExpression("\\bTrulinex\\b")), 5);
  }

  void helpWindowAsBuilt() {
    helpWnd& help = PressHelp();
    QVERIFY(QTest::qWaitForWindowExposed(help.Widget()));
    auto* window = static_cast<QMainWindow*>(help.Widget());
    QCOMPARE(window->windowTitle(), QString("Orvalen Info"));
    QCOMPARE(help.Content()->size(), QSize(550, 500));
    QVERIFY(help.GetMenuBar() == nullptr);
    QCOMPARE(help.ControlCount(), 1);

    // It opens down and to the right of the calculator that opened it, not over it; the screen
    // has room for it there.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint staggered = calculator->Widget()->pos() + QPoint(32, 32);
    QVERIFY(screen.contains(QRect(staggered, window->frameGeometry().size())));
    QCOMPARE(window->pos(), staggered);

    // The strip below the text area shows the window's own background, not white.
    const QImage painted = window->grab().toImage();
    const QColor background = window->palette().color(QPalette::Window);
    QVERIFY(background != QColor(Qt::white));
    const QPoint strip = help.Content()->mapTo(window, QPoint(275, 498));
    QCOMPARE(painted.pixelColor(strip * painted.devicePixelRatio()), background);

    rt::TextArea& text = help.EditField1();
    QCOMPARE(QRect(text.Left(), text.Top(), text.Width(), text.Height()), QRect(-1, -1, 551, 498));
    QVERIFY(!text.ReadOnly());
    QVERIFY(!text.TabStop());
    auto* area = static_cast<QTextEdit*>(text.Widget());
    QFont font = QApplication::font();  // the system font, plain, 12 pixels
    font.setPixelSize(12);
    QCOMPARE(area->font(), font);
    QCOMPARE(area->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(area->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(area->frameWidth() > 0);  // a border parts the text from the strip below

    // The long paragraphs wrap at the area's width and are reached by scrolling down only.
    QCOMPARE(area->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(area->document()->findBlockByNumber(2).layout()->lineCount() > 1);
    // Every line starts at the left edge, the short ones and the ends of paragraphs too.
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
      for (int i = 0; i < block.layout()->lineCount(); ++i)
        QVERIFY2(block.layout()->lineAt(i).naturalTextRect().left() == 0,
                 qPrintable(QString("line %1 of block %2").arg(i).arg(block.blockNumber())));
  }

  // Keys that must leave the help text as it is: Tab, which has no other control to go to, and
  // the keys that paste the clipboard while it holds nothing. An X11 clipboard that nobody owns
  // hands the program a content with no format at all, as the empty one set here does.
  void keysThatChangeNothingInTheHelpText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+V, nothing copied") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert, nothing copied") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
  }
  void keysThatChangeNothingInTheHelpText() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    helpWnd& help = PressHelp();
    QVERIFY(QTest::qWaitForWindowActive(help.Widget()));
    QWidget* area = help.EditField1().Widget();
    area->setFocus();
    const std::string shipped = help.EditField1().Value();
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(help.EditField1().Value(), shipped);
    QVERIFY(help.EditField1().HasFocus());

    // Text that is there to paste is pasted, in the help text's own style: a styled copy, as
    // from a web page, brings its words and not its looks.
    auto* styled = new QMimeData;
    styled->setText("Pasted. ");
    styled->setHtml("<b style='font-size:30px'>Pasted. </b>");
    QGuiApplication::clipboard()->setMimeData(styled);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(help.EditField1().Value(), "Pasted. " + shipped);
    QTextCursor pasted(static_cast<QTextEdit*>(area)->document());
    pasted.setPosition(1);
    QCOMPARE(pasted.charFormat().font(), area->font());
  }

  // What the help window tells the user holds in the calculator. From each worked example as
  // the window shows it come which test is the predictor and which the criterion, their
  // reliabilities, the observed correlation, and each corrected figure with what it corrects
  // for. The user types these into the fields whose captions name them, follows the note on
  // correcting for the criterion alone where the example does, presses Compute and must see
  // the figure stated. Where the text says which field a figure goes in, that field holds it.
  void helpTextPromisesHoldInTheCalculator_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("corrections");  // what each stated figure corrects for
    QTest::newRow("first example") << 10 << QStringList{"both tests"};
    QTest::newRow("second example") << 13 << QStringList{"criterion alone", "both tests"};
  }
  void helpTextPromisesHoldInTheCalculator() {
    QFETCH(int, line);
    QFETCH(QStringList, corrections);
    AlertRecorder alerts;
    const QTextDocument* shown =
        static_cast<QTextEdit*>(PressHelp().EditField1().Widget())->document();
    const QString example = shown->findBlockByNumber(line).text();
    const QString note = shown->findBlockByNumber(6).text();
    calculator->Widget()->activateWindow();  // back to the calculator
    QVERIFY(QTest::qWaitForWindowActive(calculator->Widget()));

    // The note: which test's reliability to set for the criterion alone, to what, and in
    // which field if it says so.
    const QRegularExpressionMatch instruction =
        QRegularExpression("criterion alone\\b[^.]*?\\benter " + kFigure +
                           " as the reliability of the (\\w+) test(?: in the (\\w+) field)?")
            .match(note);
    QVERIFY2(instruction.hasMatch(), qPrintable(note));
    QString test = instruction.captured(2);
    test[0] = test[0].toUpper();
    const QString instructedCaption = "Reliability of " + test + " Test";
    QLineEdit* instructed = FieldCaptioned(*calculator, instructedCaption);
    QVERIFY2(instructed, qPrintable(instructedCaption));
    if (instruction.hasCaptured(3))
      QVERIFY2(InputFields(*calculator).value(Ordinal(instruction.captured(3))) == instructed,
               qPrintable("the " + instruction.captured(3) + " field is not above the caption " +
                          instructedCaption));

    // The example: its two tests, their reliabilities, the observed correlation.
    QMap<QString, QString> introduced;  // role: the words that introduce that test
    for (const QString role : {"predictor", "criterion"}) {
      introduced[role] = Capture(example, "([A-Za-z][\\w -]*?) \\(" + role + "\\)");
      QVERIFY2(!introduced[role].isEmpty(), qPrintable(role));
    }
    QMap<QString, QString> reliability;  // role: its reliability
    auto stated = QRegularExpression("\\b(?:reliability|that) of the ([\\w -]+?) is " + kFigure)
                      .globalMatch(example);
    while (stated.hasNext()) {
      const QRegularExpressionMatch match = stated.next();
      const QString role = RoleOf(match.captured(1), introduced);
      QVERIFY2(!role.isEmpty(), qPrintable(match.captured(1)));
      reliability[role] = match.captured(2);
    }
    QCOMPARE(reliability.keys(), QStringList({"criterion", "predictor"}));
    const QString observed = Capture(example, "observed value of " + kFigure);
    QVERIFY(!observed.isEmpty());

    QStringList found;
    for (const QString& sentence : example.split(QRegularExpression("(?<=\\.)\\s+(?=[A-Z])"))) {
      if (!sentence.contains(QRegularExpression("\\bcorrect"))) continue;
      const QString only =
          Capture(sentence, "\\bonly the unreliability of the ([\\w -]+?) is corrected");
      const QString correction = sentence.contains(QRegularExpression("\\bboth\\b"))
                                     ? "both tests"
                                     : RoleOf(only, introduced) + " alone";
      found << correction;

      QMap<QString, QString> entries{{kCriterionCaption, reliability["criterion"]},
                                     {kPredictorCaption, reliability["predictor"]},
                                     {kCorrelationCaption, observed}};
      if (correction == "criterion alone") entries[instructedCaption] = instruction.captured(1);
      Press(calculator->ClearCanvas());
      for (auto [caption, figure] : entries.asKeyValueRange()) {
        QLineEdit* field = FieldCaptioned(*calculator, caption);
        QVERIFY2(field, qPrintable(caption));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, figure);
      }
      Press(calculator->ComputeCanvas());
      QVERIFY(calculator->RdFld().Visible());
      QRegularExpressionMatchIterator figures = QRegularExpression(kFigure).globalMatch(sentence);
      QString figure;  // the last one, the result
      while (figures.hasNext()) figure = figures.next().captured(1);
      QCOMPARE(QString::fromStdString(calculator->RdFld().Text()), figure);

      // The figures the sentence itself puts in the fields are the ones typed.
      const QList<QLineEdit*> fields = InputFields(*calculator);
      QCOMPARE(fields.size(), 3);
      auto placed =
          QRegularExpression(kFigure + " in the (first|second|third)\\b").globalMatch(sentence);
      while (placed.hasNext()) {
        const QRegularExpressionMatch match = placed.next();
        QCOMPARE(fields[Ordinal(match.captured(2))]->text(), match.captured(1));
      }
      const QString asCorrelation = Capture(sentence, kFigure + " as the observed correlation");
      if (!asCorrelation.isEmpty())
        QCOMPARE(FieldCaptioned(*calculator, kCorrelationCaption)->text(), asCorrelation);
    }
    QCOMPARE(found, corrections);
    QVERIFY(alerts.messages.empty());
    QCOMPARE(alerts.beeps, 0);
  }

  void logoBringsBackTheHiddenAboutBox_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("hidden by a key press") << true;
    QTest::newRow("hidden by Hide") << false;
  }
  void logoBringsBackTheHiddenAboutBox() {
    QFETCH(bool, byKey);
    rt::testing::SetTimerPeriodScale(10);  // keeps the box's own timer out of the way
    AboutWnd& about = AboutWnd::Instance();
    if (byKey)
      PressAKeyIn(about);
    else
      about.Hide();
    QVERIFY(!about.Visible());
    ComputeFirstExample();
    const QStringList before = StateOf(*calculator);

    Press(calculator->ImageWell1(), QPoint(70, 70));
    QCOMPARE(&AboutWnd::Instance(), &about);
    QVERIFY(about.Visible());
    QCOMPARE(LiveCount<AboutWnd>(), 1);
    QCOMPARE(StateOf(*calculator), before);
    PressAKeyIn(about);  // in front, with the keyboard: a key dismisses it again
  }

  void logoAfterTheAboutBoxWasClosedBuildsANewOne() {
    AboutWnd& old = AboutWnd::Instance();
    PressAKeyIn(old);
    old.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(LiveCount<AboutWnd>(), 0);
    QVERIFY(!rt::QuitRequested());
    calculator->RxxFld().SetText(".85");

    Press(calculator->ImageWell1(), QPoint(3, 130));
    QCOMPARE(LiveCount<AboutWnd>(), 1);
    AboutWnd& about = AboutWnd::Instance();
    QVERIFY(about.Visible());
    QVERIFY(about.Timer1().Armed());  // a timer of its own, as at launch
    QTRY_VERIFY(!about.Visible());
    QVERIFY(calculator->Visible());
    QCOMPARE(LiveCount<ControlWnd>(), 1);
    QCOMPARE(calculator->RxxFld().Text(), std::string(".85"));
  }

  void copyrightNoticeAndAboutCommandChangeNothing() {
    AlertRecorder alerts;
    ComputeFirstExample();
    const QStringList before = StateOf(*calculator);

    Press(calculator->StaticText6(), QPoint(20, 6));
    rt::Label& notice = calculator->StaticText6();
    QVERIFY(!notice.MouseDown.Raise(notice, 20, 6));  // the handler too, press left unconsumed
    QVERIFY(calculator->HasMenuHandler("About"));
    QVERIFY(!calculator->HandleMenuCommand("About"));

    QCOMPARE(StateOf(*calculator), before);
    QVERIFY(alerts.messages.empty());
    QCOMPARE(alerts.beeps, 0);
    QVERIFY(!rt::QuitRequested());
  }

  void closingTheCalculatorQuitsWithStatusZero_data() {
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("aboutOpen");
    QTest::newRow("alone") << false << false;
    QTest::newRow("help window open") << true << false;
    QTest::newRow("about box open") << false << true;
    QTest::newRow("both open") << true << true;
  }
  void closingTheCalculatorQuitsWithStatusZero() {
    QFETCH(bool, helpOpen);
    QFETCH(bool, aboutOpen);
    AlertRecorder alerts;
    if (helpOpen) PressHelp();
    if (aboutOpen) Press(calculator->ImageWell1());
    QCOMPARE(LiveCount<helpWnd>(), int(helpOpen));
    QCOMPARE(LiveCount<AboutWnd>(), int(aboutOpen));
    QVERIFY(!rt::QuitRequested());

    calculator->Close();
    QVERIFY(rt::QuitRequested());
    QCOMPARE(rt::ExitStatus(), 0);
    QVERIFY(alerts.messages.empty());  // no question asked
    QCOMPARE(LiveCount<ControlWnd>(), 0);
  }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
