// The baselines' own database access: the sqlite3 library and the C library,
// nothing of the program between them and the file.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>

namespace plain {

// A connection of its own to a database file, keeping as many pages in
// memory as the program's connection does (64 MB) and, like it, used from one
// thread only: SQLite takes no lock around each call (a connection opened
// without NOMUTEX locks twice per column read, a quarter of a plain select).
class Db {
public:
  explicit Db(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
      return;
    }
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  bool IsOpen() const { return db_ != nullptr; }

  // Runs a statement with its text parameters and reads every column of
  // every row as text, as a list shows it; the bytes read, -1 on a failure.
  qint64 Select(const QString& sql, const QList<QByteArray>& params = {}) {
    sqlite3_stmt* stmt = Prepare(sql, params);
    if (!stmt) return -1;
    const int columns = sqlite3_column_count(stmt);
    qint64 bytes = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        sqlite3_column_text(stmt, c);
        bytes += sqlite3_column_bytes(stmt, c);
      }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? bytes : -1;
  }

  // Runs a statement that changes rows.
  bool Execute(const QString& sql, const QList<QByteArray>& params = {}) {
    sqlite3_stmt* stmt = Prepare(sql, params);
    if (!stmt) return false;
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  }

  // The select's rows written with stdio: a header line of the column names,
  // then each row's texts, every field followed by a comma.
  bool WriteCsv(const QString& sql, const QString& path) {
    sqlite3_stmt* stmt = Prepare(sql, {});
    if (!stmt) return false;
    FILE* out = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!out) {
      sqlite3_finalize(stmt);
      return false;
    }
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) {
      std::fputs(sqlite3_column_name(stmt, c), out);
      std::fputc(',', out);
    }
    std::fputc('\n', out);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        std::fwrite(text, 1, size_t(sqlite3_column_bytes(stmt, c)), out);
        std::fputc(',', out);
      }
      std::fputc('\n', out);
    }
    sqlite3_finalize(stmt);
    return std::fclose(out) == 0;
  }

  // A statement with its text parameters bound, for the caller to step and
  // finalize; null on a failure.
  sqlite3_stmt* Prepare(const QString& sql, const QList<QByteArray>& params) {
    if (!db_) return nullptr;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) return nullptr;
    for (int i = 0; i < params.size(); ++i)
      sqlite3_bind_text(stmt, i + 1, params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
    return stmt;
  }

private:
  sqlite3* db_ = nullptr;
};

} // namespace plain
