// The shared body of the pop-up loaders (mainwindow/PopupLoaders.cpp): one
// select, one combo box row per result row, an optional last row.
#pragma once

#include <QString>
#include <QVariantList>

namespace toolkit {
class ComboBox;
}

namespace PopupFill {

struct Source {
  QString Sql;              // the select, with '?' for each bound value
  QVariantList Values;      // its bound values
  QString TextColumn;       // the column that gives each row's text
  QString TagColumn;        // the column that gives each row's tag; none when empty
  bool TrimText = false;    // take the text without surrounding blanks
  QString LastRow;          // added after the rows, without a tag; none when empty
  bool ReportFailure = true;  // a failed select shows the database error
};

// Empties `box`, runs the select and adds its rows in the order the database
// returns them, then the last row. A failed select shows the database error
// (no rollback, no place text) unless told not to, and leaves the box without
// rows. The box keeps
// its typed text and has no row selected afterwards.
void Fill(toolkit::ComboBox* box, const Source& source);

// Fills `box` as Fill does with the entries of the list `listName`, in the
// order the database returns them, then the list's create row; with `idTags`
// each entry carries its ID as tag.
void FillList(toolkit::ComboBox* box, const QString& listName, bool idTags = false);

// "<Create " + list name + ">".
QString CreateRow(const QString& listName);

// True, after taking the selection away, when the box shows the create row of
// that list (letter case ignored).
bool ChoseCreateRow(toolkit::ComboBox* box, const QString& listName);

} // namespace PopupFill
