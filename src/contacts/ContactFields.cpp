/*
 * Pairs each text control of the contact form with the column it shows, so loading, clearing and
 * saving walk one list instead of naming every control. TextOf and SetTextOf reach a control's
 * text whether it is a text field or a text area, and Stored gives the trimmed text a save writes.
 * SelectFirstRow picks a combo box row by a caller's test.
 */
#include "contacts/ContactFields.h"

#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/EventLoop.h"

namespace ContactFields {

// Builds a new list on each call from the window's accessors. LoadContact reads each column by
// this name from its record set, so every name here must be among the columns its select lists.
QList<Field> ContactText(const qelmar_Window& w) {
  return {
      {QStringLiteral("FirstName"), w.tfFirstName()},
      {QStringLiteral("LastName"), w.tfLastName()},
      {QStringLiteral("Address1"), w.tfPersonalAddress1()},
      {QStringLiteral("Address2"), w.tfPersonalAddress2()},
      {QStringLiteral("City"), w.tfPersonalCity()},
      {QStringLiteral("State"), w.tfPersonalStateProvince()},
      {QStringLiteral("PostalCode"), w.tfPersonalPostalCode()},
      {QStringLiteral("Phone_Home"), w.tfPersonalPhone()},
      {QStringLiteral("Fax_Home"), w.tfPersonalFax()},
      {QStringLiteral("Cell_Home"), w.tfPersonalCell()},
      {QStringLiteral("Email_Home"), w.tfPersonalEmail()},
      {QStringLiteral("Birthdate"), w.tfBirthDate()},
      {QStringLiteral("Notes_Home"), w.taPersonalNotes()},
      {QStringLiteral("Title"), w.tfWorkTitle()},
      {QStringLiteral("Department"), w.tfWorkDepartment()},
      {QStringLiteral("Phone_Work"), w.tfWorkPhone()},
      {QStringLiteral("Extension"), w.tfWorkExtension()},
      {QStringLiteral("Fax_Work"), w.tfWorkFax()},
      {QStringLiteral("Cell_Work"), w.tfWorkCell()},
      {QStringLiteral("Email_Work"), w.tfWorkEmail()},
      {QStringLiteral("Notes_Work"), w.taWorkNotes()},
  };
}

// Names such as Address1, City and State also appear in ContactText, but here they name
// EntityLocation's columns, not those of Contacts.
QList<Field> CompanyAddress(const qelmar_Window& w) {
  return {
      {QStringLiteral("Address1"), w.tfCompAddr1()}, {QStringLiteral("Address2"), w.tfCompAddr2()},
      {QStringLiteral("City"), w.tfCompCity()},      {QStringLiteral("State"), w.tfCompState()},
      {QStringLiteral("PostalCode"), w.tfCompZip()}, {QStringLiteral("Phone_1"), w.tfCompPhone_1()},
      {QStringLiteral("Extension"), w.tfCompExt()},  {QStringLiteral("Phone_2"), w.tfCompPhone_2()},
      {QStringLiteral("Fax"), w.tfCompFax()},        {QStringLiteral("Website"), w.tfCompWebsite()},
      {QStringLiteral("Email"), w.tfCompEmail()},
  };
}

// Tries a text field first, then a text area; any other widget, or a null one, gives an empty
// string.
QString TextOf(const QWidget* control) {
  if (auto* field = qobject_cast<const toolkit::TextField*>(control)) return field->Text();
  if (auto* area = qobject_cast<const toolkit::TextArea*>(control)) return area->Text();
  return QString();
}

// A control of any other kind is left as it was, without a message.
void SetTextOf(QWidget* control, const QString& text) {
  if (auto* field = qobject_cast<toolkit::TextField*>(control))
    field->SetText(text);
  else if (auto* area = qobject_cast<toolkit::TextArea*>(control))
    area->SetText(text);
}

// For example "  Smith " is stored as "Smith"; a blank-only field stores an empty string.
QString Stored(const QWidget* control) { return TextOf(control).trimmed(); }

// Rows are tried from 0 upward and the scan stops at the first match, so when several rows match,
// the lowest wins. An empty box returns false at once.
bool SelectFirstRow(toolkit::ComboBox* box, const std::function<bool(int row)>& matches) {
  // ListCount is read again on every pass, so rows removed while the event loop runs shorten the
  // scan.
  for (int row = 0; row < box->ListCount(); ++row) {
    if (matches(row)) {
      box->SetListIndex(row);
      return true;
    }
    // The yield comes only after a row that did not match, so a match is selected without letting
    // other events in first.
    toolkit::YieldToEventLoop();
  }
  return false;
}

} // namespace ContactFields
