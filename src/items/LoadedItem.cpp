#include "items/LoadedItem.h"

#include <array>
#include <optional>

#include "mainwindow/qelmar_Window.h"

namespace LoadedItem {

const char* const kColumns[kColumnCount] = {
    "ItemName", "Manufacturer", "Model",    "SerialNo", "Merchant",  "PurchaseDate", "Price",  "ReplacementValue",
    "ManufacturedDate", "Quantity", "Owner", "Category", "Location", "Condition", "Status", "ItemComments"};

namespace {

struct State {
  QString ID;
  std::array<QVariant, kColumnCount> Stored;
  std::array<std::optional<QString>, kColumnCount> Shown;
};

State& state() {
  static State s;
  return s;
}

} // namespace

QList<QWidget*> Controls(const qelmar_Window& w) {
  return {w.tfItemName(),         w.cbx_ItemManufacturer(), w.tfModel(),         w.tfSerialNo(),
          w.cbx_ItemMerchant(),   w.tfPurchaseDate(),       w.tfPrice(),         w.tfValue(),
          w.tfManufacturedDate(), w.tfQuantity(),           w.cbx_ItemOwner(),   w.cbx_ItemCategory(),
          w.cbx_ItemLocation(),   w.cbx_ItemCondition(),    w.cbx_ItemStatus(),  w.taItemComments()};
}

QString TextOf(const QWidget* control) { return control ? control->property("Text").toString() : QString(); }

void Remember(const QString& id, const QVariantList& stored) {
  State& s = state();
  s = State();
  s.ID = id;
  for (int i = 0; i < kColumnCount && i < stored.size(); ++i) s.Stored[i] = stored[i];
}

QString ID() { return state().ID; }

void NoteShown(int column, const QString& text) {
  if (column >= 0 && column < kColumnCount) state().Shown[column] = text;
}

void NoteShown(int column, const QString& text, const QString& listedValue) {
  if (column < 0 || column >= kColumnCount) return;
  QVariant& stored = state().Stored[column];
  if (stored.toString() != listedValue) stored = listedValue;
  NoteShown(column, text);
}

void Forget() { state() = State(); }

bool Unchanged(const QString& id, int column, const QString& text) {
  const State& s = state();
  if (id.isEmpty() || id != s.ID || column < 0 || column >= kColumnCount) return false;
  return s.Shown[column].has_value() && *s.Shown[column] == text;
}

QVariant Stored(int column) {
  return column >= 0 && column < kColumnCount ? state().Stored[column] : QVariant();
}

} // namespace LoadedItem
