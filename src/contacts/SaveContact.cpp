// Saving the contact form: the mandatory first name, a new contact group,
// one insert or update of the contact's row (an owner's new name carried into
// the items that name the old one, in the same transaction), then its
// company, the owners of the item editor and the contacts list, with the
// saved contact shown again.
#include <optional>

#include "common/ccSaveClose.h"
#include "common/mod_TranslateStrings.h"
#include "contacts/ContactFields.h"
#include "db/mod_DB.h"
#include "items/ItemEditorState.h"
#include "mainwindow/ListEntryPopups.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace {

// The inventory list's column that shows an item's owner.
constexpr int kOwnerColumn = 12;

// A contact as the item editor's Owner box knows it: the name the box offers
// for it (first name, a blank and last name, trimmed, as the box's own select
// builds it) and whether it is on the owner list.
struct OwnerEntry {
  QString Name;
  bool Owner = false;
};

// The stored contact `id` as an owner entry; nothing when the select failed.
std::optional<OwnerEntry> StoredOwnerEntry(const QString& id) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(
      QStringLiteral("Select FirstName || ' ' || Lastname as Name, OwnerList From Contacts Where ID = ?"), {id});
  if (db.Error()) return std::nullopt;
  OwnerEntry entry;
  if (!rs.AtEOF()) {
    entry.Name = rs.Field(QStringLiteral("Name")).StringValue().trimmed();
    entry.Owner = rs.Field(QStringLiteral("OwnerList")).StringValue() == QLatin1String("True");
  }
  rs.Close();
  return entry;
}

// Whether an owner other than contact `id` is offered under `name`; nothing
// when the select failed.
std::optional<bool> AnotherOwnerNamed(const QString& id, const QString& name) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(QStringLiteral("Select FirstName || ' ' || Lastname as Name From Contacts "
                                                      "Where OwnerList = 'True' And ID <> ?"),
                                       {id});
  if (db.Error()) return std::nullopt;
  bool found = false;
  for (; !found && !rs.AtEOF(); rs.MoveNext())
    found = rs.Field(QStringLiteral("Name")).StringValue().trimmed() == name;
  rs.Close();
  return found;
}

// After an owner's rename was stored: the item editor's Owner box and the
// inventory list's Owner column show the new name where they showed the old.
void ShowOwnerRenamed(qelmar_Window& w, const QString& from, const QString& to) {
  if (toolkit::ComboBox* box = w.cbx_ItemOwner(); box && box->Text() == from) {
    LoadedItem::Record& loaded = w.ItemEditor().Loaded;
    // A stored item whose box still shows what it was given follows only
    // when its owner was carried; a choice not saved yet follows the person.
    const bool asGiven = loaded.Unchanged(loaded.ID(), LoadedItem::Owner, from);
    const bool carried = loaded.Stored(LoadedItem::Owner).toString() == from;
    if (!asGiven || carried) {
      w.Set_PM_Choices_AddItem(mod_TranslateStrings::kOwner(), to);
      if (box->ListIndex() < 0) box->SetText(to);
      if (asGiven) loaded.NoteShown(LoadedItem::Owner, box->Text(), to);
    }
  }
  toolkit::ListBox* list = w.InventoryList_Listbox();
  if (!list || list->ColumnCount() <= kOwnerColumn) return;
  bool changed = false;
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, kOwnerColumn) != from) continue;
    list->SetCell(row, kOwnerColumn, to);
    changed = true;
  }
  // A list sorted by owner puts the renamed rows in their places; the chosen
  // row goes with its item.
  if (changed && list->SortedColumn() == kOwnerColumn) {
    list->Sort();
    if (list->ListIndex() >= 0) w.InventoryList_SelectedRow_Integer = list->ListIndex();
  }
}

} // namespace

void qelmar_Window::SaveContact() {
  // 1. The first name.
  if (!mod_DB::CheckMandatoryFields({tfFirstName()}, {QStringLiteral("First name")})) return;

  // 2. A group the list does not hold yet joins it (committed on its own).
  const QString group = cbx_ContactGroup()->Text().trimmed();
  if (!group.isEmpty() && !mod_DB::ListItemExists(QStringLiteral("Contact Group"), group))
    mod_DB::AddNewEntity(QStringLiteral("Contact Group"), group);

  // 3. - 4. The statement, every value read now (typed text is stored trimmed,
  // its quotes as typed).
  QVariantList home, work; // the columns from FirstName to Email_Home, and from Title to Email_Work
  for (const QWidget* c : {tfFirstName(), tfLastName(), tfPersonalAddress1(), tfPersonalAddress2(), tfPersonalCity(),
                           tfPersonalStateProvince(), tfPersonalPostalCode(), tfPersonalPhone(), tfPersonalFax(),
                           tfPersonalCell(), tfPersonalEmail()})
    home << ContactFields::Stored(c);
  for (const QWidget* c :
       {tfWorkTitle(), tfWorkDepartment(), tfWorkPhone(), tfWorkExtension(), tfWorkFax(), tfWorkCell(), tfWorkEmail()})
    work << ContactFields::Stored(c);
  const QString birthDate = ContactFields::Stored(tfBirthDate());
  const QString homeNotes = ContactFields::Stored(taPersonalNotes());
  const QString workNotes = ContactFields::Stored(taWorkNotes());
  const QString owner = chkOwner()->Value() ? QStringLiteral("True") : QStringLiteral("False");
  const QString primary = chkPrimaryContact()->Value() ? QStringLiteral("True") : QStringLiteral("False");
  auto& db = *mod_DB::qelmar;
  const bool isNew = ContactID_String.isEmpty();
  // The name the Owner box offers for the contact before this save.
  std::optional<OwnerEntry> before;
  if (!isNew && !(before = StoredOwnerEntry(ContactID_String))) {
    mod_DB::ShowDatabaseError(true, QString());
    return;
  }
  if (!isNew) {
    db.SQLExecute(
        QStringLiteral("Update Contacts Set FirstName = ?, LastName = ?, Address1 = ?, Address2 = ?, City = ?, "
                       "State = ?, PostalCode = ?, Phone_Home = ?, Fax_Home = ?, Cell_Home = ?, Email_Home = ?,  "
                       "Notes_Home = ?, GroupName = ?, Birthdate = ?, Title = ?, Department = ?, Phone_Work = ?, "
                       "Extension = ?, Fax_Work = ?, Cell_Work = ?, Email_Work = ?, PrimaryContact = ?, Notes_Work "
                       "= ?, OwnerList = ? Where ID = ?"),
        home + QVariantList{homeNotes, group, birthDate} + work +
            QVariantList{primary, workNotes, owner, ContactID_String});
  } else {
    db.SQLExecute(
        QStringLiteral("Insert Into Contacts (EntityLocationID ,FirstName, LastName, Address1, Address2, City, State, "
                       "PostalCode, Phone_Home, Fax_Home, Cell_Home, Email_Home, BirthDate, Notes_Home, GroupName, "
                       "Title, Department, Phone_Work, Extension, Fax_Work, Cell_Work, Email_Work, PrimaryContact, "
                       "Notes_Work, OwnerList ) Values (?, ?,?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)"),
        QVariantList{EntityLocationID_String} + home + QVariantList{birthDate, homeNotes, group} + work +
            QVariantList{primary, workNotes, owner});
  }
  // 5. A failure keeps the form as typed, so Save can be pressed again.
  if (db.Error()) {
    mod_DB::ShowDatabaseError(true, QString());
    return;
  }
  // A contact deleted since it was chosen has no row left to update.
  if (!isNew && mod_DB::ChangedRows() == 0) return mod_DB::ReportRowGone(QStringLiteral("contact"));
  const qint64 newID = db.LastRowID();

  // An owner who stays an owner under another name: the items that name the
  // old name take the new one with the contact's row, unless another owner
  // is still offered under the old name (the items may be that one's). An
  // empty name names no one: items without an owner stay so.
  std::optional<QString> carriedTo;
  if (before && before->Owner && !before->Name.isEmpty() && owner == QLatin1String("True")) {
    const std::optional<OwnerEntry> now = StoredOwnerEntry(ContactID_String);
    bool ok = now.has_value();
    if (ok && now->Name != before->Name) {
      const std::optional<bool> shared = AnotherOwnerNamed(ContactID_String, before->Name);
      ok = shared.has_value();
      if (ok && !*shared) {
        ok = db.SQLExecute(QStringLiteral("Update Items Set Owner = ? Where Owner = ?"), {now->Name, before->Name});
        if (ok) carriedTo = now->Name;
      }
    }
    if (!ok) {
      mod_DB::ShowDatabaseError(true, QString());
      return;
    }
  }
  // 6. The contact's row (and the items that follow its name) are stored.
  if (!mod_DB::CommitOrReport()) return;
  cvAddContactImage()->setVisible(true);
  if (isNew) ContactID_String = QString::number(newID);

  // 7. - 8. The company and the owner, as the form shows them now.
  if (!cbx_ContactCompany()->Text().trimmed().isEmpty()) SaveContactWorkInfo();
  if (owner == QLatin1String("True")) LoadOwner_PM();
  if (carriedTo) ShowOwnerRenamed(*this, before->Name, *carriedTo);

  // 9. The list for the filter in force, with the saved contact chosen again
  // by its ID when the filter lists it. The list stays where it was scrolled
  // and moves only as far as it takes to show that contact.
  toolkit::ListBox* list = lbContacts();
  const int top = list->ScrollPosition();
  GetContacts(ContactGroup_String);
  list->SetScrollPosition(top);
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) == ContactID_String) {
      list->SetListIndex(row);
      list->ScrollToRow(row);
      break;
    }
    toolkit::YieldToEventLoop();
  }
}
