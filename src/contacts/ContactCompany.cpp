// A contact's company on the Work tab: the company pop-up, the company's
// address in the company box, reloading it after the list editor saved, and
// storing the company with the contact.
//
// A contact points at its company's address row (EntityLocation), which
// points at the company's list entry (ListItems).
#include "common/CaseFold.h"
#include "contacts/ContactFields.h"
#include "db/mod_DB.h"
#include "items/PopupFill.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

using ContactFields::SelectFirstRow;

namespace {

// Reads the address row that `sql` selects (its one bound value is `id`) into
// the company box and the company link. Returns the row's company name
// (field "ListItem", when the select has it), or nothing when no row came.
std::optional<QString> ReadAddressRow(qelmar_Window& w, const QString& sql, const QString& id) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(sql, {id});
  if (db.Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return std::nullopt;
  }
  if (rs.AtEOF()) return std::nullopt;
  w.ListItemID_String = rs.Field(QStringLiteral("ListItemID")).StringValue();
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
  // An entry the pop-up does not offer (a company typed for a contact) still
  // shows its name.
  if (!SelectFirstRow(box, [&](int r) { return EqualsIgnoringCase(box->List(r), company); })) box->SetText(company);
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

void qelmar_Window::GetCompanyInfo() {
  const std::optional<QString> company = ReadAddressRow(
      *this,
      QStringLiteral("Select EntityLocation.ID, EntityLocation.ListItemID, EntityLocation.Address1, "
                     "EntityLocation.Address2, EntityLocation.City, EntityLocation.State, EntityLocation.PostalCode, "
                     "EntityLocation.Phone_1, EntityLocation.Extension, EntityLocation.Phone_2, EntityLocation.Fax, "
                     "EntityLocation.Website, EntityLocation.Email, Listitems.ListItem FROM EntityLocation JOIN "
                     "ListItems ON EntityLocation.ListItemID = ListItems.ID WHERE EntityLocation.ID = ?"),
      EntityLocationID_String);
  // The name shows even when the pop-up has no row for it (the caller selects
  // the row when there is one), so the company is seen and saved back as it is.
  if (company) cbx_ContactCompany()->SetText(*company);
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
  bool ok = true;
  if (!chosenID.isEmpty() && chosenID != ListItemID_String) {
    // Another company from the pop-up: the contact moves to it, and the
    // company it had keeps its name. Its stored address stays; one it lacks
    // is made from the box.
    itemID = chosenID;
    toolkit::RecordSet rs =
        db.SQLSelect(QStringLiteral("Select ID From EntityLocation Where ListItemID = ?"), {chosenID});
    ok = !db.Error();
    if (ok && !rs.AtEOF()) {
      addressID = rs.Field(QStringLiteral("ID")).StringValue();
      relinked = true;
    } else if (ok) {
      ok = db.SQLExecute(kInsertAddress, QVariantList{chosenID} + AddressValues(*this));
      if (ok) addressID = QString::number(db.LastRowID());
    }
    ok = ok && linkContact(addressID);
  } else if (!EntityLocationID_String.isEmpty()) {
    ok =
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
  if (relinked) GetCompanyInfo();
  LoadCompany_CBX();
  SelectFirstRow(box, [&](int r) { return box->RowTag(r).toString() == ListItemID_String; });
}
