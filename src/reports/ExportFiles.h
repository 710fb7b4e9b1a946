// The data sets the export window offers and the delimited files it writes.
#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace toolkit {
class RecordSet;
}

namespace ExportFiles {

constexpr int kDataSetCount = 12;

// One data set: its check box (caption, place, whether it can be checked) and
// the query whose rows its file holds; an empty query writes nothing.
struct DataSet {
  QString Caption;
  int Left;
  int Top;
  bool Enabled;
  QString Query;
};

// The twelve data sets, by check-box index.
const QVector<DataSet>& DataSets();

// "Stashwise Export Files": where several files go, on the desktop.
QString ExportFolderName();

// Year-month-day: 2014-09-07.
QString DateStamp(const QDate& day);
// The caption, "_" and the date when stamped, "." and the extension.
QString FileName(const QString& caption, bool dateStamp, const QDate& day, const QString& extension);

// Appends one field and the separator. A value that holds the separator, a
// double quote or a line break goes between double quotes with its quotes
// doubled, so that it stays one field of one line; any other is written as
// it is, in UTF-8.
void AppendField(QByteArray& line, const QString& value, char separator);

// Writes the result's header line (its column names) and one line per row,
// in the order given, each field followed by the separator and each line by
// the end of line. The file is created or replaced, readable and writable by
// its owner only. False, with the reason, when it could not be written; a
// file left half-written is removed.
bool WriteDelimitedFile(const QString& path, const toolkit::RecordSet& result, char separator, QString* reason);

} // namespace ExportFiles
