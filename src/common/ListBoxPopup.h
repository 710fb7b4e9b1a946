// A list box whose cells can pop up a menu of choices. A cell of type 99
// (kPopupCellType) whose tag holds a list of strings shows its text with the
// combo arrow picture at its right edge; a click on it pops up a menu of those
// strings and raises MenuAction with the choice. The list never changes the
// cell itself: the host writes the choice if it wants it.
//
// The host receives, besides the ordinary list events:
// - MenuAction(row, column, item): the menu closed; item holds the chosen
//   string, or is invalid (QVariant()) when the menu was dismissed or had no
//   choices.
// - CellBackgroundPaint: passed on from the list; *handled = true means the host
//   painted the whole background, and the cell then gets no arrow.
// - CellClick: passed on for ordinary cells only.
// The list keeps the cell text painting to itself: CellTextPaint reaches no
// host.
#pragma once

#include <QPoint>
#include <QVariant>

#include "toolkit/ListBox.h"

class ListBoxPopup : public toolkit::ListBox {
  Q_OBJECT
  Q_PROPERTY(int MyRowHeight READ MyRowHeight WRITE SetMyRowHeight)

public:
  static constexpr int kPopupCellType = 99;

  using toolkit::ListBox::ListBox;

  // The control kind "ListBoxPopup" for layout tables, registered with the
  // control factory at the first call.
  static QString Kind();

  // Height of one row as measured at the first cell paint; 0 until then.
  int MyRowHeight() const { return myRowHeight_; }
  void SetMyRowHeight(int h) { myRowHeight_ = h; }

  // Pops up the menu of a pop-up cell at the cell and raises MenuAction.
  void ShowMenu(int row, int column);
  // Horizontal offset of a column's left edge inside the list.
  int GetCellX(int column);
  // Vertical offset of the menu's top inside the list for a row.
  int GetCellY(int row);
  // Where the last menu was popped up, in screen coordinates.
  QPoint LastMenuPosition() const { return lastMenuPos_; }

  // The choices a cell's tag offers: the strings of a string list or of a list
  // of values; anything else offers none.
  static QStringList MenuChoices(const QVariant& tag);

Q_SIGNALS:
  void MenuAction(int row, int column, const QVariant& item);

protected:
  bool Event_CellBackgroundPaint(toolkit::Graphics& g, int row, int column) override;
  bool Event_CellTextPaint(toolkit::Graphics& g, int row, int column, int x, int y) override;
  bool Event_CellClick(int row, int column, int x, int y) override;

private:
  bool isPopupCell(int row, int column) const;
  int myRowHeight_ = 0;
  QPoint lastMenuPos_;
};
