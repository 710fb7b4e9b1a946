// The contact form of the entity contacts window: the Save/Close bar, focus
// colours, the help tag, the list's rows, loading the chosen contact, and
// saving it with the rule of one primary contact per entity.
#include "common/CaseFold.h"
#include "common/FocusColour.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/ListEntryPopups.h"
#include "media/PictureRoutines.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"

namespace {

const QString kContactGroupList = QStringLiteral("Contact Group");

// The stored text of a typed value: trimmed, as the save stores every text.
QString Stored(const QString& typed) { return typed.trimmed(); }

} // namespace

// --- the bar, focus colours, help tag, rows -----------------------------------------------

void winEntityContactInfo::ccSaveClose1_SaveIt(ccSaveClose*) { SaveContact(); }

// Unsaved edits go without a question.
void winEntityContactInfo::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

#define STASHWISE_FOCUS_HANDLERS(Type, name)                                               \
  void winEntityContactInfo::name##_GotFocus(Type* control) { PaintFocused(control); } \
  void winEntityContactInfo::name##_LostFocus(Type* control) { PaintUnfocused(control); }
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfDepartment)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfTitle)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfFirstName)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfEmail)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfCell)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfFax)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfExtension)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfPhone)
STASHWISE_FOCUS_HANDLERS(toolkit::TextArea, taComments)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfLastName)
#undef STASHWISE_FOCUS_HANDLERS

void winEntityContactInfo::chkPrimaryContact_MouseEnter(toolkit::CheckBox* control) {
  control->setToolTip(gShowHelpTags ? QStringLiteral("Make this the primary contact.") : QString());
}

// Stripes: even rows in the list colour, odd rows white, down to the empty
// rows below the last contact.
bool winEntityContactInfo::lbEntityContacts_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row,
                                                                int) {
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  g->FillRect(0, 0, g->Width(), g->Height());
  return false;
}

// --- loading the chosen contact ------------------------------------------------------------

void winEntityContactInfo::lbEntityContacts_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row < 0) return;
  ContactID_String = control->RowTag(row).toString();
  cvAddContactImage()->setVisible(true);
  cvDeleteContact()->setVisible(true);
  cvContactImage()->SetBackdrop(QImage());
  LoadContactImage(ContactID_String, cvContactImage());

  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(
      QStringLiteral("Select ID, FirstName, LastName, Title, Department, Phone_Work, Extension, Fax_Work, Cell_Work, "
                     "Email_Work, Notes_Work, PrimaryContact, GroupName FROM Contacts WHERE ID = ?"),
      {ContactID_String});
  const bool failed = db.Error();
  if (failed) mod_DB::ShowDatabaseError(false, QString());
  if (failed || rs.AtEOF()) {
    // A contact that cannot be read leaves no ID behind, so a save cannot
    // write what the form still shows over that contact's row.
    ClearContactFields();
    cvAddContactImage()->setVisible(false);
    cvDeleteContact()->setVisible(false);
    return;
  }
  const QList<QPair<QWidget*, const char*>> columns{
      {tfFirstName(), "FirstName"}, {tfLastName(), "LastName"},     {tfTitle(), "Title"},
      {tfDepartment(), "Department"}, {tfPhone(), "Phone_Work"},    {tfExtension(), "Extension"},
      {tfFax(), "Fax_Work"},        {tfCell(), "Cell_Work"},        {tfEmail(), "Email_Work"},
      {taComments(), "Notes_Work"}};
  for (const auto& [field, column] : columns) SetFormText(field, rs.Field(QLatin1String(column)).StringValue());
  chkPrimaryContact()->SetValue(
      rs.Field(QStringLiteral("PrimaryContact")).StringValue().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);

  const QString group = rs.Field(QStringLiteral("GroupName")).StringValue();
  toolkit::ComboBox* box = cbx_ContactGroup();
  box->SetListIndex(-1);
  for (int i = 0; i < box->ListCount(); ++i) {
    if (EqualsIgnoringCase(box->List(i), group)) {
      box->SetListIndex(i);
      break;
    }
  }
  // A stored group the box does not offer (one added since the window
  // opened) still shows, so saving the contact again keeps it.
  if (box->ListIndex() < 0) box->SetText(group);
  rs.Close();
}

// --- saving -----------------------------------------------------------------------------------

void winEntityContactInfo::SaveContact() {
  // Contacts of no entity are the main window's own: nothing is saved here.
  const QString entity = EntityID();
  if (entity.isEmpty()) {
    toolkit::MsgBox(QStringLiteral("Please choose a company or place in the List Editor first."));
    return;
  }
  if (!mod_DB::CheckMandatoryFields({tfFirstName()}, {QStringLiteral("First name")})) return;

  // A new group joins its list (committed at once).
  const QString group = Stored(cbx_ContactGroup()->Text());
  if (!group.isEmpty() && !mod_DB::ListItemExists(kContactGroupList, group))
    mod_DB::AddNewEntity(kContactGroupList, group);

  // Unmarking the previous primary contact and storing this one go together:
  // a failure of either leaves both as they were.
  if (!CheckForPrimaryContact(entity)) return;

  const QString primary = chkPrimaryContact()->Value() ? QStringLiteral("True") : QStringLiteral("False");
  const QVariantList texts{Stored(tfFirstName()->Text()), Stored(tfLastName()->Text()),  Stored(tfTitle()->Text()),
                           Stored(tfDepartment()->Text()), Stored(tfPhone()->Text()),    Stored(tfExtension()->Text()),
                           Stored(tfFax()->Text()),        Stored(tfCell()->Text()),     Stored(tfEmail()->Text())};
  const QString notes = Stored(taComments()->Text());
  auto& db = *mod_DB::qelmar;
  const bool inserting = ContactID_String.isEmpty();
  bool ok;
  if (!inserting) {
    ok = db.SQLExecute(QStringLiteral("Update Contacts Set FirstName = ?, LastName = ?, Title = ?, Department = ?, "
                                      "Phone_Work = ?, Extension = ?, Fax_Work = ?, Cell_Work = ?, Email_Work = ?, "
                                      "PrimaryContact = ?, Notes_Work = ?, GroupName = ? Where ID = ?"),
                       texts + QVariantList{primary, notes, group, ContactID_String});
  } else {
    ok = db.SQLExecute(QStringLiteral("Insert Into Contacts (EntityLocationID ,FirstName, LastName, Title, Department, "
                                      "Phone_Work, Extension, Fax_Work, Cell_Work, Email_Work, PrimaryContact, "
                                      "Notes_Work, GroupName) Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       QVariantList{entity} + texts + QVariantList{primary, notes, group});
  }
  const qint64 newID = inserting ? db.LastRowID() : 0;
  if (!ok) return mod_DB::ShowDatabaseError(true, QString());
  // A contact deleted since it was chosen has no row left to update.
  if (!inserting && mod_DB::ChangedRows() == 0) return mod_DB::ReportRowGone(QStringLiteral("contact"));
  if (!mod_DB::CommitOrReport()) return;
  RefreshContactList();
  cvAddContactImage()->setVisible(true);
  cvDeleteContact()->setVisible(false);
  if (inserting) ContactID_String = QString::number(newID);
}

bool winEntityContactInfo::CheckForPrimaryContact(const QString& entityID) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(
      QStringLiteral("Select ID From Contacts Where EntityLocationID = ? AND PrimaryContact = 'True'"), {entityID});
  // Without knowing the current primary contact a save could leave two.
  if (db.Error()) {
    mod_DB::ShowDatabaseError(true, QString());
    return false;
  }
  QString found;
  const bool any = !rs.AtEOF();
  if (any) found = rs.Field(QStringLiteral("ID")).StringValue();
  rs.Close();
  if (!any || !chkPrimaryContact()->Value() || EqualsIgnoringCase(found, ContactID_String)) return true;
  if (db.SQLExecute(QStringLiteral("Update Contacts Set PrimaryContact = 'False' Where ID = ?"), {found})) return true;
  mod_DB::ShowDatabaseError(true, QString());
  return false;
}
