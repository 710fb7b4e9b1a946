// The application object: brings the data up when the program opens and
// releases the single-instance lock when it closes.
#pragma once

#include <QObject>
#include <memory>

#include "toolkit/InstanceLock.h"

class qelmar_Menubar;

class qelmar_Application : public QObject {
  Q_OBJECT
public:
  qelmar_Application();
  ~qelmar_Application() override;

  // The open handler. Returns false when the program must quit at once:
  // another copy holds the lock (nothing is said), or the data folder or the
  // inventory cannot be used (said once, nothing changed).
  bool Event_Open();
  void Event_Close();

  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;

  // The shared menubar; it outlives every window that shows it.
  qelmar_Menubar* MenuBar() const;

  std::unique_ptr<toolkit::InstanceLock> qelmar_Mutex;
};

// The application object, or nullptr before it is created.
qelmar_Application* CurrentApp();

// Creates the application object with its menubar.
void CreateApplicationObject();
// Opens the main window as the program's default window.
void OpenDefaultWindow();
// The whole run from the file types to the end of the event loop; main()'s body.
int RunProgram();
