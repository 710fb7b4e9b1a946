#include "common/ComboRefill.h"

#include <QSignalBlocker>

#include "toolkit/Controls.h"
#include "toolkit/EventLoop.h"

namespace {

// The box's own row calls keep the text; this makes sure of it, and of the
// empty selection, without raising Change or TextChange for the refill.
void settle(toolkit::ComboBox* box, const QString& typed) {
  if (box->ListIndex() == -1 && box->Text() == typed) return;
  const QSignalBlocker block(box);
  box->SetListIndex(-1);
  box->SetText(typed);
}

} // namespace

void EmptyComboBox(toolkit::ComboBox* box) {
  if (!box) return;
  const QString typed = box->Text();
  box->DeleteAllRows();
  settle(box, typed);
}

void RefillComboBox(toolkit::ComboBox* box, const QList<ComboRow>& rows) {
  if (!box) return;
  const QString typed = box->Text();
  box->DeleteAllRows();
  settle(box, typed);
  for (const ComboRow& row : rows) {
    box->AddRow(row.Text);
    if (row.Tag.isValid()) box->SetRowTag(box->ListCount() - 1, row.Tag);
    settle(box, typed);
    toolkit::YieldToEventLoop();
  }
}
