// The report window: its preview canvas as the window is sized, the grouped
// preview picture, and printing to a PDF file read back as text.
#include <QtTest>

#include <QPointer>
#include <QProcess>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "db/UserPrefs.h"
#include "reports/ReportGlobals.h"
#include "reports/winPrint.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

const QColor kBand(239, 239, 239);

winPrint* OpenReport(const QString& field) {
  ReportKind = QStringLiteral("w");
  ReportField = field;
  return GetReportWindowInstance();
}

void AddRecord(const QString& table, const QString& column, const QString& itemName, const QVariant& company) {
  const QString id = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = ?"), {itemName});
  Exec(QStringLiteral("INSERT INTO %1(ItemID, %2) VALUES (?, ?)").arg(table, column), {id, company});
}

// The text of a PDF, page by page (pdftotext's form feed between pages).
QStringList PdfPages(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Pictures of a PDF's pages up to `lastPage` at `dpi`, when pictures are asked
// for (STASHWISE_SHOTS), named `name`-<page>.png.
void SavePdfPictures(const QString& pdf, const QString& name, int dpi, int lastPage) {
  const QString shots = qEnvironmentVariable("STASHWISE_SHOTS");
  if (shots.isEmpty()) return;
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QString::number(lastPage), pdf,
                     shots + QLatin1Char('/') + name});
}

// The lines of a page text with their runs of blanks made single.
QStringList Lines(const QString& page) {
  QStringList out;
  for (QString line : page.split(QLatin1Char('\n'))) {
    line = line.simplified();
    if (!line.isEmpty()) out << line;
  }
  return out;
}

// Runs of rows, top to bottom, in which the pixel at x has colour c.
QList<QPair<int, int>> RunsOf(const QImage& image, int x, const QColor& c) {
  QList<QPair<int, int>> runs;
  int start = -1;
  for (int y = 0; y <= image.height(); ++y) {
    const bool in = y < image.height() && QColor(image.pixel(x, y)) == c;
    if (in && start < 0) start = y;
    if (!in && start >= 0) {
      runs.append({start, y - 1});
      start = -1;
    }
  }
  return runs;
}

bool Dark(QRgb p) { return qGray(p) < 128; }

// A pixel of text, on white or on a band: anything well darker than the band.
bool Ink(QRgb p) { return qGray(p) < 200; }

// The left end of the ink in rows top..bottom at or right of `from`; -1
// when there is none.
int InkLeft(const QImage& image, int top, int bottom, int from) {
  for (int x = from; x < image.width(); ++x)
    for (int y = top; y <= bottom; ++y)
      if (Ink(image.pixel(x, y))) return x;
  return -1;
}

// The lines of text below each band of the preview, down to the next band
// (the last: to the picture's foot), counted as runs of rows with ink in the
// strip where the amounts end, right-aligned inside the right margin.
QList<int> AmountLinesBelowBands(const QImage& picture, int margin) {
  const auto bands = RunsOf(picture, margin + 1, kBand);
  const int right = picture.width() - margin - 4;
  QList<int> lines;
  for (int b = 0; b < bands.size(); ++b) {
    const int end = b + 1 < bands.size() ? bands[b + 1].first : picture.height();
    int runs = 0;
    bool inRun = false;
    for (int y = bands[b].second + 1; y < end; ++y) {
      bool ink = false;
      for (int x = right - 8; x < right && !ink; ++x) ink = Ink(picture.pixel(x, y));
      runs += ink && !inRun;
      inRun = ink;
    }
    lines << runs;
  }
  return lines;
}

// One word of a PDF page as pdftotext places it, in points.
struct PdfWord {
  double Left = 0, Top = 0, Right = 0;
  QString Text;
};

// The words of the first page of a PDF, each with its box.
QList<PdfWord> PdfWordsOfFirstPage(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
           QStringLiteral("1"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  QList<PdfWord> words;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
  }
  return words;
}

} // namespace

class TestReports : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  QString PrintToPdf(winPrint* report) {
    const QString pdf = fixture_->Home.Path() + QStringLiteral("/report.pdf");
    fixture_->Dialogs.Answer({});  // page setup: accepted
    toolkit::DialogAnswer printer;
    printer.Path = pdf;
    fixture_->Dialogs.Answer(printer);
    QTest::mouseClick(report->pbPrint(), Qt::LeftButton);
    return pdf;
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() { fixture_.reset(); }

  // ---- the window ------------------------------------------------------------

  void canvasFollowsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("canvas");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("margin");
    QTest::newRow("as opened") << QSize() << QRect(27, 25, 406, 526) << 460 << 47;
    QTest::newRow("taller than wide enough") << QSize(460, 800) << QRect(20, 25, 561, 726) << 601 << 66;
    QTest::newRow("half pixel dropped") << QSize(460, 601) << QRect(26, 25, 407, 527) << 460 << 47;
  }
  void canvasFollowsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(QRect, canvas);
    QFETCH(int, windowWidth);
    QFETCH(int, margin);
    QPointer<winPrint> w = OpenReport(QStringLiteral("Location"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->minimumSize(), QSize(446, 600));
    if (size.isValid()) {
      w->resize(size);
      w->FinishLiveResize();
    }
    QCOMPARE(w->cvDoc()->geometry(), canvas);
    QCOMPARE(w->width(), windowWidth);
    QCOMPARE(w->chkIncludeDate()->x(), canvas.left());
    QCOMPARE(w->pbPrint()->geometry().right(), canvas.right());
    QCOMPARE(w->pbPrint()->y(), w->height() - 42);
    QCOMPARE(int(w->MarginLeft_UInt8), margin);
    QCOMPARE(int(w->MarginTop_UInt8), margin);
    // The picture is rebuilt for the new size once the resize has ended.
    QCOMPARE(w->Picture().size(), canvas.size() - QSize(2, 2));
  }

  // The preview picture is built once when the window opens and once more
  // when a resize ends at another size; the steps of a live resize build
  // nothing.
  void thePreviewIsBuiltOncePerOpenAndResizeEnd_data() {
    QTest::addColumn<QList<QSize>>("steps");
    QTest::addColumn<int>("builds");
    QTest::newRow("opened") << QList<QSize>() << 1;
    QTest::newRow("dragged taller") << QList<QSize>{{460, 650}, {460, 700}, {470, 760}} << 2;
    QTest::newRow("dragged and back") << QList<QSize>{{460, 650}, {460, 700}, {460, 600}} << 1;
  }
  void thePreviewIsBuiltOncePerOpenAndResizeEnd() {
    QFETCH(QList<QSize>, steps);
    QFETCH(int, builds);
    AddItem(QStringLiteral("Kettle"), {{"Category", "Kitchen"}, {"Price", "20"}, {"Quantity", "1"}});
    QPointer<winPrint> w = OpenReport(QStringLiteral("Category"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    w->FinishLiveResize();
    for (const QSize& size : steps) {
      w->resize(size);
      QApplication::processEvents();
    }
    w->FinishLiveResize();
    QApplication::processEvents();
    QCOMPARE(w->PreviewsBuilt(), builds);
    QCOMPARE(w->Picture().size(), w->cvDoc()->size() - QSize(2, 2));
  }

  void oneWindowAndTitle() {
    winPrint* first = OpenReport(QStringLiteral("Category"));
    QCOMPARE(OpenReport(QStringLiteral("Category")), first);
    QCOMPARE(first->windowTitle(), QStringLiteral("Report Preview: Items by Category"));
    QCOMPARE(first->ReportTitle_String, QStringLiteral("Items by Category"));
    QPointer<winPrint> gone = first;
    first->close();
    QTRY_VERIFY(!gone);
    QVERIFY(OpenReport(QStringLiteral("Category")) != nullptr);
  }

  void unreadablePrinterSettings() {
    // A folder of that name cannot be read as a file.
    QVERIFY(QDir().mkpath(fixture_->Home.AppFolder() + QStringLiteral("/printerSettings.dat")));
    QVERIFY(OpenReport(QStringLiteral("Location"))->isVisible());
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{"trying to get PrinterSetup.dat failed"});
  }

  // ---- the preview -----------------------------------------------------------

  void previewBandsAndTitle() {
    AddItem(QStringLiteral("Rocking chair"), {{"Location", "Den"}, {"Price", 10}, {"Quantity", 3}});
    AddItem(QStringLiteral("Kettle"), {{"Location", "Kitchen"}, {"Price", 5}, {"Quantity", 1}});
    AddItem(QStringLiteral("Teapot \u00e9maill\u00e9e"), {{"Location", "Kitchen"}, {"Price", 7.5}, {"Quantity", 2}});
    AddItem(QStringLiteral("Men's hat"), {{"Location", "Men's Room"}, {"Price", 12}, {"Quantity", 1}});
    winPrint* w = OpenReport(QStringLiteral("Location"));
    const QImage picture = w->Picture().convertToFormat(QImage::Format_RGB32);
    testsupport::SaveScreen(w, QStringLiteral("reports-preview"));

    // One grey band per group, just inside the left margin, each with the
    // group's value in dark pixels to its right.
    const int margin = w->MarginLeft_UInt8;
    const auto bands = RunsOf(picture, margin + 1, kBand);
    QCOMPARE(bands.size(), 3);
    for (const auto& [top, bottom] : bands) {
      bool text = false;
      for (int y = top; y <= bottom && !text; ++y)
        for (int x = margin + 2; x < margin + 40 && !text; ++x) text = Dark(picture.pixel(x, y));
      QVERIFY(text);
      // The total stands right-aligned 4 pixels inside the right margin.
      bool total = false;
      for (int y = top; y <= bottom && !total; ++y)
        total = Dark(picture.pixel(picture.width() - margin - 5, y)) ||
                Dark(picture.pixel(picture.width() - margin - 6, y));
      QVERIFY(total);
    }
    // The title is centred across the picture.
    int left = picture.width(), right = -1;
    for (int y = 0; y < w->MarginTop_UInt8; ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (Dark(picture.pixel(x, y))) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    QVERIFY(right > left);
    QVERIFY(qAbs((left + right) / 2 - picture.width() / 2) <= 2);
    // The canvas paints the picture inside its black frame.
    const QImage canvas = w->cvDoc()->grab().toImage();
    QCOMPARE(QColor(canvas.pixel(1, 5)), QColor(Qt::black));
    QCOMPARE(canvas.pixel(2 + margin + 1, 2 + bands.first().first), picture.pixel(margin + 1, bands.first().first));
  }

  // A name too long for its line is cut with "…" before the amount beside
  // it: the item's before its subtotal, the group's before its total. The
  // preview is drawn once with short names and once with long ones, the
  // same amounts: right of a blank before the amount, the two agree pixel
  // for pixel, and the long name's ink comes up to that blank.
  void longNamesCutBeforeTheirAmounts() {
    // Longer than a line of the preview and of a printed page.
    const QString longPlace = QStringLiteral(
        "The long gallery on the first floor, beside the stairs to the attic, where the family portraits and the "
        "grandfather clock have stood since the house was built");
    const QString longName = QStringLiteral(
        "Grandmother's hand-carved walnut rocking chair with embroidered cushions, a matching footstool, two spare "
        "runners and the original receipt from the maker's workshop in the old town");
    QImage pictures[2];
    int margin = 0;
    for (int pass = 0; pass < 2; ++pass) {
      Exec(QStringLiteral("DELETE FROM Items"));
      AddItem(pass ? longName : QStringLiteral("A"),
              {{"Location", pass ? longPlace : QStringLiteral("B")}, {"Price", 1234567.89}, {"Quantity", 1}});
      QPointer<winPrint> w = OpenReport(QStringLiteral("Location"));
      pictures[pass] = w->Picture().convertToFormat(QImage::Format_RGB32);
      margin = w->MarginLeft_UInt8;
      if (pass) {
        testsupport::SaveScreen(w, QStringLiteral("reports-long-names"));
        break;
      }
      w->close();
      QTRY_VERIFY(!w);
    }
    const QImage& shortNames = pictures[0];
    const QImage& longNames = pictures[1];
    const auto bands = RunsOf(longNames, margin + 1, kBand);
    QCOMPARE(bands.size(), 1);
    const auto [top, bottom] = bands.first();
    const int lineHeight = bottom - top;
    // The heading on its band, then the item's line below it.
    for (const auto& [from, to] : {std::pair{top, bottom}, std::pair{bottom + 1, bottom + lineHeight}}) {
      const int amount = InkLeft(shortNames, from, to, longNames.width() / 2);
      QVERIFY(amount > 0);
      // What stands from a blank before the amount on is the amount alone.
      constexpr int kBlank = 2;
      for (int x = amount - kBlank; x < longNames.width(); ++x)
        for (int y = from; y <= to; ++y)
          QVERIFY2(longNames.pixel(x, y) == shortNames.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      // The name is drawn up to there, not dropped.
      const int nameEnd = InkLeft(longNames, from, to, amount - kBlank - 10);
      QVERIFY2(nameEnd >= 0 && nameEnd < amount - kBlank, qPrintable(QString::number(nameEnd)));
    }

    // On paper: the cut name ends with "…" left of the amount, which is whole.
    const QString pdf = PrintToPdf(OpenReport(QStringLiteral("Location")));
    SavePdfPictures(pdf, QStringLiteral("reports-print-long-names"), 72, 1);
    const QList<PdfWord> words = PdfWordsOfFirstPage(pdf);
    int amountsSeen = 0;
    for (const PdfWord& amount : words) {
      if (amount.Text != QLatin1String("$1,234,567.89") && amount.Text != QLatin1String("1,234,567.89")) continue;
      ++amountsSeen;
      QList<PdfWord> line;
      for (const PdfWord& w : words) {
        if (qAbs(w.Top - amount.Top) > 1 || w.Left >= amount.Left) continue;
        line << w;
        QVERIFY2(w.Right < amount.Left, qPrintable(w.Text + QStringLiteral(" runs into ") + amount.Text));
      }
      std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.Left < b.Left; });
      QVERIFY(line.size() > 3);
      QVERIFY2(line.last().Text.endsWith(QStringLiteral("…")), qPrintable(line.last().Text));
    }
    QCOMPARE(amountsSeen, 2);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{});
  }

  void failedGroupQueryShowsTitleOnly() {
    Exec(QStringLiteral("DROP TABLE Items"));
    winPrint* w = OpenReport(QStringLiteral("Location"));
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{"Database Error: 1\nno such table: Items\n\n"});
    QVERIFY(RunsOf(w->Picture().convertToFormat(QImage::Format_RGB32), w->MarginLeft_UInt8 + 1, kBand).isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Preview: Items by Location"));
  }

  // ---- printing --------------------------------------------------------------

  void cancelledDialogs_data() {
    QTest::addColumn<bool>("pageSetup");
    QTest::addColumn<QString>("message");
    QTest::newRow("page setup") << false << "Report not printed due to cancelling the Page Setup dialog";
    QTest::newRow("printer") << true << "Report not printed due to cancelling Printer Dialog";
  }
  void cancelledDialogs() {
    QFETCH(bool, pageSetup);
    QFETCH(QString, message);
    winPrint* w = OpenReport(QStringLiteral("Location"));
    toolkit::DialogAnswer setup;
    setup.Accepted = pageSetup;
    fixture_->Dialogs.Answer(setup);
    toolkit::DialogAnswer printer;
    printer.Accepted = false;
    fixture_->Dialogs.Answer(printer);
    QTest::mouseClick(w->pbPrint(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{message});
    QCOMPARE(ReportKind, QStringLiteral("w"));
    // The printer dialog comes only after a confirmed page setup.
    int printerDialogs = 0;
    for (const auto& r : fixture_->Dialogs.Shown()) printerDialogs += r.What == toolkit::DialogRecord::Kind::Print;
    QCOMPARE(printerDialogs, pageSetup ? 1 : 0);
  }

  void printedGroupsAndTotals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    // Totals agree with their lines; a quote in a value finds its items; a
    // missing value (NULL) and the empty text make one group, the first.
    QTest::newRow("location") << "Location"
                              << QStringList{"Items by Location",
                                             "$5.00", "Nowhere 2.00", "Blank 3.00",
                                             "Den $30.00", "Rocking chair 30.00",
                                             "Kitchen $20.00", "Kettle 5.00", "Teapot 15.00",
                                             "Men's Room $12.00", "Men's hat 12.00"};
    QTest::newRow("owner") << "Owner"
                           << QStringList{"Items by Owner",
                                          "$20.00", "Teapot 15.00", "Nowhere 2.00", "Blank 3.00",
                                          "Ann $42.00", "Rocking chair 30.00", "Men's hat 12.00",
                                          "O'Brien $5.00", "Kettle 5.00"};
    QTest::newRow("insurer") << "Insurer"
                             << QStringList{"Items by Insurer",
                                            "Nowhere 2.00", "Blank 3.00",
                                            "O'Brien Insurance", "Kettle 5.00", "Teapot 15.00",
                                            "Zeta Mutual", "Rocking chair 30.00"};
  }
  void printedGroupsAndTotals() {
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    AddItem(QStringLiteral("Rocking chair"),
            {{"Location", "Den"}, {"Owner", "Ann"}, {"Price", 10}, {"Quantity", 3}});
    AddItem(QStringLiteral("Kettle"), {{"Location", "Kitchen"}, {"Owner", "O'Brien"}, {"Price", 5}, {"Quantity", 1}});
    AddItem(QStringLiteral("Teapot"), {{"Location", "Kitchen"}, {"Owner", ""}, {"Price", 7.5}, {"Quantity", 2}});
    AddItem(QStringLiteral("Men's hat"),
            {{"Location", "Men's Room"}, {"Owner", "Ann"}, {"Price", 12}, {"Quantity", 1}});
    AddItem(QStringLiteral("Nowhere"), {{"Price", 2}, {"Quantity", 1}});
    AddItem(QStringLiteral("Blank"), {{"Location", ""}, {"Owner", ""}, {"Price", 3}, {"Quantity", 1}});
    AddRecord("Item_InsuranceDetails", "InsuranceCompany", "Kettle", "O'Brien Insurance");
    AddRecord("Item_InsuranceDetails", "InsuranceCompany", "Teapot", "O'Brien Insurance");
    AddRecord("Item_InsuranceDetails", "InsuranceCompany", "Rocking chair", "Zeta Mutual");
    AddRecord("Item_InsuranceDetails", "InsuranceCompany", "Nowhere", QVariant());
    AddRecord("Item_InsuranceDetails", "InsuranceCompany", "Blank", "");
    winPrint* w = OpenReport(field);
    w->chkIncludeDate()->SetValue(false);
    const QStringList pages = PdfPages(PrintToPdf(w));
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{});
    QCOMPARE(pages.size(), 1);
    QCOMPARE(Lines(pages.first()), expected << "1");
    QCOMPARE(ReportKind, QStringLiteral("w"));
  }

  // Every report draws every item under its heading, whatever blanks the
  // stored value has at its ends and however long it is: the items are found
  // by the value as stored, while the heading shows it trimmed. "Tools" with
  // a blank before it, after it and with none are three groups.
  void everyItemUnderEveryHeading_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("table");  // the company records' table; "" for a column of Items
    QTest::addColumn<QString>("column");
    for (const char* field : {"Location", "Category", "Condition", "Status", "Owner", "Merchant", "Manufacturer"})
      QTest::newRow(field) << field << "" << field;
    QTest::newRow("Insurer") << "Insurer" << "Item_InsuranceDetails" << "InsuranceCompany";
    QTest::newRow("Appraiser") << "Appraiser" << "Item_AppraisalDetails" << "AppraisalCompany";
    QTest::newRow("Service Location") << "Service Location" << "Item_MaintenanceDetails" << "MaintCompany";
  }
  void everyItemUnderEveryHeading() {
    QFETCH(QString, field);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QString longName = QStringLiteral("Workshop shelves in the garage, ");
    while (longName.size() < 200) longName += QStringLiteral("second rack from the door, ");
    longName = longName.left(199) + QLatin1Char('x');
    // Groups in the order the report sorts them, and the items of each.
    const QList<QPair<QString, QStringList>> groups{
        {QStringLiteral(" Tools"), {QStringLiteral("Hammer")}},
        {QStringLiteral("Tools"), {QStringLiteral("Saw"), QStringLiteral("Drill")}},
        {QStringLiteral("Tools "), {QStringLiteral("Pliers"), QStringLiteral("Wrench"), QStringLiteral("Level")}},
        {longName, {QStringLiteral("Workbench"), QStringLiteral("Vice")}},
    };
    const bool company = !table.isEmpty();
    int price = 0;
    QStringList expected{QStringLiteral("Items by ") + field};
    for (const auto& [value, items] : groups) {
      int total = 0;
      QStringList lines;
      for (const QString& item : items) {
        total += ++price;
        lines << QStringLiteral("%1 %2.00").arg(item).arg(price);
        if (company) {
          AddItem(item, {{"Price", price}, {"Quantity", 1}});
          AddRecord(table, column, item, value);
        } else {
          AddItem(item, {{column, value}, {"Price", price}, {"Quantity", 1}});
        }
      }
      const QString heading = value == longName ? QStringLiteral("<long>") : value.trimmed();
      expected << (company ? heading : heading + QStringLiteral(" $%1.00").arg(total)) << lines;
    }
    expected << QStringLiteral("1");

    // The preview: a band for each group, and below it a line for each item.
    QPointer<winPrint> w = OpenReport(field);
    QCOMPARE(AmountLinesBelowBands(w->Picture().convertToFormat(QImage::Format_RGB32), w->MarginLeft_UInt8),
             (QList<int>{1, 2, 3, 2}));
    if (field == QLatin1String("Category")) testsupport::SaveScreen(w, QStringLiteral("reports-blank-ends"));

    // On paper, word for word; the long heading is cut before its total.
    w->chkIncludeDate()->SetValue(false);
    const QString pdf = PrintToPdf(w);
    if (field == QLatin1String("Category")) SavePdfPictures(pdf, QStringLiteral("reports-print-blank-ends"), 72, 1);
    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    QStringList printed = Lines(pages.first());
    for (QString& line : printed) {
      if (!line.startsWith(longName.left(30))) continue;
      QVERIFY2(line.contains(QStringLiteral("…")), qPrintable(line));
      const QString total = company ? QString() : QLatin1Char(' ') + line.section(QLatin1Char(' '), -1);
      line = QStringLiteral("<long>") + total;
    }
    QCOMPARE(printed, expected);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{});
  }

  void longGroupRunsOverPages() {
    constexpr int kItems = 150;
    for (int i = 1; i <= kItems; ++i)
      AddItem(QStringLiteral("Book %1").arg(i, 3, 10, QLatin1Char('0')),
              {{"Location", "Library"}, {"Price", 1}, {"Quantity", 1}});
    AddItem(QStringLiteral("Lamp"), {{"Location", "Study"}, {"Price", 4}, {"Quantity", 1}});
    toolkit::SetToday(QDate(2026, 12, 12));
    winPrint* w = OpenReport(QStringLiteral("Location"));
    const QString pdf = PrintToPdf(w);
    const QStringList pages = PdfPages(pdf);
    toolkit::SetToday(QDate());
    SavePdfPictures(pdf, QStringLiteral("reports-print"), 50, 2);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

    QStringList items;
    for (int p = 0; p < pages.size(); ++p) {
      const QStringList lines = Lines(pages[p]);
      QCOMPARE(lines.first(), p == 0 ? QStringLiteral("Items by Location") : QStringLiteral("Items by Location (contd)"));
      if (p == 0) QCOMPARE(lines[1], toolkit::DateValue(QDate(2026, 12, 12)).LongDate());
      // The page number stands last, on the page.
      QCOMPARE(lines.last(), QString::number(p + 1));
      for (const QString& l : lines)
        if (l.startsWith(QLatin1String("Book ")) || l.startsWith(QLatin1String("Lamp "))) items << l;
    }
    // Every item printed once, in order.
    QCOMPARE(items.size(), kItems + 1);
    QCOMPARE(items.first(), QStringLiteral("Book 001 1.00"));
    QCOMPARE(items[kItems - 1], QStringLiteral("Book 150 1.00"));
    QCOMPARE(items.last(), QStringLiteral("Lamp 4.00"));
    QVERIFY(w->XScaleFactor() > 1.0);
  }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
