// The signals by which a session or a terminal ends the program (SIGTERM,
// SIGINT, SIGHUP) end it as File > Quit does: every window's clean-up runs,
// the run ends with status 0, and the next start finds everything in order.
//
// Each case runs a separate process. The program itself is started where it
// only has to open; a download needs a server and answers to its two
// questions, so this test program starts itself as a second process, which
// serves the file slowly on this machine, answers the questions and then runs
// the program's whole run (RunProgram) as the program does. So it does to
// watch which windows a signal closes.
#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <sys/types.h>

#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "app/qelmar_Application.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "update/cAutoUpdate.h"

using testsupport::AppFixture;

namespace {

const char* const kDownloadChild = "--download-then-wait";
const char* const kWindowsChild = "--windows-then-wait";

// The second process's answers: "Download Now", and the file to save into;
// every other dialog its default answer.
class DownloadAnswers : public toolkit::Responder {
public:
  explicit DownloadAnswers(QString file) : file_(std::move(file)) { toolkit::SetResponder(this); }
  ~DownloadAnswers() override { toolkit::SetResponder(nullptr); }
  toolkit::DialogAnswer Respond(const toolkit::DialogRecord& shown) override {
    toolkit::DialogAnswer answer;
    if (shown.What == toolkit::DialogRecord::Kind::SaveFile) answer.Path = file_;
    return answer;
  }
  void DriveModal(QWidget*) override {}

private:
  QString file_;
};

// The second process: an update offered by a server on this machine that
// sends its file in small pieces with pauses (minutes in all), taken into
// `file`; the program runs until it is ended.
int DownloadThenWait(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Stashwise"));
  QApplication::setOrganizationName(QStringLiteral("Korvanta LLC"));
  const QString file = QString::fromLocal8Bit(argv[2]);
  testsupport::LoopbackHttp server;
  server.Set(QStringLiteral("/version.txt"),
             {200, QStringLiteral("<name>Stashwise Next</name><version>999.0.0</version><description>Faster."
                                  "</description><mac_url>%1</mac_url><mac_application_filename>Stashwise-999.zip"
                                  "</mac_application_filename>")
                       .arg(server.Url(QStringLiteral("/Stashwise-999.zip")))
                       .toUtf8()});
  testsupport::LoopbackHttp::Answer slow;
  slow.Body = QByteArray(8 * 1024 * 1024, 'z');
  slow.ChunkBytes = 4096;
  slow.ChunkPauseMs = 50;
  server.Set(QStringLiteral("/Stashwise-999.zip"), slow);
  gUpdateServiceURL = server.Url(QStringLiteral("/version.txt"));
  DownloadAnswers answers(file);
  QTimer::singleShot(0, &qt, [] {
    std::make_shared<cAutoUpdate>()->CheckVersion(QStringLiteral("ManualCheck"), GetMainWindowInstance());
  });
  return RunProgram();
}

// Notes each of the program's windows that a close event was sent to; a
// window that is gone or hidden after it was closed by its own handler's
// leave, as File > Quit closes every window.
class CloseWatch : public QObject {
public:
  QStringList Closed() const {
    QStringList out;
    for (const auto& [name, window] : sent_)
      if (!window || !window->isVisible()) out << name;
    out.removeDuplicates();
    out.sort();
    return out;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close)
      if (auto* window = qobject_cast<toolkit::Window*>(watched))
        sent_.append({QString::fromLatin1(window->metaObject()->className()), window});
    return false;
  }

private:
  QList<QPair<QString, QPointer<QWidget>>> sent_;
};

// The second process of the window cases: the program's whole run with the
// list editor and the Options window open beside the main window; it says
// "ready" once they show, and when its run has ended, one line naming the
// windows that were closed as File > Quit closes them.
int WindowsThenWait(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Stashwise"));
  QApplication::setOrganizationName(QStringLiteral("Korvanta LLC"));
  testsupport::ScriptedResponder answers;
  CloseWatch watch;
  qt.installEventFilter(&watch);
  QTimer::singleShot(0, &qt, [] {
    GetListEditorInstance();
    GetPreferencesWindowInstance();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
  });
  const int status = RunProgram();
  std::fputs(qPrintable(QStringLiteral("closed: ") + watch.Closed().join(QLatin1Char(' ')) + QLatin1Char('\n')),
             stdout);
  std::fflush(stdout);
  return status;
}

// The three signals, and one ignored when the program was started (as
// nohup starts it).
void AddSignalRows() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
  QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
  QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

// A process started as from a terminal: whatever this test was started
// with, the three signals have their default actions in it, except
// `ignored` (0: none).
void StartAsFromTerminal(QProcess& process, const QString& program, const QStringList& arguments, int ignored = 0) {
  process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());  // the fixture's home
  process.setChildProcessModifier([ignored] {
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, s == ignored ? SIG_IGN : SIG_DFL);
  });
  process.start(program, arguments);
}

// How a process ended, for a failure's message.
QByteArray Ending(QProcess& process) {
  return "status " + QByteArray::number(process.exitStatus()) + ", code " + QByteArray::number(process.exitCode()) +
         ", stderr: " + process.readAllStandardError().right(2000);
}

// A process's signal set from the system's account of it ("SigIgn:" the
// ignored signals, "SigCgt:" those it catches): bit n - 1 for signal n.
quint64 SignalMask(qint64 pid, const char* line) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : status.readAll().split('\n'))
    if (l.startsWith(line)) return l.mid(int(qstrlen(line))).trimmed().toULongLong(nullptr, 16);
  return 0;
}

}  // namespace

class TestSignals : public QObject {
  Q_OBJECT

  // What a start after the ended run finds: no transaction left to roll back,
  // the lock free, and nothing to say.
  static void NextStartIsPlain(AppFixture& app) {
    QVERIFY(!QFileInfo::exists(app.Home.AppFolder() + QStringLiteral("/vodu.kvd-journal")));
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
  }

private Q_SLOTS:
  // A signal during a download: the partial file goes, as when the download
  // window closes, and the run ends with status 0.
  void signalDuringADownload_data() { AddSignalRows(); }
  void signalDuringADownload() {
    QFETCH(int, signal);
    AppFixture app;
    const QString desktop = app.Home.Path() + QStringLiteral("/Desktop");
    QVERIFY(QDir().mkpath(desktop));
    const QString file = desktop + QStringLiteral("/Stashwise-999.zip");
    const QString part = file + QStringLiteral(".part");

    QProcess program;
    StartAsFromTerminal(program, QCoreApplication::applicationFilePath(), {QString::fromLatin1(kDownloadChild), file});
    QVERIFY(program.waitForStarted(-1));
    // The download is under way once its partial file holds data.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() > 0 || program.state() != QProcess::Running, 120000);
    QVERIFY2(program.state() == QProcess::Running, Ending(program));

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, Ending(program));
    QVERIFY(!QFileInfo::exists(part));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(QDir(desktop).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    NextStartIsPlain(app);
  }

  // The program itself ends on each signal with status 0; a signal it was
  // started to ignore leaves it running.
  void theProgramEndsCleanly_data() {
    AddSignalRows();
  }
  void theProgramEndsCleanly() {
    QFETCH(int, signal);
    AppFixture app;
    // The folder the program makes as it opens tells that it handles signals.
    const QString contactsFolder = app.Home.AppFolder() + QStringLiteral("/Pictures/Contacts");
    QProcess program;
    StartAsFromTerminal(program, QStringLiteral(STASHWISE_EXE), {});
    QVERIFY(program.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(contactsFolder).isDir() || program.state() != QProcess::Running, 120000);
    QVERIFY2(program.state() == QProcess::Running, Ending(program));

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, Ending(program));
    NextStartIsPlain(app);
  }

  // Each signal closes every open window as File > Quit does, each through
  // its own close handler, before the run ends with status 0.
  void everyWindowIsClosedAsQuitClosesIt_data() { AddSignalRows(); }
  void everyWindowIsClosedAsQuitClosesIt() {
    QFETCH(int, signal);
    AppFixture app;
    QProcess program;
    StartAsFromTerminal(program, QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWindowsChild)});
    QVERIFY(program.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() != QProcess::Running, 120000);
    QCOMPARE(program.readLine(), QByteArray("ready\n"));

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, Ending(program));
    QCOMPARE(program.readAllStandardOutput(), QByteArray("closed: qelmar_Window winEntity winPreferences\n"));
    NextStartIsPlain(app);
  }

  // Started with the hangup ignored (as nohup starts it), the program keeps
  // it ignored and catches the other two.
  void anIgnoredHangupStaysIgnored() {
    AppFixture app;
    const QString contactsFolder = app.Home.AppFolder() + QStringLiteral("/Pictures/Contacts");
    QProcess program;
    StartAsFromTerminal(program, QStringLiteral(STASHWISE_EXE), {}, SIGHUP);
    QVERIFY(program.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(contactsFolder).isDir() || program.state() != QProcess::Running, 120000);
    QVERIFY2(program.state() == QProcess::Running, Ending(program));
    const quint64 ignored = SignalMask(program.processId(), "SigIgn:");
    const quint64 caught = SignalMask(program.processId(), "SigCgt:");
    const auto bit = [](int s) { return quint64(1) << (s - 1); };
    QVERIFY(ignored & bit(SIGHUP));
    QVERIFY((caught & bit(SIGTERM)) && (caught & bit(SIGINT)));
    QVERIFY(!(caught & bit(SIGHUP)));
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, Ending(program));
  }
};

int main(int argc, char* argv[]) {
  if (argc >= 3 && qstrcmp(argv[1], kDownloadChild) == 0) return DownloadThenWait(argc, argv);
  if (argc >= 2 && qstrcmp(argv[1], kWindowsChild) == 0) return WindowsThenWait(argc, argv);
  QApplication app(argc, argv);
  TestSignals test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
