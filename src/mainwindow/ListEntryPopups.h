// Adding list entries from the forms: the list-entry routines that store an
// entry (db/mod_DB.h) and then refill the main window's pop-up of its list.
#pragma once

#include <QString>

class QWidget;

namespace mod_DB {

// Adds the entry (trimmed) to the list, commits, sets gNewListItemID and
// refills the main window's pop-up of that list, if it has one. False, with
// nothing stored, for an entry that is empty once trimmed or a failed insert
// (which is reported and rolled back). On success `newID` gets the new ID.
bool AddNewEntity(const QString& listName, const QString& entry, QString* newID = nullptr);

// Takes a text typed into one of the main window's list combo boxes: when the
// box's list holds it in any letter case, the box takes the row's text;
// otherwise the text (trimmed) is added to the list, committed, and the box
// refilled with the typed text kept. Nothing for a text that is empty once
// trimmed, or for a box that is not one of those combo boxes. False only when
// the text could not be stored (reported and rolled back), so that the
// caller can stop without saying it again.
bool AddComboValueToList(QWidget* comboBox, const QString& text);

} // namespace mod_DB
