// The preferences window: a column of page buttons on the left and one page
// per group of settings on the right (date input, focus colour, updates, help
// tags, currency symbols). Each page stores its changes itself; the window
// has no OK and no Cancel, and closing it only closes it.
//
// There is at most one: GetPreferencesWindowInstance hands out the open one or
// builds, opens and shows a new one. A closed window is gone; the next request
// builds a new one on its first page.
#pragma once

#include <QStringList>

#include "common/ListBoxPopup.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Window.h"

class winPreferences : public toolkit::Window {
  Q_OBJECT
public:
  winPreferences();
  ~winPreferences() override;

  // --- construction (prefs/winPreferencesLayout.cpp) ---------------------
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  // --- control accessors ---------------------------------------------------
  toolkit::PagePanel* ppPreferences() const;
  toolkit::Label* lblDateInputType() const;
  toolkit::RoundRectangle* RoundRectangle1() const;
  toolkit::Label* lblInputType() const;
  toolkit::Label* lblFieldName() const;
  ListBoxPopup* lbDateSettings() const;
  toolkit::Label* lblHighlightColor() const;
  toolkit::TextArea* efExample() const;
  toolkit::Label* lblExample() const;
  toolkit::Label* StaticText2() const;
  toolkit::Canvas* cvNone() const;
  toolkit::RadioButton* rbFocusColor(int index) const;
  toolkit::Canvas* cvGreen() const;
  toolkit::Canvas* cvBlue() const;
  toolkit::Canvas* cvYellow() const;
  toolkit::Canvas* cvPink() const;
  toolkit::Canvas* cvOrange() const;
  toolkit::Label* lblUpdates() const;
  toolkit::CheckBox* chkUpdates() const;
  toolkit::Label* lblUpdateMessage() const;
  toolkit::PushButton* pbCheckForUpdates() const;
  toolkit::CheckBox* chkHelpTags() const;
  toolkit::Label* lblUpdateMessage1() const;
  toolkit::Label* lblHelpTags() const;
  toolkit::Label* lblDateMessage() const;
  toolkit::ListBox* lbCurrencySymbol() const;
  toolkit::Label* lblCurrencySymbol() const;
  toolkit::Canvas* cvAddRow() const;
  toolkit::PushButton* pbSaveCurrencySymbol() const;
  toolkit::Rectangle* Rectangle1() const;
  toolkit::BevelButton* bbDateInputType() const;
  toolkit::BevelButton* bbEditFocusColor() const;
  toolkit::BevelButton* bbUpdates() const;
  toolkit::BevelButton* bbHelpTags() const;
  toolkit::BevelButton* bbCurrencySymbol() const;
  toolkit::Line* Line1() const;
  toolkit::Canvas* Canvas2() const;
  toolkit::PushButton* pbCloseScreen() const;

  // --- the window (prefs/winPreferences.cpp) -------------------------------
  void Event_Open() override;
  // The window's fixed texts and the update check box.
  void LoadTranslations();

  // --- the pages (prefs/PreferencePages.cpp) -------------------------------
  // Writes DateSettings again from the list, as one transaction (a failure
  // is reported and leaves the rows as they were), then reloads the list and
  // the date-input globals from the table.
  void SaveDateSettings(toolkit::ListBox* list);
  // The date list from the DateSettings rows, its input-type cells offering
  // arrInputType.
  void RefreshDateSettingsList();
  // Copies the list's input types into the date-input globals.
  void RefreshDateFieldSettings();
  // The currency list from the CurrencySymbol rows, with the row of the
  // currency symbol checked.
  void RefreshCurrencySymbolList();
  // Writes CurrencySymbol again from the list's complete rows and makes a
  // checked row's symbol the currency symbol, as one transaction: a failure
  // is reported and changes nothing. A new row whose symbol cannot be a
  // currency symbol (a digit, a sign, only punctuation) is refused first,
  // and nothing is written.
  void SaveCurrencySettings(toolkit::ListBox* list);

  // --- properties ----------------------------------------------------------
  // The date input choices, "Manual" and "PopUp Calendar", set at open.
  QStringList arrInputType;
  // Used by the currency list's cell clicks.
  bool chkd = false;

public Q_SLOTS:
  void lbDateSettings_Open(ListBoxPopup* control);
  void lbDateSettings_MenuAction(ListBoxPopup* control, int row, int column, const QVariant& item);
  void cvNone_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void rbFocusColor_Action(toolkit::RadioButton* control);
  void cvGreen_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void cvBlue_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void cvYellow_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void cvPink_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void cvOrange_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void chkUpdates_Action(toolkit::CheckBox* control);
  void pbCheckForUpdates_Action(toolkit::PushButton* control);
  void chkHelpTags_Action(toolkit::CheckBox* control);
  void lbCurrencySymbol_Open(toolkit::ListBox* control);
  bool lbCurrencySymbol_CellClick(toolkit::ListBox* control, int row, int column, int x, int y);
  bool cvAddRow_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddRow_MouseEnter(toolkit::Canvas* control);
  void cvAddRow_MouseUp(toolkit::Canvas* control, int x, int y);
  void pbSaveCurrencySymbol_Action(toolkit::PushButton* control);
  void Rectangle1_Open(toolkit::Rectangle* control);
  void bbDateInputType_Action(toolkit::BevelButton* control);
  void bbEditFocusColor_Action(toolkit::BevelButton* control);
  void bbUpdates_Action(toolkit::BevelButton* control);
  void bbHelpTags_Action(toolkit::BevelButton* control);
  void bbCurrencySymbol_Action(toolkit::BevelButton* control);
  void Canvas2_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void pbCloseScreen_Action(toolkit::PushButton* control);
};

// The open preferences window, or a new one, built, opened and shown.
winPreferences* GetPreferencesWindowInstance();

// The page numbers of ppPreferences that the page buttons show.
namespace preferencepages {
inline constexpr int kDateInput = 0;
inline constexpr int kFocusColor = 1;
inline constexpr int kUpdates = 3;
inline constexpr int kHelpTags = 4;
inline constexpr int kCurrency = 5;
} // namespace preferencepages
