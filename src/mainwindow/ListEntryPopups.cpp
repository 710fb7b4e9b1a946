#include "mainwindow/ListEntryPopups.h"

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

namespace mod_DB {

namespace {

using Loader = void (qelmar_Window::*)();

// The main window's pop-up of a list, by the list's translated name.
struct EntityPopup {
  QString (*ListName)(const QString&);
  Loader Load;
};

const EntityPopup kEntityPopups[] = {
    {&mod_TranslateStrings::kLocation, &qelmar_Window::LoadLocation_PM},
    {&mod_TranslateStrings::kCategory, &qelmar_Window::LoadItemCategory_PM},
    {&mod_TranslateStrings::kCondition, &qelmar_Window::LoadCondition_PM},
    {&mod_TranslateStrings::kStatus, &qelmar_Window::LoadStatus_PM},
    {&mod_TranslateStrings::kManufacturer, &qelmar_Window::LoadManufacturer_PM},
    {&mod_TranslateStrings::kMerchant, &qelmar_Window::LoadMerchant_PM},
    {&mod_TranslateStrings::kInsurer, &qelmar_Window::LoadInsurer_PM},
    {&mod_TranslateStrings::kAppraiser, &qelmar_Window::LoadAppraiser_PM},
};

// The main window's combo boxes that take typed values, with the list behind
// each (fixed names) and the loader that refills it.
struct ComboList {
  toolkit::ComboBox* (qelmar_Window::*Box)() const;
  const char* ListName;
  Loader Load;
};

const ComboList kComboLists[] = {
    {&qelmar_Window::cbx_ItemManufacturer, "Manufacturer", &qelmar_Window::LoadManufacturer_PM},
    {&qelmar_Window::cbx_ItemMerchant, "Merchant", &qelmar_Window::LoadMerchant_PM},
    {&qelmar_Window::cbx_ItemCategory, "Category", &qelmar_Window::LoadItemCategory_PM},
    {&qelmar_Window::cbx_ItemLocation, "Location", &qelmar_Window::LoadLocation_PM},
    {&qelmar_Window::cbx_ItemCondition, "Condition", &qelmar_Window::LoadCondition_PM},
    {&qelmar_Window::cbx_ItemStatus, "Status", &qelmar_Window::LoadStatus_PM},
    {&qelmar_Window::cbx_ContactGroup, "Contact Group", &qelmar_Window::LoadContactGroup_cbx},
    {&qelmar_Window::cbx_InsuranceCompany, "Insurer", &qelmar_Window::LoadInsurer_PM},
    {&qelmar_Window::cbx_AppraisalCompany, "Appraiser", &qelmar_Window::LoadAppraiser_PM},
};

} // namespace

bool AddNewEntity(const QString& listName, const QString& entry, QString* newID) {
  if (!StoreNewEntity(listName, entry, newID)) return false;
  for (const EntityPopup& popup : kEntityPopups) {
    if (EqualsIgnoringCase(listName, popup.ListName(QString()))) {
      (GetMainWindowInstance()->*popup.Load)();
      break;
    }
  }
  return true;
}

bool AddComboValueToList(QWidget* comboBox, const QString& text) {
  if (!qelmar || text.trimmed().isEmpty()) return true;

  // The box must be one of the main window's list boxes; its list name is
  // fixed by the box, never taken from text.
  auto* window = comboBox ? qobject_cast<qelmar_Window*>(comboBox->window()) : nullptr;
  if (!window) return true;
  const ComboList* which = nullptr;
  for (const ComboList& entry : kComboLists) {
    if ((window->*entry.Box)() == comboBox) {
      which = &entry;
      break;
    }
  }
  if (!which) return true;
  auto* box = (window->*which->Box)();
  const QString listName = QString::fromLatin1(which->ListName);

  const bool found = ListHoldsIgnoringCase(listName, text);

  // The box shows a matching row in the row's own letter case; the last
  // matching row wins. Blanks count here: the texts are not trimmed.
  for (int row = 0; row < box->ListCount(); ++row) {
    const QString rowText = box->List(row);
    if (EqualsIgnoringCase(rowText, text)) box->SetText(rowText);
    toolkit::YieldToEventLoop();
  }
  if (found) return true;

  if (!InsertListEntry(listName, text, QString())) return false;
  (window->*which->Load)();
  return true;
}

} // namespace mod_DB
