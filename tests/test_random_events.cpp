// Thousands of seeded random key presses, pastes and clicks over the calculator, the about box
// and the help window, with the invariants checked after every step. The seed is fixed, so a
// failure replays; set TRULINEX_SEED to explore others. A failure prints its seed and step.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <random>

#include "calculator/ControlWnd.h"
#include "calculator/CorrectedCorrelation.h"
#include "info/AboutWnd.h"
#include "info/helpWnd.h"
#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "tests/TestSupport.h"

namespace {

// Finds the first live window whose dynamic type is W, or nullptr if none is live. The run looks
// windows up again each step rather than keeping pointers, since keys and presses can close them.
template <class W>
W* Live() {
  for (rt::Window* window : rt::Windows())
    if (auto* found = dynamic_cast<W*>(window)) return found;
  return nullptr;
}

// The keys drawn from at random: digits, number punctuation, a letter, editing and caret keys, and
// Return, Escape and Tab.
const Qt::Key kKeys[] = {
    Qt::Key_0,    Qt::Key_1,     Qt::Key_5,     Qt::Key_9,      Qt::Key_Period,    Qt::Key_Minus,
    Qt::Key_E,    Qt::Key_Comma, Qt::Key_Space, Qt::Key_Plus,   Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,  Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Tab};

// Clipboard texts for the paste case: empty and blank text, well-formed numbers, malformed ones
// such as two points or an inner minus, letters, a non-ASCII character and a long run of nines.
const char* const kPastes[] = {"",    ".5",  "-.26", "1",  "0", "0.8.5",  "1-3",
                               "   ", "abc", "1e-1", "-1", "2", "\u0663", "9999999999999999999999"};

}  // namespace

class RandomEventsTest : public QObject {
  Q_OBJECT

 private slots:
  // The class leaves no window behind.
  void cleanupTestCase() { QVERIFY(NoWindowLeftBehind()); }

  void invariantsHoldUnderRandomEvents() {
    // An unset variable gives the fixed seed; a set one that does not parse as unsigned gives 0,
    // since QString::toUInt returns 0 on failure.
    const unsigned seed = qEnvironmentVariableIsSet("TRULINEX_SEED")
                              ? qEnvironmentVariable("TRULINEX_SEED").toUInt()
                              : 20261217;
    std::mt19937 random(seed);
    // pick(n) draws uniformly from 0 to n - 1, so n must be at least 1; pick(3) gives 0, 1 or 2.
    // Every draw comes from the one engine, so the seed fixes the whole sequence of steps.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    AlertRecorder alerts;
    // At this scale the about box's 4000 ms period becomes 8 ms.
    rt::testing::SetTimerPeriodScale(0.002);  // the about box's timer fires now and then

    // Only the about box is built here; until its giving way brings the calculator, the pointer
    // stays null and every step targets the box.
    AboutWnd::Instance();
    ControlWnd* calculator = nullptr;
    QStringList before;
    for (int step = 0; step < 3000; ++step) {
      const QString where = QString("seed %1, step %2").arg(seed).arg(step);
      if (!calculator) calculator = Live<ControlWnd>();
      // Empty while there is no calculator, which makes texts() return an empty list.
      const auto fields = [&]() -> std::vector<rt::TextField*> {
        if (!calculator) return {};
        return {&calculator->RxxFld(), &calculator->RyyFld(), &calculator->RxyFld()};
      };
      const auto texts = [&] {
        QStringList list;
        for (rt::TextField* field : fields()) list << QString::fromStdString(field->Text());
        return list;
      };
      before = texts();
      const size_t messagesBefore = alerts.messages.size();
      // -1 lets no field change; only the key and paste cases set it.
      int changedField = -1;  // the field a key or a paste may change
      bool cleared = false, computed = false;

      // Without a calculator the switch always takes case 0; with one, each of ten cases has
      // weight 1/10, so a key into a field comes 3 times in 10.
      switch (calculator ? pick(10) : 0) {
        case 0: {  // the about box: a key, a press, or its close button
          AboutWnd* about = Live<AboutWnd>();
          if (!about || !about->Visible()) break;
          const int how = pick(3);
          if (how == 0) QTest::keyClick(about->Widget(), kKeys[pick(std::size(kKeys))]);
          if (how == 1)
            QTest::mouseClick(about->Content(), Qt::LeftButton, {}, QPoint(pick(447), pick(188)));
          if (how == 2 && calculator) about->Close();
          break;
        }
        case 1:
        case 2:
        case 3: {  // a key into an input field
          changedField = pick(3);
          rt::TextField* field = fields()[changedField];
          field->SetFocus();
          QTest::keyClick(field->Widget(), kKeys[pick(std::size(kKeys))]);
          break;
        }
        case 4: {  // a paste through the Edit menu
          changedField = pick(3);
          fields()[changedField]->SetFocus();
          QGuiApplication::clipboard()->setText(
              QString::fromUtf8(kPastes[pick(std::size(kPastes))]));
          // The paste goes through the menu's EditPaste action into the focused field and does not
          // pass through KeyDown, as the runtime tests show.
          calculator->Widget()->findChild<QAction*>("EditPaste")->trigger();
          break;
        }
        case 5:
          computed = true;
          QTest::mouseClick(calculator->ComputeCanvas().Widget(), Qt::LeftButton, {},
                            QPoint(pick(98), pick(48)));
          break;
        case 6:
          cleared = true;
          QTest::mouseClick(calculator->ClearCanvas().Widget(), Qt::LeftButton, {},
                            QPoint(pick(98), pick(48)));
          break;
        case 7:  // Help, the logo or the copyright notice
          // The first pick(2) is non-zero half the time and presses Help; otherwise the second
          // picks the logo or the notice, a quarter each.
          QTest::mouseClick(pick(2)   ? calculator->HelpCanvas().Widget()
                            : pick(2) ? calculator->ImageWell1().Widget()
                                      : calculator->StaticText6().Widget(),
                            Qt::LeftButton, {}, QPoint(5, 5));
          break;
        case 8:  // typing into the help window, or closing it
          if (helpWnd* help = Live<helpWnd>()) {
            if (pick(4) == 0) {
              help->Close();
            } else {
              QTest::keyClick(help->EditField1().Widget(), kKeys[pick(std::size(kKeys))]);
            }
          }
          break;
        case 9:  // let timers and deferred deletions run
          // Waits 0 to 4 ms.
          QTest::qWait(pick(5));
          break;
      }
      // Deletes windows closed this step now, so the live-window checks and lookups below do not
      // see them.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

      QVERIFY2(LiveCount<ControlWnd>() <= 1,
               qPrintable(where + ": more than one calculator window"));
      QVERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": a modal box is open"));
      QVERIFY2(alerts.reports.empty(), qPrintable(where + ": an error reached the report"));
      QVERIFY2(!rt::QuitRequested(), qPrintable(where + ": the run ended"));
      // No calculator yet: the field checks below have nothing to read.
      if (!calculator) continue;
      QVERIFY2(calculator->RdFld().Visible() == calculator->RdText().Visible(),
               qPrintable(where + ": result and caption disagree"));
      const QStringList after = texts();
      if (cleared) {
        QVERIFY2(after == QStringList({"", "", ""}), qPrintable(where + ": Clear left text"));
        QVERIFY2(!calculator->RdFld().Visible(), qPrintable(where + ": Clear left the result"));
      }
      // Every field except the one this step targeted keeps its text, unless Clear ran.
      for (int i = 0; i < after.size() && !before.isEmpty(); ++i)
        if (i != changedField && !cleared)
          QVERIFY2(after[i] == before[i], qPrintable(where + ": a field changed by itself"));
      if (computed) {
        // The expected result is recomputed from the texts the fields now hold; .81, .64 and .36,
        // for example, give an rd shown as ".5000", as the windows tests check.
        const Correction expected = CorrectCorrelation(
            calculator->RxxFld().Text(), calculator->RyyFld().Text(), calculator->RxyFld().Text());
        if (expected.status == Check::Ok) {
          QVERIFY2(calculator->RdFld().Visible(), qPrintable(where + ": no result shown"));
          QVERIFY2(calculator->RdFld().Text() == rt::Format(expected.rd, ".0000"),
                   qPrintable(where + ": the result is not the computation's"));
        } else {
          // An input that fails the check must raise exactly one message and no more.
          QVERIFY2(alerts.messages.size() == messagesBefore + 1,
                   qPrintable(where + ": not exactly one message"));
        }
      }
    }
    // Restores the normal timer scale, closes every window and clears the quit request, so the
    // suite's final check finds nothing left.
    rt::testing::SetTimerPeriodScale(1.0);
    CloseAllWindows();
    rt::testing::ResetQuit();
  }
};

QTEST_MAIN(RandomEventsTest)
#include "test_random_events.moc"
