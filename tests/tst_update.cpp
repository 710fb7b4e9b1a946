// The update check against a server on this machine, the download window,
// and the About window.
#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>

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

// Builds the running version as "major.minor.bug" from the application's three version numbers,
// the form that the up-to-date message and the offered versions are compared with.
QString Running() {
  return QStringLiteral("%1.%2.%3")
      .arg(CurrentApp()->MajorVersion())
      .arg(CurrentApp()->MinorVersion())
      .arg(CurrentApp()->BugVersion());
}

// The running version with its last part one higher.
QString Later() {
  QStringList parts = Running().split(QLatin1Char('.'));
  // The last part is raised as a number, not as text, so a running "3.1.9" gives "3.1.10" rather
  // than "3.1.91"; IsNewer then has to compare parts numerically for the offer to appear.
  parts.last() = QString::number(parts.last().toInt() + 1);
  return parts.join(QLatin1Char('.'));
}

// The arguments fill %1 to %5 in order (version, url, file, name, description), even though %4 and
// %5 come first in the text. The downloads in these tests are served from the address given as
// url, which goes into the mac_url tag. With an empty version the version tag is empty, which is
// the "no version" case. The default name and description are the ones the offer explanations
// below expect.
QByteArray Document(const QString& version, const QString& url = QString(), const QString& file = QString(),
                    const QString& name = QStringLiteral("Stashwise Next"),
                    const QString& description = QStringLiteral("Faster lists.")) {
  return QStringLiteral("<name>%4</name><version>%1</version><description>%5</description>"
                        "<url>ignored</url><mac_url>%2</mac_url><mac_application_filename>%3</mac_application_filename>")
      .arg(version, url, file, name, description)
      .toUtf8();
}

// A redirect answer with only a Location header. Headers holds raw header lines, each ended by
// CRLF.
LoopbackHttp::Answer RedirectTo(const QString& url) {
  LoopbackHttp::Answer a;
  a.Status = 302;
  a.Headers = "Location: " + url.toLatin1() + "\r\n";
  return a;
}

// Messages come in two families. kNoConnection with kOffline is used when the server could not be
// reached (refused, no answer in time). kNoCheck with kLater is used when an answer came but could
// not be used (HTTP status, size, redirect, unreadable version).
const QString kNoConnection = QStringLiteral("Could not connect to Korvanta LLC.");
const QString kNoCheck = QStringLiteral("Could not check for updates.");
const QString kOffline = QStringLiteral("\n\nCheck your Internet connection or try again later.");
const QString kLater = QStringLiteral("\n\nTry again later.");

// What each message said: its text, and "|" and its explanation when it has one.
QStringList Said(const QList<toolkit::DialogRecord>& shown) {
  // Only message boxes and message dialogs are kept, so records such as OpenDocument never appear
  // here. A message with text "A" and explanation "B" gives "A|B".
  QStringList out;
  for (const auto& r : shown)
    if (r.What == Kind::MessageBox || r.What == Kind::MessageDialog)
      out << (r.Explanation.isEmpty() ? r.Text : r.Text + QLatin1Char('|') + r.Explanation);
  return out;
}

QByteArray Payload(int size) {
  QByteArray out(size, '\0');
  // Bytes follow i*7+3 cut to a char (0 gives 3, 1 gives 10, and so on). A saved copy that is
  // shifted, truncated or zero-filled therefore differs from the payload when compared byte for
  // byte.
  for (int i = 0; i < size; ++i) out[i] = char(i * 7 + 3);
  return out;
}

// Every file under `folder`, as paths.
QStringList FilesUnder(const QString& folder) {
  QStringList out;
  // Hidden and system files are included so that any leftover, such as a hidden partial file,
  // shows up. Sorting makes two listings comparable whatever order the iterator walks in.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) out << it.next();
  out.sort();
  return out;
}

// An address on this machine where nothing listens.
QString ClosedPortUrl() {
  // Listening on port 0 lets the system pick a free port. Closing it again leaves a port where a
  // connection is refused, which the "connection refused" rows expect.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port);
}

// Runs one check to its end; false when it did not end.
bool RunCheck(cAutoUpdate* checker, const QString& mode, QWidget* parent = nullptr) {
  // The spy is made before the call because a check may end inside CheckVersion itself. That is
  // why an already-filled spy counts before waiting. wait returns false after 30 s without the
  // signal.
  QSignalSpy ended(checker, &cAutoUpdate::CheckEnded);
  checker->CheckVersion(mode, parent);
  return !ended.isEmpty() || ended.wait(30000);
}

// True once `checker` holds no transfer: its replies have ended and are gone
// (or the checker is).
bool TransfersOver(const QPointer<cAutoUpdate>& checker) {
  // A QPointer becomes null once the checker is deleted. findChildren searches recursively, so a
  // reply parented anywhere below the checker still counts as a live transfer.
  return !checker || checker->findChildren<QNetworkReply*>().isEmpty();
}

void ResetTimeouts() {
  // The time-outs are static and tests lower them to 200 ms. Both init and cleanup restore them
  // from the seconds constants, so a lowered value, even one left by a failed test, never carries
  // into the next test function.
  cAutoUpdate::RequestTimeoutMs = cAutoUpdate::kRequestTimeoutSeconds * 1000;
  cAutoUpdate::StallTimeoutMs = cAutoUpdate::kStallTimeoutSeconds * 1000;
}

} // namespace

// Each test function gets a fresh fixture (home folder, queued dialog answers, recorded dialogs)
// and a fresh loopback server from init. gUpdateServiceURL points at that server unless a row
// changes it.
class TestUpdate : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  // A local HTTP server whose answers each test sets per path. It records the paths requested and
  // can call OnRequest as each request arrives.
  std::unique_ptr<LoopbackHttp> server_;

  // Runs a check whose download the test answers: "Download Now", then the
  // file named.
  std::shared_ptr<cAutoUpdate> Download(const QString& file) {
    // The queued answers are used in order: the Action button accepts the offer, then the path
    // answers the save dialog. An empty path stands for a cancelled save. The function returns
    // null only when the check did not end. The shared_ptr keeps the checker alive until a test
    // drops it to show that the download window holds it.
    fixture_->Dialogs.AnswerButton(Button::Action);
    fixture_->Dialogs.AnswerPath(file);
    auto checker = std::make_shared<cAutoUpdate>();
    if (!RunCheck(checker.get(), QStringLiteral("ManualCheck"))) return nullptr;
    return checker;
  }
  // Where accepted downloads are saved. While bytes arrive, a file with ".part" appended to this
  // path exists, and it must be gone afterwards whether the download succeeds or fails.
  QString Saved() const { return fixture_->Home.Path() + QStringLiteral("/Stashwise-2.zip"); }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    // The core must start before the server URL is set, and before any window or checker is made
    // in the test.
    QVERIFY(fixture_->StartCore());
    server_ = std::make_unique<LoopbackHttp>();
    gUpdateServiceURL = server_->Url(QStringLiteral("/version.txt"));
    ResetTimeouts();
  }
  void cleanup() {
    fixture_.reset();
    // The fixture goes first, then the server. The timeouts are reset again in case the test
    // lowered them and stopped early on a failure.
    server_.reset();
    ResetTimeouts();
  }

  // ---- reading the document ---------------------------------------------------

  void parseKey_data() {
    // The rows pin down how ParseKey reads: the first opening tag wins, and blanks inside are
    // kept. A closing tag before the opening tag, a missing closing tag, or an empty element gives
    // "". With no opening tag the result is the text just before the closing tag shown in the row.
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

  void versions_data() {
    // An unreadable offered version must give an empty ReadVersion and is never newer. Parts
    // compare as numbers (1.10 after 1.9), missing parts count as 0, and blanks are allowed only
    // around the whole version. A part one past the largest accepted value is unreadable, not
    // wrapped around.
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("readable");  // the offered version
    QTest::addColumn<bool>("newer");
    QTest::newRow("1.10 after 1.9") << "1.10.0" << "1.9.0" << true << true;
    QTest::newRow("1.9 before 1.10") << "1.9.0" << "1.10.0" << true << false;
    QTest::newRow("bug-fix later") << "1.2.1" << "1.2.0" << true << true;
    QTest::newRow("same") << "1.2.0" << "1.2.0" << true << false;
    QTest::newRow("missing part is 0") << "1.2" << "1.2.0" << true << false;
    QTest::newRow("one part") << "2" << "1.99.99" << true << true;
    QTest::newRow("blanks around") << " 1.2.1 " << "1.2.0" << true << true;
    QTest::newRow("largest part") << "1.18446744073709551615.0" << "1.2.0" << true << true;
    QTest::newRow("part too long") << "1.18446744073709551616.0" << "1.2.0" << false << false;
    QTest::newRow("part far too long") << "99999999999999999999999999.0" << "1.2.0" << false << false;
    QTest::newRow("letters") << "2.0.beta" << "1.2.0" << false << false;
    QTest::newRow("empty part") << "2..0" << "1.2.0" << false << false;
    QTest::newRow("sign") << "+2.0" << "1.2.0" << false << false;
    QTest::newRow("blank inside") << "2. 0" << "1.2.0" << false << false;
  }
  void versions() {
    QFETCH(QString, offered);
    QFETCH(QString, running);
    QFETCH(bool, readable);
    QFETCH(bool, newer);
    QCOMPARE(!cAutoUpdate::ReadVersion(offered).isEmpty(), readable);
    QCOMPARE(cAutoUpdate::IsNewer(offered, running), newer);
  }

  void megabytes() {
    // Bytes are divided by 1048576 and shown with at most two decimals, trailing zeros dropped.
    // 12.34 MB truncated to whole bytes is 12939427 bytes, about 12.33999 MB, and still shows
    // "12.34", so the value is rounded, not cut. 5 * 1024 MB gives "5120".
    QCOMPARE(cAutoUpdate::Megabytes(qint64(1.5 * 1048576)), QStringLiteral("1.5"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(12.34 * 1048576)), QStringLiteral("12.34"));
    QCOMPARE(cAutoUpdate::Megabytes(12 * 1048576), QStringLiteral("12"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(0.07 * 1048576)), QStringLiteral("0.07"));
    QCOMPARE(cAutoUpdate::Megabytes(0), QStringLiteral("0"));
    QCOMPARE(cAutoUpdate::Megabytes(qint64(5) * 1024 * 1048576), QStringLiteral("5120"));
  }

  // Each redirect is held to the address rule on its own: it stays on the
  // host first asked, and leads to an address the checker may fetch. (A
  // server on this machine cannot show the scheme rule: its plain http is
  // allowed, and Qt itself refuses a redirect to anything but http or https.)
  void redirectRulePerHop_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("refusal");
    const QString elsewhere = QStringLiteral("redirect to another host refused");
    const QString notHttps = QStringLiteral("redirect to a non-https address refused");
    QTest::newRow("https, same host") << "https://updates.korvanta.com/version.txt"
                                      << "https://updates.korvanta.com/2/version.txt" << "";
    QTest::newRow("https, same host, other port") << "https://updates.korvanta.com/version.txt"
                                                  << "https://updates.korvanta.com:8443/version.txt" << "";
    QTest::newRow("host in capitals") << "https://updates.korvanta.com/version.txt"
                                      << "https://UPDATES.Korvanta.COM/version.txt" << "";
    QTest::newRow("https to http, same host") << "https://updates.korvanta.com/version.txt"
                                              << "http://updates.korvanta.com/version.txt" << notHttps;
    QTest::newRow("https to ftp, same host") << "https://updates.korvanta.com/file.zip"
                                             << "ftp://updates.korvanta.com/file.zip" << notHttps;
    QTest::newRow("https to another host") << "https://updates.korvanta.com/version.txt"
                                           << "https://mirror.example.net/version.txt" << elsewhere;
    QTest::newRow("https to a sub-host") << "https://korvanta.com/version.txt"
                                         << "https://cdn.korvanta.com/version.txt" << elsewhere;
    QTest::newRow("https to a file") << "https://updates.korvanta.com/file.zip" << "file:///etc/hostname" << elsewhere;
    QTest::newRow("this machine, http") << "http://127.0.0.1:8080/version.txt" << "http://127.0.0.1:9090/moved.txt"
                                        << "";
    QTest::newRow("this machine, to https") << "http://127.0.0.1:8080/version.txt"
                                            << "https://127.0.0.1/moved.txt" << "";
    QTest::newRow("this machine, by name") << "http://127.0.0.1:8080/version.txt"
                                           << "http://localhost:8080/moved.txt" << elsewhere;
  }
  void redirectRulePerHop() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, refusal);
    // Only one hop is judged per call, so a chain of redirects passes only if every hop passes in
    // turn.
    QCOMPARE(cAutoUpdate::RedirectRefusal(QUrl(from), QUrl(to)), refusal);
  }

  // ---- the check --------------------------------------------------------------

  // How the server answers, and what the check then says: "offer", "current",
  // "nothing", or the one message as its text and explanation.
  void check_data() {
    // The "manualcheck" row shows that the mode is matched without regard to case. An automatic
    // check says nothing when the version is current, but still reports every failure with a
    // message.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("expected");
    QTest::newRow("manual, same") << "ManualCheck" << "same" << "current";
    QTest::newRow("auto, same") << "AutoCheck" << "same" << "nothing";
    QTest::newRow("manual, older") << "manualcheck" << "older" << "current";
    QTest::newRow("manual, newer") << "ManualCheck" << "newer" << "offer";
    QTest::newRow("auto, newer") << "AutoCheck" << "newer" << "offer";
    QTest::newRow("redirect on the same host") << "ManualCheck" << "redirect here" << "offer";
    QTest::newRow("no connection") << "AutoCheck" << "closed"
                                   << kNoConnection + "|Reason: connection refused." + kOffline;
    // The 0.2 seconds comes from RequestTimeoutMs, lowered to 200 for the "never" row.
    QTest::newRow("no answer") << "AutoCheck" << "never"
                               << kNoConnection + "|Reason: no answer within 0.2 seconds." + kOffline;
    QTest::newRow("server error") << "ManualCheck" << "500" << kNoCheck + "|Reason: HTTP status 500." + kLater;
    QTest::newRow("not found") << "AutoCheck" << "404" << kNoCheck + "|Reason: HTTP status 404." + kLater;
    QTest::newRow("oversized") << "AutoCheck" << "oversized"
                               << kNoCheck + "|Reason: document larger than 64 KB." + kLater;
    QTest::newRow("redirect to another host") << "ManualCheck" << "redirect away"
                                              << kNoCheck + "|Reason: redirect to another host refused." + kLater;
    QTest::newRow("redirect to another scheme") << "ManualCheck" << "redirect ftp"
                                            << kNoCheck + "|Reason: address refused (https only)." + kLater;
    QTest::newRow("address not https") << "ManualCheck" << "plain http"
                                       << kNoCheck + "|Reason: address refused (https only)." + kLater;
    QTest::newRow("no version") << "AutoCheck" << "no version" << kNoCheck + "|Reason: no version in the answer." + kLater;
    QTest::newRow("version part too long")
        << "AutoCheck" << "1.18446744073709551616.0"
        << kNoCheck + "|Reason: the version \"1.18446744073709551616.0\" cannot be read." + kLater;
    // A 60-character junk version is shown as its first 40 characters followed by an ellipsis
    // character, so an overlong answer cannot swell the message.
    QTest::newRow("junk version") << "ManualCheck" << QString(60, QLatin1Char('z'))
                                  << kNoCheck + "|Reason: the version \"" + QString(40, QLatin1Char('z')) +
                                         QChar(0x2026) + "\" cannot be read." + kLater;
  }
  void check() {
    QFETCH(QString, mode);
    QFETCH(QString, server);
    QFETCH(QString, expected);
    const QString path = QStringLiteral("/version.txt");
    // Rows that offer something use Later(). "older" prefixes "0.", which makes the first part 0.
    QString offered = Later();
    if (server == "same") offered = Running();
    else if (server == "older") offered = QStringLiteral("0.") + Running();
    // Each server name picks an answer. The last else serves the row's own server string as the
    // version, which covers the overlong-part and junk rows.
    if (server == "same" || server == "older" || server == "newer") server_->Set(path, {200, Document(offered)});
    else if (server == "redirect here") {
      server_->Set(path, RedirectTo(server_->Url("/moved.txt")));
      server_->Set("/moved.txt", {200, Document(offered)});
    } else if (server == "redirect away") {
      // Same machine but a different host name, so the hop must be refused as going to another
      // host, and /moved.txt must never be requested.
      server_->Set(path, RedirectTo(server_->Url("/moved.txt").replace("127.0.0.1", "localhost")));
      server_->Set("/moved.txt", {200, Document(offered)});
    } else if (server == "redirect ftp") {
      // No answer is set for /moved.txt because a refused ftp hop must not lead to any further
      // request.
      server_->Set(path, RedirectTo(server_->Url("/moved.txt").replace("http:", "ftp:")));
    } else if (server == "closed") gUpdateServiceURL = ClosedPortUrl();
    else if (server == "plain http") gUpdateServiceURL = QStringLiteral("http://www.korvanta.com/version.txt");
    else if (server == "never") {
      cAutoUpdate::RequestTimeoutMs = 200;
      server_->Set(path, {200, Document(offered), 0, true});
    } else if (server == "500" || server == "404") server_->Set(path, {server.toInt(), Document(offered)});
    else if (server == "oversized")
      server_->Set(path, {200, Document(offered) + QByteArray(cAutoUpdate::kMaxDocumentBytes + 10, 'x')});
    else if (server == "no version") server_->Set(path, {200, Document(QString())});
    else server_->Set(path, {200, Document(server)});
    // Rows that show an offer decline it with Cancel. Rows that show no offer leave this answer
    // unused.
    fixture_->Dialogs.AnswerButton(Button::Cancel);  // the offer, if any, is declined
    // A snapshot of the home folder taken before the check, so the end of the row can prove that
    // no check wrote a file.
    const QStringList files = FilesUnder(fixture_->Home.Path());

    auto checker = std::make_shared<cAutoUpdate>();
    // The row fails if CheckEnded does not come within 30 s.
    QVERIFY(RunCheck(checker.get(), mode));

    const auto shown = fixture_->Dialogs.Shown();
    if (expected == "nothing") {
      QVERIFY(shown.isEmpty());
    } else if (expected == "current") {
      QCOMPARE(shown.size(), 1);
      QCOMPARE(shown[0].Title, QStringLiteral("Korvanta LLC Stashwise"));
      QCOMPARE(shown[0].Text, QStringLiteral("Your software is up to date."));
      // The explanation ends with a newline after the version.
      QCOMPARE(shown[0].Explanation, "Your version of Stashwise is " + Running() + "\n");
    } else if (expected == "offer") {
      QCOMPARE(shown.size(), 1);
      QCOMPARE(shown[0].Text, QStringLiteral("A new version is available for download!"));
      QCOMPARE(shown[0].Explanation, "Stashwise Next\nVersion: " + offered + "\n\nFaster lists.");
      QCOMPARE(shown[0].Buttons, QStringList({"Download Now", "Cancel"}));
    } else {
      // One message, naming the cause.
      QCOMPARE(Said(shown), QStringList{expected});
      // Failure messages carry the same window title as the up-to-date message.
      QCOMPARE(shown[0].Title, QStringLiteral("Korvanta LLC Stashwise"));
    }
    // A refused redirect is not followed.
    if (server.startsWith("redirect")) QCOMPARE(server_->Requests().contains("/moved.txt"), server == "redirect here");
    // Each row ends with no download window, either because no offer was made or because it was
    // declined.
    QVERIFY(!OpenDownloadWindow());
    QCOMPARE(FilesUnder(fixture_->Home.Path()), files);
  }

  void serverTextIsShownAsWritten() {
    // Markup and script text in the server's name and description must reach the user as literal
    // characters, both in the offer box and in the download window's title.
    const QString name = QStringLiteral("<b>Stashwise</b> <i>Next</i>");
    const QString description = QStringLiteral("<script>alert('x')</script> & <a href=\"x\">more</a>");
    server_->Set(QStringLiteral("/version.txt"),
                 {200, Document(Later(), server_->Url("/file.zip"), "Stashwise-2.zip", name, description)});
    // The download sends its first part and then waits: the window stays up.
    server_->Set(QStringLiteral("/file.zip"), {200, Payload(64 * 1024), 0, false, 16 * 1024, 3600 * 1000});
    // The offer explanation is built as name, version line, blank line and description.
    const QString explanation = name + "\nVersion: " + Later() + "\n\n" + description;

    // The real offer dialog, declined.
    toolkit::SetResponder(nullptr);
    // texts collects every non-empty label of the real offer box. plain stays true only if each of
    // those labels uses Qt::PlainText.
    QStringList texts;
    bool plain = true;
    // The offer box runs its own modal loop, so the test cannot touch it directly. This 20 ms
    // timer fires inside that loop, finds the box, records it and presses its escape button, which
    // declines the offer.
    QTimer look;
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      look.stop();
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        texts << label->text();
        plain = plain && label->textFormat() == Qt::PlainText;
      }
      testsupport::SaveScreen(box, QStringLiteral("update-offer-markup"));
      box->escapeButton()->click();
    });
    look.start();
    QTimer guard;  // never hang: whatever modal window is up goes after a while
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // If the guard is still active after the check, the box was closed by the look timer and not
    // by the 20 s fallback.
    guard.start(20000);
    auto checker = std::make_shared<cAutoUpdate>();
    const bool ended = RunCheck(checker.get(), QStringLiteral("ManualCheck"));
    // The fixture's responder comes back before any QVERIFY can return early, and before Download,
    // which relies on the fixture's queued answers.
    toolkit::SetResponder(&fixture_->Dialogs);
    QVERIFY(ended);
    QVERIFY(guard.isActive());
    QVERIFY(plain);
    QCOMPARE(texts, QStringList({"A new version is available for download!", explanation}));
    QVERIFY(!OpenDownloadWindow());

    // The download window's title line.
    checker = Download(Saved());
    QVERIFY(checker);
    QPointer<wAutoUpdate> window = OpenDownloadWindow();
    QVERIFY(window);
    QCOMPARE(window->stTitle()->text(), name);
    QCOMPARE(window->stTitle()->textFormat(), Qt::PlainText);
    // The file sends one 16 KB part and then pauses for an hour. Progress above 0 shows the
    // transfer started, and the window must still be open to be looked at.
    QTRY_VERIFY_WITH_TIMEOUT(!window || window->pbDownload()->Value() > 0, 20000);
    QVERIFY2(window, "the download window closed itself");
    testsupport::SaveScreen(window, QStringLiteral("update-download-markup"));
    window->close();
    QTRY_VERIFY(!window);
    // Closing the window mid-transfer must remove the partial file.
    QVERIFY(!QFile::exists(Saved() + ".part"));
  }

  // ---- the download ------------------------------------------------------------

  void downloadCompletes_data() {
    QTest::addColumn<bool>("redirected");
    QTest::newRow("straight") << false;
    QTest::newRow("redirected on the same host") << true;
  }
  void downloadCompletes() {
    QFETCH(bool, redirected);
    const QByteArray payload = Payload(300 * 1024);
    server_->Set(QStringLiteral("/version.txt"),
                 {200, Document("99.0.0", server_->Url("/file.zip"), "../../sub/Stashwise-2.zip")});
    const QString served = redirected ? QStringLiteral("/moved.zip") : QStringLiteral("/file.zip");
    if (redirected) server_->Set(QStringLiteral("/file.zip"), RedirectTo(server_->Url(served)));
    // The fifth and sixth Answer fields are the chunk size and the pause between chunks. 300 KB
    // goes out in five chunks of at most 64 KB with 400 ms pauses, which leaves time to see
    // progress part-way.
    server_->Set(served, {200, payload, 0, false, 64 * 1024, 400});
    const QStringList files = FilesUnder(fixture_->Home.Path());
    auto checker = Download(Saved());
    QVERIFY(checker);
    QCOMPARE(checker->Update_Filename, QStringLiteral("Stashwise-2.zip"));
    QPointer<wAutoUpdate> window = OpenDownloadWindow();
    QVERIFY(window);
    QCOMPARE(window->stTitle()->Text(), QStringLiteral("Stashwise Next"));
    QVERIFY(window->stTitle()->font().bold());
    // Part-way through, the bar and the text show the progress.
    QTRY_VERIFY_WITH_TIMEOUT(!window || window->pbDownload()->Value() > 0, 10000);
    QVERIFY2(window, "the download ended before its first progress");
    {
      // 300 KB is 307200 bytes, about 0.293 MB, which shows as "0.29".
      QVERIFY(window->stProgress()->Text().endsWith(QLatin1String(" MB of 0.29 MB")));
      testsupport::SaveScreen(window, QStringLiteral("update-download"));
    }
    checker.reset();  // the window holds the download
    // The window closes by itself when the download completes, even though the test no longer
    // holds the checker.
    QTRY_VERIFY_WITH_TIMEOUT(!window, 15000);
    QFile saved(Saved());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), payload);
    QVERIFY(!QFile::exists(Saved() + ".part"));
    // The chosen file is the one thing written.
    QStringList expected = files;
    expected << Saved();
    expected.sort();
    QCOMPARE(FilesUnder(fixture_->Home.Path()), expected);
    const auto shown = fixture_->Dialogs.Shown();
    // After a completed download the last record opens the folder holding the file, here the home
    // folder.
    QCOMPARE(shown.last().What, Kind::OpenDocument);
    QCOMPARE(shown.last().Text, fixture_->Home.Path());
  }

  // How a download goes wrong, and the title line it leaves ("" when the
  // window closes).
  void failedDownloadsLeaveNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::newRow("server error") << "500" << "Download failed: HTTP status 500";
    QTest::newRow("not found") << "404" << "Download failed: HTTP status 404";
    QTest::newRow("not https") << "file" << "Download failed: address refused (https only)";
    QTest::newRow("no connection") << "closed" << "Download failed: connection refused";
    QTest::newRow("no answer") << "never" << "Download failed: no data for 0.2 seconds";
    QTest::newRow("stalls part-way") << "stall" << "Download failed: no data for 0.2 seconds";
    QTest::newRow("redirect to another host") << "redirect away"
                                              << "Download failed: redirect to another host refused";
    QTest::newRow("cancel") << "cancel" << "";
    QTest::newRow("window closed") << "close" << "";
    QTest::newRow("program ends") << "quit" << "";
  }
  void failedDownloadsLeaveNothing() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    QString url = server_->Url("/file.zip");
    if (how == "file") url = QStringLiteral("file:///etc/hostname");
    if (how == "closed") url = ClosedPortUrl();
    server_->Set(QStringLiteral("/version.txt"), {200, Document("99.0.0", url, "Stashwise-2.zip")});
    // By default 256 KB goes out as sixteen 16 KB chunks 200 ms apart. That keeps the transfer
    // running long enough for the cancel, close and quit rows to hit it mid-way.
    LoopbackHttp::Answer file{200, Payload(256 * 1024), 0, false, 16 * 1024, 200};
    if (how == "500" || how == "404") file = {how.toInt(), Payload(256 * 1024)};
    if (how == "never") file.Never = true;
    if (how == "stall") file.ChunkPauseMs = 3600 * 1000;
    // Only the rows where data stops use the lowered stall time-out, which the expected "0.2
    // seconds" titles depend on.
    if (how == "never" || how == "stall") cAutoUpdate::StallTimeoutMs = 200;
    if (how == "redirect away") {
      file = RedirectTo(server_->Url("/moved.zip").replace("127.0.0.1", "localhost"));
      server_->Set(QStringLiteral("/moved.zip"), {200, Payload(1024)});
    }
    server_->Set(QStringLiteral("/file.zip"), file);
    const QStringList files = FilesUnder(fixture_->Home.Path());
    auto checker = Download(Saved());
    QVERIFY(checker);
    // From here only the window keeps the checker alive.
    checker.reset();
    QPointer<wAutoUpdate> window = OpenDownloadWindow();
    QVERIFY(window);
    // The checker whose transfers the window holds: once it has none left,
    // nothing it started can still write, ask or say anything.
    QPointer<cAutoUpdate> updater = window->Updater.get();
    // QPointer is used because the checker may be deleted before the transfers are checked.
    QVERIFY(updater);
    if (!title.isEmpty()) {
      // A download that went through closes the window: that is this row
      // failing, not the program.
      QTRY_VERIFY_WITH_TIMEOUT(!window || window->stTitle()->Text() == title, 20000);
      QVERIFY2(window, "the download window closed itself");
      QCOMPARE(window->stTitle()->Text(), title);
      QVERIFY(window->isVisible());
      // Said once, in full, with nothing that reads as a finished download.
      QVERIFY(QFontMetrics(window->stTitle()->font()).horizontalAdvance(title) <= window->stTitle()->width());
      QCOMPARE(window->pbDownload()->Value(), 0);
      QCOMPARE(window->stProgress()->Text(), QString());
      // replace changes how in place, turning "redirect away" into "redirect-away". how is not
      // used after this in the branch.
      testsupport::SaveScreen(window, QStringLiteral("update-download-failed-") + how.replace(' ', '-'));
    } else {
      // Waiting for the partial file makes cancel, close and quit act on a download that has
      // already written data.
      QTRY_VERIFY(QFile::exists(Saved() + ".part"));
      // aboutToQuit is invoked directly so the download reacts as at program end, while the test
      // application keeps running.
      if (how == "cancel") QTest::mouseClick(window->btnCancel(), Qt::LeftButton);
      else if (how == "close") window->close();
      else QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
      // At quit the window is not required to close, only the partial file to go.
      if (how != "quit") QTRY_VERIFY(!window);
      QVERIFY(!QFile::exists(Saved() + ".part"));
    }
    // Files and messages are compared only after no reply is left, so a late write or message
    // could not slip in after the comparison.
    QTRY_VERIFY_WITH_TIMEOUT(TransfersOver(updater), 20000);
    QCOMPARE(FilesUnder(fixture_->Home.Path()), files);
    QVERIFY(!server_->Requests().contains("/moved.zip"));
    // The offer is the only message. Failures are reported in the window's title line, not in
    // message boxes.
    QCOMPARE(Said(fixture_->Dialogs.Shown()), QStringList{"A new version is available for download!|Stashwise Next\nVersion: 99.0.0\n\nFaster lists."});
    // A failed or cancelled download never opens the folder.
    for (const auto& r : fixture_->Dialogs.Shown()) QVERIFY(r.What != Kind::OpenDocument);
  }

  void cancelledSaveStartsNothing() {
    // The empty path from Download stands for a cancelled save dialog. The check still ends, no
    // window opens, and the file is never requested.
    server_->Set(QStringLiteral("/version.txt"), {200, Document("99.0.0", server_->Url("/file.zip"), "a.zip")});
    QVERIFY(Download(QString()));
    QVERIFY(!OpenDownloadWindow());
    QCOMPARE(server_->Requests(), QStringList{"/version.txt"});
  }

  // ---- the main window's checks -------------------------------------------------

  void startupShowsTheWindowFirst() {
    // The server never answers; the check gives up after its time-out.
    cAutoUpdate::RequestTimeoutMs = 200;
    // The fourth Answer field set to true means the server never answers, so the check ends
    // through its 200 ms time-out.
    server_->Set(QStringLiteral("/version.txt"), {200, Document(Later()), 0, true});
    gAutoUpdateCheck = true;
    bool shownAtRequest = false;
    // Runs when the request reaches the server and records whether the main window was visible by
    // then.
    server_->OnRequest = [&](const QString&) {
      const qelmar_Window* w = toolkit::Window::OpenInstance<qelmar_Window>();
      shownAtRequest = w && w->isVisible();
    };
    qelmar_Window* w = GetMainWindowInstance();
    // The window is up and takes input before the check has asked anything.
    QVERIFY(w->isVisible());
    QTest::keyClicks(w->tfItemName(), QStringLiteral("Lamp"));
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Lamp"));
    // Right after the window is returned, nothing has been requested and nothing said yet, so the
    // start-up check has not run before the window appears.
    QVERIFY(server_->Requests().isEmpty());
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The question goes out while the window is shown, and the answer that
    // never comes is said later, once.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture_->Dialogs.Shown().isEmpty(), 30000);
    // The time-out is reported once and the request is not repeated.
    QCOMPARE(server_->Requests(), QStringList{"/version.txt"});
    QVERIFY(shownAtRequest);
    QCOMPARE(Said(fixture_->Dialogs.Shown()),
             QStringList{kNoConnection + "|Reason: no answer within 0.2 seconds." + kOffline});
  }

  void startupAndMenuChecks() {
    server_->Set(QStringLiteral("/version.txt"), {200, Document(Running())});
    // At start-up the check runs only when asked for, with nothing to say
    // when the version is current.
    gAutoUpdateCheck = true;
    qelmar_Window* w = GetMainWindowInstance();
    // gAutoUpdateCheck set to true makes opening the main window start a check. That check is not
    // required to be over when this wait ends, hence the wait on CheckRunning next.
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests(), QStringList{"/version.txt"}, 20000);
    // Waiting for the automatic check to end keeps the menu check from joining it, which would
    // give only one request (see the next test).
    QTRY_VERIFY_WITH_TIMEOUT(!cAutoUpdate::CheckRunning(), 20000);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());

    // Help > Check for updates says the version is current.
    w->_HelpCheckforupdates_Action();
    // Unlike the automatic check, the menu check speaks even when the version is current.
    QTRY_COMPARE_WITH_TIMEOUT(Said(fixture_->Dialogs.Shown()),
                              QStringList{"Your software is up to date.|Your version of Stashwise is " + Running() + "\n"},
                              20000);
    // The menu check sent its own request after the automatic one.
    QCOMPARE(server_->Requests(), QStringList({"/version.txt", "/version.txt"}));
  }

  void manualCheckJoinsTheRunningOne() {
    // Asked for while the automatic check waits, a manual check does not ask
    // again: the running check says its result, once.
    server_->Set(QStringLiteral("/version.txt"), {200, Document(Running())});
    gAutoUpdateCheck = true;
    // w is captured by reference and stays null until the window exists. The hook only runs once
    // the automatic request reaches the server, which happens after the window is shown.
    qelmar_Window* w = nullptr;
    // Help > Check for updates, chosen when the automatic check's question
    // has reached the server and its answer is still to come.
    server_->OnRequest = [&](const QString&) {
      // A failed QVERIFY inside the lambda returns from the lambda only; the failure is still
      // recorded for the test.
      QVERIFY(cAutoUpdate::CheckRunning());
      w->_HelpCheckforupdates_Action();
    };
    w = GetMainWindowInstance();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture_->Dialogs.Shown().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!cAutoUpdate::CheckRunning(), 20000);
    // One request in all, and one message: the manual check used the running check's result
    // instead of asking again.
    QCOMPARE(server_->Requests(), QStringList{"/version.txt"});
    QCOMPARE(Said(fixture_->Dialogs.Shown()),
             QStringList{"Your software is up to date.|Your version of Stashwise is " + Running() + "\n"});
  }

  // ---- the About window -----------------------------------------------------------

  void aboutWindow() {
    qelmar_Window* w = GetMainWindowInstance();
    w->_HelpkAbout_Action();
    QPointer<winAbout> about = GetAboutWindowInstance();
    w->_HelpkAbout_Action();
    // A second About action raises the same window instead of making a new one.
    QCOMPARE(GetAboutWindowInstance(), about.data());
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Korvanta LLC's Stashwise"));
    QCOMPARE(about->lblSoftware()->Text(), QStringLiteral("Korvanta LLC's Stashwise"));
    QCOMPARE(about->lblVersion()->Text(), "version:  " + Running());
    QVERIFY(about->lblMessage()->Text().endsWith(QLatin1String("\n\nThank you and Enjoy")));
    QCOMPARE(about->size(), QSize(500, 355));

    const QImage shot = testsupport::SaveScreen(about, QStringLiteral("update-about"));
    const QImage band = about->Canvas1()->grab().toImage();
    // Pixel rows 0 and 354 of the 355-high band pin its top and bottom colours, and a pixel of the
    // third canvas pins its colour.
    QCOMPARE(QColor(band.pixel(10, 0)), QColor(101, 162, 225));
    QCOMPARE(QColor(band.pixel(10, 354)), QColor(55, 92, 134));
    QCOMPARE(QColor(about->Canvas3()->grab().toImage().pixel(0, 100)), QColor(105, 105, 105));
    QVERIFY(!shot.isNull());

    // The schema this build works with, whatever the file says.
    QTest::mouseDClick(about->Canvas1(), Qt::LeftButton, {}, QPoint(20, 20));
    // The double-click shows one message whose schema number is the one this build works with.
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{"Schema: 4"});

    QTest::keyClick(about, Qt::Key_Escape);
    // Escape closes the window and it is deleted, so the QPointer becomes null.
    QTRY_VERIFY(!about);
    // Asking for the About window afterwards still yields one.
    QVERIFY(GetAboutWindowInstance() != nullptr);
  }
};

// With the widgets module in use, QTEST_MAIN creates a QApplication, which the windows, dialogs
// and modal boxes in these tests need.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
