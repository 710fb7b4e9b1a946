// The item's warranty and maintenance lists on the main window's third tab:
// loading and emptying them, the maintenance cost total, deleting a record,
// and opening a stored or a new record in the record window.
#include <QLocale>

#include "common/FieldChecks.h"
#include "common/Numbers.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "records/WarrantyMaintenanceRecords.h"
#include "records/winMaintenance.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace WarrantyMaintenance {

namespace {

const Kind kWarranty{"Item_WarrantyDetails", "warranty record", winMaintenance::kWarrantyPage,
                     &qelmar_Window::lbWarranties, &qelmar_Window::cvDeleteWarrantyItem,
                     &qelmar_Window::RefreshWarrantyList};
const Kind kMaintenance{"Item_MaintenanceDetails", "maintenance record", winMaintenance::kMaintenancePage,
                        &qelmar_Window::lbMaintenance, &qelmar_Window::cvDeleteMaintenanceItem,
                        &qelmar_Window::RefreshMaintenanceList};

} // namespace

const Kind& Warranty() { return kWarranty; }
const Kind& Maintenance() { return kMaintenance; }

void DeleteRecord(const Kind& kind, const QString& id) {
  if (!mod_DB::ConfirmDelete(QString::fromLatin1(kind.Noun))) return;
  // The table comes from the fixed kind, never from text.
  mod_DB::qelmar->SQLExecute(QStringLiteral("Delete From %1 Where ID = ?").arg(QLatin1String(kind.Table)), {id});
  if (mod_DB::qelmar->Error() || !mod_DB::qelmar->Commit()) {
    mod_DB::ShowDatabaseError(true, QString());
    return;
  }
  (GetMainWindowInstance()->*kind.Refresh)();
}

bool PressButton(toolkit::Canvas* button, const QImage& picture) {
  button->SetBackdrop(picture);
  return true;
}

void HelpTag(QWidget* control, const QString& text) { control->setToolTip(gShowHelpTags ? text : QString()); }

} // namespace WarrantyMaintenance

namespace {

using WarrantyMaintenance::Kind;

// Fills `list` from the item's records; false, after reporting it, when the
// select failed (the list keeps its rows).
bool LoadList(qelmar_Window& w, toolkit::ListBox* list, const QString& select) {
  if (!list || !mod_DB::qelmar) return false;
  toolkit::RowReader records = mod_DB::qelmar->SQLRead(select, {w.ItemRecordID_String});
  mod_DB::FillListbox(list, records);
  if (!records.IsValid() || records.Failed()) {
    mod_DB::ShowDatabaseError(false, QString());
    return false;
  }
  return true;
}

// The current item as the record window names it: its category, a colon and
// five blanks, its name.
QString ItemLabel(qelmar_Window& w) {
  toolkit::ListBox* list = w.InventoryList_Listbox();
  const int row = list ? list->ListIndex() : -1;
  if (row < 0) return QStringLiteral(":     ");
  return list->Cell(row, 2) + QStringLiteral(":     ") + list->Cell(row, 1);
}

// The record window on the page of `kind`; a new window shows itself.
winMaintenance* RecordWindowFor(const Kind& kind) {
  winMaintenance* r = GetMaintenanceWindowInstance();
  r->ppMaintenanceWarranty()->SetValue(kind.Page);
  return r;
}

// Fills a pop-up of the record window and chooses the record's value in it.
void LoadAndChoose(winMaintenance* r, toolkit::ComboBox* box, const QString& list, const QString& value) {
  r->Load_PopUpMenus(box, list);
  r->SetChosenItem(box, value);
}

// A stored cost as the cost field shows it: an amount as the item's tab shows
// one (a sign before the currency symbol, group separators), with every
// decimal the stored number has beyond the two shown, so that saving it
// unchanged stores the same number.
QString CostText(const QString& stored) { return Numbers::FormatAmount(Numbers::Val(stored), gCurrencySymbol); }

void OpenStoredWarranty(qelmar_Window& w, const QString& id) {
  winMaintenance* r = RecordWindowFor(WarrantyMaintenance::Warranty());
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("SELECT ID, WarrantyCompany, WarrantyPolicyNumber, WarrantyType, WarrantyTerm, WarrantyExpDate, "
                     "WarrantyNotes FROM Item_WarrantyDetails WHERE ID = ?"),
      {id});
  // A failed select or a record gone meanwhile copies nothing.
  if (!mod_DB::qelmar->Error() && !rs.AtEOF()) {
    auto field = [&rs](const char* name) { return rs.Field(QLatin1String(name)).StringValue(); };
    r->WarrantyRecordID_String = field("ID");
    r->WarrantyItemID_String = w.ItemRecordID_String;
    const QString expires = field("WarrantyExpDate");
    r->tfWarrantyExpDate()->SetText(expires);
    r->tfWarrantyExpDate()->SetTextColor(mod_DB::ExpirationDateColor(expires));
    r->Type_String = field("WarrantyType");
    r->tfWarrantyTerm()->SetText(field("WarrantyTerm"));
    r->tfWarrantyPolicyNumber()->SetText(field("WarrantyPolicyNumber"));
    r->Company_String = field("WarrantyCompany");
    r->taWarrantyNotes()->SetText(field("WarrantyNotes"));
  }
  rs.Close();
  r->lblItemName1()->SetText(ItemLabel(w));
  r->LoadTranslations();
  LoadAndChoose(r, r->cbxWarrantyType(), QStringLiteral("Warranty Type"), r->Type_String);
  LoadAndChoose(r, r->cbxWarrantyCompany(), QStringLiteral("Warranty Company"), r->Company_String);
}

void OpenStoredMaintenance(qelmar_Window& w, const QString& id) {
  winMaintenance* r = RecordWindowFor(WarrantyMaintenance::Maintenance());
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("SELECT ID, MaintDate, MaintType, MaintCost, MaintCompany, MaintDescription FROM "
                     "Item_MaintenanceDetails WHERE ID = ?"),
      {id});
  if (!mod_DB::qelmar->Error() && !rs.AtEOF()) {
    auto field = [&rs](const char* name) { return rs.Field(QLatin1String(name)).StringValue(); };
    r->MaintenanceRecordID_String = field("ID");
    r->MaintenanceItemID_String = w.ItemRecordID_String;
    r->tfMaintenanceDate()->SetText(field("MaintDate"));
    r->Type_String = field("MaintType");
    const toolkit::DatabaseField cost = rs.Field(QStringLiteral("MaintCost"));
    ShowStoredValue(r->tfMaintenanceCost(), CostText(cost.StringValue()), cost.IsNull() ? QVariant() : cost.Value());
    r->Company_String = field("MaintCompany");
    r->taMaintenanceNotes()->SetText(field("MaintDescription"));
  }
  rs.Close();
  r->lblItemName()->SetText(ItemLabel(w));
  r->LoadTranslations();
  LoadAndChoose(r, r->cbxMaintenanceType(), QStringLiteral("Maintenance Type"), r->Type_String);
  LoadAndChoose(r, r->cbxServiceLocation(), QStringLiteral("Service Location"), r->Company_String);
}

} // namespace

namespace WarrantyMaintenance {

void OpenSelected(qelmar_Window& w, const Kind& kind) {
  toolkit::ListBox* list = (w.*kind.List)();
  const int row = list->ListIndex();
  const QString id = row < 0 ? QString() : list->Cell(row, 0);
  if (kind.Page == winMaintenance::kWarrantyPage) OpenStoredWarranty(w, id);
  else OpenStoredMaintenance(w, id);
}

void AddRecord(qelmar_Window& w, const Kind& kind) {
  if (w.ItemRecordID_String.isEmpty()) {
    toolkit::MsgBox(QStringLiteral("Choose a saved item in the inventory list before adding a ") +
                    QLatin1String(kind.Noun) + QLatin1Char('.'));
    return;
  }
  winMaintenance* r = RecordWindowFor(kind);
  r->NewRecord(kind.Page, w.ItemRecordID_String);
  r->LoadTranslations();
  if (kind.Page == winMaintenance::kWarrantyPage) {
    r->Load_PopUpMenus(r->cbxWarrantyType(), QStringLiteral("Warranty Type"));
    r->Load_PopUpMenus(r->cbxWarrantyCompany(), QStringLiteral("Warranty Company"));
    r->lblItemName1()->SetText(ItemLabel(w));
  } else {
    r->Load_PopUpMenus(r->cbxMaintenanceType(), QStringLiteral("Maintenance Type"));
    r->Load_PopUpMenus(r->cbxServiceLocation(), QStringLiteral("Service Location"));
    r->lblItemName()->SetText(ItemLabel(w));
  }
  r->show();
  r->raise();
  r->activateWindow();
}

void DeleteSelected(qelmar_Window& w, const Kind& kind) {
  toolkit::ListBox* list = (w.*kind.List)();
  const int row = list->ListIndex();
  if (row < 0) {
    toolkit::MsgBox(QStringLiteral("Nothing was selected to delete."));
    return;
  }
  DeleteRecord(kind, list->Cell(row, 0));
}

} // namespace WarrantyMaintenance

// --- loading and emptying ------------------------------------------------------------

void qelmar_Window::RefreshWarrantyList() {
  LoadList(*this, lbWarranties(),
           QStringLiteral("SELECT ID, WarrantyCompany, WarrantyPolicyNumber, WarrantyType, WarrantyTerm, "
                          "WarrantyExpDate, WarrantyNotes FROM Item_WarrantyDetails WHERE ItemID = ?"));
}

void qelmar_Window::RefreshMaintenanceList() {
  toolkit::ListBox* list = lbMaintenance();
  // After a failed select the rows kept are formatted already; they are
  // neither counted nor formatted again.
  if (!LoadList(*this, list,
                QStringLiteral("SELECT ID, MaintDate, MaintDescription, MaintType, MaintCost FROM "
                               "Item_MaintenanceDetails WHERE ItemID = ?")))
    return;
  constexpr int kCost = 4;
  // The total, from the costs as stored (plain numbers, read with the C
  // locale; anything else counts 0) ...
  double total = 0;
  const QLocale c = QLocale::c();
  for (int row = 0; row < list->ListCount(); ++row) {
    bool ok = false;
    const double cost = c.toDouble(list->Cell(row, kCost).trimmed(), &ok);
    if (ok) total += cost;
    toolkit::YieldToEventLoop();
  }
  stTotlblMaintenanceCosts()->SetText(Numbers::FormatAmount(total, gCurrencySymbol));
  // ... then each cost shown with two decimals.
  for (int row = 0; row < list->ListCount(); ++row) {
    list->SetCell(row, kCost, Numbers::Format(Numbers::Val(list->Cell(row, kCost)), QStringLiteral("###,##0.00")));
    toolkit::YieldToEventLoop();
  }
}

void qelmar_Window::ClearWarrantyList() { lbWarranties()->DeleteAllRows(); }

void qelmar_Window::ClearMaintenanceList() {
  lbMaintenance()->DeleteAllRows();
  stMaintenanceMessage()->SetText(QString());
  stTotlblMaintenanceCosts()->SetText(QString());
}
