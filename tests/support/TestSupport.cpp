/*
 * Implements the fixtures that set up and tear down the program around each test. The responder
 * records every dialog and modal window and answers from queues filled in advance. StartCore and
 * StopCore bracket a test case; StopCore clears the windows, the application object and the
 * globals so that the next start begins fresh. Scoped guards redirect HOME, hold a database file
 * locked, or drop root's file-permission overrides for as long as they live.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

#include "app/AppGlobals.h"
#include "app/qelmar_Application.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "lists/winEntity.h"
#include "toolkit/EventLoop.h"

#include <sqlite3.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

ReaderHoldingTheFile::ReaderHoldingTheFile(const QString& path) {
  // Opening read-write without the create flag means a missing file is not created.
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  // In SQLite, the read inside a deferred BEGIN takes a shared lock that lasts until COMMIT;
  // holding_ is true only when that ran and a transaction is still open.
  holding_ = sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM UserPrefs;", nullptr, nullptr, nullptr) == SQLITE_OK &&
             !sqlite3_get_autocommit(db_);
}

ReaderHoldingTheFile::~ReaderHoldingTheFile() {
  // COMMIT ends the transaction and releases the lock before the connection closes.
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

toolkit::DialogAnswer ScriptedResponder::Respond(const toolkit::DialogRecord& shown) {
  // The dialog is recorded before any answer is taken, so MessageTexts also sees dialogs that had
  // no queued answer.
  shown_ << shown;
  if (takeActivation_) {
    // A stand-in for the dialog's window: shown, active, then gone. The
    // platform's activation events are delivered a bounded number of turns.
    QWidget standIn(nullptr, Qt::Dialog);
    standIn.resize(200, 100);
    standIn.show();
    standIn.activateWindow();
    // At most 100 event-loop turns are allowed, so a platform that never activates the window
    // cannot hang the test.
    for (int turn = 0; turn < 100 && QApplication::activeWindow() != &standIn; ++turn) QCoreApplication::processEvents();
    standIn.hide();
    QCoreApplication::processEvents();
  }
  // An empty queue answers as if the dialog had been dismissed.
  if (answers_.empty()) {
    toolkit::DialogAnswer a;
    a.Accepted = false;
    return a;
  }
  toolkit::DialogAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

void ScriptedResponder::DriveModal(QWidget* window) {
  toolkit::DialogRecord r;
  r.What = toolkit::DialogRecord::Kind::ModalWindow;
  r.Title = window ? window->windowTitle() : QString();
  shown_ << r;
  if (modalDrivers_.empty()) return;
  // The driver is taken off the queue before it runs, so a driver that opens another modal window
  // gets the next driver.
  auto drive = std::move(modalDrivers_.front());
  modalDrivers_.pop_front();
  drive(window);
}

void ScriptedResponder::AnswerButton(toolkit::MessageDialog::Button b) {
  // Each Answer helper fills one field and leaves the rest of the answer at its defaults.
  toolkit::DialogAnswer a;
  a.Button = b;
  Answer(a);
}

void ScriptedResponder::AnswerPath(const QString& path) {
  toolkit::DialogAnswer a;
  a.Path = path;
  Answer(a);
}

void ScriptedResponder::AnswerPaths(const QStringList& paths) {
  toolkit::DialogAnswer a;
  a.Paths = paths;
  Answer(a);
}

void ScriptedResponder::AnswerMenu(int index) {
  toolkit::DialogAnswer a;
  a.MenuIndex = index;
  Answer(a);
}

QImage SaveScreen(QWidget* widget, const QString& name) {
  // A null widget gives an empty image; the picture is saved as name.png only when the environment
  // variable names a folder.
  if (!widget) return {};
  const QImage image = widget->grab().toImage();
  const QString shots = qEnvironmentVariable("STASHWISE_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    image.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
  return image;
}

QString TakeListEditor() {
  // A QPointer turns null if the window is deleted while closing, which makes the delete below a
  // no-op on nullptr.
  QPointer<winEntity> editor = OpenListEditorWindow();
  if (!editor) return QString();
  const QString seen = editor->ParentNode_String + QLatin1Char('|') + editor->ChildNode_String + QLatin1Char('|') +
                       editor->PanelPage_String;
  editor->close();
  delete editor.data();
  return seen;
}

QStringList ScriptedResponder::MessageTexts() const {
  QStringList out;
  for (const auto& r : shown_)
    if (r.What == toolkit::DialogRecord::Kind::MessageBox || r.What == toolkit::DialogRecord::Kind::MessageDialog)
      out << r.Text;
  return out;
}

QStringList Column(const QString& sql, const QVariantList& values) {
  QStringList out;
  auto rs = mod_DB::qelmar->SQLSelect(sql, values);
  // Only the first column of each row is read (IdxField is 1-based), as text.
  for (; !rs.AtEOF(); rs.MoveNext()) out << rs.IdxField(1).StringValue();
  return out;
}

TempHome::TempHome() {
  // An unset variable reads back as a null QByteArray, which the destructor uses to unset the
  // variable again instead of setting it empty.
  oldHome_ = qgetenv("HOME");
  oldData_ = qgetenv("XDG_DATA_HOME");
  QDir().mkpath(DataHome());
  qputenv("HOME", dir_.path().toUtf8());
  qputenv("XDG_DATA_HOME", DataHome().toUtf8());
}

TempHome::~TempHome() {
  qputenv("HOME", oldHome_);
  if (oldData_.isNull()) qunsetenv("XDG_DATA_HOME");
  else qputenv("XDG_DATA_HOME", oldData_);
}

AppFixture::AppFixture() = default;

AppFixture::~AppFixture() { StopCore(); }

bool AppFixture::StartCore() {
  InitFileTypeSets();
  // The application object is created only when none exists; the result is the one Event_Open
  // returns.
  if (!CurrentApp()) CreateApplicationObject();
  return CurrentApp()->Event_Open();
}

void AppFixture::StopCore() {
  // Windows are held through QPointers because closing one window can delete others; a window
  // already gone is skipped by the null check, and deleting nullptr does nothing.
  QList<QPointer<QWidget>> windows;
  // Pop-up menus of the shared menubar are top-level widgets too; they go
  // with their bar.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parent()) windows << w;
  for (const QPointer<QWidget>& w : windows) {
    if (w) w->close();
    delete w.data();
  }
  if (qelmar_Application* app = CurrentApp()) {
    app->Event_Close();
    delete app;
  }
  mod_DB::qelmar.reset();
  mod_DB::gVariablesDB.reset();
  mod_DB::gDatabaseCreatedThisRun = false;
  ResetPreferenceGlobals();
  // Every test case starts with the real clock.
  toolkit::SetToday(QDate());
  gAppIdentifier.clear();
  gPathSeparator.clear();
}

PermissionsBind::PermissionsBind() {
  // Only root holds these override rights, so for any other user the constructor returns at once.
  if (geteuid() != 0) return;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[2];
  if (syscall(SYS_capget, &header, caps) != 0) return;
  static_assert(sizeof(caps) == sizeof(saved_));
  // The full sets are saved so the destructor can put them back.
  memcpy(saved_, caps, sizeof(caps));
  // The rights to pass over permission bits, taken from the effective set
  // only, so they can be had back.
  caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
  // All three capabilities are numbered below 32, so they live in caps[0]; dropped_ records
  // whether capset succeeded.
  dropped_ = syscall(SYS_capset, &header, caps) == 0;
}

PermissionsBind::~PermissionsBind() {
  if (!dropped_) return;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Restores the saved sets; the permitted set was never reduced, so the effective bits can be
  // raised again.
  syscall(SYS_capset, &header, saved_);
}

} // namespace testsupport
