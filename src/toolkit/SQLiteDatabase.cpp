/*
 * Wraps one SQLite connection in Qt types. It opens the file, applying a key when one is set, and
 * probes it, then runs SQL strings that may hold several statements. Results come back either all
 * at once as a RecordSet or row by row through a RowReader that keeps a live statement. A
 * transaction is begun before any statement that may write, if none is open, so changes stay
 * pending until Commit or Rollback. Most operations record an error code and message on the
 * database object and clear them on success, so callers check Error afterwards.
 */
#include "toolkit/SQLiteDatabase.h"
#include "toolkit/RealText.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <utility>

namespace toolkit {

namespace {

// Reads the number at the start of a text the way the C library does in the C
// locale, whatever the user's locale: "12abc" is 12, "1.5" is 1.5, "abc" is 0.
double leadingNumber(const QString& text) {
  // Created once and never freed. Because of it, strtod_l ignores the user's locale, for example a
  // decimal comma.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const QByteArray bytes = text.trimmed().toUtf8();
  return strtod_l(bytes.constData(), nullptr, cLocale);
}

} // namespace

qint64 DatabaseField::IntegerValue() const {
  switch (type_) {
  case Type::Integer: return value_.toLongLong();
  // The cast truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  case Type::Real: return static_cast<qint64>(value_.toDouble());
  // "12abc" gives 12 and "abc" gives 0.
  case Type::Text: return static_cast<qint64>(leadingNumber(text_));
  default: return 0;
  }
}

double DatabaseField::DoubleValue() const {
  switch (type_) {
  case Type::Integer:
  case Type::Real: return value_.toDouble();
  case Type::Text: return leadingNumber(text_);
  default: return 0.0;
  }
}

bool DatabaseField::BooleanValue() const {
  switch (type_) {
  case Type::Integer:
  case Type::Real: return value_.toDouble() != 0.0;
  // The text "true" in any letter case counts as true, as does any text whose leading number is
  // nonzero. "0.0" and "yes" are both false.
  case Type::Text: return text_.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                          leadingNumber(text_) != 0.0;
  default: return false;
  }
}

QByteArray DatabaseField::BlobValue() const {
  if (type_ == Type::Blob) return value_.toByteArray();
  // A field that is not a blob gives its text as UTF-8, so a null field gives an empty array.
  return text_.toUtf8();
}

DatabaseField RecordSet::Field(const QString& name) const {
  // With no current row, an empty default field is returned.
  if (AtEOF()) return {};
  // Names are compared case-insensitively, and when two columns share a name the first one wins.
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return rows_[pos_][i];
  return {};
}

DatabaseField RecordSet::IdxField(int index) const {
  // The index is one-based: IdxField(1) is the first column, while 0 or a number past the column
  // count gives an empty field.
  if (AtEOF() || index < 1 || index > columns_.size()) return {};
  return rows_[pos_][index - 1];
}

SQLiteDatabase::SQLiteDatabase() = default;

SQLiteDatabase::~SQLiteDatabase() { Close(); }

void SQLiteDatabase::Close() {
  if (db_) {
    // sqlite3_close_v2 puts off the real close until every statement is finalised, so a RowReader
    // that is still open keeps the connection alive.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

void SQLiteDatabase::setError(int code, const QString& message) {
  errorCode_ = code;
  errorMessage_ = message;
}

bool SQLiteDatabase::open(int flags) {
  // Reopening drops any earlier connection, together with any transaction still open on it.
  Close();
  sqlite3* handle = nullptr;
  const QByteArray file = path_.toUtf8();
  // One connection per thread: SQLite need not lock around every call.
  int rc = sqlite3_open_v2(file.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // The key is applied before the probe read below, because the first read needs it.
  if (rc == SQLITE_OK && !key_.isEmpty()) rc = sqlite3_key(handle, key_.constData(), key_.size());
  if (rc != SQLITE_OK) {
    // The mask keeps only the primary result code. The handle is null only when SQLite could not
    // allocate one, so the message then comes from the code.
    setError(rc & 0xff, handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc)));
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed here;
    // closing a null handle does nothing.
    sqlite3_close_v2(handle);
    return false;
  }
  db_ = handle;
  // A file that is not a database (or has the wrong key) opens fine and fails
  // at its first read: read now so that connecting reports it.
  sqlite3_stmt* probe = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(probe);
  sqlite3_finalize(probe);
  if (rc != SQLITE_ROW) {
    setError(sqlite3_errcode(db_) & 0xff, QString::fromUtf8(sqlite3_errmsg(db_)));
    Close();
    return false;
  }
  // Pages read stay in memory up to this much (SQLite keeps 2 MB unless told),
  // so that a list of every item, read again, comes from memory, and so does
  // the list of every contact read between two of them: 100,000 items and as
  // many contacts take about 35 MB.
  sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
  clearError();
  return true;
}

bool SQLiteDatabase::CreateDatabaseFile() {
  // This refuses to open an existing file, so a database is never created over one.
  if (QFileInfo::exists(path_)) {
    setError(SQLITE_CANTOPEN, QStringLiteral("The database file already exists"));
    return false;
  }
  return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool SQLiteDatabase::Connect() {
  // Already connected: the connection is kept and not reopened.
  if (db_) {
    clearError();
    return true;
  }
  return open(SQLITE_OPEN_READWRITE);
}

bool SQLiteDatabase::IsReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

bool SQLiteDatabase::FileCutShort() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(100);
  // A file shorter than 100 bytes, or one without the SQLite header, is not judged to be cut
  // short.
  if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3"))) return false;
  auto word = [&](int at, int bytes) {
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<quint8>(header[at + i]);
    return v;
  };
  // Two bytes cannot hold 65536, so the stored value 1 stands for it.
  const quint64 pageSize = word(16, 2) == 1 ? 65536 : word(16, 2);
  // The page count in the header holds only when its "valid for" number
  // matches the change counter (files of older libraries leave it stale).
  if (word(92, 4) != word(24, 4)) return false;
  // Example: a page size of 4096 and 10 pages need 40960 bytes, so a file of 32768 bytes is cut
  // short.
  return pageSize * word(28, 4) > static_cast<quint64>(file.size());
}

bool SQLiteDatabase::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

qint64 SQLiteDatabase::LastRowID() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

bool SQLiteDatabase::beginIfNeeded() {
  // With no connection, or a transaction already open, nothing needs to begin, and this reports
  // success.
  if (!db_ || !sqlite3_get_autocommit(db_)) return true;
  char* msg = nullptr;
  const int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    // sqlite3_exec allocates the message, so it is freed with sqlite3_free.
    setError(rc & 0xff, QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
    sqlite3_free(msg);
    return false;
  }
  return true;
}

static int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
  // An invalid or null QVariant binds SQL NULL.
  if (!value.isValid() || value.isNull()) return sqlite3_bind_null(stmt, index);
  switch (value.typeId()) {
  case QMetaType::QByteArray: {
    const QByteArray data = value.toByteArray();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because data is a local that
    // ends on return.
    return sqlite3_bind_blob64(stmt, index, data.constData(), static_cast<sqlite3_uint64>(data.size()),
                               SQLITE_TRANSIENT);
  }
  case QMetaType::Bool:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Long:
  // A bool binds as the integer 1 or 0.
  case QMetaType::ULong: return sqlite3_bind_int64(stmt, index, value.toLongLong());
  case QMetaType::Double:
  case QMetaType::Float: return sqlite3_bind_double(stmt, index, value.toDouble());
  // Any other type, such as a date, binds as the UTF-8 of its toString form.
  default: {
    const QByteArray text = value.toString().toUtf8();
    return sqlite3_bind_text64(stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  }
}

static DatabaseField readField(sqlite3_stmt* stmt, int col, const QString& name) {
  using T = DatabaseField::Type;
  switch (sqlite3_column_type(stmt, col)) {
  case SQLITE_INTEGER: {
    const qint64 v = sqlite3_column_int64(stmt, col);
    return {name, T::Integer, QVariant(v), QString::number(v)};
  }
  case SQLITE_FLOAT: {
    const double v = sqlite3_column_double(stmt, col);
    // SQLite's own text of the double is kept, so a Real field's text matches SQLite's cast to
    // text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return {name, T::Real, QVariant(v), QString::fromUtf8(text)};
  }
  case SQLITE_TEXT: {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return {name, T::Text, QVariant(), QString::fromUtf8(text, sqlite3_column_bytes(stmt, col))};
  }
  case SQLITE_BLOB: {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
    const QByteArray bytes(data, sqlite3_column_bytes(stmt, col));
    // A blob is also given a text form by decoding its bytes as UTF-8.
    return {name, T::Blob, QVariant(bytes), QString::fromUtf8(bytes)};
  }
  default: return {name, T::Null, QVariant(), QString()};
  }
}

sqlite3_stmt* SQLiteDatabase::prepare(const char** tail, const char* end, const QVariantList* values) {
  sqlite3_stmt* stmt = nullptr;
  // The tail moves past the compiled statement, which lets the loop in run step through each
  // statement of a multi-statement string.
  int rc = sqlite3_prepare_v2(db_, *tail, static_cast<int>(end - *tail), &stmt, tail);
  if (rc != SQLITE_OK) {
    setError(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(db_)));
    return nullptr;
  }
  if (!stmt) {
    clearError();  // only blanks or a comment were left
    return nullptr;
  }
  if (values) {
    // Every value must reach its placeholder: one too many is a failure too.
    for (int i = 0; i < values->size(); ++i) {
      // Placeholders are numbered from 1. A value beyond the statement's last placeholder gets an
      // error from the bind and fails here.
      rc = bindValue(stmt, i + 1, (*values)[i]);
      if (rc != SQLITE_OK) {
        setError(rc & 0xff, QStringLiteral("value %1 could not be bound: %2")
                                .arg(i + 1)
                                .arg(QString::fromUtf8(sqlite3_errstr(rc))));
        sqlite3_finalize(stmt);
        return nullptr;
      }
    }
  }
  // Only statements that may write open a transaction, so reads alone leave autocommit on. SQLite
  // counts BEGIN, COMMIT and ROLLBACK as read-only, so they never start one here.
  if (!sqlite3_stmt_readonly(stmt) && !beginIfNeeded()) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

bool SQLiteDatabase::run(const QString& sql, const QVariantList& values, RecordSet* out) {
  if (!db_) {
    setError(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
    return false;
  }
  const QByteArray text = sql.toUtf8();
  const char* tail = text.constData();
  const char* end = text.constData() + text.size();
  bool first = true;
  QStringList columns;
  QVector<QVector<DatabaseField>> rows;
  while (tail < end) {
    // Values are bound to the first statement only.
    sqlite3_stmt* stmt = prepare(&tail, end, first ? &values : nullptr);
    if (!stmt) {
      // A null statement with an error set is a failure; a null statement without one means only
      // blanks or a comment were left.
      if (Error()) return false;
      break;
    }
    const int cols = sqlite3_column_count(stmt);
    // Only the first statement's columns and rows are kept; later statements are stepped just for
    // their effect.
    if (first && out) {
      for (int c = 0; c < cols; ++c) columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      // The counter includes every row of every statement, kept or not.
      ++rowsRead_;
      if (!first || !out) continue;
      QVector<DatabaseField> row;
      row.reserve(cols);
      for (int c = 0; c < cols; ++c) row << readField(stmt, c, columns[c]);
      rows << row;
    }
    // Statements that already ran are not undone. If prepare began a transaction, their changes
    // stay pending in it.
    if (rc != SQLITE_DONE) {
      setError(sqlite3_errcode(db_) & 0xff, QString::fromUtf8(sqlite3_errmsg(db_)));
      sqlite3_finalize(stmt);
      return false;
    }
    sqlite3_finalize(stmt);
    first = false;
  }
  // The output is replaced only when every statement succeeded.
  if (out) *out = RecordSet(columns, rows);
  clearError();
  return true;
}

RowReader SQLiteDatabase::SQLRead(const QString& sql, const QVariantList& values) {
  if (!db_) {
    setError(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
    return {};
  }
  const QByteArray text = sql.toUtf8();
  const char* tail = text.constData();
  // Only the first statement of the SQL is prepared; any text after it is not run.
  sqlite3_stmt* stmt = prepare(&tail, text.constData() + text.size(), &values);
  if (!stmt) {
    // An empty statement is reported as misuse, so an empty reader always comes with an error.
    if (!Error()) setError(SQLITE_MISUSE, QStringLiteral("The statement is empty"));
    return {};
  }
  clearError();
  // The reader owns the statement and calls back into this object as it steps, so this database
  // must outlive the reader.
  return RowReader(this, stmt);
}

// ---- RowReader ---------------------------------------------------------------------

namespace {

// SQLite's rule for a declared column type's affinity, as far as text goes:
// no "INT", and "CHAR", "CLOB" or "TEXT".
bool HasTextAffinity(const char* declared) {
  // A null declared type means the column comes from an expression.
  if (!declared) return false;  // an expression: any type
  const QByteArray type = QByteArray(declared).toUpper();
  // For example, "VARCHAR(20)" has text affinity, and "INTEGER" or "POINT" does not.
  if (type.contains("INT")) return false;
  return type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT");
}

} // namespace

RowReader::RowReader(SQLiteDatabase* db, sqlite3_stmt* stmt)
    : db_(db), stmt_(stmt), columns_(sqlite3_column_count(stmt)) {
  textAffinity_.resize(qMax(0, columns_));
  for (int c = 0; c < columns_; ++c) textAffinity_[c] = HasTextAffinity(sqlite3_column_decltype(stmt, c));
}

RowReader::RowReader(RowReader&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)),
      columns_(std::exchange(other.columns_, -1)), failed_(std::exchange(other.failed_, false)),
      realTexts_(std::move(other.realTexts_)), textAffinity_(std::move(other.textAffinity_)) {}

RowReader& RowReader::operator=(RowReader&& other) noexcept {
  if (this != &other) {
    // The reader's own statement is finalised before the other's is taken over, so it is not lost.
    Close();
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
    columns_ = std::exchange(other.columns_, -1);
    failed_ = std::exchange(other.failed_, false);
    realTexts_ = std::move(other.realTexts_);
    textAffinity_ = std::move(other.textAffinity_);
  }
  return *this;
}

RowReader::~RowReader() { Close(); }

void RowReader::Close() {
  // Close can be called more than once: the statement is finalised once and the pointer then set
  // to null.
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

QString RowReader::ColumnName(int column) const {
  if (!stmt_ || column < 0 || column >= columns_) return QString();
  return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

void RowReader::finish(int rc) {
  if (rc == SQLITE_DONE) {
    // A finished statement clears the database's error. Any other result code sets failed_ and
    // records the connection's error.
    db_->clearError();
  } else {
    failed_ = true;
    sqlite3* handle = sqlite3_db_handle(stmt_);
    db_->setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
  }
  // The statement is finalised as soon as it is done or has failed, so every later Next returns
  // false.
  Close();
}

bool RowReader::Next() {
  if (!stmt_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    ++db_->rowsRead_;
    return true;
  }
  finish(rc);
  return false;
}

QByteArrayView RowReader::Utf8(int column) const {
  if (!stmt_ || column < 0 || column >= columns_) return {};
  // Only REAL values in columns without text affinity use the fast printer; all other values take
  // SQLite's own text.
  if (!textAffinity_[column] && sqlite3_column_type(stmt_, column) == SQLITE_FLOAT) {
    // The same text SQLite would give, written by a faster printer.
    if (!realTexts_) realTexts_.reset(new char[size_t(columns_) * kRealTextRoom]);
    char* text = realTexts_.get() + qsizetype(column) * kRealTextRoom;
    const int length = RealText(sqlite3_column_double(stmt_, column), text);
    // A length of -1 means RealText leaves the value to SQLite, so the code falls through to
    // SQLite's text.
    if (length >= 0) return QByteArrayView(text, length);
  }
  // The text first, then its length: asking for the length first could
  // leave it counted in another encoding.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The view points into SQLite's memory or the reader's buffer. It holds only until the next call
  // to Next or Close.
  return text ? QByteArrayView(text, sqlite3_column_bytes(stmt_, column)) : QByteArrayView();
}

RecordSet SQLiteDatabase::SQLSelect(const QString& sql, const QVariantList& values) {
  RecordSet rs;
  // On failure an empty RecordSet is returned, and Error holds the reason.
  if (!run(sql, values, &rs)) return {};
  return rs;
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QVariantList& values) { return run(sql, values, nullptr); }

bool SQLiteDatabase::InsertRecord(const QString& table, const DatabaseRecord& record) {
  QStringList marks;
  for (int i = 0; i < record.Names().size(); ++i) marks << QStringLiteral("?");
  // Table and column names go into the SQL unquoted, and the values go through placeholders. For
  // example, names a and b give "INSERT INTO t (a, b) VALUES (?, ?)".
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, record.Names().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  return run(sql, record.Values(), nullptr);
}

bool SQLiteDatabase::Commit() {
  if (!db_) {
    setError(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
    return false;
  }
  // With autocommit on there is nothing to commit, so this reports success.
  if (sqlite3_get_autocommit(db_)) {
    clearError();
    return true;
  }
  // COMMIT is read-only to sqlite3_stmt_readonly, so running it does not begin a new transaction.
  return run(QStringLiteral("COMMIT"), {}, nullptr);
}

bool SQLiteDatabase::Rollback() {
  if (!db_) {
    setError(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
    return false;
  }
  if (sqlite3_get_autocommit(db_)) {
    clearError();
    return true;
  }
  return run(QStringLiteral("ROLLBACK"), {}, nullptr);
}

} // namespace toolkit
