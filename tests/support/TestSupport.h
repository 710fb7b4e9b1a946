// Shared test fixture: a fresh application-data folder and a dialog responder
// per test case, and helpers to start the application core and drive windows.
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "toolkit/Dialogs.h"

struct sqlite3;

namespace testsupport {

// Records every dialog shown and answers each from a script. With nothing
// scripted a dialog gets its default answer (the action button, a dismissed
// menu, a cancelled file dialog).
class ScriptedResponder : public toolkit::Responder {
public:
  ScriptedResponder() { toolkit::SetResponder(this); }
  ~ScriptedResponder() override { toolkit::SetResponder(nullptr); }

  toolkit::DialogAnswer Respond(const toolkit::DialogRecord& shown) override;
  void DriveModal(QWidget* window) override;

  void Answer(const toolkit::DialogAnswer& answer) { answers_.push_back(answer); }
  void AnswerButton(toolkit::MessageDialog::Button b);
  void AnswerPath(const QString& path);
  void AnswerPaths(const QStringList& paths);
  void AnswerMenu(int index);
  // What a test does with the next modal window while it is "open".
  void OnModal(std::function<void(QWidget*)> drive) { modalDrivers_.push_back(std::move(drive)); }

  // While on, every dialog answered takes the activation from the window the
  // user is in for as long as it is "open", as a real dialog's window does,
  // and hands it back to nobody when it closes: as on a display without a
  // window manager.
  void TakeActivation(bool on) { takeActivation_ = on; }

  const QList<toolkit::DialogRecord>& Shown() const { return shown_; }
  // The texts of the message boxes shown so far.
  QStringList MessageTexts() const;
  void Clear() { shown_.clear(); }

private:
  QList<toolkit::DialogRecord> shown_;
  std::deque<toolkit::DialogAnswer> answers_;
  std::deque<std::function<void(QWidget*)>> modalDrivers_;
  bool takeActivation_ = false;
};

// A temporary home: XDG_DATA_HOME and HOME point into it while it lives.
class TempHome {
public:
  TempHome();
  ~TempHome();
  QString Path() const { return dir_.path(); }
  QString DataHome() const { return dir_.path() + QStringLiteral("/data"); }
  // The application folder the program uses: DataHome()/com.korvanta.stashwise.
  QString AppFolder() const { return DataHome() + QStringLiteral("/com.korvanta.stashwise"); }

private:
  QTemporaryDir dir_;
  QByteArray oldHome_, oldData_;
};

// A test case's world: its home and its responder. Starting the core runs the
// application's open handler against that home.
class AppFixture {
public:
  AppFixture();
  ~AppFixture();

  TempHome Home;
  ScriptedResponder Dialogs;

  // Creates the application object and runs its open handler; false when it
  // asked to quit.
  bool StartCore();
  // Ends the run: closes windows, the lock and the database.
  void StopCore();
};

// While it lives, file permissions bind this thread as they bind a user: a
// test running as root (which may write anything) can then meet read-only
// files and folders. Does nothing for other users, whom they bind anyway.
class PermissionsBind {
public:
  PermissionsBind();
  ~PermissionsBind();
  PermissionsBind(const PermissionsBind&) = delete;
  PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
  quint32 saved_[6] = {};
  bool dropped_ = false;
};

// Another program reading the inventory: a second connection that holds a
// read transaction while it lives, so that a commit cannot get the file to
// itself and fails ("database is locked"), while the statements before it
// succeed.
class ReaderHoldingTheFile {
public:
  explicit ReaderHoldingTheFile(const QString& path);
  ~ReaderHoldingTheFile();
  ReaderHoldingTheFile(const ReaderHoldingTheFile&) = delete;
  ReaderHoldingTheFile& operator=(const ReaderHoldingTheFile&) = delete;
  bool Holding() const { return holding_; }

private:
  ::sqlite3* db_ = nullptr;
  bool holding_ = false;
};

// Saves a picture of `widget` as <name>.png in the folder named by
// STASHWISE_SHOTS (scripts/screens sets it); does nothing when it is unset.
// Returns the picture so a test may also check its pixels.
QImage SaveScreen(QWidget* widget, const QString& name);

// What the open list editor was opened on, as "list|entry|mode" (its
// ParentNode_String, ChildNode_String and PanelPage_String), or "" when none
// is open. The editor is closed, so that the next opening is seen afresh.
QString TakeListEditor();

// The first column of every row a select on the main database returns, as text.
QStringList Column(const QString& sql, const QVariantList& values = {});

// Finds a control of `window` by object name (and set index when >= 0).
template <typename T = QWidget>
T* Find(QWidget* window, const QString& name, int index = -1) {
  const auto all = window->findChildren<T*>(name);
  for (T* w : all) {
    if (index < 0) return w;
    const QVariant v = w->property("index");
    if (v.isValid() && v.toInt() == index) return w;
  }
  return nullptr;
}

} // namespace testsupport
