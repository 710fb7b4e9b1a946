#include "reports/ExportFiles.h"

#include <QFile>
#include <QFileInfo>

#include "toolkit/EventLoop.h"
#include "toolkit/SQLiteDatabase.h"

namespace ExportFiles {

namespace {

// The four company lists differ only in the first column's alias and the list.
QString CompanyQuery(const char* alias, const char* listName) {
  return QStringLiteral("SELECT ListItem As %1, Address1, Address2, City, State, PostalCode, Country, Phone_1, "
                        "Phone_2, Extension, Fax, Website, Email, Status, Comments FROM ListItems, EntityLocation "
                        "WHERE (EntityLocation.ListItemID = ListItems.ID) AND (ListName = '%2')")
      .arg(QLatin1String(alias), QLatin1String(listName));
}

// The Items columns have fixed names (the tables are created so), which the
// inventory query names as they are.
QString InventoryQuery() {
  return QStringLiteral("SELECT ItemName, Category, Location, Status, Manufacturer, Model, SerialNo, Merchant,  "
                        "PurchaseDate, Price, Condition, Owner, Quantity, ManufacturedDate, ItemComments, "
                        "ReplacementValue FROM Items");
}

constexpr qsizetype kWriteChunk = 64 * 1024;

} // namespace

const QVector<DataSet>& DataSets() {
  static const QVector<DataSet> sets{
      {QStringLiteral("Inventory Items"), 54, 186, true, InventoryQuery()},
      {QStringLiteral("Contacts"), 216, 186, true,
       QStringLiteral("Select FirstName, LastName, Address1, Address2, City, State, Country, PostalCode, Phone_Home, "
                      "Fax_Home, Cell_Home FROM Contacts ORDER BY LastName")},
      {QStringLiteral("Donations"), 378, 186, false, QString()},
      {QStringLiteral("Beneficiaries"), 540, 186, false, QString()},
      {QStringLiteral("Insurance"), 54, 231, true,
       QStringLiteral("SELECT ItemName As Item, InsuranceCompany, InsPolicyNumber, InsPolicyEffectiveDate, "
                      "InsPolicyExpirationDate, InsCoverage, InsPolicyNotes FROM items, item_insurancedetails WHERE "
                      "Items.[id] = item_insurancedetails.itemid")},
      {QStringLiteral("Insurance Companies"), 54, 263, true, CompanyQuery("InsuranceCompany", "Insurer")},
      {QStringLiteral("Appraisals"), 216, 231, true,
       QStringLiteral("SELECT ItemName As Item, AppraisalCompany, AppraisalDate, AppraisedValue, AppraisalNotes FROM "
                      "Items, Item_AppraisalDetails WHERE (Items.[id] = Item_AppraisalDetails.ItemID)")},
      {QStringLiteral("Appraisal Companies"), 216, 263, true, CompanyQuery("AppraisalCompany", "Appraiser")},
      {QStringLiteral("Warranties"), 378, 231, true,
       QStringLiteral("SELECT  ItemName As Item, WarrantyCompany, WarrantyPolicyNumber, WarrantyType, WarrantyTerm, "
                      "WarrantyExpDate, WarrantyNotes FROM Items, Item_WarrantyDetails WHERE (Items.[id] = "
                      "Item_WarrantyDetails.ItemID)")},
      {QStringLiteral("Warranty Companies"), 378, 263, true, CompanyQuery("WarrantyCompany", "Warranty Company")},
      {QStringLiteral("Maintenance History"), 540, 231, true,
       QStringLiteral("SELECT  ItemName As Item, MaintCompany, MaintDate, MaintType, MaintCost, MaintDescription "
                      "FROM Items, Item_MaintenanceDetails WHERE (Items.[id] = Item_MaintenanceDetails.ItemID)")},
      {QStringLiteral("Service Locations"), 540, 263, true, CompanyQuery("ServiceLocation", "Service Location")},
  };
  return sets;
}

QString ExportFolderName() { return QStringLiteral("Stashwise Export Files"); }

QString DateStamp(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QString FileName(const QString& caption, bool dateStamp, const QDate& day, const QString& extension) {
  return caption + (dateStamp ? QLatin1Char('_') + DateStamp(day) : QString()) + QLatin1Char('.') + extension;
}

void AppendField(QByteArray& line, const QString& value, char separator) {
  bool quote = false;
  for (const QChar c : value) {
    const char16_t u = c.unicode();
    if (u == separator || u == u'"' || u == u'\n' || u == u'\r') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    line += value.toUtf8();
  } else {
    line += '"';
    line += value.toUtf8().replace('"', QByteArrayLiteral("\"\""));
    line += '"';
  }
  line += separator;
}

bool WriteDelimitedFile(const QString& path, const toolkit::RecordSet& result, char separator, QString* reason) {
  if (QFileInfo(path).isDir()) {
    *reason = QStringLiteral("a folder of that name is in the way");
    return false;
  }
  const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
  QFile file(path);
  // A file being replaced is closed to others before it takes the new data.
  if (file.exists()) file.setPermissions(ownerOnly);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly)) {
    *reason = file.errorString();
    return false;
  }
  QByteArray chunk;
  chunk.reserve(kWriteChunk + 4096);
  bool ok = true;
  const auto flush = [&] {
    ok = ok && file.write(chunk) == chunk.size();
    chunk.clear();
  };

  for (const QString& column : result.Columns()) {
    AppendField(chunk, column, separator);
    toolkit::YieldToEventLoop();
  }
  chunk += '\n';
  for (const auto& row : result.Rows()) {
    for (const toolkit::DatabaseField& field : row) {
      AppendField(chunk, field.StringValue(), separator);
      toolkit::YieldToEventLoop();
    }
    chunk += '\n';
    if (chunk.size() >= kWriteChunk) flush();
    toolkit::YieldToEventLoop();
    if (!ok) break;
  }
  flush();
  ok = ok && file.flush();
  if (!ok) *reason = file.errorString();
  file.close();
  if (ok && file.error() != QFileDevice::NoError) {
    ok = false;
    *reason = file.errorString();
  }
  if (!ok) file.remove();
  return ok;
}

} // namespace ExportFiles
