#include "app/qelmar_Application.h"

#include <QApplication>
#include <QThreadPool>
#include <QTimer>

#include "app/AppGlobals.h"
#include "db/mod_DB.h"
#include "mainwindow/MainWindowInstance.h"
#include "mainwindow/qelmar_Menubar.h"
#include "common/ProjectPictures.h"
#include "media/PictureFileTypes.h"
#include "media/StoredFiles.h"
#include "toolkit/Controls.h"
#include "toolkit/ShortFills.h"
#include "toolkit/TerminationSignals.h"

namespace {
qelmar_Application* gApp = nullptr;

// A logout, a shutdown or Ctrl+C ends the program as File > Quit does, so
// every window's clean-up runs (a download's partial file goes). Quit asks
// no question; should a window still refuse to close, nobody could answer it
// at a logout, so the run ends all the same, leaving any open dialog as
// cancelled.
void QuitOnSignal() {
  QuitApplication();
  QCoreApplication::exit(0);
}
}

qelmar_Application* CurrentApp() { return gApp; }

qelmar_Application::qelmar_Application() {
  gApp = this;
  // Qt's painting hands every fill over more than about a hundred scan lines
  // (a list's view, a scroll bar, the window's background) to the threads of
  // its global pool in pieces, and waits for them. Waking several threads for
  // fills this size costs more than the fill itself, most of all on a busy
  // machine; one helper thread keeps that hand-over to a single wake-up.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The fills that would still be handed over are drawn in short bands.
  QApplication::setStyle(new toolkit::ShortFillStyle);
  // Controls whose settings name a picture take it from the project's pictures.
  toolkit::SetPictureLoader([](const QString& name) { return ProjectPictures::Picture(name); });
  // Every window shows the program's icon, the house (installed as the
  // desktop entry's icon too).
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProjectPictures::picHomePage())));
}

qelmar_Application::~qelmar_Application() {
  if (gApp == this) gApp = nullptr;
}

qelmar_Menubar* qelmar_Application::MenuBar() const { return GetMenubarInstance(); }

int qelmar_Application::MajorVersion() const { return ProgramMajorVersion(); }
int qelmar_Application::MinorVersion() const { return ProgramMinorVersion(); }
int qelmar_Application::BugVersion() const { return ProgramBugVersion(); }

bool qelmar_Application::Event_Open() {
  QApplication::setQuitOnLastWindowClosed(true);

  const QString maker = QStringLiteral("Korvanta");
  const QString product = QStringLiteral("Stashwise");
  gAppIdentifier = QStringLiteral("com.") + maker.toLower() + QLatin1Char('.') + product.toLower();

  qelmar_Mutex = std::make_unique<toolkit::InstanceLock>(gAppIdentifier);
  switch (qelmar_Mutex->Enter()) {
  case toolkit::InstanceLock::Outcome::Taken: break;
  case toolkit::InstanceLock::Outcome::HeldElsewhere: return false; // another copy runs: quit without a word
  case toolkit::InstanceLock::Outcome::FolderUnusable:
    mod_DB::ShowFolderProblem(qelmar_Mutex->Folder(), qelmar_Mutex->FailureReason());
    return false;
  }

  if (!mod_DB::OpenDatabase()) return false;
  if (!mod_DB::CheckSchemaVersion()) return false;
  mod_DB::CreateDataFolders();
  mod_DB::UpgradeSchema();
  // A category rename cut short moves the rest of its files now, before any
  // window shows a row that names them.
  storedfiles::FinishPendingMoves();
  LoadUserPrefs();
  gPathSeparator = QStringLiteral("/");
  return true;
}

void qelmar_Application::Event_Close() {
  if (qelmar_Mutex) qelmar_Mutex->Release();
}

void InitExportFileTypes() {
  gCommaSeparatedFileType = toolkit::FileType{QStringLiteral("comma separated"), QStringLiteral("csv"), {}, {}};
  gTabSeparatedFileType = toolkit::FileType{QStringLiteral("tab separated"), QStringLiteral("tsv"), {}, {}};
}

void InitFileTypeSets() {
  InitPictureFileTypes();
  InitExportFileTypes();
}

void CreateApplicationObject() {
  new qelmar_Application();
  GetMenubarInstance(); // the application's menubar exists before it opens
}

void OpenDefaultWindow() { GetMainWindowInstance(); }

int RunProgram() {
  InitFileTypeSets();
  CreateApplicationObject();
  std::unique_ptr<qelmar_Application> app(CurrentApp());
  toolkit::QuitOnTerminationSignals(&QuitOnSignal);
  if (!app->Event_Open()) return 0;
  OpenDefaultWindow();
  // A signal that came while the program opened (a quit then had no run to
  // end) ends the run as soon as it starts.
  if (toolkit::TerminationSignalReceived()) QTimer::singleShot(0, QCoreApplication::instance(), &QuitOnSignal);
  const int status = QApplication::exec();
  app->Event_Close();
  return status;
}
