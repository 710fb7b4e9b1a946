/*
 * Keeps, for the item loaded into the General tab, each column's stored value and the text its
 * control showed, so a save can tell which fields still show what they were given. Remember starts
 * a new record from the stored row; NoteShown records what each control displayed; Unchanged
 * compares a control's current text against that for the same item ID only; Stored gives the value
 * to write back.
 */
#include "items/LoadedItem.h"

#include "mainwindow/qelmar_Window.h"

namespace LoadedItem {

const char* const kColumns[kColumnCount] = {
    "ItemName", "Manufacturer", "Model",    "SerialNo", "Merchant",  "PurchaseDate", "Price",  "ReplacementValue",
    "ManufacturedDate", "Quantity", "Owner", "Category", "Location", "Condition", "Status", "ItemComments"};

QList<QWidget*> Controls(const qelmar_Window& w) {
  return {w.tfItemName(),         w.cbx_ItemManufacturer(), w.tfModel(),         w.tfSerialNo(),
          w.cbx_ItemMerchant(),   w.tfPurchaseDate(),       w.tfPrice(),         w.tfValue(),
          w.tfManufacturedDate(), w.tfQuantity(),           w.cbx_ItemOwner(),   w.cbx_ItemCategory(),
          w.cbx_ItemLocation(),   w.cbx_ItemCondition(),    w.cbx_ItemStatus(),  w.taItemComments()};
}

QString TextOf(const QWidget* control) { return control ? control->property("Text").toString() : QString(); }

void Record::Remember(const QString& id, const QVariantList& stored) {
  *this = Record();
  ID_ = id;
  // Values past the sixteenth are ignored; missing ones stay null.
  for (int i = 0; i < kColumnCount && i < stored.size(); ++i) Stored_[i] = stored[i];
}

void Record::NoteShown(int column, const QString& text) {
  if (column >= 0 && column < kColumnCount) Shown_[column] = text;
}

void Record::NoteShown(int column, const QString& text, const QString& listedValue) {
  if (column < 0 || column >= kColumnCount) return;
  QVariant& stored = Stored_[column];
  // A stored NULL reads as empty text, so an empty list cell keeps the NULL.
  if (stored.toString() != listedValue) stored = listedValue;
  NoteShown(column, text);
}

bool Record::Unchanged(const QString& id, int column, const QString& text) const {
  if (id.isEmpty() || id != ID_ || column < 0 || column >= kColumnCount) return false;
  // A column never noted as shown counts as changed.
  return Shown_[column].has_value() && *Shown_[column] == text;
}

QVariant Record::Stored(int column) const {
  return column >= 0 && column < kColumnCount ? Stored_[column] : QVariant();
}

} // namespace LoadedItem
