// The list-entry routines: whether a list holds an entry, adding an entry (and
// the address row of a company or place), and taking over a value typed into
// one of the main window's list combo boxes. Every insert commits at once.
#include <QRegularExpression>

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

namespace mod_DB {

namespace {

// Whether the last AddNewEntity succeeded and its entry still waits for the
// address row that AddEntityLocation() may give it.
bool gAddressRowPending = false;

using Loader = void (qelmar_Window::*)();

// The main window's pop-up of a list, by the list's translated name.
struct EntityPopup {
  QString (*ListName)(const QString&);
  Loader Load;
};

const EntityPopup kEntityPopups[] = {
    {&mod_TranslateStrings::kLocation, &qelmar_Window::LoadLocation_PM},
    {&mod_TranslateStrings::kCategory, &qelmar_Window::LoadItemCategory_PM},
    {&mod_TranslateStrings::kCondition, &qelmar_Window::LoadCondition_PM},
    {&mod_TranslateStrings::kStatus, &qelmar_Window::LoadStatus_PM},
    {&mod_TranslateStrings::kManufacturer, &qelmar_Window::LoadManufacturer_PM},
    {&mod_TranslateStrings::kMerchant, &qelmar_Window::LoadMerchant_PM},
    {&mod_TranslateStrings::kInsurer, &qelmar_Window::LoadInsurer_PM},
    {&mod_TranslateStrings::kAppraiser, &qelmar_Window::LoadAppraiser_PM},
};

// The main window's combo boxes that take typed values, with the list behind
// each (fixed names) and the loader that refills it.
struct ComboList {
  toolkit::ComboBox* (qelmar_Window::*Box)() const;
  const char* ListName;
  Loader Load;
};

const ComboList kComboLists[] = {
    {&qelmar_Window::cbx_ItemManufacturer, "Manufacturer", &qelmar_Window::LoadManufacturer_PM},
    {&qelmar_Window::cbx_ItemMerchant, "Merchant", &qelmar_Window::LoadMerchant_PM},
    {&qelmar_Window::cbx_ItemCategory, "Category", &qelmar_Window::LoadItemCategory_PM},
    {&qelmar_Window::cbx_ItemLocation, "Location", &qelmar_Window::LoadLocation_PM},
    {&qelmar_Window::cbx_ItemCondition, "Condition", &qelmar_Window::LoadCondition_PM},
    {&qelmar_Window::cbx_ItemStatus, "Status", &qelmar_Window::LoadStatus_PM},
    {&qelmar_Window::cbx_ContactGroup, "Contact Group", &qelmar_Window::LoadContactGroup_cbx},
    {&qelmar_Window::cbx_InsuranceCompany, "Insurer", &qelmar_Window::LoadInsurer_PM},
    {&qelmar_Window::cbx_AppraisalCompany, "Appraiser", &qelmar_Window::LoadAppraiser_PM},
};

bool isRecordID(const QString& id) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  return digits.match(id).hasMatch();
}

} // namespace

bool ListItemExists(const QString& listName, const QString& entry) {
  if (!qelmar) return false;
  toolkit::RecordSet rs = qelmar->SQLSelect(
      QStringLiteral("Select ID FROM ListItems WHERE ListName = ? AND ListItem = ?"), {listName, entry.trimmed()});
  const bool found = !qelmar->Error() && rs.RecordCount() > 0;
  rs.Close();
  return found;
}

bool AddNewEntity(const QString& listName, const QString& entry, QString* newID) {
  gAddressRowPending = false;
  if (!qelmar || entry.trimmed().isEmpty()) return false;
  const QString place = QStringLiteral("mod_DB.AddNewEntity, Could not create new list item");

  qelmar->SQLExecute(QStringLiteral("Insert Into ListItems (ListName, ListItem) VALUES (?, ?)"),
                     {listName, entry.trimmed()});
  if (qelmar->Error()) {
    ShowDatabaseError(true, place);
    return false;
  }
  const qint64 id = qelmar->LastRowID();
  if (!qelmar->Commit()) {
    ShowDatabaseError(true, place);
    return false;
  }
  gNewListItemID = QString::number(id);
  gAddressRowPending = true;
  if (newID) *newID = gNewListItemID;

  for (const EntityPopup& popup : kEntityPopups) {
    if (EqualsIgnoringCase(listName, popup.ListName(QString()))) {
      (GetMainWindowInstance()->*popup.Load)();
      break;
    }
  }
  return true;
}

bool AddEntityLocation(const QString& listItemID) {
  if (!qelmar || !isRecordID(listItemID)) return false;
  const QString place =
      QStringLiteral("mod_DB.AddEntityLocation, Problem encountered while trying to add an entity location file.");
  qelmar->SQLExecute(QStringLiteral("Insert Into EntityLocation(ListItemID) Values (?)"), {listItemID});
  if (qelmar->Error() || !qelmar->Commit()) {
    ShowDatabaseError(true, place);
    return false;
  }
  if (listItemID == gNewListItemID) gAddressRowPending = false;
  return true;
}

bool AddEntityLocation() {
  if (!gAddressRowPending) return false;
  return AddEntityLocation(gNewListItemID);
}

void AddComboValueToList(QWidget* comboBox, const QString& text) {
  if (!qelmar || text.trimmed().isEmpty()) return;

  // The box must be one of the main window's list boxes; its list name is
  // fixed by the box, never taken from text.
  auto* window = comboBox ? qobject_cast<qelmar_Window*>(comboBox->window()) : nullptr;
  if (!window) return;
  const ComboList* which = nullptr;
  for (const ComboList& entry : kComboLists) {
    if ((window->*entry.Box)() == comboBox) {
      which = &entry;
      break;
    }
  }
  if (!which) return;
  auto* box = (window->*which->Box)();
  const QString listName = QString::fromLatin1(which->ListName);

  // Is the text in the list in any letter case? Both sides are folded here
  // by one rule (the database's lower() knows ASCII letters only).
  bool found = false;
  {
    toolkit::RecordSet rs =
        qelmar->SQLSelect(QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = ?"), {listName});
    if (!qelmar->Error()) {
      const QString lookup = FoldCase(text).trimmed();
      for (; !rs.AtEOF() && !found; rs.MoveNext()) found = FoldCase(rs.Field(QStringLiteral("ListItem")).StringValue()) == lookup;
    }
    rs.Close();
  }

  // The box shows a matching row in the row's own letter case; the last
  // matching row wins. Blanks count here: the texts are not trimmed.
  for (int row = 0; row < box->ListCount(); ++row) {
    const QString rowText = box->List(row);
    if (EqualsIgnoringCase(rowText, text)) box->SetText(rowText);
    toolkit::YieldToEventLoop();
  }
  if (found) return;

  qelmar->SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"),
                     {listName, text.trimmed()});
  if (qelmar->Error() || !qelmar->Commit()) {
    ShowDatabaseError(true, QString());
    return;
  }
  (window->*which->Load)();
}

} // namespace mod_DB
