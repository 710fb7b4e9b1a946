// The main window's menu commands, bound to their menubar entries by name in
// AddMenuHandlers. Each is thin: it gathers its arguments and hands them to
// the window or routine that does the work, and tells the menu the choice
// was handled.
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "reports/ReportGlobals.h"
#include "reports/winPrint.h"
#include "update/cAutoUpdate.h"
#include "update/winAbout.h"
#include "reports/winExportData.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"

namespace ts = mod_TranslateStrings;

namespace {

const QString kParent = QStringLiteral("Parent");
const QString kMenu = QStringLiteral("menu");
constexpr int kAddressMode = 0; // companies and places, with an address
constexpr int kPlainMode = 2;   // plain lists

// The entry the list editor opens on: the item editor's text, unchanged, or
// the list's folder when the box holds nothing but blanks.
QString EntryFrom(const toolkit::ComboBox* box) {
  const QString text = box ? box->Text() : QString();
  return text.trimmed().isEmpty() ? kParent : text;
}

void EditList(const QString& list, const QString& entry, int mode) {
  GetListEditorInstance()->EditEntity(list, entry, mode, kMenu);
}

// A new report window builds its preview as it opens; an open one builds it
// again for the new field.
void ShowReport(const QString& field) {
  ReportKind = QStringLiteral("w");
  ReportField = field;
  if (winPrint* open = OpenReportWindow()) {
    open->Rebuild();
    open->show();
    open->raise();
    open->activateWindow();
  } else {
    GetReportWindowInstance();
  }
}

} // namespace

// --- File ------------------------------------------------------------------

bool qelmar_Window::_NewItem_Action() {
  SwitchContentMode(QStringLiteral("Inventory"));
  AddNewItem();
  return true;
}

bool qelmar_Window::_NewContact_Action() {
  SwitchContentMode(QStringLiteral("Contacts"));
  AddNewContact();
  return true;
}

bool qelmar_Window::_FileExportData_Action() {
  GetExportWindowInstance()->show();
  return true;
}

// --- Tools > List Editor -----------------------------------------------------

bool qelmar_Window::_kListEditorkLocation_Action() {
  EditList(ts::kLocation(), EntryFrom(cbx_ItemLocation()), kPlainMode);
  return true;
}

bool qelmar_Window::_kListEditorkCategory_Action() {
  EditList(ts::kCategory(), EntryFrom(cbx_ItemCategory()), kPlainMode);
  return true;
}

bool qelmar_Window::_klistEditorkCondition_Action() {
  EditList(ts::kCondition(), EntryFrom(cbx_ItemCondition()), kPlainMode);
  return true;
}

bool qelmar_Window::_kListEditorkStatus_Action() {
  EditList(ts::kStatus(), EntryFrom(cbx_ItemStatus()), kPlainMode);
  return true;
}

bool qelmar_Window::_kListEditorkMerchant_Action() {
  // Unlike the other boxes, blanks alone count as an entry name here.
  const toolkit::ComboBox* box = cbx_ItemMerchant();
  const QString text = box ? box->Text() : QString();
  EditList(ts::kMerchant(), text.isEmpty() ? kParent : text, kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkManufacturer_Action() {
  EditList(ts::kManufacturer(), EntryFrom(cbx_ItemManufacturer()), kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkInsurer_Action() {
  EditList(ts::kInsurer(), EntryFrom(cbx_InsuranceCompany()), kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkAppraiser_Action() {
  EditList(ts::kAppraiser(), EntryFrom(cbx_AppraisalCompany()), kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkServiceLocation_Action() {
  EditList(QStringLiteral("Service Location"), kParent, kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkMaintenanceType_Action() {
  EditList(QStringLiteral("Maintenance Type"), kParent, kPlainMode);
  return true;
}

bool qelmar_Window::_kListEditorkWarrantyCompany_Action() {
  EditList(QStringLiteral("Warranty Company"), kParent, kAddressMode);
  return true;
}

bool qelmar_Window::_kListEditorkWarrantyType_Action() {
  EditList(QStringLiteral("Warranty Type"), kParent, kPlainMode);
  return true;
}

bool qelmar_Window::_kListEditorkDocumentType_Action() {
  EditList(QStringLiteral("Document Type"), kParent, kPlainMode);
  return true;
}

// The owners: the contacts mode with the group "Owners", every navigation
// folder open, and a new contact already marked as an owner.
bool qelmar_Window::_kListEditorkOwner_Action() {
  // The switch to the contacts mode, with the group "Owners" in place of
  // "All" and the page shown once the form is empty.
  AddButtonHelp = QStringLiteral("Add new contact");
  DeleteButtonHelp = QStringLiteral("Delete contact");
  RefreshButtonHelp = QStringLiteral("Refresh contact list");
  ShowContactsButton(false); // "Inventory", and its help "View inventory"
  ShowContactsGroup(QStringLiteral("Owners"));
  // Ticked after the form was cleared, so the new contact is an owner.
  chkOwner()->SetValue(true);
  AddNewContact();
  ApplyToolbarHelpTags();
  return true;
}

bool qelmar_Window::_ToolsOptions_Action() {
  // Shown, not run: the command returns while the window stays up.
  winPreferences* prefs = GetPreferencesWindowInstance();
  prefs->show();
  prefs->raise();
  prefs->activateWindow();
  return true;
}

// --- Reports -------------------------------------------------------------------

bool qelmar_Window::_kReportskLocation_Action() {
  ShowReport(QStringLiteral("Location"));
  return true;
}
bool qelmar_Window::_kReportskCategory_Action() {
  ShowReport(QStringLiteral("Category"));
  return true;
}
bool qelmar_Window::_kReportskCondition_Action() {
  ShowReport(QStringLiteral("Condition"));
  return true;
}
bool qelmar_Window::_kReportskStatus_Action() {
  ShowReport(QStringLiteral("Status"));
  return true;
}
bool qelmar_Window::_kReportskOwner_Action() {
  ShowReport(QStringLiteral("Owner"));
  return true;
}
bool qelmar_Window::_kReportskMerchant_Action() {
  ShowReport(QStringLiteral("Merchant"));
  return true;
}
bool qelmar_Window::_kReportskManufacturer_Action() {
  ShowReport(QStringLiteral("Manufacturer"));
  return true;
}
bool qelmar_Window::_kReportskInsurer_Action() {
  ShowReport(QStringLiteral("Insurer"));
  return true;
}
bool qelmar_Window::_kReportskAppraiser_Action() {
  ShowReport(QStringLiteral("Appraiser"));
  return true;
}
bool qelmar_Window::_kReportsKServiceLocation_Action() {
  ShowReport(QStringLiteral("Service Location"));
  return true;
}

// --- Help -------------------------------------------------------------------

bool qelmar_Window::_HelpCheckforupdates_Action() {
  // Each choice runs a new checker, with the main window for its dialogs.
  std::make_shared<cAutoUpdate>()->CheckVersion(QStringLiteral("ManualCheck"), GetMainWindowInstance());
  return true;
}

bool qelmar_Window::_HelpkAbout_Action() {
  winAbout* about = GetAboutWindowInstance();
  about->show();
  about->raise();
  about->activateWindow();
  return true;
}
