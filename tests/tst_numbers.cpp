// Reading, testing and showing numbers: what a stored or typed text reads as,
// which texts count as numbers, and the amount and quantity forms, which must
// read back as the numbers they show.
#include <QtTest>

#include "common/Numbers.h"

class TestNumbers : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("stored real") << "1234.5" << 1234.5;
    QTest::newRow("stops at a thousands separator") << "1,234.50" << 1.0;
    QTest::newRow("leading blanks, sign") << "  -12.25abc" << -12.25;
    QTest::newRow("exponent with digits") << "1e3x" << 1000.0;
    QTest::newRow("exponent without digits ignored") << "7e" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("currency symbol first") << "$12" << 0.0;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("plus sign") << "+7.5" << 7.5;
    QTest::newRow("out of range") << "1e400" << 0.0;
    QTest::newRow("many leading zeros") << QString(70, '0') + "1.5" << 1.5;
  }
  void leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Numbers::Val(text), expected);
  }

  void strictTest_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("plain") << "1234567.89" << true;
    QTest::newRow("amount form") << "1,234,567.89" << true;
    QTest::newRow("quantity form") << "1,000" << true;
    QTest::newRow("blanks around") << " 12.50 " << true;
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("fraction only") << ".5" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("symbol after") << "2$" << false;
    QTest::newRow("letters after") << "12abc" << false;
    QTest::newRow("unit") << "3 pcs" << false;
    QTest::newRow("short group") << "1,23" << false;
    QTest::newRow("long lead") << "1234,567" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("two points") << "1.2.3" << false;
  }
  void strictTest() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(Numbers::IsNumeric(text), numeric);
  }

  void masks_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("price") << 1234.5 << "###,##0.00" << "1,234.50";
    QTest::newRow("zero price") << 0.0 << "###,##0.00" << "0.00";
    QTest::newRow("millions") << 1234567.891 << "###,##0.00" << "1,234,567.89";
    QTest::newRow("rounded up") << 999.996 << "###,##0.00" << "1,000.00";
    QTest::newRow("negative") << -1234.5 << "###,##0.00" << "-1,234.50";
    QTest::newRow("quantity") << 1000.0 << "###,##0" << "1,000";
    QTest::newRow("no integer digit required") << 0.5 << "###,###.00" << ".50";
    QTest::newRow("escaped symbol") << 1234.5 << "\\$###,##0.00" << "$1,234.50";
    QTest::newRow("optional decimals") << 2.5 << "0.##" << "2.5";
  }
  void masks() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(Numbers::Format(value, mask), expected);
  }

  // Whatever the amount form shows passes the test once cleaned, and reads
  // back as the same number.
  void amountsRoundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dollar") << 1234567.89 << "$" << "$1,234,567.89";
    QTest::newRow("several letters") << 12.5 << "kr" << "kr12.50";
    QTest::newRow("symbol with a point") << 1000.0 << "Rs." << "Rs.1,000.00";
    QTest::newRow("negative") << -3.0 << "$" << "-$3.00";
    QTest::newRow("half a cent") << 0.005 << "$" << "$0.005";
    QTest::newRow("more decimals kept") << 1234.567 << "$" << "$1,234.567";
  }
  void amountsRoundTrip() {
    QFETCH(double, value);
    QFETCH(QString, symbol);
    QFETCH(QString, shown);
    QCOMPARE(Numbers::FormatAmount(value, symbol), shown);
    const QString cleaned = Numbers::CleanAmount(shown, symbol);
    QVERIFY2(Numbers::IsNumeric(cleaned), qPrintable(cleaned));
    QCOMPARE(Numbers::Val(cleaned), value);
  }

  // Shown with the mask's decimals at least, and with all of a number's own.
  void keptDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole quantity") << 1000.0 << "###,##0" << "1,000";
    QTest::newRow("half a piece") << 1.5 << "###,##0" << "1.5";
    QTest::newRow("cents as masked") << 1234.5 << "###,##0.00" << "1,234.50";
    QTest::newRow("tenths of a cent") << 1234.567 << "###,##0.00" << "1,234.567";
    QTest::newRow("small") << 0.005 << "###,##0.00" << "0.005";
    QTest::newRow("negative") << -0.125 << "###,##0" << "-0.125";
  }
  void keptDigits() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(Numbers::FormatKept(value, mask), expected);
    QCOMPARE(QString(expected).remove(',').toDouble(), value);
  }

  // What leaving a money field and saving it both test: the symbol only at
  // the start, a number of at most 15 significant digits.
  void fieldNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("withoutSymbol");
    QTest::addColumn<bool>("exact");
    QTest::newRow("leading symbol") << " $1,234.50 " << "$" << "1,234.50" << true;
    QTest::newRow("symbol after a sign") << "-$3.00" << "$" << "-3.00" << true;
    QTest::newRow("symbol after the number") << "12$" << "$" << "12" << true;
    QTest::newRow("symbol inside the number") << "1$2" << "$" << "1$2" << false;
    QTest::newRow("symbol at both ends") << "$12$" << "$" << "12$" << false;
    QTest::newRow("long symbol any case") << "KR5" << "kr" << "5" << true;
    QTest::newRow("separators out of place") << "1,2,3" << "$" << "1,2,3" << false;
    QTest::newRow("15 digits") << "123,456,789,012,345" << "$" << "123,456,789,012,345" << true;
    QTest::newRow("16 digits") << "1234567890123456" << "$" << "1234567890123456" << false;
    QTest::newRow("26 nines") << QString(26, '9') << "$" << QString(26, '9') << false;
    QTest::newRow("zeros do not count") << "000.1000000000000000000" << "$" << "000.1000000000000000000" << true;
    QTest::newRow("small") << "0.000000000000001" << "$" << "0.000000000000001" << true;
  }
  void fieldNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, symbol);
    QFETCH(QString, withoutSymbol);
    QFETCH(bool, exact);
    QCOMPARE(Numbers::WithoutCurrencySymbol(text, symbol), withoutSymbol);
    QCOMPARE(Numbers::IsExactNumber(withoutSymbol), exact);
  }

  void cleaning_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("commas and symbol") << " $1,234,567.89 " << "$" << "1234567.89";
    QTest::newRow("first occurrence only") << "$$5" << "$" << "$5";
    QTest::newRow("symbol after the number") << "12$" << "$" << "12";
    QTest::newRow("symbol in other case") << "KR12" << "kr" << "12";
    QTest::newRow("no symbol") << "1,000" << "$" << "1000";
    QTest::newRow("symbol inside stays") << "1kr2" << "kr" << "1kr2";
  }
  void cleaning() {
    QFETCH(QString, text);
    QFETCH(QString, symbol);
    QFETCH(QString, cleaned);
    QCOMPARE(Numbers::CleanAmount(text, symbol), cleaned);
  }

  // A currency symbol that could be read as part of an amount is refused,
  // each with the reason; letters and currency signs make a symbol.
  void currencySymbols_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("refusal");  // the start of the message; empty when accepted
    const QString digit = QStringLiteral("cannot be the currency symbol: it holds a digit or a plus or minus sign");
    const QString punctuation = QStringLiteral("cannot be the currency symbol: it is made only of punctuation");
    QTest::newRow("1") << "1" << "\"1\" " + digit;
    QTest::newRow("-") << "-" << "\"-\" " + digit;
    QTest::newRow(".") << "." << "\".\" " + punctuation;
    QTest::newRow("$") << "$" << "";
    QTest::newRow("£") << "£" << "";
    QTest::newRow("kr.") << "kr." << "";
    QTest::newRow("R$") << "R$" << "";
    // A digit or a sign after a letter, a plus, Unicode's minus sign, a digit
    // of another script.
    QTest::newRow("R1") << "R1" << "\"R1\" " + digit;
    QTest::newRow("+") << "kr+" << "\"kr+\" " + digit;
    QTest::newRow("minus sign") << "−" << "\"−\" " + digit;
    QTest::newRow("arabic-indic digit") << "٣" << "\"٣\" " + digit;
    // Only punctuation, blanks between aside; blanks around a sign are fine.
    QTest::newRow("comma") << "," << "\",\" " + punctuation;
    QTest::newRow("points and blank") << ". ." << "\". .\" " + punctuation;
    QTest::newRow("apostrophe") << "'" << "\"'\" " + punctuation;
    QTest::newRow("euro sign with blank") << "€ " << "";
    // Blanks alone, and a line break that became one.
    const QString blanks = QStringLiteral("cannot be the currency symbol: it is made only of blanks");
    QTest::newRow("one blank") << " " << "\" \" " + blanks;
    QTest::newRow("two blanks") << "  " << "\"  \" " + blanks;
    QTest::newRow("line feed") << "\n" << "\"\n\" " + blanks;
    QTest::newRow("letters and quote") << "x'y" << "";
  }
  void currencySymbols() {
    QFETCH(QString, symbol);
    QFETCH(QString, refusal);
    const QString said = Numbers::CurrencySymbolRefusal(symbol);
    if (refusal.isEmpty()) QCOMPARE(said, QString());
    else QVERIFY2(said.startsWith(refusal), qPrintable(said));
  }

  // "1,500.25" typed with the symbol before it, after it or without it is
  // stored as 1500.25 under each accepted symbol; under a symbol stored
  // before such symbols were refused, a number typed is still kept as typed.
  void typedAmountUnderEachSymbol_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    for (const QString& symbol : {QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("kr."),
                                 QStringLiteral("R$")}) {
      QTest::addRow("%s, none", qPrintable(symbol)) << symbol << "1,500.25" << "1500.25";
      QTest::addRow("%s, before", qPrintable(symbol)) << symbol << symbol + "1,500.25" << "1500.25";
      QTest::addRow("%s, before with a blank", qPrintable(symbol)) << symbol << " " + symbol + " 1,500.25 "
                                                                   << "1500.25";
      QTest::addRow("%s, after", qPrintable(symbol)) << symbol << "1,500.25 " + symbol << "1500.25";
      QTest::addRow("%s, negative", qPrintable(symbol)) << symbol << "-" + symbol + "1,500.25" << "-1500.25";
      QTest::addRow("%s, as shown", qPrintable(symbol)) << symbol << Numbers::FormatAmount(1500.25, symbol)
                                                        << "1500.25";
    }
    // The symbol in letters of another case, and with the blank it was
    // typed with.
    QTest::newRow("KR.") << "kr." << "KR.1,500.25" << "1500.25";
    QTest::newRow("symbol with a blank") << "kr " << "kr 1,500.25" << "1500.25";
    // Stored by an earlier version: the number typed is kept.
    QTest::newRow("1, none") << "1" << "1,500.25" << "1500.25";
    QTest::newRow("1, a hundred") << "1" << "100" << "100";
    QTest::newRow("-, none") << "-" << "1,500.25" << "1500.25";
    QTest::newRow("-, negative") << "-" << "-1,500.25" << "-1500.25";
  }
  void typedAmountUnderEachSymbol() {
    QFETCH(QString, symbol);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QVERIFY(Numbers::IsExactNumber(Numbers::WithoutCurrencySymbol(typed, symbol)));
    QCOMPARE(Numbers::CleanAmount(typed, symbol), stored);
    QCOMPARE(Numbers::Val(Numbers::CleanAmount(typed, symbol)), stored.toDouble());
  }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
