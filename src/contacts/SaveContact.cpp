// Saving the contact form: the mandatory first name, a new contact group,
// one insert or update of the contact's row, then its company, the owners of
// the item editor and the contacts list, with the saved contact shown again.
#include "common/ccSaveClose.h"
#include "contacts/ContactFields.h"
#include "db/mod_DB.h"
#include "mainwindow/ListEntryPopups.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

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
  // 6. The contact's row is stored.
  const qint64 newID = db.LastRowID();
  if (!mod_DB::CommitOrReport()) return;
  cvAddContactImage()->setVisible(true);
  if (isNew) ContactID_String = QString::number(newID);

  // 7. - 8. The company and the owner, as the form shows them now.
  if (!cbx_ContactCompany()->Text().trimmed().isEmpty()) SaveContactWorkInfo();
  if (owner == QLatin1String("True")) LoadOwner_PM();

  // 9. The list for the filter in force, with the saved contact chosen again
  // by its ID when the filter lists it.
  GetContacts(ContactGroup_String);
  toolkit::ListBox* list = lbContacts();
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) == ContactID_String) {
      list->SetListIndex(row);
      break;
    }
    toolkit::YieldToEventLoop();
  }
}
