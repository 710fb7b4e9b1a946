// The contact form: showing the contact chosen in the list, emptying the form
// and starting a new contact.
#include "common/CaseFold.h"
#include "common/ccSaveClose.h"
#include "contacts/ContactFields.h"
#include "contacts/ContactForm.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "media/PictureRoutines.h"
#include "toolkit/ListBox.h"

using ContactFields::SelectFirstRow;

void ContactForm::SetContactSaveEnabled(qelmar_Window& w, bool enabled) {
  ccSaveClose* bar = w.ccSaveCloseContacts();
  if (bar && bar->pbSave()) bar->pbSave()->setEnabled(enabled);
}

void qelmar_Window::ClearContactFields() {
  // A contact typed next starts without a company link.
  ContactID_String.clear();
  EntityLocationID_String.clear();
  ListItemID_String.clear();
  for (const ContactFields::Field& f : ContactFields::ContactText(*this))
    ContactFields::SetTextOf(f.Control, QString());
  cbx_ContactGroup()->SetListIndex(-1);
  cbx_ContactGroup()->SetText(QString());
  cvContactImage()->SetBackdrop(QImage());
  cvAddContactImage()->setVisible(false);
  cvDeleteContactImage()->setVisible(false);
  chkOwner()->SetValue(false);
  chkPrimaryContact()->SetValue(false);
  cbx_ContactCompany()->SetListIndex(-1);
  cbx_ContactCompany()->SetText(QString());
  for (const ContactFields::Field& f : ContactFields::CompanyAddress(*this))
    ContactFields::SetTextOf(f.Control, QString());
  lblListName()->SetText(QString());
  lblImageMessage()->SetText(QString());
}

void qelmar_Window::AddNewContact() {
  // The first name lies on the Personal page, which must show to take the focus.
  tpContacts()->SetValue(0);
  tfFirstName()->setFocus();
}

void ContactForm::LoadContact(qelmar_Window& w, int row) {
  w.ClearContactFields();
  w.ContactSelectedRow_Integer = row;
  w.ContactID_String = w.lbContacts()->Cell(row, 0);
  w.EntityLocationID_String.clear();
  w.ListItemID_String.clear();
  w.cvAddContactImage()->setVisible(true);
  SetContactSaveEnabled(w, true);

  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(
      QStringLiteral("Select ID, EntityLocationID, FirstName, LastName, Address1, Address2, City, State, PostalCode, "
                     "Phone_Home, Fax_Home, Cell_Home, Email_Home, Birthdate, GroupName, Notes_Home, OwnerList, "
                     "Title, Department, Phone_Work, Extension, Fax_Work, Cell_Work, Email_Work, Notes_Work, "
                     "PrimaryContact FROM Contacts WHERE ID = ?"),
      {w.ContactID_String});
  const bool failed = db.Error();
  if (failed) mod_DB::ShowDatabaseError(false, QString());
  if (failed || rs.AtEOF()) {
    // Nothing was loaded: the form must not save its empty fields over the
    // stored contact, nor a picture under its ID.
    w.ContactID_String.clear();
    w.cvAddContactImage()->setVisible(false);
    SetContactSaveEnabled(w, false);
    return;
  }

  w.EntityLocationID_String = rs.Field(QStringLiteral("EntityLocationID")).StringValue();
  for (const ContactFields::Field& f : ContactFields::ContactText(w))
    ContactFields::SetTextOf(f.Control, rs.Field(f.Column).StringValue());
  w.chkPrimaryContact()->SetValue(rs.Field(QStringLiteral("PrimaryContact")).BooleanValue());
  w.chkOwner()->SetValue(rs.Field(QStringLiteral("OwnerList")).BooleanValue());

  // The group: its row when the list has it, otherwise the stored text alone,
  // so a save keeps it.
  const QString group = rs.Field(QStringLiteral("GroupName")).StringValue();
  toolkit::ComboBox* groups = w.cbx_ContactGroup();
  groups->SetListIndex(-1);
  if (!SelectFirstRow(groups, [&](int r) { return EqualsIgnoringCase(groups->List(r), group); }))
    groups->SetText(group);
  rs.Close();

  if (!w.EntityLocationID_String.isEmpty()) {
    GetCompanyInfo(w);
    toolkit::ComboBox* companies = w.cbx_ContactCompany();
    SelectFirstRow(companies,
                   [&](int r) { return EqualsIgnoringCase(companies->RowTag(r).toString(), w.ListItemID_String); });
  }

  // The canvas was emptied above: a contact without a picture leaves it so.
  LoadContactImage(w.ContactID_String, w.cvContactImage());
  w.cvDeleteContactImage()->setVisible(!w.cvContactImage()->Backdrop().isNull());
}
