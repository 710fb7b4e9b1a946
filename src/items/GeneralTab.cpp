// The General tab's fields: filling and emptying the tab, the focus colour,
// the item name's hold on Save, the money and quantity checks, the date fields'
// calendar key, the pop-up calendar of all the window's date fields, and the
// default picture.
#include <QColor>
#include <QPointer>

#include "common/FieldChecks.h"
#include "common/FocusColour.h"
#include "common/Numbers.h"
#include "common/ccSaveClose.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/GeneralTab.h"
#include "items/ItemEditorState.h"
#include "items/LoadedItem.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ListBox.h"

namespace {

// Leaving the quantity: a text that is no number is refused but kept.
void QuantityCheck(toolkit::TextField* field) {
  if (!field) return;
  const QString text = field->Text().trimmed();
  bool refused = false;
  if (!text.isEmpty()) {
    field->SetText(text);
    if (!Numbers::IsExactNumber(text)) {
      toolkit::MsgBox(QStringLiteral("This field must be numeric."));
      refused = true;
    }
  }
  PaintUnfocused(field);
  if (refused) field->setFocus();
}

// The inventory list column that shows each column the save writes, in the
// save's order (LoadedItem::kColumns).
constexpr int kListColumns[LoadedItem::kColumnCount] = {1, 5, 6, 7, 8, 9, 10, 17, 15, 13, 12, 2, 3, 11, 4, 16};

// The item's stored values, column by column in the save's order, with the
// database's text of each; false when the row cannot be read.
bool ReadStoredItem(const QString& id, QVariantList* values, QStringList* texts) {
  if (!mod_DB::qelmar || id.isEmpty()) return false;
  QStringList columns;
  for (const char* column : LoadedItem::kColumns) columns << QLatin1String(column);
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("SELECT %1 FROM Items WHERE ID = ?").arg(columns.join(QStringLiteral(", "))), {id});
  if (mod_DB::qelmar->Error() || rs.AtEOF()) return false;
  for (int i = 1; i <= LoadedItem::kColumnCount; ++i) {
    const toolkit::DatabaseField field = rs.IdxField(i);
    *values << (field.IsNull() ? QVariant() : field.Value());
    *texts << field.StringValue();
  }
  return true;
}

} // namespace

// --- filling and emptying the tab ------------------------------------------------

void GeneralTab::LoadItemFields(qelmar_Window& w, toolkit::ListBox* list) {
  if (!list) return;
  const int r = list->ListIndex();
  if (r < 0) return;
  w.ItemRecordID_String = list->Cell(r, 0);
  w.ItemEditor().DefaultImageID = list->Cell(r, 14);

  // The fields show the stored row, read by the item's ID: the list's price
  // column is rounded for showing. When the row cannot be read the list's
  // cells stand in, and no field counts as holding a stored value.
  QVariantList stored;
  QStringList texts;
  if (ReadStoredItem(w.ItemRecordID_String, &stored, &texts)) {
    w.ItemEditor().Loaded.Remember(w.ItemRecordID_String, stored);
  } else {
    w.ItemEditor().Loaded.Forget();
    texts.clear();
    for (const int column : kListColumns) texts << list->Cell(r, column);
  }
  auto amount = [&](int column) {
    QString text = texts[column];
    text.remove(QLatin1Char(','));
    return Numbers::FormatAmount(Numbers::Val(text), gCurrencySymbol);
  };

  using namespace LoadedItem;
  const QList<QWidget*> controls = LoadedItem::Controls(w);
  auto show = [&](int column, const QString& text) {
    controls[column]->setProperty("Text", text);
    w.ItemEditor().Loaded.NoteShown(column, TextOf(controls[column]));
  };
  show(ItemName, texts[ItemName]);
  show(Model, texts[Model]);
  show(SerialNo, texts[SerialNo]);
  show(PurchaseDate, texts[PurchaseDate]);
  show(ManufacturedDate, texts[ManufacturedDate]);
  show(ItemComments, texts[ItemComments]);
  // Whole quantities and cent amounts as the masks show them; any further
  // decimals are kept, so that saving stores the same number.
  show(Price, amount(Price));
  show(Quantity, Numbers::FormatKept(Numbers::Val(texts[Quantity]), QStringLiteral("###,##0")));
  show(ReplacementValue, amount(ReplacementValue));
}

void qelmar_Window::ShowAmountsAgain(const QString& oldSymbol) {
  const QList<QWidget*> controls = LoadedItem::Controls(*this);
  for (const int column : {LoadedItem::Price, LoadedItem::ReplacementValue}) {
    auto* field = static_cast<toolkit::TextField*>(controls[column]);
    const bool loaded = ItemEditor().Loaded.Unchanged(ItemRecordID_String, column, field->Text());
    ShowAmountAgain(field, oldSymbol);
    if (loaded) ItemEditor().Loaded.NoteShown(column, field->Text());
  }
  ShowAmountAgain(tfInsCoverage(), oldSymbol);
  ShowAmountAgain(tfAppraisedValue(), oldSymbol);
  stTotlblMaintenanceCosts()->SetText(
      Numbers::WithOtherCurrencySymbol(stTotlblMaintenanceCosts()->Text(), oldSymbol, gCurrencySymbol));
}

void GeneralTab::ClearItemFields(qelmar_Window& w) {
  w.ItemRecordID_String.clear();
  w.ItemEditor().Loaded.Forget();
  // A combo box without a selected row shows no text, also when the text was
  // typed rather than chosen.
  auto clearCombo = [](toolkit::ComboBox* box) {
    if (!box) return;
    box->SetListIndex(-1);
    box->SetText(QString());
  };
  w.tfItemName()->SetText(QString());
  clearCombo(w.cbx_ItemManufacturer());
  w.tfModel()->SetText(QString());
  w.tfSerialNo()->SetText(QString());
  clearCombo(w.cbx_ItemMerchant());
  w.tfPurchaseDate()->SetText(QString());
  w.tfPrice()->SetText(QString());
  w.tfValue()->SetText(QString());
  w.tfManufacturedDate()->SetText(QString());
  w.tfQuantity()->SetText(QString());
  clearCombo(w.cbx_ItemOwner());
  clearCombo(w.cbx_ItemCategory());
  clearCombo(w.cbx_ItemLocation());
  clearCombo(w.cbx_ItemCondition());
  clearCombo(w.cbx_ItemStatus());
  w.taItemComments()->SetText(QString());
  w.cvDefaultImage()->SetBackdrop(QImage());
  w.lblItemFeedback()->SetText(QString());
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
  if (!OpensPopupCalendar(gDateInputManufacturedDate, key)) return false;
  popupCalendar(control);
  return true;
}

bool qelmar_Window::tfPurchaseDate_KeyDown(toolkit::TextField* control, const QString& key) {
  if (!OpensPopupCalendar(gDateInputPurchaseDate, key)) return false;
  popupCalendar(control);
  return true;
}

// --- the pop-up calendar ------------------------------------------------------------

// The pop-up calendar of the main window's date fields: a new calendar for
// each use, its lower edge on the field's upper edge, centred-left at the
// field's middle; a chosen day is written into the field in the short form.
void qelmar_Window::popupCalendar(toolkit::TextField* field) {
  if (!field) return;
  QPointer<winPopupCal> calendar = new winPopupCal();
  // The field's place in the window, and the window's on the screen.
  const QPoint inWindow = field->mapTo(Content(), QPoint(0, 0));
  const QPoint window = Content()->mapToGlobal(QPoint(0, 0));
  const int left = int(inWindow.x() + field->width() / 2.0 + window.x());
  const int top = inWindow.y() + window.y() - calendar->height();
  calendar->move(left, top);

  const toolkit::DateValue chosen = calendar->RunDialog();
  if (gCalendarDateChosen) field->SetText(chosen.ShortDate());
  if (calendar) calendar->deleteLater();
}

// --- the default picture -------------------------------------------------------------

void qelmar_Window::cvDefaultImage_DoubleClick(toolkit::Canvas*, int, int) {
  OpenFileInDefaultApp(QStringLiteral("Image"), ItemEditor().DefaultImageID);
}

void qelmar_Window::cvDefaultImage_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}

void qelmar_Window::cvDefaultImage_MouseEnter(toolkit::Canvas* control) {
  control->setToolTip(gShowHelpTags ? QStringLiteral("Double-click image to view enlarged") : QString());
}
