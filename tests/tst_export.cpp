// The export window and the files it writes: its controls and example name,
// the data sets written as comma- or tab-separated files on the desktop or in
// its export folder, values that hold the separator, a quote or a line break,
// and destinations that cannot be written.
#include <sys/resource.h>

#include <QtTest>
#include <csignal>

#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "db/mod_DB.h"
#include "reports/ExportFiles.h"
#include "reports/winExportData.h"
#include "toolkit/EventLoop.h"

using testsupport::AppFixture;

namespace {

const QString kMessage = QStringLiteral("Files have been created and saved to your desktop");
const QByteArray kItemsHeader =
    "ItemName,Category,Location,Status,Manufacturer,Model,SerialNo,Merchant,PurchaseDate,Price,Condition,Owner,"
    "Quantity,ManufacturedDate,ItemComments,ReplacementValue,\n";

void exec(const QString& sql, const QVariantList& values = {}) {
  QVERIFY2(mod_DB::qelmar->SQLExecute(sql, values), qPrintable(mod_DB::qelmar->ErrorMessage()));
  QVERIFY(mod_DB::qelmar->Commit());
}

// An item with the given name and comments; the rest as a user would fill it.
qint64 addItem(const QString& name, const QString& comments = QStringLiteral("Bought new")) {
  exec("insert into Items (ItemName, Category, Location, Status, Manufacturer, Model, SerialNo, Merchant, "
       "PurchaseDate, Price, Condition, Owner, Quantity, ManufacturedDate, ItemComments, ReplacementValue) values "
       "(?, 'Electronics', 'Living Room', 'In use', 'Sonique', 'TX-9', 'SN 0042', 'Hi-Fi Hut', '3/14/2021', "
       "'1234.50', 'New', 'Dana', '2', '1/2/2020', ?, '1500')",
       {name, comments});
  return mod_DB::qelmar->LastRowID();
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plain reader of delimited text as spreadsheets read it: a field between
// double quotes may hold the separator, doubled quotes and line breaks.
QList<QStringList> readDelimited(const QByteArray& bytes, QChar separator) {
  const QString text = QString::fromUtf8(bytes);
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += c, ++i;
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row << field;
      field.clear();
    } else if (c == '\n') {
      rows << row;
      row.clear();
    } else {
      field += c;
    }
  }
  return rows;
}

} // namespace

class TestExport : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  QString desktop() const { return fixture_->Home.Path() + "/Desktop"; }
  QString exportFolder() const { return desktop() + "/Stashwise Export Files"; }

  winExportData* open() {
    winExportData* w = GetExportWindowInstance();
    w->show();
    return w;
  }
  // Checks the data sets of these indexes and the choices, and presses Continue.
  void exportSets(winExportData* w, const QList<int>& sets, bool tabs = false, bool dateStamp = false) {
    QTest::mouseClick(w->rbSeparator(tabs ? 1 : 0), Qt::LeftButton, {}, QPoint(5, 10));
    if (w->chkAddDateStamp()->Value() != dateStamp) QTest::mouseClick(w->chkAddDateStamp(), Qt::LeftButton, {}, QPoint(5, 10));
    for (int i : sets) QTest::mouseClick(w->chkReportTable(i), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
  }
  QStringList messages() const { return fixture_->Dialogs.MessageTexts(); }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    toolkit::SetToday(QDate(2014, 9, 7));
  }
  void cleanup() { fixture_.reset(); }

  // ---- the window ----------------------------------------------------------------

  // The labels are drawn on the window's own background: the free part of
  // each label has the colour of the window beside it, and its text shows.
  void labelsOnTheWindowsBackground_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("File Type") << "Label1" << false;
    QTest::newRow("separate files") << "Label2" << true;
    QTest::newRow("desktop folder") << "Label3" << true;
    QTest::newRow("example name") << "lblAddDateStamp" << true;
  }
  void labelsOnTheWindowsBackground() {
    QFETCH(QString, label);
    QFETCH(bool, opaque);
    winExportData* w = open();
    auto* l = testsupport::Find<toolkit::Label>(w, label);
    QVERIFY(l);
    QCOMPARE(!l->Transparent(), opaque);
    const QImage shot = w->grab().toImage();
    const QColor window(shot.pixel(5, 5));
    QVERIFY(window != QColor(Qt::white));
    // Every pixel of the label is the window's colour or the text's ink over
    // it, which is darker; none is lighter, as a white box would be.
    const QRect r = l->geometry();
    int ink = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const QColor c(shot.pixel(x, y));
        QVERIFY2(c.lightness() <= window.lightness(), qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
        ink += c != window;
      }
    }
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
  }

  void theWindowOpensWithItsDesignValues() {
    winExportData* w = open();
    QCOMPARE(w->windowTitle(), QString("Untitled"));
    QCOMPARE(w->Content()->size(), QSize(735, 400));
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QCOMPARE(GetExportWindowInstance(), w);

    struct Box {
      int index;
      const char* caption;
      QPoint at;
      bool enabled;
    };
    const Box boxes[] = {{0, "Inventory Items", {54, 186}, true},      {1, "Contacts", {216, 186}, true},
                         {2, "Donations", {378, 186}, false},          {3, "Beneficiaries", {540, 186}, false},
                         {4, "Insurance", {54, 231}, true},            {5, "Insurance Companies", {54, 263}, true},
                         {6, "Appraisals", {216, 231}, true},          {7, "Appraisal Companies", {216, 263}, true},
                         {8, "Warranties", {378, 231}, true},          {9, "Warranty Companies", {378, 263}, true},
                         {10, "Maintenance History", {540, 231}, true}, {11, "Service Locations", {540, 263}, true}};
    for (const Box& b : boxes) {
      toolkit::CheckBox* box = w->chkReportTable(b.index);
      QVERIFY(box);
      QCOMPARE(box->Caption(), QString(b.caption));
      QCOMPARE(box->geometry().topLeft(), b.at);
      QCOMPARE(box->height(), 20);
      QVERIFY(box->width() >= 150 && box->width() < 162); // widened for its caption only
      QCOMPARE(box->isEnabled(), b.enabled);
      QVERIFY(!box->Value());
    }
    QVERIFY(w->rbSeparator(0)->Value());
    QVERIFY(!w->rbSeparator(1)->Value());
    QCOMPARE(w->rbSeparator(1)->Caption(), QString("Tab Separated Values (.tsv)"));
    QVERIFY(!w->chkAddDateStamp()->Value());
    QCOMPARE(w->Label1()->Text(), QString("File Type:"));
    QCOMPARE(w->Label3()->geometry(), QRect(54, 322, 356, 43));
    QCOMPARE(w->ccSaveClose1()->geometry(), QRect(502, 358, 213, 22));
    QVERIFY(w->ccSaveClose1()->pbSave()->isEnabled());
    QCOMPARE(w->ccSaveClose1()->pbSave()->Caption(), QString("Continue"));
    QCOMPARE(w->ccSaveClose1()->pbClose()->Caption(), QString("Close"));
    QCOMPARE(w->lblAddDateStamp()->Text(), QString("Example:  Inventory Items_2014-09-07.csv"));

    // The example follows the separator only.
    QTest::mouseClick(w->rbSeparator(1), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(w->lblAddDateStamp()->Text(), QString("Example:  Inventory Items_2014-09-07.tsv"));
    QTest::mouseClick(w->chkAddDateStamp(), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(w->chkReportTable(1), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(w->lblAddDateStamp()->Text(), QString("Example:  Inventory Items_2014-09-07.tsv"));
    QTest::mouseClick(w->rbSeparator(0), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(w->lblAddDateStamp()->Text(), QString("Example:  Inventory Items_2014-09-07.csv"));
    // Every caption shows whole.
    for (QWidget* c : {(QWidget*)w->rbSeparator(0), (QWidget*)w->rbSeparator(1), (QWidget*)w->Label1(),
                       (QWidget*)w->Label2(), (QWidget*)w->chkAddDateStamp(), (QWidget*)w->lblAddDateStamp(),
                       (QWidget*)w->chkReportTable(5), (QWidget*)w->chkReportTable(10)})
      QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->objectName()));
    testsupport::SaveScreen(w, "export-window");

    // Resizing moves no control; the bar grows with the window.
    w->resize(w->width() + 100, w->height() + 60);
    QCOMPARE(w->chkReportTable(11)->geometry().topLeft(), QPoint(540, 263));
    QCOMPARE(w->ccSaveClose1()->geometry(), QRect(502, 358, 213, 82));
    QCOMPARE(w->ccSaveClose1()->pbSave()->geometry(), QRect(112, 0, 100, 22));

    // Close writes nothing; the next window starts afresh.
    QTest::mouseClick(w->ccSaveClose1()->pbClose(), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(!QFileInfo::exists(desktop()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    winExportData* again = open();
    QVERIFY(!again->chkReportTable(1)->Value());
    QVERIFY(!again->chkAddDateStamp()->Value());
    QVERIFY(again->rbSeparator(0)->Value());
  }

  // ---- the files -----------------------------------------------------------------

  // One data set goes onto the desktop, byte for byte as the rows read.
  void oneDataSetIsWrittenOnTheDesktop() {
    addItem("Television");
    exec("insert into Items (ItemName, Category, Location, Quantity) values ('Caf\u00e9 table', 'Furniture', "
         "'Kitchen', '1')");
    winExportData* w = open();
    exportSets(w, {0});

    QCOMPARE(messages(), QStringList{kMessage});
    QVERIFY(!w->isVisible());
    const QString file = desktop() + "/Inventory Items.csv";
    QCOMPARE(readFile(file),
             kItemsHeader +
                 "Television,Electronics,Living Room,In use,Sonique,TX-9,SN 0042,Hi-Fi Hut,3/14/2021,1234.5,New,Dana,2,"
                 "1/2/2020,Bought new,1500,\n" +
                 QString("Caf\u00e9 table,Furniture,Kitchen,,,,,,,,,,1,,,,\n").toUtf8());
    QCOMPARE(QFileInfo(file).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QVERIFY(!QFileInfo::exists(exportFolder()));
  }

  // A value that holds the separator, a quote or a line break stays one
  // field of its line; a tab in a comma-separated file needs nothing.
  void valuesThatWouldSplitTheirLineAreQuoted_data() {
    QTest::addColumn<QString>("comments");
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("comma") << "Red, large" << false << QByteArray("\"Red, large\",");
    QTest::newRow("quote") << "The \"good\" one" << false << QByteArray("\"The \"\"good\"\" one\",");
    QTest::newRow("line break") << "Line one\nLine two" << false << QByteArray("\"Line one\nLine two\",");
    QTest::newRow("carriage return") << "a\r\nb" << false << QByteArray("\"a\r\nb\",");
    QTest::newRow("tab in a comma file") << "a\tb" << false << QByteArray("a\tb,");
    QTest::newRow("tab in a tab file") << "a\tb" << true << QByteArray("\"a\tb\"\t");
    QTest::newRow("comma in a tab file") << "Red, large" << true << QByteArray("Red, large\t");
  }
  void valuesThatWouldSplitTheirLineAreQuoted() {
    QFETCH(QString, comments);
    QFETCH(bool, tabs);
    QFETCH(QByteArray, written);
    addItem("Chair \u2013 \"Oslo\"", comments);
    exportSets(open(), {0}, tabs);

    const QByteArray bytes = readFile(desktop() + (tabs ? "/Inventory Items.tsv" : "/Inventory Items.csv"));
    QVERIFY2(bytes.contains(written), bytes.constData());
    const QList<QStringList> rows = readDelimited(bytes, tabs ? '\t' : ',');
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].size(), 16);
    QCOMPARE(rows[1][0], QString("Chair \u2013 \"Oslo\""));
    QCOMPARE(rows[1][14], comments);
  }

  // Several data sets go into the export folder; an empty one writes no file.
  void severalDataSetsGoIntoTheExportFolder() {
    const qint64 tv = addItem("Television");
    addItem("Lamp");
    exec("insert into Item_InsuranceDetails (ItemID, InsuranceCompany, InsPolicyNumber, InsPolicyEffectiveDate, "
         "InsPolicyExpirationDate, InsCoverage, InsPolicyNotes) values (?, 'Safe & Sound', 'P-1', '1/1/2024', "
         "'1/1/2025', 'Full', '')",
         {QString::number(tv)});
    QDir().mkpath(exportFolder());
    QFile earlier(exportFolder() + "/kept.txt");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();

    exportSets(open(), {0, 4, 8}, /*tabs=*/true, /*dateStamp=*/true);
    QCOMPARE(messages(), QStringList{kMessage});
    QCOMPARE(QDir(exportFolder()).entryList(QDir::Files, QDir::Name),
             (QStringList{"Insurance_2014-09-07.tsv", "Inventory Items_2014-09-07.tsv", "kept.txt"}));
    QCOMPARE(readFile(exportFolder() + "/Insurance_2014-09-07.tsv"),
             QByteArray("Item\tInsuranceCompany\tInsPolicyNumber\tInsPolicyEffectiveDate\tInsPolicyExpirationDate\t"
                        "InsCoverage\tInsPolicyNotes\t\nTelevision\tSafe & Sound\tP-1\t1/1/2024\t1/1/2025\tFull\t\t\n"));
    QCOMPARE(readFile(exportFolder() + "/Inventory Items_2014-09-07.tsv").count('\n'), 3);
    QVERIFY(!QFileInfo::exists(desktop() + "/Inventory Items_2014-09-07.tsv"));

    // One data set, with the folder there from before, goes onto the desktop;
    // a second export replaces the file.
    fixture_->Dialogs.Clear();
    exportSets(open(), {0});
    exec("delete from Items where ItemName = 'Lamp'");
    exportSets(open(), {0});
    QCOMPARE(messages(), (QStringList{kMessage, kMessage}));
    QCOMPARE(readFile(desktop() + "/Inventory Items.csv").count('\n'), 2);
  }

  // Contacts come sorted by last name; company lists hold the entries with
  // an address row, once per row.
  void contactsAndCompanies() {
    exec("insert into Contacts (FirstName, LastName, City) values ('Zoe', 'Young', 'Bergen'), ('\u00c5sa', "
         "'Andersson', 'Malm\u00f6')");
    exec("insert into ListItems (ID, ListName, ListItem) values (100, 'Insurer', 'Safe & Sound'), (101, 'Insurer', "
         "'No Address Ltd'), (102, 'Appraiser', 'Elsewhere')");
    exec("insert into EntityLocation (ListItemID, Address1, City, WebSite) values ('100', '1 Main St', 'Leeds', "
         "'safe.example'), ('100', '9 Side St', 'York', ''), ('102', 'x', 'y', 'z')");
    exportSets(open(), {1, 5});
    QCOMPARE(readFile(exportFolder() + "/Contacts.csv"),
             QString("FirstName,LastName,Address1,Address2,City,State,Country,PostalCode,Phone_Home,Fax_Home,Cell_Home,\n"
                     "\u00c5sa,Andersson,,,Malm\u00f6,,,,,,,\nZoe,Young,,,Bergen,,,,,,,\n")
                 .toUtf8());
    const QList<QStringList> companies = readDelimited(readFile(exportFolder() + "/Insurance Companies.csv"), ',');
    QCOMPARE(companies.size(), 3);
    QCOMPARE(companies[0].mid(0, 2), (QStringList{"InsuranceCompany", "Address1"}));
    QCOMPARE(companies[0][11], QString("WebSite"));
    QCOMPARE(companies[1].mid(0, 4), (QStringList{"Safe & Sound", "1 Main St", "", "Leeds"}));
    QCOMPARE(companies[2].mid(0, 4), (QStringList{"Safe & Sound", "9 Side St", "", "York"}));
  }

  // Nothing checked, or nothing to write: no file, no message, and the window
  // stays with every box cleared and the other choices kept.
  void nothingToWriteKeepsTheWindowOpen() {
    winExportData* w = open();
    exportSets(w, {}, true, true);
    QVERIFY(w->isVisible());
    exportSets(w, {4, 6}, true, true); // no insurance, no appraisal
    QVERIFY(w->isVisible());
    QCOMPARE(messages(), QStringList());
    for (int i = 0; i < ExportFiles::kDataSetCount; ++i) QVERIFY(!w->chkReportTable(i)->Value());
    QVERIFY(w->rbSeparator(1)->Value());
    QVERIFY(w->chkAddDateStamp()->Value());
    QVERIFY(QFileInfo(exportFolder()).isDir());
    QCOMPARE(QDir(exportFolder()).entryList(QDir::Files), QStringList());
  }

  // A destination that cannot be written is said, naming it, and no success
  // is claimed for it.
  void anUnwritableDestinationIsNamed_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QList<int>>("sets");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("a folder in place of the file")
        << "Desktop/Contacts.csv" << QList<int>{1}
        << QStringList{"The file \u201C%1/Contacts.csv\u201D could not be written (a folder of that name is in the way)."}
        << QStringList();
    QTest::newRow("one of two files")
        << "Desktop/Stashwise Export Files/Contacts.csv" << QList<int>{0, 1}
        << QStringList{"The file \u201C%1/Stashwise Export Files/Contacts.csv\u201D could not be written (a folder of "
                       "that name is in the way).",
                       kMessage}
        << QStringList{"Stashwise Export Files/Inventory Items.csv"};
    QTest::newRow("a file in place of the export folder")
        << "file:Desktop/Stashwise Export Files" << QList<int>{0, 1}
        << QStringList{"The folder \u201C%1/Stashwise Export Files\u201D could not be used for the exported files (a "
                       "file of that name is in the way), so no file was written."}
        << QStringList();
    QTest::newRow("a read-only desktop")
        << "read-only:Desktop" << QList<int>{0}
        << QStringList{"The file \u201C%1/Inventory Items.csv\u201D could not be written (Permission denied)."}
        << QStringList();
  }
  void anUnwritableDestinationIsNamed() {
    QFETCH(QString, blocked);
    QFETCH(QList<int>, sets);
    QFETCH(QStringList, said);
    QFETCH(QStringList, written);
    addItem("Television");
    exec("insert into Contacts (FirstName, LastName) values ('Zoe', 'Young')");
    const QString home = fixture_->Home.Path();
    const QString path = home + "/" + blocked.section(':', -1);
    if (blocked.startsWith("file:")) {
      QDir().mkpath(desktop());
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (blocked.startsWith("read-only:")) {
      QDir().mkpath(path);
      QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    } else {
      QDir().mkpath(path);
    }
    winExportData* w = open();
    {
      testsupport::PermissionsBind bind;
      exportSets(w, sets);
    }
    QFile::setPermissions(desktop(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList expected;
    for (const QString& s : said) expected << (s.contains("%1") ? s.arg(desktop()) : s);
    QCOMPARE(messages(), expected);
    QCOMPARE(w->isVisible(), written.isEmpty());
    for (const QString& f : written) QVERIFY2(QFileInfo(desktop() + "/" + f).isFile(), qPrintable(f));
    QVERIFY(QFileInfo(path).exists());
  }

  // A file that cannot be written in full leaves the earlier export of that
  // name as it was: here every file may grow to 64 KB only (the process's
  // file size limit), and the second export of a grown inventory needs more.
  void aFailedRewriteKeepsThePreviousFile() {
    addItem("Television");
    winExportData* w = open();
    exportSets(w, {0});
    const QString file = desktop() + "/Inventory Items.csv";
    const QByteArray before = readFile(file);
    QVERIFY(before.startsWith(kItemsHeader));
    for (int i = 0; i < 600; ++i) addItem(QStringLiteral("Bookshelf no. %1").arg(i), QString(80, QLatin1Char('x')));

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    w = open();
    exportSets(w, {0});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(messages().size(), 2);
    QVERIFY2(messages().last().startsWith(QStringLiteral("The file \u201C%1\u201D could not be written (").arg(file)),
             qPrintable(messages().last()));
    QCOMPARE(readFile(file), before);
    QCOMPARE(QDir(desktop()).entryList(QDir::Files | QDir::Hidden), QStringList{"Inventory Items.csv"});
    QVERIFY(w->isVisible());
    QVERIFY(w->chkReportTable(0)->Value());
  }

  // A data set whose query fails is named once, in the message that closes
  // the export, and stays checked; the sets written are unchecked.
  void aSetThatCannotBeReadIsNamed_data() {
    QTest::addColumn<QList<int>>("sets");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("closed");
    const QString unread = QStringLiteral("The data set \u201CInsurance\u201D could not be read (no such table: "
                                          "item_insurancedetails), so no file was written for it.");
    QTest::newRow("alone") << QList<int>{4} << unread << false;
    QTest::newRow("beside a set written") << QList<int>{0, 4} << kMessage + "\n\n" + unread << true;
  }
  void aSetThatCannotBeReadIsNamed() {
    QFETCH(QList<int>, sets);
    QFETCH(QString, said);
    QFETCH(bool, closed);
    addItem("Television");
    exec("DROP TABLE Item_InsuranceDetails");
    winExportData* w = open();
    exportSets(w, sets);
    QCOMPARE(messages(), QStringList{said});
    QCOMPARE(!w->isVisible(), closed);
    for (int i = 0; i < ExportFiles::kDataSetCount; ++i) QCOMPARE(w->chkReportTable(i)->Value(), i == 4);
  }

  // A desktop folder that is missing is made.
  void aMissingDesktopIsMade() {
    addItem("Television");
    QVERIFY(!QFileInfo::exists(desktop()));
    exportSets(open(), {0});
    QVERIFY(QFileInfo(desktop() + "/Inventory Items.csv").isFile());
  }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
