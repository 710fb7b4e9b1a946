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
  QStringList cells;
  while (!records.AtEOF()) {
    cells.clear();
    cells.reserve(fields);
    for (int field = 1; field <= fields; ++field) {
      cells << records.IdxField(field).StringValue();
      toolkit::YieldToEventLoop();
    }
    listBox->AddRow(cells);
    records.MoveNext();
    toolkit::YieldToEventLoop();
  }
  if (listBox->SortedColumn() >= 0) listBox->Sort();
}

} // namespace mod_DB
