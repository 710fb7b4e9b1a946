// A select's rows as the bare baselines show them: read with the sqlite3
// library alone into one copy of their text, one QString per cell, for a
// plain QTableView. Nothing of the program is used.
#pragma once

#include <sqlite3.h>

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace bare {

class TextModel : public QAbstractTableModel {
public:
  // Replaces the rows with those of `stmt`, stepped to its end; false when
  // the select failed. The statement stays the caller's.
  bool Read(sqlite3_stmt* stmt) {
    beginResetModel();
    rows_.clear();
    names_.clear();
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) names_ << QString::fromUtf8(sqlite3_column_name(stmt, c));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      QVector<QString> row(columns);
      for (int c = 0; c < columns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        row[c] = QString::fromUtf8(text, sqlite3_column_bytes(stmt, c));
      }
      rows_.append(std::move(row));
    }
    endResetModel();
    return rc == SQLITE_DONE;
  }
  void Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
  }

  int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
  int columnCount(const QModelIndex& = {}) const override { return int(names_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return rows_[index.row()][index.column()];
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    return names_.value(section);
  }

private:
  QVector<QVector<QString>> rows_;
  QStringList names_;
};

} // namespace bare
