// Refilling a combo box's list without disturbing what the user typed.
//
// A loader replaces every row of an editable combo box while the user may have
// a text typed into it that a save will read afterwards. The refill keeps that
// text exactly as it was and leaves no row selected, even when a row had been
// selected before or the first row goes into an empty box.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace toolkit {
class ComboBox;
}

struct ComboRow {
  QString Text;
  QVariant Tag;  // none when invalid
};

// Removes every row; the typed text stays and no row is selected.
void EmptyComboBox(toolkit::ComboBox* box);

// Replaces the rows of `box` with `rows`, in order, yielding to the event loop
// once per row added. The typed text stays and no row is selected.
void RefillComboBox(toolkit::ComboBox* box, const QList<ComboRow>& rows);
