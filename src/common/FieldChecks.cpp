/*
 * Checks and cleans number and money text fields, and lets a field carry a stored value beside the
 * text that shows it. ShowStoredValue records the value and the field's resulting text as
 * properties. ShowsStoredValue compares the current text with that record, and ValueToSave returns
 * the stored value only while the text is unchanged; otherwise it returns the trimmed text.
 * ShowAmountAgain swaps the currency symbol and re-records the text, so the stored value survives
 * a change of symbol.
 */
#include "common/FieldChecks.h"

#include "common/FocusColour.h"
#include "common/Numbers.h"
#include "common/PreferenceValues.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"

void MoneyFieldCheck(toolkit::TextField* field) {
  if (!field) return;
  // Trimmed first, so spaces around a symbol don't hide it from removal.
  QString text = field->Text().trimmed();
  bool refused = false;
  if (!text.isEmpty()) {
    // Only a symbol at the start or the end, and the whole of it: "1$2" keeps
    // its "$" (and is refused), and a symbol such as "kr" comes off in one
    // piece.
    text = Numbers::WithoutCurrencySymbol(text, gCurrencySymbol);
    if (!Numbers::IsExactNumber(text)) {
      toolkit::MsgBox(QStringLiteral("This field must be numeric."));
      text.clear();
      refused = true;
    }
    // Accepted text is written back without its symbol; refused text is written back empty.
    field->SetText(text);
  }
  PaintUnfocused(field);
  // Focus returns only on refusal, after the field is painted as unfocused.
  if (refused) field->setFocus();
}

bool CleanNumberField(toolkit::TextField* field, const QString& currencySymbol, const QString& message) {
  // An empty or blank field passes untouched.
  if (!field || field->Text().trimmed().isEmpty()) return true;
  if (Numbers::IsExactNumber(Numbers::WithoutCurrencySymbol(field->Text(), currencySymbol))) {
    field->SetText(Numbers::CleanAmount(field->Text(), currencySymbol));
    return true;
  }
  toolkit::MsgBox(message);
  // The field is cleared and focused, and false lets the caller stop its save.
  field->SetText(QString());
  field->setFocus();
  return false;
}

bool CleanMoneyField(toolkit::TextField* field, const QString& message) {
  return CleanNumberField(field, gCurrencySymbol, message);
}

namespace {
const char* const kStoredValue = "StoredAmountValue";
const char* const kStoredText = "StoredAmountText";
} // namespace

void ShowStoredValue(toolkit::TextField* field, const QString& text, const QVariant& value) {
  if (!field) return;
  field->SetText(text);
  // Held in a list, so that a NULL stays a NULL.
  field->setProperty(kStoredValue, QVariantList{value});
  // Records the text the field holds after SetText, which is what ShowsStoredValue compares
  // against.
  field->setProperty(kStoredText, field->Text());
}

bool ShowsStoredValue(const toolkit::TextField* field) {
  if (!field) return false;
  const QVariant shown = field->property(kStoredText);
  // A field never given a stored value has no recorded text, so this gives false.
  return shown.isValid() && shown.toString() == field->Text();
}

QVariant StoredValue(const toolkit::TextField* field) {
  return field ? field->property(kStoredValue).toList().value(0) : QVariant();
}

QVariant ValueToSave(const toolkit::TextField* field) {
  if (!field) return {};
  // For example, a stored 12.5 shown as "$12.50" saves 12.5, but once the user types "$13 " it
  // saves "$13".
  return ShowsStoredValue(field) ? StoredValue(field) : QVariant(field->Text().trimmed());
}

void ClearStoredValue(toolkit::TextField* field) {
  if (!field) return;
  field->SetText(QString());
  // Both properties are cleared, so ShowsStoredValue is false until the next ShowStoredValue.
  field->setProperty(kStoredValue, QVariant());
  field->setProperty(kStoredText, QVariant());
}

void ShowAmountAgain(toolkit::TextField* field, const QString& oldSymbol) {
  if (!field) return;
  const QString again = Numbers::WithOtherCurrencySymbol(field->Text(), oldSymbol, gCurrencySymbol);
  if (again == field->Text()) return;
  const bool stored = ShowsStoredValue(field);
  field->SetText(again);
  // Without this, the new symbol's text would no longer match, and the stored value would be
  // dropped on save.
  if (stored) field->setProperty(kStoredText, field->Text());
}

