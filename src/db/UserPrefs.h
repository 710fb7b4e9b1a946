// The preference globals: the UserPrefs row and the DateSettings rows as the
// windows read them, plus the help texts of the main window's toolbar.
#pragma once

#include <QColor>
#include <QString>

// --- Preferences, filled from UserPrefs by LoadUserPrefs ----------------------
inline bool gShowHelpTags = false;
inline bool gDeleteDocumentFile = false;
inline QColor gFocusColor = QColor(0, 0, 0);
inline QColor gLeftMenuSolidColor = QColor(0, 0, 0);
inline QColor gToolbarTopCapColor = QColor(0, 0, 0);
inline QColor gToolbarStartColor = QColor(0, 0, 0);
inline QColor gToolbarEndColor = QColor(0, 0, 0);
inline QColor gToolbarFontColor = QColor(0, 0, 0);
inline QColor gListboxRowColor = QColor(0, 0, 0);
inline bool gAutoUpdateCheck = false;
inline QString gInventoryListColumnWidths;
inline QString gWarrantyListColumnWidths;
inline QString gMaintenanceListColumnWidths;
inline QString gDocumentsListColumnWidths;
inline QString gContactListColumnWidths;
inline QString gCurrencySymbol = QStringLiteral("$");

// --- Date input, filled from DateSettings by LoadDateSettings -----------------
// "PopUp Calendar" or "Manual"; empty until loaded, which means typed entry.
inline QString gDateInputManufacturedDate;
inline QString gDateInputPurchaseDate;
inline QString gDateInputInsEffectiveDate;
inline QString gDateInputInsExpirationDate;
inline QString gDateInputMaintenanceDate; // also the warranty expiration date
inline QString gDateInputAppraisalDate;
inline QString gDateInputBirthdate;

// --- Help tags of the toolbar buttons for the content mode on show ------------
inline QString AddButtonHelp;
inline QString DeleteButtonHelp;
inline QString RefreshButtonHelp;
inline QString ContactsButtonHelp;

// Copies the first UserPrefs row into the preference globals. A failed query
// leaves them as they were and shows the database's message.
void LoadUserPrefs();
// Copies the DateSettings rows into the seven date-input globals.
void LoadDateSettings();
// The date-input global of a DateSettings field name (letter case ignored);
// nullptr for a name that has none ("Warranty Expiration Date").
QString* DateInputGlobal(const QString& fieldName);
// Gives every global of this header its value from before loading.
void ResetPreferenceGlobals();

// True when a date-input setting asks for the pop-up calendar.
bool UsesPopupCalendar(const QString& dateInputSetting);
// True when a key typed into a date field of that setting opens the calendar
// instead of being typed: a letter, a digit or a colon, while the setting asks
// for the calendar.
bool OpensPopupCalendar(const QString& dateInputSetting, const QString& key);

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
