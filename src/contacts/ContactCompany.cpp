// A contact's company on the Work tab: the company pop-up, the company's
// address in the company box, reloading it after the list editor saved, and
// storing the company with the contact.
//
// A contact points at its company's address row (EntityLocation), which
// points at the company's list entry (ListItems).
#include "common/CaseFold.h"
#include "contacts/ContactFields.h"
#include "contacts/ContactForm.h"
#include "db/mod_DB.h"
#include "lists/EditorLists.h"
#include "lists/EntryRecords.h"
#include "mainwindow/PopupFill.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

using ContactFields::SelectFirstRow;

namespace {

// Reads the address row that `sql` selects (its one bound value is `id`) into
// the company box, and into the company link when `link` is set. Returns the
// row's company name (field "ListItem", when the select has it), or nothing
// when no row came.
std::optional<QString> ReadAddressRow(qelmar_Window& w, const QString& sql, const QString& id, bool link = true) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(sql, {id});
  if (db.Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return std::nullopt;
  }
  if (rs.AtEOF()) return std::nullopt;
  if (link) w.ListItemID_String = rs.Field(QStringLiteral("ListItemID")).StringValue();
  for (const ContactFields::Field& f : ContactFields::CompanyAddress(w))
    ContactFields::SetTextOf(f.Control, rs.Field(f.Column).StringValue());
  const QString company = rs.Field(QStringLiteral("ListItem")).StringValue();
  rs.Close();
  return company;
}

// The company box's eleven fields as a save stores them.
QVariantList AddressValues(const qelmar_Window& w) {
  QVariantList values;
  for (const ContactFields::Field& f : ContactFields::CompanyAddress(w))
    values << ContactFields::Stored(f.Control);
  return values;
}

const QString kInsertAddress = QStringLiteral(
    "Insert Into EntityLocation (ListItemID, Address1, Address2, City, State, PostalCode, Phone_1, Extension, "
    "Phone_2, Fax, Website, Email) Values (?, ?, ?,?, ?, ?,?, ?, ?, ?, ?, ?)");

} // namespace

void qelmar_Window::GetEntityLocationInfo() {
  ReadAddressRow(*this,
                 QStringLiteral("Select ID, ListItemID, Address1, Address2, City, State, PostalCode, Phone_1, "
                                "Extension, Phone_2, Fax, Website, Email From EntityLocation Where ID = ?"),
                 EntityLocationID_String);
}

// Choosing another company shows its stored address (empty fields when it
// has none yet) and its list at once, so that what is typed afterwards is
// that company's address; the contact moves to it when saved. Choosing the
// contact's own company again shows that one as stored.
void qelmar_Window::cbx_ContactCompany_Change(toolkit::ComboBox* box) {
  const int row = box->ListIndex();
  if (row < 0) return;
  const QString chosenID = box->RowTag(row).toString();
  if (chosenID.isEmpty()) return;
  if (chosenID == ListItemID_String) {
    if (!EntityLocationID_String.isEmpty()) GetEntityLocationInfo();
    return;
  }
  const std::optional<QString> list = ReadAddressRow(
      *this,
      QStringLiteral("Select ListItems.ListName As ListItem, EntityLocation.Address1, EntityLocation.Address2, "
                     "EntityLocation.City, EntityLocation.State, EntityLocation.PostalCode, EntityLocation.Phone_1, "
                     "EntityLocation.Extension, EntityLocation.Phone_2, EntityLocation.Fax, EntityLocation.Website, "
                     "EntityLocation.Email From ListItems Left Join EntityLocation On EntityLocation.ListItemID = "
                     "ListItems.ID Where ListItems.ID = ? Order By EntityLocation.ID"),
      chosenID, false);
  if (list) lblListName()->SetText(*list);
}

void qelmar_Window::GetListItem() {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs =
      db.SQLSelect(QStringLiteral("Select ListName, Listitem From ListItems Where ID = ?"), {ListItemID_String});
  if (db.Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  if (rs.AtEOF()) return;
  lblListName()->SetText(rs.Field(QStringLiteral("ListName")).StringValue());
  const QString company = rs.Field(QStringLiteral("ListItem")).StringValue();
  toolkit::ComboBox* box = cbx_ContactCompany();
  box->SetListIndex(-1);
  // The contact's own entry by its name, and only that entry (another
  // company of the same name is another company). An entry the pop-up does
  // not offer, or offers under an older name, still shows its name.
  if (!SelectFirstRow(box, [&](int r) {
        return box->RowTag(r).toString() == ListItemID_String && EqualsIgnoringCase(box->List(r), company);
      }))
    box->SetText(company);
  rs.Close();
}

void qelmar_Window::LoadCompany_CBX() {
  PopupFill::Source s;
  s.Sql = QStringLiteral(
      "SELECT ListItems.ID, ListItems.ListItem FROM ListItems JOIN Lists ON ListItems.ListName = Lists.ListName "
      "WHERE Lists.Entity = '1'");
  s.TextColumn = QStringLiteral("ListItem");
  s.TagColumn = QStringLiteral("ID");
  s.ReportFailure = false;  // a failed select leaves the box empty without a word
  PopupFill::Fill(cbx_ContactCompany(), s);
}

void ContactForm::GetCompanyInfo(qelmar_Window& w) {
  const std::optional<QString> company = ReadAddressRow(
      w,
      QStringLiteral("Select EntityLocation.ID, EntityLocation.ListItemID, EntityLocation.Address1, "
                     "EntityLocation.Address2, EntityLocation.City, EntityLocation.State, EntityLocation.PostalCode, "
                     "EntityLocation.Phone_1, EntityLocation.Extension, EntityLocation.Phone_2, EntityLocation.Fax, "
                     "EntityLocation.Website, EntityLocation.Email, Listitems.ListItem FROM EntityLocation JOIN "
                     "ListItems ON EntityLocation.ListItemID = ListItems.ID WHERE EntityLocation.ID = ?"),
      w.EntityLocationID_String);
  // The name shows even when the pop-up has no row for it (the caller selects
  // the row when there is one), so the company is seen and saved back as it is.
  if (company) w.cbx_ContactCompany()->SetText(*company);
}

void qelmar_Window::SaveContactWorkInfo() {
  auto& db = *mod_DB::qelmar;
  toolkit::ComboBox* box = cbx_ContactCompany();
  const QString company = box->Text().trimmed();
  // The company chosen in the pop-up: the selected row, while the box still
  // shows its name.
  const int row = box->ListIndex();
  const QString chosenID =
      row >= 0 && EqualsIgnoringCase(box->List(row).trimmed(), company) ? box->RowTag(row).toString() : QString();

  // Each statement is checked; the first failure rolls the company back.
  const auto linkContact = [&](const QString& addressID) {
    return db.SQLExecute(QStringLiteral("UPDATE Contacts SET EntityLocationID = ? WHERE ID = ?"),
                         {addressID, ContactID_String});
  };
  QString addressID = EntityLocationID_String;
  QString itemID = ListItemID_String;
  bool relinked = false;
  QString renamedList;
  bool ok = true;
  if (!chosenID.isEmpty() && chosenID != ListItemID_String) {
    // Another company from the pop-up: the contact moves to it, and the
    // company it had keeps its name and address. The box shows the chosen
    // company's address since the choice: what it holds now is stored as
    // that company's address, in its row or in a new one.
    itemID = chosenID;
    toolkit::RecordSet rs = db.SQLSelect(
        QStringLiteral("Select ID From EntityLocation Where ListItemID = ? Order By ID"), {chosenID});
    ok = !db.Error();
    if (ok && !rs.AtEOF()) {
      addressID = rs.Field(QStringLiteral("ID")).StringValue();
      rs.Close();
      relinked = true;
      ok = db.SQLExecute(QStringLiteral("UPDATE EntityLocation SET Address1 = ?, Address2 = ?, City = ?, State = ?, "
                                        "PostalCode = ?, Phone_1 = ?, Extension = ?, Phone_2 = ?, Fax = ?, "
                                        "Website = ?, Email = ? WHERE ID = ?"),
                         AddressValues(*this) + QVariantList{addressID});
    } else if (ok) {
      ok = db.SQLExecute(kInsertAddress, QVariantList{chosenID} + AddressValues(*this));
      if (ok) addressID = QString::number(db.LastRowID());
    }
    ok = ok && linkContact(addressID);
  } else if (!EntityLocationID_String.isEmpty()) {
    // A name typed over the linked company's renames it, and the records
    // that name the company follow.
    toolkit::RecordSet stored =
        db.SQLSelect(QStringLiteral("Select ListName, ListItem From ListItems Where ID = ?"), {ListItemID_String});
    ok = !db.Error();
    if (ok && !stored.AtEOF() && stored.Field(QStringLiteral("ListItem")).StringValue() != company) {
      renamedList = stored.Field(QStringLiteral("ListName")).StringValue();
      ok = EntryRecords::CarryRename(renamedList, stored.Field(QStringLiteral("ListItem")).StringValue(), company);
    }
    stored.Close();
    ok = ok &&
        db.SQLExecute(QStringLiteral("UPDATE ListItems SET ListItem = ? WHERE ID = ?"), {company, ListItemID_String}) &&
        db.SQLExecute(QStringLiteral("UPDATE EntityLocation SET ListItemID  = ?, Address1 = ?,  Address2 = ?, City = "
                                     "?, State =  ?, PostalCode = ?, Phone_1= ?, Extension = ?, Phone_2 =  ?, Fax = "
                                     "?, Website = ?, Email = ? WHERE ID = ?"),
                      QVariantList{ListItemID_String} + AddressValues(*this) + QVariantList{EntityLocationID_String});
  } else {
    // A new company: its own entry and address row, linked to the contact.
    ok = db.SQLExecute(QStringLiteral("Insert Into ListItems (ListName, ListItem) Values ('MISC', ?)"), {company});
    if (ok) itemID = QString::number(db.LastRowID());
    ok = ok && db.SQLExecute(kInsertAddress, QVariantList{itemID} + AddressValues(*this));
    if (ok) addressID = QString::number(db.LastRowID());
    ok = ok && linkContact(addressID);
  }
  if (!ok || !db.Commit()) {
    mod_DB::ShowDatabaseError(true, QString());
    return;
  }
  EntityLocationID_String = addressID;
  ListItemID_String = itemID;
  if (relinked) ContactForm::GetCompanyInfo(*this);
  if (const auto info = EditorLists::Find(renamedList); info && info->MainPopup) (this->*info->MainPopup)();
  LoadCompany_CBX();
  SelectFirstRow(box, [&](int r) { return box->RowTag(r).toString() == ListItemID_String; });
}
