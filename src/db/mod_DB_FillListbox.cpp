// Filling a list box from a query's rows.
#include <QVarLengthArray>

#include "db/mod_DB.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace mod_DB {

void FillListbox(toolkit::ListBox* listBox, toolkit::RecordSet& records) {
  if (!listBox) return;
  // One fill: the list shows its new rows once, when they are all in.
  toolkit::ListBox::Fill fill(listBox);
  listBox->DeleteAllRows();
  const int fields = records.FieldCount();
  // The rows from where the record set stands, each field's text shared
  // with the record set rather than copied.
  const auto& rows = records.Rows();
  for (; !records.AtEOF(); records.MoveNext()) {
    const auto& record = rows[records.Position()];
    QStringList cells;
    cells.reserve(fields);
    for (int field = 0; field < fields; ++field) {
      cells << record[field].StringValue();
      toolkit::YieldToEventLoop();
    }
    listBox->AddRow(cells);
    toolkit::YieldToEventLoop();
  }
  if (listBox->SortedColumn() >= 0) listBox->Sort();
}

int FillListbox(toolkit::ListBox* listBox, toolkit::RowReader& rows) {
  if (!listBox || !rows.IsValid()) return -1;
  // The first row is read before anything goes: a select that fails at once
  // leaves the list as it was.
  bool more = rows.Next();
  if (!more && rows.Failed()) return -1;
  toolkit::ListBox::Fill fill(listBox);
  listBox->DeleteAllRows();
  const int fields = rows.ColumnCount();
  QVarLengthArray<QByteArrayView, 32> cells(fields);
  int added = 0;
  for (; more; more = rows.Next()) {
    for (int field = 0; field < fields; ++field) cells[field] = rows.Utf8(field);
    listBox->AddRowUtf8(cells.constData(), fields);
    ++added;
    toolkit::YieldToEventLoop();
  }
  if (listBox->SortedColumn() >= 0) listBox->Sort();
  return added;
}

} // namespace mod_DB
