// A connection to one SQLite (SQLCipher) file, with the operations the program's
// database object offers: select, execute, record insert, commit, rollback, last
// row ID, and the error code and message of the last operation.
//
// Transactions are implicit: the first statement that writes, when no
// transaction is open, begins one; Commit and Rollback end it.
// Values are always bound; the statement text uses '?' placeholders.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace toolkit {

// One value read from a result row. Keeps SQLite's own text of the value, so a
// REAL prints the way SQLite prints it ("25.0").
class DatabaseField {
public:
  enum class Type { Null, Integer, Real, Text, Blob };

  DatabaseField() = default;
  DatabaseField(QString name, Type type, QVariant value, QString text)
      : name_(std::move(name)), type_(type), value_(std::move(value)), text_(std::move(text)) {}

  const QString& Name() const { return name_; }
  Type ValueType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  // The value as a variant; a text's variant is made when first asked for
  // (a list reads only the text).
  const QVariant& Value() const {
    if (type_ == Type::Text && !value_.isValid()) value_ = text_;
    return value_;
  }

  QString StringValue() const { return text_; }
  qint64 IntegerValue() const;
  double DoubleValue() const;
  // True for a non-zero number or the text "True" (any case); what the program
  // stores for its flags.
  bool BooleanValue() const;
  QByteArray BlobValue() const;

private:
  QString name_;
  Type type_ = Type::Null;
  mutable QVariant value_;
  QString text_;
};

// The rows of a select, read at once. Walk it with AtEOF/MoveNext or index it.
class RecordSet {
public:
  RecordSet() = default;
  RecordSet(QStringList columns, QVector<QVector<DatabaseField>> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

  int RecordCount() const { return rows_.size(); }
  int FieldCount() const { return columns_.size(); }
  const QStringList& Columns() const { return columns_; }

  bool AtEOF() const { return pos_ >= rows_.size(); }
  int Position() const { return pos_; }  // the current row's index
  void MoveNext() { ++pos_; }
  void MoveFirst() { pos_ = 0; }
  void Close() { rows_.clear(); pos_ = 0; }

  // Field of the current row by column name (case-insensitive), or an empty
  // Null field when there is no such column or no current row.
  DatabaseField Field(const QString& name) const;
  // Field of the current row by position, 1-based as the program counts them.
  DatabaseField IdxField(int index) const;

  const QVector<QVector<DatabaseField>>& Rows() const { return rows_; }

private:
  QStringList columns_;
  QVector<QVector<DatabaseField>> rows_;
  int pos_ = 0;
};

// Named column values for InsertRecord.
class DatabaseRecord {
public:
  void Column(const QString& name, const QVariant& value) { names_ << name; values_ << value; }
  void BlobColumn(const QString& name, const QByteArray& data) { names_ << name; values_ << QVariant(data); }
  const QStringList& Names() const { return names_; }
  const QVariantList& Values() const { return values_; }

private:
  QStringList names_;
  QVariantList values_;
};

class SQLiteDatabase;

// A select read row by row straight from its statement: only the current row
// exists, and nothing of it is copied until the caller takes it. Made by
// SQLiteDatabase::SQLRead; the statement ends at the last row, on a failure,
// at Close or when the reader goes.
class RowReader {
public:
  RowReader() = default;
  RowReader(RowReader&& other) noexcept;
  RowReader& operator=(RowReader&& other) noexcept;
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;
  ~RowReader();

  // False when the statement could not be made (the connection says why).
  bool IsValid() const { return columns_ >= 0; }
  int ColumnCount() const { return qMax(0, columns_); }
  // A column's name, the alias where the statement gives one; from 0.
  QString ColumnName(int column) const;
  // Steps to the next row. False after the last row and on a failure; the
  // connection's Error() tells them apart.
  bool Next();
  // The current row's value of a column as text, NULL as the empty text, in
  // the connection's UTF-8; valid until the next step. From 0.
  QByteArrayView Utf8(int column) const;
  QString Text(int column) const { return QString::fromUtf8(Utf8(column)); }
  // True when a step failed (the rows read before it were real rows).
  bool Failed() const { return failed_; }
  void Close();

private:
  friend class SQLiteDatabase;
  RowReader(SQLiteDatabase* db, sqlite3_stmt* stmt);
  void finish(int rc);

  SQLiteDatabase* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  int columns_ = -1;
  bool failed_ = false;
  // The current row's REAL values as text, kRealTextRoom bytes per column
  // (made when a row first has one).
  mutable std::unique_ptr<char[]> realTexts_;
  // Per column, whether it is a table column of text affinity, which never
  // holds a REAL value, so its text needs no look at the value's type.
  QVector<bool> textAffinity_;
};

class SQLiteDatabase {
public:
  SQLiteDatabase();
  ~SQLiteDatabase();
  SQLiteDatabase(const SQLiteDatabase&) = delete;
  SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

  void SetDatabaseFile(const QString& path) { path_ = path; }
  const QString& DatabaseFile() const { return path_; }
  // The key is applied when the file is opened; it is never kept in a message.
  void SetEncryptionKey(const QByteArray& key) { key_ = key; }

  // Creates the file (it must not exist yet) and connects to it.
  bool CreateDatabaseFile();
  // Connects to the existing file. Connecting an open connection succeeds.
  bool Connect();
  bool IsConnected() const { return db_ != nullptr; }
  // True when the connection could open the file for reading only (the file
  // or its folder may not be written): every write will fail.
  bool IsReadOnly() const;
  // True when the (unencrypted) file's header promises more pages than the
  // file holds: the file was cut off.
  bool FileCutShort() const;
  void Close();

  // Runs one statement with its bound values; returns the rows (empty on failure).
  // Check Error() afterwards.
  RecordSet SQLSelect(const QString& sql, const QVariantList& values = {});
  // Runs one select with its bound values and hands its rows one at a time:
  // for a result too large to hold twice, or that goes straight to a list or
  // a file. Check IsValid() (and, after the last Next(), Error()).
  RowReader SQLRead(const QString& sql, const QVariantList& values = {});
  // Runs one or more statements; values bind to the first.
  bool SQLExecute(const QString& sql, const QVariantList& values = {});
  // Inserts one row of named values into a table whose name the caller fixes.
  bool InsertRecord(const QString& table, const DatabaseRecord& record);

  // Ends the open transaction, keeping its writes. A failed commit leaves
  // the transaction open: the caller reports it and rolls back, so its result
  // must be looked at.
  [[nodiscard]] bool Commit();
  bool Rollback();
  bool InTransaction() const;
  qint64 LastRowID() const;

  bool Error() const { return errorCode_ != 0; }
  int ErrorCode() const { return errorCode_; }
  // How many result rows this connection's statements have handed out since
  // it was made: what a caller may compare before and after an action to see
  // how much it read.
  qint64 RowsRead() const { return rowsRead_; }
  const QString& ErrorMessage() const { return errorMessage_; }

private:
  friend class RowReader;
  bool open(int flags);
  // Prepares the next statement of [*tail, end), binding `values` when given;
  // null with the error set on a failure, or with no error when only blanks
  // were left.
  sqlite3_stmt* prepare(const char** tail, const char* end, const QVariantList* values);
  bool run(const QString& sql, const QVariantList& values, RecordSet* out);
  bool beginIfNeeded();
  void setError(int code, const QString& message);
  void clearError() { setError(0, QString()); }

  sqlite3* db_ = nullptr;
  QString path_;
  QByteArray key_;
  int errorCode_ = 0;
  QString errorMessage_;
  qint64 rowsRead_ = 0;
};

} // namespace toolkit
