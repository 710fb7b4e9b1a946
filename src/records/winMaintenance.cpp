// The record window's class: construction from its layout tables, the one
// instance, the control accessors, opening and closing.
#include "records/winMaintenance.h"

#include <QCloseEvent>

#include "records/winMaintenanceLayout.h"

// Constructs and builds the window at once; the steps before Build are in place before any control
// of the layout tables is created.
winMaintenance::winMaintenance() {
  setObjectName(QStringLiteral("winMaintenance"));
  // Qt deletes the window after an accepted close, so no pointer to it may be kept across a close;
  // its record IDs and flag go with it.
  setAttribute(Qt::WA_DeleteOnClose);
  ccSaveClose::Kind(); // the layout tables create the Save/Close bars by this kind
  Build();
}

winMaintenance::~winMaintenance() = default;

// --- construction ----------------------------------------------------------------

void winMaintenance::Layout() { ApplyWindowSettings(winMaintenanceLayout::Window()); }

// The two tables run in this order, which is the order of the control accessors in the header.
void winMaintenance::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void winMaintenance::_CreateControls0() { CreateControlsFrom(winMaintenanceLayout::Controls0()); }
void winMaintenance::_CreateControls1() { CreateControlsFrom(winMaintenanceLayout::Controls1()); }

// --- opening and closing -----------------------------------------------------------

void winMaintenance::Event_Open() {
  // Set before the bars and delete buttons change, and cleared only by Event_Close after an
  // accepted close.
  MaintenanceWindow_Boolean = true;
  for (ccSaveClose* bar : {ccSaveCloseMaintenance(), ccSaveCloseWarranty()}) {
    // An accessor that finds no bar returns nullptr; that bar is skipped and the other one is
    // still enabled.
    if (!bar) continue;
    bar->pbSave()->setEnabled(true);
    bar->pbClose()->setEnabled(true);
  }
  // The delete buttons show for a stored record; they are never enabled.
  if (!MaintenanceRecordID_String.isEmpty()) cvDeleteMaintenanceRecord()->setVisible(true);
  // Each ID is checked apart: a new warranty record (empty ID) leaves its button untouched even
  // when the maintenance page holds a stored one.
  if (!WarrantyRecordID_String.isEmpty()) cvDeleteWarrantyRecord()->setVisible(true);
}

// Called only from closeEvent once the close is accepted; unlike the Close buttons, it clears no
// record ID.
void winMaintenance::Event_Close() { MaintenanceWindow_Boolean = false; }

void winMaintenance::closeEvent(QCloseEvent* event) {
  // The base class decides first; a close it ignores leaves the event not accepted.
  toolkit::Window::closeEvent(event);
  // On a refused close MaintenanceWindow_Boolean stays true, since the window is still open.
  if (!event->isAccepted()) return;
  Event_Close();
}

// --- the one record window ------------------------------------------------------------

winMaintenance* GetMaintenanceWindowInstance() {
  // An open window is returned as it is, neither shown again nor moved, keeping its records and
  // fields.
  if (winMaintenance* open = ExistingMaintenanceWindow()) return open;
  // Its settings keep it hidden while it builds; a new one is shown.
  winMaintenance* w = toolkit::Window::Instance<winMaintenance>();
  // Only a newly built window is shown here.
  w->show();
  return w;
}

// Callers must test for nullptr, as the window may have been closed meanwhile.
winMaintenance* ExistingMaintenanceWindow() { return toolkit::Window::OpenInstance<winMaintenance>(); }

// --- control accessors ------------------------------------------------------------------

TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::PagePanel, ppMaintenanceWarranty)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextField, tfMaintenanceDate)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblItemName)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextField, tfMaintenanceCost)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblDate)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblCost)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblNotes)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextArea, taMaintenanceNotes)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::ComboBox, cbxMaintenanceType)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblMaintenanceType)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::ComboBox, cbxServiceLocation)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblServiceLocation)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, stMessage)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Canvas, cvViewLocation)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, ccSaveClose, ccSaveCloseMaintenance)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Canvas, cvDeleteMaintenanceRecord)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextField, tfWarrantyExpDate)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextField, tfWarrantyPolicyNumber)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblExpDate)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblPolicyNumber)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblNotes1)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextArea, taWarrantyNotes)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::ComboBox, cbxWarrantyType)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblWarrantyType)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::ComboBox, cbxWarrantyCompany)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblCompany)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, stMessage1)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Canvas, cvViewWarrantyCompany)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Canvas, cvDeleteWarrantyRecord)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblItemName1)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, ccSaveClose, ccSaveCloseWarranty)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::Label, lblTerm)
TOOLKIT_CONTROL_ACCESSOR(winMaintenance, toolkit::TextField, tfWarrantyTerm)
