// Filling a list box from a query's rows.
#include "db/mod_DB.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace mod_DB {

void FillListbox(toolkit::ListBox* listBox, toolkit::RecordSet& records) {
  if (!listBox) return;
  listBox->DeleteAllRows();
  while (!records.AtEOF()) {
    listBox->AddRow(QStringList{QString()});
    const int row = listBox->LastIndex();
    for (int field = 1; field <= records.FieldCount(); ++field) {
      listBox->SetCell(row, field - 1, records.IdxField(field).StringValue());
      toolkit::YieldToEventLoop();
    }
    records.MoveNext();
    toolkit::YieldToEventLoop();
  }
  if (listBox->SortedColumn() >= 0) listBox->Sort();
}

} // namespace mod_DB
