// The preference values as the windows read them: the UserPrefs row and the
// DateSettings rows, plus the help texts of the main window's toolbar. The
// database layer loads and saves them (db/UserPrefs.h); the preferences
// window changes them.
#pragma once

#include <QColor>
#include <QString>

// --- Preferences, filled from UserPrefs (db/UserPrefs.h) ---------------------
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

// --- Date input, filled from DateSettings (db/UserPrefs.h) --------------------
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

// Gives every global of this header its value from before loading.
void ResetPreferenceGlobals();

// True when a date-input setting asks for the pop-up calendar.
bool UsesPopupCalendar(const QString& dateInputSetting);
// True when a key typed into a date field of that setting opens the calendar
// instead of being typed: a letter, a digit or a colon, while the setting asks
// for the calendar.
bool OpensPopupCalendar(const QString& dateInputSetting, const QString& key);
