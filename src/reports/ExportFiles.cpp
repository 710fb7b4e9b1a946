/*
 * Holds the export's data sets and writes one query's rows as a delimited file. DataSets builds
 * the twelve sets once, in check-box order, each with its check box's place and its query.
 * FileName joins the caption, an optional date stamp and the extension. WriteDelimitedFile takes a
 * RowReader that already stands on its first row and passes every field through AppendField into a
 * buffer that is written out in 64 KiB pieces. The file is committed only when both writing and
 * reading succeeded.
 */
#include "reports/ExportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "toolkit/EventLoop.h"
#include "toolkit/SQLiteDatabase.h"

namespace ExportFiles {

namespace {

// The four company lists differ only in the first column's alias and the list.
QString CompanyQuery(const char* alias, const char* listName) {
  // The inner join yields only list items that have an EntityLocation row, and the alias renames
  // the ListItem column in the header line.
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

// The buffer is written out once it reaches this size.
constexpr qsizetype kWriteChunk = 64 * 1024;

} // namespace

const QVector<DataSet>& DataSets() {
  // The list is built on the first call; later calls return the same vector. Donations and
  // Beneficiaries are disabled and have empty queries, so the export never reads them.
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
  // For example, "Contacts" stamped on 2014-09-07 with "csv" gives "Contacts_2014-09-07.csv";
  // without the stamp it gives "Contacts.csv".
  return caption + (dateStamp ? QLatin1Char('_') + DateStamp(day) : QString()) + QLatin1Char('.') + extension;
}

void AppendField(QByteArray& line, QByteArrayView utf8, char separator) {
  // The characters that call for quotes are ASCII, so the UTF-8 bytes tell.
  bool quote = false;
  // The scan stops at the first byte that calls for quotes.
  for (const char c : utf8) {
    if (c == separator || c == '"' || c == '\n' || c == '\r') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    line += utf8;
  } else {
    line += '"';
    for (const char c : utf8) {
      // Each quote is doubled, so a"b is written as "a""b".
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  // Every field, the last included, is followed by the separator, so two fields x and y make the
  // line x,y, and then the end of line.
  line += separator;
}

bool WriteDelimitedFile(const QString& path, toolkit::RowReader& rows, char separator, QString* reason) {
  if (QFileInfo(path).isDir()) {
    *reason = QStringLiteral("a folder of that name is in the way");
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    *reason = file.errorString();
    return false;
  }
  QByteArray chunk;
  // The extra 4096 bytes leave room for the row that carries the buffer past the threshold.
  chunk.reserve(kWriteChunk + 4096);
  bool ok = true;
  const auto flush = [&] {
    // Once a write comes up short, ok stays false and later flushes only empty the buffer.
    ok = ok && file.write(chunk) == chunk.size();
    chunk.clear();
  };

  for (int c = 0; c < rows.ColumnCount(); ++c) AppendField(chunk, rows.ColumnName(c).toUtf8(), separator);
  chunk += '\n';
  const int fields = rows.ColumnCount();
  // A do-while loop is used because the caller has already called Next(), so the current row is
  // written before the reader moves on.
  do {
    for (int c = 0; c < fields; ++c) AppendField(chunk, rows.Utf8(c), separator);
    chunk += '\n';
    if (chunk.size() >= kWriteChunk) flush();
    toolkit::YieldToEventLoop();
  } while (ok && rows.Next());
  if (ok) flush();
  // A file not committed is thrown away when `file` goes; the earlier file
  // of that name stays as it was.
  if (!ok) {
    *reason = file.errorString();
    file.cancelWriting();
    return false;
  }
  // Here no reason is set; the caller sees Failed() and reports the database's error message
  // instead.
  if (rows.Failed()) {
    file.cancelWriting();
    return false;
  }
  // Only commit puts the new file in place of any earlier one.
  if (!file.commit()) {
    *reason = file.errorString();
    return false;
  }
  return true;
}

} // namespace ExportFiles
