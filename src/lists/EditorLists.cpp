/*
 * Builds the table of lists the editor treats specially and looks a list up in it by name. Lists()
 * makes the whole table anew on each call, so the translated names from mod_TranslateStrings are
 * read at that moment. Find walks the rows in order and returns a copy of the first whose name
 * matches ignoring letter case. The six lists stored in Items columns come from one helper, which
 * gives them a single mode for the folder, the entry and the add button. The other rows spell out
 * their own fields and leave the rest at the ListInfo defaults.
 */
#include "lists/EditorLists.h"

#include <QList>

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"

namespace EditorLists {

namespace {

namespace T = mod_TranslateStrings;
// Short names for winEntity's edit modes, so that each row fits on a few lines; kNone is the
// ListInfo meaning of "nothing opens".
constexpr int kEntity = winEntity::EditMode_Entity;
constexpr int kPerson = winEntity::EditMode_Person;
constexpr int kPlain = winEntity::EditMode_PlainList;
constexpr int kNone = kNoMode;

// The records table shared by the six Items lists, whose names are stored in the Items column of
// the same name.
const QString kItems = QStringLiteral("Items");

// Built at each use, so the translated names follow the language in force.
// In the order the tree's choice compares them.
QList<ListInfo> Lists() {
  // Detail tables named by more than one row: maint serves both Service Location and Maintenance
  // Type, and warranty serves both warranty rows.
  const QString insurance = QStringLiteral("Item_InsuranceDetails");
  const QString appraisal = QStringLiteral("Item_AppraisalDetails");
  const QString maint = QStringLiteral("Item_MaintenanceDetails");
  const QString warranty = QStringLiteral("Item_WarrantyDetails");
  // One of the six lists whose names are Items columns.
  auto itemsList = [](const QString& name, const char* column, int mode, Loader popup) {
    // All three modes take the same value, so an Items list opens the same way from its folder,
    // its entries and the add button. Fields not named here keep their defaults: DeleteGuarded
    // true, no ItemPane, no record-window combo and no RecordsShown.
    return ListInfo{.Name = name, .FolderMode = mode, .EntryMode = mode, .AddMode = mode, .RecordsTable = kItems,
                    .RecordsColumn = QLatin1String(column), .MainPopup = popup};
  };
  // Category is built before the list so that one more field can be set on it; the other five
  // Items lists use the helper's row as it is.
  ListInfo category = itemsList(T::kCategory(), "Category", kPlain, &qelmar_Window::LoadItemCategory_PM);
  // The documents list shows each copy's folder, which follows the category.
  category.RecordsShown = &qelmar_Window::GetDocuments;
  // Because Find stops at the first match, this order decides which row wins when two names
  // compare equal. Rows without RecordsTable (Owner, Heir) have nothing counted before a delete
  // and nothing carried on a rename. Rows with AddMode kNone leave the add button inert for that
  // list.
  return {
      {.Name = QStringLiteral("Document Type"), .FolderMode = kPlain, .EntryMode = kPlain, .AddMode = kNone,
       .RecordsTable = QStringLiteral("Documents"), .RecordsColumn = QStringLiteral("DocumentType"),
       .DocumentTypes = true, .RecordsShown = &qelmar_Window::GetDocuments},
      itemsList(T::kLocation(), "Location", kPlain, &qelmar_Window::LoadLocation_PM),
      category,
      itemsList(T::kCondition(), "Condition", kPlain, &qelmar_Window::LoadCondition_PM),
      itemsList(T::kStatus(), "Status", kPlain, &qelmar_Window::LoadStatus_PM),
      itemsList(T::kManufacturer(), "Manufacturer", kEntity, &qelmar_Window::LoadManufacturer_PM),
      itemsList(T::kMerchant(), "Merchant", kEntity, &qelmar_Window::LoadMerchant_PM),
      {.Name = T::kOwner(), .FolderMode = kNone, .EntryMode = kPerson, .AddMode = kNone},
      {.Name = T::kInsurer(), .FolderMode = kEntity, .EntryMode = kEntity, .AddMode = kEntity,
       .RecordsTable = insurance, .RecordsColumn = QStringLiteral("InsuranceCompany"),
       .MainPopup = &qelmar_Window::LoadInsurer_PM, .ItemPane = &qelmar_Window::GetItemInsuranceInfo},
      {.Name = T::kAppraiser(), .FolderMode = kEntity, .EntryMode = kEntity, .AddMode = kEntity,
       .RecordsTable = appraisal, .RecordsColumn = QStringLiteral("AppraisalCompany"),
       .MainPopup = &qelmar_Window::LoadAppraiser_PM, .ItemPane = &qelmar_Window::GetItemAppraisalInfo},
      {.Name = QStringLiteral("Heir"), .FolderMode = kPerson, .EntryMode = kPerson, .AddMode = kPerson},
      {.Name = QStringLiteral("Service Location"), .FolderMode = kEntity, .EntryMode = kEntity, .AddMode = kEntity,
       .RecordsTable = maint, .RecordsColumn = QStringLiteral("MaintCompany"),
       .RecordWindowCombo = QStringLiteral("cbxServiceLocation"), .ComboOnRename = true},
      // Its folder and entries show plain; the add button opens it with an address block.
      {.Name = QStringLiteral("Maintenance Type"), .FolderMode = kPlain, .EntryMode = kPlain, .AddMode = kEntity,
       .RecordsTable = maint, .RecordsColumn = QStringLiteral("MaintType"),
       .RecordWindowCombo = QStringLiteral("cbxMaintenanceType"), .ComboOnRename = true,
       .RecordsShown = &qelmar_Window::RefreshMaintenanceList},
      {.Name = QStringLiteral("Warranty Company"), .FolderMode = kEntity, .EntryMode = kEntity, .AddMode = kNone,
       .RecordsTable = warranty, .RecordsColumn = QStringLiteral("WarrantyCompany"),
       .RecordsShown = &qelmar_Window::RefreshWarrantyList},
      {.Name = QStringLiteral("Warranty Type"), .FolderMode = kPlain, .EntryMode = kPlain, .AddMode = kNone,
       .RecordsTable = warranty, .RecordsColumn = QStringLiteral("WarrantyType"),
       .RecordWindowCombo = QStringLiteral("cbxWarrantyType"), .RecordsShown = &qelmar_Window::RefreshWarrantyList},
      // Deleting a group that contacts still name is not refused.
      {.Name = QStringLiteral("Contact Group"), .FolderMode = kPlain, .EntryMode = kPlain, .AddMode = kNone,
       .RecordsTable = QStringLiteral("Contacts"), .RecordsColumn = QStringLiteral("GroupName"),
       .DeleteGuarded = false, .RecordsShown = &qelmar_Window::LoadContactGroup_cbx},
  };
}

}  // namespace

// Example: Find("HEIR") compares equal to "Heir" ignoring case and returns that row, with
// FolderMode, EntryMode and AddMode all kPerson and no records table.
std::optional<ListInfo> Find(const QString& listName) {
  for (const ListInfo& info : Lists())
    if (EqualsIgnoringCase(listName, info.Name)) return info;
  // No row for that name: callers treat it as a list with nothing to open and nothing to count.
  return std::nullopt;
}

}  // namespace EditorLists
