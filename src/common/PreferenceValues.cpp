/*
 * Answers date-input questions and puts every preference global back to its starting value.
 */
#include "common/PreferenceValues.h"

bool UsesPopupCalendar(const QString& dateInputSetting) {
  // The whole setting must match, letter case ignored; "Manual" or an empty setting gives false.
  return dateInputSetting.compare(QLatin1String("PopUp Calendar"), Qt::CaseInsensitive) == 0;
}

bool OpensPopupCalendar(const QString& dateInputSetting, const QString& key) {
  if (!UsesPopupCalendar(dateInputSetting) || key.isEmpty()) return false;
  const ushort c = key.at(0).unicode();
  // Only the first character is tested: ASCII digits and ":" (48 to 58), and ASCII letters of
  // either case.
  return (c >= 48 && c <= 58) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

void ResetPreferenceGlobals() {
  gShowHelpTags = false;
  gDeleteDocumentFile = false;
  // Every colour goes back to black, as in the header's initialisers.
  for (QColor* c : {&gFocusColor, &gLeftMenuSolidColor, &gToolbarTopCapColor, &gToolbarStartColor, &gToolbarEndColor,
                    &gToolbarFontColor, &gListboxRowColor})
    *c = QColor(0, 0, 0);
  gAutoUpdateCheck = false;
  for (QString* s : {&gInventoryListColumnWidths, &gWarrantyListColumnWidths, &gMaintenanceListColumnWidths,
                     &gDocumentsListColumnWidths, &gContactListColumnWidths, &gDateInputManufacturedDate,
                     &gDateInputPurchaseDate, &gDateInputInsEffectiveDate, &gDateInputInsExpirationDate,
                     &gDateInputMaintenanceDate, &gDateInputAppraisalDate, &gDateInputBirthdate, &AddButtonHelp,
                     &DeleteButtonHelp, &RefreshButtonHelp, &ContactsButtonHelp})
    s->clear();
  // Unlike the other strings, which are emptied, the currency symbol returns to "$", its starting
  // value.
  gCurrencySymbol = QStringLiteral("$");
}
