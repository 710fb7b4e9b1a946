// Loading and saving the preference values (common/PreferenceValues.h): the
// UserPrefs row, the DateSettings rows, a list's column widths, and the text
// form of the colours in UserPrefs.
#pragma once

#include <QColor>
#include <QString>

#include "common/PreferenceValues.h"

// Copies the first UserPrefs row into the preference globals. A failed query
// leaves them as they were and shows the database's message.
void LoadUserPrefs();
// Copies the DateSettings rows into the seven date-input globals.
void LoadDateSettings();
// The date-input global of a DateSettings field name (letter case ignored);
// nullptr for a name that has none ("Warranty Expiration Date").
QString* DateInputGlobal(const QString& fieldName);
// Writes a list's column widths back to UserPrefs when they differ (ignoring
// letter case) from the global `held` and are not "0"; the global then takes
// them. `held` is one of the five width globals above and names the column.
// A failed write is reported once and rolled back; the global takes the
// widths all the same, so that the list does not report them again each time
// the pointer leaves it.
void WriteColumnWidths(const QString& widths, QString& held);

// Colours as UserPrefs holds them: "&c" or "&h" and six hexadecimal digits
// (red, green, blue), or "&h" and eight digits of which the first two are
// ignored. Any other text reads as black and sets *ok false.
QColor ColorFromPrefText(const QString& text, bool* ok = nullptr);
// The form the program writes back: "&h00" and the six digits RRGGBB, which
// ColorFromPrefText reads as the same colour.
QString ColorToPrefText(const QColor& color);
