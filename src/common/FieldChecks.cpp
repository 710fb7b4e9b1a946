#include "common/FieldChecks.h"

#include "common/FocusColour.h"
#include "common/Numbers.h"
#include "db/UserPrefs.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"

void MoneyFieldCheck(toolkit::TextField* field) {
  if (!field) return;
  QString text = field->Text().trimmed();
  bool refused = false;
  if (!text.isEmpty()) {
    // Only a symbol the text begins with, and the whole of it: "12$" keeps its
    // "$" (and is refused), and a symbol such as "kr" comes off in one piece.
    if (!gCurrencySymbol.isEmpty() && text.startsWith(gCurrencySymbol, Qt::CaseInsensitive))
      text.remove(0, gCurrencySymbol.size());
    if (!Numbers::IsNumeric(text)) {
      toolkit::MsgBox(QStringLiteral("This field must be numeric."));
      text.clear();
      refused = true;
    }
    field->SetText(text);
  }
  PaintUnfocused(field);
  if (refused) field->setFocus();
}

bool CleanMoneyField(toolkit::TextField* field, const QString& message) {
  if (!field || field->Text().trimmed().isEmpty()) return true;
  field->SetText(Numbers::CleanAmount(field->Text(), gCurrencySymbol));
  if (Numbers::IsNumeric(field->Text())) return true;
  toolkit::MsgBox(message);
  field->SetText(QString());
  field->setFocus();
  return false;
}

bool OpensCalendar(const QString& dateInputSetting, const QString& key) {
  if (!UsesPopupCalendar(dateInputSetting) || key.isEmpty()) return false;
  const ushort c = key.at(0).unicode();
  return (c >= 48 && c <= 58) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}
