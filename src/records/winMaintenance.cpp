// The record window's class: construction from its layout tables, the one
// instance, the control accessors, opening and closing.
#include "records/winMaintenance.h"

#include <QCloseEvent>

#include "records/winMaintenanceLayout.h"

namespace {

// The open record window; cleared as soon as it closes, so that the next
// request builds a new one even before the closed one is gone.

template <class T>
T* Lookup(const winMaintenance* window, const char* name) {
  return window->Control<T>(QLatin1String(name));
}

} // namespace

winMaintenance::winMaintenance() {
  setObjectName(QStringLiteral("winMaintenance"));
  setAttribute(Qt::WA_DeleteOnClose);
  ccSaveClose::Kind(); // the layout tables create the Save/Close bars by this kind
  Build();
}

winMaintenance::~winMaintenance() = default;

// --- construction ----------------------------------------------------------------

void winMaintenance::Layout() { ApplyWindowSettings(winMaintenanceLayout::Window()); }

void winMaintenance::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void winMaintenance::_CreateControls0() { CreateControlsFrom(winMaintenanceLayout::Controls0()); }
void winMaintenance::_CreateControls1() { CreateControlsFrom(winMaintenanceLayout::Controls1()); }

// --- opening and closing -----------------------------------------------------------

void winMaintenance::Event_Open() {
  MaintenanceWindow_Boolean = true;
  for (ccSaveClose* bar : {ccSaveCloseMaintenance(), ccSaveCloseWarranty()}) {
    if (!bar) continue;
    bar->pbSave()->setEnabled(true);
    bar->pbClose()->setEnabled(true);
  }
  // The delete buttons show for a stored record; they are never enabled.
  if (!MaintenanceRecordID_String.isEmpty()) cvDeleteMaintenanceRecord()->setVisible(true);
  if (!WarrantyRecordID_String.isEmpty()) cvDeleteWarrantyRecord()->setVisible(true);
}

void winMaintenance::Event_Close() { MaintenanceWindow_Boolean = false; }

void winMaintenance::closeEvent(QCloseEvent* event) {
  toolkit::Window::closeEvent(event);
  if (!event->isAccepted()) return;
  Event_Close();
}

// --- the one record window ------------------------------------------------------------

winMaintenance* GetMaintenanceWindowInstance() {
  if (winMaintenance* open = ExistingMaintenanceWindow()) return open;
  // Its settings keep it hidden while it builds; a new one is shown.
  winMaintenance* w = toolkit::Window::Instance<winMaintenance>();
  w->show();
  return w;
}

winMaintenance* ExistingMaintenanceWindow() { return toolkit::Window::OpenInstance<winMaintenance>(); }

// --- control accessors ------------------------------------------------------------------

#define STASHWISE_ACCESSOR(name, T) \
  T* winMaintenance::name() const { return Lookup<T>(this, #name); }
STASHWISE_ACCESSOR(ppMaintenanceWarranty, toolkit::PagePanel)
STASHWISE_ACCESSOR(tfMaintenanceDate, toolkit::TextField)
STASHWISE_ACCESSOR(lblItemName, toolkit::Label)
STASHWISE_ACCESSOR(tfMaintenanceCost, toolkit::TextField)
STASHWISE_ACCESSOR(lblDate, toolkit::Label)
STASHWISE_ACCESSOR(lblCost, toolkit::Label)
STASHWISE_ACCESSOR(lblNotes, toolkit::Label)
STASHWISE_ACCESSOR(taMaintenanceNotes, toolkit::TextArea)
STASHWISE_ACCESSOR(cbxMaintenanceType, toolkit::ComboBox)
STASHWISE_ACCESSOR(lblMaintenanceType, toolkit::Label)
STASHWISE_ACCESSOR(cbxServiceLocation, toolkit::ComboBox)
STASHWISE_ACCESSOR(lblServiceLocation, toolkit::Label)
STASHWISE_ACCESSOR(stMessage, toolkit::Label)
STASHWISE_ACCESSOR(cvViewLocation, toolkit::Canvas)
STASHWISE_ACCESSOR(ccSaveCloseMaintenance, ccSaveClose)
STASHWISE_ACCESSOR(cvDeleteMaintenanceRecord, toolkit::Canvas)
STASHWISE_ACCESSOR(tfWarrantyExpDate, toolkit::TextField)
STASHWISE_ACCESSOR(tfWarrantyPolicyNumber, toolkit::TextField)
STASHWISE_ACCESSOR(lblExpDate, toolkit::Label)
STASHWISE_ACCESSOR(lblPolicyNumber, toolkit::Label)
STASHWISE_ACCESSOR(lblNotes1, toolkit::Label)
STASHWISE_ACCESSOR(taWarrantyNotes, toolkit::TextArea)
STASHWISE_ACCESSOR(cbxWarrantyType, toolkit::ComboBox)
STASHWISE_ACCESSOR(lblWarrantyType, toolkit::Label)
STASHWISE_ACCESSOR(cbxWarrantyCompany, toolkit::ComboBox)
STASHWISE_ACCESSOR(lblCompany, toolkit::Label)
STASHWISE_ACCESSOR(stMessage1, toolkit::Label)
STASHWISE_ACCESSOR(cvViewWarrantyCompany, toolkit::Canvas)
STASHWISE_ACCESSOR(cvDeleteWarrantyRecord, toolkit::Canvas)
STASHWISE_ACCESSOR(lblItemName1, toolkit::Label)
STASHWISE_ACCESSOR(ccSaveCloseWarranty, ccSaveClose)
STASHWISE_ACCESSOR(lblTerm, toolkit::Label)
STASHWISE_ACCESSOR(tfWarrantyTerm, toolkit::TextField)
#undef STASHWISE_ACCESSOR
