// A select's rows in a plain QTableView: read with the sqlite3 library alone
// into one copy of their text and shown in a window of their own, at the size,
// column widths and row height of one of the program's lists, in front of an
// empty page or behind it. What Qt's own table takes to show those rows, and
// to change pages; nothing of the program draws or reads them.
#pragma once

#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest/QTest>

#include "PlainSqlite.h"
#include "bare/TextModel.h"
#include "toolkit/ListBox.h"

namespace bare {

class BareList {
public:
  explicit BareList(const toolkit::ListBox* like) {
    view_.setModel(&model_);
    view_.verticalHeader()->hide();
    view_.verticalHeader()->setDefaultSectionSize(like->RowHeight());
    for (int c = 0; c < like->ColumnCount(); ++c) widths_ << like->ColumnWidth(c);
    stack_.addWidget(&empty_);
    stack_.addWidget(&view_);
    stack_.resize(like->size());
    stack_.show();
    if (!QTest::qWaitForWindowExposed(&stack_)) qWarning("The bare list was not shown.");
  }

  // The rows of `sql` in place of those shown.
  void Show(plain::Db& db, const QString& sql, const QList<QByteArray>& params = {}) {
    if (sqlite3_stmt* stmt = db.Prepare(sql, params)) {
      model_.Read(stmt);
      sqlite3_finalize(stmt);
    }
    for (int c = 0; c < widths_.size(); ++c) view_.setColumnWidth(c, widths_[c]);
    stack_.setCurrentWidget(&view_);
  }
  // Another page in front, the rows gone.
  void ShowEmptyPage() {
    stack_.setCurrentWidget(&empty_);
    model_.Clear();
  }
  int Rows() const { return model_.rowCount(); }

private:
  TextModel model_;
  QStackedWidget stack_;
  QWidget empty_;
  QTableView view_;
  QList<int> widths_;
};

} // namespace bare
