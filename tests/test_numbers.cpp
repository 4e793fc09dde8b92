// Val, Format and Asc: the conversions the calculator's results depend on.

#include <QTest>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/Numbers.h"

namespace {

// printf's "%.*f" (exact and correctly rounded in glibc) in the calculator's shape: no "0" before
// the point and no "-" before an all-zero result. Built by appending only: GCC 12 at -O3 sees an
// overlap that cannot happen in a std::string::insert at the front (-Wrestrict).
std::string PrintfFixed(double value, int decimals) {
  // Calling snprintf with a null buffer only measures the output length, without its terminator;
  // the extra byte holds the '\0' that the second call writes, and pop_back then drops it. For
  // example, 0.5 with 4 decimals measures 6 for "0.5000", so the buffer is 7.
  std::string printed(std::snprintf(nullptr, 0, "%.*f", decimals, value) + 1, '\0');
  std::snprintf(printed.data(), printed.size(), "%.*f", decimals, value);
  printed.pop_back();
  std::string_view digits = printed;
  const bool negative = digits.starts_with('-');
  if (negative) digits.remove_prefix(1);
  // Only a lone zero directly before the point is dropped, so "0.4433" becomes ".4433" while
  // "10.5" keeps every digit.
  if (digits.starts_with("0.")) digits.remove_prefix(1);
  std::string text;
  // The minus sign returns only if some character other than '0' or '.' remains, so -0.00001 at 4
  // decimals prints as ".0000" rather than "-.0000".
  if (negative && digits.find_first_not_of("0.") != std::string_view::npos) text = "-";
  return text.append(digits);
}

}  // namespace

// Each *_data slot builds a table, and Qt runs the slot of the same name once per row, reading the
// columns with QFETCH.
class NumbersTest : public QObject {
  Q_OBJECT

 private slots:
  void val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");  // NaN: not a number
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("plain") << "0.85" << 0.85;
    QTest::newRow("no leading zero") << ".26" << 0.26;
    QTest::newRow("negative") << "-.26" << -0.26;
    QTest::newRow("explicit plus") << "+1" << 1.0;
    QTest::newRow("trailing period") << "1." << 1.0;
    QTest::newRow("blanks around") << "  .5 " << 0.5;
    QTest::newRow("tabs around, as from a spreadsheet cell") << "\t.5\t" << 0.5;
    QTest::newRow("tab and blank mixed") << " \t-.25 \t" << -0.25;
    // As pasted from a spreadsheet cell or a terminal.
    QTest::newRow("line feed after") << ".40\n" << 0.40;
    QTest::newRow("CR LF after") << ".40\r\n" << 0.40;
    QTest::newRow("CR after") << ".40\r" << 0.40;
    QTest::newRow("line feed before") << "\n.40" << 0.40;
    QTest::newRow("CR LF before") << "\r\n.40" << 0.40;
    QTest::newRow("CR before") << "\r.40" << 0.40;
    QTest::newRow("line breaks and blanks around") << " \r\n\t-.25 \n" << -0.25;
    QTest::newRow("exponent") << "1e-1" << 0.1;
    QTest::newRow("exponent with sign") << "2.5E+2" << 250.0;
    // Out-of-range input gives infinity or zero, not NaN, so Val must accept overflow and
    // underflow as results rather than failures.
    QTest::newRow("huge exponent") << "1e999" << inf;
    QTest::newRow("tiny exponent") << "1e-999" << 0.0;
    QTest::newRow("huge without exponent") << QString(400, '9') << inf;
    QTest::newRow("tiny without exponent") << "0." + QString(400, '0') + "1" << 0.0;
    // Four hundred zeros put the value near 1e-401, and e5 only lifts it to about 1e-396, still
    // below the smallest double of about 4.9e-324. In the same way, 400 nines times 1e-5 is still
    // about 1e395, past the largest double.
    QTest::newRow("tiny despite a positive exponent") << "0." + QString(400, '0') + "1e5" << 0.0;
    QTest::newRow("huge despite a negative exponent") << QString(400, '9') + "e-5" << inf;
    QTest::newRow("negative tiny") << "-1e-999" << -0.0;
    // From here on, every row expects NaN: Val must take the whole trimmed text as one number, so
    // a valid prefix such as "0.5" in "0.5abc" is not enough.
    QTest::newRow("two periods") << "0.8.5" << nan;
    QTest::newRow("lone period") << "." << nan;
    QTest::newRow("blanks only") << "  " << nan;
    QTest::newRow("empty") << "" << nan;
    QTest::newRow("minus inside") << "1-3" << nan;
    QTest::newRow("lone minus") << "-" << nan;
    QTest::newRow("double sign") << "--1" << nan;
    QTest::newRow("comma") << "0,5" << nan;
    QTest::newRow("hex") << "0x10" << nan;
    QTest::newRow("inf word") << "inf" << nan;
    QTest::newRow("nan word") << "nan" << nan;
    QTest::newRow("exponent without digits") << "1e" << nan;
    QTest::newRow("letters after") << "0.5abc" << nan;
    QTest::newRow("blank inside") << "0. 5" << nan;
    // Line breaks are trimmed only at the ends; one between digits makes the text invalid.
    QTest::newRow("line break inside") << ".4\n0" << nan;
    QTest::newRow("line break between two numbers") << ".40\n.86" << nan;
    QTest::newRow("line breaks only") << "\r\n" << nan;
  }
  void val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = rt::Val(text.toStdString());
    // NaN never compares equal to itself, so NaN rows are checked with isnan, and the message
    // shows what Val returned instead.
    if (std::isnan(expected))
      QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
    else
      QCOMPARE(value, expected);
  }

  void format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    // 0.40 * 0.86 = 0.344, whose square root is about 0.5865, and 0.26 / 0.5865 is about 0.4433.
    QTest::newRow("first worked example") << 0.26 / std::sqrt(0.40 * 0.86) << ".4433";
    QTest::newRow("negative") << -0.26 / std::sqrt(0.40 * 0.86) << "-.4433";
    QTest::newRow("above one") << 1.8 << "1.8000";
    // A result that rounds to zero prints with neither a leading zero nor a sign, whatever the
    // sign of the input.
    QTest::newRow("zero") << 0.0 << ".0000";
    QTest::newRow("negative zero") << -0.0 << ".0000";
    QTest::newRow("tiny negative rounds to zero") << -0.00001 << ".0000";
    // Rounding can carry into the integer part, so 0.99996 gains the digit 1.
    QTest::newRow("rounds up to one") << 0.99996 << "1.0000";
    QTest::newRow("exactly one") << 1.0 << "1.0000";
    QTest::newRow("minus one") << -1.0 << "-1.0000";
    // Non-finite values print as words, with the sign kept for infinity.
    QTest::newRow("infinite") << inf << "INF";
    QTest::newRow("minus infinite") << -inf << "-INF";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
  }
  void format() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(rt::Format(value, ".0000")), expected);
  }

  void formatLargestDoubleHasAllDigits() {
    const std::string text = rt::Format(std::numeric_limits<double>::max(), ".0000");
    // The largest double, about 1.8e308, has 309 integer digits, and the point plus four zeros add
    // 5.
    QCOMPARE(text.size(), size_t{309 + 5});
    QVERIFY(text.ends_with(".0000"));
  }

  void formatOtherPatterns() {
    QCOMPARE(rt::Format(0.5, "0.00"), std::string("0.50"));
    QCOMPARE(rt::Format(12.345, "#.#"), std::string("12.3"));
    // A "#" pattern rounds to whole units, so 3.6 gives "4", and it still prints a 0 when the
    // value rounds to zero.
    QCOMPARE(rt::Format(3.6, "#"), std::string("4"));
    QCOMPARE(rt::Format(0.2, "#"), std::string("0"));
  }

  // Longer than any fixed buffer a short pattern would suggest: every digit must be real.
  void formatManyDecimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();  // 2^-1074
    QTest::newRow("0.1, 500 decimals") << 0.1 << 500;
    QTest::newRow("largest double, 100 decimals") << largest << 100;
    QTest::newRow("-1e300, 120 decimals") << -1e300 << 120;
    // 2^-1074 has exactly 1074 decimal places and ends in 5, so cutting one place leaves an exact
    // half to round.
    QTest::newRow("smallest double, all its 1074 decimals") << smallest << 1074;
    QTest::newRow("smallest double, 1073 decimals: exact tie") << smallest << 1073;
    QTest::newRow("-smallest double, 1075 decimals") << -smallest << 1075;
    // This row's output is 309 integer digits, a sign and 100000 decimals, far longer than any
    // short buffer.
    QTest::newRow("-largest double, 100000 decimals: the longest digits") << -largest << 100000;
    QTest::newRow("-1/3, 100000 decimals") << -1.0 / 3 << 100000;
  }
  void formatManyDecimals() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    // A decimals count of 3 gives the pattern ".000"; Format's output must equal printf's exactly
    // rounded digits.
    QCOMPARE(rt::Format(value, std::string(".").append(decimals, '0')),
             PrintfFixed(value, decimals));
  }

  void asc_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("code");
    QTest::newRow("digit") << "7" << qint64(55);
    QTest::newRow("period") << "." << qint64(46);
    QTest::newRow("minus") << "-" << qint64(45);
    QTest::newRow("backspace") << "\b" << qint64(8);
    QTest::newRow("first character counts") << "5abc" << qint64(53);
    // toStdString yields UTF-8, so Asc must decode the first whole character rather than return
    // its first byte: "é" takes two bytes but gives 0xe9.
    QTest::newRow("two-byte character") << QString::fromUtf8("\u00e9") << qint64(0xe9);
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << qint64(0x663);
    QTest::newRow("four-byte character") << QString::fromUtf8("\U0001D7D9") << qint64(0x1D7D9);
    // An empty text gives 0 rather than an error.
    QTest::newRow("empty") << "" << qint64(0);
  }
  void asc() {
    QFETCH(QString, text);
    QFETCH(qint64, code);
    QCOMPARE(rt::Asc(text.toStdString()), code);
  }
};

// The slots run without creating an application object, since none of these conversions needs one.
QTEST_APPLESS_MAIN(NumbersTest)
#include "test_numbers.moc"
