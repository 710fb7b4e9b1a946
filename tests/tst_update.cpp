// The update check against a server on this machine, the download window,
// and the About window.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPointer>

#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "app/qelmar_Application.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "update/cAutoUpdate.h"
#include "update/wAutoUpdate.h"
#include "update/winAbout.h"

using testsupport::AppFixture;
using testsupport::LoopbackHttp;
using Button = toolkit::MessageDialog::Button;
using Kind = toolkit::DialogRecord::Kind;

namespace {

QString Running() {
  return QStringLiteral("%1.%2.%3")
      .arg(CurrentApp()->MajorVersion())
      .arg(CurrentApp()->MinorVersion())
      .arg(CurrentApp()->BugVersion());
}

QByteArray Document(const QString& version, const QString& url = QString(), const QString& file = QString()) {
  return QStringLiteral("<name>Stashwise Next</name><version>%1</version><description>Faster lists.</description>"
                        "<url>ignored</url><mac_url>%2</mac_url><mac_application_filename>%3</mac_application_filename>")
      .arg(version, url, file)
      .toUtf8();
}

const QString kFailure = QStringLiteral("Could not connect to Korvanta LLC.\n\nCheck your Internet connection or \ntry again later.\n");

QStringList Texts(const QList<toolkit::DialogRecord>& shown) {
  QStringList out;
  for (const auto& r : shown)
    if (r.What == Kind::MessageBox || r.What == Kind::MessageDialog) out << r.Text;
  return out;
}

QByteArray Payload(int size) {
  QByteArray out(size, '\0');
  for (int i = 0; i < size; ++i) out[i] = char(i * 7 + 3);
  return out;
}

} // namespace

class TestUpdate : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  std::unique_ptr<LoopbackHttp> server_;

  // Runs a check whose download the test answers: "Download Now", then the
  // file named.
  std::shared_ptr<cAutoUpdate> Download(const QString& file) {
    fixture_->Dialogs.AnswerButton(Button::Action);
    fixture_->Dialogs.AnswerPath(file);
    auto checker = std::make_shared<cAutoUpdate>();
    checker->CheckVersion(QStringLiteral("ManualCheck"), nullptr);
    return checker;
  }
  QString Saved() const { return fixture_->Home.Path() + QStringLiteral("/Stashwise-2.zip"); }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    server_ = std::make_unique<LoopbackHttp>();
    gUpdateServiceURL = server_->Url(QStringLiteral("/version.txt"));
  }
  void cleanup() {
    fixture_.reset();
    server_.reset();
  }

  // ---- reading the document ---------------------------------------------------

  void parseKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("value");
    QTest::newRow("first of two") << "name" << "<name>A</name><name>B</name>" << "A";
    QTest::newRow("closing first") << "name" << "</name>x<name>" << "";
    QTest::newRow("blanks kept") << "version" << "<version> 1.2.3 </version>" << " 1.2.3 ";
    QTest::newRow("no opening tag") << "version" << "abcdefghijkl</version>" << "ijkl";
    QTest::newRow("no closing tag") << "version" << "<version>1.2" << "";
    QTest::newRow("empty") << "version" << "<version></version>" << "";
  }
  void parseKey() {
    QFETCH(QString, key);
    QFETCH(QString, document);
    QFETCH(QString, value);
    QCOMPARE(cAutoUpdate::ParseKey(key, document), value);
  }

  void versionsAndMegabytes() {
    QVERIFY(cAutoUpdate::IsNewer("1.10.0", "1.9.0"));
    QVERIFY(!cAutoUpdate::IsNewer("1.9.0", "1.10.0"));
    QVERIFY(cAutoUpdate::IsNewer("1.2.1", "1.2.0"));
    QVERIFY(!cAutoUpdate::IsNewer("1.2.0", "1.2.0"));
    QVERIFY(!cAutoUpdate::IsNewer("1.2", "1.2.0"));
    QVERIFY(cAutoUpdate::IsNewer("2", "1.99.99"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(1.5 * 1048576)), QStringLiteral("1.5"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(12.34 * 1048576)), QStringLiteral("12.34"));
    QCOMPARE(cAutoUpdate::Megabytes(12 * 1048576), QStringLiteral("12"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(0.07 * 1048576)), QStringLiteral("0.07"));
    QCOMPARE(cAutoUpdate::Megabytes(0), QStringLiteral("0"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(5) * 1024 * 1048576), QStringLiteral("5120"));
  }

  // ---- the check --------------------------------------------------------------

  void check_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("offered");  // "=": the running version; "+"/"-": one later/earlier
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");  // "offer", "current", "failure <code>", "nothing"
    QTest::newRow("manual, same") << "ManualCheck" << "=" << 200 << "current";
    QTest::newRow("auto, same") << "AutoCheck" << "=" << 200 << "nothing";
    QTest::newRow("manual, older") << "manualcheck" << "-" << 200 << "current";
    QTest::newRow("manual, newer") << "ManualCheck" << "+" << 200 << "offer";
    QTest::newRow("auto, newer") << "AutoCheck" << "+" << 200 << "offer";
    QTest::newRow("no version") << "AutoCheck" << "" << 200 << "failure 0";
    QTest::newRow("not found") << "ManualCheck" << "+" << 404 << "failure 203";
  }
  void check() {
    QFETCH(QString, mode);
    QFETCH(QString, offered);
    QFETCH(int, status);
    QFETCH(QString, expected);
    QStringList parts = Running().split(QLatin1Char('.'));
    if (offered == "+") parts.last() = QString::number(parts.last().toInt() + 1);
    if (offered == "-") parts.first() = QStringLiteral("0");
    const QString version = offered.isEmpty() ? QString() : parts.join(QLatin1Char('.'));
    server_->Set(QStringLiteral("/version.txt"), {status, Document(version)});
    fixture_->Dialogs.AnswerButton(Button::Cancel);  // the offer, if any, is declined

    auto checker = std::make_shared<cAutoUpdate>();
    checker->CheckVersion(mode, nullptr);

    const auto shown = fixture_->Dialogs.Shown();
    if (expected == "nothing") {
      QVERIFY(shown.isEmpty());
    } else if (expected == "current") {
      QCOMPARE(shown.size(), 1);
      QCOMPARE(shown[0].Title, QStringLiteral("Korvanta LLC Stashwise"));
      QCOMPARE(shown[0].Text, QStringLiteral("Your software is up to date."));
      QCOMPARE(shown[0].Explanation, "Your version of Stashwise is " + Running() + "\n");
    } else if (expected == "offer") {
      QCOMPARE(shown.size(), 1);
      QCOMPARE(shown[0].Text, QStringLiteral("A new version is available for download!"));
      QCOMPARE(shown[0].Explanation, "Stashwise Next\nVersion: " + version + "\n\nFaster lists.");
      QCOMPARE(shown[0].Buttons, QStringList({"Download Now", "Cancel"}));
    } else {
      const QString code = expected.section(' ', 1);
      QStringList texts;
      if (code != "0") texts << code;
      texts << kFailure + code;
      QCOMPARE(Texts(shown), texts);
    }
    QVERIFY(!OpenDownloadWindow());
  }

  void slowServerTimesOut() {
    server_->Set(QStringLiteral("/version.txt"), {200, Document("9.9.9"), 0, true});
    auto checker = std::make_shared<cAutoUpdate>();
    checker->TimeoutSeconds = 1;
    QElapsedTimer clock;
    clock.start();
    checker->CheckVersion(QStringLiteral("AutoCheck"), nullptr);
    QVERIFY(clock.elapsed() >= 900);
    QCOMPARE(Texts(fixture_->Dialogs.Shown()), QStringList({"4", kFailure + "4"}));
  }

  void oversizedDocumentRefused() {
    QByteArray big = Document("9.9.9");
    big += QByteArray(cAutoUpdate::kMaxDocumentBytes + 10, 'x');
    server_->Set(QStringLiteral("/version.txt"), {200, big});
    std::make_shared<cAutoUpdate>()->CheckVersion(QStringLiteral("AutoCheck"), nullptr);
    QCOMPARE(Texts(fixture_->Dialogs.Shown()), QStringList{kFailure + "0"});
  }

  // ---- the download ------------------------------------------------------------

  void downloadCompletes() {
    const QByteArray payload = Payload(300 * 1024);
    server_->Set(QStringLiteral("/version.txt"),
                 {200, Document("99.0.0", server_->Url("/file.zip"), "../../sub/Stashwise-2.zip")});
    server_->Set(QStringLiteral("/file.zip"), {200, payload, 0, false, 64 * 1024, 400});
    auto checker = Download(Saved());
    QCOMPARE(checker->Update_Filename, QStringLiteral("Stashwise-2.zip"));
    QPointer<wAutoUpdate> window = OpenDownloadWindow();
    QVERIFY(window);
    QCOMPARE(window->stTitle()->Text(), QStringLiteral("Stashwise Next"));
    QVERIFY(window->stTitle()->font().bold());
    // Part-way through, the bar and the text show the progress.
    QTRY_VERIFY_WITH_TIMEOUT(!window || window->pbDownload()->Value() > 0, 10000);
    QVERIFY2(window, "the download ended before its first progress");
    {
      QVERIFY(window->stProgress()->Text().endsWith(QLatin1String(" MB of 0.29 MB")));
      testsupport::SaveScreen(window, QStringLiteral("update-download"));
    }
    checker.reset();  // the window holds the download
    QTRY_VERIFY_WITH_TIMEOUT(!window, 15000);
    QFile saved(Saved());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), payload);
    QVERIFY(!QFile::exists(Saved() + ".part"));
    const auto shown = fixture_->Dialogs.Shown();
    QCOMPARE(shown.last().What, Kind::OpenDocument);
    QCOMPARE(shown.last().Text, fixture_->Home.Path());
  }

  void failedDownloadsLeaveNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::newRow("server error") << "500" << "Error 500: There was an error, call Quillon.";
    QTest::newRow("not https") << "file" << "Error 301: There was an error, call Quillon.";
    QTest::newRow("cancel") << "cancel" << "";
    QTest::newRow("window closed") << "close" << "";
  }
  void failedDownloadsLeaveNothing() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    const QString url = how == "file" ? QStringLiteral("file:///etc/hostname") : server_->Url("/file.zip");
    server_->Set(QStringLiteral("/version.txt"), {200, Document("99.0.0", url, "Stashwise-2.zip")});
    server_->Set(QStringLiteral("/file.zip"),
                 {how == "500" ? 500 : 200, Payload(256 * 1024), 0, false, 16 * 1024, how == "500" ? 0 : 200});
    auto checker = Download(Saved());
    checker.reset();
    QPointer<wAutoUpdate> window = OpenDownloadWindow();
    QVERIFY(window);
    if (!title.isEmpty()) {
      QTRY_COMPARE(window->stTitle()->Text(), title);
      QVERIFY(window->isVisible());
    } else {
      QTRY_VERIFY(QFile::exists(Saved() + ".part"));
      if (how == "cancel") QTest::mouseClick(window->btnCancel(), Qt::LeftButton);
      else window->close();
      QTRY_VERIFY(!window);
    }
    QTest::qWait(300);
    QVERIFY(!QFile::exists(Saved()));
    QVERIFY(!QFile::exists(Saved() + ".part"));
    for (const auto& r : fixture_->Dialogs.Shown()) QVERIFY(r.What != Kind::OpenDocument);
  }

  void cancelledSaveStartsNothing() {
    server_->Set(QStringLiteral("/version.txt"), {200, Document("99.0.0", server_->Url("/file.zip"), "a.zip")});
    Download(QString());
    QVERIFY(!OpenDownloadWindow());
    QCOMPARE(server_->Requests(), QStringList{"/version.txt"});
  }

  // ---- the main window's checks -------------------------------------------------

  void startupAndMenuChecks() {
    server_->Set(QStringLiteral("/version.txt"), {200, Document(Running())});
    // At start-up the check runs only when asked for, before the saved list
    // widths are applied, with nothing to say when the version is current.
    gAutoUpdateCheck = true;
    gInventoryListColumnWidths.clear();
    QString widthsAtRequest = QStringLiteral("(no request)");
    server_->OnRequest = [&](const QString&) { widthsAtRequest = gInventoryListColumnWidths; };
    qelmar_Window* w = GetMainWindowInstance();
    QCOMPARE(server_->Requests(), QStringList{"/version.txt"});
    QCOMPARE(widthsAtRequest, QString());
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());

    // Help > Check for updates says the version is current.
    w->_HelpCheckforupdates_Action();
    QCOMPARE(Texts(fixture_->Dialogs.Shown()), QStringList{"Your software is up to date."});
  }

  // ---- the About window -----------------------------------------------------------

  void aboutWindow() {
    qelmar_Window* w = GetMainWindowInstance();
    w->_HelpkAbout_Action();
    QPointer<winAbout> about = GetAboutWindowInstance();
    w->_HelpkAbout_Action();
    QCOMPARE(GetAboutWindowInstance(), about.data());
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Korvanta LLC's Stashwise"));
    QCOMPARE(about->lblSoftware()->Text(), QStringLiteral("Korvanta LLC's Stashwise"));
    QCOMPARE(about->lblVersion()->Text(), "version:  " + Running());
    QVERIFY(about->lblMessage()->Text().endsWith(QLatin1String("\n\nThank you and Enjoy")));
    QCOMPARE(about->size(), QSize(500, 355));

    const QImage shot = testsupport::SaveScreen(about, QStringLiteral("update-about"));
    const QImage band = about->Canvas1()->grab().toImage();
    QCOMPARE(QColor(band.pixel(10, 0)), QColor(101, 162, 225));
    QCOMPARE(QColor(band.pixel(10, 354)), QColor(55, 92, 134));
    QCOMPARE(QColor(about->Canvas3()->grab().toImage().pixel(0, 100)), QColor(105, 105, 105));
    QVERIFY(!shot.isNull());

    // The schema this build works with, whatever the file says.
    QTest::mouseDClick(about->Canvas1(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(Texts(fixture_->Dialogs.Shown()), QStringList{"Schema: 4"});

    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about);
    QVERIFY(GetAboutWindowInstance() != nullptr);
  }
};

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
