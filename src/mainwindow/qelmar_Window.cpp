#include "mainwindow/qelmar_Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "common/ccSaveClose.h"
#include "items/ItemEditorState.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "media/PicturesState.h"

namespace {

// The open main window; cleared as soon as it closes, so that the next request
// builds a new one even before the closed one is gone.
QPointer<qelmar_Window> gMainWindow;

} // namespace

qelmar_Window::qelmar_Window()
    : ItemEditor_(std::make_unique<ItemEditorState>()), Pictures_(std::make_unique<PicturesState>()) {
  setObjectName(QStringLiteral("qelmar_Window"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The window opens while it is built: what its start-up runs reaches it
  // through GetMainWindowInstance already.
  gMainWindow = this;
  ccSaveClose::Kind(); // the layout tables create the Save/Close bars by this kind
  Build();
  AddMenuHandlers();
}

qelmar_Window::~qelmar_Window() {
  if (gMainWindow == this) gMainWindow = nullptr;
  // The menubar outlives the window: hand it back before the window's
  // children go.
  if (qelmar_Menubar* bar = gMenubarInstance; bar && bar->parent() == this) bar->Detach();
}

// --- construction ----------------------------------------------------------

void qelmar_Window::Layout() {
  setMenuBar(GetMenubarInstance());
  ApplyWindowSettings(qelmar_WindowLayout::Window());
}

void qelmar_Window::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
  // The toolbar stands along the window's top edge, above the controls.
  DockToolbar(qelmar_Toolbar1());
}

void qelmar_Window::_CreateControls0() { CreateControlsFrom(qelmar_WindowLayout::Controls0()); }
void qelmar_Window::_CreateControls1() { CreateControlsFrom(qelmar_WindowLayout::Controls1()); }
void qelmar_Window::_CreateControls2() { CreateControlsFrom(qelmar_WindowLayout::Controls2()); }
void qelmar_Window::_CreateControls3() { CreateControlsFrom(qelmar_WindowLayout::Controls3()); }
void qelmar_Window::_CreateControls4() { CreateControlsFrom(qelmar_WindowLayout::Controls4()); }
void qelmar_Window::_CreateControls5() { CreateControlsFrom(qelmar_WindowLayout::Controls5()); }

// --- menu actions ------------------------------------------------------------

void qelmar_Window::AddMenuHandlers() {
  using Action = bool (qelmar_Window::*)();
  static const QList<QPair<const char*, Action>> bindings{
      {"kListEditorkAppraiser", &qelmar_Window::_kListEditorkAppraiser_Action},
      {"kListEditorkMaintenanceType", &qelmar_Window::_kListEditorkMaintenanceType_Action},
      {"kListEditorkManufacturer", &qelmar_Window::_kListEditorkManufacturer_Action},
      {"kListEditorkMerchant", &qelmar_Window::_kListEditorkMerchant_Action},
      {"kListEditorkServiceLocation", &qelmar_Window::_kListEditorkServiceLocation_Action},
      {"kListEditorkWarrantyCompany", &qelmar_Window::_kListEditorkWarrantyCompany_Action},
      {"kListEditorkWarrantyType", &qelmar_Window::_kListEditorkWarrantyType_Action},
      {"kListEditorkInsurer", &qelmar_Window::_kListEditorkInsurer_Action},
      {"ToolsOptions", &qelmar_Window::_ToolsOptions_Action},
      {"NewItem", &qelmar_Window::_NewItem_Action},
      {"NewContact", &qelmar_Window::_NewContact_Action},
      {"HelpCheckforupdates", &qelmar_Window::_HelpCheckforupdates_Action},
      {"kListEditorkLocation", &qelmar_Window::_kListEditorkLocation_Action},
      {"kListEditorkCategory", &qelmar_Window::_kListEditorkCategory_Action},
      {"klistEditorkCondition", &qelmar_Window::_klistEditorkCondition_Action},
      {"kListEditorkStatus", &qelmar_Window::_kListEditorkStatus_Action},
      {"kListEditorkOwner", &qelmar_Window::_kListEditorkOwner_Action},
      {"kReportskLocation", &qelmar_Window::_kReportskLocation_Action},
      {"kReportskCategory", &qelmar_Window::_kReportskCategory_Action},
      {"kReportskCondition", &qelmar_Window::_kReportskCondition_Action},
      {"kReportskAppraiser", &qelmar_Window::_kReportskAppraiser_Action},
      {"kReportskInsurer", &qelmar_Window::_kReportskInsurer_Action},
      {"kReportskManufacturer", &qelmar_Window::_kReportskManufacturer_Action},
      {"kReportskMerchant", &qelmar_Window::_kReportskMerchant_Action},
      {"kReportskOwner", &qelmar_Window::_kReportskOwner_Action},
      {"kReportsKServiceLocation", &qelmar_Window::_kReportsKServiceLocation_Action},
      {"kReportskStatus", &qelmar_Window::_kReportskStatus_Action},
      {"HelpkAbout", &qelmar_Window::_HelpkAbout_Action},
      {"kListEditorkDocumentType", &qelmar_Window::_kListEditorkDocumentType_Action},
      {"FileExportData", &qelmar_Window::_FileExportData_Action},
  };
  qelmar_Menubar* bar = GetMenubarInstance();
  for (const auto& [name, action] : bindings)
    bar->Bind(QString::fromLatin1(name), this, [this, action = action] { (this->*action)(); });
}

// The commands themselves are in MenuCommands.cpp.

// --- window events -------------------------------------------------------------

// Event_Open is in Startup.cpp.

// Event_Resized is in Splitter.cpp.

// The parked line beside the toolbar, the one control of no pane: nothing to
// do when it opens.
void qelmar_Window::Line1_Open(toolkit::Line*) {}

void qelmar_Window::closeEvent(QCloseEvent* event) {
  toolkit::Window::closeEvent(event);
  if (event->isAccepted() && gMainWindow == this) gMainWindow = nullptr;
}

void qelmar_Window::keyPressEvent(QKeyEvent* event) {
  // The Close buttons of the General tab and the contact form are cancel
  // buttons, but Escape must not close the program and lose what was typed:
  // only clicking Close does that.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  toolkit::Window::keyPressEvent(event);
}

// --- the one main window -----------------------------------------------------

qelmar_Window* GetMainWindowInstance() {
  if (!gMainWindow) {
    gMainWindow = new qelmar_Window();
    gMainWindow->show();
  }
  return gMainWindow;
}
