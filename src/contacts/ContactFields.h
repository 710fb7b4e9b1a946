// The contact form's text controls with the columns they show: the contact's
// own columns of Contacts, and the company's address columns of
// EntityLocation. Loading, clearing and saving walk the same lists.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class qelmar_Window;
namespace toolkit {
class ComboBox;
}

namespace ContactFields {

struct Field {
  QString Column;
  QWidget* Control; // a text field or a text area
};

// The contact's text columns, in the order a load fills them: the Personal
// page (names, address, phones, e-mail, birth date, notes), then the Work
// page (title, department, phones, e-mail, notes).
QList<Field> ContactText(const qelmar_Window& w);

// The company box's eleven fields, in the order of their EntityLocation
// columns: Address1, Address2, City, State, PostalCode, Phone_1, Extension,
// Phone_2, Fax, Website, Email.
QList<Field> CompanyAddress(const qelmar_Window& w);

// The text of a text field or text area, and setting it.
QString TextOf(const QWidget* control);
void SetTextOf(QWidget* control, const QString& text);

// The field's text as a save stores it: trimmed (a bound value keeps its
// quotes as typed, as the escaped literal stored them).
QString Stored(const QWidget* control);

// Selects the first row of `box` for which `matches` holds, giving the event
// loop a turn after each row passed over; false when no row matched (the
// selection is then left as it was).
bool SelectFirstRow(toolkit::ComboBox* box, const std::function<bool(int row)>& matches);

} // namespace ContactFields
