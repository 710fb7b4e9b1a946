// Helpers of the item editor's tests: the main window opened on a started
// core, rows put into Items, and the typing, clicking and focus moves a user
// makes.
#pragma once

#include <QApplication>
#include <QtTest>

#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"

namespace itemtests {

inline void Exec(const QString& sql, const QVariantList& values = {}) {
  QVERIFY2(mod_DB::qelmar->SQLExecute(sql, values), qPrintable(mod_DB::qelmar->ErrorMessage()));
  QVERIFY(mod_DB::qelmar->Commit());
}

inline QString Scalar(const QString& sql, const QVariantList& values = {}) {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(sql, values);
  return rs.AtEOF() ? QString() : rs.IdxField(1).StringValue();
}

// Adds an Items row; columns not given stay NULL.
inline void AddItem(const QString& name, const QVariantMap& columns = {}) {
  QStringList names{QStringLiteral("ItemName")};
  QVariantList values{name};
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    names << it.key();  // the tests' own fixed column names
    values << it.value();
  }
  QStringList marks;
  for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
  Exec(QStringLiteral("INSERT INTO Items(%1) VALUES (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
       values);
}

// The main window of a started core, active so that focus moves deliver
// their events.
inline qelmar_Window* OpenWindow() {
  qelmar_Window* w = GetMainWindowInstance();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  return w;
}

inline void ClickRow(toolkit::ListBox* list, int row, int column = 1) {
  QVERIFY(row >= 0 && row < list->ListCount());
  list->SetScrollPosition(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(row, column).center());
}

inline int RowWithText(toolkit::ListBox* list, const QString& text, int column = 0) {
  for (int r = 0; r < list->ListCount(); ++r)
    if (list->Cell(r, column) == text) return r;
  return -1;
}

// The row of `entry` in the folder `folder` of a tree (the list editor's),
// with that folder opened; -1 when the folder or the entry is missing.
inline int EntryRowInFolder(toolkit::ListBox* tree, const QString& folder, const QString& entry) {
  const int top = RowWithText(tree, folder);
  if (top < 0) return -1;
  tree->SetExpanded(top, true);
  for (int r = top + 1; r < tree->ListCount() && tree->RowDepth(r) > 0; ++r)
    if (tree->Cell(r, 0) == entry) return r;
  return -1;
}

// Gives a control the focus and types into it, as a user does.
inline void TypeInto(QWidget* control, const QString& text) {
  control->setFocus();
  QTest::keyClicks(control, text);
}

// Types into an editable combo box's own text field.
inline void TypeInto(toolkit::ComboBox* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box->lineEdit(), text);
}

// Every row of the table in rowid order, each column with its type as stored
// ("3:1234.5" for text): what a save that changed nothing must leave.
inline QStringList StoredRows(const QString& table) {
  // The tests' own fixed table names.
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
  QStringList out;
  for (; !rs.AtEOF(); rs.MoveNext()) {
    QStringList row;
    for (int i = 1; i <= rs.FieldCount(); ++i)
      row << QString::number(int(rs.IdxField(i).ValueType())) + QLatin1Char(':') + rs.IdxField(i).StringValue();
    out << row.join(QLatin1Char('|'));
  }
  return out;
}

// The user makes `symbol` the currency symbol: ticks its row in the
// preferences window's currency list, then closes the window.
inline void ChooseCurrencySymbol(const QString& symbol) {
  winPreferences* prefs = GetPreferencesWindowInstance();
  prefs->bbCurrencySymbol()->click();
  toolkit::ListBox* list = prefs->lbCurrencySymbol();
  int row = 0;
  while (row < list->ListCount() && list->Cell(row, 2) != symbol) ++row;
  QVERIFY2(row < list->ListCount(), qPrintable(symbol));
  const QRect box = list->CellBounds(row, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
  prefs->close();
}

} // namespace itemtests
