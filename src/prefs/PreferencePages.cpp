// The pages of the preferences window: the date input settings, the focus
// colour, the update and help-tag settings and the currency symbols.
#include "prefs/winPreferences.h"

// --- date input settings --------------------------------------------------------------

void winPreferences::RefreshDateSettingsList() {}
void winPreferences::lbDateSettings_Open(ListBoxPopup*) {}
void winPreferences::lbDateSettings_MenuAction(ListBoxPopup*, int, int, const QVariant&) {}

// --- focus colour -------------------------------------------------------------------------

void winPreferences::bbEditFocusColor_Action(toolkit::BevelButton*) {
  ppPreferences()->SetValue(preferencepages::kFocusColor);
}
void winPreferences::rbFocusColor_Action(toolkit::RadioButton*) {}
void winPreferences::cvNone_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}
void winPreferences::cvGreen_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}
void winPreferences::cvBlue_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}
void winPreferences::cvYellow_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}
void winPreferences::cvPink_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}
void winPreferences::cvOrange_Paint(toolkit::Canvas*, toolkit::Graphics*, const QList<QRect>&) {}

// --- updates and help tags ------------------------------------------------------------------

void winPreferences::chkUpdates_Action(toolkit::CheckBox*) {}
void winPreferences::pbCheckForUpdates_Action(toolkit::PushButton*) {}
void winPreferences::chkHelpTags_Action(toolkit::CheckBox*) {}

// --- currency symbols -------------------------------------------------------------------------

void winPreferences::RefreshCurrencySymbolList() {}
void winPreferences::lbCurrencySymbol_Open(toolkit::ListBox*) {}
bool winPreferences::lbCurrencySymbol_CellClick(toolkit::ListBox*, int, int, int, int) { return false; }
bool winPreferences::cvAddRow_MouseDown(toolkit::Canvas*, int, int) { return false; }
void winPreferences::cvAddRow_MouseEnter(toolkit::Canvas*) {}
void winPreferences::cvAddRow_MouseUp(toolkit::Canvas*, int, int) {}
void winPreferences::pbSaveCurrencySymbol_Action(toolkit::PushButton*) {}
