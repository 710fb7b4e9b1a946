// Filling a list box from a query's rows.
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

} // namespace mod_DB
