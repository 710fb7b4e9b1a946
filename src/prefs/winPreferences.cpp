// The preferences window as a whole: its one instance, what it does when it
// opens, its fixed texts, the page buttons, the left column's colour, the
// shaded strip beside it and the Close button.
#include "prefs/winPreferences.h"

#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"

winPreferences::winPreferences() {
  // Closing the window ends it; the next request builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  // A movable modal window: the other windows wait while it is up, but
  // showing it does not wait for it.
  setWindowModality(Qt::ApplicationModal);
  Build();
}

winPreferences* GetPreferencesWindowInstance() { return toolkit::Window::Instance<winPreferences>(); }

// --- opening ---------------------------------------------------------------------------

void winPreferences::Event_Open() {
  // 1. The line along the left column's right edge.
  if (toolkit::Line* line = Line1()) {
    const int x = Rectangle1()->width();
    ApplyTo(line, {{"Left", x}, {"Top", 0}, {"Width", 1}, {"Height", Content()->height()}});
    line->SetX1(x);
    line->SetY1(0);
    line->SetX2(x);
    line->SetY2(Content()->height());
    line->setVisible(true);
  }
  // 2. - 3.
  LoadTranslations();
  cvAddRow()->SetBackdrop(ProjectPictures::picAddLite());
  // 4. - 6. The date list takes its choices from arrInputType.
  arrInputType = {QStringLiteral("Manual"), QStringLiteral("PopUp Calendar")};
  RefreshDateSettingsList();
  RefreshCurrencySymbolList();
  // 7.
  chkHelpTags()->SetValue(gShowHelpTags);
  // 8.
  const toolkit::DateValue today(toolkit::Today());
  lblDateMessage()->SetText(
      QStringLiteral("You can set the date input fields to display a popup calendar so you can just choose a date "
                     "or, if you prefer, you can set the input box to manually type in a date.") +
      QStringLiteral("\n\nAcceptable formats:  ") + today.ShortDate() + QStringLiteral(" or ") + today.SQLDate());
}

void winPreferences::LoadTranslations() {
  setWindowTitle(QStringLiteral("Preferences"));
  pbCloseScreen()->SetCaption(QStringLiteral("Close"));
  bbDateInputType()->SetCaption(QStringLiteral("Date Input Type"));
  lblDateInputType()->SetText(QStringLiteral("Date Input Type"));
  lblFieldName()->SetText(QStringLiteral("Field name"));
  lblInputType()->SetText(QStringLiteral("Input Type"));
  bbEditFocusColor()->SetCaption(QStringLiteral("Focus color"));
  lblHighlightColor()->SetText(QStringLiteral("Focus color"));
  lblExample()->SetText(QStringLiteral("Example"));
  const QStringList colours{"None", "Green", "Blue", "Yellow", "Pink", "Orange"};
  for (int i = 0; i < colours.size(); ++i) rbFocusColor(i)->SetCaption(colours[i]);
  bbHelpTags()->SetCaption(QStringLiteral("Help Tags"));
  lblHelpTags()->SetText(QStringLiteral("Help Tags"));
  bbCurrencySymbol()->SetCaption(QStringLiteral("Currency Symbol"));
  lblCurrencySymbol()->SetText(QStringLiteral("Currency Symbol"));
  bbUpdates()->SetCaption(QStringLiteral("Updates"));
  lblUpdates()->SetText(QStringLiteral("Updates"));
  chkUpdates()->SetValue(gAutoUpdateCheck);
}

void winPreferences::Rectangle1_Open(toolkit::Rectangle* control) { control->SetFillColor(gLeftMenuSolidColor); }

// --- the page buttons --------------------------------------------------------------------

void winPreferences::bbDateInputType_Action(toolkit::BevelButton*) {
  ppPreferences()->SetValue(preferencepages::kDateInput);
}

void winPreferences::bbHelpTags_Action(toolkit::BevelButton*) { ppPreferences()->SetValue(preferencepages::kHelpTags); }

void winPreferences::bbCurrencySymbol_Action(toolkit::BevelButton*) {
  ppPreferences()->SetValue(preferencepages::kCurrency);
}

void winPreferences::bbUpdates_Action(toolkit::BevelButton*) { ppPreferences()->SetValue(preferencepages::kUpdates); }

// --- the shaded strip and Close ----------------------------------------------------------

void winPreferences::Canvas2_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>&) {
  // From grey 105 at the left edge towards white, without reaching it.
  const int w = control->width();
  for (int x = 0; x < w; ++x) {
    const double share = double(x) / w;
    const int level = int(share * 255 + (double(w - x) / w) * 105);
    g->SetForeColor(QColor(level, level, level));
    g->DrawLine(x, 0, x, g->Height());
  }
}

void winPreferences::pbCloseScreen_Action(toolkit::PushButton*) { close(); }
