#include "lists/EditorLists.h"

#include <QList>

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "items/ItemCalls.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"

namespace EditorLists {

namespace {

namespace T = mod_TranslateStrings;
constexpr int kEntity = winEntity::EditMode_Entity;
constexpr int kPerson = winEntity::EditMode_Person;
constexpr int kPlain = winEntity::EditMode_PlainList;
constexpr int kNone = kNoMode;

const QString kItems = QStringLiteral("Items");

// Built at each use, so the translated names follow the language in force.
// In the order the tree's choice compares them.
QList<ListInfo> Lists() {
  const QString maint = QStringLiteral("Item_MaintenanceDetails");
  const QString warranty = QStringLiteral("Item_WarrantyDetails");
  ListInfo documentType{QStringLiteral("Document Type"), kPlain, kPlain, kNone,
                        QStringLiteral("Documents"), QStringLiteral("DocumentType")};
  documentType.DocumentTypes = true;

  ListInfo location{T::kLocation(), kPlain, kPlain, kPlain, kItems, QStringLiteral("Location"),
                    kItems, QStringLiteral("Location"), &qelmar_Window::LoadLocation_PM};
  ListInfo category{T::kCategory(), kPlain, kPlain, kPlain, kItems, QStringLiteral("Category"),
                    kItems, QStringLiteral("Category"), &qelmar_Window::LoadItemCategory_PM};
  ListInfo condition{T::kCondition(), kPlain, kPlain, kPlain, kItems, QStringLiteral("Condition"),
                     kItems, QStringLiteral("Condition"), &qelmar_Window::LoadCondition_PM};
  ListInfo status{T::kStatus(), kPlain, kPlain, kPlain, kItems, QStringLiteral("Status"),
                  kItems, QStringLiteral("Status"), &qelmar_Window::LoadStatus_PM};
  ListInfo manufacturer{T::kManufacturer(), kEntity, kEntity, kEntity, kItems, QStringLiteral("Manufacturer"),
                        kItems, QStringLiteral("Manufacturer"), &qelmar_Window::LoadManufacturer_PM};
  ListInfo merchant{T::kMerchant(), kEntity, kEntity, kEntity, kItems, QStringLiteral("Merchant"),
                    kItems, QStringLiteral("Merchant"), &qelmar_Window::LoadMerchant_PM};
  ListInfo owner{T::kOwner(), kNone, kPerson, kNone};
  ListInfo insurer{T::kInsurer(), kEntity, kEntity, kEntity,
                   QStringLiteral("Item_InsuranceDetails"), QStringLiteral("InsuranceCompany"),
                   QStringLiteral("Item_InsuranceDetails"), QStringLiteral("InsuranceCompany"),
                   &qelmar_Window::LoadInsurer_PM, &ItemCalls::GetItemInsuranceInfo};
  ListInfo appraiser{T::kAppraiser(), kEntity, kEntity, kEntity,
                     QStringLiteral("Item_AppraisalDetails"), QStringLiteral("AppraisalCompany"),
                     QStringLiteral("Item_AppraisalDetails"), QStringLiteral("AppraisalCompany"),
                     &qelmar_Window::LoadAppraiser_PM, &ItemCalls::GetItemAppraisalInfo};
  ListInfo heir{QStringLiteral("Heir"), kPerson, kPerson, kPerson};
  ListInfo serviceLocation{QStringLiteral("Service Location"), kEntity, kEntity, kEntity,
                           maint, QStringLiteral("MaintCompany"), maint, QStringLiteral("MaintCompany")};
  serviceLocation.RecordWindowCombo = QStringLiteral("cbxServiceLocation");
  serviceLocation.ComboOnRename = true;
  // Its folder and entries show plain; the add button opens it with an address block.
  ListInfo maintenanceType{QStringLiteral("Maintenance Type"), kPlain, kPlain, kEntity,
                           maint, QStringLiteral("MaintType")};
  maintenanceType.RecordWindowCombo = QStringLiteral("cbxMaintenanceType");
  maintenanceType.ComboOnRename = true;
  ListInfo warrantyCompany{QStringLiteral("Warranty Company"), kEntity, kEntity, kNone,
                           warranty, QStringLiteral("WarrantyCompany"), warranty, QStringLiteral("WarrantyCompany")};
  ListInfo warrantyType{QStringLiteral("Warranty Type"), kPlain, kPlain, kNone, warranty,
                        QStringLiteral("WarrantyType")};
  warrantyType.RecordWindowCombo = QStringLiteral("cbxWarrantyType");
  ListInfo contactGroup{QStringLiteral("Contact Group"), kPlain, kPlain, kNone};

  return {documentType, location, category,        condition,       status,
          manufacturer, merchant, owner,           insurer,         appraiser,
          heir,         serviceLocation, maintenanceType, warrantyCompany, warrantyType,
          contactGroup};
}

}  // namespace

std::optional<ListInfo> Find(const QString& listName) {
  for (const ListInfo& info : Lists())
    if (EqualsIgnoringCase(listName, info.Name)) return info;
  return std::nullopt;
}

}  // namespace EditorLists
