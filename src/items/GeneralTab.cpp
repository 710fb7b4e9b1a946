// The General tab's fields: filling and emptying the tab, the focus colour,
// the item name's hold on Save, the money and quantity checks, the date fields'
// calendar key and the default picture.
#include <QColor>

#include "common/FocusColour.h"
#include "common/Numbers.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "items/ItemGlobals.h"
#include "items/ItemCalls.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"

namespace {

// Leaving a money field: a leading currency symbol is dropped, and a text
// that is then no number is refused (emptied, the focus sent back). Blanks
// alone are left as they are.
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

// Leaving the quantity: a text that is no number is refused but kept.
void QuantityCheck(toolkit::TextField* field) {
  if (!field) return;
  const QString text = field->Text().trimmed();
  bool refused = false;
  if (!text.isEmpty()) {
    field->SetText(text);
    if (!Numbers::IsNumeric(text)) {
      toolkit::MsgBox(QStringLiteral("This field must be numeric."));
      refused = true;
    }
  }
  PaintUnfocused(field);
  if (refused) field->setFocus();
}

// A letter, a digit or a colon opens the calendar in a date field set to
// "PopUp Calendar"; every other key is typed.
bool OpensCalendar(const QString& setting, const QString& key) {
  if (!UsesPopupCalendar(setting) || key.isEmpty()) return false;
  const ushort c = key.at(0).unicode();
  return (c >= 48 && c <= 58) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

} // namespace

// --- filling and emptying the tab ------------------------------------------------

void qelmar_Window::LoadItemFields(toolkit::ListBox* list) {
  if (!list) return;
  const int r = list->ListIndex();
  if (r < 0) return;
  auto number = [&](int column) {
    QString cell = list->Cell(r, column);
    cell.remove(QLatin1Char(','));
    return Numbers::Val(cell);
  };

  ItemRecordID_String = list->Cell(r, 0);
  tfItemName()->SetText(list->Cell(r, 1));
  tfModel()->SetText(list->Cell(r, 6));
  tfSerialNo()->SetText(list->Cell(r, 7));
  tfPurchaseDate()->SetText(list->Cell(r, 9));
  gDefaultImageID = list->Cell(r, 14);
  tfManufacturedDate()->SetText(list->Cell(r, 15));
  taItemComments()->SetText(list->Cell(r, 16));
  tfPrice()->SetText(Numbers::FormatAmount(number(10), gCurrencySymbol));
  tfQuantity()->SetText(Numbers::Format(Numbers::Val(list->Cell(r, 13)), QStringLiteral("###,##0")));
  tfValue()->SetText(Numbers::FormatAmount(number(17), gCurrencySymbol));
}

void qelmar_Window::ClearItemFields() {
  ItemRecordID_String.clear();
  // A combo box without a selected row shows no text, also when the text was
  // typed rather than chosen.
  auto clearCombo = [](toolkit::ComboBox* box) {
    if (!box) return;
    box->SetListIndex(-1);
    box->SetText(QString());
  };
  tfItemName()->SetText(QString());
  clearCombo(cbx_ItemManufacturer());
  tfModel()->SetText(QString());
  tfSerialNo()->SetText(QString());
  clearCombo(cbx_ItemMerchant());
  tfPurchaseDate()->SetText(QString());
  tfPrice()->SetText(QString());
  tfValue()->SetText(QString());
  tfManufacturedDate()->SetText(QString());
  tfQuantity()->SetText(QString());
  clearCombo(cbx_ItemOwner());
  clearCombo(cbx_ItemCategory());
  clearCombo(cbx_ItemLocation());
  clearCombo(cbx_ItemCondition());
  clearCombo(cbx_ItemStatus());
  taItemComments()->SetText(QString());
  cvDefaultImage()->SetBackdrop(QImage());
  lblItemFeedback()->SetText(QString());
}

// --- focus colour ------------------------------------------------------------------

void qelmar_Window::tfItemName_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfItemName_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfModel_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfModel_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfSerialNo_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfSerialNo_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfManufacturedDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfManufacturedDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfPurchaseDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfPurchaseDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::taItemComments_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void qelmar_Window::taItemComments_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void qelmar_Window::tfPrice_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfValue_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfQuantity_GotFocus(toolkit::TextField* control) { PaintFocused(control); }

// --- checks on leaving a field -----------------------------------------------------

void qelmar_Window::tfPrice_LostFocus(toolkit::TextField* control) { MoneyFieldCheck(control); }
void qelmar_Window::tfValue_LostFocus(toolkit::TextField* control) { MoneyFieldCheck(control); }
void qelmar_Window::tfQuantity_LostFocus(toolkit::TextField* control) { QuantityCheck(control); }

// --- the item name holds Save --------------------------------------------------------

void qelmar_Window::tfItemName_TextChange(toolkit::TextField* control) {
  ccSaveClose* bar = ccSaveClose1();
  if (!bar || !bar->pbSave()) return;
  bar->pbSave()->setEnabled(!control->Text().trimmed().isEmpty());
}

// --- the date fields' calendar key -----------------------------------------------------

bool qelmar_Window::tfManufacturedDate_KeyDown(toolkit::TextField* control, const QString& key) {
  if (!OpensCalendar(gDateInputManufacturedDate, key)) return false;
  popupCalendar(control);
  return true;
}

bool qelmar_Window::tfPurchaseDate_KeyDown(toolkit::TextField* control, const QString& key) {
  if (!OpensCalendar(gDateInputPurchaseDate, key)) return false;
  popupCalendar(control);
  return true;
}

// --- the default picture -------------------------------------------------------------

void qelmar_Window::cvDefaultImage_DoubleClick(toolkit::Canvas*, int, int) {
  OpenFileInDefaultApp(QStringLiteral("Image"), gDefaultImageID);
}

void qelmar_Window::cvDefaultImage_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}

void qelmar_Window::cvDefaultImage_MouseEnter(toolkit::Canvas* control) {
  control->setToolTip(gShowHelpTags ? QStringLiteral("Double-click image to view enlarged") : QString());
}
