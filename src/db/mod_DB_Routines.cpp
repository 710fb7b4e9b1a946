// The quoting and dialog routines every editing window shares: SQL quoting,
// the delete confirmation, the mandatory-field check, the typed-date check and
// the colour of an expiry date.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "toolkit/DateValue.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

namespace mod_DB {

// Looks the ID up in Items and returns true only when a row comes back; an empty ID is never
// queried and counts as not stored. On false a message box shows `refusal`, or a built-in two-line
// text when `refusal` is empty.
bool RecordHasStoredItem(const QString& itemID, const QString& refusal) {
  bool stored = false;
  if (!itemID.isEmpty()) {
    toolkit::RecordSet rs = qelmar->SQLSelect(QStringLiteral("SELECT ID FROM Items WHERE ID = ?"), {itemID});
    // A query error and an empty result both count as no stored item.
    stored = !qelmar->Error() && !rs.AtEOF();
  }
  if (!stored)
    toolkit::MsgBox(!refusal.isEmpty()
                        ? refusal
                        : QStringLiteral("This record belongs to no saved item, so it cannot be saved.") +
                              QStringLiteral("\n") +
                              QStringLiteral("Choose a saved item in the inventory list and add the record from "
                                             "its Warranty / Maintenance tab."));
  return stored;
}

// Trims the text, then doubles each single quote so the result can sit inside a quoted SQL
// literal: " it's " becomes "it''s".
QString EscapeSQL(const QString& text) {
  QString out = text.trimmed();
  out.replace(QLatin1Char('\''), QLatin1String("''"));
  return out;
}

// Shows a modal dialog with Delete and Cancel buttons and returns true only when the pressed
// button's caption equals the Delete caption, ignoring case; any other button gives false.
bool ConfirmDelete(const QString& kindOfThing) {
  toolkit::MessageDialog d;
  d.Title = QStringLiteral("Confirm Delete");
  d.Message = QStringLiteral("Are you sure you want to delete the selected ") + kindOfThing + QLatin1Char('?');
  d.Explanation = QStringLiteral("This action cannot be undone.");
  d.ActionCaption = mod_TranslateStrings::kDelete();
  d.CancelCaption = mod_TranslateStrings::kCancel();
  d.CancelVisible = true;
  const toolkit::MessageDialog::Button pressed = d.ShowModal();
  return d.CaptionOf(pressed).compare(mod_TranslateStrings::kDelete(), Qt::CaseInsensitive) == 0;
}

namespace {

// Text fields, pop-up menus and combo boxes are empty without text, list boxes
// without rows; anything else (a text area) always counts as filled in.
bool isEmptyControl(QWidget* control) {
  // A null control counts as filled in, so it never appears in the missing list.
  if (!control) return false;
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text().isEmpty();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().isEmpty();
  if (auto* view = qobject_cast<QAbstractItemView*>(control)) return !view->model() || view->model()->rowCount() == 0;
  // A list box control that is not an item view tells its row count through
  // its ListCount property.
  const QVariant rows = control->property("ListCount");
  // Only a control carrying a ListCount property is judged by it; one without that property counts
  // as filled in.
  if (rows.isValid()) return rows.toInt() == 0;
  return false;
}

} // namespace

// Names pair with controls by index, and a missing name gives an empty line. Each empty control
// adds its name to the explanation. The dialog is shown only when at least one control is empty,
// and the result is true only when none is.
bool CheckMandatoryFields(const QList<QWidget*>& controls, const QStringList& names) {
  const QString eol = QStringLiteral("\n");
  toolkit::MessageDialog d;
  d.Title = QStringLiteral("Missing Information");
  d.Message = QStringLiteral("Missing mandatory fields");
  d.Explanation = QStringLiteral("There are some fields that must be filled in.") + eol + eol +
                  QStringLiteral("These fields include:") + eol;
  d.ActionCaption = QStringLiteral("Close");
  d.CancelVisible = false;
  d.IconKind = toolkit::MessageDialog::Icon::Note;

  bool anyEmpty = false;
  for (int i = 0; i < controls.size(); ++i) {
    if (isEmptyControl(controls[i])) {
      anyEmpty = true;
      d.Explanation += eol + QStringLiteral("     - ") + names.value(i);
    }
    // Yields once per control, whether or not that control was empty.
    toolkit::YieldToEventLoop();
  }
  if (!anyEmpty) return true;
  d.ShowModal();
  return false;
}

// Only a QLineEdit is checked. Surrounding blanks are trimmed off the field, and an empty text
// passes. A text that does not parse brings a message giving today's date in both accepted forms,
// then the field gets focus with all its text selected for retyping.
void ValidateDateField(QWidget* textField) {
  auto* field = qobject_cast<QLineEdit*>(textField);
  if (!field) return;
  const QString trimmed = field->text().trimmed();
  if (trimmed.isEmpty()) return;
  if (field->text() != trimmed) field->setText(trimmed);

  toolkit::DateValue parsed;
  if (toolkit::DateValue::ParseDate(trimmed, parsed)) return;

  const toolkit::DateValue today(toolkit::Today());
  toolkit::MsgBox(QStringLiteral("That is not a valid date format.") + QStringLiteral("\n") +
                  QStringLiteral("Acceptable formats:  ") + today.ShortDate() + QStringLiteral(" or ") +
                  today.SQLDate());
  field->setFocus();
  field->selectAll();
}

QColor ExpirationDateColor(const QString& dateText) {
  toolkit::DateValue parsed{QDate()};  // not the default, which reads the clock
  // Red only for a parsable date before today; empty or unparsable text stays black.
  if (toolkit::DateValue::ParseDate(dateText, parsed) && parsed.Date() < toolkit::Today()) return QColor(255, 0, 0);
  return QColor(0, 0, 0);
}

} // namespace mod_DB
