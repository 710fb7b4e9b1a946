// The interface texts looked up by name in the user's language. Each reads
// "mod_TranslateStrings.<name>" through Qt's translators and falls back to
// the English default when no translation is installed.
#pragma once

#include <QString>

namespace mod_TranslateStrings {

// The declarations below and the definitions in mod_TranslateStrings.cpp expand this same list, so
// one line added here gives both the function and its body. The English default must be a string
// literal, since the definition wraps it in QStringLiteral. In a caption, an ampersand marks the
// keyboard mnemonic: "&Save" shows Save with S as its access key. The name is used as given in the
// key, so renaming an entry also changes the key that translations must carry.
#define STASHWISE_STRINGS(X)                                   \
  X(kSave, "&Save")                                            \
  X(kCancel, "&Cancel")                                        \
  X(kDelete, "&Delete")                                        \
  X(kNew, "&New")                                              \
  X(kGeneralInfo, "General Info")                              \
  X(kInsuranceAppraisal, "Insurance / Appraisal")              \
  X(kWarrantyMaintenance, "Warranty / Maintenance")            \
  X(KImages, "Images")                                         \
  X(kEstatePlanning, "Estate Planning")                        \
  X(kItemName, "Item Name")                                    \
  X(kBrandManufacturer, "Brand or Manufacturer")               \
  X(kModel, "Model")                                           \
  X(kLocation, "Location")                                     \
  X(kCategory, "Category")                                     \
  X(kCondition, "Condition")                                   \
  X(kStatus, "Status")                                         \
  X(kOwner, "Owner")                                           \
  X(kManufacturer, "Manufacturer")                             \
  X(kInsurance, "Insurance")                                   \
  X(kAppraisal, "Appraisal")                                   \
  X(kWarranty, "Warranty")                                     \
  X(kMaintenance, "Maintenance")                               \
  X(kMerchant, "Merchant")                                     \
  X(kAppraiser, "Appraiser")                                   \
  X(kInsurer, "Insurer")                                       \
  X(kPrice, "Price")                                           \
  X(kQuantity, "Quantity")                                     \
  X(kSerialNumber, "Serial Number")                            \
  X(kManufactureDate, "Manufacture Date")                      \
  X(kPurchaseDate, "Purchase Date")                            \
  X(kComments, "Comments")                                     \
  X(kNotes, "Notes")

// The language is optional and Lookup does not use it, so kSave() and kSave(someLanguage) return
// the same text. Both give "&Save" when the installed translators have no entry for
// "mod_TranslateStrings.kSave", because Lookup treats a result equal to the key as no translation.
#define STASHWISE_DECLARE_STRING(name, english) QString name(const QString& language = QString());
STASHWISE_STRINGS(STASHWISE_DECLARE_STRING)
#undef STASHWISE_DECLARE_STRING

// The lookup behind every constant: the translation of `key`, or `english`.
QString Lookup(const char* key, const QString& english, const QString& language);

} // namespace mod_TranslateStrings
