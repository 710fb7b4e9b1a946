// The data sets the export window offers and the delimited files it writes.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVector>

namespace toolkit {
class RowReader;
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

// Appends one field (UTF-8) and the separator. A value that holds the
// separator, a double quote or a line break goes between double quotes with
// its quotes doubled, so that it stays one field of one line; any other is
// written as it is.
void AppendField(QByteArray& line, QByteArrayView utf8, char separator);

// Writes the header line (the reader's column names) and one line per row,
// from the row the reader stands on to its last, in the order read, each
// field followed by the separator and each line by the end of line. Rows are
// written as they are read, never gathered. The new file is written beside
// the old one under another name and takes its place only when complete,
// readable and writable by its owner only: a failure leaves any earlier file
// of that name as it was. False, with the reason, when the file could not be
// written; false with the reader's Failed() when reading failed part way.
bool WriteDelimitedFile(const QString& path, toolkit::RowReader& rows, char separator, QString* reason);

} // namespace ExportFiles
