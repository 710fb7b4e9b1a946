// What the General tab was given when a stored item was loaded into it.
//
// For each Items column that a save writes, the value the database held and
// the text its control showed for it. A save writes back the stored value of
// every field that still shows what it was given, so an item saved without a
// change stays exactly as it was stored (blanks, letter case, NULL, digits);
// only what the user changed is cleaned and written as typed.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

class QWidget;
class qelmar_Window;

namespace LoadedItem {

// The Items columns that a save writes, in the order of its statements.
inline constexpr int kColumnCount = 16;
extern const char* const kColumns[kColumnCount];
enum Column { ItemName, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, Price, ReplacementValue,
              ManufacturedDate, Quantity, Owner, Category, Location, Condition, Status, ItemComments };

// The General tab control of each column, in the same order.
QList<QWidget*> Controls(const qelmar_Window& w);

// The text a General tab control holds (text field, text area or combo box).
QString TextOf(const QWidget* control);

// The item that the General tab shows and what it was given for it. The item
// editor keeps one (ItemEditorState::Loaded).
class Record {
public:
  // Starts over with the stored item `id` and its values, column by column (a
  // null QVariant for NULL). No field counts as showing them yet.
  void Remember(const QString& id, const QVariantList& stored);
  // The item remembered last; empty after Forget.
  QString ID() const { return ID_; }
  // The column's field now shows the remembered value as `text`.
  void NoteShown(int column, const QString& text);
  // The same for a value read again from the inventory list: when the list
  // holds another text than the one remembered (the entry was renamed since),
  // that text becomes the stored value.
  void NoteShown(int column, const QString& text, const QString& listedValue);
  // Nothing is remembered: every field counts as typed.
  void Forget() { *this = Record(); }

  // True when `text` is what the column's field was given for the item `id`.
  bool Unchanged(const QString& id, int column, const QString& text) const;
  // The stored value of the column.
  QVariant Stored(int column) const;

private:
  QString ID_;
  std::array<QVariant, kColumnCount> Stored_;
  std::array<std::optional<QString>, kColumnCount> Shown_;
};

} // namespace LoadedItem
